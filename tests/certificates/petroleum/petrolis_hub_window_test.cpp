// The petroleum-products hub through its window and pages: numbering, the
// Acceptar checks and questions, the save and the modify of a stored certificate.
#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/petroleum/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "tests/certificates/petroleum/PetrolisWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Drives the hub as a user would: a page is opened from the hub, edited and accepted, then
// Acceptar is clicked and the boxes it showed are compared. The pages and the hub share the global
// records, so a test can also set page flags there directly, or empty the records to prove that a
// reopened hub reads them from the database. Answers to the questions have to be queued in dialogs
// before the click, because the click runs through to the end before the test goes on.
const QString kObservacions = QStringLiteral("Falten les Observacions, vol continuar?");
const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

class PetrolisHub : public PetrolisWindowTest
{
protected:
    // Opens page n, lets edit work on its widgets and accepts it. With no edit the page is
    // accepted with whatever it shows on opening, which is enough for pages 1 and 2 because they
    // fill themselves from the client and the company.
    void accept(HubWindow* hub, int n, std::function<void(QWidget*)> edit = {})
    {
        acceptAsItOpens(hub, n, std::move(edit));
    }
};

TEST_F(PetrolisHub, ANewCertificateTakesTheNextNumber)
{
    EXPECT_EQ(openHub(accio::Crear)->lbNum->text(), QStringLiteral("1"));
    // Rows 1 and 5 make the next hub show 6: numbering goes on from the largest number and does
    // not fill the gap.
    for (qint16 n : {1, 5})
        exec(QStringLiteral("INSERT INTO Petroleos (IdProyecto) VALUES (?)"), {n});
    frmPetrolis* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("6"));
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES"));
    EXPECT_EQ(pageButton(hub, 1) + pageButton(hub, 2), QStringLiteral("F+F-"));
    // Acceptar starts disabled; the next test finds it enabled once pages 1 to 3 have been
    // accepted.
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
    EXPECT_EQ(hub->pageButton(3)->text(), QStringLiteral("Destinació de la Instal·lació"));
    EXPECT_EQ(hub->pageButton(5)->text(), QStringLiteral("Proves i Certificacions"));
}

// The first missing page of 1 to 5 stops Acceptar with its message; page 6 is
// asked about; No to either question saves nothing.
TEST_F(PetrolisHub, AcceptarChecksPagesOneToFiveAndAsksAboutSix)
{
    // Runs parallel to flags below: missatges[i] is the message expected when *flags[i] is 0, so
    // the order of both must stay that of the pages.
    const char* missatges[] = {"Falten Dades de la Instal·lació", "Falta Empresa Instal·ladora",
                               "Falta Destinació de la Instal·lació",
                               "Falten Característiques de la Instal·lació", "Falten Proves i Certificacions"};
    qint16* flags[] = {&gPetroleos.Pagina1, &gPetroleos.Pagina2, &gPetroleos.Pagina3, &gPetroleos.Pagina4,
                       &gPetroleos.Pagina5};
    // A QPointer turns null if the window is destroyed, so isOpen can still be asked after a click
    // that may have closed the hub.
    QPointer<frmPetrolis> hub = openHub(accio::Crear);
    for (int n = 1; n <= 3; ++n)
        accept(hub, n);
    ASSERT_TRUE(hub->cmdAceptar->isEnabled());
    for (int missing = 0; missing < 5; ++missing) {
        // Sets the flags behind the hub's back, because the check reads gPetroleos at the click.
        // With missing = 2, pages 1, 2, 4 and 5 are -1 and page 3 is 0, so the message about the
        // destination is expected.
        for (int k = 0; k < 5; ++k)
            *flags[k] = k == missing ? 0 : -1;
        if (missing == 0)
            *flags[1] = 0; // only the first missing page is told
        dialogs.clear();
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(missatges[missing])});
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
        EXPECT_TRUE(isOpen(hub));
    }
    // The last turn left page 5 at 0, so all five are completed here. Page 6 was never accepted,
    // which is why its question comes first.
    for (qint16* f : flags)
        *f = -1;
    // A No to the observations ends it after one question; Yes and then No reaches the question
    // about saving and stops there. Both leave the table empty.
    for (const auto& [answers, texts] :
         {std::pair{QList<MsgResult>{MsgResult::No}, QStringList{kObservacions}},
          std::pair{QList<MsgResult>{MsgResult::Yes, MsgResult::No}, QStringList{kObservacions, kGuardar}}}) {
        dialogs.clear();
        for (MsgResult a : answers)
            dialogs.answer(a);
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), texts);
        EXPECT_TRUE(isOpen(hub));
        EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 0);
    }
}

TEST_F(PetrolisHub, SavedThenModifiedFindsEverything)
{
    QPointer<frmPetrolis> hub = openHub(accio::Crear);
    // Page 1 takes the first client, page 2 the company's data.
    accept(hub, 1);
    accept(hub, 2);
    // The second box is DestB, which the reopened certificate must show as -1 with DestA at 0.
    accept(hub, 3, [](QWidget* p) { static_cast<frmPetro3*>(p)->chk[1]->setChecked(true); });
    // The total is not typed in: 3 tanks of 1500 litres must come back as 4500. The cast relies on
    // the page number, as edit only gets a QWidget.
    accept(hub, 4, [](QWidget* p) {
        auto* page = static_cast<frmPetro4*>(p);
        page->txtLitresDiposit->setText(QStringLiteral("1500"));
        page->txtDiposits->setText(QStringLiteral("3"));
    });
    accept(hub, 5, [](QWidget* p) { static_cast<frmPetro5*>(p)->chkProves->setChecked(true); });
    accept(hub, 6, [](QWidget* p) { static_cast<frmPetro6*>(p)->txtObs->setPlainText(QStringLiteral("Cap")); });
    hub->txtData->setText(QStringLiteral("1/2/2019"));
    dialogs.clear();
    // One answer is enough, because page 6 has text and its question is not asked. The date typed
    // as 1/2/2019 is stored padded, as 01/02/2019.
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});
    ASSERT_FALSE(isOpen(hub));
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Fecha"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("01/02/2019"));

    // Emptied so that whatever the reopened hub shows has been read from the row; gIdProyecto is
    // what tells it which certificate to open.
    gPetroleos = {};
    gTitular = {};
    gProyecto = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES -MODIFICACIÓ-"));
    EXPECT_EQ(hub->txtData->text(), QStringLiteral("01/02/2019"));
    QString colours;
    for (int n = 1; n <= 6; ++n)
        colours += pageButton(hub, n);
    EXPECT_EQ(colours, QStringLiteral("G+G+G+G+G+G+"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Clima Vall SL"));
    EXPECT_EQ(gProyecto.NumRegistre, QStringLiteral("000000077"));
    EXPECT_TRUE(gProyecto.EmailEmpresa.isEmpty());
    EXPECT_EQ((QList<qint16>{gPetroleos.DestA, gPetroleos.DestB}), (QList<qint16>{0, -1}));
    EXPECT_EQ(gPetroleos.Diposits, 3);
    EXPECT_EQ(gPetroleos.LitresTotal, 4500);
    EXPECT_EQ(gPetroleos.Proves, -1);
    EXPECT_EQ(gPetroleos.Observs, QStringLiteral("Cap"));
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    // Still one row: accepting a modification writes over certificate 1 and does not add a second.
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 1);
}

// A refused save keeps the hub open with what was typed, the stored row as it was.
TEST_F(PetrolisHub, ARefusedSaveKeepsTheHubAndTheRow)
{
    QPointer<frmPetrolis> hub = openHub(accio::Crear);
    for (int n = 1; n <= 6; ++n)
        accept(hub, n);
    // Created only after the pages are accepted, so that the click meets it. RAISE(ABORT) makes
    // the database reject the insert, and the save has to report that and keep the hub open.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral(
        "CREATE TRIGGER refusa BEFORE INSERT ON Petroleos BEGIN SELECT RAISE(ABORT, 'refusat'); END")));
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:")));
    EXPECT_TRUE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 0);
}

} // namespace
} // namespace vorlu::test
