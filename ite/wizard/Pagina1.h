#pragma once

#include <optional>
#include <QString>

// Page 1 of the ITE certificate without its window: what it shows, its checks
// and what its Acceptar writes into gTitular, gProyecto and gITE.
namespace vorlu {

// The page's values as its controls hold them.
struct DadesPagina1
{
    QString Dni;
    bool Fisica = true; // "Persona física"; else "Persona jurídica"
    QString Via;        // the street type's name, as the list shows it
    QString Direccion;
    QString Num;
    QString Bloque;
    QString Escalera;
    QString Piso;
    QString Puerta;
    QString Poligono;
    QString Nave;
    QString CPostal;
    QString Municipio;
    QString Poblacion;
    QString Comarca;
    QString Provincia;
    QString Pais;
    QString Telefono;
    QString Fax;
    QString Email;
    QString NomRepre;
    QString DniRepre;
    QString Croquis;
    QString Emplaza;
};

// The records as the page shows them; the street type by name (NombreVia of
// gTitular.Via: "Carrer" for a blank or unknown id).
DadesPagina1 LlegirPagina1();

// Acceptar's checks in order: the sketch path, then the site-plan path, each at
// most 100 characters once trimmed; then a chosen client (its name not empty).
// The message of the first that fails, or nothing.
std::optional<QString> ComprovarPagina1(const QString& croquis, const QString& emplaza,
                                        const QString& titular);

// Acceptar's writing: the client (IdCliente and name), the values as typed, the
// street type's id (IdVia of the name; empty when unknown) and its name, the town
// key (ObtenerIdPob), telephone and fax without separators. The page flag is the
// hub's to set.
void EscriurePagina1(const DadesPagina1& d, qint16 IdTitular, const QString& titular);

} // namespace vorlu
