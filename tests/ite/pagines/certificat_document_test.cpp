// The ITE certificate prints what its pages show: page 2's building block on
// sheet 1, and on sheet 2 what the accepted solar calculations of the year gave
// page 3, as the calculation's annex states them; read back from the exported PDF.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "platform/error/ErrorScope.h"
#include "reports/CatalogoInformes.h"
#include "reports/Informe.h"
#include "tests/calc/solar_heating/CalculHubFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/MenuEnganxar.h"
#include "tests/support/PdfTools.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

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

    // Certificate 1 opened again to be modified, loaded from the database alone.
    frmRiteES* reobreCertificat1(qint16 tipusCertificat = tipus::ITE)
    {
        gITE = {};
        gACSSolar = {};
        gCalculACSSolar = 0;
        gIdProyecto = 1;
        return openHub(accio::Modificar, tipusCertificat);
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
    hub = reobreCertificat1();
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

// The collector cells are text: whatever their key filters let through is
// accepted with no message, saved, shown again and printed exactly as typed.
TEST_F(CertificatDocument, CollectorCellsKeepWhatTheUserTyped)
{
    // Thirty digits: two lines of the cell on sheet 2.
    const QString llarg = QStringLiteral("1234567890").repeated(3);
    struct Cas
    {
        QLineEdit* frmRiteESP3::*cell;
        QString ProyectoITE::*membre;
        const char* columna;
        const char* taula;
        QString text;
    };
    const Cas casos[] = {
        {&frmRiteESP3::txtNumCaptadors, &ProyectoITE::NumCaptadors, "NumCaptadors", "RiteES2", QStringLiteral("-")},
        {&frmRiteESP3::txtSuperficieObertura, &ProyectoITE::SuperfObertura, "SuperfObertura", "RiteES2", QStringLiteral("1.5")},
        {&frmRiteESP3::txtPotEquivalent, &ProyectoITE::PotEquivalent, "PotEquivalent", "RiteES2", QStringLiteral("-2")},
        {&frmRiteESP3::txtNumCaptadors2, &ProyectoITE::NumCaptadors2, "NumCaptadors2", "RiteES3", QStringLiteral("2-")},
        {&frmRiteESP3::txtSuperficieObertura2, &ProyectoITE::SuperfObertura2, "SuperfObertura2", "RiteES3", QStringLiteral("2,5,1")},
        {&frmRiteESP3::txtPotEquivalent2, &ProyectoITE::PotEquivalent2, "PotEquivalent2", "RiteES3", QString()},
        {&frmRiteESP3::txtNumCaptadors3, &ProyectoITE::NumCaptadors3, "NumCaptadors3", "RiteES3", QStringLiteral("-2")},
        {&frmRiteESP3::txtSuperficieObertura3, &ProyectoITE::SuperfObertura3, "SuperfObertura3", "RiteES3", llarg},
        {&frmRiteESP3::txtPotEquivalent3, &ProyectoITE::PotEquivalent3, "PotEquivalent3", "RiteES3", QStringLiteral("0,0")},
    };
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        p->chkAcs->setChecked(true);
        p->txtMarcaCaptador->setText(QStringLiteral("Marca1"));
        p->txtMarcaCaptador2->setText(QStringLiteral("Marca2"));
        p->txtMarcaCaptador3->setText(QStringLiteral("Marca3"));
        for (const Cas& c : casos) {
            type(p->*c.cell, c.text); // through the key filters
            EXPECT_EQ((p->*c.cell)->text(), c.text) << c.columna;
        }
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    EXPECT_EQ(gITE.Pagina3, -1);
    EXPECT_TRUE(hub->cmd4->isEnabled());
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES3"), QStringLiteral("IdProyecto = 1")), 1) << missatges().toStdString();
    for (const Cas& c : casos)
        EXPECT_EQ(stored(QLatin1String(c.taula), QLatin1String(c.columna), QStringLiteral("IdProyecto = 1"))
                      .toString(),
                  c.text)
            << c.columna;

    // Sheet 2's three rows of collectors, as typed; the long surface wraps inside
    // its cell, so its lines come between the row's other values.
    const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
    for (const QString& fila : {QStringLiteral("1 Marca1 1.5 -2 -"), QStringLiteral("2 Marca2 2,5,1 2- 3 Marca3")})
        EXPECT_TRUE(full2.contains(fila)) << fila.toStdString() << "\n" << full2.toStdString();
    const qsizetype fila3 = full2.indexOf(QStringLiteral("3 Marca3 "));
    const qsizetype despres = full2.indexOf(QStringLiteral("Orientació"), fila3);
    ASSERT_GT(fila3, 0);
    ASSERT_GT(despres, fila3);
    QStringList peces = full2.mid(fila3, despres - fila3).split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(2);
    EXPECT_TRUE(peces.removeOne(QStringLiteral("0,0"))) << peces.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(peces.removeOne(QStringLiteral("-2"))) << peces.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(peces.join(QString()), llarg);

    // Reopened: the cells as saved, accepted again without a word.
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        for (const Cas& c : casos)
            EXPECT_EQ((p->*c.cell)->text(), c.text) << c.columna;
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    EXPECT_TRUE(hub->cmd4->isEnabled());
    for (const Cas& c : casos)
        EXPECT_EQ(gITE.*c.membre, c.text) << c.columna;
}

// A text pasted through the context menu into the collector cells is stored as
// it stands, whatever the cells' key filters would let a user type: saved,
// shown again and printed.
TEST_F(CertificatDocument, ACellPastedFromItsMenuKeepsThePaste)
{
    struct Cas
    {
        QLineEdit* frmRiteESP3::*cell;
        const char* columna;
        const char* taula;
        QString text;
    };
    const Cas casos[] = {
        {&frmRiteESP3::txtNumCaptadors, "NumCaptadors", "RiteES2", QStringLiteral("abc1")},
        {&frmRiteESP3::txtSuperficieObertura, "SuperfObertura", "RiteES2", QStringLiteral("2 m2")},
        {&frmRiteESP3::txtPotEquivalent, "PotEquivalent", "RiteES2", QStringLiteral("1.5kW")},
        {&frmRiteESP3::txtNumCaptadors2, "NumCaptadors2", "RiteES3", QStringLiteral("1,5")},
        {&frmRiteESP3::txtSuperficieObertura2, "SuperfObertura2", "RiteES3", QStringLiteral("aprox. 3")},
        {&frmRiteESP3::txtPotEquivalent2, "PotEquivalent2", "RiteES3", QStringLiteral("N/A")},
        {&frmRiteESP3::txtNumCaptadors3, "NumCaptadors3", "RiteES3", QStringLiteral("dos")},
        {&frmRiteESP3::txtSuperficieObertura3, "SuperfObertura3", "RiteES3", QStringLiteral("+4")},
        {&frmRiteESP3::txtPotEquivalent3, "PotEquivalent3", "RiteES3", QStringLiteral("<5")},
    };
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        p->chkAcs->setChecked(true);
        p->txtMarcaCaptador->setText(QStringLiteral("Marca1"));
        p->txtMarcaCaptador2->setText(QStringLiteral("Marca2"));
        p->txtMarcaCaptador3->setText(QStringLiteral("Marca3"));
        for (const Cas& c : casos) {
            enganxarDelMenu(p->*c.cell, c.text);
            EXPECT_EQ((p->*c.cell)->text(), c.text) << c.columna;
        }
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("RiteES3"), QStringLiteral("IdProyecto = 1")), 1) << missatges().toStdString();
    for (const Cas& c : casos)
        EXPECT_EQ(stored(QLatin1String(c.taula), QLatin1String(c.columna), QStringLiteral("IdProyecto = 1"))
                      .toString(),
                  c.text)
            << c.columna;

    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        for (const Cas& c : casos)
            EXPECT_EQ((p->*c.cell)->text(), c.text) << c.columna;
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();

    // Sheet 2's rows: brand, surface, power, quantity.
    const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
    for (const QString& fila :
         {QStringLiteral("1 Marca1 2 m2 1.5kW abc1"), QStringLiteral("2 Marca2 aprox. 3 N/A 1,5"),
          QStringLiteral("3 Marca3 +4 <5 dos")})
        EXPECT_TRUE(full2.contains(fila)) << fila.toStdString() << "\n" << full2.toStdString();
}

// Page 3's two tilts share one line of sheet 2: an emptied one prints as an
// empty place beside the other, never as a tilt of its own; both emptied print
// nothing.
TEST_F(CertificatDocument, AnEmptiedTiltPrintsAsAnEmptyPlace)
{
    const struct
    {
        const char* inclina1;
        const char* inclina2;
        const char* imprès; // after the labels, the orientations (0 and 0) and the tilts
    } casos[] = {
        {"", "0", "l'horitzontal 0° / 0° / 0° Tipus"},
        {"", "35", "l'horitzontal 0° / 0° / 35° Tipus"},
        {"30", "", "l'horitzontal 0° / 0° 30° / Tipus"},
        {"30", "0", "l'horitzontal 0° / 0° 30° / 0° Tipus"},
    };
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    completeAndSave(hub);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inclina1);
        SCOPED_TRACE(c.inclina2);
        hub = reobreCertificat1();
        acceptPage<frmRiteESP2>(hub, 2);
        acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
            p->chkAcs->setChecked(true);
            p->findChild<QLineEdit*>(QStringLiteral("txtInclina1"))->setText(QString::fromUtf8(c.inclina1));
            p->findChild<QLineEdit*>(QStringLiteral("txtInclina2"))->setText(QString::fromUtf8(c.inclina2));
        });
        EXPECT_EQ(gITE.GrausInclina1, QString::fromUtf8(c.inclina1));
        dialogs.clear();
        dialogs.answer(MsgResult::Yes);
        hub->cmdAceptar->click();
        EXPECT_EQ(missatges(), QStringLiteral("Vol guardar el Projecte Actual?"));
        EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("GrausInclina1"), QStringLiteral("IdProyecto = 1")),
                  QString::fromUtf8(c.inclina1));
        const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
        EXPECT_TRUE(full2.contains(QString::fromUtf8(c.imprès))) << full2.toStdString();
    }
    // Both emptied: no separator alone.
    hub = reobreCertificat1();
    acceptPage<frmRiteESP2>(hub, 2);
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        p->findChild<QLineEdit*>(QStringLiteral("txtInclina1"))->clear();
        p->findChild<QLineEdit*>(QStringLiteral("txtInclina2"))->clear();
    });
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
    EXPECT_TRUE(full2.contains(QStringLiteral("l'horitzontal 0° / 0° Tipus"))) << full2.toStdString();
}

// A record an earlier version saved with text in the collector cells opens
// with nothing marked and is accepted unchanged.
TEST_F(CertificatDocument, AnEarlierRecordWithTextInTheCellsIsAcceptedUnchanged)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(true); });
    completeAndSave(hub);
    ASSERT_EQ(count(QStringLiteral("RiteES3"), QStringLiteral("IdProyecto = 1")), 1);
    exec(QStringLiteral("UPDATE RiteES2 SET NumCaptadors = '2 u.', SuperfObertura = 'aprox. 2', "
                        "PotEquivalent = '-' WHERE IdProyecto = 1"));
    exec(QStringLiteral("UPDATE RiteES3 SET NumCaptadors2 = '-1', SuperfObertura3 = '1.5' WHERE IdProyecto = 1"));

    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("2 u."));
        EXPECT_EQ(p->txtSuperficieObertura3->text(), QStringLiteral("1.5"));
        for (QLineEdit* e : p->findChildren<QLineEdit*>())
            EXPECT_NE(e->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80)) << e->objectName().toStdString();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    EXPECT_TRUE(hub->cmd4->isEnabled());
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("NumCaptadors"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("2 u."));
    EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("SuperfObertura"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("aprox. 2"));
    EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("PotEquivalent"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("-"));
    EXPECT_EQ(stored(QStringLiteral("RiteES3"), QStringLiteral("NumCaptadors2"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("-1"));
    EXPECT_EQ(stored(QStringLiteral("RiteES3"), QStringLiteral("SuperfObertura3"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("1.5"));
}

// The calculation carried its store and tilt onto page 3; the user emptied
// both. They stay empty through a second opening, the save, a reopened
// certificate and its save, and sheet 2 prints blanks; a later calculation
// that says otherwise names them.
TEST_F(CertificatDocument, AnEmptiedValueStaysEmpty)
{
    sembraProva();
    const auto caixa = [](frmRiteESP3* p, const char* nom) { return p->findChild<QLineEdit*>(QLatin1String(nom)); };
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        page->chkGenCaptador->setChecked(true);
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    ASSERT_EQ(gCalculACSSolar, -1);
    // Page 3 never opened: it opens with what the calculation gives.
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        EXPECT_EQ(caixa(p, "txtAcumVolum")->text(), QStringLiteral("200"));
        EXPECT_EQ(caixa(p, "txtInclina1")->text(), QStringLiteral("45"));
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("2"));
        p->chkAcs->setChecked(true);
        caixa(p, "txtAcumVolum")->clear();
        caixa(p, "txtInclina1")->clear();
    });
    // Opened again before any save, accepted untouched.
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        EXPECT_EQ(caixa(p, "txtAcumVolum")->text(), QString());
        EXPECT_EQ(caixa(p, "txtInclina1")->text(), QString());
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("2"));
    });
    EXPECT_EQ(gITE.VolumAcumulacio, QString());
    EXPECT_EQ(gITE.GrausInclina1, QString());
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    const auto buits = [this](const char* quan) {
        EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("VolumAcumulacio"), QStringLiteral("IdProyecto = 1")),
                  QString())
            << quan;
        EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("GrausInclina1"), QStringLiteral("IdProyecto = 1")),
                  QString())
            << quan;
        const QString full2 = documentPDF("frmRptRiteES2", tipus::ITE);
        EXPECT_FALSE(full2.contains(QStringLiteral("200 l"))) << quan << "\n" << full2.toStdString();
        EXPECT_FALSE(full2.contains(QStringLiteral("45°"))) << quan << "\n" << full2.toStdString();
    };
    buits("first save");

    // Reopened: page 3 opened and accepted without a touch, saved again.
    hub = reobreCertificat1();
    ASSERT_EQ(gCalculACSSolar, -1);
    dialogs.clear();
    acceptPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        EXPECT_EQ(caixa(p, "txtAcumVolum")->text(), QString());
        EXPECT_EQ(caixa(p, "txtInclina1")->text(), QString());
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    buits("second save");

    // The calculation accepted again: both emptied boxes are named, and stay.
    hub = openHub(accio::Modificar, tipus::ITE);
    dialogs.clear();
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Pàgina 3 conserva valors escrits a mà que no coincideixen amb el càlcul:\n"
                                         "«Inclinació respecte l'horitzontal»: pàgina buida, càlcul 45\n"
                                         "«Volum d'acumulació total»: pàgina buida, càlcul 200")});
    EXPECT_EQ(gITE.VolumAcumulacio, QString());
    EXPECT_EQ(gITE.GrausInclina1, QString());
    EXPECT_EQ(gITE.NumCaptadors, QStringLiteral("2"));
}

// A certificate saved without collectors but with a solar calculation: its
// page 3 was never accepted. Modified to have collectors, the calculation run
// again fills page 3 and names nothing.
TEST_F(CertificatDocument, APageThreeNeverAcceptedTakesALaterCalculation)
{
    sembraProva();
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    ASSERT_EQ(gTipoCertificado, tipus::ITESenseSolar);
    acceptPages4To6(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_EQ(count(QStringLiteral("ACSSolar"), QStringLiteral("IdProyecto = 1")), 1) << missatges().toStdString();

    hub = reobreCertificat1(tipus::ITESenseSolar);
    ASSERT_EQ(gCalculACSSolar, -1);
    ASSERT_EQ(gITE.Pagina3, 0);
    dialogs.clear();
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        page->chkGenCaptador->setChecked(true);
        onCalcul(page, [this](frmACSSolar* w) { calculAnual(w); });
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << missatges().toStdString();
    EXPECT_EQ(gITE.VolumAcumulacio, QStringLiteral("200"));
    EXPECT_EQ(gITE.GrausInclina1, QStringLiteral("45"));
    EXPECT_EQ(gITE.NumCaptadors, QStringLiteral("2"));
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
