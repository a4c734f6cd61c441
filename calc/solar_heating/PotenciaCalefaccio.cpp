/*
 * Turns room rows into heating powers and totals, and maps the entries of the lists to their codes
 * and back. Zone and dwelling type select one NCalorificas row, whose five needs are scaled for
 * insulation; a room type's code picks one of them as text, and that text with the row's surface
 * gives heat in kcal/h and power in kW. The kW totals add the powers as displayed, so a total
 * agrees with the rows above it. Codes follow from the position in a list, so reordering entries
 * changes their meaning.
 */
#include "calc/solar_heating/PotenciaCalefaccio.h"

#include <cmath>
#include <limits>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"

namespace vorlu::calefaccio {

namespace {

// Heat in kcal/h times this is kJ/h, and 3600 kJ make one kWh, hence the division by 3600 in
// Calcul_Potencia.
constexpr double kJoulesCaloria = 4.1868;
constexpr double kFactorAltura = 1.5;

// Runs parallel to tipusVivenda(): the same position means the same dwelling type, so the two
// lists must change together.
const QStringList& codisVivenda()
{
    static const QStringList c{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                               QStringLiteral("B2")};
    return c;
}

} // namespace

const QStringList& tipusVivenda()
{
    static const QStringList t{QStringLiteral("1 Paret Exterior"), QStringLiteral("2 Parets Exteriors"),
                               QStringLiteral("1 Planta amb 4 Parets Exteriors"),
                               QStringLiteral("2 Plantes amb 4 Parets Exteriors")};
    return t;
}

QString codiTipusVivenda(const QString& entrada)
{
    const qsizetype i = tipusVivenda().indexOf(entrada);
    return i < 0 ? QString() : codisVivenda().at(i);
}

QString entradaTipusVivenda(const QString& codi)
{
    const qsizetype i = codisVivenda().indexOf(codi);
    return i < 0 ? QString() : tipusVivenda().at(i);
}

const QStringList& aillaments()
{
    static const QStringList a{QStringLiteral("Construcció normal"), QStringLiteral("Construcció amb aïllament")};
    return a;
}

QString entradaAillament(qint16 aillament)
{
    // Any nonzero value counts as insulated, as in Calcul_Necessitats.
    return aillaments().at(aillament != 0 ? 1 : 0);
}

const QStringList& tipusEstanca()
{
    static const QStringList t{QStringLiteral("Menjador/Estar"), QStringLiteral("Dormitori"),
                               QStringLiteral("Cuina"),          QStringLiteral("Bany"),
                               QStringLiteral("Rebedor/Passadís"), QStringLiteral("Altres")};
    return t;
}

qint16 codiTipusEstanca(const QString& entrada)
{
    // A text not found gives -1, which the added 1 turns into 0; "Cuina", at position 2, gives 3.
    return qint16(tipusEstanca().indexOf(entrada) + 1);
}

QString entradaTipusEstanca(qint16 codi)
{
    return codi >= 1 && codi <= tipusEstanca().size() ? tipusEstanca().at(codi - 1) : QString();
}

QString poblacionsZona(qint16 zona)
{
    switch (zona) {
    case 1:
        return QStringLiteral("Màlaga, Cadis, Almeria, Alacant, Eivissa");
    case 2:
        return QStringLiteral("Barcelona, Tarragona, Castelló, València, Palma de Mallorca, Múrcia, Jaén, Còrdova, "
                              "Sevilla, Huelva, Càceres, Badajoz, Vigo, Pontevedra, La Corunya, Gijon, Santander, "
                              "Bilbao, Sant Sebastià");
    case 3:
        return QStringLiteral("Lleida, Girona, Osca, Saragossa, Vitoria, Pamplona, Logronyo, Valladolid, Granada, "
                              "Madrid, Ciudad Real, Guadalajara, Toledo, Lugo, Orense, Oviedo");
    case 4:
        return QStringLiteral("Àvila, Burgos, Segovia, Palencia, Soria, Lleó, Zamora, Salamanca, Cuenca, Albacete, "
                              "Terol");
    default:
        return {};
    }
}

void Calcul_Necessitats(db::Connection& cn, qint16 zona, const QString& tipus, qint16 aillament,
                        Necessitats& necessitats)
{
    ErrorScope propi; // failures end here, silently
    // "B2" looks up "B": the digit plays no part in the needs.
    const QString lletra = tipus.left(1);
    db::Recordset rs = cn.openRecordset(QStringLiteral("SELECT * FROM NCalorificas WHERE Zona = ? AND Tipo = ?"),
                                        {zona, lletra});
    if (!rs.isOpen())
        return;
    if (rs.RecordCount() != 1) {
        necessitats.fill(0);
        return;
    }
    double factor = 1;
    if (aillament != 0)
        factor = lletra == QLatin1String("A") ? 0.8 : 0.7;
    static const char* const kColumnes[] = {"Comedor", "Dormitorio", "Cocina", "Aseo", "Recibidor"};
    for (int i = 0; i < 5; ++i) {
        const QLatin1StringView columna(kColumnes[i]);
        if (rs.IsNull(columna))
            continue;
        const double v = rs.asDouble(columna);
        if (!propi.pending())
            necessitats[size_t(i)] = v * factor;
        // Without this a column that could not be read would leave its failure pending and keep
        // the columns after it from being stored.
        propi.clear();
    }
}

QString necessitatEstanca(qint16 codi, const Necessitats& necessitats)
{
    // Codes 1 to 5 stand at indexes 0 to 4, the order shared by kColumnes and the first five room
    // types.
    if (codi >= 1 && codi <= 5)
        return vb::CStr(necessitats[size_t(codi - 1)]);
    if (codi == kAltres)
        return QStringLiteral("0");
    return {};
}

double potenciaMostrada(double kw)
{
    return vb::CDbl(vb::Format(kw, kMascaraKW));
}

ResultatPotencia Calcul_Potencia(std::span<const FilaPotencia> files)
{
    ResultatPotencia r;
    // Sized beforehand so that a skipped row keeps an empty text at its own index.
    r.potencies.resize(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const FilaPotencia& f = files[i];
        if (f.descripcio.trimmed().isEmpty() || f.necessitat.trimmed().isEmpty() ||
            f.superficie.trimmed().isEmpty())
            continue;
        // The filter lets a lone comma through: such a row does not count.
        if (!vb::IsNumeric(f.necessitat) || !vb::IsNumeric(f.superficie))
            continue;
        // 100 kcal/h per m² over 20 m² give 2000 kcal/h, or 3000 under a high ceiling, shown as
        // 3.49 kW.
        double calor = vb::CDbl(f.necessitat) * vb::CDbl(f.superficie);
        if (f.altura)
            calor *= kFactorAltura;
        // Two very large numbers can multiply to infinity, which would spoil both totals.
        if (!std::isfinite(calor))
            continue;
        r.potencies[i] = vb::Format(calor * kJoulesCaloria / 3600, kMascaraKW);
        r.kcal += calor;
        // Two rows of 1.004 kW show 1.00 each and total 2.00; the unrounded sum would show 2.01.
        r.kw += vb::CDbl(r.potencies[i]);
    }
    // Halves to the even neighbour; past the 32-bit range, the same rounding on the double.
    const bool llarg = std::abs(r.kcal) < double(std::numeric_limits<qint32>::max());
    r.totalKcal = vb::Format(llarg ? double(vb::CLng(r.kcal)) : vb::Round(r.kcal), kMascaraKcal);
    r.totalKW = vb::Format(r.kw, kMascaraKW);
    return r;
}

QString totalKW(std::span<const double> potencies)
{
    double kw = 0;
    for (double p : potencies)
        kw += potenciaMostrada(p);
    return vb::Format(kw, kMascaraKW);
}

} // namespace vorlu::calefaccio
