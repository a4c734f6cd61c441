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
    const QList<double> hores{12, 13, 14, 15, 16};
    const QString llista = QStringLiteral("«X» ha de ser un dels valors de la llista: 12, 13, 14, 15 o 16.");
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
    EXPECT_EQ(motiuNumeroRefusat(QStringLiteral("9"), vb::Rang::Qualsevol, QStringLiteral("X"), {7}),
              QStringLiteral("«X» ha de ser un dels valors de la llista: 7."));
}
