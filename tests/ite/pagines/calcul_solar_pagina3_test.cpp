// What the accepted solar calculation gives page 3: its figures in the boxes
// that still hold their defaults or the previous calculation's figures, never
// over a typed value, which is named when it differs.

#include "ite/wizard/CalculSolarPagina3.h"
#include "ite/wizard/Pagina3.h"
#include "ite/store/Registros.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vorlu {
namespace {

// An accepted calculation of the year: 4.838,37 kWh, 65,5 %, azimuth -15, tilt
// 45, two collectors of 2,01 m², 200 litres.
CalculoACSSolar calculAnual()
{
    CalculoACSSolar c;
    c.Mes = QStringLiteral("Anual");
    c.Demanda = 4838.37;
    c.Fraccion = 0.655;
    c.Orientacion = -15;
    c.Inclinacion = 45;
    c.Marca = QStringLiteral("Termicol");
    c.Modelo = QStringLiteral("T25US");
    c.Superficie = 2.01;
    c.Captadores = 2;
    c.VolumAcum = 200;
    return c;
}

TEST(CalculSolarPagina3, AnAnnualCalculationFillsTheDefaults)
{
    DadesPagina3 d = PerDefectePagina3();
    PortarCalculSolar(calculAnual(), d);
    EXPECT_EQ(d.DemandaAnual, QStringLiteral("4.838,37"));
    EXPECT_EQ(d.CoberturaAnual, QStringLiteral("65,50"));
    EXPECT_EQ(d.GrausDesvia1, QStringLiteral("-15"));
    EXPECT_EQ(d.GrausInclina1, QStringLiteral("45"));
    EXPECT_EQ(d.MarcaCaptador, QStringLiteral("Termicol"));
    EXPECT_EQ(d.ModelCaptador, QStringLiteral("T25US"));
    EXPECT_EQ(d.SuperfObertura, QStringLiteral("2,01"));
    EXPECT_EQ(d.NumCaptadors, QStringLiteral("2"));
    EXPECT_EQ(d.VolumAcumulacio, QStringLiteral("200"));
    // Nothing else moves.
    DadesPagina3 esperat = PerDefectePagina3();
    esperat.DemandaAnual = d.DemandaAnual;
    esperat.CoberturaAnual = d.CoberturaAnual;
    esperat.GrausDesvia1 = d.GrausDesvia1;
    esperat.GrausInclina1 = d.GrausInclina1;
    esperat.MarcaCaptador = d.MarcaCaptador;
    esperat.ModelCaptador = d.ModelCaptador;
    esperat.SuperfObertura = d.SuperfObertura;
    esperat.NumCaptadors = d.NumCaptadors;
    esperat.VolumAcumulacio = d.VolumAcumulacio;
    EXPECT_EQ(d, esperat);
}

TEST(CalculSolarPagina3, ATypedValueIsNeverOverwritten)
{
    DadesPagina3 d = PerDefectePagina3();
    d.DemandaAnual = QStringLiteral("5000");
    d.CoberturaAnual = QStringLiteral("0,0");
    d.GrausInclina1 = QStringLiteral("30");
    d.MarcaCaptador = QStringLiteral("Viessmann");
    d.NumCaptadors = QStringLiteral("3");
    d.VolumAcumulacio = QStringLiteral(" 300 ");
    PortarCalculSolar(calculAnual(), d);
    EXPECT_EQ(d.DemandaAnual, QStringLiteral("5000"));
    EXPECT_EQ(d.CoberturaAnual, QStringLiteral("0,0"));
    EXPECT_EQ(d.GrausInclina1, QStringLiteral("30"));
    EXPECT_EQ(d.MarcaCaptador, QStringLiteral("Viessmann"));
    EXPECT_EQ(d.NumCaptadors, QStringLiteral("3"));
    EXPECT_EQ(d.VolumAcumulacio, QStringLiteral(" 300 "));
    // The boxes still at their defaults take the calculation's values.
    EXPECT_EQ(d.ModelCaptador, QStringLiteral("T25US"));
    EXPECT_EQ(d.GrausDesvia1, QStringLiteral("-15"));
    // An emptied figure counts as a default too.
    d.DemandaAnual = QStringLiteral("  ");
    PortarCalculSolar(calculAnual(), d);
    EXPECT_EQ(d.DemandaAnual, QStringLiteral("4.838,37"));
}

TEST(CalculSolarPagina3, DemandAndCoverageOnlyFromTheWholeYear)
{
    struct Cas
    {
        const char* mes;
        double fraccio;
        double demanda;
        const char* demandaAnual;
        const char* cobertura;
    };
    const Cas casos[] = {
        {"Anual", 0.655, 4838.37, "4.838,37", "65,50"},
        {"Anual", 1.2, 4838.37, "4.838,37", "100,00"},  // limited to 100
        {"Anual", -0.05, 4838.37, "4.838,37", "0,00"},  // and to 0
        {"Anual", 0.12346, 123456.789, "123.456,79", "12,35"},
        {"Anual", 0.5, 0, "0", "0"},                    // no demand: no result to carry
        {"Gener", 0.655, 454.19, "0", "0"},             // a month stays out
        {"Juliol", 0.9, 300, "0", "0"},
    };
    for (const Cas& c : casos) {
        CalculoACSSolar calcul = calculAnual();
        calcul.Mes = QString::fromLatin1(c.mes);
        calcul.Fraccion = c.fraccio;
        calcul.Demanda = c.demanda;
        DadesPagina3 d = PerDefectePagina3();
        PortarCalculSolar(calcul, d);
        EXPECT_EQ(d.DemandaAnual, QString::fromLatin1(c.demandaAnual)) << c.mes << " " << c.demanda;
        EXPECT_EQ(d.CoberturaAnual, QString::fromLatin1(c.cobertura)) << c.mes << " " << c.fraccio;
        EXPECT_EQ(d.NumCaptadors, QStringLiteral("2")) << c.mes; // the rest comes from any period
    }
}

TEST(CalculSolarPagina3, TheRecordTakesOnlyWhatThePageWouldTake)
{
    ProyectoITE ite;
    ite.Pagina3 = -1;
    ite.DemandaAnual = QStringLiteral("0");
    ite.CoberturaAnual = QStringLiteral("80");
    ite.SuperfObertura = QStringLiteral("0"); // shown empty: takes the calculation's surface
    ite.PotEquivalent = QStringLiteral("0");  // shown empty, not carried: stays as stored
    ite.GrausInclina1 = QStringLiteral("35");
    ite.VolumAcumulacio = QString();
    PortarCalculSolar(calculAnual(), ite);
    EXPECT_EQ(ite.DemandaAnual, QStringLiteral("4.838,37"));
    EXPECT_EQ(ite.CoberturaAnual, QStringLiteral("80"));
    EXPECT_EQ(ite.SuperfObertura, QStringLiteral("2,01"));
    EXPECT_EQ(ite.PotEquivalent, QStringLiteral("0"));
    EXPECT_EQ(ite.GrausInclina1, QStringLiteral("35"));
    EXPECT_EQ(ite.VolumAcumulacio, QStringLiteral("200"));
    EXPECT_EQ(ite.MarcaCaptador, QStringLiteral("Termicol"));
}

// A second calculation: the values the first one carried follow it, typed ones
// stay and those that differ from it are named, in the page's order.
TEST(CalculSolarPagina3, CarriedValuesFollowTheNextCalculationAndTypedOnesAreNamed)
{
    const CalculoACSSolar primer = calculAnual();
    DadesPagina3 d = PerDefectePagina3();
    EXPECT_TRUE(PortarCalculSolar(primer, d).isEmpty());
    d.GrausInclina1 = QStringLiteral("30");         // typed, the next calculation says 40
    d.MarcaCaptador = QStringLiteral("Viessmann");  // typed, the next one keeps Termicol
    d.VolumAcumulacio = QStringLiteral("300");      // typed, as the next one says
    d.ModelCaptador = QStringLiteral(" T25US ");    // the first one's, with blanks

    CalculoACSSolar segon = primer;
    segon.Captadores = 3;
    segon.Fraccion = 0.8118;
    segon.Demanda = 3741.91;
    segon.Inclinacion = 40;
    segon.Orientacion = 0; // south: the box returns to its default
    segon.Modelo = QStringLiteral("T30US");
    segon.VolumAcum = 300;
    const QList<ValorEscrit3> escrits = PortarCalculSolar(segon, d, &primer);

    EXPECT_EQ(d.NumCaptadors, QStringLiteral("3"));
    EXPECT_EQ(d.DemandaAnual, QStringLiteral("3.741,91"));
    EXPECT_EQ(d.CoberturaAnual, QStringLiteral("81,18"));
    EXPECT_EQ(d.GrausDesvia1, QStringLiteral("0"));
    EXPECT_EQ(d.ModelCaptador, QStringLiteral("T30US"));
    EXPECT_EQ(d.SuperfObertura, QStringLiteral("2,01"));
    EXPECT_EQ(d.GrausInclina1, QStringLiteral("30"));
    EXPECT_EQ(d.MarcaCaptador, QStringLiteral("Viessmann"));
    EXPECT_EQ(d.VolumAcumulacio, QStringLiteral("300"));
    const QList<ValorEscrit3> esperats = {
        {QStringLiteral("Inclinació respecte l'horitzontal"), QStringLiteral("30"), QStringLiteral("40")},
        {QStringLiteral("MARCA, fila 1 de CAPTACIÓ"), QStringLiteral("Viessmann"), QStringLiteral("Termicol")},
    };
    EXPECT_EQ(escrits, esperats);

    // Without the first calculation every value that differs counts as typed.
    DadesPagina3 sense = PerDefectePagina3();
    PortarCalculSolar(primer, sense);
    EXPECT_EQ(PortarCalculSolar(segon, sense).size(), 6); // demand, coverage, tilt, model, number, store
    EXPECT_EQ(sense.NumCaptadors, QStringLiteral("2"));
}

// A monthly calculation after a yearly one: the demand and coverage the year
// carried return to their defaults; a typed demand stays and is not named,
// since the month gives none.
TEST(CalculSolarPagina3, AMonthAfterTheYearTakesBackTheYearsFigures)
{
    const CalculoACSSolar any = calculAnual();
    CalculoACSSolar mes = any;
    mes.Mes = QStringLiteral("Juliol");
    mes.Demanda = 300;
    const struct
    {
        const char* demanda; // on the page before the month
        const char* despres;
    } casos[] = {{"4.838,37", "0"}, {"5000", "5000"}, {"0", "0"}};
    for (const auto& c : casos) {
        DadesPagina3 d = PerDefectePagina3();
        PortarCalculSolar(any, d);
        d.DemandaAnual = QString::fromLatin1(c.demanda);
        EXPECT_TRUE(PortarCalculSolar(mes, d, &any).isEmpty()) << c.demanda;
        EXPECT_EQ(d.DemandaAnual, QString::fromLatin1(c.despres)) << c.demanda;
        EXPECT_EQ(d.CoberturaAnual, QStringLiteral("0")) << c.demanda;
        EXPECT_EQ(d.NumCaptadors, QStringLiteral("2")) << c.demanda;
    }
}

// A box the previous calculation filled and the user emptied is the user's:
// the next calculation leaves it empty and names it when it gives a value; a
// box the previous calculation never filled still takes the new value.
TEST(CalculSolarPagina3, AnEmptiedBoxStaysEmptyAndIsNamed)
{
    const CalculoACSSolar primer = calculAnual();
    DadesPagina3 d = PerDefectePagina3();
    PortarCalculSolar(primer, d);
    d.VolumAcumulacio.clear();
    d.GrausInclina1 = QStringLiteral("  ");
    d.ModelCaptador.clear();

    CalculoACSSolar segon = primer;
    segon.Modelo.clear(); // gives nothing for the emptied model: nothing to name
    const QList<ValorEscrit3> escrits = PortarCalculSolar(segon, d, &primer);
    EXPECT_EQ(d.VolumAcumulacio, QString());
    EXPECT_EQ(d.GrausInclina1, QStringLiteral("  "));
    EXPECT_EQ(d.ModelCaptador, QString());
    const QList<ValorEscrit3> esperats = {
        {QStringLiteral("Inclinació respecte l'horitzontal"), QStringLiteral("  "), QStringLiteral("45")},
        {QStringLiteral("Volum d'acumulació total"), QString(), QStringLiteral("200")},
    };
    EXPECT_EQ(escrits, esperats);
    EXPECT_EQ(MissatgeValorsEscrits(escrits),
              QStringLiteral("Pàgina 3 conserva valors escrits a mà que no coincideixen amb el càlcul:\n"
                             "«Inclinació respecte l'horitzontal»: pàgina buida, càlcul 45\n"
                             "«Volum d'acumulació total»: pàgina buida, càlcul 200"));

    // A month first (no demand carried), then the year: the demand box was
    // never filled, so it takes the year's figure.
    CalculoACSSolar mes = primer;
    mes.Mes = QStringLiteral("Juliol");
    DadesPagina3 m = PerDefectePagina3();
    PortarCalculSolar(mes, m);
    EXPECT_EQ(m.DemandaAnual, QStringLiteral("0"));
    EXPECT_TRUE(PortarCalculSolar(primer, m, &mes).isEmpty());
    EXPECT_EQ(m.DemandaAnual, QStringLiteral("4.838,37"));
}

// A typed value equal to the calculation's as a number is no mismatch; texts
// that are no number compare as texts and are kept.
TEST(CalculSolarPagina3, EqualNumbersAreNoMismatch)
{
    const struct
    {
        const char* volum;
        bool nomenat;
    } casos[] = {
        {"200", false}, {"200,0", false}, {" 200,00 ", false}, {"2.000", true}, {"200 l", true},
        {"aprox. 200", true}, {"-", true}, {"300", true}, {"1.5", true},
    };
    for (const auto& c : casos) {
        DadesPagina3 d = PerDefectePagina3();
        d.VolumAcumulacio = QString::fromUtf8(c.volum);
        const QList<ValorEscrit3> escrits = PortarCalculSolar(calculAnual(), d);
        EXPECT_EQ(d.VolumAcumulacio, QString::fromUtf8(c.volum)) << c.volum;
        const bool nomenat = std::any_of(escrits.begin(), escrits.end(), [](const ValorEscrit3& e) {
            return e.nom == QStringLiteral("Volum d'acumulació total");
        });
        EXPECT_EQ(nomenat, c.nomenat) << c.volum;
    }
    // The demand as the annex prints it, typed without the thousands point.
    DadesPagina3 d = PerDefectePagina3();
    d.DemandaAnual = QStringLiteral("4838,37");
    EXPECT_TRUE(PortarCalculSolar(calculAnual(), d).isEmpty());
}

// Which page 3 still takes a calculation when it opens: one never accepted and
// never given one, as a new certificate or the reset record holds it.
TEST(CalculSolarPagina3, APageNeverAcceptedTakesTheCalculation)
{
    const qint16 crear = 1, modificar = 2, veure = 4;
    ProyectoITE reset; // every text empty, flag 0
    ProyectoITE acceptada = reset; // accepted with no object ticked: the figures "0"
    EscriurePagina3(PerDefectePagina3(), acceptada);
    ProyectoITE buidada = acceptada; // the same, every figure emptied but one
    buidada.DemandaAnual.clear();
    buidada.VolumAcumulacio.clear();
    ProyectoITE marcada = reset;
    marcada.Pagina3 = -1;
    const struct
    {
        qint16 accio;
        const ProyectoITE* ite;
        bool perOmplir;
    } casos[] = {
        {crear, &reset, true},      {crear, &marcada, false},     {modificar, &reset, true},
        {modificar, &marcada, false}, {modificar, &acceptada, false}, {modificar, &buidada, false},
        {veure, &reset, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pagina3PerOmplir(c.accio, *c.ite), c.perOmplir) << c.accio << " " << (&c - casos);
}

TEST(CalculSolarPagina3, TheMessageNamesEachTypedValue)
{
    const QList<ValorEscrit3> escrits = {
        {QStringLiteral("Volum d'acumulació total"), QStringLiteral(" 300 "), QStringLiteral("200")},
        {QStringLiteral("QUANTITAT, fila 1 de CAPTACIÓ"), QStringLiteral("4"), QStringLiteral("3")},
    };
    EXPECT_EQ(MissatgeValorsEscrits(escrits),
              QStringLiteral("Pàgina 3 conserva valors escrits a mà que no coincideixen amb el càlcul:\n"
                             "«Volum d'acumulació total»: pàgina 300, càlcul 200\n"
                             "«QUANTITAT, fila 1 de CAPTACIÓ»: pàgina 4, càlcul 3"));
}

} // namespace
} // namespace vorlu
