#include <gtest/gtest.h>

#include "projects/CopiasImpressio.h"

using namespace vorlu;

TEST(CopiasImpressio, TheTypedCountRoundedHalvesToEvenElseNothing)
{
    const struct
    {
        const char* resposta;
        qint16 copies;
    } casos[] = {
        {"3", 3}, {"2,6", 3}, {"2,5", 2}, {"3,5", 4}, {"0", 0}, {"", 0}, {"abc", 0}, {"-1", 0}, {"40000", 0},
        // Only the typed form of a number: no exponent, points only between groups of three.
        {"1.5", 0}, {"1e1", 0}, {"1E2", 0}, {"1.0000", 0}, {"+2", 0}, {"1.000", 1000},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CopiasImpressio(QString::fromUtf8(c.resposta)), c.copies) << c.resposta;
}
