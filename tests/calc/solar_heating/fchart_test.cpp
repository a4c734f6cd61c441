// The f-chart chain and its reference lookups. Expected figures are the worked
// examples (collector losses over the whole period, fraction limited to 0..1),
// checked by hand.

#include "calc/solar_heating/DadesQueFaltenACS.h"
#include "calc/solar_heating/FChartACS.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"
#include "platform/vb/VbFormat.h"
#include "tests/calc/solar_heating/SolarFixture.h"

#include <algorithm>

namespace vorlu::test {
namespace {

// The worked example's system: 10 consumers of 30 litres at 50 °C, two
// collectors of 2 m², gain 0,78, loss coefficient 4,53, storage 200 litres.
EntradaACS exemple(qint16 dies, std::optional<double> aiguaFreda, const QString& ambient, double radiacioDia)
{
    EntradaACS e;
    e.dies = dies;
    e.tempAiguaFreda = aiguaFreda;
    e.radiacioMensual = dies * radiacioDia;
    e.unitats = "10";
    e.consum = "30";
    e.tempACS = "50";
    e.tempAmbient = ambient;
    e.acumSolar = "200";
    e.captadors = "2";
    e.superficie = "2";
    e.factorGuany = "0,78";
    e.factorEficiencia = "4,53";
    return e;
}

QString f2(double v)
{
    return vb::Format(v, "##,##0.00");
}

class FChart : public SolarFixture
{
};

TEST_F(FChart, WorkedExamples)
{
    struct Cas
    {
        const char* nom;
        EntradaACS e;
        // demand, absorbed, lost, D1, D2, fraction %, production (as shown)
        const char *demanda, *absorbida, *perduda;
        double d1, d2;
        const char *fraccio, *produccio;
    };
    EntradaACS anual = exemple(365, 12, "15", 4.40);
    anual.captadors = "4";
    anual.acumSolar = "300";
    EntradaACS zeroCaptadors = exemple(31, 8, "10", 3);
    zeroCaptadors.captadors = "0";
    EntradaACS zeroAcum = exemple(31, 8, "10", 3);
    zeroAcum.acumSolar = "0,0";
    EntradaACS cent = exemple(31, 8, "100,0", 3);
    EntradaACS zeroSuperficie = exemple(31, 8, "10", 3);
    zeroSuperficie.superficie = "00";
    const Cas casos[] = {
        // January: lost 346,72 over the sun hours becomes 1.109,50 over the whole period.
        {"gener", exemple(31, 8, "10", 3), "454,19", "264,63", "1.109,50", 0.58264, 2.44284, "37,26", "169,22"},
        // The year in one pass: f 1,0791 without the loss mend and the limit; 0,8855 with it.
        {"anual", anual, "4.838,37", "9.139,55", "29.452,51", 1.88898, 6.08728, "88,55", "4.284,29"},
        // A step that cannot run: no fraction, no production (the unmended chain gave -4,86 %).
        {"zero captadors", zeroCaptadors, "454,19", "0,00", "0,00", 0, 0, "0,00", "0,00"},
        {"acumulacio 0,0", zeroAcum, "454,19", "264,63", "0,00", 0.58264, 0, "0,00", "0,00"},
        {"superficie 00", zeroSuperficie, "454,19", "0,00", "0,00", 0, 0, "0,00", "0,00"},
        {"ambient 100,0", cent, "454,19", "264,63", "0,00", 0.58264, 0, "0,00", "0,00"},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const ResultatACS r = Recalcular(c.e).resultat;
        EXPECT_EQ(f2(r.demanda), c.demanda);
        EXPECT_EQ(f2(r.eAbsorbida), c.absorbida);
        EXPECT_EQ(f2(r.ePerdida), c.perduda);
        EXPECT_NEAR(r.d1, c.d1, 5e-5);
        EXPECT_NEAR(r.d2, c.d2, 5e-5);
        EXPECT_EQ(f2(100 * r.fraccio), c.fraccio);
        EXPECT_EQ(f2(r.produccio), c.produccio);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(FChart, TheCorrelationItself)
{
    // Worked January (sun hours) and the year before the limit.
    EXPECT_NEAR(fraccioFChart(0.58264, 0.76339), 0.472046, 5e-6);
    EXPECT_NEAR(fraccioFChart(9139.55 / 4838.37, 10737.89 / 4838.37), 1.0791, 5e-5);
}

TEST_F(FChart, KandTheWorkedFactors)
{
    const ResultatACS r = Recalcular(exemple(31, 8, "10", 3)).resultat;
    EXPECT_NEAR(r.k1, 1.10668, 5e-6);
    EXPECT_NEAR(r.k2, 0.86978, 5e-6);
}

TEST_F(FChart, ADemandThatCannotBeReadShowsItsBoxAndGivesNothing)
{
    EntradaACS e = exemple(31, 8, "10", 3);
    e.unitats = "-";
    const ResultatACS r = Recalcular(e).resultat;
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - Calcul_Demanda"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::None);
    const double tots[] = {r.demanda, r.eAbsorbida, r.ePerdida, r.d1, r.d2, r.k1, r.k2, r.fraccio, r.produccio};
    for (double v : tots)
        EXPECT_EQ(v, 0.0);
}

TEST_F(FChart, DemandOfZeroOrBelowStopsTheChain)
{
    EntradaACS e = exemple(31, 60, "10", 3); // mains water above the use temperature
    const ResultatACS r = Recalcular(e).resultat;
    EXPECT_LT(r.demanda, 0);
    EXPECT_EQ(r.eAbsorbida, 0.0);
    EXPECT_EQ(r.ePerdida, 0.0);
    EXPECT_EQ(r.fraccio, 0.0);
    EXPECT_EQ(r.produccio, 0.0);
    // No period recognised yet: no days, no demand.
    EXPECT_EQ(Recalcular(exemple(0, 8, "10", 3)).resultat.demanda, 0.0);
}

TEST_F(FChart, ANegativeStorageFailsTheLostEnergyStep)
{
    EntradaACS e = exemple(31, 8, "10", 3);
    e.acumSolar = "-200";
    const ResultatACS r = Recalcular(e).resultat;
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - Calcul_EnergiaPerduda"));
    EXPECT_EQ(r.k1, 0.0);
    EXPECT_EQ(r.ePerdida, 0.0);
    EXPECT_EQ(r.fraccio, 0.0);
    EXPECT_EQ(f2(r.eAbsorbida), "264,63");
}

TEST_F(FChart, ThePeriodTable)
{
    int dies = 0;
    for (int m = 0; m < 12; ++m)
        dies += periodesACS()[m].dies;
    EXPECT_EQ(dies, 365);
    EXPECT_EQ(periodeACS("Anual")->dies, 365);
    EXPECT_EQ(periodeACS("Anual")->horesSol, 8.75);
    EXPECT_EQ(periodeACS("Febrer")->dies, 28);
    EXPECT_EQ(periodeACS("Març")->periode, 3);
    EXPECT_EQ(periodeACS("gener"), nullptr); // exact, case too
    EXPECT_EQ(periodeACS(""), nullptr);
}

// Period and location as the window changes them: the lookups, the daily
// radiation shown with two decimals, then the chain.
ResultatACS periode(db::Connection& cn, const QString& mes, const QString& ubicacio)
{
    const PeriodeACS* p = periodeACS(mes);
    const DadesPeriode d = Calcul_DadesPeriode(cn, ubicacio, p->periode);
    const std::optional<double> rad = Calcul_RadiacioMes(cn, d.idUbicacion, "0", "45", p->periode, 0);
    const double mostrada = vb::parseNumber(vb::Format(rad.value_or(0), "##,##0.00")).value();
    EntradaACS e = exemple(p->dies, d.tempAiguaFreda, d.tempAmbient, mostrada);
    e.captadors = "2";
    return Recalcular(e).resultat;
}

TEST_F(FChart, EachMonthIsLimitedToTheDemand)
{
    sembraProva();
    // July: 1,073 before the limit.
    const ResultatACS juliol = periode(cn(), "Juliol", "Prova");
    EXPECT_EQ(juliol.fraccio, 1.0);
    EXPECT_DOUBLE_EQ(juliol.produccio, juliol.demanda);
    EXPECT_NEAR(fraccioFChart(juliol.d1, juliol.d2), 1.073, 5e-4);
    // January as the worked example.
    EXPECT_EQ(f2(100 * periode(cn(), "Gener", "Prova").fraccio), "37,26");
    // The year in one pass over the annual means.
    EXPECT_EQ(f2(100 * periode(cn(), "Anual", "Prova").fraccio), "57,23");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(FChart, LookupsOfThePeriodAndTheRadiation)
{
    sembraProva();
    const DadesPeriode gener = Calcul_DadesPeriode(cn(), "prova", 1); // names compare without case
    EXPECT_EQ(gener.idUbicacion, 900);
    EXPECT_EQ(gener.tempAmbient, "10");
    EXPECT_EQ(gener.tempAiguaFreda, 8.0);
    EXPECT_EQ(Calcul_DadesPeriode(cn(), "Prova", 13).tempAmbient, "13,75");

    const DadesPeriode cap = Calcul_DadesPeriode(cn(), "Enlloc", 1);
    EXPECT_EQ(cap.idUbicacion, 0);
    EXPECT_EQ(cap.tempAmbient, QString()); // missing, not 0
    EXPECT_EQ(cap.tempAiguaFreda, std::nullopt);
    EXPECT_EQ(cap.falten.missatge, QStringLiteral("No hi ha cap ubicació «Enlloc» a la base de dades."));
    // No location chosen yet: nothing is missing, the ambient is 0.
    const DadesPeriode cap2 = Calcul_DadesPeriode(cn(), "", 1);
    EXPECT_EQ(cap2.tempAmbient, "0");
    EXPECT_EQ(cap2.falten.missatge, QString());
    const DadesPeriode senseMes = Calcul_DadesPeriode(cn(), "Prova", 0);
    EXPECT_EQ(senseMes.idUbicacion, 900);
    EXPECT_EQ(senseMes.tempAmbient, "0");

    struct Cas
    {
        const char *orientacio, *inclinacio;
        qint16 periode;
        std::optional<double> esperat;
    };
    const Cas casos[] = {
        {"0", "45", 7, 8.0},        // 28,8 MJ / 3,6
        {"0", "45", 0, 1.5},        // no period: the radiation as it was
        {"30", "45", 7, 0.0},       // no row
        {"", "45", 7, std::nullopt}, // blank azimuth: no change
        {"0", " ", 7, std::nullopt},
        {"-", "45", 7, 0.0},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(std::string(c.orientacio) + "/" + c.inclinacio);
        const std::optional<double> r = Calcul_RadiacioMes(cn(), 900, c.orientacio, c.inclinacio, c.periode, 1.5);
        ASSERT_EQ(r.has_value(), c.esperat.has_value());
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.esperat);
        }
    }
    // Two rows for one plane: 0.
    sembra({"INSERT INTO RadiacionSolar (IdUbicacion, Orientacion, Inclinacion, Julio) VALUES (900, 0, 45, 1)"});
    EXPECT_EQ(Calcul_RadiacioMes(cn(), 900, "0", "45", 7, 1.5), 0.0);
}

// Ten dwellings of 112 litres a day at 45 ºC, eight collectors of 2 m² facing
// south-east at 45º, 1.000 litres of storage, at every location in July and January.
TEST_F(FChart, EveryLocationGivesAFractionInJulyAndJanuary)
{
    db::Recordset rs = cn().openRecordset(QStringLiteral("SELECT Ubicacion FROM Ubicaciones ORDER BY Id"));
    ASSERT_EQ(rs.RecordCount(), 78);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString ubicacio = rs.asString("Ubicacion");
        for (const char* mes : {"Juliol", "Gener"}) {
            SCOPED_TRACE(ubicacio.toStdString() + " " + mes);
            const PeriodeACS* p = periodeACS(QString::fromUtf8(mes));
            EXPECT_EQ(mancancesACS(cn(), ubicacio, p->periode, "-30", "45").missatge, QString());
            const DadesPeriode d = Calcul_DadesPeriode(cn(), ubicacio, p->periode);
            const std::optional<double> rad = Calcul_RadiacioMes(cn(), d.idUbicacion, "-30", "45", p->periode, 0);
            ASSERT_TRUE(rad.has_value());
            EXPECT_GT(*rad, 0);
            EXPECT_GT(d.tempAiguaFreda.value_or(0), 0);
            EntradaACS e = exemple(p->dies, d.tempAiguaFreda, d.tempAmbient, *rad);
            e.consum = "112";
            e.tempACS = "45";
            e.acumSolar = "1000";
            e.captadors = "8";
            const ResultatACS r = Recalcular(e).resultat;
            EXPECT_GT(r.demanda, 0);
            EXPECT_GT(r.fraccio, 0);
            EXPECT_LE(r.fraccio, 1);
        }
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// What the message names, and which data it lacks, one case at a time; a Null
// value is no failure box.
TEST_F(FChart, TheMessageNamesWhatIsMissing)
{
    sembraProva();
    sembra({"INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (901, 'Buida')",
            "INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (902, 'Sense aigua')",
            "INSERT INTO Temperaturas (IdUbicacion, TM_Enero) VALUES (902, 9)"});
    struct Cas
    {
        const char *ubicacio, *orientacio, *inclinacio;
        qint16 periode;
        bool ambient, aiguaFreda, radiacio;
        QString missatge;
    };
    const QString senseRadiacio = QStringLiteral("No hi ha dades de radiació solar de la ubicació «Sense aigua» per "
                                                 "al període Gener, l'azimut 0º i la inclinació 45º.");
    const QList<Cas> casos{
        {"Prova", "0", "45", 1, false, false, false, QString()},
        {"", "0", "45", 1, false, false, false, QString()},      // no location yet
        {"Prova", "0", "45", 0, false, false, false, QString()}, // no period yet
        {"Prova", "", "45", 1, false, false, false, QString()},  // azimuth not given yet
        {"Enlloc", "0", "45", 1, true, true, true,
         QStringLiteral("No hi ha cap ubicació «Enlloc» a la base de dades.")},
        {"Buida", "", "45", 1, true, true, false, QStringLiteral("No hi ha dades climàtiques de la ubicació «Buida».")},
        {"Sense aigua", "", "45", 1, false, true, false,
         QStringLiteral("Falten dades de la ubicació «Sense aigua» per al període Gener: la temperatura de l'aigua "
                        "de xarxa.")},
        {"Sense aigua", "", "45", 2, true, true, false,
         QStringLiteral("Falten dades de la ubicació «Sense aigua» per al període Febrer: la temperatura ambient i "
                        "la temperatura de l'aigua de xarxa.")},
        // Both: one message, the climate first.
        {"Sense aigua", "0", "45", 1, false, true, true,
         QStringLiteral("Falten dades de la ubicació «Sense aigua» per al període Gener: la temperatura de l'aigua "
                        "de xarxa. ") +
             senseRadiacio},
        {"Prova", "30", "45", 1, false, false, true,
         QStringLiteral("No hi ha dades de radiació solar de la ubicació «Prova» per al període Gener, l'azimut 30º "
                        "i la inclinació 45º.")},
        {"Prova", "0", "47", 13, false, false, true,
         QStringLiteral("No hi ha dades de radiació solar de la ubicació «Prova» per al període Anual, l'azimut 0º i "
                        "la inclinació 47º.")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(std::string(c.ubicacio) + " " + c.orientacio + "/" + c.inclinacio);
        const MancancesACS m = mancancesACS(cn(), c.ubicacio, c.periode, c.orientacio, c.inclinacio);
        EXPECT_EQ(m.missatge, c.missatge);
        EXPECT_EQ(m.ambient, c.ambient);
        EXPECT_EQ(m.aiguaFreda, c.aiguaFreda);
        EXPECT_EQ(m.radiacio, c.radiacio);
    }
    // The lookups leave a Null alone: no box on top of the message.
    ErrorScope scope;
    const DadesPeriode d = Calcul_DadesPeriode(cn(), "Sense aigua", 1);
    EXPECT_EQ(d.tempAmbient, "9");
    EXPECT_EQ(d.tempAiguaFreda, std::nullopt);
    EXPECT_EQ(d.falten.missatge, casos[6].missatge);
    EXPECT_FALSE(scope.pending());
}

// Per datum missing, what the chain leaves without a value: what is computed
// from it, and nothing else.
TEST_F(FChart, MissingDataLeavesWhatStandsOnItWithoutAValue)
{
    const std::vector<int> calculats{vRadiacioMensual, vDemanda, vEAbsorbida, vD1, vK1,
                                     vK2,              vEPerdida, vD2,        vFraccio, vProduccio};
    struct Cas
    {
        const char* nom;
        MancancesACS falten;
        std::vector<int> sense;
    };
    const Cas casos[] = {
        {"ambient", {true, false, false, QStringLiteral("a")}, {vK2, vEPerdida, vD2, vFraccio, vProduccio}},
        {"mains water",
         {false, true, false, QStringLiteral("b")},
         {vDemanda, vEAbsorbida, vD1, vK1, vK2, vEPerdida, vD2, vFraccio, vProduccio}},
        {"radiation",
         {false, false, true, QStringLiteral("c")},
         {vRadiacioMensual, vEAbsorbida, vD1, vFraccio, vProduccio}},
    };
    const ResultatACS complet = Recalcular(exemple(31, 8, "10", 3)).resultat;
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        EntradaACS e = exemple(31, c.falten.aiguaFreda ? std::nullopt : std::optional<double>(8),
                               c.falten.ambient ? QString() : QStringLiteral("10"), 3);
        e.falten = c.falten;
        const CalculACS r = Recalcular(e);
        EXPECT_EQ(r.dadesQueFalten, c.falten.missatge);
        for (int v : calculats)
            EXPECT_EQ(r.senseDades[size_t(v)], std::find(c.sense.begin(), c.sense.end(), v) != c.sense.end()) << v;
        // What does not stand on it keeps the worked example's figures.
        if (!r.senseDades[vDemanda]) {
            EXPECT_EQ(f2(r.resultat.demanda), "454,19");
        }
        if (!r.senseDades[vEAbsorbida]) {
            EXPECT_EQ(f2(r.resultat.eAbsorbida), "264,63");
        }
        if (!r.senseDades[vK1]) {
            EXPECT_NEAR(r.resultat.k1, 1.10668, 5e-6);
        }
        if (!r.senseDades[vK2]) {
            EXPECT_NEAR(r.resultat.k2, complet.k2, 1e-12);
        }
        if (r.senseDades[vFraccio]) {
            EXPECT_EQ(r.resultat.fraccio, 0.0);
        }
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// Lleida without its climate row: the period's lookup gives no mains-water
// temperature and says why, and the chain gives no demand, only that reason.
TEST_F(FChart, MissingClimateGivesNoResult)
{
    ASSERT_TRUE(cn().execute(QStringLiteral(
        "DELETE FROM Temperaturas WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Lleida')")));
    const QString motiu = QStringLiteral("No hi ha dades climàtiques de la ubicació «Lleida».");
    const DadesPeriode d = Calcul_DadesPeriode(cn(), "Lleida", 1);
    EXPECT_NE(d.idUbicacion, 0);
    EXPECT_EQ(d.tempAiguaFreda, std::nullopt);
    EXPECT_EQ(d.tempAmbient, QString());
    EXPECT_EQ(d.falten.missatge, motiu);
    EntradaACS e = exemple(31, d.tempAiguaFreda, d.tempAmbient, 3);
    e.falten = d.falten;
    const CalculACS c = Recalcular(e);
    EXPECT_TRUE(c.senseDades[vDemanda]);
    EXPECT_TRUE(c.senseDades[vFraccio]);
    EXPECT_EQ(c.resultat.demanda, 0.0);
    EXPECT_EQ(c.dadesQueFalten, motiu);
    // Without the reason, the mains water absent still gives no demand.
    e.falten = {};
    e.tempAmbient = QStringLiteral("10");
    EXPECT_TRUE(Recalcular(e).senseDades[vDemanda]);
    EXPECT_FALSE(Recalcular(e).dadesQueFalten.isEmpty());
    EXPECT_EQ(mancancesACS(cn(), "Lleida", 1, "0", "45").missatge, motiu);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

} // namespace
} // namespace vorlu::test
