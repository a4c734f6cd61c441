// Failures: a step whose typed input is refused is skipped without a box (the
// window marks the input); an empty key gives 0 without a box; a missing reference table
// gives 0 and the lookup's box; the persons check on both pages.
#include "platform/db/Connection.h"
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;

class Failures : public GeneradorsFixture
{
};

// The flows are persons times air per person: 288,00 for 10 persons is 28,8 each. With the second
// factor empty the step is skipped, so all four flows keep their last value.
TEST_F(Failures, ClearingTheAirPerPersonKeepsTheFlows)
{
    fes({{Pas::Tria, "cboIDA", -1, "IDA 3"}, {Pas::Escriu, "txtPersones", -1, "10"}});
    ASSERT_EQ(text("txtCIAI"), "288,00");
    fes({Pas::Escriu, "txtM3HPers", -1, ""});
    EXPECT_EQ(text("txtM3HPers"), ""); // may stay empty
    for (const char* aire : {"txtCIAI", "txtCIAV", "txtCLAI", "txtCLAV"})
        EXPECT_EQ(text(aire), "288,00") << aire;
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// Unlike the air per person, the number of persons may not stay empty: 0 is written back and the
// flows are calculated with it, giving 0,00.
TEST_F(Failures, ClearingThePersonsPutsZeroBack)
{
    fes({{Pas::Tria, "cboIDA", -1, "IDA 3"}, {Pas::Escriu, "txtPersones", -1, "10"}});
    fes({Pas::Escriu, "txtPersones", -1, ""});
    EXPECT_EQ(text("txtPersones"), "0");
    EXPECT_EQ(text("txtCIAI"), "0,00");
    EXPECT_EQ(text("txtCLAV"), "0,00");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Failures, RefusedInputKeepsTheRowWithoutABox)
{
    // abans sets up a valid row, camp is the field that then gets the refused text, and resultat
    // must show valor both before and after it.
    struct Row
    {
        std::vector<Pas> abans;
        const char* camp;
        int index;
        const char* resultat;
        const char* valor;
    };
    // The values follow from the steps: 10 x 2 x 0,5 = 10,00; 2 at 463 each = 926,00; 1000 x 0,86
    // = 860,00; and no persons at 55 = 0,00.
    const std::vector<Row> rows{
        {{{Pas::Escriu, "txtTRSup", 2, "10"}, {Pas::Escriu, "txtTRGu", 2, "2"}, {Pas::Escriu, "txtTRU", 2, "0,5"}},
         "txtTRSup", 2, "txtTRKcal", "10,00"},
        {{{Pas::Escriu, "txtRSSupC", -1, "2"}}, "txtRSSupC", -1, "txtRSKcalC", "926,00"},
        {{{Pas::Escriu, "txtCILlums", -1, "1000"}}, "txtCILlums", -1, "txtCIKcalLlums", "860,00"},
        {{{Pas::Escriu, "txtCIPersones", 0, "0"}, {Pas::Escriu, "txtCICalor", 0, "55"}}, "txtCICalor", 0, "txtCIKcal",
         "0,00"},
    };
    for (const Row& r : rows) {
        // A lone sign is no number, "1.5" has a point where the fields take a comma, and "-3" is
        // negative.
        for (const char* refusat : {"-", "1.5", "-3"}) {
            SCOPED_TRACE(std::string(r.camp) + " " + refusat);
            // Run again for each refused text, because that text stays in the field and the row
            // needs a valid input to start from.
            fes(r.abans);
            ASSERT_EQ(text(r.resultat, r.index), r.valor);
            const QString total = text("txtTotCI");
            dialogs.clear();
            fes({Pas::Escriu, r.camp, r.index, refusat});
            EXPECT_EQ(text(r.camp, r.index), refusat);
            EXPECT_EQ(text(r.resultat, r.index), r.valor);
            EXPECT_EQ(text("txtTotCI"), total);
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        }
    }
}

TEST_F(Failures, EmptyDifferenceGivesZeroWithoutTheLookupsBoxes)
{
    sembra(llocGirona() +
           QStringList{"INSERT INTO Ganancias (Tipo, IdMaterial, DTE, Ganancia) VALUES (1, 1, 30, 3)",
                       "INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('N', 300, 15, 6)",
                       "INSERT INTO Transmitancias (Cerramiento, ZonaClimatica, Transmitancia) VALUES (4, 'B3', 2)"});
    fes({{Pas::Tria, "cboUbicacio", -1, "Girona"},
         {Pas::Tria, "cboHSolar", -1, "15"},
         {Pas::Tria, "cboRTDEPa", 0, "300"},
         {Pas::Tria, "cboTVidre", -1, "Vidres simples (sombra)"}});
    // No step chooses an interior temperature, and the difference equals the location's summer 30.
    // That matches the seeded gain row with DTE 30, hence the 3 below. These ASSERTs prove that
    // the lookups work before the difference is cleared.
    ASSERT_EQ(text("txtBSDif"), "30");
    ASSERT_EQ(text("txtTRGu", 0), "3");
    ASSERT_EQ(text("txtRTDTEPa", 0), "6,00");
    fes({Pas::Escriu, "txtBSDif", -1, ""});
    dialogs.clear();
    // Choosing the same items again makes the lookups run with the difference now empty.
    fes({{Pas::Tria, "cboTVidre", -1, "Vidres simples (sombra)"}, {Pas::Tria, "cboRTDEPa", 0, "300"}});
    EXPECT_EQ(text("txtTRGu", 0), "0");
    // Neither DTE nor U reads the hour's difference: the DTE correction takes the design difference.
    EXPECT_EQ(text("txtRTDTEPa", 0), "6,00");
    EXPECT_EQ(text("txtTRU", 0), "2,00");
    EXPECT_TRUE(dialogs.messageTitles().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(Failures, MissingReferenceTableGivesZeroAndTheLookupsBox)
{
    // abans runs while the table still exists and accio after it is dropped, so the failure
    // belongs to accio. titols lists the boxes in order, one for each failed lookup.
    struct Row
    {
        const char* taula;
        std::vector<Pas> abans;
        Pas accio;
        const char* camp;
        int index;
        const char* valor;
        QStringList titols;
    };
    // The last row expects its title twice, because choosing an activity sets off that lookup two
    // times.
    const std::vector<Row> rows{
        {"Ganancias", {}, {Pas::Tria, "cboTVidre", -1, "Vidres simples (sombra)"}, "txtTRGu", 0, "0",
         {"Funciones - Calcul_Guany"}},
        {"RSolarVidrio", {{Pas::Tria, "cboHSolar", -1, "15"}}, {Pas::Marca, "chkRSMetalicF", 0, "1"}, "txtRSRadF", 0,
         "0", {"Funciones - Calcul_RadiacioSolar"}},
        {"DTEMuros",
         {{Pas::Tria, "cboUbicacio", -1, "Girona"}, {Pas::Tria, "cboHSolar", -1, "15"}},
         {Pas::Tria, "cboRTDEPa", 3, "500"}, "txtRTDTEPa", 3, "0,00", {"Funciones - Calcul_DTE_Paret"}},
        {"Transmitancias", {{Pas::Tria, "cboUbicacio", -1, "Girona"}}, {Pas::Tria, "cboRTDES", -1, "100"}, "txtRTUS",
         -1, "0,00", {"Funciones - Calcul_Transmitancia"}},
        {"CalorEmitido", {}, {Pas::Tria, "cboCIPer", 2, "Persona de peu"}, "txtCICalor", 2, "0",
         {"Funciones - Calcul_CalorEmes", "Funciones - Calcul_CalorEmes"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.taula);
        // The table dropped by the row before has to be back, along with a model that has not met
        // the failure.
        reinicia();
        // A row that the lookup would find, were the table there.
        sembra(llocGirona() +
               QStringList{"INSERT INTO Ganancias (Tipo, IdMaterial, DTE, Ganancia) VALUES (1, 1, 30, 3)",
                           "INSERT INTO RSolarVidrio (Mes, Orientacion, HoraSolar, Radiacion) VALUES (1, 'N', 15, 200)",
                           "INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('O', 500, 15, 6)",
                           "INSERT INTO Transmitancias (Cerramiento, ZonaClimatica, Transmitancia) VALUES (3, 'B3', 2)",
                           "INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) VALUES (4, 0, 9, 8)"});
        // With no steps here, the model is first built by accio, after the DROP. The load must
        // therefore manage without the table, since model() expects it to raise no box.
        fes(r.abans);
        sembra({QStringLiteral("DROP TABLE %1").arg(r.taula)});
        dialogs.clear();
        fes(r.accio);
        EXPECT_EQ(text(r.camp, r.index), r.valor);
        // Compares the whole list, so one box too many fails as surely as a missing one.
        EXPECT_EQ(dialogs.messageTitles(), r.titols);
    }
}

TEST_F(Failures, ALocationFailureSetOffByTheUserEndsInTheHandlersBox)
{
    sembra(llocGirona());
    // Loads the lists while the table is still there, so the failure can come from nothing but the
    // choice of location.
    model();
    sembra({"DROP TABLE Temperaturas"});
    fes({Pas::Tria, "cboUbicacio", -1, "Girona"});
    EXPECT_EQ(model().mIdUbicacion, 1); // the step before the failure keeps its effect
    EXPECT_EQ(model().mZonaClimatica, "");
    // A climate that cannot be read is missing: the exterior temperature holds nothing.
    EXPECT_EQ(text("cboTExterior"), "");
    // A table that cannot be read is reported like a location without a climate row.
    EXPECT_EQ(model().dadesQueFalten(), "No hi ha dades climàtiques de la ubicació «Girona».");
    EXPECT_EQ(dialogs.messageTitles(), QStringList{"Funciones - cboUbicacio_Click"});
}

TEST_F(Failures, PersonsCheckOnBothPages)
{
    // TempInterior 0 goes with no interior temperature being chosen. The latent 30 per person
    // gives the 60,00 expected further down for two persons.
    sembra({"INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) VALUES (1, 0, 60, 30)"});
    fes({{Pas::Escriu, "txtPersones", -1, "10"},
         {Pas::Tria, "cboCIPer", 2, "Sentat en repòs"},
         {Pas::Escriu, "txtCIPersones", 0, "4"},
         {Pas::Escriu, "txtCIPersones", 1, "6"}});
    // Equal to the total: accepted, and the latent page follows.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(text("txtCLPersones", 1), "6");

    // 4 + 6 + 1 = 11 is over the 10 allowed, so the box appears and the field just typed goes back
    // to 0 on both pages.
    fes({Pas::Escriu, "txtCIPersones", 2, "1"});
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.text, "El total de persones no pot ser superior a 10");
    EXPECT_EQ(m.title, "Calor Intern");
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(text("txtCIPersones", 2), "0");
    EXPECT_EQ(text("txtCIKcal", 2), "0,00");
    EXPECT_EQ(text("txtCLPersones", 2), "0");

    // On the latent page: the same message, nothing copied back.
    dialogs.clear();
    // The latent page adds up its own fields: 4 + 6 + 3 = 13. Without the 4 copied over from the
    // other page the sum would be 9 and no box would appear.
    fes({Pas::Escriu, "txtCLPersones", 2, "3"});
    ASSERT_EQ(dialogs.messageTitles(), QStringList{"Calor Intern"});
    EXPECT_EQ(text("txtCLPersones", 2), "0");
    EXPECT_EQ(text("txtCLKcal", 2), "0,00");
    EXPECT_EQ(text("txtCIPersones", 2), "0");

    // Below the total on the latent page alone: accepted there only.
    dialogs.clear();
    // The order matters: element 1 goes down to 2 first, so the sum ends at 4 + 2 + 2 = 8. The
    // other way round, 4 + 6 + 2 = 12 would be refused.
    fes({{Pas::Escriu, "txtCLPersones", 1, "2"}, {Pas::Escriu, "txtCLPersones", 2, "2"}});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(text("txtCLKcal", 2), "60,00");
    EXPECT_EQ(text("txtCIPersones", 1), "6");

    // A refused total: no check against it and no box (its box is marked).
    dialogs.clear();
    // The persons now add up to 4 + 6 + 1 = 11, so a check still using the former total of 10
    // would give itself away with a box.
    fes({{Pas::Escriu, "txtPersones", -1, "-"}, {Pas::Escriu, "txtCIPersones", 3, "1"}});
    EXPECT_EQ(text("txtCIPersones", 3), "1");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

} // namespace
} // namespace vorlu::test
