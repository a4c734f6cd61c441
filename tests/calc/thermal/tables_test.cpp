// Tables of cases: the interior-RH list by season and temperature, the 2.7 on
// the gain factors by difference and roof, the persons' heat row by season and
// interior temperature, the season each month selects.
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;

// Runs tables of cases through the model to pin down rules that depend on season, temperature and
// sun. Each test sets the conditions through the fixture's steps and then reads the lists or
// fields that should have followed. Tests that need lookups seed rows whose values reveal which
// row was read. The cases of a test share one model, so each also starts from what the previous
// one left, and the order of steps within a case matters: the season comes before the temperature,
// because it replaces the temperature list.
class Tables : public GeneradorsFixture
{
};

TEST_F(Tables, InteriorHumidityListBySeasonAndTemperature)
{
    struct Row
    {
        bool estiu;
        const char* temperatura;
        QStringList hr;
    };
    const QStringList tota{"0", "40", "45", "50", "55", "60"};
    // Summer drops 40 at its three temperatures, while winter shortens the list only at 23, where
    // it ends at 50. Temperature "0" brings the full list in either season.
    const std::vector<Row> rows{
        {true, "23", {"0", "45", "50", "55", "60"}},
        {true, "24", {"0", "45", "50", "55", "60"}},
        {true, "25", {"0", "45", "50", "55", "60"}},
        {true, "0", tota},
        {false, "21", tota},
        {false, "22", tota},
        {false, "23", {"0", "40", "45", "50"}},
        {false, "0", tota},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.estiu ? "summer " : "winter ") + r.temperatura);
        fes({Pas::Opcio, r.estiu ? "optEstiu" : "optHivern", -1, {}});
        EXPECT_EQ(model().items(cboTInterior),
                  r.estiu ? QStringList({"0", "23", "24", "25"}) : QStringList({"0", "21", "22", "23"}));
        // 45 is in every list below, so the "0" expected afterwards shows that choosing a
        // temperature resets the humidity, and not that the old value was missing from the new
        // list.
        fes({Pas::Escriu, "cboHRInt", -1, "45"});
        fes({Pas::Tria, "cboTInterior", -1, r.temperatura});
        EXPECT_EQ(model().items(cboHRInt), r.hr);
        EXPECT_EQ(model().text(cboHRInt), "0");
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Tables, GainFactorsTimesTwoPointSevenAtNineDegreesInTheSun)
{
    // Material 1 of every kind: gain factor k at the differences 9 and 10.
    QStringList files;
    // The first arg call replaces both %1 markers, so the gain equals the kind: kind 3 gains 3 at
    // either difference.
    for (int tipus = 1; tipus <= 5; ++tipus)
        for (int dte : {9, 10})
            files << QStringLiteral("INSERT INTO Ganancias (Tipo, IdMaterial, DTE, Ganancia) VALUES (%1, 1, %2, %1)")
                         .arg(tipus)
                         .arg(dte);
    sembra(files);
    const char* llistes[] = {"cboTVidre", "cboTParet", "cboTTabic", "cboTForjat", "cboTTerra"};
    struct Row
    {
        const char* exterior; // the interior is 21, so the difference is exterior - 21
        bool sol;
        QStringList guanys;
    };
    // Only a difference of 9 in the sun is multiplied: 30 - 21 = 9 turns kind 4 into 4 × 2.7 =
    // 10.8. At 10, or in the shade, the stored gain shows unchanged.
    const std::vector<Row> rows{
        {"30", true, {"2,7", "5,4", "8,1", "10,8", "13,5"}},
        {"30", false, {"1", "2", "3", "4", "5"}},
        {"31", true, {"1", "2", "3", "4", "5"}},
        {"31", false, {"1", "2", "3", "4", "5"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.exterior) + (r.sol ? " sun" : " shade"));
        fes({Pas::Tria, "cboTInterior", -1, "21"});
        fes({Pas::Escriu, "cboTExterior", -1, r.exterior});
        fes({Pas::Opcio, r.sol ? "optRTSolS" : "optRTOmbraS", -1, {}});
        // The five lists have consecutive ids, as do the gain fields, so one f serves both. The
        // first text is material 1, the only one seeded.
        for (int f = 0; f < 5; ++f) {
            fes({Pas::Tria, llistes[f], -1, model().items(cboTVidre + f).at(0)});
            EXPECT_EQ(model().text(txtTRGu + f), r.guanys[f]) << llistes[f];
        }
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(Tables, PersonsHeatRowBySeasonAndInteriorTemperature)
{
    // Activity 2 gives off 50 + T sensible and 20 + T latent at T ºC.
    QStringList files;
    // Every temperature has its own figures, so the shown heat gives away its row: 74 can only be
    // 50 + 24.
    for (int t : {0, 21, 22, 23, 24, 25})
        files << QStringLiteral("INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) "
                                "VALUES (2, %1, %2, %3)")
                     .arg(t)
                     .arg(50 + t)
                     .arg(20 + t);
    sembra(files);
    struct Row
    {
        bool estiu;
        const char* temperatura;
        const char* sensible;
        const char* latent;
    };
    // In summer 23, 24 and 25 all read the row of 24, while winter reads the row of its own
    // temperature. "0" reads row 0 in both seasons.
    const std::vector<Row> rows{
        {true, "23", "74", "44"},  {true, "24", "74", "44"},  {true, "25", "74", "44"},
        {true, "0", "50", "20"},   {false, "21", "71", "41"}, {false, "22", "72", "42"},
        {false, "23", "73", "43"}, {false, "0", "50", "20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.estiu ? "summer " : "winter ") + r.temperatura);
        fes({Pas::Opcio, r.estiu ? "optEstiu" : "optHivern", -1, {}});
        fes({Pas::Tria, "cboTInterior", -1, r.temperatura});
        // Passing through another activity makes the next pick a real change of text on each pass.
        // No row is seeded here for this activity, and the test still expects no message.
        fes({Pas::Tria, "cboCIPer", 0, "Persona de peu"});
        fes({Pas::Tria, "cboCIPer", 0, "Sentat treball lleuger"});
        EXPECT_EQ(model().text(txtCICalor), r.sensible);
        // The latent page's group takes the same activity.
        EXPECT_EQ(model().text(cboCLPer), "Sentat treball lleuger");
        EXPECT_EQ(model().text(txtCLCalor), r.latent);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(Tables, EmptyInteriorTemperatureGivesNoHeatAndNoLookup)
{
    // The interior is still at its initial "0", so this one row is found. Its 60 and 30 make the
    // later zeros a visible change.
    sembra({"INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) VALUES (1, 0, 60, 30)"});
    fes({Pas::Tria, "cboCIPer", 0, "Sentat en repòs"});
    EXPECT_EQ(model().text(txtCICalor), "60");
    EXPECT_EQ(model().text(txtCLCalor), "30");
    // An empty interior temperature (as a season's list leaves it) gives 0, no box.
    model().setItems(cboTInterior, model().items(cboTInterior), true);
    EXPECT_EQ(model().text(cboTInterior), "");
    fes({Pas::Tria, "cboCIPer", 0, "Persona de peu"});
    EXPECT_EQ(model().text(txtCICalor), "0");
    EXPECT_EQ(model().text(txtCLCalor), "0");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Tables, AbsoluteHumidityRoundedToTwoDecimalsAndShownPlain)
{
    // Expected values worked out apart from the program (the saturation formula,
    // rounded to two decimals).
    struct Row
    {
        const char* temperatura;
        const char* hr;
        const char* humitat;
    };
    // The result drops trailing zeros, hence "10,3" and "9,8", and a humidity of 0 gives a plain
    // "0".
    const std::vector<Row> rows{
        {"35", "40", "15,83"}, {"25", "50", "11,52"}, {"27", "40", "10,3"},
        {"24", "45", "9,8"},   {"30", "55", "16,7"},  {"30", "0", "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.temperatura) + " / " + r.hr);
        // Typed instead of picked, because values such as 35 or 27 are not in the temperature
        // lists.
        fes({{Pas::Escriu, "cboTInterior", -1, r.temperatura}, {Pas::Escriu, "cboHRInt", -1, r.hr}});
        EXPECT_EQ(text("txtGRKInt"), r.humitat);
        EXPECT_EQ(text("txtGRKExt"), "0"); // an interior change leaves the exterior alone
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Tables, SeasonOfEveryMonth)
{
    const QStringList estiu{"Maig", "Juny", "Juliol", "Agost", "Setembre"};
    // The index + 1 is the month number expected in mMes, so "Maig" at index 4 is month 5.
    const QStringList mesos{"Gener", "Febrer", "Març",     "Abril",   "Maig",     "Juny",
                            "Juliol", "Agost", "Setembre", "Octubre", "Novembre", "Desembre"};
    for (int m = 0; m < mesos.size(); ++m) {
        SCOPED_TRACE(mesos[m].toStdString());
        // Position 2 exists in the list of either season (22 in winter, 24 in summer), so the step
        // works whatever season the previous month left.
        fes({Pas::Tria, "cboTInterior", -1, model().items(cboTInterior).at(2)});
        // Set afresh for each month, so the "0" at the end shows that choosing a month clears the
        // humidity even when the season stays the same, as from "Gener" to "Febrer".
        fes({Pas::Escriu, "cboHRInt", -1, "50"});
        fes({Pas::Tria, "cboMes", -1, mesos[m]});
        EXPECT_EQ(model().mMes, m + 1);
        EXPECT_EQ(model().seleccionada(optEstiu), estiu.contains(mesos[m]));
        // Together with the line above, this requires exactly one of the two season options to be
        // selected.
        EXPECT_NE(model().seleccionada(optHivern), estiu.contains(mesos[m]));
        EXPECT_EQ(model().text(cboHRInt), "0");
    }
}

} // namespace
} // namespace vorlu::test
