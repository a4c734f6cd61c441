#include <gtest/gtest.h>

#include "projects/CopiasProyecto.h"

using namespace vorlu;

TEST(Copias, CountTypedIntoTheBox)
{
    const struct
    {
        const char* answer;
        int expected; // 0: the command ends without a copy or a message
    } cases[] = {
        {"1", 1},
        {"3", 3},
        {" 12 ", 12},
        {"2,5", 2},
        {"3,5", 4},
        {"2,6", 3},
        // Negative counts go on: they copy nothing and end with the completion message.
        {"-2", -2},
        {"32767", 32767},
        {"-32768", -32768},
        {"-1", -1},
        {"-0,4", 0},
        {"-32768,6", 0},
        {"", 0},
        {"0", 0},
        {"0,4", 0},
        {"abc", 0},
        {"32768", 0},
        {"-32769", 0},
        {"1e9", 0},
        {",", 0},
        // Only the typed form of a number: no exponent, points only between groups of three.
        {"1.5", 0},
        {"1e1", 0},
        {"1E2", 0},
        {"1.0000", 0},
        {"1.000", 1000},
    };
    for (const auto& c : cases) {
        const std::optional<qint16> n = LeerNumeroCopias(QString::fromUtf8(c.answer));
        EXPECT_EQ(n.value_or(0), c.expected) << "'" << c.answer << "'";
    }
}
