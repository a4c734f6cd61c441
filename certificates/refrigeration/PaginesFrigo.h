#pragma once

#include <optional>
#include <QString>

#include "certificates/refrigeration/Registros.h"
#include "masterdata/gui/picker/Pagina1Titular.h"

// Pages 1, 2, 4 and 5 of the refrigeration certificate without their windows.
namespace vorlu {

// Page 1 as the records hold it: the titular's address, the street type by the
// name this certificate stores, and the municipality in Provincia (the page's
// txtProvincia holds it). Telephone, fax, e-mail and pictures stay empty.
DadesTitular LlegirPagina1Frigo(const ProyectoFrigo& f);

// Page 1's Acceptar: the client (id and name), the identity number, the street
// type's name, the address, town and postcode as typed; the municipality (from
// Provincia) and the polygon into the certificate, and the page complete. The
// other members of gTitular are left as they are.
void EscriurePagina1Frigo(const DadesTitular& d, const QString& poligon, qint16 IdTitular,
                          const QString& titular, ProyectoFrigo& f);

// The observations: 255 characters, a line break counting two (it is stored as
// CR LF).
constexpr int kLimitObservacionsFrigo = 255;

// What page 2 proposes on a new certificate: the company row's name and
// identity number; both empty when there is no single row or it cannot be read.
struct EmpresaFrigo
{
    QString nom;
    QString dni;
};
EmpresaFrigo EmpresaPagina2Frigo();

// Page 2's Acceptar: an empty number ("Falta introduir el DNI") or a No to the
// number's question writes nothing and gives nothing; else the name as typed and
// the normalised number go into the certificate, the page is complete and the
// normalised number is given.
std::optional<QString> EscriurePagina2Frigo(const QString& nom, const QString& dni, ProyectoFrigo& f);

// Page 4's Acceptar: the two documents handed over, and the page complete.
void EscriurePagina4Frigo(bool doc1, bool doc2, ProyectoFrigo& f);
// Page 5's Acceptar: the observations as typed, and the page complete.
void EscriurePagina5Frigo(const QString& observacions, ProyectoFrigo& f);

} // namespace vorlu
