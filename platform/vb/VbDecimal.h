#pragma once

#include <string>

namespace vorlu::vb::detail {

// A finite double as decimal digits: value = sign x 0.d1d2...dn x 10^point.
struct Decimal
{
    bool negative = false;
    std::string digits; // '0'..'9', no leading or trailing zeros; empty for zero
    int point = 0;      // digits before the decimal point; may be <= 0 or past the digits
    bool isZero() const { return digits.empty(); }
};

// The value to 15 significant digits, as the old runtime turned a double into text
// before formatting it. value must be finite.
Decimal toDecimal(double value);

enum class Tie
{
    AwayFromZero,
    ToEven
};

// Rounds to `fraction` digits after the decimal point; the sign is kept, even when
// the result is zero.
void roundTo(Decimal& d, int fraction, Tie tie);

// The digits before the decimal point ("" when the value is below one).
std::string integerDigits(const Decimal& d);
// The digits after the decimal point, without trailing zeros.
std::string fractionDigits(const Decimal& d);

// The double nearest to d.
double toDouble(const Decimal& d);

} // namespace vorlu::vb::detail
