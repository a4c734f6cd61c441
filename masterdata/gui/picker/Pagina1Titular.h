#pragma once

#include <optional>
#include <QString>

// The titular block of every certificate's first page, without its window: the
// values it shows, Acceptar's checks and what Acceptar writes into gTitular and
// the picture paths of gProyecto.
namespace vorlu {

// The block's values as its controls hold them.
struct DadesTitular
{
    QString Dni;
    QString Via; // the street type's name, as the list shows it
    QString Direccion;
    QString Num;
    QString Piso;
    QString Puerta;
    QString CPostal;
    QString Poblacion;
    QString Provincia;
    QString Telefono;
    QString Fax;
    QString Email;
    QString Croquis;
    QString Emplaza;

    bool operator==(const DadesTitular&) const = default;
};

// The records as the block shows them; the street type by name (NombreVia of
// gTitular.Via: "Carrer" for a blank or unknown id).
DadesTitular LlegirTitular();

// Acceptar's checks in order: the sketch path, then the site-plan path, each at
// most 100 characters once trimmed; then a chosen client (its name not empty).
// The message of the first that fails, or nothing.
std::optional<QString> ComprovarPagina1(const QString& croquis, const QString& emplaza,
                                        const QString& titular);
// Its message for no client chosen, after which the titular list takes the focus.
QString MissatgeFaltaClient();
// Its messages for a picture path too long, after which that picture's "..." takes it.
QString MissatgeRutaCroquis();
QString MissatgeRutaEmplaza();

// Acceptar's writing: the client (IdCliente and name), the values as typed, the
// street type's id (IdVia of the name; empty when unknown), the town key
// (ObtenerIdPob of the town and postcode), telephone and fax without
// separators, and the two picture paths.
void EscriureTitular(const DadesTitular& d, qint16 IdTitular, const QString& titular);

} // namespace vorlu
