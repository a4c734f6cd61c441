#include "reports/CamposGeneradors.h"

#include "calc/thermal/DerivatsGeneradors.h"
#include "calc/thermal_store/TablasGeneradores.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

void camposGeneradors(const db::Recordset& fila, QHash<QString, QVariant>& campos)
{
    // The stored calculation, column by column as the store reads it; a column
    // left empty by the join keeps its reset value, silently.
    ErrorScope propio;
    CalculoGeneradores g;
    if (!fila.IsEOF())
        for (const TaulaGeneradores* taula : {&tablaGeneradores(), &tablaGeneradores2(), &tablaGeneradores3()})
            for (const auto& columna : taula->columns()) {
                const int i = fila.fieldIndex(columna.name);
                if (i >= 0)
                    taula->assign(columna, g, fila.valueAt(i));
            }
    calc::afegeixDerivats(calc::derivatsGeneradors(g), campos);
}

} // namespace vorlu
