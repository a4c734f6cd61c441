/*
 * Rounds and splits numbers as decimal text, not in binary: 1.005 is stored slightly below that
 * value, but its 15 digits give "1005" with point 1, which rounds to 1.01. toDecimal builds the
 * digits, roundTo changes them in place, and the other functions read them back.
 */
#include "platform/vb/VbDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vorlu::vb::detail {

namespace {
// Restores the rule that digits has no outer zeros. Each leading zero dropped lowers point by one:
// "05" with point 1 becomes "5" with point 0, still 0.5.
void trimZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    if (d.digits.empty())
        d.point = 0;
}
} // namespace

Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = value < 0;
    // Scientific form with 14 decimals: 15 significant digits, locale-free.
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // Scientific form has one digit before its point, hence the added one: 1.234e+02 gives "1234"
    // with point 3.
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    trimZeros(d);
    return d;
}

void roundTo(Decimal& d, int fraction, Tie tie)
{
    const int keep = d.point + fraction;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // Here the value is below a tenth of the last place kept, so it cannot round up: 0.0004 to two
    // decimals has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const char first = d.digits[keep];
    // Trailing zeros are already trimmed, so further digits mean more than an exact half. On a
    // tie, ToEven turns 2.5 into 2 and 3.5 into 4.
    const bool restNonZero = d.digits.size() > static_cast<std::size_t>(keep) + 1;
    const char lastKept = keep > 0 ? d.digits[keep - 1] : '0';
    const bool lastOdd = ((lastKept - '0') % 2) == 1;
    const bool up = first > '5' || (first == '5' && (restNonZero || tie == Tie::AwayFromZero || lastOdd));
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // The carry ran past the front: 9.96 to one decimal goes from "99" to "100" with point
            // 2, which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimZeros(d);
}

std::string integerDigits(const Decimal& d)
{
    if (d.point <= 0)
        return {};
    const auto n = static_cast<std::size_t>(d.point);
    if (n >= d.digits.size())
        return d.digits + std::string(n - d.digits.size(), '0');
    return d.digits.substr(0, n);
}

std::string fractionDigits(const Decimal& d)
{
    if (d.point >= static_cast<int>(d.digits.size()))
        return {};
    if (d.point <= 0)
        return std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    return d.digits.substr(static_cast<std::size_t>(d.point));
}

double toDouble(const Decimal& d)
{
    if (d.isZero())
        return 0.0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.point);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return d.negative ? -v : v;
}

} // namespace vorlu::vb::detail
