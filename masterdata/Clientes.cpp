/*
 * Searches, reads, saves and deletes rows of Clientes over the shared gConexion. AceptarCliente
 * checks the fields and then hands them to afegir or modificar, which share escribirColumnas, so
 * an added and an updated client are stored in the same form. EliminarCliente goes through the
 * choice of client, its key and the certificate tables before it asks and deletes. Keys travel as
 * text from the window and become 16-bit numbers in ClaveCliente. User refusals show their own
 * box, while database failures are left pending for the caller.
 */
#include "masterdata/Clientes.h"

#include "core/mVariables.h"
#include "masterdata/Lookups.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableWriter.h"
#include "platform/db/Transaction.h"
#include "platform/db/TextCompare.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

// The street type used when the stored one is Null or cannot be matched to a single row of Vias.
const QString kCarrerCliente = QStringLiteral("Carrer");

// The certificate tables that keep a client's key in their IdCliente.
const char* const kTablasCertificado[] = {"Rite", "RiteES", "Mante", "Petroleos", "Siete", "Frigo"};

void avisar(const QString& text, MsgIcon icon = MsgIcon::Critical)
{
    MsgBox(text, MsgButtons::OK, icon, kTituloClientes);
}

// A text column of the current row; a Null column reads as empty.
QString textoCampo(const db::Recordset& rs, const char* column)
{
    return rs.IsNull(column) ? QString() : rs.asString(column);
}

// Sets the thirteen columns the register writes, in its order.
void escribirColumnas(db::TableWriter& w, const CamposCliente& c, const QString& dni)
{
    // Holder, town and province are stored in capitals. The identity number comes as its own
    // argument because the validated number is stored, not the text typed in c.dni.
    w.set("titular", vb::Trim(c.titular).toUpper());
    w.set("dni", dni);
    w.set("tipusvia", c.tipusvia);
    w.set("direccion", vb::Trim(c.direccion));
    w.set("numero", vb::Trim(c.numero));
    w.set("piso", vb::Trim(c.piso));
    w.set("puerta", vb::Trim(c.puerta));
    w.set("poblacion", vb::Trim(c.poblacion).toUpper());
    w.set("codigopostal", vb::Trim(c.codigopostal));
    w.set("provincia", vb::Trim(c.provincia).toUpper());
    w.set("telefono", LimpiarTelefono(c.telefono));
    w.set("fax", LimpiarTelefono(c.fax));
    w.set("movil", LimpiarTelefono(c.movil));
}

// Keeps a key already taken apart from a failed step, since only the first has a box of its own;
// AceptarCliente treats both as a refusal.
enum class Afegit
{
    Si,
    Existeix, // a row already holds the key
    Fallit,
};

// Writes a new client under the next key, taken under the write lock: another
// copy adding at the same time waits for it and takes the key after. The boxes
// come once the lock is let go.
Afegit afegir(const CamposCliente& campos, const QString& dni, QString& idCliente)
{
    bool columnas = false;
    Afegit afegit = Afegit::Fallit;
    {
        // The lock comes before the key is worked out. Taken later, two copies could both read 41
        // as the largest key and both try to add client 42.
        db::Transaction t(gConexion, db::Transaction::Lock::Write);
        if (!t.active())
            return Afegit::Fallit;
        const std::optional<qint16> clave = NuevoIdCliente(gConexion);
        if (!clave)
            return Afegit::Fallit;
        // Handed out before the row is written, so the caller's text may hold a new key even when
        // a later step fails; only the returned value tells whether the client was stored.
        idCliente = QString::number(*clave);
        db::TableWriter w;
        if (!w.openByKey(gConexion, QStringLiteral("Clientes"), {{QStringLiteral("IdCliente"), *clave}}))
            return Afegit::Fallit;
        // openByKey opens the row of that key if there is one, so this test is what keeps an
        // existing client from being overwritten by the new one.
        if (!w.isNew()) {
            w.Close();
            afegit = Afegit::Existeix;
        } else {
            // A column that fails does not end the function: the failure is passed on to the
            // caller's scope and the update is still tried. The result only decides whether the
            // success box appears.
            columnas = forwardingFailure([&] { escribirColumnas(w, campos, dni); });
            if (!w.Update() || !t.commit())
                return Afegit::Fallit;
            afegit = Afegit::Si;
        }
    }
    if (afegit == Afegit::Existeix)
        avisar(QStringLiteral("Atenció, el titular ja existeix"));
    else if (columnas)
        avisar(QStringLiteral("Client Afegit"), MsgIcon::Information);
    return afegit;
}

// Rewrites the client of the key; nothing when no single row has it.
ResultadoAceptar modificar(qint16 clave, const CamposCliente& campos, const QString& dni)
{
    db::TableWriter w;
    if (!w.open(gConexion, QStringLiteral("Clientes"), QStringLiteral("IdCliente = ?"), {clave}))
        return ResultadoAceptar::Rechazado;
    // A client deleted in the meantime gives 0 rows here and ends as SinEscribir, without a box
    // and without a row being created.
    if (w.RecordCount() != 1) {
        w.Close();
        return ResultadoAceptar::SinEscribir;
    }
    const bool columnas = forwardingFailure([&] { escribirColumnas(w, campos, dni); });
    if (!w.Update())
        return ResultadoAceptar::Rechazado;
    // With a failed column the box is left out, as the caller has a failure to show instead.
    if (columnas)
        avisar(QStringLiteral("Client Actualitzat"), MsgIcon::Information);
    return ResultadoAceptar::Guardado;
}

} // namespace

ConsultaClientes ConsultaBusqueda(const QString& texto)
{
    // One pattern is bound twice, for the holder and for the identity number. The ESCAPE character
    // in the SQL has to stay the one likeContains puts before wildcards, or a typed % would match
    // anything.
    const QString patron = db::likeContains(texto);
    // A Null column reads as empty text, so the grid shows an empty cell and
    // the empty search lists every client.
    return {
        QStringLiteral("SELECT IdCliente as Id, COALESCE(Dni, '') as Dni, COALESCE(Titular, '') as Titular, "
                       "COALESCE(Direccion, '') as Direcció, COALESCE(Numero, '') as Núm, "
                       "COALESCE(Piso, '') as Pis, COALESCE(Puerta, '') as Porta, "
                       "COALESCE(Poblacion, '') as Població, COALESCE(Telefono, '') as Telèfon "
                       "FROM Clientes WHERE COALESCE(Titular, '') LIKE ? ESCAPE '\\' "
                       "OR COALESCE(Dni, '') LIKE ? ESCAPE '\\'"),
        {patron, patron}};
}

bool HayClienteElegido(const QString& idCliente)
{
    if (!idCliente.isEmpty())
        return true;
    avisar(QStringLiteral("No ha seleccionat cap Client"));
    return false;
}

std::optional<qint16> ClaveCliente(const QString& idCliente)
{
    qint16 clave = 0;
    const db::Conversion c = db::toInteger(idCliente, clave);
    if (c != db::Conversion::Ok) {
        // Null is reported as a mismatch, so a key with no value gives the same error as a text
        // that is not a number.
        db::reportConversion(c == db::Conversion::Null ? db::Conversion::Mismatch : c);
        return std::nullopt;
    }
    return clave;
}

std::optional<ClienteLeido> LeerCliente(qint16 idCliente)
{
    db::Recordset rs;
    // Both a failed read and no row return nothing; the pending failure is what tells them apart.
    if (!rs.open(gConexion, QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = ?"), {idCliente}) ||
        rs.RecordCount() < 1)
        return std::nullopt;
    ClienteLeido l;
    l.IdCliente = textoCampo(rs, "IdCliente");
    l.campos.titular = textoCampo(rs, "titular");
    l.campos.dni = textoCampo(rs, "dni");
    l.tipusvia = rs.value("tipusvia");
    l.campos.direccion = textoCampo(rs, "direccion");
    l.campos.numero = textoCampo(rs, "numero");
    l.campos.piso = textoCampo(rs, "piso");
    l.campos.puerta = textoCampo(rs, "puerta");
    l.campos.poblacion = textoCampo(rs, "poblacion");
    l.campos.codigopostal = textoCampo(rs, "codigopostal");
    l.campos.provincia = textoCampo(rs, "provincia");
    l.campos.telefono = textoCampo(rs, "telefono");
    l.campos.fax = textoCampo(rs, "fax");
    l.campos.movil = textoCampo(rs, "movil");
    return l;
}

QString ViaModificar(const QVariant& tipusvia)
{
    if (db::isNullValue(tipusvia))
        return kCarrerCliente;
    db::Recordset rs;
    // Zero or several matching names, or a query that fails, fall back to the default, so the
    // caller always gets a name to show.
    if (!rs.open(gConexion, QStringLiteral("SELECT * FROM Vias WHERE Nombre = ?"),
                 {vb::Trim(tipusvia.toString())}) ||
        rs.RecordCount() != 1)
        return kCarrerCliente;
    return vb::Trim(rs.asString("Nombre"));
}

std::optional<qint16> NuevoIdCliente(db::Connection& cn)
{
    qint16 clave = 0;
    // The conversions report failures instead of returning them; the wrapper turns these into a
    // bool and still passes them to the caller's scope.
    const bool ok = forwardingFailure([&] {
        db::Recordset rs;
        if (!rs.open(cn, QStringLiteral("SELECT max(IdCliente) as ultimId FROM Clientes")))
            return;
        const QVariant ultimo = rs.value("ultimId");
        // max over an empty table gives one row holding Null, not zero rows, so the first client
        // is recognised here and gets key 1.
        if (db::isNullValue(ultimo)) {
            clave = 1;
            return;
        }
        // Adding in double lets the sum pass the 16-bit range without wrapping, and the conversion
        // then judges it: 41 gives 42, while 32767 gives 32768, which does not fit and is reported
        // as an overflow.
        double mayor = 0;
        db::Conversion c = db::toDouble(ultimo, mayor);
        if (c == db::Conversion::Ok)
            c = db::toInteger(QVariant(mayor + 1), clave);
        // Only rows written outside the program can hold keys below 1.
        if (c == db::Conversion::Ok && clave < 1)
            c = db::Conversion::Overflow;
        db::reportConversion(c);
    });
    if (!ok)
        return std::nullopt;
    return clave;
}

Aceptacion AceptarCliente(qint16 Modo, const QString& idCliente, const CamposCliente& campos)
{
    Aceptacion a{ResultadoAceptar::Rechazado, idCliente};
    // Notes which field was refused, so the window can find its box; the result is still Rechazado
    // from the line above.
    const auto refusar = [&a](QString CamposCliente::* camp) {
        a.refusat = camp;
        return a;
    };
    if (campos.dni.isEmpty()) {
        avisar(QStringLiteral("El DNI/CIF no pot estar buit"));
        return refusar(&CamposCliente::dni);
    }
    if (campos.titular.isEmpty()) {
        avisar(QStringLiteral("El Titular no pot estar buit"));
        return refusar(&CamposCliente::titular);
    }
    // From here on the number to store is documento.numero. A refusal at this step points to the
    // identity-number box.
    const DocumentoValidado documento = ValidarDocumento(campos.dni, QString(), false);
    if (!documento.continuar)
        return refusar(&CamposCliente::dni);

    if (Modo == modo::Afegir) {
        // A key already taken and a failed step both keep the initial Rechazado.
        if (afegir(campos, documento.numero, a.idCliente) == Afegit::Si)
            a.resultado = ResultadoAceptar::Guardado;
        return a;
    }
    // Adding has returned by now, so an empty key means that neither an operation nor a client was
    // chosen.
    if (a.idCliente.isEmpty()) {
        avisar(QStringLiteral("No ha seleccionat cap opció (afegir, eliminar, modificar)"));
        return a;
    }

    if (Modo == modo::Modificar) {
        if (const auto clave = ClaveCliente(a.idCliente))
            a.resultado = modificar(*clave, campos, documento.numero);
    } else {
        // Any other Modo, such as Eliminar, writes nothing and gives the key back unchanged.
        a.resultado = ResultadoAceptar::SinEscribir;
    }
    return a;
}

QString TablaQueUsaCliente(qint16 idCliente)
{
    for (const char* nombre : kTablasCertificado) {
        const QString tabla = QString::fromLatin1(nombre);
        ErrorScope scope; // a check that cannot run refuses; its failure is not shown
        db::Recordset rs;
        // A table name cannot be a bound parameter, so it is filled in from the fixed list above;
        // the key is bound. A query that fails returns the table's name as if it had a match,
        // which makes EliminarCliente refuse.
        if (!rs.open(gConexion, QStringLiteral("SELECT IdCliente FROM %1 WHERE IdCliente = ?").arg(tabla),
                     {idCliente}) ||
            rs.RecordCount() > 0)
            return tabla;
    }
    return {};
}

ResultadoEliminar EliminarCliente(const QString& idCliente, const QString& titular, qint16& Modo)
{
    if (!HayClienteElegido(idCliente))
        return ResultadoEliminar::SinCliente;
    const auto clave = ClaveCliente(idCliente);
    if (!clave)
        return ResultadoEliminar::Fallido;
    const QString nombre = titular.toUpper();
    // Checked before the question, so the user is not asked to confirm a delete that would then be
    // refused.
    if (!TablaQueUsaCliente(*clave).isEmpty()) {
        avisar(QStringLiteral("El Client ") + nombre + QStringLiteral(" no es pot eliminar"));
        return ResultadoEliminar::EnUso;
    }
    // Nothing here sets Modo back: after a No or a failed delete it is still Eliminar.
    Modo = modo::Eliminar;
    if (MsgBox(QStringLiteral("Atenció, el Client  ") + nombre + QStringLiteral("  s'eliminarà. Continuar?"),
               MsgButtons::YesNo, MsgIcon::Question, QString(), 1) != MsgResult::Yes)
        return ResultadoEliminar::NoConfirmado;
    if (!gConexion.execute(QStringLiteral("DELETE FROM Clientes WHERE IdCliente = ?"), {*clave}))
        return ResultadoEliminar::Fallido;
    avisar(QStringLiteral("Client Eliminat"), MsgIcon::Information);
    return ResultadoEliminar::Eliminado;
}

} // namespace vorlu
