#pragma once

#include <optional>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The client register's work on the table Clientes, without a window: the search
// query, the read of one client, the checks and save of Acceptar, the new key and
// the delete with its refusal. Everything runs on the shared connection; boxes go
// through the dialog service; failures go to the caller's error scope.
namespace vorlu {

namespace db {
class Connection;
}

// The register's pending operation (its Modo).
namespace modo {
constexpr qint16 Afegir = 1;
constexpr qint16 Eliminar = 2;
constexpr qint16 Modificar = 3;
} // namespace modo

// The title of the register's boxes and its window caption.
inline const QString kTituloClientes = QStringLiteral("Clients");

// The detail fields of a client as the window holds them.
struct CamposCliente
{
    QString titular;
    QString dni;
    QString tipusvia; // the chosen street type's text
    QString direccion;
    QString numero;
    QString piso;
    QString puerta;
    QString poblacion;
    QString codigopostal;
    QString provincia;
    QString telefono;
    QString fax;
    QString movil;

    bool operator==(const CamposCliente&) const = default;
};

// The grid query of a search: every client whose titular or identity number
// contains the text. The text is bound as a parameter and its wildcard characters
// (% _ * ? #) match themselves.
struct ConsultaClientes
{
    QString sql;
    QVariantList params;
};
ConsultaClientes ConsultaBusqueda(const QString& texto);

// Whether a client is chosen (the key text is not empty); when none is, tells the
// user "No ha seleccionat cap Client".
bool HayClienteElegido(const QString& idCliente);

// The key text of the register (txtIdCliente, a grid cell) as a 16-bit number;
// nothing, with 13 or 6 reported, when it is none.
std::optional<qint16> ClaveCliente(const QString& idCliente);

// One client row as Modificar and Copiar read it: a Null column reads as empty;
// tipusvia is left as stored (Null stays Null) for the street-type rules below.
struct ClienteLeido
{
    QString IdCliente;
    CamposCliente campos; // campos.tipusvia empty: see tipusvia
    QVariant tipusvia;
};

// Reads the client of that key; nothing when no row has it or the read failed
// (the failure is left to the caller).
std::optional<ClienteLeido> LeerCliente(qint16 idCliente);

// Modificar's street-type name: the trimmed Vias name equal to the stored text,
// "Carrer" when the stored value is Null or names no single street type.
QString ViaModificar(const QVariant& tipusvia);

// The next client key of the Clientes table on the connection: the largest + 1,
// or 1 for an empty table. Nothing, with the failure reported (6 overflow when
// the largest key is already 32767), when no key can be had; a key is never 0.
std::optional<qint16> NuevoIdCliente(db::Connection& cn);

// What Acceptar did.
enum class ResultadoAceptar
{
    Rechazado,  // a check refused or a step failed: nothing more happens, the window keeps its mode
    Guardado,   // a client added or updated
    SinEscribir // nothing to write (an unknown key when modifying, another Modo)
};

struct Aceptacion
{
    ResultadoAceptar resultado = ResultadoAceptar::Rechazado;
    QString idCliente; // txtIdCliente afterwards (the new key when adding)
    // The box a refusal named (the identity number, the holder); none otherwise.
    QString CamposCliente::* refusat = nullptr;
};

// Acceptar of the register: checks the fields (with the identity-number question),
// then adds (modo::Afegir) under the new key, worked out and written under the
// write lock, so that two copies adding at once store both; or updates
// (modo::Modificar, the client of idCliente) the row, with the register's boxes.
// A failed step is left pending for the caller's box and refuses.
Aceptacion AceptarCliente(qint16 Modo, const QString& idCliente, const CamposCliente& campos);

// The certificate table whose rows name the client (Rite, RiteES, Mante,
// Petroleos, Siete, Frigo, in that order); empty when none does. A check that
// cannot run counts as naming it.
QString TablaQueUsaCliente(qint16 idCliente);

enum class ResultadoEliminar
{
    SinCliente, // no client chosen
    EnUso,      // a certificate names it
    NoConfirmado,
    Eliminado,
    Fallido // the delete failed (left pending for the caller's box)
};

// Eliminar of the register for the chosen key, named by titular in its boxes:
// refuses a client that a certificate names, asks, deletes and tells. The
// refusal comes before the question; Modo becomes 2 from the question on.
ResultadoEliminar EliminarCliente(const QString& idCliente, const QString& titular, qint16& Modo);

} // namespace vorlu
