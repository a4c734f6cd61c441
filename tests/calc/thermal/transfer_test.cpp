// The calculation between the fields and the record: a filled calculation with
// values typed over its lookups survives Acceptar, fill and Acceptar; the
// fill's edge cases; the window's load by operation and flag.
#include "calc/thermal/DerivatsGeneradors.h"
#include "calc/thermal/TransferenciaGeneradors.h"
#include "calc/thermal_store/Generadores.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"
#include "tests/calc/thermal/GeneradorsFixture.h"

#include <functional>

namespace vorlu::test {
namespace {

using namespace calc::camp;

// The same value, as a number where both texts read as one ("0" and "0,00").
bool mateixValor(const QString& a, const QString& b)
{
    const std::optional<double> x = vb::parseNumber(a);
    const std::optional<double> y = vb::parseNumber(b);
    return x && y ? *x == *y : a == b;
}

class Transferencia : public GeneradorsFixture
{
protected:
    void SetUp() override
    {
        GeneradorsFixture::SetUp();
        gGeneradores = {};
        gCalculGeneradores = 0;
        // The office worker's heat at 24 ºC: no missing data (the figures are typed over it).
        sembra(llocGirona() + QStringList{"INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) "
                                          "VALUES (3, 24, 60, 50)"});
    }

    // A second model on the same database, loaded as the window loads it.
    std::unique_ptr<calc::ModelGeneradors> altre()
    {
        m_consultes2 = std::make_unique<calc::ConsultesGeneradorsSql>(connexio());
        auto m = std::make_unique<calc::ModelGeneradors>(*m_consultes2);
        ErrorScope scope;
        EXPECT_TRUE(m->carregaLlistes());
        return m;
    }

    // A realistic calculation typed page by page, with radiation, factor, DTE, U,
    // gain, heat per person and air rate typed over what the lookups give.
    void ompleCalcul()
    {
        fes({tria("cboUbicacio", "Girona"), tria("cboMes", "Juliol"), tria("cboIDA", "IDA 2"),
             escriu("txtM3HPers", "40"), tria("cboHSolar", "15"), escriu("txtSuperficie", "80,5"),
             escriu("txtVolumen", "217"), escriu("txtPersones", "6"), {Pas::Opcio, "optEstiu", -1, {}},
             tria("cboTInterior", "24"), tria("cboHRInt", "50"), escriu("txtHRExt", "45"),
             tria("cboRSTVidre", "Vidre doble ordinari", 1), {Pas::Marca, "chkRSMetalicF", 1, "1"},
             escriu("txtRSSupF", "2,5", 1), escriu("txtRSRadF", "100", 1), escriu("txtRSFactorF", "0,94", 1),
             escriu("txtRSSupF", "1,2", 4), escriu("txtRSRadF", "87", 4), escriu("txtRSSupC", "1,5"),
             tria("cboRTDEPa", "300", 1), escriu("txtRTSupPa", "12", 1), escriu("txtRTDTEPa", "8,5", 1),
             escriu("txtRTUPa", "1,5", 1), escriu("txtRTSupPo", "4", 1), escriu("txtRTDTEPo", "10", 1),
             escriu("txtRTUPo", "2", 1), {Pas::Opcio, "optRTOmbraS", -1, {}}, tria("cboRTDES", "200"),
             escriu("txtRTSupS", "50"), escriu("txtRTDTES", "6"), escriu("txtRTUS", "0,8"),
             tria("cboTParet", "Paret de mamposteria e=0,30 interior"), escriu("txtTRSup", "20", 1),
             escriu("txtTRGu", "3", 1), escriu("txtTRU", "1,2", 1),
             tria("cboCIPer", "Oficinista amb activitat moderada", 0), escriu("txtCIPersones", "6", 0),
             escriu("txtCICalor", "70", 0), escriu("txtCLCalor", "50", 0), escriu("txtCILlums", "800"),
             escriu("txtCIForça", "1,5")});
    }

    std::unique_ptr<calc::ConsultesGeneradorsSql> m_consultes2;
};

TEST_F(Transferencia, AcceptFillAcceptGivesTheSameRecord)
{
    ompleCalcul();
    CalculoGeneradores primer;
    {
        ErrorScope scope;
        calc::copiaGeneradores(model(), primer);
        ASSERT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    }
    EXPECT_EQ(primer.Caudal, 40);
    EXPECT_EQ(primer.RSRadV[1], 100);
    EXPECT_EQ(primer.CICalor[0], 70);
    EXPECT_EQ(primer.CLActividad[0], QStringLiteral("Oficinista amb activitat moderada"));
    EXPECT_EQ(primer.RTSolTecho, 0);
    EXPECT_EQ(primer.Verano, -1);
    EXPECT_NE(primer.CargaEfecTotal, 0);

    auto m = altre();
    calc::LlenarGeneradores(*m, primer);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTitles().join(" | ").toStdString();
    // The rate typed over the class comes back.
    EXPECT_EQ(m->text(txtM3HPers), QStringLiteral("40"));
    EXPECT_EQ(m->text(txtRSRadF + 1), QStringLiteral("100"));
    CalculoGeneradores segon;
    ErrorScope scope;
    calc::copiaGeneradores(*m, segon);
    EXPECT_FALSE(scope.pending());
    EXPECT_EQ(segon, primer);
    // Every shown field comes back too, results included (stored numbers as plain text).
    for (int k = 0; k < model().campCount(); ++k)
        EXPECT_TRUE(mateixValor(m->text(k), model().text(k)))
            << model().camp(k).nom.toStdString() << model().camp(k).index << ": "
            << m->text(k).toStdString() << " / " << model().text(k).toStdString();
}

// The fill's edge cases, each from a record that differs from the reset in one
// way.
TEST_F(Transferencia, FillEdgeCases)
{
    struct Cas
    {
        const char* nom;
        std::function<void(CalculoGeneradores&)> registre;
        std::function<void(const calc::ModelGeneradors&)> comprova;
    };
    const Cas casos[] = {
        {"no solar hour", [](CalculoGeneradores& g) { g.HoraSolar = 0; },
         [](const calc::ModelGeneradors& m) { EXPECT_EQ(m.text(cboHSolar), QString()); }},
        {"solar hour", [](CalculoGeneradores& g) { g.HoraSolar = 14; },
         [](const calc::ModelGeneradors& m) { EXPECT_EQ(m.text(cboHSolar), QStringLiteral("14")); }},
        {"no densities", [](CalculoGeneradores& g) { g.RTDPared[3] = 0; g.RTDTecho = 0; },
         [](const calc::ModelGeneradors& m) {
             EXPECT_EQ(m.text(cboRTDEPa + 3), QString());
             EXPECT_EQ(m.text(cboRTDES), QString());
         }},
        {"shade roof", [](CalculoGeneradores& g) { g.RTSolTecho = 0; g.RTDTecho = 300; },
         [](const calc::ModelGeneradors& m) {
             EXPECT_TRUE(m.seleccionada(optRTOmbraS));
             EXPECT_FALSE(m.seleccionada(optRTSolS));
             EXPECT_EQ(m.items(cboRTDES), (QStringList{"100", "200", "300"}));
             EXPECT_EQ(m.text(cboRTDES), QStringLiteral("300"));
         }},
        {"summer", [](CalculoGeneradores& g) { g.Verano = -1; g.TempInterior = 25; },
         [](const calc::ModelGeneradors& m) {
             EXPECT_TRUE(m.seleccionada(optEstiu));
             EXPECT_EQ(m.items(cboTInterior), (QStringList{"0", "23", "24", "25"}));
             EXPECT_EQ(m.text(cboTInterior), QStringLiteral("25"));
         }},
        {"plain numbers", [](CalculoGeneradores& g) { g.RSSupV[6] = 12.5; g.TU[4] = 0.25; },
         [](const calc::ModelGeneradors& m) {
             EXPECT_EQ(m.text(txtRSSupF + 6), QStringLiteral("12,5"));
             EXPECT_EQ(m.text(txtTRU + 4), QStringLiteral("0,25"));
         }},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        CalculoGeneradores g;
        g.RTSolTecho = -1;
        g.RTDPared.fill(100);
        g.RTDTecho = 50;
        c.registre(g);
        auto m = altre();
        calc::LlenarGeneradores(*m, g);
        c.comprova(*m);
        // And back into the record unchanged.
        CalculoGeneradores copia = g;
        ErrorScope scope;
        calc::copiaGeneradores(*m, copia);
        EXPECT_EQ(copia.HoraSolar, g.HoraSolar);
        EXPECT_EQ(copia.RTDPared, g.RTDPared);
        EXPECT_EQ(copia.RTDTecho, g.RTDTecho);
        EXPECT_EQ(copia.RTSolTecho, g.RTSolTecho);
        EXPECT_EQ(copia.Verano, g.Verano);
    }
}

// A lone "-" left in a decimal field: that member keeps its value, the rest is
// copied, one failure.
TEST_F(Transferencia, UnreadableTextKeepsItsMember)
{
    calc::ModelGeneradors& m = model();
    m.setText(txtRSSupF + 2, QStringLiteral("3"));
    {
        ErrorScope propi; // the handlers' own failures for the "-" are not the copy's
        m.setText(txtRSSupF + 2, QStringLiteral("-"));
        m.setText(txtPersones, QStringLiteral("70000"));
    }
    dialogs.clear();
    m.setText(txtSuperficie, QStringLiteral("45"));
    CalculoGeneradores g;
    g.RSSupV[2] = 7;
    g.Personas = 9;
    ErrorScope scope;
    calc::copiaGeneradores(m, g);
    EXPECT_TRUE(scope.pending());
    EXPECT_EQ(g.RSSupV[2], 7);
    EXPECT_EQ(g.Personas, 9);
    EXPECT_EQ(g.Superficie, 45);
}

// What the report works out from the stored calculation is what the window shows.
TEST_F(Transferencia, ReportFiguresEqualTheWindows)
{
    ompleCalcul();
    CalculoGeneradores g;
    {
        ErrorScope scope;
        calc::copiaGeneradores(model(), g);
    }
    const calc::DerivatsGeneradors d = calc::derivatsGeneradors(g);
    const calc::ModelGeneradors& m = model();
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_TRUE(mateixValor(d.RSKcalF[size_t(i)], m.text(txtRSKcalF + i))) << i;
        EXPECT_TRUE(mateixValor(d.RTKcalPa[size_t(i)], m.text(txtRTKcalPa + i))) << i;
        EXPECT_TRUE(mateixValor(d.RTKcalPo[size_t(i)], m.text(txtRTKcalPo + i))) << i;
    }
    for (int i = 0; i < kTransmissio; ++i)
        EXPECT_TRUE(mateixValor(d.TRKcal[size_t(i)], m.text(txtTRKcal + i))) << i;
    for (int i = 0; i < kGrups; ++i) {
        EXPECT_TRUE(mateixValor(d.CIKcal[size_t(i)], m.text(txtCIKcal + i))) << i;
        EXPECT_TRUE(mateixValor(d.CLKcal[size_t(i)], m.text(txtCLKcal + i))) << i;
    }
    const std::pair<const QString*, int> sols[] = {
        {&d.RSKcalC, txtRSKcalC},   {&d.TotRS, txtTotRS},       {&d.RTKcalS, txtRTKcalS},
        {&d.TotRT, txtTotRT},       {&d.TotT, txtTotT},         {&d.CIKcalAI, txtCIKcalAI},
        {&d.CIKcalAV, txtCIKcalAV}, {&d.CLKcalAI, txtCLKcalAI}, {&d.CLKcalAV, txtCLKcalAV},
        {&d.BSDif, txtBSDif},       {&d.HRDif, txtHRDif},       {&d.GRKDif, txtGRKDif},
        {&d.TotGeneradorsKw, txtTotGeneradorsKw}, {&d.DescIDA, lblIDA},
    };
    for (const auto& [derivat, camp] : sols)
        EXPECT_TRUE(mateixValor(*derivat, m.text(camp)))
            << m.camp(camp).nom.toStdString() << ": " << derivat->toStdString() << " / "
            << m.text(camp).toStdString();
    EXPECT_NE(d.TotRS, QStringLiteral("0,00"));
}

TEST_F(Transferencia, LoadResetsOrFillsByOperationAndFlag)
{
    // Flag clear on create: the record is reset, the fields at their design values.
    gGeneradores.Ubicacion = QStringLiteral("Girona");
    gGeneradores.RSSupV[0] = 9;
    auto m = std::make_unique<calc::ConsultesGeneradorsSql>(connexio());
    calc::ModelGeneradors nou(*m);
    EXPECT_EQ(calc::carregaGeneradors(nou, 1), calc::CarregaGeneradors::Feta);
    EXPECT_EQ(gGeneradores, CalculoGeneradores{});
    EXPECT_EQ(nou.text(txtRSSupF), QStringLiteral("0"));
    EXPECT_EQ(nou.text(txtRSRadC), QStringLiteral("463"));
    EXPECT_EQ(nou.mMes, 1);

    // Flag set on modify: the record's values in the fields.
    gGeneradores.Ubicacion = QStringLiteral("Girona");
    gGeneradores.RSSupV[0] = 9;
    gCalculGeneradores = -1;
    calc::ModelGeneradors ple(*m);
    EXPECT_EQ(calc::carregaGeneradors(ple, 2), calc::CarregaGeneradors::Feta);
    EXPECT_EQ(ple.text(cboUbicacio), QStringLiteral("Girona"));
    EXPECT_EQ(ple.text(txtRSSupF), QStringLiteral("9"));

    // Viewing: neither.
    calc::ModelGeneradors veure(*m);
    calc::carregaGeneradors(veure, 4);
    EXPECT_EQ(veure.text(txtRSSupF), QStringLiteral("0"));
    EXPECT_EQ(gGeneradores.RSSupV[0], 9);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The location table failing stops the load with its box; an empty one stops it
// silently; the record is left alone either way.
TEST_F(Transferencia, LocationTableFaultStopsTheLoad)
{
    gGeneradores.RSSupV[0] = 9;
    auto consultes = std::make_unique<calc::ConsultesGeneradorsSql>(connexio());
    sembra({"DELETE FROM Ubicaciones"});
    calc::ModelGeneradors buida(*consultes);
    EXPECT_EQ(calc::carregaGeneradors(buida, 1), calc::CarregaGeneradors::SenseUbicacions);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    sembra({"DROP TABLE Ubicaciones"});
    calc::ModelGeneradors sense(*consultes);
    EXPECT_EQ(calc::carregaGeneradors(sense, 1), calc::CarregaGeneradors::SenseUbicacions);
    EXPECT_EQ(dialogs.messageTitles(), QStringList{QStringLiteral("Funciones - Generadors_Load")});
    EXPECT_EQ(gGeneradores.RSSupV[0], 9);
    EXPECT_EQ(sense.mMes, 0);
    EXPECT_TRUE(sense.items(cboMes).isEmpty());
}

} // namespace
} // namespace vorlu::test
