/*
 * Turns regional number text into doubles and back, and rounds doubles to whole numbers or
 * decimals. Two readers feed the rest: parse, the lenient one behind parseNumber, IsNumeric, CDbl
 * and the text forms of CInt and CLng, and llegirNumero, the strict one, on which the
 * llegirQuantitat overloads stack range, list and whole-number checks. Both rewrite the text in C
 * form and leave the conversion to std::from_chars, which ignores the locale. A failed read comes
 * back as an empty optional, or goes through raiseRuntimeError with 0 as the result.
 */
#include "platform/vb/VbNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QLocale>

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbDecimal.h"

namespace vorlu::vb {

namespace {

enum class ParseStatus
{
    Ok,
    NotNumber,
    Overflow
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Copies the text into ascii while checking it, so "-1.234,5" becomes "-1234.5" and "1,5E3"
// becomes "1.5e3"; out is written only on Ok.
ParseStatus parse(const QString& text, double& out)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    std::string ascii; // C form: [-]digits[.digits][e[-]digits]
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    bool anyDigit = false;
    bool comma = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ascii += static_cast<char>(c.unicode());
            anyDigit = true;
        } else if (c == QLatin1Char('.')) {
            // Thousands point: only between digits of the whole part.
            if (!anyDigit || comma)
                return ParseStatus::NotNumber;
        } else if (c == QLatin1Char(',')) {
            if (comma)
                return ParseStatus::NotNumber;
            comma = true;
            ascii += '.';
        } else {
            // Any other character ends the mantissa; unless it is an exponent mark, the i != end
            // test below refuses the text.
            break;
        }
    }
    if (!anyDigit)
        return ParseStatus::NotNumber;
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            if (text[i] == QLatin1Char('-'))
                ascii += '-';
            ++i;
        }
        bool expDigit = false;
        for (; i < end && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
            ascii += static_cast<char>(text[i].unicode());
            expDigit = true;
        }
        if (!expDigit)
            return ParseStatus::NotNumber;
    }
    if (i != end)
        return ParseStatus::NotNumber;

    double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        return ParseStatus::Overflow;
    // from_chars can stop early and still succeed, so the end pointer has to be compared too.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return ParseStatus::NotNumber;
    out = v;
    return ParseStatus::Ok;
}

// Keeps apart the two failures that parseNumber merges, so that each raises its own error.
bool readOrReport(const QString& text, double& out)
{
    switch (parse(text, out)) {
    case ParseStatus::Ok:
        return true;
    case ParseStatus::Overflow:
        raiseRuntimeError(err::Overflow);
        return false;
    case ParseStatus::NotNumber:
        break;
    }
    raiseRuntimeError(err::TypeMismatch);
    return false;
}

template <typename Int> Int roundToInteger(double value)
{
    // rint rounds halves to even in the default rounding mode.
    const double r = std::rint(value);
    // The limits are tested after rounding: 32767.4 fits qint16, while 32767.5 rounds to 32768 and
    // does not. Casting a double that the type cannot hold is undefined behaviour, so the test
    // must come before the cast.
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max())) {
        raiseRuntimeError(err::Overflow);
        return 0;
    }
    return static_cast<Int>(r);
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    double v = 0;
    if (parse(text, v) != ParseStatus::Ok)
        return std::nullopt;
    return v;
}

std::optional<double> llegirNumero(const QString& text)
{
    // trimmed drops line breaks and other whitespace at the ends too, where parse skips only
    // spaces and tabs.
    const QString t = text.trimmed();
    qsizetype i = 0;
    std::string ascii; // C form: [-]digits[.digits]
    if (i < t.size() && t[i] == QLatin1Char('-')) {
        ascii += '-';
        ++i;
    }
    const auto digit = [&t](qsizetype k) { return k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    int group = 0; // digits since the last thousands point
    bool points = false;
    bool anyDigit = false;
    for (; i < t.size() && t[i] != QLatin1Char(','); ++i) {
        if (digit(i)) {
            ascii += static_cast<char>(t[i].unicode());
            ++group;
            anyDigit = true;
        } else if (t[i] == QLatin1Char('.')) {
            // The first group has one to three digits, every later one three.
            if (group == 0 || group > 3 || (points && group != 3))
                return std::nullopt;
            points = true;
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    // The last group has no point after it to trigger the check in the loop, so it is tested here:
    // "1.5" ends with group at 1 and is refused, "1.000" ends with 3 and passes.
    if (points && group != 3)
        return std::nullopt;
    if (i < t.size()) { // the decimal comma
        ascii += '.';
        for (++i; i < t.size(); ++i) {
            if (!digit(i))
                return std::nullopt;
            ascii += static_cast<char>(t[i].unicode());
            anyDigit = true;
        }
    }
    // Digits on one side of the comma are enough: ",5" and "12," pass, "-" and "," do not.
    if (!anyDigit)
        return std::nullopt;
    double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || !std::isfinite(v))
        return std::nullopt;
    return v == 0 ? 0.0 : v; // no negative zero
}

std::optional<double> llegirQuantitat(const QString& text, Rang rang)
{
    const std::optional<double> v = llegirNumero(text);
    if (!v)
        return std::nullopt;
    // The sign is tested on the unrounded value: under Enter16NoNegatiu, -0.4 would round to 0 and
    // pass the limits below, yet it is refused.
    const bool noNegatiu = rang == Rang::NoNegatiu || rang == Rang::Enter16NoNegatiu || rang == Rang::Enter16Positiu;
    if ((noNegatiu && *v < 0) || (rang == Rang::Positiu && *v <= 0))
        return std::nullopt;
    if (const std::optional<LimitsEnter> l = limitsEnter(rang)) {
        // Only the check uses the rounded value; the caller gets the number as typed. Under
        // Enter16Positiu, 0.5 rounds to 0 and is refused, while 0.6 rounds to 1 and comes back as
        // 0.6.
        const double r = std::rint(*v); // as CInt rounds it
        if (r < l->minim || r > l->maxim)
            return std::nullopt;
    }
    return v;
}

std::optional<double> llegirQuantitat(const QString& text, Rang rang, const QList<double>& valors)
{
    const std::optional<double> v = llegirQuantitat(text, rang);
    // The comparison with the list is exact, without tolerance.
    if (!v || valors.isEmpty() || valors.contains(*v))
        return v;
    return std::nullopt;
}

std::optional<double> llegirQuantitat(const QString& text, Rang rang, const QList<double>& valors, Tecles tecles)
{
    const std::optional<double> v = llegirQuantitat(text, rang, valors);
    if (v && tecles == Tecles::Enteres && std::trunc(*v) != *v)
        return std::nullopt;
    return v;
}

std::optional<LimitsEnter> limitsEnter(Rang rang)
{
    switch (rang) {
    case Rang::Enter16:
        return LimitsEnter{-32768, 32767};
    case Rang::Enter16NoNegatiu:
        return LimitsEnter{0, 32767};
    case Rang::Enter16Positiu:
        return LimitsEnter{1, 32767};
    // An empty result makes llegirQuantitat skip the rounded check.
    default:
        return std::nullopt;
    }
}

// A number beyond the double range is not numeric here, although CDbl reports it as overflow and
// not as a type mismatch.
bool IsNumeric(const QString& text)
{
    return parseNumber(text).has_value();
}

double CDbl(const QString& text)
{
    double v = 0;
    return readOrReport(text, v) ? v : 0.0;
}

qint16 CInt(double value)
{
    return roundToInteger<qint16>(value);
}

qint16 CInt(const QString& text)
{
    double v = 0;
    return readOrReport(text, v) ? CInt(v) : qint16(0);
}

qint32 CLng(double value)
{
    return roundToInteger<qint32>(value);
}

qint32 CLng(const QString& text)
{
    double v = 0;
    return readOrReport(text, v) ? CLng(v) : 0;
}

double Round(double value, int digits)
{
    if (digits < 0) {
        raiseRuntimeError(err::InvalidCall);
        return value;
    }
    // Infinity and NaN come back as they are, without an error.
    if (!std::isfinite(value))
        return value;
    detail::Decimal d = detail::toDecimal(value);
    detail::roundTo(d, digits, detail::Tie::ToEven);
    return detail::toDouble(d);
}

QString CStr(double value)
{
    if (!std::isfinite(value)) {
        raiseRuntimeError(err::Overflow);
        return {};
    }
    const detail::Decimal d = detail::toDecimal(value);
    // Returning before the sign is written also gives "0" for a negative zero.
    if (d.isZero())
        return QStringLiteral("0");
    std::string out = d.negative ? "-" : "";
    // The exponent for one digit before the comma: 0.0001 has point -3 and exponent -4 and stays
    // plain, 0.00001 has exponent -5 and becomes "1E-05".
    const int exponent = d.point - 1;
    if (exponent >= 15 || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += ',';
            out.append(d.digits, 1);
        }
        const int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10)
            out += '0';
        out += std::to_string(a);
    } else {
        const std::string whole = detail::integerDigits(d);
        const std::string fraction = detail::fractionDigits(d);
        // A magnitude below 1 has no whole digits, so the "0" before the comma is added here.
        out += whole.empty() ? "0" : whole;
        if (!fraction.empty()) {
            out += ',';
            out += fraction;
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString numeroPla(double value)
{
    if (!std::isfinite(value))
        return {};
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // Negative zero prints as "-0"; the box gets "0", in line with llegirNumero, which gives no
    // negative zero either.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace vorlu::vb
