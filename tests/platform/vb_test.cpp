/*
 * Checks conversions between numbers, dates, colours and their text in the regional form, where
 * the point groups thousands and the comma marks decimals. Most tests walk a table of inputs and
 * expected results, and print the input when a row fails. The number tests set a lenient reader,
 * parseNumber, against a stricter one, llegirNumero, which must also read back what numeroPla
 * writes. Conversions that cannot report failure through their result return zero or an invalid
 * date and leave an error number in the ErrorScope opened before the call. Where a scope serves
 * several failing calls, it is cleared between them so that an old error is not taken for a new
 * one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"
#include "platform/vb/VbText.h"

using namespace vorlu;

// Masks are written with the comma for grouping and the point for decimals, while the result swaps
// them: -1234.567 under "###,##0.00" is rounded to two places and grouped as "-1.234,57".
TEST(VbFormat, NumericMasks)
{
    struct Case
    {
        double value;
        const char* mask;
        const char* expected;
    };
    // Sections split by semicolons serve positive, negative and zero values, and the negative
    // section supplies its own sign marks, so -5 gives "(5,00)" without a minus. A comma closing
    // the mask divides by a thousand: 1234567 becomes 1234.567 and then "1.235". A "#" drops a
    // digit that is not needed but the decimal comma stays, hence "5," and ",50". A minus survives
    // rounding to zero, as in "-0,00".
    const Case cases[] = {
        {1234.5, "###,##0.00", "1.234,50"},
        {0, "###,##0.00", "0,00"},
        {1080, "###,##0.00", "1.080,00"},
        {-1234.567, "###,##0.00", "-1.234,57"},
        {1234567.891, "###,##0.00", "1.234.567,89"},
        {1234.567, "###,##0", "1.235"},
        {0.5, "###,##0", "1"}, // halves away from zero
        {2.5, "###,##0", "3"},
        {-2.5, "###,##0", "-3"},
        {1.005, "##,##0.00", "1,01"}, // rounded on the 15-digit form, not the binary value
        {999.995, "##,##0.00", "1.000,00"},
        {12345678, "##,##0.00", "12.345.678,00"},
        {0.5, "##0.#0", "0,50"},
        {12, "##0.#0", "12,00"},
        {12.3, "##0.#0", "12,30"},
        {12.345, "##0.#0", "12,35"},
        {12.05, "##0.#0", "12,05"},
        {4521, "000000000", "000004521"},
        {12345678901, "000000000", "12345678901"},
        {1e20, "###,##0", "100.000.000.000.000.000.000"},
        {-0.001, "0.00", "-0,00"},
        {5, "#.##", "5,"},
        {0.5, "#.00", ",50"},
        {0, "#", ""},
        {1.5, "0.0#", "1,5"},
        {1.25, "0.0#", "1,25"},
        {0.25, "0%", "25%"},
        {1234567, "#,##0,", "1.235"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);\"zero\"", "zero"},
        {5, "\"Total: \"0 \\k\\g", "Total: 5 kg"},
        {0.5, "", "0,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.mask;
}

// The text goes through the regional reading first, so "1.234,5" is the number 1234.5 before the
// mask applies. Codes such as "AB12" must come back untouched, and an empty text must stay empty
// instead of turning into a row of zeros.
TEST(VbFormat, TextIsFormattedOnlyWhenItReadsAsANumber)
{
    EXPECT_EQ(vb::Format(QStringLiteral("4521"), QStringLiteral("000000000")), QStringLiteral("000004521"));
    EXPECT_EQ(vb::Format(QStringLiteral("1.234,5"), QStringLiteral("###,##0.00")),
              QStringLiteral("1.234,50"));
    EXPECT_EQ(vb::Format(QStringLiteral("AB12"), QStringLiteral("000000000")), QStringLiteral("AB12"));
    EXPECT_EQ(vb::Format(QString(), QStringLiteral("000000000")), QString());
}

TEST(VbFormat, DisplayedFigureReadsBackAsTheSameNumber)
{
    // The mask yields "1.234,50", so reading it back has to drop the grouping point and take the
    // comma as the decimal mark; treating the point as a decimal would lose the value.
    const QString shown = vb::Format(1234.5, QStringLiteral("###,##0.00"));
    EXPECT_DOUBLE_EQ(vb::CDbl(shown), 1234.5);
}

TEST(VbNumber, CStrIsTheGeneralForm)
{
    struct Case
    {
        double value;
        const char* expected;
    };
    // At most 15 significant digits are kept, which turns the 17-digit 31.499999999999996 into
    // "31,5" and rounds the last digit of 2/3 up to 7. Plain digits hold below 1E+15 and down to
    // 0,0001; outside that the exponent form starts, with its sign and at least two exponent
    // digits.
    const Case cases[] = {
        {0, "0"},
        {0.5, "0,5"},
        {-0.5, "-0,5"},
        {11, "11"},
        {-2, "-2"},
        {1234.5, "1234,5"},
        {45 * 0.7, "31,5"}, // 31.499999999999996 in binary
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456, "1,23456789012346E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1,5E-07"},
        {1e100, "1E+100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::CStr(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(VbNumber, ParsesTheRegionalForm)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // Points before the comma are skipped without checking the size of the groups, so "1.5" reads
    // as 15, not as one and a half. Outer blanks, a plus sign and an exponent are accepted too.
    const Case good[] = {
        {"1.234,5", 1234.5}, {"2,5", 2.5},     {"1.000", 1000}, {"1.5", 15},
        {" 12 ", 12},        {"-3,25", -3.25}, {"+7", 7},       {",5", 0.5},
        {"5,", 5},           {"1,5E3", 1500},  {"1E-05", 1e-5}, {"0", 0},
    };
    for (const Case& c : good) {
        const std::optional<double> v = vb::parseNumber(QString::fromUtf8(c.text));
        // The fatal form leaves the test here when nothing was read, so the next line does not
        // dereference an empty optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    // A point is refused when it leads (".5") or follows the comma ("1,5.3"), and so is a blank
    // between digits. "1E400" is well formed but exceeds the double range, which this reader
    // reports in the same way as unreadable text.
    const char* bad[] = {"", "  ", "-", ",", "abc", "1,2,3", "12a", ".5", "1,5.3", "1E", "1 2", "1E400"};
    for (const char* text : bad)
        EXPECT_FALSE(vb::parseNumber(QString::fromUtf8(text)).has_value()) << text;
}

// Stricter than parseNumber: no exponent, no plus sign, and points only where they close groups of
// three. "1.5" is therefore unreadable here, although parseNumber gives 15.
TEST(VbNumber, TypedNumbersReadOnlyTheRegionalForm)
{
    struct Case
    {
        const char* text;
        std::optional<double> value; // nothing: unreadable
    };
    // Grouping is optional but must be complete once used: "1000,5" and "1.000,5" both read, while
    // "1234.567" fails because four digits stand before its first point, and "1.00.000" because a
    // group has only two.
    const Case cases[] = {
        {"abc", {}},
        {"1e309", {}},
        {"1E300", {}},
        {"1.5", {}}, // a point that groups no thousands
        {"1.000,5", 1000.5},
        {"1.0000", {}},
        {"-5", -5},
        {"", {}},
        {"99999999999", 99999999999.0},
        {" 12 ", 12},
        {"1.000.000,00", 1000000},
        {"1000,5", 1000.5},
        {"12.345.678", 12345678},
        {"12,", 12},
        {",5", 0.5},
        {"-0", 0},
        {"1.00.000", {}},
        {"1234.567", {}},
        {".500", {}},
        {"1.000.", {}},
        {"1,000.5", {}},
        {"1,2,3", {}},
        {"+7", {}},
        {"1 000", {}},
        {"-", {}},
        {",", {}},
        {"--5", {}},
        {"5-", {}},
        {"0x10", {}},
        {"inf", {}},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = vb::llegirNumero(QString::fromUtf8(c.text));
        // Both optionals must agree on holding a value before the comparison below dereferences
        // them. The "-0" row passes because negative zero compares equal to 0.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
    // Beyond the double range.
    EXPECT_EQ(vb::llegirNumero(QString(400, QLatin1Char('9'))), std::nullopt);
}

TEST(VbNumber, QuantitiesRefuseWhatTheyCannotTake)
{
    struct Case
    {
        const char* text;
        vb::Rang rang;
        bool accepted;
    };
    // The upper limit applies to the rounded value: "32767,5" goes to the even 32768 and is
    // refused, while "32766,5" goes to 32766 and fits. The sign is judged before rounding, so
    // "-0,4" is refused for a non-negative range even though it would round to 0.
    const Case cases[] = {
        {"-5", vb::Rang::Qualsevol, true}, {"-5", vb::Rang::NoNegatiu, false}, {"-5", vb::Rang::Positiu, false},
        {"0", vb::Rang::NoNegatiu, true},  {"0", vb::Rang::Positiu, false},    {"0,5", vb::Rang::Positiu, true},
        {"1.5", vb::Rang::Qualsevol, false},
        // A 16-bit member: its range once rounded halves to even, as CInt stores it.
        {"32.767", vb::Rang::Enter16, true}, {"32.768", vb::Rang::Enter16, false},
        {"-32.768", vb::Rang::Enter16, true}, {"-32.769", vb::Rang::Enter16, false},
        {"32767,5", vb::Rang::Enter16, false}, {"32766,5", vb::Rang::Enter16, true},
        {"99999", vb::Rang::Enter16NoNegatiu, false}, {"-1", vb::Rang::Enter16NoNegatiu, false},
        {"-0,4", vb::Rang::Enter16NoNegatiu, false}, {"0", vb::Rang::Enter16NoNegatiu, true},
        {"32.767", vb::Rang::Enter16NoNegatiu, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::llegirQuantitat(QString::fromUtf8(c.text), c.rang).has_value(), c.accepted) << c.text;
}

TEST(VbNumber, CountsOfAtLeastOneAndListedValues)
{
    // The minimum of one also applies after rounding halves to even: "0,6" becomes 1 and passes,
    // "0,5" becomes 0 and does not.
    const struct
    {
        const char* text;
        bool accepted;
    } compte[] = {{"1", true}, {"0,6", true}, {"0,5", false}, {"0", false}, {"-1", false},
                  {"32.767", true}, {"32768", false}};
    for (const auto& c : compte)
        EXPECT_EQ(vb::llegirQuantitat(QString::fromUtf8(c.text), vb::Rang::Enter16Positiu).has_value(), c.accepted)
            << c.text;

    // The list is matched against the typed value, not the rounded one: "12,5" would round to 12,
    // which is listed, and is still refused. "14,0" passes because it equals 14 as a number.
    const QList<double> hores{12, 13, 14, 15, 16};
    const struct
    {
        const char* text;
        bool accepted;
    } llista[] = {{"12", true}, {"16", true}, {"14,0", true}, {"11", false}, {"17", false},
                  {"12,5", false}, {"2,5", false}, {"25", false}, {"32767", false}};
    for (const auto& c : llista)
        EXPECT_EQ(vb::llegirQuantitat(QString::fromUtf8(c.text), vb::Rang::Enter16NoNegatiu, hores).has_value(),
                  c.accepted)
            << c.text;
    // No list: every value of the range.
    EXPECT_TRUE(vb::llegirQuantitat(QStringLiteral("25"), vb::Rang::Enter16NoNegatiu, {}).has_value());
}

// A stored number written back into its box reads back as the same value:
// plain digits, never an exponent.
TEST(VbNumber, PlainNumbersReadBackAsTheStoredValue)
{
    // CStr cannot serve for this, since it cuts at 15 digits and may write an exponent, which
    // llegirNumero refuses. For 0.1 + 0.2 it gives "0,3", a different double from the one stored.
    const struct
    {
        double valor;
        const char* text; // nullptr: only the round trip is checked
    } casos[] = {
        {0.00001, "0,00001"},
        {1e15, "1000000000000000"},
        {-0.00001, "-0,00001"},
        {4500, "4500"},
        {2.5, "2,5"},
        {4.53, "4,53"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012.25, "123456789012,25"},
        {0.1 + 0.2, "0,30000000000000004"}, // every digit the value needs
        {1.5e-7, "0,00000015"},
        {9.999999999999999e22, nullptr},
        {1e300, nullptr},
        {5e-324, nullptr}, // the smallest double
        {-1.7976931348623157e308, nullptr},
    };
    for (const auto& c : casos) {
        const QString text = vb::numeroPla(c.valor);
        // Values such as 1e300 give hundreds of digits, so the trace keeps only the first 40
        // characters.
        SCOPED_TRACE(text.left(40).toStdString());
        if (c.text) {
            EXPECT_EQ(text, QString::fromUtf8(c.text));
        }
        EXPECT_FALSE(text.contains(QLatin1Char('E')) || text.contains(QLatin1Char('e')));
        const std::optional<double> llegit = vb::llegirNumero(text);
        ASSERT_TRUE(llegit.has_value());
        // The comparison is exact, with no tolerance, because a box that is shown and read again
        // must not shift the stored value. Negative zero is written as "0" and still compares
        // equal.
        EXPECT_EQ(*llegit, c.valor);
    }
    // Not finite: nothing to write.
    EXPECT_EQ(vb::numeroPla(std::numeric_limits<double>::infinity()), QString());
    // llegirNumero reads an empty text as no value, so a non-finite number does not come back as a
    // figure.
    EXPECT_EQ(vb::numeroPla(std::numeric_limits<double>::quiet_NaN()), QString());
}

// The 0.0 returned on failure looks like a real zero, so a caller has to consult the scope to tell
// them apart. The scope also separates text that is no number from a number too large, which
// parseNumber merges into one empty result.
TEST(VbNumber, CDblReportsTypeMismatchOrOverflow)
{
    ErrorScope scope;
    EXPECT_EQ(vb::CDbl(QString()), 0.0);
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
    scope.clear();
    EXPECT_EQ(vb::CDbl(QStringLiteral("1E400")), 0.0);
    EXPECT_EQ(scope.failure().number, err::Overflow);
    // Without this the overflow above would still be pending, and the last check could not show
    // that "9,5" converts without an error.
    scope.clear();
    EXPECT_EQ(vb::CDbl(QStringLiteral("9,5")), 9.5);
    EXPECT_FALSE(scope.pending());
}

TEST(VbNumber, CIntAndCLngRoundHalvesToEvenAndReportOverflow)
{
    struct Case
    {
        double value;
        int expected;
        bool overflow;
    };
    // Rounding comes before the range check, so the limits lie half a unit outside the 16-bit
    // range: 32767.4 becomes 32767, 32767.5 becomes 32768 and overflows. At the lower end -32768.5
    // goes to the even -32768 and fits, while -32768.6 becomes -32769 and does not.
    const Case ints[] = {
        {2.5, 2, false},           {3.5, 4, false},     {-2.5, -2, false},       {-3.5, -4, false},
        {12.5, 12, false},         {13.5, 14, false},   {32767.4, 32767, false}, {32767.5, 0, true},
        {-32768.5, -32768, false}, {-32768.6, 0, true}, {40000, 0, true},
    };
    for (const Case& c : ints) {
        // A new scope for each row keeps one row's overflow from showing up in the next.
        ErrorScope scope;
        EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(scope.pending() ? scope.failure().number : 0, c.overflow ? err::Overflow : 0) << c.value;
    }
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case longs[] = {
        {12.5, 12, false},
        {-2147483648.4, -2147483647 - 1, false},
        {2147483647.5, 0, true},
        {2147483647.4, 2147483647, false},
    };
    for (const Case& c : longs) {
        ErrorScope scope;
        EXPECT_EQ(vb::CLng(c.value), c.expected) << c.value;
        EXPECT_EQ(scope.pending() ? scope.failure().number : 0, c.overflow ? err::Overflow : 0) << c.value;
    }
}

// Text passes through the regional reading and then the same rounding: "12,5" is 12.5 and goes to
// the even 12, and the point in "1.234" only groups. Empty text is a type mismatch, not a zero.
TEST(VbNumber, CIntOfText)
{
    ErrorScope scope;
    EXPECT_EQ(vb::CInt(QStringLiteral("12,5")), 12);
    EXPECT_EQ(vb::CInt(QStringLiteral("1.234")), 1234);
    EXPECT_FALSE(scope.pending());
    EXPECT_EQ(vb::CInt(QStringLiteral("tres")), 0);
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
    scope.clear();
    EXPECT_EQ(vb::CLng(QString()), 0);
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
}

TEST(VbNumber, RoundHalvesToEven)
{
    struct Case
    {
        double value;
        int digits;
        double expected;
    };
    // Halves are judged on the decimal figure: 2.675 is stored slightly below the half, yet its
    // last kept digit 7 is odd and goes up to 2.68, while 2.665 stays at the even 2.66. This
    // differs from Format, which takes 2.5 to 3 where Round gives 2.
    const Case cases[] = {
        {2.5, 0, 2},         {3.5, 0, 4},        {2.675, 2, 2.68},  {2.665, 2, 2.66},
        {4.6049, 2, 4.6},    {-1.235, 2, -1.24}, {0.125, 2, 0.12},  {99.995, 2, 100},
        {4.567891, 2, 4.57}, {0.004, 2, 0},      {123.456, 0, 123},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vb::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    ErrorScope scope;
    vb::Round(1.5, -1);
    EXPECT_EQ(scope.failure().number, err::InvalidCall);
}

// Only spaces are removed; tabs and line ends stay, so QString::trimmed() would not be a
// replacement.
TEST(VbText, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(vb::Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(vb::LTrim(QStringLiteral("  a  ")), QStringLiteral("a  "));
    EXPECT_EQ(vb::RTrim(QStringLiteral("  a  ")), QStringLiteral("  a"));
    EXPECT_EQ(vb::Trim(QStringLiteral("\ta\n")), QStringLiteral("\ta\n"));
    EXPECT_EQ(vb::Trim(QStringLiteral("   ")), QString());
}

TEST(VbDate, DayFirstTextAndParsing)
{
    EXPECT_EQ(vb::dateText(QDate(2019, 5, 2)), QStringLiteral("02/05/2019"));
    EXPECT_EQ(vb::dateText(QDate()), QString());

    struct Case
    {
        const char* text;
        QDate expected; // invalid: no date
    };
    // A date without a year takes the current one, so the expected value for "1/2" has to be
    // computed at run time.
    const int thisYear = QDate::currentDate().year();
    // Day comes first unless the text opens with a four-digit year. Two-digit years fall in either
    // century: 19 gives 2019 and 99 gives 1999. Both separators must be the same character, which
    // rules out "1/2-2019", and a time after the date is refused.
    const Case cases[] = {
        {"2/5/2019", QDate(2019, 5, 2)},
        {"02/05/2019", QDate(2019, 5, 2)},
        {"02/05/19", QDate(2019, 5, 2)},
        {"31/12/99", QDate(1999, 12, 31)},
        {"1-2-2020", QDate(2020, 2, 1)},
        {"29/02/2020", QDate(2020, 2, 29)},
        {" 3.4.2021 ", QDate(2021, 4, 3)},
        {"2019-05-02", QDate(2019, 5, 2)},
        {"1/2", QDate(thisYear, 2, 1)},
        {"29/02/2019", QDate()},
        {"13/13/2020", QDate()},
        {"", QDate()},
        {"1/2/2019 10:00", QDate()},
        {"a/b/c", QDate()},
        {"1/2-2019", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> d = vb::parseDate(QString::fromUtf8(c.text));
        // An empty optional is turned into an invalid QDate, so one column of the table covers
        // both outcomes.
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.text;
    }
    ErrorScope scope;
    EXPECT_FALSE(vb::CDate(QStringLiteral("ahir")).isValid());
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
}

TEST(VbColor, BgrNumbers)
{
    struct Case
    {
        qint64 number;
        QColor expected;
    };
    // Red sits in the lowest byte and blue in the highest: 8421631 is 0x8080FF, which gives red
    // FF, green 80 and blue 80. Passing such a number straight to QColor as RGB would swap red and
    // blue.
    const Case cases[] = {
        {8421631, QColor(0xFF, 0x80, 0x80)},  // &H8080FF light red
        {8454016, QColor(0x80, 0xFF, 0x80)},  // &H80FF80 light green
        {0xC0FFFF, QColor(0xFF, 0xFF, 0xC0)}, // light yellow
        {0xFF0000, QColor(0, 0, 0xFF)},       {0, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::color(c.number), c.expected) << c.number;
        EXPECT_EQ(vb::colorNumber(c.expected), c.number) << c.number;
    }
}

TEST(VbColor, SystemColoursWithoutAGuiAreTheClassicOnes)
{
    EXPECT_EQ(vb::color(vb::kButtonFace), QColor(0xF0, 0xF0, 0xF0));
    // Adding 2^32 to -2147483633 gives 2147483663, which is 0x8000000F; the signed and unsigned
    // spellings must lead to the same colour.
    EXPECT_EQ(vb::color(-2147483633), QColor(0xF0, 0xF0, 0xF0)); // &H8000000F as a signed number
    EXPECT_EQ(vb::color(0x8000000A), QColor(0xB4, 0xB4, 0xB4)); // active border
    // Just past the 24-bit range and without the high bit, this is neither a plain colour nor a
    // system one. The next value has the high bit but an index that matches no known system
    // colour.
    EXPECT_FALSE(vb::color(0x1000000).isValid());
    EXPECT_FALSE(vb::color(0x80000099).isValid());
}
