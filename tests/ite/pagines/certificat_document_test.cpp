// The ITE certificate prints what its pages show: page 2's building block on
// sheet 1, and on sheet 2 what the accepted solar calculations of the year gave
// page 3, as the calculation's annex states them; read back from the exported PDF.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "platform/error/ErrorScope.h"
#include "reports/CatalogoInformes.h"
#include "reports/Informe.h"
#include "tests/calc/solar_heating/CalculHubFixture.h"
#include "tests/support/PdfTools.h"

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace vorlu::test {
namespace {

// The f-chart of a whole year for a hot-water system, worked from the published
// method: demand from the water heated (1 kcal per kg and degree), absorbed energy with the angle and
// exchanger factors (0,96 and 0,95), losses over every hour of the year with the
// storage and temperature corrections, then the correlation limited to 0..1.
struct FChartAnual
{
    double demanda;  // kWh
    double fraccio;  // 0..1
};
FChartAnual fchartAnual(double consumidors, double litres, double tAcs, double tXarxa, double tAmbient,
                        double radiacioDia, double captadors, double superficie, double guany, double perdues,
                        double acumulacio)
{
    const double dies = 365;
    const double aigua = consumidors * litres * dies;         // litres (kg) a year
    const double demanda = aigua * (tAcs - tXarxa) / 860; // 1 kcal/(kg·K), 860 kcal a kWh
    const double area = captadors * superficie;
    const double absorbida = area * guany * 0.96 * 0.95 * radiacioDia * dies;
    const double k1 = std::pow(acumulacio / (75 * area), -0.25);
    const double k2 = (11.6 + 1.18 * tAcs + 3.86 * tXarxa - 2.32 * tAmbient) / (100 - tAmbient);
    const double perduda = area * perdues * 0.95 * (100 - tAmbient) * 24 * dies / 1000 * k1 * k2;
    const double d1 = absorbida / demanda;
    const double d2 = perduda / demanda;
    const double f = 1.029 * d1 - 0.065 * d2 - 0.245 * d1 * d1 + 0.0018 * d2 * d2 + 0.0215 * d1 * d1 * d1;
    return {demanda, std::clamp(f, 0.0, 1.0)};
}

// A figure with two decimals, a decimal comma and thousands points: 4965.69 as "4.965,69".
QString dosDecimals(double v)
{
    QString t = QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    for (int i = t.indexOf(QLatin1Char(',')) - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char('.'));
    return t;
}

class CertificatDocument : public CalculOnTheHub<frmACSSolar>
{
protected:
    CertificatDocument()
        : CalculOnTheHub({&registrarFrmACSSolar, QStringLiteral("frmACSSolar"), &frmCalcul::cmd2,
                          [] { gACSSolar = {}; }})
    {
    }

    void SetUp() override
    {
        CalculOnTheHub::SetUp();
        const QDir fuente(QStringLiteral(VORLU_RPT_SOURCE));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("rpt"))));
        for (const QString& f : fuente.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
            QFile::remove(folder.file(QStringLiteral("rpt/") + f));
            ASSERT_TRUE(QFile::copy(fuente.filePath(f), folder.file(QStringLiteral("rpt/") + f)));
        }
    }

    // The document of a report window for the saved certificate 1, exported as
    // PDF and read back as its text (blanks simplified).
    QString documentPDF(const char* finestra, qint16 tipus)
    {
        const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(finestra));
        EntornoInforme entorn;
        entorn.cadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                folder.file(QStringLiteral("vorlu.mdb"));
        entorn.carpetaPlantillas = folder.file(QStringLiteral("rpt"));
        ErrorScope scope;
        const auto doc = CargarDocumento(v, 1, tipus, entorn);
        EXPECT_TRUE(doc) << scope.failure().description.toStdString();
        if (!doc)
            return {};
        const QString ruta = folder.file(QStringLiteral("%1.pdf").arg(QLatin1String(finestra)));
        EXPECT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
        return textoPDF(ruta).simplified();
    }

    // The test location: a year of 13,75 °C, mains water at 11 °C and 15,3 MJ/m²
    // a day on a collector facing south at 45°.
    void sembraProva()
    {
        exec(QStringLiteral("INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (900, 'Prova')"));
        exec(QStringLiteral("INSERT INTO Temperaturas (IdUbicacion, TM_Anual, AF_Anual) VALUES (900, 13.75, 11)"));
        exec(QStringLiteral("INSERT INTO RadiacionSolar (IdUbicacion, Orientacion, Inclinacion, Anual) "
                            "VALUES (900, 0, 45, 15.3)"));
    }

    // The solar calculation of the year: 10 consumers of 30 litres at 50 °C, two
    // collectors of 2 m² (gain 0,78, losses 4,53), a store of 200 litres; then
    // the number of collectors given.
    void calculAnual(frmACSSolar* w, const QString& captadors = QStringLiteral("2"))
    {
        w->cboUbicacio->setEditText(QStringLiteral("Prova"));
        w->cboMes->setCurrentText(QStringLiteral("Anual"));
        w->cboMes_Click();
        w->cboOrientacio->setEditText(QStringLiteral("0"));
        w->cboInclinacio->setEditText(QStringLiteral("45"));
        w->txtUnitats->setText(QStringLiteral("10"));
        w->txtConsumACS->setText(QStringLiteral("30"));
        w->txtTempACS->setText(QStringLiteral("50"));
        w->txtCaptadors->setText(QStringLiteral("2"));
        w->txtSuperficie->setText(QStringLiteral("2"));
        w->txtFactorGuany->setText(QStringLiteral("0,78"));
        w->txtFactorEficiencia->setText(QStringLiteral("4,53"));
        w->txtAcumSolar->setText(QStringLiteral("200"));
        EXPECT_EQ(w->txtRadiacio->text(), QStringLiteral("4,25"));
        w->txtCaptadors->setText(captadors);
        w->cmdAceptar->click();
    }

    // The messages shown since the last clear.
    QString missatges() { return dialogs.messageTexts().join(QStringLiteral(" | ")); }
};

// Page 2's building block on sheet 1, and the page as saved when it reopens.
TEST_F(CertificatDocument, PageTwosBlockIsPrintedOnSheetOneAndReopensAsSaved)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        page->chkSiNova->setChecked(true);
        page->chkItRite->setChecked(true);
        page->chkRefAltres->setChecked(true);
        page->txtRefAltres->setText(QStringLiteral("Substitució de cremadors"));
        page->chkAltres1->setChecked(true);
        page->txtUtilsAltres->setText(QStringLiteral("Local comercial"));
        page->txtNumIndividuals->setText(QStringLiteral("24"));
    });
    EXPECT_EQ(gTipoCertificado, tipus::ITESenseSolar);
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);

    const QString full1 = documentPDF("frmRptRiteES", tipus::ITESenseSolar);
    for (const char* esperat : {"Nova planta: ☒ Sí ☐ No", "☒ Compliment de la IT del RITE",
                                "☒ Altres: Substitució de cremadors", "☒ Altres: Local comercial",
                                "Nombre d'instal·lacions individuals: 24"})
        EXPECT_TRUE(full1.contains(QString::fromUtf8(esperat))) << esperat << "\n" << full1.toStdString();

    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITESenseSolar);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_TRUE(page->chkSiNova->isChecked());
        EXPECT_FALSE(page->chkNoNova->isChecked());
        EXPECT_TRUE(page->chkItRite->isChecked());
        EXPECT_TRUE(page->chkRefAltres->isChecked());
        EXPECT_EQ(page->txtRefAltres->text(), QStringLiteral("Substitució de cremadors"));
        EXPECT_EQ(page->txtUtilsAltres->text(), QStringLiteral("Local comercial"));
        EXPECT_EQ(page->txtNumIndividuals->text(), QStringLiteral("24"));
        page->cmdCancelar->click();
    });
}

// Page 3 accepted with a store typed by hand; then a calculation of the whole
// year: its demand, coverage, orientation and collectors reach the certificate
// without page 3 being opened again, the typed store stays.
TEST_F(CertificatDocument, AnAnnualCalculationIsPrintedOnSheetTwoAndATypedValueSurvivesIt)
{
    sembraProva();
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        p->chkAcs->setChecked(true);
        p->findChild<QLineEdit*>(QStringLiteral("txtAcumVolum"))->setText(QStringLiteral("300"));
    });
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    ASSERT_EQ(gCalculACSSolar, -1);

    const FChartAnual esperat = fchartAnual(10, 30, 50, 11, 13.75, 15.3 / 3.6, 2, 2, 0.78, 4.53, 200);
    const QString demanda = dosDecimals(esperat.demanda);
    const QString cobertura = dosDecimals(100 * esperat.fraccio);
    ASSERT_GT(esperat.fraccio, 0.3);
    ASSERT_LT(esperat.fraccio, 0.9);
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);

    const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
    // Section 6.3's values with their units, and the store of 6.6.
    for (const QString& v : {QStringLiteral("Demanda energètica anual estimada"), QStringLiteral("%1 kWh").arg(demanda),
                             QStringLiteral("%1 %").arg(cobertura), QStringLiteral("300 l")})
        EXPECT_TRUE(full2.contains(v)) << v.toStdString() << "\n" << full2.toStdString();

    // Reopened, page 3 shows what was saved.
    gACSSolar = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    onPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        const auto text = [p](const char* nom) { return p->findChild<QLineEdit*>(QLatin1String(nom))->text(); };
        EXPECT_EQ(text("txtDemandaAnual"), demanda);
        EXPECT_EQ(text("txtCoberturaAnual"), cobertura);
        EXPECT_EQ(text("txtDesviacio1"), QStringLiteral("0"));
        EXPECT_EQ(text("txtInclina1"), QStringLiteral("45"));
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("2"));
        EXPECT_EQ(p->txtSuperficieObertura->text(), QStringLiteral("2"));
        EXPECT_EQ(text("txtAcumVolum"), QStringLiteral("300"));
        p->cmdCancelar->click();
    });
}

// The design changes after the certificate was saved: a second calculation with
// three collectors. Sheet 2 and the calculation's annex then state the same
// collectors, demand and coverage; the store typed on page 3 stays, and each
// calculation names it in its one message.
TEST_F(CertificatDocument, ASecondCalculationIsFollowedBySheetTwoAsByTheAnnex)
{
    sembraProva();
    const QString kMissatge =
        QStringLiteral("Pàgina 3 conserva valors escrits a mà que no coincideixen amb el càlcul:\n"
                       "«Volum d'acumulació total»: pàgina 300, càlcul 200");
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        p->chkAcs->setChecked(true);
        p->findChild<QLineEdit*>(QStringLiteral("txtAcumVolum"))->setText(QStringLiteral("300"));
    });
    dialogs.clear();
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kMissatge});
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("ACSSolar"), QStringLiteral("IdProyecto = 1")), 1) << missatges().toStdString();

    // Modified: the calculation again, with three collectors.
    gITE = {};
    gACSSolar = {};
    gCalculACSSolar = 0;
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    ASSERT_EQ(gCalculACSSolar, -1);
    dialogs.clear();
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [this](frmACSSolar* w) {
            EXPECT_EQ(w->txtCaptadors->text(), QStringLiteral("2"));
            calculAnual(w, QStringLiteral("3"));
        });
    });
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kMissatge});
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);

    const FChartAnual esperat = fchartAnual(10, 30, 50, 11, 13.75, 15.3 / 3.6, 3, 2, 0.78, 4.53, 200);
    const FChartAnual abans = fchartAnual(10, 30, 50, 11, 13.75, 15.3 / 3.6, 2, 2, 0.78, 4.53, 200);
    ASSERT_GT(esperat.fraccio - abans.fraccio, 0.05);
    const QString demanda = dosDecimals(esperat.demanda);
    const QString cobertura = dosDecimals(100 * esperat.fraccio);

    // Sheet 2: demand and coverage, then row 1 of the collectors (surface 2,
    // quantity 3) before the empty rows 2 and 3.
    const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
    for (const QString& v : {QStringLiteral("%1 kWh").arg(demanda), QStringLiteral("%1 %").arg(cobertura),
                             QStringLiteral("EQUIVALENT (kW) 1 2 3 2 3"), QStringLiteral("300 l")})
        EXPECT_TRUE(full2.contains(v)) << v.toStdString() << "\n" << full2.toStdString();
    EXPECT_FALSE(full2.contains(QStringLiteral("%1 %").arg(dosDecimals(100 * abans.fraccio)))) << full2.toStdString();

    const QString annex = documentPDF("frmRptACSSolar", tipus::ITE);
    // The collectors' line: their number, then the surface of each.
    for (const QString& v : {QStringLiteral("Coeficient de pèrdues 3 2,00 m²"), QStringLiteral("Demanda energètica %1 kWh").arg(demanda),
                             QStringLiteral("FRACCIÓ SOLAR %1%").arg(cobertura)})
        EXPECT_TRUE(annex.contains(v)) << v.toStdString() << "\n" << annex.toStdString();
}

// An empty certificate's sheets 1 and 3 print nothing for the "." that page 2's
// refrigerant and page 4's supplying company hold until the user types; the
// record keeps it.
TEST_F(CertificatDocument, AnEmptyCertificatePrintsNoLoneDot)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2*) {});
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);
    EXPECT_EQ(stored(QStringLiteral("RiteES"), QStringLiteral("NumIdentificacio"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("."));
    EXPECT_EQ(stored(QStringLiteral("RiteES"), QStringLiteral("NomEmpresa2"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("."));

    for (const char* full : {"frmRptRiteES", "frmRptRiteES3"}) {
        const QString text = documentPDF(full, tipus::ITESenseSolar);
        ASSERT_FALSE(text.isEmpty()) << full;
        EXPECT_FALSE(text.split(QLatin1Char(' ')).contains(QStringLiteral("."))) << full << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace vorlu::test
