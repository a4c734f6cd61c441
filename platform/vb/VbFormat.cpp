/*
 * Formats a number by a mask. Format chooses the section for the value's sign, parseMask turns it
 * into items and totals, and render scales and rounds the magnitude and writes its digits into the
 * items. The minus travels apart from the digits, as a flag, because a negative section supplies
 * its own sign.
 */
#include "platform/vb/VbFormat.h"

#include <cmath>
#include <QStringList>
#include <vector>

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbDecimal.h"
#include "platform/vb/VbNumber.h"

namespace vorlu::vb {

namespace {

// The output marks are fixed and swapped against the mask, where the point is the decimal mark and
// the comma groups: "#,##0.00" turns 1234.5 into "1.234,50".
const QChar kDecimalComma = QLatin1Char(',');
const QChar kThousandsPoint = QLatin1Char('.');

struct Item
{
    enum Kind
    {
        Literal,
        Digit,
        Decimal
    } kind;
    QString text; // Literal: the text; Digit: "0" or "#"
};

// The totals describe the complete section, because render must round and pad the digits before it
// writes the first item.
struct Mask
{
    std::vector<Item> items;
    bool grouping = false;
    int scale = 0; // divisions by 1000
    bool percent = false;
    int wholePlaces = 0;
    int firstWholeZero = -1; // index among the whole places
    int fractionPlaces = 0;
    int lastFractionZero = -1; // index among the decimal places
};

// Splits a mask at ";" outside quotes and escapes.
QStringList sections(const QString& mask)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\\') && !quoted && i + 1 < mask.size()) {
            // The backslash is kept with its character, since parseMask resolves the escape later;
            // dropping it here would turn an escaped "0" into a digit place.
            current += c;
            current += mask[++i];
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // The last piece is added even when empty, so the list has at least one entry and Format can
    // read parts[0].
    out << current;
    return out;
}

void addLiteral(Mask& m, const QString& text)
{
    if (!m.items.empty() && m.items.back().kind == Item::Literal)
        m.items.back().text += text;
    else
        m.items.push_back({Item::Literal, text});
}

Mask parseMask(const QString& section)
{
    Mask m;
    bool inFraction = false;
    int pendingCommas = 0; // commas after the latest whole place
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            addLiteral(m, QString(section[++i]));
        } else if (c == QLatin1Char('"')) {
            const qsizetype close = section.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the section as literal text. Otherwise i ends on
            // the closing quote, which the loop then steps over.
            const qsizetype stop = close < 0 ? section.size() : close;
            addLiteral(m, section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (inFraction) {
                // The last zero sets how many decimals are shown at least: with "0.0#", 1.5 gives
                // "1,5" and 1.25 gives "1,25".
                if (c == QLatin1Char('0'))
                    m.lastFractionZero = m.fractionPlaces;
                ++m.fractionPlaces;
            } else {
                // A comma groups only when another whole place follows it; until then it is just
                // pending.
                if (pendingCommas > 0)
                    m.grouping = true;
                pendingCommas = 0;
                if (c == QLatin1Char('0') && m.firstWholeZero < 0)
                    m.firstWholeZero = m.wholePlaces;
                ++m.wholePlaces;
            }
            m.items.push_back({Item::Digit, QString(c)});
        } else if (c == QLatin1Char('.') && !inFraction) {
            inFraction = true;
            m.items.push_back({Item::Decimal, {}});
        } else if (c == QLatin1Char(',') && !inFraction && m.wholePlaces > 0) {
            ++pendingCommas;
        } else {
            // What is left shows as itself, including the percent sign, a second point, and a
            // comma before the first whole place or after the decimal point.
            if (c == QLatin1Char('%'))
                m.percent = true;
            addLiteral(m, QString(c));
        }
    }
    // Commas with no whole place after them each divide by 1000: "0,.0" turns 1500 into "1,5".
    m.scale = pendingCommas;
    return m;
}

QString render(const Mask& m, double magnitude, bool withSign)
{
    double v = magnitude;
    // Scaling precedes rounding, so the mask's decimals count on the number shown: 0.12345 with
    // "0.0%" gives "12,3%".
    if (m.percent)
        v *= 100;
    for (int i = 0; i < m.scale; ++i)
        v /= 1000;
    detail::Decimal d = detail::toDecimal(v);
    detail::roundTo(d, m.fractionPlaces, detail::Tie::AwayFromZero);

    QString whole = QString::fromStdString(detail::integerDigits(d));
    if (m.firstWholeZero >= 0) {
        // Places from the first zero to the last whole place must be filled: "#00" needs two, so 5
        // gives "05".
        const int minimum = m.wholePlaces - m.firstWholeZero;
        if (whole.size() < minimum)
            whole.prepend(QString(minimum - whole.size(), QLatin1Char('0')));
    }
    QString fraction = QString::fromStdString(detail::fractionDigits(d));
    const int minFraction = m.lastFractionZero + 1;
    if (fraction.size() < minFraction)
        fraction.append(QString(minFraction - fraction.size(), QLatin1Char('0')));

    QString out;
    // The minus waits for the first digit place or decimal mark, so leading literals stand before
    // it: -5 with "T0" gives "T-5".
    bool signDone = !withSign;
    auto sign = [&] {
        if (!signDone)
            out += QLatin1Char('-');
        signDone = true;
    };
    const qsizetype len = whole.size();
    auto putWholeDigit = [&](qsizetype j) {
        out += whole[j];
        // Grouping counts the digits still to come, not the mask's places, so it also holds for
        // digits beyond the mask.
        const qsizetype remaining = len - 1 - j;
        if (m.grouping && remaining > 0 && remaining % 3 == 0)
            out += kThousandsPoint;
    };

    int wholePlace = 0;
    int fractionPlace = 0;
    bool wholeShown = m.wholePlaces > 0;
    for (const Item& item : m.items) {
        switch (item.kind) {
        case Item::Literal:
            out += item.text;
            break;
        case Item::Decimal:
            sign();
            if (!wholeShown) {
                // A mask without whole places still shows the whole digits.
                for (qsizetype j = 0; j < len; ++j)
                    putWholeDigit(j);
                wholeShown = true;
            }
            out += kDecimalComma;
            break;
        case Item::Digit:
            sign();
            if (fractionPlace > 0 || wholePlace >= m.wholePlaces) {
                // The fraction is already trimmed and padded, so a place with no digit left is an
                // optional one and shows nothing.
                if (fractionPlace < fraction.size())
                    out += fraction[fractionPlace];
                ++fractionPlace;
                break;
            }
            {
                // Whole digits go right-aligned into the places; the first place
                // takes every digit beyond them.
                const qsizetype fromRight = m.wholePlaces - wholePlace; // 1 for the last place
                // With 12345 and "00-00", the first place has last 1 and writes "12", the next
                // writes "3", and the result is "123-45". For a short number last is negative and
                // the place stays blank.
                const qsizetype last = len - fromRight;                 // digit index of this place
                const qsizetype first = wholePlace == 0 ? 0 : last;
                for (qsizetype j = std::max<qsizetype>(first, 0); j <= last; ++j)
                    putWholeDigit(j);
                ++wholePlace;
            }
            break;
        }
    }
    // A mask of literals alone never reached a place for the sign, so it goes in front.
    if (!signDone)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString Format(double value, const QString& mask)
{
    if (!std::isfinite(value)) {
        raiseRuntimeError(err::Overflow);
        return {};
    }
    if (mask.isEmpty())
        return CStr(value);
    const QStringList parts = sections(mask);
    // With "0;(0)", -5 gives "(5)". An empty second section, as in "0;", falls back to the first,
    // which adds the minus and gives "-5".
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return render(parseMask(parts[1]), -value, false);
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return render(parseMask(parts[2]), 0.0, false);
    return render(parseMask(parts[0]), std::fabs(value), value < 0);
}

QString Format(const QString& text, const QString& mask)
{
    const std::optional<double> v = parseNumber(text);
    // Text that parseNumber does not read as a number comes back unchanged, and the mask is
    // ignored.
    return v ? Format(*v, mask) : text;
}

} // namespace vorlu::vb
