#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace vorlu::db {
class Recordset;
}

namespace vorlu {

// Values of the ITE certificate and declaration documents beyond their columns:
//   NomVia  the street type's name: the stored DescVia, or, when that is blank
//           (rows saved before it was kept), the name of the Vias row of Via.
void camposITE(const db::Recordset& fila, QHash<QString, QVariant>& campos);

} // namespace vorlu
