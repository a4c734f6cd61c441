#pragma once

#include <QString>

#include "calc/solar_heating/FChartACS.h"

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// What the reference data lacks for the solar hot-water calculation at the
// location, period (1 to 13), azimuth and tilt chosen, and the one message
// naming it: the location itself, its Temperaturas row, the period's ambient and
// mains-water temperatures, the one RadiacionSolar row of the plane and its
// period's radiation (named with the period and the plane). Nothing for what is
// not chosen yet (no location, no period, a blank azimuth or tilt). No
// interpolation: a plane without its own row is missing. A lookup that cannot
// run counts as missing; nothing is reported.
MancancesACS mancancesACS(db::Connection& cn, const QString& ubicacio, qint16 periode, const QString& orientacio,
                          const QString& inclinacio);

} // namespace vorlu
