/*
 * Builds the technician chooser's entries from the table and marks the one that matches the full
 * name the caller passes in.
 */
#include "masterdata/ListaTecnicos.h"

#include "core/mVariables.h"
#include "platform/db/Recordset.h"

namespace vorlu {

ListaTecnicos CargarListaTecnicos(const QString& nombreCompleto)
{
    ListaTecnicos lista;
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Tecnicos ORDER BY IdTecnico"));
    if (!rs.isOpen())
        return lista;
    const QString buscado = nombreCompleto.toUpper();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.IsNull("nombre") || rs.IsNull("apellidos"))
            continue;
        EntradaTecnico e;
        e.texto = rs.asString("nombre").toUpper() + QLatin1Char(' ') + rs.asString("apellidos").toUpper();
        e.IdTecnico = rs.asInteger("IdTecnico");
        // There is no break, so with equal names at entries 1 and 3 preseleccion ends at 3. The
        // size is read before the append, which makes it this entry's own index.
        if (e.texto == buscado)
            lista.preseleccion = int(lista.entradas.size());
        lista.entradas.append(e);
    }
    rs.Close();
    return lista;
}

} // namespace vorlu
