#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace vorlu::db {
class Recordset;
}

namespace vorlu {

// The street type's name of a document whose row names one (certificates,
// declarations, the maintenance certificate and contract, the petroleum-products
// certificate):
//   NomVia  the stored DescVia, or, when the row has none or it is blank (rows
//           saved before it was kept, tables without it), the name of the Vias
//           row of Via; empty when no street type was chosen (Via blank).
void camposNomVia(const db::Recordset& fila, QHash<QString, QVariant>& campos);

} // namespace vorlu
