/*
 * Answers the load calculation's table lookups with one parameterised query per question. The
 * single-number lookups pass their arguments to number, which runs the query, takes the first row
 * and converts one column through readDouble. temperaturas and calorEmitido read the row
 * themselves, because they must tell a missing value from 0. The single-row lookups share m_row,
 * so a result has to be taken out of it before the next lookup runs.
 */
#include "calc/thermal/ConsultesGeneradors.h"

#include "platform/db/Connection.h"
#include "platform/db/FieldValue.h"

namespace vorlu::calc {

using db::KeptQuery;

namespace {

// The outcome goes to reportConversion in every case; unless it is Ok, whatever was left in out is
// dropped and 0 returned.
double readDouble(const QVariant& v)
{
    double out = 0;
    const db::Conversion c = db::toDouble(v, out);
    db::reportConversion(c);
    return c == db::Conversion::Ok ? out : 0;
}

} // namespace

// Values are bound by position, so the ? marks of a query and the argument list in its method must
// keep the same order. The column order matters too, since rows are read by index.
ConsultesGeneradorsSql::ConsultesGeneradorsSql(db::Connection& connection)
    : m_connection(connection),
      m_ubicacions(QStringLiteral("SELECT Ubicacion FROM Ubicaciones ORDER BY Ubicacion")),
      m_ubicacion(QStringLiteral("SELECT Id FROM Ubicaciones WHERE Ubicacion = ?")),
      m_temperaturas(QStringLiteral(
          "SELECT ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano FROM Temperaturas WHERE IdUbicacion = ?")),
      m_correccionTE(QStringLiteral("SELECT Correccion FROM CorreccionTE WHERE ETDiaria = ? AND HoraSolar = ?")),
      m_rSolarVidrio(QStringLiteral(
          "SELECT Radiacion FROM RSolarVidrio WHERE Mes = ? AND Orientacion = ? AND HoraSolar = ?")),
      m_dteMuros(QStringLiteral("SELECT DTE FROM DTEMuros WHERE Orientacion = ? AND DE = ? AND HoraSolar = ?")),
      m_dteTechos(QStringLiteral("SELECT DTE FROM DTETechos WHERE Tipo = ? AND DE = ? AND HoraSolar = ?")),
      m_transmitancia(QStringLiteral(
          "SELECT Transmitancia FROM Transmitancias WHERE Cerramiento = ? AND ZonaClimatica = ?")),
      m_correccionDTE(QStringLiteral("SELECT Correccion FROM CorreccionDTE WHERE ETDiaria = ? AND DifTemp = ?")),
      m_ganancia(QStringLiteral("SELECT Ganancia FROM Ganancias WHERE Tipo = ? AND IdMaterial = ? AND DTE = ?")),
      m_calorEmitido(QStringLiteral(
          "SELECT CSensible, CLatente FROM CalorEmitido WHERE Actividad = ? AND TempInterior = ?"))
{
}

ConsultesGeneradorsSql::~ConsultesGeneradorsSql() = default;

double ConsultesGeneradorsSql::number(KeptQuery& query, const QVariantList& params, int column)
{
    // No row and a query that could not run both end here as 0, so a caller can't tell them from a
    // stored 0.
    if (query.first(m_connection, params, m_row) != KeptQuery::Result::Row)
        return 0;
    return readDouble(m_row.value(column));
}

QStringList ConsultesGeneradorsSql::llistaUbicacions()
{
    QVariantList values;
    if (!m_ubicacions.firstColumn(m_connection, {}, values))
        return {};
    QStringList names;
    names.reserve(values.size());
    for (const QVariant& v : values) {
        QString name;
        // The name is added whatever the conversion gave, so the list keeps one entry per row.
        db::reportConversion(db::toText(v, name));
        names << name;
    }
    return names;
}

qint16 ConsultesGeneradorsSql::ubicacion(const QString& nom)
{
    if (m_ubicacion.first(m_connection, {nom}, m_row) != KeptQuery::Result::Row)
        return 0;
    qint16 id = 0;
    const db::Conversion c = db::toInteger(m_row.value(0), id);
    db::reportConversion(c);
    return c == db::Conversion::Ok ? id : 0;
}

Clima ConsultesGeneradorsSql::temperaturas(qint16 idUbicacion)
{
    Clima clima;
    if (m_temperaturas.first(m_connection, {idUbicacion}, m_row) != KeptQuery::Result::Row)
        return clima;
    clima.fila = true;
    // Null is tested before converting, so missing data stays empty and goes unreported. A value
    // that is present but unreadable still comes back as 0, not as empty.
    const auto valor = [this](int column) -> std::optional<double> {
        if (m_row.value(column).isNull())
            return std::nullopt;
        return readDouble(m_row.value(column));
    };
    clima.extVerano = valor(0);
    clima.etDiaria = valor(1);
    if (!m_row.value(2).isNull())
        db::reportConversion(db::toText(m_row.value(2), clima.zonaClimatica));
    clima.hrExtVerano = valor(3);
    return clima;
}

double ConsultesGeneradorsSql::correccionTE(double etDiaria, double horaSolar)
{
    // The match is by equality, without interpolation: an etDiaria or horaSolar between two stored
    // values finds no row and the correction is 0.
    return number(m_correccionTE, {etDiaria, horaSolar});
}

double ConsultesGeneradorsSql::rSolarVidrio(qint16 mes, const QString& orientacion, double horaSolar)
{
    return number(m_rSolarVidrio, {mes, orientacion, horaSolar});
}

double ConsultesGeneradorsSql::dteMuros(const QString& orientacion, double densitat, double horaSolar)
{
    return number(m_dteMuros, {orientacion, densitat, horaSolar});
}

double ConsultesGeneradorsSql::dteTechos(const QString& tipus, double densitat, double horaSolar)
{
    return number(m_dteTechos, {tipus, densitat, horaSolar});
}

double ConsultesGeneradorsSql::transmitancia(qint16 cerramiento, const QString& zonaClimatica)
{
    return number(m_transmitancia, {cerramiento, zonaClimatica});
}

double ConsultesGeneradorsSql::correccionDTE(double etDiaria, double difTemp)
{
    return number(m_correccionDTE, {etDiaria, difTemp});
}

double ConsultesGeneradorsSql::ganancia(qint16 tipus, qint16 idMaterial, double dte)
{
    return number(m_ganancia, {tipus, idMaterial, dte});
}

std::optional<double> ConsultesGeneradorsSql::calorEmitido(qint16 actividad, double tempInterior, bool sensible)
{
    if (m_calorEmitido.first(m_connection, {actividad, tempInterior}, m_row) != KeptQuery::Result::Row)
        return std::nullopt;
    // The index follows the SELECT: CSensible is 0, CLatente 1.
    const QVariant v = m_row.value(sensible ? 0 : 1);
    if (v.isNull())
        return std::nullopt;
    return readDouble(v);
}

} // namespace vorlu::calc
