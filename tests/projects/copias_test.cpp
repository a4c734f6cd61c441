/*
 * Checks how the text typed as a number of copies is read. The same answer goes through
 * LeerNumeroCopias, which gives the count if there is one, and MotivoNumeroCopias, which gives the
 * reason for a refusal. An accepted answer has a count and no reason, a refused one the reverse,
 * and a blank one has neither.
 */
#include <gtest/gtest.h>

#include "projects/CopiasProyecto.h"

using namespace vorlu;

TEST(Copias, CountTypedIntoTheBox)
{
    const QString invalid = QStringLiteral("«Número de copies» no té un número vàlid: escrigui un número enter, "
                                           "sense lletres ni exponent (per exemple 12).");
    // The range applies after rounding: "0,4" becomes 0 and is refused.
    const QString rang = QStringLiteral("«Número de copies» ha de ser un número entre 1 i 32.767.");
    const struct
    {
        const char* answer;
        int expected; // 0: no count
        QString motiu;
    } cases[] = {
        {"1", 1, {}},
        {"3", 3, {}},
        {" 12 ", 12, {}},
        {"2,5", 2, {}},
        {"3,5", 4, {}},
        {"2,6", 3, {}},
        {"32767", 32767, {}},
        {"1.000", 1000, {}},
        // Empty, as Cancel gives it: no count and no word.
        {"", 0, {}},
        {"  ", 0, {}},
        {"0", 0, rang},
        {"0,4", 0, rang},
        {"-1", 0, rang},
        {"-2", 0, rang},
        {"-0,4", 0, rang},
        {"32768", 0, rang},
        {"-32769", 0, rang},
        {"abc", 0, invalid},
        {"1e9", 0, invalid},
        {",", 0, invalid},
        {"+2", 0, invalid},
        // Only the typed form of a number: no exponent, points only between groups of three.
        {"1.5", 0, invalid},
        {"1e1", 0, invalid},
        {"1E2", 0, invalid},
        {"1.0000", 0, invalid},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf8(c.answer);
        const std::optional<qint16> n = LeerNumeroCopias(answer);
        // Zero can stand for no count because accepted counts start at 1.
        EXPECT_EQ(n.value_or(0), c.expected) << "'" << c.answer << "'";
        EXPECT_EQ(MotivoNumeroCopias(answer), c.motiu) << "'" << c.answer << "'";
    }
}
