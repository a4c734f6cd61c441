/*
 * Looks a client up by its key and returns the row as text under lower-case column names, with the
 * street type already turned into its name.
 */
#include "masterdata/gui/picker/FitxaClient.h"

#include "masterdata/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vorlu {

ResultatClient LlegirClient(db::Connection& cn, qint16 IdCliente)
{
    ResultatClient r;
    db::Recordset rs;
    if (!rs.open(cn, QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = ?"), {IdCliente})) {
        r.lectura = LecturaClient::Error;
        return r;
    }
    // No row and several rows both end here, with the default NoTrobat and an empty fitxa.
    if (rs.RecordCount() != 1)
        return r;
    r.lectura = LecturaClient::Trobat;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const QVariant v = rs.valueAt(i);
        r.fitxa.columnes.insert(rs.fieldName(i).toLower(),
                                v.isNull() ? QString() : rs.asString(rs.fieldName(i)));
    }
    r.fitxa.nomVia = NombreVia(rs.value("tipusvia"));
    return r;
}

} // namespace vorlu
