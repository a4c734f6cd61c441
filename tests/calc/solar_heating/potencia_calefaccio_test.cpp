// The heating calculation's lookups and room powers, without the window.

#include "calc/solar_heating/PotenciaCalefaccio.h"
#include "platform/vb/VbNumber.h"
#include "tests/calc/solar_heating/SolarFixture.h"

namespace vorlu::test {
namespace {

using calefaccio::FilaPotencia;
using calefaccio::Necessitats;

// Works on a need table with known figures, so each expected string can be traced back to a row
// seeded here. The tests go through mostrades, which runs the lookup and then reads the needs back
// as text.
class Calefaccio : public SolarFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first and the need table is replaced after it, so every test here
        // starts from the same two rows.
        SolarFixture::SetUp();
        sembraNecessitats();
    }
    // Zone 2 only: A 60, 50, 55, 65, 40; B 70, 60, 65, 75, 45.
    void sembraNecessitats()
    {
        // Emptying the table first matters: a row already there for zone 2 and the same letter
        // would be a second match, and two matches give zeros. Tipo holds only the letter, while
        // the tests ask for A1 or B2.
        sembra({"DELETE FROM NCalorificas",
                "INSERT INTO NCalorificas (Zona, Tipo, Comedor, Dormitorio, Cocina, Aseo, Recibidor) "
                "VALUES (2, 'A', 60, 50, 55, 65, 40)",
                "INSERT INTO NCalorificas (Zona, Tipo, Comedor, Dormitorio, Cocina, Aseo, Recibidor) "
                "VALUES (2, 'B', 70, 60, 65, 75, 45)"});
    }
    // The needs as the rows' need boxes show them.
    QStringList mostrades(qint16 zona, const char* tipus, qint16 aillament, Necessitats n = {1, 1, 1, 1, 1})
    {
        // The lookup changes n in place. It is this helper's own copy, and its default of ones
        // tells a need set to 0 from one left alone, which would show "1".
        calefaccio::Calcul_Necessitats(cn(), zona, QString::fromLatin1(tipus), aillament, n);
        QStringList s;
        // Codes 1 to 5 are the five columns in table order. Code 6, "Altres", has no column and
        // shows "0".
        for (qint16 codi = 1; codi <= 6; ++codi)
            s << calefaccio::necessitatEstanca(codi, n);
        return s;
    }
};

TEST_F(Calefaccio, NeedsByZoneLetterAndInsulation)
{
    struct Cas
    {
        qint16 zona;
        const char* tipus;
        qint16 aillament;
        QStringList esperades; // the five room types, then "Altres"
    };
    // The digit of the type changes nothing: A1 and A2 read the same row. With -1 for insulation
    // the A needs are multiplied by 0,8 (60 gives 48) and the B needs by 0,7 (65 gives 45,5).
    const Cas casos[] = {
        {2, "A1", 0, {"60", "50", "55", "65", "40", "0"}},
        {2, "A2", 0, {"60", "50", "55", "65", "40", "0"}},
        {2, "B1", 0, {"70", "60", "65", "75", "45", "0"}},
        {2, "A1", -1, {"48", "40", "44", "52", "32", "0"}},
        {2, "A2", -1, {"48", "40", "44", "52", "32", "0"}},
        {2, "B1", -1, {"49", "42", "45,5", "52,5", "31,5", "0"}},
        {2, "B2", -1, {"49", "42", "45,5", "52,5", "31,5", "0"}},
        {3, "A1", 0, {"0", "0", "0", "0", "0", "0"}},  // no row for the zone
        {0, "A1", 0, {"0", "0", "0", "0", "0", "0"}},  // no zone chosen
        {2, "", 0, {"0", "0", "0", "0", "0", "0"}},    // no type chosen
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(testing::Message() << c.zona << " " << c.tipus << " " << c.aillament);
        EXPECT_EQ(mostrades(c.zona, c.tipus, c.aillament), c.esperades);
    }
    // Finding no row is an ordinary result, not an error, so no box may appear.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Calefaccio, TwoRowsGiveZeroAndAFailedLookupKeepsTheNeeds)
{
    // A second row for zone 2 and letter A makes the match ambiguous: all needs become 0, with
    // neither row preferred nor the two added up.
    sembra({"INSERT INTO NCalorificas (Zona, Tipo, Comedor, Dormitorio, Cocina, Aseo, Recibidor) "
            "VALUES (2, 'A', 1, 2, 3, 4, 5)"});
    EXPECT_EQ(mostrades(2, "A1", 0), (QStringList{"0", "0", "0", "0", "0", "0"}));
    // Here the query itself fails. Unlike the case of no row, the needs passed in stay as they
    // were, and no box is shown.
    sembra({"DROP TABLE NCalorificas"});
    EXPECT_EQ(mostrades(2, "A1", 0, {7, 8, 9, 10, 11}), (QStringList{"7", "8", "9", "10", "11", "0"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Calefaccio, ANullColumnKeepsItsNeed)
{
    // Cocina is the third column, so the result also shows that a Null does not stop the columns
    // after it: 9 stays from the input while 65 and 40 are loaded.
    sembra({"UPDATE NCalorificas SET Cocina = NULL WHERE Tipo = 'A'"});
    EXPECT_EQ(mostrades(2, "A1", 0, {7, 8, 9, 10, 11}), (QStringList{"60", "50", "9", "65", "40", "0"}));
}

// Potencies may be shorter than the fifteen rows; the rows beyond it are expected to be empty. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct CasPotencia
{
    const char* nom;
    std::vector<FilaPotencia> files;
    std::vector<QString> potencies;
    QString kcal;
    QString kw;
};

class Potencies : public ::testing::TestWithParam<CasPotencia>
{
};

TEST_P(Potencies, RowPowersAndTotals)
{
    const CasPotencia& c = GetParam();
    // The parameter is const, so a copy is padded to fifteen rows. The added rows are blank and
    // must give empty powers and add nothing to the totals.
    std::vector<FilaPotencia> files = c.files;
    files.resize(15);
    const calefaccio::ResultatPotencia r = calefaccio::Calcul_Potencia(files);
    // Stops the test on a wrong size, because the loop below indexes fifteen elements.
    ASSERT_EQ(r.potencies.size(), 15u);
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(r.potencies[i], i < c.potencies.size() ? c.potencies[i] : QString()) << "row " << i;
    EXPECT_EQ(r.totalKcal, c.kcal);
    EXPECT_EQ(r.totalKW, c.kw);
}

// 50 × 20 = 1.000 kcal/h, and × 0,001163 that is 1,16 kW. With the fourth member true the power is
// multiplied by 1,5: 1.500 kcal/h, 1,74 kW.
const FilaPotencia kDormitori{QStringLiteral("Dormitori"), QStringLiteral("50"), QStringLiteral("20")};

// Halves in the kcal/h total go to the even number: 2,5 × 5 = 12,5 shows 12, and 2,7 × 5 = 13,5
// shows 14. "Milers" pins the conversion factor: 123.450 × 0,001163 gives 143,57, while dividing
// by 860 would give 143,55. A need of 0 is still a calculated row and shows "0,00"; a blank
// description, a blank surface or a lone comma leaves the row empty, and the rows after it still
// count.
INSTANTIATE_TEST_SUITE_P(
    Calefaccio, Potencies,
    ::testing::Values(
        CasPotencia{"Dormitori", {kDormitori}, {"1,16"}, "1.000", "1,16"},
        CasPotencia{"Alt", {{"Dormitori", "50", "20", true}}, {"1,74"}, "1.500", "1,74"},
        CasPotencia{"TresFiles",
                    {{"Menjador", "60", "20"}, {"Menjador 2", "60", "20"}, {"Menjador 3", "60", "20"}},
                    {"1,40", "1,40", "1,40"},
                    "3.600",
                    "4,20"},
        CasPotencia{"MeitatParell", {{"a", "2,5", "5"}}, {"0,01"}, "12", "0,01"},
        CasPotencia{"MeitatSenar", {{"a", "2,7", "5"}}, {"0,02"}, "14", "0,02"},
        CasPotencia{"Altres", {{"Altres", "0", "10"}}, {"0,00"}, "0", "0,00"},
        CasPotencia{"SenseDescripcio", {{"", "50", "20"}, {"   ", "50", "20"}}, {"", ""}, "0", "0,00"},
        CasPotencia{"SenseSuperficie", {{"Bany", "65", ""}, {"Bany", "65", "  "}}, {"", ""}, "0", "0,00"},
        CasPotencia{"ComaSola", {{"Bany", ",", "4"}, kDormitori}, {"", "1,16"}, "1.000", "1,16"},
        // kW total: the sum of the powers as shown (3 × 0,33), not the kcal/h converted (1,00).
        CasPotencia{"SumaMostrada",
                    {{"a", "100", "2,87"}, {"b", "100", "2,87"}, {"c", "100", "2,87"}},
                    {"0,33", "0,33", "0,33"},
                    "861",
                    "0,99"},
        CasPotencia{"Barreja",
                    {{"Menjador", "60", "25,5"}, {}, {"Cuina", "55", "8"}, {"Bany", "65", "4,5", true}},
                    {"1,78", "", "0,51", "0,51"},
                    "2.409",
                    "2,80"},
        CasPotencia{"Milers", {{"Nau", "100", "1234,5"}}, {"143,57"}, "123.450", "143,57"},
        CasPotencia{"Buit", {}, {}, "0", "0,00"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(CalefaccioTaules, ListsCodesAndTowns)
{
    EXPECT_EQ(calefaccio::tipusVivenda(),
              (QStringList{"1 Paret Exterior", "2 Parets Exteriors", "1 Planta amb 4 Parets Exteriors",
                           "2 Plantes amb 4 Parets Exteriors"}));
    // The codes stand in the order of the list, so one index checks the lookup in both directions.
    const char* const codis[] = {"A1", "A2", "B1", "B2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calefaccio::codiTipusVivenda(calefaccio::tipusVivenda().at(i)), QLatin1String(codis[i]));
        EXPECT_EQ(calefaccio::entradaTipusVivenda(QLatin1String(codis[i])), calefaccio::tipusVivenda().at(i));
    }
    // Each lookup takes only its own kind of text: a code given where an entry is expected finds
    // nothing, and neither does an unknown code.
    EXPECT_EQ(calefaccio::codiTipusVivenda(QStringLiteral("A1")), QString());
    EXPECT_EQ(calefaccio::entradaTipusVivenda(QStringLiteral("C1")), QString());
    EXPECT_EQ(calefaccio::tipusEstanca(),
              (QStringList{"Menjador/Estar", "Dormitori", "Cuina", "Bany", "Rebedor/Passadís", "Altres"}));
    // Room codes are the position in the list counted from 1, so 0 is free to mean no room type
    // and 7 is already past the end.
    EXPECT_EQ(calefaccio::codiTipusEstanca(QStringLiteral("Rebedor/Passadís")), 5);
    EXPECT_EQ(calefaccio::codiTipusEstanca(QString()), 0);
    EXPECT_EQ(calefaccio::entradaTipusEstanca(7), QString());
    EXPECT_EQ(calefaccio::poblacionsZona(1), QStringLiteral("Màlaga, Cadis, Almeria, Alacant, Eivissa"));
    EXPECT_TRUE(calefaccio::poblacionsZona(2).endsWith(QStringLiteral("Bilbao, Sant Sebastià")));
    EXPECT_TRUE(calefaccio::poblacionsZona(3).startsWith(QStringLiteral("Lleida, Girona, Osca")));
    EXPECT_EQ(calefaccio::poblacionsZona(4), QStringLiteral("Àvila, Burgos, Segovia, Palencia, Soria, Lleó, "
                                                            "Zamora, Salamanca, Cuenca, Albacete, Terol"));
    EXPECT_EQ(calefaccio::poblacionsZona(5), QString());
    EXPECT_EQ(calefaccio::aillaments(), (QStringList{"Construcció normal", "Construcció amb aïllament"}));
}

TEST(CalefaccioTaules, TheKWTotalOfStoredPowersSumsThemAsShown)
{
    // 3 × 0,33 + 1,78 = 2,77; the zero adds nothing.
    const double p[] = {0.33, 0.33, 0.33, 0, 1.78};
    EXPECT_EQ(calefaccio::totalKW(p), QStringLiteral("2,77"));
}

} // namespace
} // namespace vorlu::test
