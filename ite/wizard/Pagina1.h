#pragma once

#include <QString>

#include "masterdata/gui/picker/Pagina1Titular.h"

// Page 1 of the ITE certificate without its window: what it shows and what its
// Acceptar writes into gTitular, gProyecto and gITE. Its checks are the first
// pages' ComprovarPagina1.
namespace vorlu {

// The page's values as its controls hold them: the titular block and the ITE's
// person type, representative and further address boxes.
struct DadesPagina1 : DadesTitular
{
    bool Fisica = true; // "Persona física"; else "Persona jurídica"
    QString Bloque;
    QString Escalera;
    QString Poligono;
    QString Nave;
    QString Municipio;
    QString Comarca;
    QString Pais;
    QString NomRepre;
    QString DniRepre;

    bool operator==(const DadesPagina1&) const = default;
};

// The records as the page shows them; the street type by name (NombreVia of
// gTitular.Via: "Carrer" for a blank or unknown id).
DadesPagina1 LlegirPagina1();

// Acceptar's writing: the titular block (EscriureTitular), then the ITE's own
// values and the street type's name. The page flag is the hub's to set.
void EscriurePagina1(const DadesPagina1& d, qint16 IdTitular, const QString& titular);

} // namespace vorlu
