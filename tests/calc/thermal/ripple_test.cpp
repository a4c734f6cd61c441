// The ripple settles: after any change of the general data, one more full
// recalculation changes no field.
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;

// Two locations with every table the recalculation reads.
QStringList dosLlocs()
{
    // Girona comes from the fixture and is expected under id 1, so the second location takes id 2.
    QStringList f = llocGirona();
    // Lleida's 14 and D3 are keys of the correction and transmittance rows below, so a change of
    // location moves the lookups to other rows.
    f << "INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (2, 'Lleida')"
      << "INSERT INTO Temperaturas (IdUbicacion, ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano) "
         "VALUES (2, 35, 14, 'D3', 30)";
    const char* orientacions[] = {"N", "S", "E", "O", "NO", "SO", "NE"};
    // Only month 7 gets radiation here, and only hours 12 to 16 get rows, which covers the hours
    // 15 and 13 chosen in the test. The position o just makes the values differ: E (o = 2) at 15
    // has a radiation of 100 + 20 + 15 = 135.
    for (int o = 0; o < 7; ++o)
        for (int hora = 12; hora <= 16; ++hora) {
            f << QStringLiteral("INSERT INTO RSolarVidrio (Mes, Orientacion, HoraSolar, Radiacion) "
                                "VALUES (7, '%1', %2, %3)")
                     .arg(orientacions[o])
                     .arg(hora)
                     .arg(100 + 10 * o + hora);
            // Dividing by 4.0 keeps the quarters that integer division would drop: E at 15 gives
            // 2.5 + 2 + 3.75 = 8.25. The density 300 is the one the test picks for its wall.
            f << QStringLiteral("INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('%1', 300, %2, %3)")
                     .arg(orientacions[o])
                     .arg(hora)
                     .arg(2.5 + o + hora / 4.0);
        }
    for (int hora = 12; hora <= 16; ++hora) {
        f << QStringLiteral("INSERT INTO DTETechos (Tipo, DE, HoraSolar, DTE) VALUES ('Sol', 200, %1, %2)")
                 .arg(hora)
                 .arg(hora + 0.3);
        // Both daily ranges get the same correction, which shrinks towards hour 16: -1.5 at 13 and
        // -0.5 at 15.
        for (int et : {10, 14})
            f << QStringLiteral("INSERT INTO CorreccionTE (ETDiaria, HoraSolar, Correccion) VALUES (%1, %2, %3)")
                     .arg(et)
                     .arg(hora)
                     .arg(-0.5 * (16 - hora));
    }
    // Zone D3 lies 0.15 above B3 for each enclosure, so number 3 has 1.2 in B3 and 1.35 in D3.
    for (int c = 1; c <= 5; ++c)
        for (const char* zona : {"B3", "D3"})
            f << QStringLiteral("INSERT INTO Transmitancias (Cerramiento, ZonaClimatica, Transmitancia) "
                                "VALUES (%1, '%2', %3)")
                     .arg(c)
                     .arg(zona)
                     .arg(0.4 * c + (zona[0] == 'D' ? 0.15 : 0));
    // Both tables are keyed by whole degrees of difference, so there is a row for each degree from
    // 0 to 40.
    for (int dif = 0; dif <= 40; ++dif) {
        for (int et : {10, 14})
            f << QStringLiteral("INSERT INTO CorreccionDTE (ETDiaria, DifTemp, Correccion) VALUES (%1, %2, 0.05)")
                     .arg(et)
                     .arg(dif);
        // Material 1 is the first text of a list, such as the wall chosen in the test. Kind 2 at a
        // difference of 12 gains 1.2 + 2 = 3.2.
        for (int tipus = 1; tipus <= 5; ++tipus)
            f << QStringLiteral("INSERT INTO Ganancias (Tipo, IdMaterial, DTE, Ganancia) VALUES (%1, 1, %2, %3)")
                     .arg(tipus)
                     .arg(dif)
                     .arg(0.1 * dif + tipus);
    }
    // Temperature 0 is included because the interior starts at "0" and the pages are filled before
    // a temperature is chosen. Activity 6 at 24 gives 50 + 18 + 12 = 80 sensible and 30 + 24 - 12
    // = 42 latent.
    for (int t : {0, 21, 22, 23, 24, 25})
        for (int a = 1; a <= 10; ++a)
            f << QStringLiteral("INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) "
                                "VALUES (%1, %2, %3, %4)")
                     .arg(a)
                     .arg(t)
                     .arg(50 + 3 * a + 0.5 * t)
                     .arg(30 + 4 * a - 0.5 * t);
    return f;
}

// Adds the settling check to the fixture. A field worked out before something it depends on would
// move on a second pass, and the check would catch it.
class Ripple : public GeneradorsFixture
{
protected:
    // Runs one more recalculation and expects it to change nothing.
    void settled(const char* after)
    {
        SCOPED_TRACE(after);
        // The snapshot has to be taken before the extra recalculation, or there would be nothing
        // to compare with.
        const Instantania abans = instantania(model());
        model().Recalcular_Valors();
        const Instantania despres = instantania(model());
        // The list of differences is built only when the check fails.
        EXPECT_TRUE(abans == despres) << diferencies(model(), abans, despres).join("\n").toStdString();
    }
};

TEST_F(Ripple, OneMoreRecalculationChangesNothing)
{
    sembra(dosLlocs());
    // A space with something on every page.
    fes({{Pas::Escriu, "txtRSSupF", 0, "3"},
         {Pas::Tria, "cboRSTVidre", 0, "Vidre doble ordinari"},
         {Pas::Marca, "chkRSMetalicF", 4, "1"},
         {Pas::Escriu, "txtRSSupF", 4, "1,5"},
         {Pas::Tria, "cboRTDEPa", 1, "300"},
         {Pas::Escriu, "txtRTSupPa", 1, "12"},
         {Pas::Escriu, "txtRTSupPo", 1, "2"},
         {Pas::Escriu, "txtRTSupS", -1, "40"},
         {Pas::Tria, "cboRTDES", -1, "200"},
         {Pas::Tria, "cboTParet", -1, "Paret de mamposteria e=0,45 exterior"},
         {Pas::Escriu, "txtTRSup", 1, "8"},
         {Pas::Tria, "cboTTerra", -1, "Terra sobre terra"},
         {Pas::Escriu, "txtTRSup", 4, "40"},
         {Pas::Escriu, "txtPersones", -1, "12"},
         {Pas::Tria, "cboCIPer", 0, "Treball sedentari"},
         {Pas::Escriu, "txtCIPersones", 0, "7"},
         {Pas::Tria, "cboCIPer", 1, "Persona que camina"},
         {Pas::Escriu, "txtCIPersones", 1, "5"},
         {Pas::Escriu, "txtCILlums", -1, "800"},
         {Pas::Escriu, "txtCIForça", -1, "1,5"}});
    // Checked once before any general data is chosen, so a later failure points to its own step.
    settled("the pages filled");

    // The steps build on one another, so their order matters. "Juliol" switches to summer, whose
    // list offers the 24 picked next, and the 36 is typed over the rate that "IDA 2" brought.
    const std::vector<std::pair<const char*, std::vector<Pas>>> canvis{
        {"location", {{Pas::Tria, "cboUbicacio", -1, "Girona"}}},
        {"month", {{Pas::Tria, "cboMes", -1, "Juliol"}}},
        {"interior temperature", {{Pas::Tria, "cboTInterior", -1, "24"}}},
        {"interior humidity", {{Pas::Tria, "cboHRInt", -1, "50"}}},
        {"solar hour", {{Pas::Tria, "cboHSolar", -1, "15"}}},
        {"air quality", {{Pas::Tria, "cboIDA", -1, "IDA 2"}}},
        {"other location", {{Pas::Tria, "cboUbicacio", -1, "Lleida"}}},
        {"persons", {{Pas::Escriu, "txtPersones", -1, "15"}}},
        {"air per person", {{Pas::Escriu, "txtM3HPers", -1, "36"}}},
        {"exterior temperature", {{Pas::Tria, "cboTExterior", -1, "33"}}},
        {"exterior humidity", {{Pas::Escriu, "txtHRExt", -1, "55"}}},
        {"other solar hour", {{Pas::Escriu, "cboHSolar", -1, "13"}}},
        {"location typed", {{Pas::Escriu, "cboUbicacio", -1, "GIRONA"}}},
        {"winter", {{Pas::Tria, "cboMes", -1, "Febrer"}}},
    };
    for (const auto& [nom, passos] : canvis) {
        fes(passos);
        settled(nom);
    }
    // Guards against an empty success: a calculation stuck at zero would also be settled.
    EXPECT_NE(model().text(txtTotGeneradors), "0,00");
    EXPECT_EQ(model().mIdUbicacion, 1); // "GIRONA" found without regard to case
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

} // namespace
} // namespace vorlu::test
