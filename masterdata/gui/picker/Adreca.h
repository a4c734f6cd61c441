#pragma once

#include <QString>

// The address routines every certificate's first page uses.
namespace vorlu {

// The town key of an address: the trimmed Poblacion of the one Poblaciones row
// whose IdCodigoPostal is the trimmed postcode (a query parameter, on the shared
// connection); with none, several or a failed lookup, the town upper-cased and
// trimmed, "-" and the postcode trimmed ("SANT CUGAT-08195", "-" for both empty).
// Shows no box; a failed lookup is not reported.
QString ObtenerIdPob(const QString& poblacion, const QString& codigoPostal);

} // namespace vorlu
