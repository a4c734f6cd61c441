/*
 * Rebuilds the stored heating calculation from one row and adds the values derived from it to the
 * document's fields. With no row, they are derived from the calculation's reset values.
 */
#include "reports/CamposCalefaccio.h"

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/PotenciaCalefaccio.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

void camposCalefaccio(const db::Recordset& fila, QHash<QString, QVariant>& campos)
{
    // The stored calculation, column by column as the store reads it; a Null
    // keeps the reset value, silently.
    ErrorScope propio;
    CalculoCalefaccion c;
    if (!fila.IsEOF())
        for (const auto& columna : taulaCalefaccion().columns()) {
            // A negative index means the row lacks that column, and its field keeps the reset
            // value.
            const int i = fila.fieldIndex(columna.name);
            if (i >= 0)
                taulaCalefaccion().assign(columna, c, fila.valueAt(i));
        }
    // Drops what the assignments left in the scope before the derived values are worked out.
    propio.clear();
    campos.insert(QStringLiteral("ZonaPoblacions"), calefaccio::poblacionsZona(c.Zona));
    campos.insert(QStringLiteral("TipoVivenda"), calefaccio::entradaTipusVivenda(c.Tipo));
    campos.insert(QStringLiteral("AislamientoText"), calefaccio::entradaAillament(c.Aislamiento));
    // Fields count from 1 and the array from 0: TipoN[0] fills TipoNom1.
    for (int i = 0; i < kFilesCalefaccio; ++i)
        campos.insert(QStringLiteral("TipoNom%1").arg(i + 1), calefaccio::entradaTipusEstanca(c.TipoN[size_t(i)]));
    campos.insert(QStringLiteral("PotenciaKW"), calefaccio::totalKW(c.PotenciaN));
}

} // namespace vorlu
