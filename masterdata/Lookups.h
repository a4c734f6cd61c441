#pragma once

#include <optional>
#include <QString>
#include <QStringList>
#include <QVariant>

// Address and identity lookups shared by the company window, the client register
// and the certificate pages. The queries run on the shared connection; a failed
// query counts as finding no single row. None shows an error box.
namespace vorlu {

// The town of the postcode, matched exactly as typed; nothing when it matches no
// town or several.
std::optional<QString> BuscarPoblacionCP(const QString& codigoPostal);

// One street type of Vias, both texts trimmed.
struct Via
{
    QString Id;
    QString Nombre;
};

// The street type of a stored key: the one row whose Id is the trimmed key, else
// (as the client register stores it) the one row whose Nombre is; nothing when
// neither matches a single row.
std::optional<Via> BuscarVia(const QString& via);

// The street type's name for a stored key (BuscarVia); "Carrer" for a Null key or
// one matching neither.
QString NombreVia(const QVariant& via);

// The Vias Id of a street-type name; empty when no single row has that name.
QString IdVia(const QString& nombre);

// The entry of the street-type list to select for a name: the last entry equal to
// it without regard to case, else the first one (0); -1 for an empty list.
int EntradaVia(const QStringList& entradas, const QString& nombre);

// Blanks around removed, every blank, "-" and "." removed, upper case.
QString NormalizarDocumento(const QString& text);

// A telephone, fax or mobile number as stored: blanks at both ends trimmed, then
// every " ", "-" and "." removed; anything else stays, its case too.
QString LimpiarTelefono(const QString& numero);

struct DocumentoValidado
{
    bool continuar = false; // false: the caller stops its save
    QString numero;         // the normalised number
};

// Checks an identity number (DNI/NIF with ValidarNIF, CIF and NIE with ValidarCIF)
// and, when it does not pass, asks through the dialog service whether to go on.
// sujeto: "", " de l'empresa" or " del tècnic n". obligatorio: an empty number is refused.
DocumentoValidado ValidarDocumento(const QString& text, const QString& sujeto, bool obligatorio);

} // namespace vorlu
