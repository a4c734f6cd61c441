// The worked numbers of the load calculation, each reached through the fields
// as a user reaches it, on a database seeded with only the rows it needs.
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

// One worked example: the rows to seed, the steps on the fields and the texts the fields must show
// afterwards. A new example needs only another entry in casos(); the test body stays the same.
struct Cas
{
    // Becomes the end of the test's name, so it has to be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* nom;
    // INSERT statements for the lookup tables; an empty list skips the seeding.
    QStringList files;
    std::vector<Pas> passos;
    // Compared as displayed text: a decimal comma, a dot for thousands as in 1.720,00, and index
    // -1 for a field that stands alone rather than in a numbered row.
    std::vector<Esperat> esperats;
};

// A step carries its value as text, so the state 1 or 0 is turned into a string here.
// RadiacioSenseMarc uses both in turn, to show that clearing the box leaves the table's 200 and
// not the raised 234.
Pas marca(const char* camp, int index, int estat)
{
    return {Pas::Marca, camp, index, QString::number(estat)};
}

// Keeps a's statements first, so the rows of the place from llocGirona() go ahead of the ones that
// add to them.
QStringList amb(QStringList a, const QStringList& b)
{
    return a + b;
}

// B3 has to be the zone llocGirona() gives Girona, since U is looked up by zone; with no matching
// row the walls show 0,00, as UNomesCorreccio expects.
const QStringList kU12 = {"INSERT INTO Transmitancias (Cerramiento, ZonaClimatica, Transmitancia) VALUES (1, 'B3', 1.2)"};
// Girona's range 10 and the difference 30 - 0 once it is chosen.
const QStringList kCorreccio05 = {"INSERT INTO CorreccionDTE (ETDiaria, DifTemp, Correccion) VALUES (10, 30, 0.5)"};

// All seven walls take their U from the same zone row, so a single text is expected at indexes 0
// to 6.
std::vector<Esperat> paretsU(const QString& u)
{
    std::vector<Esperat> e;
    for (int i = 0; i < 7; ++i)
        e.push_back({"txtRTUPa", i, u});
    return e;
}

// Fills the five transmission rows alike, with the factors typed as a user would, 0,5 with its
// comma. Each row then gives 10 x 2 x 0,5 = 10,00.
std::vector<Pas> cincFilesTransmissio()
{
    std::vector<Pas> p;
    for (int i = 0; i < 5; ++i) {
        p.push_back(escriu("txtTRSup", "10", i));
        p.push_back(escriu("txtTRGu", "2", i));
        p.push_back(escriu("txtTRU", "0,5", i));
    }
    return p;
}

std::vector<Esperat> cincFilesEsperades()
{
    std::vector<Esperat> e;
    for (int i = 0; i < 5; ++i)
        e.push_back({"txtTRKcal", i, "10,00"});
    // The total belongs to no row, hence -1; it is 5 x 10,00, so a row left out of the sum would
    // show.
    e.push_back({"txtTotT", -1, "50,00"});
    return e;
}

// Built once, on the first call, and kept for the whole run. Each case seeds only what its result
// depends on, so the 0 of txtRSRadF at index 1 in RadiacioAmbMarcMetallic means that no row was
// seeded for that window.
const std::vector<Cas>& casos()
{
    // Some figures worked through: 2,5 x 100 x 0,94 = 235,00, and 4 % of it, 9,40, makes 244,40.
    // Ten people at 28,8 need 288,00, which over 10 K gives 835,20 with the factor 0,29 and 250,56
    // with 0,087. The metal frame raises 200 by 1,17 to 234. The Barcelona wall multiplies U as
    // shown, 10 x 16,4 x 0,42 = 68,88, and not the stored 0.4213. TotalsISeguretat divides
    // 1.560,00 by 860 for its 1,81 kW.
    static const std::vector<Cas> c{
        {"HumitatAbsoluta",
         {},
         {escriu("cboTExterior", "35"), escriu("txtHRExt", "40"), escriu("cboTInterior", "25"),
          escriu("cboHRInt", "50")},
         {{"txtGRKExt", -1, "15,83"},
          {"txtGRKInt", -1, "11,52"},
          {"txtGRKDif", -1, "4,31"},
          {"txtBSDif", -1, "10"},
          {"txtHRDif", -1, "-10"}}},
        {"IDA3DeuPersones",
         {},
         {tria("cboIDA", "IDA 3"), escriu("txtPersones", "10"), escriu("cboTExterior", "35"),
          escriu("cboTInterior", "25")},
         {{"txtM3HPers", -1, "28,8"},
          {"txtCIAI", -1, "288,00"},
          {"txtCIAV", -1, "288,00"},
          {"txtCLAI", -1, "288,00"},
          {"txtCLAV", -1, "288,00"},
          {"txtCIKcalAI", -1, "835,20"},
          {"txtCIKcalAV", -1, "250,56"}}},
        {"FinestraVidre6mm",
         {},
         {escriu("txtRSSupF", "2,5", 0), escriu("txtRSRadF", "100", 0), tria("cboRSTVidre", "Vidre de 6mm", 0)},
         {{"txtRSFactorF", 0, "0,94"},
          {"txtRSKcalF", 0, "235,00"},
          {"txtTotRS", -1, "235,00"},
          {"txtTotCI", -1, "235,00"},
          {"txtFSCI", -1, "9,40"},
          {"txtTotCIE", -1, "244,40"}}},
        {"RadiacioAmbMarcMetallic",
         {"INSERT INTO RSolarVidrio (Mes, Orientacion, HoraSolar, Radiacion) VALUES (1, 'N', 15, 200)"},
         {tria("cboHSolar", "15"), marca("chkRSMetalicF", 0, 1)},
         {{"txtRSRadF", 0, "234"}, {"txtRSRadF", 1, "0"}}},
        {"RadiacioSenseMarc",
         {"INSERT INTO RSolarVidrio (Mes, Orientacion, HoraSolar, Radiacion) VALUES (1, 'N', 15, 200)"},
         {tria("cboHSolar", "15"), marca("chkRSMetalicF", 0, 1), marca("chkRSMetalicF", 0, 0)},
         {{"txtRSRadF", 0, "200"}}},
        {"Paret12Per8i5Per1i5",
         {},
         {escriu("txtRTSupPa", "12", 0), escriu("txtRTDTEPa", "8,5", 0), escriu("txtRTUPa", "1,5", 0)},
         {{"txtRTKcalPa", 0, "153,00"}, {"txtTotRT", -1, "153,00"}}},
        // The DTE correction goes to the DTE, never to U: U is the zone's transmittance alone.
        {"UTransmitanciaAmbCorreccio", amb(amb(llocGirona(), kU12), kCorreccio05), {tria("cboUbicacio", "Girona")},
         paretsU("1,20")},
        {"UNomesTransmitancia", amb(llocGirona(), kU12), {tria("cboUbicacio", "Girona")}, paretsU("1,20")},
        {"UNomesCorreccio", amb(llocGirona(), kCorreccio05), {tria("cboUbicacio", "Girona")}, paretsU("0,00")},
        // Barcelona in July: 30 ºC outside, 24 ºC inside, range 9. Correction
        // 6 - 9 / 2 - 4,5 = -3,0 K: the wall's DTE 19,4 becomes 16,4, the roof's 30 becomes 27.
        {"DTEBarcelonaJuliol",
         {"INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (1, 'Barcelona')",
          "INSERT INTO Temperaturas (IdUbicacion, ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano) "
          "VALUES (1, 30, 9, 'C2', 65)",
          "INSERT INTO Transmitancias (Cerramiento, ZonaClimatica, Transmitancia) VALUES (1, 'C2', 0.4213)",
          "INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('S', 300, 15, 19.4)",
          "INSERT INTO DTETechos (Tipo, DE, HoraSolar, DTE) VALUES ('Sol', 200, 15, 30)",
          "INSERT INTO CorreccionDTE (ETDiaria, DifTemp, Correccion) VALUES (9, 6, -3.0)"},
         {tria("cboUbicacio", "Barcelona"), tria("cboMes", "Juliol"), tria("cboHSolar", "15"),
          tria("cboTInterior", "24"), tria("cboRTDEPa", "300", 1), tria("cboRTDES", "200"),
          escriu("txtRTSupPa", "10", 1)},
         {{"cboTExterior", -1, "30"},
          {"txtBSDif", -1, "6"},
          {"txtRTDTEPa", 1, "16,40"},
          {"txtRTUPa", 1, "0,42"},
          {"txtRTDTES", -1, "27,00"},
          {"txtRTKcalPa", 1, "68,88"}}},
        // The same at 12 h: 29 ºC outside (29 - 24 = 5), but the correction is
        // the design difference's, -3,0 as at 15 h, not the -4,0 of 5 K; the
        // south wall's DTE 9,4 becomes 6,4.
        {"DTEBarcelonaJuliolA12h",
         {"INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (1, 'Barcelona')",
          "INSERT INTO Temperaturas (IdUbicacion, ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano) "
          "VALUES (1, 30, 9, 'C2', 65)",
          "INSERT INTO CorreccionTE (ETDiaria, HoraSolar, Correccion) VALUES (9, 12, -1)",
          "INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('S', 300, 12, 9.4)",
          "INSERT INTO CorreccionDTE (ETDiaria, DifTemp, Correccion) VALUES (9, 6, -3.0)",
          "INSERT INTO CorreccionDTE (ETDiaria, DifTemp, Correccion) VALUES (9, 5, -4.0)"},
         {tria("cboUbicacio", "Barcelona"), tria("cboMes", "Juliol"), tria("cboHSolar", "12"),
          tria("cboTInterior", "24"), tria("cboRTDEPa", "300", 1)},
         {{"cboTExterior", -1, "29"}, {"txtBSDif", -1, "5"}, {"txtRTDTEPa", 1, "6,40"}}},
        {"PortaSudPrenElDTEDeLaParet",
         amb(llocGirona(), {"INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('S', 300, 15, 10)"}),
         {tria("cboUbicacio", "Girona"), tria("cboHSolar", "15"), tria("cboRTDEPa", "300", 1),
          escriu("txtRTUPo", "2", 1), escriu("txtRTSupPo", "4", 1)},
         {{"txtRTDTEPa", 1, "10,00"}, {"txtRTDTEPo", 1, "10,00"}, {"txtRTUPo", 1, "2"}, {"txtRTKcalPo", 1, "80,00"}}},
        {"CincFilesDeTransmissio", {}, cincFilesTransmissio(), cincFilesEsperades()},
        {"LlumsIForca",
         {},
         {escriu("txtCILlums", "1000"), escriu("txtCIForça", "1")},
         {{"txtCIKcalLlums", -1, "860,00"}, {"txtCIKcalForça", -1, "860,00"}, {"txtTotCI", -1, "1.720,00"}}},
        {"AireADeuGraus",
         {},
         {escriu("cboTExterior", "10"), escriu("txtCIAI", "100"), escriu("txtCIAV", "100")},
         {{"txtBSDif", -1, "10"}, {"txtCIKcalAI", -1, "290,00"}, {"txtCIKcalAV", -1, "87,00"}}},
        {"TotalsISeguretat",
         {},
         {escriu("txtTotCLE", "520,00"), escriu("txtTotCI", "1.000,00")},
         {{"txtFSCI", -1, "40,00"},
          {"txtTotCIE", -1, "1.040,00"},
          {"txtTotGeneradors", -1, "1.560,00"},
          {"txtTotGeneradorsKw", -1, "1,81"}}},
        {"MilDosCentsEsLlegeixDeNou",
         {},
         {escriu("txtRSSupF", "1", 0), escriu("txtRSRadF", "1234,5", 0), escriu("txtRSFactorF", "1", 0)},
         {{"txtRSKcalF", 0, "1.234,50"},
          {"txtTotRS", -1, "1.234,50"},
          {"txtTotCI", -1, "1.234,50"},
          {"txtFSCI", -1, "49,38"}}},
    };
    return c;
}

// The interface adds GetParam() to the fixture, which returns the Cas of the current run.
class WorkedNumbers : public GeneradorsFixture, public ::testing::WithParamInterface<Cas>
{
};

// Runs once for each case. The rows must be in place before the first step, because the lookups
// behind the fields read them, and the steps keep their listed order, since a later one may undo
// an earlier one.
TEST_P(WorkedNumbers, ThroughTheFields)
{
    const Cas& cas = GetParam();
    if (!cas.files.isEmpty())
        sembra(cas.files);
    fes(cas.passos);
    comprova(cas.esperats);
    // A case fails on any message box, even if its numbers are right; the texts are joined into
    // the failure output to show what came up.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// Names each run after its case, as in Generadors/WorkedNumbers.ThroughTheFields/LlumsIForca, so
// that one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Generadors, WorkedNumbers, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

} // namespace
} // namespace vorlu::test
