/*
 * Works out the text key of a town, preferring the row its postcode finds over the town as typed.
 */
#include "masterdata/gui/picker/Adreca.h"

#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbText.h"

namespace vorlu {

QString ObtenerIdPob(const QString& poblacion, const QString& codigoPostal)
{
    const QString cp = vb::Trim(codigoPostal);
    QString clau;
    {
        ErrorScope scope; // a failed lookup finds nothing
        db::Recordset rs = gConexion.openRecordset(
            QStringLiteral("SELECT * FROM Poblaciones WHERE IdCodigoPostal = ?"), {cp});
        if (rs.isOpen() && rs.RecordCount() == 1) {
            const QString p = vb::Trim(rs.asString("Poblacion"));
            // Checked after the field is read, so an error in that read also leads to the typed
            // town.
            if (!scope.pending())
                clau = p;
        }
    }
    // A single row with a blank Poblacion falls through as well.
    if (!clau.isEmpty())
        return clau;
    return vb::Trim(poblacion).toUpper() + QLatin1Char('-') + cp;
}

} // namespace vorlu
