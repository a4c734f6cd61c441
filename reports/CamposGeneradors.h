#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace vorlu::db {
class Recordset;
}

namespace vorlu {

// Values of the thermal-load document beyond its columns: the row and page loads,
// the differences of the conditions, the air loads, the kW of the effective total
// and the air class's description, worked out by the calculation's own functions
// from the stored calculation of the row (names: calc/thermal/DerivatsGeneradors.h).
void camposGeneradors(const db::Recordset& fila, QHash<QString, QVariant>& campos);

} // namespace vorlu
