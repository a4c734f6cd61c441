/*
 * Fills NomVia among the document's extra fields: the trimmed DescVia first, then the name looked
 * up from Via, with a missing column treated like a blank one.
 */
#include "reports/CamposNomVia.h"

#include "masterdata/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

QVariant columna(const db::Recordset& fila, const char* nombre)
{
    const int i = fila.fieldIndex(QLatin1String(nombre));
    // The EOF test comes before valueAt, so with no current row the result is a null QVariant,
    // which toString turns into an empty text.
    return i < 0 || fila.IsEOF() ? QVariant() : fila.valueAt(i);
}

} // namespace

void camposNomVia(const db::Recordset& fila, QHash<QString, QVariant>& campos)
{
    const QString desc = columna(fila, "DescVia").toString().trimmed();
    if (!desc.isEmpty()) {
        campos.insert(QStringLiteral("NomVia"), desc);
        return;
    }
    // No street type chosen: none printed.
    const QVariant via = columna(fila, "Via");
    if (via.isNull() || via.toString().trimmed().isEmpty()) {
        campos.insert(QStringLiteral("NomVia"), QString());
        return;
    }
    // A lookup that fails only leaves the default name.
    ErrorScope propio;
    campos.insert(QStringLiteral("NomVia"), NombreVia(via));
}

} // namespace vorlu
