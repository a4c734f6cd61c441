#pragma once

#include <optional>
#include <QList>
#include <QString>

// Number conversions of the old runtime under Spanish or Catalan regional
// settings (decimal comma, thousands point), whatever the machine's locale.
namespace vorlu::vb {

// Reads a number as the runtime's CDbl did under those settings: blanks around it,
// an optional leading "+" or "-", digits with thousands points anywhere before the
// decimal comma ("1.234,5" and "1.5" read 1234.5 and 15), an optional exponent
// ("1,5E3"). Empty text, a lone sign or comma, or any other character: no number.
// A value beyond the double range: no number.
std::optional<double> parseNumber(const QString& text);

// The one reading of a number a user types into a box, the regional form only:
// an optional leading "-", whole digits with or without thousands points (when
// points are used, every group after the first has exactly three digits), then
// an optional decimal comma with digits ("1.000,5", "1000,5", "12,", ",5").
// Blanks around the number are ignored (" 12 " reads 12). No exponent, no "+",
// no letters, no other point ("1.5", "1.0000"), no blank inside. Empty text:
// nothing, unreadable, as is every refused text.
std::optional<double> llegirNumero(const QString& text);

// The values a typed quantity can take.
enum class Rang
{
    Qualsevol, // any number
    NoNegatiu, // 0 and above: people, dwellings, litres, counts, areas, heights
    Positiu,   // above 0: what a calculation divides by
    // A value kept in a 16-bit whole number: -32768..32767 once rounded (halves
    // to even, as CInt rounds it).
    Enter16,
    // The same, 0..32767: counts, hours, angles that cannot be negative.
    Enter16NoNegatiu,
    // The same, 1..32767: counts of at least one.
    Enter16Positiu
};

// llegirNumero, then nothing when the value is outside the range.
std::optional<double> llegirQuantitat(const QString& text, Rang rang);
// The same, then nothing when valors is not empty and the value is none of
// them (a list's entries).
std::optional<double> llegirQuantitat(const QString& text, Rang rang, const QList<double>& valors);

// What a box's key filter lets the user type: any text (no filter), whole
// numbers (digits and "-") or numbers with a decimal comma.
enum class Tecles
{
    Lliures,
    Enteres,
    Decimals
};

// llegirQuantitat, then nothing when the box takes whole numbers (Tecles::Enteres)
// and the value has a fraction ("2,5"); "2,0" and "1.000" are whole.
std::optional<double> llegirQuantitat(const QString& text, Rang rang, const QList<double>& valors, Tecles tecles);

// The smallest and largest value of a whole-number range; nothing for the others.
struct LimitsEnter
{
    qint32 minim;
    qint32 maxim;
};
std::optional<LimitsEnter> limitsEnter(Rang rang);

// True when parseNumber reads the text.
bool IsNumeric(const QString& text);

// parseNumber that reports "type mismatch" (13), or overflow (6) for a value beyond
// the double range, into the caller's scope and gives 0.
double CDbl(const QString& text);

// Rounds to a whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Out of -32768..32767 (after rounding) reports overflow (6) and gives 0.
qint16 CInt(double value);
// CDbl, then as above; a text that is no number reports 13 and gives 0.
qint16 CInt(const QString& text);
// As CInt, for -2147483648..2147483647.
qint32 CLng(double value);
qint32 CLng(const QString& text);

// Rounds to `digits` decimals, halves to even, on the value's 15-digit decimal form
// (so 2.675 rounds to 2.68, as it reads). Negative digits report 5 and give value.
double Round(double value, int digits = 0);

// The general text form of a double: up to 15 significant digits, no trailing zeros,
// decimal comma, no grouping ("0,5", "-2", "1234,5"); exponent form for magnitudes
// of 1E+15 and above or below 0,0001 ("1E+15", "1,5E-05"). Not finite: reports
// overflow (6) and gives the empty text.
// Whole numbers come out as plain digits ("12").
QString CStr(double value);

// A stored number as a box takes it back: plain digits, never an exponent, the
// fewest that llegirNumero reads back as the same value; decimal comma, no
// grouping ("4500", "2,5", "0,00001", "1000000000000000", "-0,3"). Not finite:
// the empty text.
QString numeroPla(double value);

} // namespace vorlu::vb
