/*
 * Turns postcodes and street types into the values the windows show or store, and cleans and
 * checks identity numbers. The table lookups accept a result when exactly one row matches and
 * nothing failed while reading it; otherwise they give nothing, which NombreVia and IdVia replace
 * with their defaults. ValidarDocumento works on the text NormalizarDocumento returns and hands
 * that text back even when its answer is to stop.
 */
#include "masterdata/Lookups.h"

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

const QString kCarrer = QStringLiteral("Carrer");

// The trimmed text of the column of the only row the query gives, or nothing.
std::optional<QString> singleValue(const QString& sql, const QVariant& param, const char* column)
{
    ErrorScope scope; // a failed query is no match, not an error
    db::Recordset rs = gConexion.openRecordset(sql, {param});
    if (!rs.isOpen() || rs.RecordCount() != 1)
        return std::nullopt;
    const QString value = rs.asString(column).trimmed();
    // A failure while reading the column counts as no match too, so its text is not passed on as a
    // found value.
    if (scope.pending())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> BuscarPoblacionCP(const QString& codigoPostal)
{
    return singleValue(QStringLiteral("SELECT * FROM Poblaciones WHERE IdCodigoPostal = ?"), codigoPostal,
                       "Nombre");
}

std::optional<Via> BuscarVia(const QString& via)
{
    const QString key = via.trimmed();
    // Id goes first: a key that is one row's Id and another row's Nombre gives the row with the
    // Id. Column names cannot be bound as parameters, so these two literals go into the SQL text
    // while the key is bound.
    for (const QString& column : {QStringLiteral("Id"), QStringLiteral("Nombre")}) {
        ErrorScope scope; // a failed query is no match, not an error
        db::Recordset rs =
            gConexion.openRecordset(QStringLiteral("SELECT * FROM Vias WHERE %1 = ?").arg(column), {key});
        if (!rs.isOpen() || rs.RecordCount() != 1)
            continue;
        Via v{rs.asString("Id").trimmed(), rs.asString("Nombre").trimmed()};
        if (!scope.pending())
            return v;
    }
    return std::nullopt;
}

QString NombreVia(const QVariant& via)
{
    if (via.isNull())
        return kCarrer;
    if (const auto v = BuscarVia(via.toString()))
        return v->Nombre;
    return kCarrer;
}

QString IdVia(const QString& nombre)
{
    return singleValue(QStringLiteral("SELECT * FROM Vias WHERE Nombre = ?"), nombre.trimmed(), "Id")
        .value_or(QString());
}

int EntradaVia(const QStringList& entradas, const QString& nombre)
{
    if (entradas.isEmpty())
        return -1;
    const QString buscado = nombre.toUpper();
    // Going backwards lets the last equal entry win: for Carrer, Plaça, CARRER and the name carrer
    // the result is 2.
    for (qsizetype i = entradas.size() - 1; i >= 0; --i)
        if (entradas.at(i).toUpper() == buscado)
            return int(i);
    return 0;
}

QString NormalizarDocumento(const QString& text)
{
    QString n = text.trimmed();
    n.remove(QLatin1Char(' '));
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('.'));
    return n.toUpper();
}

QString LimpiarTelefono(const QString& numero)
{
    QString n = vb::Trim(numero);
    n.remove(QLatin1Char(' '));
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('.'));
    return n;
}

DocumentoValidado ValidarDocumento(const QString& text, const QString& sujeto, bool obligatorio)
{
    const QString numero = NormalizarDocumento(text);
    QString kind;
    if (numero.size() == 9) {
        // isDigit also accepts digits of other scripts; the bound of 128 keeps this to 0 to 9. So
        // 12345678Z goes to ValidarNIF and B12345678 to ValidarCIF.
        const bool digit = numero.at(0).isDigit() && numero.at(0).unicode() < 128;
        if (digit ? ValidarNIF(numero) : ValidarCIF(numero))
            return {true, numero};
        kind = digit ? QStringLiteral("El DNI/NIF") : QStringLiteral("El CIF o NIE");
    } else {
        // An empty number that is not required skips this refusal and reaches the question below,
        // like any other number whose length is not 9.
        if (obligatorio && numero.isEmpty()) {
            MsgBox(QStringLiteral("El DNI/NIF/NIE/CIF") + sujeto + QStringLiteral(" és obligatori"),
                   MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
            return {false, numero};
        }
        kind = QStringLiteral("El DNI/NIF/NIE/CIF");
    }
    const MsgResult r = MsgBox(kind + sujeto + QStringLiteral(" no és correcte, vol continuar?"),
                               MsgButtons::YesNo, MsgIcon::Critical, QStringLiteral("Error"), 1);
    return {r == MsgResult::Yes, numero};
}

} // namespace vorlu
