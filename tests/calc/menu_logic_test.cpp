#include "calc/thermal/Calcul.h"
#include "calc/thermal/Mmax.h"
#include "platform/error/ErrorScope.h"

#include <gtest/gtest.h>

namespace vorlu::test {
namespace {

TEST(CalculMenu, MethodsByCalculation)
{
    const QString aire = QStringLiteral("Mètode Estandard Acondicionament Aire");
    const QString calef = QStringLiteral("Mètode Estandard Calefacció");
    const QString sep = QStringLiteral(" / ");
    struct Cas
    {
        bool g, a, c;
        QString text;
    };
    const Cas casos[] = {
        {false, false, false, QString()},
        {true, false, false, aire},
        {false, true, false, QStringLiteral("Mètode F-Chart")},
        {false, false, true, calef},
        {true, true, false, aire + sep + QStringLiteral("Mètode F-Chart Solar")},
        {true, false, true, aire + sep + calef},
        {false, true, true, QStringLiteral("Mètode F-Chart") + sep + calef},
        {true, true, true, aire + sep + QStringLiteral("Mètode F-Chart Solar") + sep + calef},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(metodesCalcul(c.g, c.a, c.c), c.text) << c.g << c.a << c.c;
}

// The load colours a button green for any non-zero flag; Acceptar counts only -1.
TEST(CalculMenu, OnlyMinusOneCountsAsPresentForAcceptar)
{
    const ColorsMenuCalcul c = colorsMenuCalcul(1, 0, 0);
    EXPECT_EQ(c.cmd1, 8454016);
    EXPECT_EQ(c.cmd2, 0x8000000F);
    const AcceptarMenuCalcul a = acceptarMenuCalcul(1, 0, 0);
    EXPECT_TRUE(a.procediment.isEmpty());
    EXPECT_EQ(a.colorCalcul, 12632319);
}

// The formula on its own, against the worked constant k = 0.5712983608753525:
// one square metre at one metre gives k, rounded.
TEST(Mmax, FormulaAndItsFailures)
{
    struct Cas
    {
        QString area;
        QString altura;
        std::optional<QString> resultat;
        qint32 error;
    };
    const QString e300 = QStringLiteral("1") + QString(300, QLatin1Char('0')); // 1E300 in digits
    const Cas casos[] = {
        {"1", "1", QStringLiteral("0,57"), 0},
        {"100", "1", QStringLiteral("5,71"), 0},
        {"4", "0,5", QStringLiteral("0,57"), 0},
        {"1.500", "2", QStringLiteral("44,25"), 0}, // a thousands point
        {"1,5E3", "2", std::nullopt, err::TypeMismatch}, // no exponent
        {"1E300", "1E300", std::nullopt, err::TypeMismatch},
        {e300, e300, std::nullopt, err::Overflow}, // the product is past the double range
        {"-", "1", std::nullopt, err::TypeMismatch},
        {"1.8", "1", std::nullopt, err::TypeMismatch},
    };
    for (const Cas& c : casos) {
        ErrorScope scope;
        EXPECT_EQ(mmax(c.area, c.altura), c.resultat) << c.area.left(20).toStdString();
        EXPECT_EQ(scope.pending() ? scope.failure().number : 0, c.error) << c.area.left(20).toStdString();
    }
}

} // namespace
} // namespace vorlu::test
