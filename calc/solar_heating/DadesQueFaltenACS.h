#pragma once

#include <QString>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// The one message naming the reference data the solar hot-water calculation
// lacks for the location, period (1 to 13), azimuth and tilt chosen: the
// location itself, its Temperaturas row, the period's ambient and mains-water
// temperatures, the one RadiacionSolar row of the plane and its period's
// radiation. Empty when nothing is missing, and for what is not chosen yet (no
// location, no period, a blank azimuth or tilt). No interpolation: a plane
// without its own row is missing. A lookup that cannot run counts as missing;
// nothing is reported.
QString dadesQueFaltenACS(db::Connection& cn, const QString& ubicacio, qint16 periode, const QString& orientacio,
                          const QString& inclinacio);

} // namespace vorlu
