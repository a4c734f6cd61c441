/*
 * Drives the real windows of pages 3 to 6 from the hub and checks what they show, what they store
 * and how they change the hub. A test opens the hub, sets the global records, opens a page with
 * onPage and acts on it in the callback, which ends by clicking Acceptar or Cancel·lar. Afterwards
 * it compares gITE, gProyecto and the hub's buttons. The records are shared globals and opening
 * the hub can reset them, so values meant for a page are often set between the two openings. In
 * the hub checks, R is an open page, G a completed one and F one not done, while + and - tell
 * whether its button can be used.
 */
#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/thermal/Calcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/Pagina3.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Registros.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "widgets/hub/SelectorSubpagines.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vorlu::test {
namespace {

using PaginesWindowTest = WizardWindowTest;

TEST_F(PaginesWindowTest, Page3KeyFiltersOfTheCollectorCells)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        // The filter drops the letter but looks at single characters, not at the whole number: a
        // second separator and a trailing minus both stay.
        type(p->txtSuperficieObertura, QStringLiteral("1.5a,2-"));
        EXPECT_EQ(p->txtSuperficieObertura->text(), QStringLiteral("1.5,2-"));
        type(p->txtPotEquivalent3, QStringLiteral("-3,x5"));
        EXPECT_EQ(p->txtPotEquivalent3->text(), QStringLiteral("-3,5"));
        // A typed comma stays, as the point does: "1,2" never becomes 12.
        type(p->txtNumCaptadors2, QStringLiteral("1,2a-"));
        EXPECT_EQ(p->txtNumCaptadors2->text(), QStringLiteral("1,2-"));
        // Backspace has to pass the filter too: two of them take the minus and the 2 off "1,2-"
        // and leave "1,".
        type(p->txtNumCaptadors2, QStringLiteral("\b\b"));
        EXPECT_EQ(p->txtNumCaptadors2->text(), QStringLiteral("1,"));
        // The brand is free text, so the letters that the number boxes drop are kept here.
        type(p->txtMarcaCaptador, QStringLiteral("A.b,1-"));
        EXPECT_EQ(p->txtMarcaCaptador->text(), QStringLiteral("A.b,1-"));
        p->cmdCancelar->click();
    });
}

TEST_F(PaginesWindowTest, Page3ShowsAStoredZeroEmptyAndTheSolarBlockAsStored)
{
    gIdProyecto = 3; // nothing stored under it: the load leaves the reset records
    frmRiteES* hub = openHub(accio::Modificar, tipus::ITE);
    // The record is filled after the hub has opened, because the load made on opening would wipe
    // values set earlier.
    gITE.SolAcs = -1;
    // A zero with blanks around it still counts as zero and shows as an empty box. The collector
    // count below holds "0,0", which is shown as it is.
    gITE.SuperfObertura = QStringLiteral(" 0 ");
    gITE.NumCaptadors2 = QStringLiteral("0,0");
    gITE.DemandaAnual = QStringLiteral("5400");
    gITE.CtrlVisual = -1;
    gITE.TxtProtAltres = QStringLiteral("vàlvula");
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        EXPECT_TRUE(p->chkAcs->isChecked());
        EXPECT_TRUE(p->txtSuperficieObertura->text().isEmpty());
        EXPECT_EQ(p->txtNumCaptadors2->text(), QStringLiteral("0,0"));
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("txtDemandaAnual"))->text(), QStringLiteral("5400"));
        EXPECT_TRUE(p->findChild<QCheckBox*>(QStringLiteral("chkCtrlVisual"))->isChecked());
        p->chkRefrigera->setChecked(true);
        p->cmdAceptar->click();
    });
    // Accepting writes the boxes back, not the old record: the box that showed empty replaces the
    // stored " 0 " with an empty text.
    EXPECT_EQ(gITE.SuperfObertura, QString());
    EXPECT_EQ(gITE.NumCaptadors2, QStringLiteral("0,0"));
    // A ticked box is stored as -1 and an unticked one as 0, the same convention as the done flags
    // of the pages.
    EXPECT_EQ(gITE.SolRefrigera, -1);
    EXPECT_EQ(gITE.DemandaAnual, QStringLiteral("5400"));
    EXPECT_EQ(gITE.CtrlVisual, -1);
    EXPECT_EQ(gITE.TxtProtAltres, QStringLiteral("vàlvula"));
    EXPECT_EQ(gITE.Pagina3, -1);
    EXPECT_EQ(pageColour(hub, 3), QStringLiteral("G"));
    EXPECT_EQ(pageButton(hub, 4), QStringLiteral("F+"));
}

TEST_F(PaginesWindowTest, Page3AcceptAndCancelOnTheHub)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);

    onPage<frmRiteESP3>(hub, 3, [hub](frmRiteESP3* p) {
        EXPECT_EQ(pageColour(hub, 3), QStringLiteral("R"));
        p->cmdCancelar->click();
    });
    // Cancelling a page that was never accepted leaves it not done and locks the button of page 4.
    EXPECT_EQ(pageColour(hub, 3), QStringLiteral("F"));
    EXPECT_EQ(pageButton(hub, 4), QStringLiteral("F-"));
    EXPECT_EQ(gITE.Pagina3, 0);

    gITE.CirculaForcada = -1; // the page opens with the defaults, whatever the record holds
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) { p->cmdAceptar->click(); });
    EXPECT_EQ(gITE.Pagina3, -1);
    EXPECT_EQ(gITE.CirculaForcada, 0);
    // The default is the text "0", not an empty one, so a page accepted untouched still stores a
    // figure here.
    EXPECT_EQ(gITE.GrupsCaptador, QStringLiteral("0"));
    EXPECT_EQ(pageColour(hub, 3), QStringLiteral("G"));
    EXPECT_EQ(pageButton(hub, 4), QStringLiteral("F+"));

    // Reopened, it shows what was accepted; Cancel·lar keeps it complete.
    gITE.MarcaCaptador = QStringLiteral("Termicol");
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        EXPECT_EQ(p->txtMarcaCaptador->text(), QStringLiteral("Termicol"));
        p->txtMarcaCaptador->setText(QStringLiteral("not kept"));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(gITE.MarcaCaptador, QStringLiteral("Termicol"));
    EXPECT_EQ(pageColour(hub, 3), QStringLiteral("G"));
    EXPECT_EQ(pageButton(hub, 4), QStringLiteral("F+"));
}

// Every field of page 3 has its control, shown on one of the two sub-pages;
// what is typed or ticked is written by Acceptar and shown again on reopening.
TEST_F(PaginesWindowTest, Page3ShowsEveryFieldAndReopensAsAccepted)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    // A value of its own per field: a figure for the number boxes, a text otherwise.
    const auto valor = [](const CampPagina3& c, int n) {
        // The running number makes each value unique, so two crossed fields cannot pass. Adding 1
        // keeps a figure in first place from being 0, which some boxes show as empty: n = 0 gives
        // "1", n = 4 gives "5".
        return c.forma == FormaCamp3::Text ? QStringLiteral("text %1").arg(n) : QString::number(n + 1);
    };
    onPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        // These totals are fixed: adding or removing a box or a tick on page 3 means changing them
        // here as well.
        EXPECT_EQ(p->findChildren<QLineEdit*>().size(), 45);
        EXPECT_EQ(p->findChildren<QCheckBox*>().size(), 34);
        int n = 0;
        for (const CampPagina3& c : campsPagina3()) {
            QWidget* w = p->findChild<QWidget*>(QLatin1String(c.control));
            ASSERT_NE(w, nullptr) << c.control;
            // Counts the sub-pages on which the control can be seen. 0 would mean that the user
            // cannot reach it, 2 that it sits outside the sub-pages or is repeated. Sub-pages are
            // numbered from 1.
            int visible = 0;
            for (int s = 1; s <= p->subpagines->count(); ++s) {
                p->subpagines->seleccionar(s);
                visible += w->isVisibleTo(p) ? 1 : 0;
            }
            EXPECT_EQ(visible, 1) << c.control;
            if (c.forma == FormaCamp3::Casella)
                qobject_cast<QCheckBox*>(w)->setChecked(true);
            else
                qobject_cast<QLineEdit*>(w)->setText(valor(c, n));
            ++n;
        }
        p->cmdAceptar->click();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    // The count starts again at 0 in each pass, so the values match only while campsPagina3 gives
    // the fields in the same order every time.
    int n = 0;
    for (const CampPagina3& c : campsPagina3()) {
        // Each entry points to its place in the record through a member pointer: indicador for the
        // ticks, membre for the texts. The form decides which one may be followed.
        if (c.forma == FormaCamp3::Casella)
            EXPECT_EQ(gITE.*c.indicador, -1) << c.control;
        else
            EXPECT_EQ(gITE.*c.membre, valor(c, n)) << c.control;
        ++n;
    }
    // The second opening checks the way back, from the record to the boxes. It ends with
    // Cancel·lar, so nothing is written again.
    onPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        int n = 0;
        for (const CampPagina3& c : campsPagina3()) {
            if (c.forma == FormaCamp3::Casella)
                EXPECT_TRUE(p->findChild<QCheckBox*>(QLatin1String(c.control))->isChecked()) << c.control;
            else
                EXPECT_EQ(p->findChild<QLineEdit*>(QLatin1String(c.control))->text(), valor(c, n)) << c.control;
            ++n;
        }
        p->cmdCancelar->click();
    });
}

// A figure of the solar block is kept as typed: no entry is refused, an
// emptied one states nothing.
TEST_F(PaginesWindowTest, Page3TakesTheFiguresOfTheBlockAsTyped)
{
    // Pairs the object name of a box with the member where its text must end up. The two names can
    // differ, as with txtDesviacio1 and GrausDesvia1.
    const struct
    {
        const char* control;
        QString text;
        QString ProyectoITE::*membre;
    } casos[] = {
        {"txtDemandaAnual", QStringLiteral("5.400 kWh"), &ProyectoITE::DemandaAnual},
        {"txtCoberturaAnual", QStringLiteral("N/A"), &ProyectoITE::CoberturaAnual},
        {"txtPotNominal", QString(), &ProyectoITE::PotNominal},
        {"txtDesviacio1", QStringLiteral("-15"), &ProyectoITE::GrausDesvia1},
        {"txtInclina1", QStringLiteral("22.5"), &ProyectoITE::GrausInclina1},
        {"txtAcumVolum", QStringLiteral("-200"), &ProyectoITE::VolumAcumulacio},
        {"txtAnticongeGraus", QStringLiteral("<-20"), &ProyectoITE::GrausProtAnticong},
        {"txtCentrals", QStringLiteral("dues"), &ProyectoITE::Centrals},
    };
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP3>(hub, 3, [&](frmRiteESP3* p) {
        for (const auto& c : casos) {
            QLineEdit* box = p->findChild<QLineEdit*>(QLatin1String(c.control));
            // The box may open with a default such as "0", and typing would add to it. For the
            // case with an empty text nothing is typed, so the cleared box itself is what gets
            // accepted.
            box->clear();
            type(box, c.text);
            EXPECT_EQ(box->text(), c.text) << c.control;
        }
        // Forgets earlier messages, so the check after the click speaks only of what Acceptar
        // itself raised.
        dialogs.clear();
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    });
    EXPECT_EQ(gITE.Pagina3, -1);
    for (const auto& c : casos)
        EXPECT_EQ(gITE.*c.membre, c.text) << c.control;
}

// A page that opens after a solar calculation of the year was accepted shows
// its values in the boxes still at their defaults; both sub-pages fit the screen.
TEST_F(PaginesWindowTest, Page3OpensWithTheAcceptedCalculation)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    // The calculation is put in place before page 3 opens, because the page takes it over at that
    // moment and not later.
    gACSSolar.Mes = QStringLiteral("Anual");
    gACSSolar.Demanda = 4838.37;
    // Held as a fraction but shown as a percentage: 0.8855 becomes "88,55". The demand keeps its
    // unit and only gains separators, 4838.37 becoming "4.838,37".
    gACSSolar.Fraccion = 0.8855;
    gACSSolar.Inclinacion = 45;
    gACSSolar.Marca = QStringLiteral("Termicol");
    gACSSolar.Captadores = 4;
    gACSSolar.VolumAcum = 300;
    // This flag marks the calculation as accepted.
    gCalculACSSolar = -1;
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        const auto text = [p](const char* nom) { return p->findChild<QLineEdit*>(QLatin1String(nom))->text(); };
        EXPECT_EQ(text("txtDemandaAnual"), QStringLiteral("4.838,37"));
        EXPECT_EQ(text("txtCoberturaAnual"), QStringLiteral("88,55"));
        // The test gives the calculation no deviation, so this box keeps its default "0". The
        // surface, not given either, shows empty.
        EXPECT_EQ(text("txtDesviacio1"), QStringLiteral("0"));
        EXPECT_EQ(text("txtInclina1"), QStringLiteral("45"));
        EXPECT_EQ(text("txtAcumVolum"), QStringLiteral("300"));
        EXPECT_EQ(p->txtMarcaCaptador->text(), QStringLiteral("Termicol"));
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("4"));
        EXPECT_EQ(p->txtSuperficieObertura->text(), QString());
        // Both sub-pages are measured because the size of the window may depend on the one
        // selected. The height may reach 768 - 40 = 728.
        for (int s = 1; s <= p->subpagines->count(); ++s) {
            p->subpagines->seleccionar(s);
            EXPECT_LE(p->frameGeometry().width(), 1366);
            EXPECT_LE(p->frameGeometry().height(), 768 - 40);
        }
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.DemandaAnual, QStringLiteral("4.838,37"));
    // The calculation lives in globals that outlast the test, so it is emptied here to keep it
    // from filling page 3 in a later one.
    gACSSolar = {};
    gCalculACSSolar = 0;
}

// Modified: a record whose page 3 was never accepted (a certificate saved
// without collectors) takes the calculation when the page opens; one accepted
// with an emptied store keeps it empty.
TEST_F(PaginesWindowTest, Page3OfARecordTakesTheCalculationOnlyWhenNeverAccepted)
{
    gIdProyecto = 3; // nothing stored under it: the load leaves the reset records
    for (const bool acceptada : {false, true}) {
        frmRiteES* hub = openHub(accio::Modificar, tipus::ITE);
        gACSSolar.Mes = QStringLiteral("Anual");
        gACSSolar.Demanda = 4838.37;
        gACSSolar.Inclinacion = 45;
        gACSSolar.VolumAcum = 300;
        gCalculACSSolar = -1;
        if (acceptada) {
            // Puts the record in the state of an accepted page without opening the window: the
            // defaults are written first, then the store is emptied so that it differs from them.
            EscriurePagina3(PerDefectePagina3(), gITE);
            gITE.VolumAcumulacio.clear();
        }
        onPage<frmRiteESP3>(hub, 3, [acceptada](frmRiteESP3* p) {
            const auto text = [p](const char* nom) { return p->findChild<QLineEdit*>(QLatin1String(nom))->text(); };
            EXPECT_EQ(text("txtAcumVolum"), acceptada ? QString() : QStringLiteral("300")) << acceptada;
            // For the accepted record the "0" is a stored answer, not a free box, so the
            // calculated 45 must not replace it.
            EXPECT_EQ(text("txtInclina1"), acceptada ? QStringLiteral("0") : QStringLiteral("45")) << acceptada;
            EXPECT_EQ(text("txtDemandaAnual"), acceptada ? QStringLiteral("0") : QStringLiteral("4.838,37"))
                << acceptada;
            p->cmdCancelar->click();
        });
        // Each round needs a hub of its own, so this one is closed before the next opens.
        hub->close();
    }
    gACSSolar = {};
    gCalculACSSolar = 0;
}

// Adds to the window fixture one town with its postcode, and the company and technician that page
// 4 is prefilled from. The company's town is "Sant Cugat" while postcode 08173 belongs to "Sant
// Cugat del Vallès", so a test can tell which of the two was used.
class Pagina4WindowTest : public PaginesWindowTest
{
protected:
    void SetUp() override
    {
        PaginesWindowTest::SetUp();
        addTown(QStringLiteral("SANT CUGAT DEL VALLES"), QStringLiteral("Sant Cugat del Vallès"),
                QStringLiteral("08173"));
        gEmpresa.nombre = QStringLiteral("Clima Vallès SL");
        gEmpresa.dni = QStringLiteral("B12345674");
        gEmpresa.calle = QStringLiteral("Major");
        gEmpresa.numero = QStringLiteral("12");
        gEmpresa.codigopostal = QStringLiteral("08173");
        gEmpresa.poblacion = QStringLiteral("Sant Cugat");
        gEmpresa.registro = QStringLiteral("4521");
        gTecnico.NombreCompleto = QStringLiteral("Joan Puig");
        gTecnico.dni = QStringLiteral("12345678Z");
        gTecnico.categoria = QStringLiteral("IMCA");
    }
};

TEST_F(Pagina4WindowTest, PrefillAndTheRoleInterlock)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITESenseSolar);
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_EQ(p->Label1->text(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO SENSE ENERGIA SOLAR"));
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vallès SL"));
        // The two blanks at the end belong to the expected text: trimming the joined address would
        // break this check.
        EXPECT_EQ(p->txtDireccion1->text(), QStringLiteral("Major 12  "));
        EXPECT_EQ(p->txtPoblacion1->text(), QStringLiteral("Sant Cugat")); // not the postcode's town
        EXPECT_TRUE(p->optJuridica->isChecked());
        EXPECT_EQ(p->txtNombre2->text(), QString()); // the stored "." shows empty
        EXPECT_TRUE(p->chkCarnetIMCA->isChecked());
        EXPECT_TRUE(p->chkInstalador->isChecked());
        EXPECT_FALSE(p->txtColegio->isEnabled());
        EXPECT_TRUE(p->txtNombre2->isVisibleTo(p));

        // click() acts as the user does and emits clicked as well as toggled, whereas setChecked
        // would emit only toggled. Ticking the titled technician takes away the installer and the
        // IMCA licence and opens the college box.
        p->chkTecnic->click();
        EXPECT_FALSE(p->chkInstalador->isChecked());
        EXPECT_FALSE(p->chkCarnetIMCA->isChecked());
        EXPECT_FALSE(p->chkCarnetIMCA->isEnabled());
        EXPECT_EQ(p->Label18->text(), QStringLiteral("Núm."));
        EXPECT_TRUE(p->txtColegio->isEnabled());
        p->txtColegio->setText(QStringLiteral("COEIC"));

        p->chkTecnic->click(); // unticked: the college goes, the installer stays unticked
        EXPECT_TRUE(p->txtColegio->text().isEmpty());
        EXPECT_FALSE(p->txtColegio->isEnabled());
        EXPECT_FALSE(p->chkInstalador->isChecked());
        // Unticking makes the licences available again but does not bring back the ticks that were
        // lost.
        EXPECT_TRUE(p->chkCarnetITE->isEnabled());
        EXPECT_EQ(p->Label18->text(), QStringLiteral("NIF/NIE"));

        p->chkTecnic->click();
        p->txtColegio->setText(QStringLiteral("COEIC"));
        // The two roles exclude each other in both directions, yet neither is compulsory: the page
        // can be accepted with both unticked, as happens next.
        p->chkInstalador->click(); // the installer unticks the titled technician
        EXPECT_FALSE(p->chkTecnic->isChecked());
        EXPECT_TRUE(p->txtColegio->text().isEmpty());

        p->chkInstalador->click(); // both unticked
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.EsTitulat, 0);
    // The page opened with this licence ticked. The interlock cleared it and nothing ticked it
    // again, so 0 is stored.
    EXPECT_EQ(gProyecto.CarnetIMCA, 0);
    // The registration number is filled with zeros on the left up to nine digits: "4521" becomes
    // "000004521".
    EXPECT_EQ(gProyecto.NumRegistre, QStringLiteral("000004521"));
    // The key comes from the postcode, which has a single town, although the box still shows the
    // shorter "Sant Cugat".
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("SANT CUGAT DEL VALLES"));
    // A supplier left empty is stored as a point, and on opening the page turns that point back
    // into an empty box.
    EXPECT_EQ(gITE.NomEmpresa2, QStringLiteral("."));
    EXPECT_EQ(gITE.Pagina4, -1);
    EXPECT_EQ(pageColour(hub, 4), QStringLiteral("G"));
    EXPECT_EQ(pageButton(hub, 5), QStringLiteral("F+"));
    EXPECT_TRUE(hub->cmdAceptar->isEnabled());

    // Opened again: the stored values, "Instal·lador" ticked for no role.
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_TRUE(p->chkInstalador->isChecked());
        EXPECT_EQ(p->txtRegistro->text(), QStringLiteral("000004521"));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(pageColour(hub, 4), QStringLiteral("G"));
}

// The supplying company and the speciality are shown and edited like the
// other boxes; the supplier's number is stored normalised.
TEST_F(Pagina4WindowTest, TheSupplierAndTheSpecialityReopenAsAccepted)
{
    gEmpresa.especialidad = QStringLiteral("Calefacció");
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        for (QLineEdit* e : {p->txtNombre2, p->txtNif2, p->txtDireccion2, p->txtEspecialitat}) {
            EXPECT_TRUE(e->isVisibleTo(p)) << e->objectName().toStdString();
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        }
        EXPECT_EQ(p->txtEspecialitat->text(), QStringLiteral("Calefacció"));
        EXPECT_LE(p->frameGeometry().height(), 768);
        p->txtNombre2->setText(QStringLiteral("Subministres Clima SA"));
        // Normalising removes the dash and the points and puts the letter in capitals, giving
        // A58818501.
        p->txtNif2->setText(QStringLiteral("a-58.818.501"));
        p->txtDireccion2->setText(QStringLiteral("Pg. Industrial 4, Rubí"));
        p->txtEspecialitat->setText(QStringLiteral("Climatització"));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.NomEmpresa2, QStringLiteral("Subministres Clima SA"));
    EXPECT_EQ(gITE.NifEmpresa2, QStringLiteral("A58818501"));
    EXPECT_EQ(gITE.DireccionEmpresa2, QStringLiteral("Pg. Industrial 4, Rubí"));
    EXPECT_EQ(gProyecto.Especialitat, QStringLiteral("Climatització"));
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_EQ(p->txtNombre2->text(), QStringLiteral("Subministres Clima SA"));
        EXPECT_EQ(p->txtNif2->text(), QStringLiteral("A58818501"));
        EXPECT_EQ(p->txtDireccion2->text(), QStringLiteral("Pg. Industrial 4, Rubí"));
        EXPECT_EQ(p->txtEspecialitat->text(), QStringLiteral("Climatització"));
        p->cmdCancelar->click();
    });
}

TEST_F(Pagina4WindowTest, PostcodeFillsTheTownAndGivesTheTownKey)
{
    // Two towns under one postcode make it ambiguous, so it can no longer choose a town by itself.
    addTown(QStringLiteral("VALLDOREIX"), QStringLiteral("Valldoreix"), QStringLiteral("08197"));
    addTown(QStringLiteral("LA FLORESTA"), QStringLiteral("La Floresta"), QStringLiteral("08197"));
    struct Case
    {
        const char* typed;
        const char* town; // shown once typed
        const char* key;
    };
    // With exactly one town, the postcode replaces the text of the box and gives that town's key.
    // With several or none, the typed town stays and the key is built from it in capitals, a dash
    // and the postcode: "Sant Cugat" and 08190 give "SANT CUGAT-08190".
    const Case cases[] = {
        {"08173", "Sant Cugat del Vallès", "SANT CUGAT DEL VALLES"},
        {"08197", "Sant Cugat", "SANT CUGAT-08197"}, // several towns
        {"08190", "Sant Cugat", "SANT CUGAT-08190"}, // none
    };
    for (const Case& k : cases) {
        // Clears the done flag left by the previous round, so each case starts with a page 4 that
        // was never accepted.
        gITE = {};
        frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
        onPage<frmRiteESP4>(hub, 4, [&k](frmRiteESP4* p) {
            p->txtCPostal1->clear();
            // The town goes in before the postcode is typed, since the typing may overwrite it. In
            // the reverse order the looked-up name would be lost.
            p->txtPoblacion1->setText(QStringLiteral("Sant Cugat"));
            type(p->txtCPostal1, QString::fromUtf8(k.typed));
            EXPECT_EQ(p->txtPoblacion1->text(), QString::fromUtf8(k.town)) << k.typed;
            p->cmdAceptar->click();
        });
        EXPECT_EQ(gProyecto.IdPobEmpresa, QString::fromUtf8(k.key)) << k.typed;
        EXPECT_EQ(gProyecto.CPostalEmpresa, QString::fromUtf8(k.typed));
        hub->closeHub();
    }
}

TEST_F(Pagina4WindowTest, BlankPostcodeKeepsThePageOpenWithNothingWritten)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    QString afterClick;
    onPage<frmRiteESP4>(hub, 4, [&](frmRiteESP4* p) {
        // Blanks alone count as a missing postcode.
        p->txtCPostal1->setText(QStringLiteral("  "));
        p->txtNombre1->setText(QStringLiteral("typed"));
        p->cmdAceptar->click();
        afterClick = pageColour(hub, 4); // still light red: the page did not close
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA"));
        // The refused Acceptar left the page open, so the callback still has to close it.
        p->cmdCancelar->click();
    });
    EXPECT_EQ(afterClick, QStringLiteral("R"));
    // The name typed above did not reach the record: the postcode is checked before anything is
    // written.
    EXPECT_TRUE(gProyecto.NomEmpresa.isEmpty());
    EXPECT_EQ(gITE.Pagina4, 0);
    // Cancel·lar of a page never accepted locks "Proves" and the hub's Acceptar.
    EXPECT_EQ(pageColour(hub, 4), QStringLiteral("F"));
    EXPECT_EQ(pageButton(hub, 5), QStringLiteral("F-"));
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
}

TEST_F(Pagina4WindowTest, CancelOfAPageNeverAcceptedLocksOnModifyToo)
{
    gIdProyecto = 9; // nothing stored: page 4 counts as not done
    frmRiteES* hub = openHub(accio::Modificar, tipus::ITE);
    // On a record being modified, page 5 and the hub's Acceptar start out available. These two
    // lines make sure that it is the cancel that takes them away.
    ASSERT_EQ(pageButton(hub, 5), QStringLiteral("F+"));
    ASSERT_TRUE(hub->cmdAceptar->isEnabled());
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) { p->cmdCancelar->click(); });
    EXPECT_EQ(pageColour(hub, 4), QStringLiteral("F"));
    EXPECT_EQ(pageButton(hub, 5), QStringLiteral("F-"));
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
}

TEST_F(PaginesWindowTest, Page5LengthLimitsAndFlow)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        EXPECT_EQ(p->Label1->text(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR"));
        // The index starts at 0, so i < 7 covers the first seven boxes, which stop at ten
        // characters. The other three take all 16 characters of the same text.
        for (int i = 0; i < kNumProves; ++i) {
            type(p->txtProva.at(i), QStringLiteral("31-12-2020 extra"));
            EXPECT_EQ(p->txtProva.at(i)->text(),
                      i < 7 ? QStringLiteral("31-12-2020") : QStringLiteral("31-12-2020 extra"))
                << "txtProva" << i + 1;
        }
        type(p->txtObsProves, QString(60, QLatin1Char('x')));
        EXPECT_EQ(p->txtObsProves->text().size(), 50);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.Proves1, QStringLiteral("31-12-2020"));
    EXPECT_EQ(gITE.Proves10, QStringLiteral("31-12-2020 extra"));
    EXPECT_EQ(gITE.ObservacionsProves, QString(50, QLatin1Char('x')));
    EXPECT_EQ(pageColour(hub, 5), QStringLiteral("G"));
    EXPECT_EQ(pageButton(hub, 6), QStringLiteral("F+"));
}

TEST_F(PaginesWindowTest, Page5CancelOfANewPageLocksPage6)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    // Set once the hub is open, so the old text is really in the record when the page opens and
    // the empty box proves that it was ignored.
    gITE.Proves3 = QStringLiteral("left from before");
    onPage<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        EXPECT_TRUE(p->txtProva.at(2)->text().isEmpty()); // a new page opens empty
        p->cmdAceptar->click();
    });
    EXPECT_TRUE(gITE.Proves3.isEmpty()); // accepted empty, complete all the same
    EXPECT_EQ(gITE.Pagina5, -1);
    // Takes back the done flag that Acceptar has just set. Without this the page would count as
    // complete, and cancelling it would not lock page 6.
    gITE.Pagina5 = 0;
    onPage<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) { p->cmdCancelar->click(); });
    EXPECT_EQ(pageColour(hub, 5), QStringLiteral("F"));
    EXPECT_EQ(pageButton(hub, 6), QStringLiteral("F-"));
}

TEST_F(PaginesWindowTest, Page6LimitAndLineBreaks)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) {
        type(p->txtObs, QStringLiteral("primera\nsegona"));
        EXPECT_EQ(p->txtObs->toPlainText(), QStringLiteral("primera\nsegona"));
        // The 14 characters already there, line break included, leave room for 241 of the 300
        // typed.
        type(p->txtObs, QString(300, QLatin1Char('y')));
        EXPECT_EQ(p->txtObs->toPlainText().size(), 255);
        // A paste past the limit keeps what fits.
        p->txtObs->selectAll();
        // The pasted text replaces the selection, so the room has to be counted without the 255
        // selected characters; otherwise nothing would fit.
        p->txtObs->insertPlainText(QString(250, QLatin1Char('z')));
        p->txtObs->moveCursor(QTextCursor::End);
        // With 250 characters in the box only five more fit: "01234" goes in and the rest of the
        // paste is dropped.
        p->txtObs->insertPlainText(QStringLiteral("0123456789"));
        EXPECT_EQ(p->txtObs->toPlainText(), QString(250, QLatin1Char('z')) + QStringLiteral("01234"));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gProyecto.ObservacionsRite, QString(250, QLatin1Char('z')) + QStringLiteral("01234"));
    EXPECT_EQ(gITE.Pagina6, -1);
    EXPECT_EQ(pageColour(hub, 6), QStringLiteral("G"));

    // The remarks are changed directly in the project. Page 6 is already done, so it must show
    // them on opening, even though the hub was opened with Crear.
    gProyecto.ObservacionsRite = QStringLiteral("una\ndues\ntres");
    onPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) {
        EXPECT_EQ(p->txtObs->toPlainText(), QStringLiteral("una\ndues\ntres"));
        p->txtObs->setPlainText(QStringLiteral("not kept"));
        p->cmdCancelar->click();
    });
    // Cancel·lar throws away the text put in the box, and the page stays complete because it had
    // been accepted before.
    EXPECT_EQ(gProyecto.ObservacionsRite, QStringLiteral("una\ndues\ntres"));
    EXPECT_EQ(pageColour(hub, 6), QStringLiteral("G"));
}

} // namespace
} // namespace vorlu::test
