/*
 * Copies the company row and one technician's row into the shared gEmpresa and gTecnico. Both
 * loaders work alike: open an ErrorScope, query, copy column by column when exactly one row came
 * back, close, and let MostrarError show what the scope caught. A column that fails does not stop
 * the ones after it, so a load can leave new values next to earlier ones.
 */
#include "masterdata/Cargar.h"

#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

namespace {

// Sets the member to the column as text (Null gives ""); a column that cannot be
// read leaves the member as it was and its failure pending.
void readText(const db::Recordset& rs, const char* column, QString& member)
{
    // Tested first so that a missing column returns before the assignment below; otherwise the
    // member could lose its earlier value.
    if (!rs.hasField(column)) {
        rs.IsNull(column); // reports the missing field
        return;
    }
    member = rs.IsNull(column) ? QString() : rs.asString(column);
}

} // namespace

void CargarDatosEmpresa()
{
    ErrorScope scope;
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"));
    if (rs.isOpen() && rs.RecordCount() == 1) {
        readText(rs, "nombre", gEmpresa.nombre);
        readText(rs, "dni", gEmpresa.dni);
        readText(rs, "registro", gEmpresa.registro);
        readText(rs, "categoria", gEmpresa.categoria);
        readText(rs, "via", gEmpresa.via);
        readText(rs, "calle", gEmpresa.calle);
        readText(rs, "numero", gEmpresa.numero);
        readText(rs, "piso", gEmpresa.piso);
        readText(rs, "puerta", gEmpresa.puerta);
        readText(rs, "codigopostal", gEmpresa.codigopostal);
        readText(rs, "poblacion", gEmpresa.poblacion);
        readText(rs, "telefono", gEmpresa.telefono);
        readText(rs, "fax", gEmpresa.fax);
        readText(rs, "inscrita", gEmpresa.inscrita);
        readText(rs, "especialidad", gEmpresa.especialidad);
        readText(rs, "email", gEmpresa.email);
    }
    // The recordset is closed before MostrarError, so it is not held open while a box waits for
    // the user.
    rs.Close();
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - CargarDatosEmpresa"));
}

void CargarDatosTecnico(const qint16& IdTecnico)
{
    ErrorScope scope;
    // The key is a 16-bit number turned into digits, so it needs no quoting in the SQL text.
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=") +
                                               QString::number(IdTecnico));
    if (rs.isOpen() && rs.RecordCount() == 1) {
        QString nombre;
        QString apellidos;
        readText(rs, "Nombre", nombre);
        readText(rs, "Apellidos", apellidos);
        // Both columns must exist, or a missing one would replace the earlier full name with half
        // of one. A Null column still counts as present: a Null Apellidos gives the first name
        // followed by a space.
        if (rs.hasField("Nombre") && rs.hasField("Apellidos"))
            gTecnico.NombreCompleto = nombre + QLatin1Char(' ') + apellidos;
        readText(rs, "Dni", gTecnico.dni);
        readText(rs, "Carnet", gTecnico.carnet);
        readText(rs, "Categoria", gTecnico.categoria);
        readText(rs, "Expedit1", gTecnico.expedit1);
        readText(rs, "Identificador", gTecnico.identificador);
        readText(rs, "Expedit2", gTecnico.expedit2);
    }
    rs.Close();
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - CargarDatosTecnico"));
}

} // namespace vorlu
