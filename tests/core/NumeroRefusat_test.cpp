/*
 * Checks the sentence motiuNumeroRefusat gives for a text that is no value of a number box, and
 * the empty text it gives when the value is accepted. Each table row is one call, with the box
 * named X, and the sentence is compared whole. The first test varies the range and the list of
 * allowed values; the second adds the kind of keys the box takes.
 */
#include <gtest/gtest.h>

#include "core/NumeroRefusat.h"

using namespace vorlu;

TEST(NumeroRefusat, OneSentenceSaysWhyTheTextIsNoValue)
{
    const QString invalid = QStringLiteral("«X» no té un número vàlid: escrigui'l amb coma decimal, sense lletres ni "
                                           "exponent (per exemple 1.234,5).");
    // A whole-number quantity asks for a whole number.
    const QString enter = QStringLiteral("«X» no té un número vàlid: escrigui un número enter, sense lletres ni "
                                         "exponent (per exemple 12).");
    // The list's sentence replaces the range's own: with hores, 32767 and -3 both get llista,
    // though -3 is also negative in a range that takes no negatives.
    const QList<double> hores{12, 13, 14, 15, 16};
    const QString llista = QStringLiteral("«X» ha de ser un dels valors de la llista: 12, 13, 14, 15 o 16.");
    // The keys argument is left out here, so these rows hold for its default, and an empty valors
    // means no list is checked. Unreadable text is refused before the list is looked at, so "2,5x"
    // gets enter while "2,5" gets llista. An accepted value gives an empty motiu, as 14 does with
    // hores and 2,6 does with Enter16Positiu.
    const struct
    {
        const char* text;
        vb::Rang rang;
        QList<double> valors;
        QString motiu;
    } casos[] = {
        {"", vb::Rang::Qualsevol, {}, QStringLiteral("«X» és buit: escrigui-hi un número.")},
        {"1.5", vb::Rang::Qualsevol, {}, invalid},
        {"1e1", vb::Rang::Enter16Positiu, {}, enter},
        {"+2", vb::Rang::Enter16Positiu, {}, enter},
        {"abc", vb::Rang::Enter16Positiu, {}, enter},
        {"abc", vb::Rang::Enter16, {}, enter},
        {"abc", vb::Rang::NoNegatiu, {}, invalid},
        {"abc", vb::Rang::Positiu, {}, invalid},
        {"-1", vb::Rang::NoNegatiu, {}, QStringLiteral("«X» no pot ser negatiu.")},
        {"0", vb::Rang::Positiu, {}, QStringLiteral("«X» ha de ser més gran que zero.")},
        {"0", vb::Rang::Enter16Positiu, {}, QStringLiteral("«X» ha de ser un número entre 1 i 32.767.")},
        {"32768", vb::Rang::Enter16Positiu, {}, QStringLiteral("«X» ha de ser un número entre 1 i 32.767.")},
        {"-32769", vb::Rang::Enter16, {}, QStringLiteral("«X» ha de ser un número entre -32.768 i 32.767.")},
        {"11", vb::Rang::Enter16NoNegatiu, hores, llista},
        {"2,5", vb::Rang::Enter16NoNegatiu, hores, llista},
        {"32767", vb::Rang::Enter16NoNegatiu, hores, llista},
        {"-3", vb::Rang::Enter16NoNegatiu, hores, llista},
        {"2,5x", vb::Rang::Enter16NoNegatiu, hores, enter},
        {"7", vb::Rang::Enter16NoNegatiu, {7}, QString()},
        {"14", vb::Rang::Enter16NoNegatiu, hores, QString()},
        {"2,6", vb::Rang::Enter16Positiu, {}, QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(motiuNumeroRefusat(QString::fromUtf8(c.text), c.rang, QStringLiteral("X"), c.valors), c.motiu)
            << c.text;
    // A list of one value is written without the "o" that joins the last two in llista.
    EXPECT_EQ(motiuNumeroRefusat(QStringLiteral("9"), vb::Rang::Qualsevol, QStringLiteral("X"), {7}),
              QStringLiteral("«X» ha de ser un dels valors de la llista: 7."));
}

// The sentence asks for what the box's key filter lets the user type, whatever
// the range: whole numbers where it drops the comma, a decimal comma where it
// takes one. A fraction is no value of a whole-number box.
TEST(NumeroRefusat, TheSentenceFollowsWhatTheBoxLetsType)
{
    const QString enter = QStringLiteral("«X» no té un número vàlid: escrigui un número enter, sense lletres ni "
                                         "exponent (per exemple 12).");
    const QString senseDecimals = QStringLiteral("«X» ha de ser un número enter: escrigui'l sense decimals (per "
                                                 "exemple 12).");
    const QString decimal = QStringLiteral("«X» no té un número vàlid: escrigui'l amb coma decimal, sense lletres "
                                           "ni exponent (per exemple 1.234,5).");
    using T = vb::Tecles;
    // Enteres refuses a fraction before it looks at the range: "-2,5" with NoNegatiu gets
    // senseDecimals, and "-2" gets the sentence on negatives. What counts is the value and not the
    // comma, so "2,0" passes. A point groups thousands: "1.000" passes and "2.5" is unreadable.
    const struct
    {
        const char* text;
        vb::Rang rang;
        T tecles;
        QString motiu;
    } casos[] = {
        {"2.5", vb::Rang::NoNegatiu, T::Enteres, enter},
        {"2,5", vb::Rang::NoNegatiu, T::Enteres, senseDecimals},
        {"-2,5", vb::Rang::NoNegatiu, T::Enteres, senseDecimals},
        {"2,5", vb::Rang::Qualsevol, T::Enteres, senseDecimals},
        {"2,5", vb::Rang::Positiu, T::Enteres, senseDecimals},
        {"2,5", vb::Rang::Enter16NoNegatiu, T::Enteres, senseDecimals},
        {"abc", vb::Rang::Positiu, T::Enteres, enter},
        {"", vb::Rang::NoNegatiu, T::Enteres, QStringLiteral("«X» és buit: escrigui-hi un número enter.")},
        {"-", vb::Rang::Qualsevol, T::Enteres, enter},
        {"-2", vb::Rang::NoNegatiu, T::Enteres, QStringLiteral("«X» no pot ser negatiu.")},
        {"0", vb::Rang::Positiu, T::Enteres, QStringLiteral("«X» ha de ser més gran que zero.")},
        {"2,0", vb::Rang::NoNegatiu, T::Enteres, QString()},
        {"1.000", vb::Rang::NoNegatiu, T::Enteres, QString()},
        {"25", vb::Rang::NoNegatiu, T::Enteres, QString()},
        // A decimal box is asked for a decimal comma even when its value is whole.
        {"2.5", vb::Rang::NoNegatiu, T::Decimals, decimal},
        {"abc", vb::Rang::Enter16, T::Decimals, decimal},
        {"", vb::Rang::NoNegatiu, T::Decimals, QStringLiteral("«X» és buit: escrigui-hi un número.")},
        {"2,5", vb::Rang::NoNegatiu, T::Decimals, QString()},
        // Without a key filter, the range decides.
        {"abc", vb::Rang::Enter16Positiu, T::Lliures, enter},
        {"abc", vb::Rang::NoNegatiu, T::Lliures, decimal},
        {"", vb::Rang::Enter16Positiu, T::Lliures, QStringLiteral("«X» és buit: escrigui-hi un número enter.")},
    };
    // The keys win over the range in the wording: "abc" with Enter16 asks for a decimal comma
    // under Decimals, while under Lliures Enter16Positiu asks for a whole number. The failure text
    // adds the keys because the same text stands in several rows.
    for (const auto& c : casos)
        EXPECT_EQ(motiuNumeroRefusat(QString::fromUtf8(c.text), c.rang, QStringLiteral("X"), {}, c.tecles), c.motiu)
            << c.text << " " << int(c.tecles);
}
