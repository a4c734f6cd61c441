// The field registry: fields by name and index, the design state after the
// load, the observer hearing a ripple in its order, the conventions of inputs.
#include "platform/error/ErrorScope.h"
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;
using calc::Aspecte;

class Registry : public GeneradorsFixture
{
};

TEST_F(Registry, FieldsByNameAndIndex)
{
    calc::ModelGeneradors& m = model();
    struct Row
    {
        const char* nom;
        int index;
        int id;
    };
    const std::vector<Row> rows{
        {"cboUbicacio", -1, cboUbicacio}, {"txtRSSupF", 0, txtRSSupF},   {"txtRSSupF", 6, txtRSSupF + 6},
        {"txtRTKcalPo", 3, txtRTKcalPo + 3}, {"txtTRU", 4, txtTRU + 4}, {"cboCLPer", 3, cboCLPer + 3},
        {"txtCIForça", -1, txtCIForca},  {"txtCIKcalForça", -1, txtCIKcalForca},
        {"txtTotGeneradorsKw", -1, txtTotGeneradorsKw},
        // Out of the array, an index on a single field, no index on an array, no such field.
        {"txtRSSupF", 7, -1}, {"txtTRU", 5, -1}, {"txtTotRS", 0, -1}, {"txtRSSupF", -1, -1}, {"txtCIForca", -1, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(m.id(QString::fromUtf8(r.nom), r.index), r.id) << r.nom << "(" << r.index << ")";
    EXPECT_EQ(m.camp(txtRTSupPo + 5).nom, "txtRTSupPo");
    EXPECT_EQ(m.camp(txtRTSupPo + 5).index, 5);
    EXPECT_EQ(m.camp(txtTotT).index, -1);
}

TEST_F(Registry, DesignStateAfterTheLoad)
{
    calc::ModelGeneradors& m = model();
    int zeros = 0;
    for (int k = 0; k < m.campCount(); ++k) {
        const calc::Camp& c = m.camp(k);
        if (c.tipus != calc::TipusCamp::Text)
            continue;
        if (k == txtRSRadC)
            EXPECT_EQ(c.text, "463");
        else if (k == txtRSFactorC)
            EXPECT_EQ(c.text, "1");
        else
            EXPECT_EQ(c.text, "0") << c.nom.toStdString() << "(" << c.index << ")";
        ++zeros;
    }
    // Text boxes: 10 in the general data, 7 × 4 + 5 on the solar page, 7 × 8 + 5 on
    // the walls page, 5 × 4 + 1 on the transmission page, 4 × 3 + 11 and 4 × 3 + 7
    // on the heat pages, and the two effective totals.
    EXPECT_EQ(zeros, 10 + 33 + 61 + 21 + 23 + 19 + 2);
    for (int k : {cboTExterior, cboTInterior, cboHRInt})
        EXPECT_EQ(m.text(k), "0");
    for (int k : std::vector<int>{cboUbicacio, cboMes, cboIDA, cboHSolar, cboRSTVidre, cboRTDEPa + 6, cboRTDES,
                                  cboTTerra, cboCIPer, cboCLPer + 3, lblIDA})
        EXPECT_EQ(m.text(k), "") << m.camp(k).nom.toStdString();
    EXPECT_TRUE(m.seleccionada(optHivern));
    EXPECT_FALSE(m.seleccionada(optEstiu));
    EXPECT_TRUE(m.seleccionada(optRTSolS));
    EXPECT_FALSE(m.seleccionada(optRTOmbraS));
    EXPECT_EQ(m.mMes, 1);
    EXPECT_EQ(m.items(cboTInterior), QStringList({"0", "21", "22", "23"}));
    EXPECT_EQ(m.items(cboHRInt), QStringList({"0", "40", "45", "50", "55", "60"}));
    EXPECT_EQ(m.items(cboRTDES), QStringList({"50", "100", "200", "300", "400"}));
    EXPECT_EQ(m.items(cboTExterior).size(), 19);
    EXPECT_EQ(m.items(cboTExterior).last(), "40");
    EXPECT_EQ(m.items(cboRSTVidre + 3).size(), 14);
    EXPECT_EQ(m.items(cboTForjat).size(), 14);
    EXPECT_EQ(m.items(cboCLPer + 2).size(), 10);
    EXPECT_EQ(m.items(cboMes).at(2), "Març");
}

// The failure of a missing table reaches the caller (the window's load shows it).
TEST_F(Registry, EmptyOrMissingLocationTableLoadsNothing)
{
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        if (missing)
            sembra({"DROP TABLE Ubicaciones"});
        calc::ConsultesGeneradorsSql consultes(connexio());
        calc::ModelGeneradors m(consultes);
        ErrorScope scope;
        EXPECT_FALSE(m.carregaLlistes());
        EXPECT_EQ(scope.pending(), missing);
        EXPECT_TRUE(m.items(cboMes).isEmpty());
        EXPECT_TRUE(m.items(cboTInterior).isEmpty());
        EXPECT_EQ(m.text(cboTInterior), "0");
        EXPECT_EQ(m.mMes, 0);
    }
}

// Records every change it hears.
struct Oient final : calc::ObservadorGeneradors
{
    explicit Oient(const calc::ModelGeneradors& m) : model(m) {}
    void campCanviat(int id, Aspecte aspecte) override
    {
        if (aspecte == Aspecte::Text)
            canvis << model.camp(id).nom + "=" + model.text(id);
    }
    const calc::ModelGeneradors& model;
    QStringList canvis;
};

TEST_F(Registry, ObserverHearsTheRippleDepthFirst)
{
    Oient oient(model());
    model().afegeixObservador(&oient);
    // Skylight 2 m² × 463 × 1: its gain, the page total, the sensible heat, its
    // 4 %, the effective sensible heat, the total load and its kW, in that order.
    model().setText(txtRSSupC, "2");
    EXPECT_EQ(oient.canvis, QStringList({"txtRSSupC=2", "txtRSKcalC=926,00", "txtTotRS=926,00", "txtTotCI=926,00",
                                         "txtFSCI=37,04", "txtTotCIE=963,04", "txtTotGeneradors=963,04",
                                         "txtTotGeneradorsKw=1,12"}));
    // The same text again changes nothing and runs nothing.
    oient.canvis.clear();
    const quint64 runs = model().handlersExecutats();
    model().setText(txtRSSupC, "2");
    EXPECT_TRUE(oient.canvis.isEmpty());
    EXPECT_EQ(model().handlersExecutats(), runs);
    model().treuObservador(&oient);
    model().setText(txtRSSupC, "3");
    EXPECT_TRUE(oient.canvis.isEmpty());
}

TEST_F(Registry, EmptiedInputsBecomeZeroAndOthersMayStayEmpty)
{
    struct Row
    {
        const char* nom;
        int index;
        const char* despres;
    };
    const std::vector<Row> rows{
        {"txtPersones", -1, "0"}, {"txtSuperficie", -1, "0"}, {"txtRSRadC", -1, "0"}, {"txtRSFactorF", 3, "0"},
        {"txtRTUS", -1, "0"},     {"txtTRU", 2, "0"},         {"txtCIPersones", 1, "0"}, {"txtCLCalor", 0, "0"},
        {"txtCIForça", -1, "0"},  {"cboTExterior", -1, "0"},  {"cboHRInt", -1, "0"},     {"txtHRExt", -1, "0"},
        {"txtM3HPers", -1, ""},   {"cboHSolar", -1, ""},      {"cboRTDEPa", 2, ""},      {"cboRTDES", -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nom);
        fes({Pas::Escriu, r.nom, r.index, "7"});
        fes({Pas::Escriu, r.nom, r.index, ""});
        EXPECT_EQ(text(r.nom, r.index), r.despres);
    }
    // The skylight's gain follows its radiation back to 0.
    EXPECT_EQ(text("txtRSKcalC"), "0,00");
}

TEST_F(Registry, WallDensityKeepsDigitsAndFirstComma)
{
    const std::vector<std::pair<QString, QString>> rows{
        {"-300", "300"}, {"1a5,0,3", "15,03"}, {"500", "500"}, {"x", ""}};
    for (const auto& [typed, kept] : rows) {
        fes({Pas::Escriu, "cboRTDEPa", 4, typed});
        EXPECT_EQ(text("cboRTDEPa", 4), kept) << typed.toStdString();
    }
}

TEST_F(Registry, DoorWithAreaZeroKeepsItsDte)
{
    sembra(llocGirona() + QStringList{"INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('E', 100, 14, 7)",
                                      "INSERT INTO DTEMuros (Orientacion, DE, HoraSolar, DTE) VALUES ('O', 100, 14, 9)"});
    fes({{Pas::Tria, "cboUbicacio", -1, "Girona"},
         {Pas::Tria, "cboRTDEPa", 2, "100"},
         {Pas::Tria, "cboRTDEPa", 3, "100"},
         {Pas::Escriu, "txtRTDTEPo", 2, "3"},
         {Pas::Escriu, "txtRTSupPo", 3, "1"},
         {Pas::Escriu, "txtRTDTEPo", 3, "3"},
         {Pas::Tria, "cboHSolar", -1, "14"}});
    EXPECT_EQ(text("txtRTDTEPa", 2), "7,00");
    EXPECT_EQ(text("txtRTDTEPo", 2), "3");     // area "0": kept
    EXPECT_EQ(text("txtRTDTEPo", 3), "9,00");  // the wall's DTE of its orientation
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
} // namespace vorlu::test
