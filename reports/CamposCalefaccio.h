#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace vorlu::db {
class Recordset;
}

namespace vorlu {

// Values of the heating document beyond its columns, from the stored row by the
// calculation's own functions:
//   ZonaPoblacions    the towns of the zone
//   TipoVivenda       the dwelling type's entry ("1 Paret Exterior")
//   AislamientoText   "Construcció normal" or "Construcció amb aïllament"
//   TipoNom1..15      each room's type entry; empty for none
//   PotenciaKW        the kW total: the rooms' powers as shown, summed ("###,##0.00")
void camposCalefaccio(const db::Recordset& fila, QHash<QString, QVariant>& campos);

} // namespace vorlu
