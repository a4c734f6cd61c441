/*
 * Builds and runs the query behind the project list. ConsultaListaProyectos picks the tables and
 * filter for a kind and returns the SQL with its bound search pattern; LeerListaProyectos executes
 * it and turns each record into seven texts. The two meet by column position alone, so each SELECT
 * must give its columns in the order of columnasLista.
 */
#include "projects/ListaProyectos.h"

#include "core/CertificateTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextCompare.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

// The table of a kind whose rows hold the client in the common columns.
QString tablaComun(qint16 tipo)
{
    // The ITE pair and refrigeration also end in the empty default: their queries need a join or
    // other column names, and are built apart.
    switch (tipo) {
    case tipus::ITEAntic:
        return QStringLiteral("Rite");
    case tipus::Manteniment:
        return QStringLiteral("Mante");
    case tipus::Petrolis:
        return QStringLiteral("Petroleos");
    case tipus::Siete:
        return QStringLiteral("Siete");
    default:
        return {};
    }
}

// A client that was never named lists under an empty name rather than not at all.
const QString kComun = QStringLiteral(
    "SELECT %1.IdProyecto, %1.Cliente, %1.Direccion, %1.Num, %1.Piso, %1.Puerta, %1.Poblacion FROM %1");
// The ESCAPE character has to agree with the one db::likeContains puts before wildcards in the
// bound pattern.
const QString kFiltroComun = QStringLiteral(" WHERE COALESCE(%1.Cliente, '') LIKE ? ESCAPE '\\'");

} // namespace

const std::array<ColumnaLista, 7>& columnasLista()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<ColumnaLista, 7> columnas = {{
        {QStringLiteral("Num"), 600},
        {QStringLiteral("Client"), 2800},
        {QStringLiteral("Emplaçament"), 3200},
        {QStringLiteral("Num"), 600},
        {QStringLiteral("Pis"), 600},
        {QStringLiteral("Porta"), 600},
        {QStringLiteral("Població"), 2500},
    }};
    return columnas;
}

ConsultaLista ConsultaListaProyectos(qint16 tipo, const QString& busqueda, bool descendente)
{
    QString sql;
    QString orden;
    if (const QString tabla = tablaComun(tipo); !tabla.isEmpty()) {
        // arg replaces each %1 in the text at once. Kind 3 thus reads FROM Mante, filters on
        // Mante.Cliente and sorts by Mante.IdProyecto.
        sql = kComun.arg(tabla) + kFiltroComun.arg(tabla);
        orden = tabla + QStringLiteral(".IdProyecto");
    } else if (tipo == tipus::ITE || tipo == tipus::ITESenseSolar) {
        // The number is qualified with RiteES throughout because both joined tables have an
        // IdProyecto. A Null flag satisfies neither comparison, so such a project is in neither
        // list.
        sql = kComun.arg(QStringLiteral("RiteES")) +
              QStringLiteral(" INNER JOIN RiteES3 ON RiteES.IdProyecto = RiteES3.IdProyecto") +
              kFiltroComun.arg(QStringLiteral("RiteES")) +
              (tipo == tipus::ITE ? QStringLiteral(" AND RiteES3.GeneradorCaptador <> 0")
                                  : QStringLiteral(" AND RiteES3.GeneradorCaptador = 0"));
        orden = QStringLiteral("RiteES.IdProyecto");
    } else if (tipo == tipus::Frigo) {
        // Frigo rows are given no floor or door here; the two empty texts keep the town in seventh
        // place.
        sql = QStringLiteral("SELECT IdProyecto, NombreCliente, CalleCliente, NumCliente, '' AS Piso, "
                             "'' AS Puerta, PobCliente FROM Frigo "
                             "WHERE COALESCE(NombreCliente, '') LIKE ? ESCAPE '\\'");
        orden = QStringLiteral("IdProyecto");
    } else {
        return {};
    }
    sql += QStringLiteral(" ORDER BY ") + orden + (descendente ? QStringLiteral(" DESC") : QString());
    return {sql, {db::likeContains(busqueda)}};
}

bool LeerListaProyectos(db::Connection& cn, const ConsultaLista& consulta, QList<FilaLista>& filas,
                        ColumnesNombre* nombres)
{
    filas.clear();
    if (nombres)
        nombres->fill(false);
    // A kind without a list is an empty list, not a failure; the output has already been cleared.
    if (consulta.sql.isEmpty())
        return true;
    db::Recordset rs;
    if (!rs.open(cn, consulta.sql, consulta.params))
        return false;
    filas.reserve(rs.RecordCount());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        FilaLista fila;
        for (int i = 0; i < int(fila.size()); ++i) {
            const QVariant v = rs.valueAt(i);
            // Skipping a Null leaves the text empty and does not mark the column as numeric.
            if (db::isNullValue(v))
                continue;
            db::reportConversion(db::toText(v, fila[i]));
            // One numeric value in any row marks the column for the whole list; later text values
            // do not clear it.
            if (nombres && db::isNumberValue(v))
                (*nombres)[size_t(i)] = true;
        }
        filas.append(std::move(fila));
    }
    return true;
}

} // namespace vorlu
