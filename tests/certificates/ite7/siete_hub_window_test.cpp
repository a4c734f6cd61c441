// The ITE-7 hub through its window: numbering, sizes, the unlock chain, the
// Acceptar checks and questions, the date, the save and the modify of a stored
// certificate, a failed save, and the certificate-type panel that opens it.
#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/vb/VbDate.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/certificates/ite7/SieteWindowFixture.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// The two questions Acceptar can ask, compared letter for letter with the recorded messages.
const QString kObservacions = QStringLiteral("Falten les Observacions, vol continuar?");
const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

using SieteHub = SieteWindowTest;

// An empty table gives number 1, and rows 1 to 7 give 8. The second opening also has to clear what
// an earlier certificate left in the records.
TEST_F(SieteHub, ANewCertificateTakesTheNextNumberAndOnlyPageOne)
{
    EXPECT_EQ(openHub(accio::Crear)->lbNum->text(), QStringLiteral("1"));
    for (qint16 n = 1; n <= 7; ++n)
        exec(QStringLiteral("INSERT INTO Siete (IdProyecto) VALUES (?)"), {n});
    // Leftovers planted on purpose: a page 3 marked complete (-1) and a client name. Both must be
    // gone once the new hub is open.
    gSiete.Pagina3 = -1;
    gTitular.Cliente = QStringLiteral("d'abans");
    frmSiete* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE CANVIS EN LA INSTAL·LACIÓ"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("8"));
    EXPECT_EQ(hub->txtData->text(), vb::dateText(QDate::currentDate()));
    // Five marks, pages 1 to 4 and then Acceptar. Here only page 1 has its plus; in the tests
    // below a page's F turns to G once it is accepted.
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- A-"));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(gSiete.Pagina3, 0);
    EXPECT_TRUE(gTitular.Cliente.isEmpty());
    // The company is not wiped with the certificate's records: it still carries the name the
    // fixture registered.
    EXPECT_EQ(gEmpresa.nombre, QStringLiteral("Clima Vall SL"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QStringList captions{QStringLiteral("Dades de la Instal·lació"), QStringLiteral("Empresa Instal·ladora"),
                               QStringLiteral("Característiques de la Instal·lació"),
                               QStringLiteral("Observacions")};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(hub->pageButton(n)->text(), captions.at(n - 1));
    // The window's own sizes: 9375 x 2655 twips, buttons of 2055 x 795 from 240
    // every 2280, Acceptar and Cancel·lar under the last two.
    EXPECT_EQ(hub->size(), QSize(tw(9375), tw(2655)));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(hub->pageButton(n)->size(), QSize(tw(2055), tw(795)));
        // The buttons start at 240, 2520, 4800 and 7080 twips. The last ends at 9135, which leaves
        // the same 240 at the right of the 9375 wide window.
        EXPECT_EQ(hub->pageButton(n)->x(), tw(240 + 2280 * (n - 1)));
    }
    EXPECT_EQ(hub->cmdAceptar->x(), hub->cmd3->x());
    EXPECT_EQ(hub->cmdCancelar->x(), hub->cmd4->x());
}

// Accepting a page turns its own mark to G and unlocks the next; cancelling leaves the marks as
// they were.
TEST_F(SieteHub, PagesUnlockInTurnAndCancelLocksOnlyWhenCreating)
{
    frmSiete* hub = openHub(accio::Crear);
    onPage<frmSiete1>(hub, 1, [](frmSiete1* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- A-"));
    acceptPage1(hub);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- A-"));
    onPage<frmSiete2>(hub, 2, [](frmSiete2* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- A-"));
    acceptAsItOpens(hub, 2);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ F+ F- A-"));
    acceptAsItOpens(hub, 3);
    // Page 3 unlocks Acceptar along with page 4, because observations are optional: leaving them
    // out brings a question, not a refusal.
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ A+"));
    onPage<frmSiete4>(hub, 4, [](frmSiete4* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ A+"));
    acceptAsItOpens(hub, 4);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ A+"));
    // A complete page stays complete when opened again and cancelled.
    onPage<frmSiete3>(hub, 3, [](frmSiete3* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ A+"));

    // With no stored row behind it, the modify hub still opens with every page unlocked, but none
    // is marked complete.
    gIdProyecto = 30; // not stored
    frmSiete* modify = openHub(accio::Modificar);
    EXPECT_EQ(botons(modify), QStringLiteral("F+ F+ F+ F+ A+"));
    onPage<frmSiete3>(modify, 3, [](frmSiete3* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(modify), QStringLiteral("F+ F+ F+ F+ A+"));
}

// Each case stores a certificate with a different gap and reopens it to modify, where Acceptar is
// unlocked even though pages are incomplete. The first case lacks page 3 as well as page 1, yet
// only the page 1 message may appear.
TEST_F(SieteHub, MissingPagesStopAcceptarWithTheFirstMessage)
{
    const struct
    {
        std::function<void()> stored;
        const char* message;
    } cases[] = {
        {[] { gProyecto.NomEmpresa = QStringLiteral("Vall"); }, "Falten Dades de la Instal·lació"},
        {[] { gTitular.Cliente = QStringLiteral("Anna"); }, "Falta Empresa Instal·ladora"},
        {[] {
             gTitular.Cliente = QStringLiteral("Anna");
             gProyecto.NomEmpresa = QStringLiteral("Vall");
             gEquipos.AnyInstalacio = QStringLiteral("2001"); // texts without a tick
         },
         "Falten Característiques de la Instal·lació"},
    };
    qint16 n = 10;
    for (const auto& c : cases) {
        // Each case starts from fresh records; otherwise the company name of the first would be
        // saved with the second and hide the gap it tests.
        IniciarProyectoSiete();
        c.stored();
        // The cases are stored as 11, 12 and 13, and gIdProyecto then tells the modify hub which
        // one to load.
        ASSERT_TRUE(GrabarProyectoSiete(gConexion, ++n));
        gIdProyecto = n;
        // A QPointer turns null if the window is destroyed, so isOpen can be asked after the click
        // whatever Acceptar did.
        QPointer<frmSiete> hub = openHub(accio::Modificar);
        dialogs.clear();
        hub->cmdAceptar->click();
        // Comparing the whole list also proves that no second message followed the first.
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
        EXPECT_TRUE(isOpen(hub));
        // The refusal left the hub open, so it is closed here before the next case opens its own.
        hub->closeHub();
    }
}

// Without observations Acceptar asks about them, then whether to save; No to
// either leaves the hub as it was and writes nothing. Yes saves the date in its
// stored form.
TEST_F(SieteHub, QuestionsInOrderThenTheDateSavedInItsForm)
{
    QPointer<frmSiete> hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    acceptPage<frmSiete3>(hub, 3, [](frmSiete3* p) { p->chkCanviCaldera->setChecked(true); });
    const QString before = botons(hub);
    // Typed without leading zeros; the stored form checked at the end is 01/02/2020.
    hub->txtData->setText(QStringLiteral("1/2/2020"));
    // The round number is how many Yes answers come before the No. Round 0 refuses the first
    // question and sees one message; round 1 accepts it, refuses the second and sees both.
    for (int no = 0; no < 2; ++no) {
        dialogs.clear();
        for (int i = 0; i < no; ++i)
            dialogs.answer(MsgResult::Yes);
        dialogs.answer(MsgResult::No);
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), (QStringList{kObservacions, kGuardar}.mid(0, no + 1)));
        EXPECT_TRUE(isOpen(hub));
        EXPECT_EQ(botons(hub), before);
        // The condition 1 = 1 matches any row, so this counts the whole table.
        EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("1 = 1")), 0);
    }
    // The list was cleared at the start of each round, so these are the two questions of round 1.
    const QList<MessageRequest> m = dialogs.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m.at(0).icon, MsgIcon::Information);
    EXPECT_EQ(m.at(1).icon, MsgIcon::Critical);

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_TRUE(mainWindow.isEnabled());
    const QString where = QStringLiteral("IdProyecto = 1");
    EXPECT_EQ(stored(QStringLiteral("Siete"), QStringLiteral("Fecha"), where), QStringLiteral("01/02/2020"));
    EXPECT_EQ(stored(QStringLiteral("Siete"), QStringLiteral("Cliente"), where), QStringLiteral("Anna Puig"));
    EXPECT_EQ(stored(QStringLiteral("Siete"), QStringLiteral("IdCliente"), where).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("Siete"), QStringLiteral("NomEmpresa"), where),
              QStringLiteral("Clima Vall SL"));
    // Qt compares a null and an empty string as equal, so either one in the column passes.
    EXPECT_EQ(stored(QStringLiteral("Siete"), QStringLiteral("ObservacionsRite"), where), QString());
}

TEST_F(SieteHub, SavedThenModifiedFindsEverything)
{
    QPointer<frmSiete> hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    acceptPage<frmSiete3>(hub, 3, [](frmSiete3* p) {
        p->chkCanviCombustible->setChecked(true);
        p->txtFamilia[1]->setText(QStringLiteral("2H"));
    });
    acceptPage<frmSiete4>(hub, 4, [](frmSiete4* p) { p->txtObs->setPlainText(QStringLiteral("Cap")); });
    hub->txtData->setText(QStringLiteral("05/03/2019"));
    // One answer is enough: page 4 has text, so the question about missing observations is not
    // asked.
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});
    ASSERT_FALSE(isOpen(hub));

    // The records are emptied so that the values checked after reopening have to come from the
    // database and not from the first hub.
    gSiete = {};
    gTitular = {};
    gProyecto = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE CANVIS EN LA INSTAL·LACIÓ -MODIFICACIÓ-"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtData->text(), QStringLiteral("05/03/2019"));
    // Unlike the unstored number 30 above, a stored certificate with its four pages filled opens
    // with all of them marked complete.
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ A+"));
    EXPECT_EQ(gSiete.Familia[1], QStringLiteral("2H"));

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});
    EXPECT_FALSE(isOpen(hub));
    // Still one row: saving a modified certificate must not add a second.
    EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("1 = 1")), 1);
}

// A save the database refuses keeps the hub open with its box, nothing written.
TEST_F(SieteHub, AFailedSaveKeepsTheHubOpenAndWritesNothing)
{
    QPointer<frmSiete> hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    acceptAsItOpens(hub, 3);
    // Renaming the table makes the save fail once the questions are answered. It is done only
    // after the hub and its pages have been opened and accepted.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Siete RENAME TO Aparcada")));
    dialogs.clear();
    // Two answers, since page 4 was never filled: one for the observations, one for saving.
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:")));
    EXPECT_TRUE(isOpen(hub));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ A+"));

    // With the table back under its name, the same hub saves on a second try, so the failure cost
    // the user none of the accepted pages.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Aparcada RENAME TO Siete")));
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("IdProyecto = 1")), 1);
}

// The certificate-type panel's hidden button opens the hub under the technician
// chooser; the chooser's Cancel·lar closes the hub without a question.
TEST_F(SieteHub, PanelOpensTheHubUnderTheTechnicianChooser)
{
    // Gives the technician chooser one row to list.
    exec(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')"));
    // The panel opens its windows by name, so both need a factory registered first.
    registrarFrmSiete();
    registrarFrmTecnicos();
    // The other tests pass the operation to openHub; here the panel does the opening, so it is set
    // by hand.
    gTipoAccion = accio::Crear;
    hubs.panelOpensHubUnderChooser(
        QStringLiteral("frmSiete"), tipus::Siete,
        [](frmPrincipal* panel) {
            // The button is hidden from the user, so its handler is called directly.
            EXPECT_FALSE(panel->cmdSiete->isVisible());
            panel->cmdSiete_Click();
        },
        [](HubWindow* hub) {
            // The helper hands over the base type; the cast checks that the panel opened this hub
            // and not another.
            EXPECT_NE(dynamic_cast<frmSiete*>(hub), nullptr);
            EXPECT_EQ(hub->lbNum->text(), QStringLiteral("1"));
        });
    // Puts empty factories back so that the registrations do not outlast this test.
    setWindowFactory(QStringLiteral("frmSiete"), {});
    setWindowFactory(QStringLiteral("frmTecnicos"), {});
}

} // namespace
} // namespace vorlu::test
