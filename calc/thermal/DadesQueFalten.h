#pragma once

#include <QString>

namespace vorlu::db {
class Connection;
}

namespace vorlu::calc {

class ModelGeneradors;

// The one message naming the reference data the load calculation lacks for
// what its fields ask: the chosen location's climate (its Temperaturas row and
// the four values the calculation reads), then the heat of each chosen
// activity at the interior temperature. Empty when nothing is missing, and for
// what is not chosen yet (no location, no activity, interior temperature 0).
// A lookup that cannot run counts as missing; nothing is reported.
QString dadesQueFaltenGeneradors(db::Connection& cn, const ModelGeneradors& m);

} // namespace vorlu::calc
