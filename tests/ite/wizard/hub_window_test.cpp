/*
 * Plays whole user sessions against the certificate hub window and checks the outcome in the
 * button states, the global records gITE, gTitular and gProyecto, and the database rows. A test
 * opens the hub, accepts or cancels pages through the fixture's page helpers, then presses
 * Acceptar or Cancel·lar. Answers to message boxes are queued in dialogs before the click that
 * raises them, and dialogs.clear() keeps earlier boxes out of the texts compared. The botons
 * string gives pages 1 to 6 and then Acceptar, with + for open and - for locked. Save failures are
 * provoked by renaming a table and undone by renaming it back.
 */
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/vb/VbDate.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CertificateHubFixture.h"
#include "tests/support/ColorsBotons.h"
#include "widgets/Windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

namespace vorlu::test {
namespace {

// What the window system does for the close box or Alt+F4.
void closeBox(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Sent to the native window and not to the widget, so the close reaches the widget through
    // Qt's own window handling. windowHandle() is null until the widget has a native window, so
    // the hub must have been shown first.
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// A calculation stored in Generadores whose save writes one row under the kind.
struct TestCalcul
{
    // 0 when the project has no such calculation, -1 when it has one.
    qint16 flag = 0;
    // The result points at flag and its lambdas capture this, so the TestCalcul must stay alive
    // and in place for as long as the hub uses the calculation.
    CalculITE calcul()
    {
        CalculITE c;
        c.presente = &flag;
        c.taules = {QStringLiteral("Generadores")};
        c.iniciar = [this] { flag = 0; };
        // Loading only raises the flag and never lowers it, so iniciar has to run first. Exactly
        // one row of the project and kind counts as present; none or two leave the flag as it was.
        c.carregar = [this](db::Connection& cn, qint16 id, qint16 tipo) {
            db::Recordset rs = cn.openRecordset(
                QStringLiteral("SELECT * FROM Generadores WHERE IdProyecto = ? AND TipoP = ?"), {id, tipo});
            if (rs.isOpen() && rs.RecordCount() == 1)
                flag = -1;
        };
        // Inserts only. Rows stored under an earlier kind are not removed here, so when they
        // disappear it is the project save that deleted them.
        c.grabar = [](db::Connection& cn, qint16 id, qint16 tipo) {
            return cn.execute(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP) VALUES (?, ?)"),
                              {id, tipo});
        };
        return c;
    }
};

// Adds to the wizard fixture one registered client and the page sequences that bring a hub to a
// state where it can be saved.
class HubWindowTest : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        // The one client choosePrimerClient can pick on page 1; tests recognise it later by the
        // name Anna Puig in gTitular and in RiteES.
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }

    // Page 1 accepted with the first client of the register.
    void acceptPage1(frmRiteES* hub, std::function<void(frmRiteESP1*)> edit = {})
    {
        // The edit runs after the client is chosen, so what it types replaces anything the choice
        // filled in. An empty function tests false and is skipped.
        acceptPage<frmRiteESP1>(hub, 1, [edit](frmRiteESP1* page) {
            choosePrimerClient(page);
            if (edit)
                edit(page);
        });
    }

    // Pages 1 to 6 accepted, each writing what makes it complete when loaded again.
    void completeAllPages(frmRiteES* hub)
    {
        // Pages are accepted in order because on a new certificate each one opens the next.
        acceptPage1(hub);
        acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
            page->chk11->setChecked(true);
            // The certificate's kind follows this box, so it is set to match the current kind; any
            // other value would switch the kind halfway through.
            page->chkGenCaptador->setChecked(gTipoCertificado == tipus::ITE);
        });
        // Without solar energy page 3 is locked and cannot be opened, so it is passed over.
        if (gTipoCertificado == tipus::ITE)
            acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) { p->chkAcs->setChecked(true); });
        acceptPages4To6(hub);
    }

    // Rows of RiteES matching the condition; "1 = 1" counts the whole table.
    int riteES(const QString& where) { return count(QStringLiteral("RiteES"), where); }
};

// A new hub takes the next number and today's date, opens page 1 alone, and disables the main
// window.
TEST_F(HubWindowTest, NewCertificateIsNumberedDatedAndLocked)
{
    // The largest number is 7, so the new one is 8; the gap from 3 to 6 is not filled.
    for (int n : {1, 2, 7})
        exec(QStringLiteral("INSERT INTO RiteES (IdProyecto) VALUES (?)"), {n});
    // Leftovers of an earlier project, planted to show that opening with Crear resets the records.
    gITE.Pagina3 = -1;
    gTitular.Cliente = QStringLiteral("from before");
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("8"));
    EXPECT_EQ(hub->txtData->text(), vb::dateText(QDate::currentDate()));
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- F- A-"));
    EXPECT_TRUE(hub->cmdCancelar->isEnabled());
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(gITE.Pagina3, 0);
    EXPECT_TRUE(gTitular.Cliente.isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The date box shows a whole date: the room inside its frame and margins holds
// the text at the box's font.
TEST_F(HubWindowTest, DateBoxHoldsAWholeDate)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    QLineEdit* box = hub->txtData;
    QStyleOptionFrame opt;
    opt.initFrom(box);
    // initFrom fills only the general options. The frame width has to be set by hand, or the
    // contents rectangle would not allow for the frame.
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect inner = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    const QMargins tm = box->textMargins();
    // QLineEdit insets its text by 2 more pixels on each side, beyond the contents rectangle and
    // the text margins.
    const int room = inner.width() - tm.left() - tm.right() - 2 * 2;
    EXPECT_GE(room, box->fontMetrics().horizontalAdvance(QStringLiteral("14/12/2026")));
}

// A page opens modally through the dialog service, its button light red while open.
TEST_F(HubWindowTest, PageOpensModallyAndCancelOfANewPageLocksTheNext)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    qint64 whileOpen = 0;
    onPage<frmRiteESP1>(hub, 1, [&](frmRiteESP1* page) {
        // Read while the page is up, since the colour is only expected to hold until the page
        // closes.
        whileOpen = hub->cmd1->BackColor();
        page->cmdCancelar->click();
    });
    EXPECT_EQ(whileOpen, kBotoObert);
    // Must hold before first() is used, which is not allowed on an empty list.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().first().kind, DialogCall::Modal);
    EXPECT_EQ(dialogs.calls().first().objectName, QStringLiteral("frmRiteESP1"));
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- F- A-"));
    EXPECT_EQ(gITE.Pagina1, 0);
}

// Follows project 1 from creation through a save, a reload and a second save, which must overwrite
// the stored row and not add another.
TEST_F(HubWindowTest, CreateThenModifyTheSameProject)
{
    // A QPointer, because the hub may be destroyed on closing and a plain pointer would then
    // dangle.
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- F- F- A-"));
    // Accepts page 1 a second time, which leaves its state unchanged.
    completeAllPages(hub);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));
    // Day first and unpadded: 5/3/2024 must be stored as 05/03/2024, the fifth of March.
    hub->txtData->setText(QStringLiteral("5/3/2024"));
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    EXPECT_FALSE(isOpen(hub));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(riteES(QStringLiteral("IdProyecto = 1")), 1);
    EXPECT_EQ(stored(QStringLiteral("RiteES"), QStringLiteral("Cliente"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("Anna Puig"));
    EXPECT_EQ(stored(QStringLiteral("RiteES"), QStringLiteral("Fecha"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("05/03/2024"));
    EXPECT_EQ(count(QStringLiteral("RiteES3"), QStringLiteral("IdProyecto = 1")), 1);

    // Modify: the stored project, every page open and complete.
    gITE = {};
    // The records are emptied so that whatever the reopened hub shows must have come from the
    // database.
    gTitular = {};
    gProyecto = {};
    // Modificar loads the project named here.
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    EXPECT_EQ(hub->windowTitle(),
              QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR -MODIFICACIÓ-"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtData->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));
    acceptPage1(hub,
                [](frmRiteESP1* page) { page->txtDireccionInstalacion->setText(QStringLiteral("Nova 1")); });
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(riteES(QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(stored(QStringLiteral("RiteES"), QStringLiteral("Direccion"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("Nova 1"));
}

// A failed save leaves the hub open with what was typed; the next Acceptar saves it.
TEST_F(HubWindowTest, FailedSaveKeepsTheHubOpen)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    completeAllPages(hub);
    // With RiteES3 gone the save fails partway, so the zero rows in RiteES afterwards show that
    // the whole save was undone.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE RiteES3 RENAME TO Aparcada")));
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    // The save question and then the error box.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_TRUE(isOpen(hub));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(riteES(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));

    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Aparcada RENAME TO RiteES3")));
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(riteES(QStringLiteral("IdProyecto = 1")), 1);
}

// When no number could be had as the hub opened, Acceptar tries again and never
// saves under 0.
TEST_F(HubWindowTest, NoNumberIsRetriedAndNeverZero)
{
    // New numbers come from RiteES, so hiding the table makes the lookup fail and leaves the
    // number at 0.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE RiteES RENAME TO Aparcada")));
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - ObtenerNumProyecto"));
    completeAllPages(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - ObtenerNumProyecto"));
    EXPECT_TRUE(isOpen(hub));

    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Aparcada RENAME TO RiteES")));
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    // The restored table is empty, so the retry yields 1.
    EXPECT_EQ(riteES(QStringLiteral("IdProyecto = 1")), 1);
    EXPECT_EQ(riteES(QStringLiteral("IdProyecto = 0")), 0);
}

// Page 2 changes a stored solar certificate to one without: caption, page 3
// locked, page 4 open; the calculation moves to the new kind on save.
TEST_F(HubWindowTest, KindChangeOnPageTwo)
{
    gTitular.Cliente = QStringLiteral("Anna Puig");
    // These few values are enough for pages 1 to 4 to load as complete. Pages 5 and 6 stay
    // unfilled, which is why the save below first asks about Proves and Observacions.
    gITE.Subclase1 = gITE.SolAcs = -1;
    gProyecto.NomEmpresa = QStringLiteral("Vall");
    ASSERT_TRUE(GrabarProyectoITE(gConexion, 5, tipus::ITE, {}));
    // The project was saved with no calculations, so its row is added by hand under 2, the solar
    // kind.
    exec(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP) VALUES (5, 2)"));
    gITE = {};
    gIdProyecto = 5;
    TestCalcul calc;
    QPointer<frmRiteES> hub = openHub(accio::Modificar, tipus::ITE, {calc.calcul()});
    // The stored row was found on loading. Only a calculation marked present is saved, so the move
    // checked below depends on this.
    EXPECT_EQ(calc.flag, -1);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ F+ F+ A+"));

    // The kind follows page 2's "Captadors solars".
    acceptPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->chkGenCaptador->setChecked(false); });
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO SENSE ENERGIA SOLAR"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G- G+ F+ F+ A+"));

    dialogs.clear();
    // One Yes for each of the two missing pages and one for the save itself.
    for (int i = 0; i < 3; ++i)
        dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{QStringLiteral("Falten les Proves, vol continuar?"),
                                                   QStringLiteral("Falten les Observacions, vol continuar?"),
                                                   QStringLiteral("Vol guardar el Projecte Actual?")}));
    EXPECT_FALSE(isOpen(hub));
    // One row under -2 and none under 2: the calculation was moved, not copied.
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = 5 AND TipoP = -2")), 1);
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = 5 AND TipoP = 2")), 0);
}

// With no row for number 42 the hub still opens, every page but the solar one available, yet
// Acceptar is refused outright with a message and no question, so no answer is queued.
TEST_F(HubWindowTest, ModifyOfAProjectNoLongerStored)
{
    gIdProyecto = 42;
    QPointer<frmRiteES> hub = openHub(accio::Modificar, tipus::ITESenseSolar);
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F+ F- F+ F+ F+ A+"));
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falten Dades de la Instal·lació")});
    EXPECT_TRUE(isOpen(hub));
}

// A No leaves everything as it was; a Yes closes without writing a row and enables the main window
// again.
TEST_F(HubWindowTest, CancelAsksAndClosesOnYes)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    hub->cmdCancelar->click();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?"));
    EXPECT_TRUE(isOpen(hub));
    EXPECT_FALSE(mainWindow.isEnabled());
    dialogs.answer(MsgResult::Yes);
    hub->cmdCancelar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(riteES(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(gITE.Pagina1, -1); // the records keep what the pages wrote
}

// The certificate-type panel opens the hub and the technician chooser above it;
// the chooser holds the hub until a technician is chosen, and its Cancel·lar
// closes the hub without a question.
TEST_F(HubWindowTest, PanelOpensHubAndChooser)
{
    // The chooser needs a technician in the table for one to be chosen.
    exec(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')"));
    registrarFrmRiteES();
    registrarFrmTecnicos();
    gTipoAccion = accio::Crear;
    hubs.panelOpensHubUnderChooser(QStringLiteral("frmRiteES"), tipus::ITE,
                                   [](frmPrincipal* panel) { panel->cmdRiteES_Click(); },
                                   [](HubWindow* hub) { EXPECT_NE(dynamic_cast<frmRiteES*>(hub), nullptr); });
    // The factories are global, so they are emptied again to keep them from reaching other tests.
    setWindowFactory(QStringLiteral("frmRiteES"), {});
    setWindowFactory(QStringLiteral("frmTecnicos"), {});
}

TEST_F(HubWindowTest, CloseBoxDoesNothing)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    // Lets the window be shown, so that closeBox has a native handle to send to.
    QCoreApplication::processEvents();
    ASSERT_TRUE(hub->windowHandle());
    closeBox(hub);
    EXPECT_TRUE(isOpen(hub));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The refrigeration hub's policy: Close kept; the user's closing (Close or
// Cancel·lar) asks while nothing was saved; the technician chooser's and a
// saved hub's closing ask nothing. Every closing gives the main window back,
// a refused one takes it again.
TEST_F(HubWindowTest, AskOnClosePolicy)
{
    // Captured by reference in the hub's save, so changing it decides the next save of a hub
    // already open.
    bool saves = true;
    auto open = [&] {
        HubConfig c;
        c.objectName = QStringLiteral("frmFrigorifica");
        c.caption = [] { return QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA"); };
        c.closePolicy = HubClosePolicy::AskOnClose;
        c.nextNumber = [] { return qint16(3); };
        c.save = [&](qint16, const QString&) { return saves; };
        HubPageConfig page;
        page.caption = QStringLiteral("Dades de la Instal·lació");
        page.rule = hub::unlocking({hub::kAccept}, hub::CancelLock::Never);
        c.pages = {page};
        gTipoAccion = accio::Crear;
        // Has no parent and no other owner here; it goes through a deferred delete after closing,
        // and the QPointer returned then turns null.
        auto* hub = new HubWindow(c);
        hub->Form_Load();
        hub->show();
        QCoreApplication::processEvents();
        return QPointer<HubWindow>(hub);
    };
    const QString question =
        QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?");

    QPointer<HubWindow> hub = open();
    dialogs.answer(MsgResult::No);
    hub->cmdCancelar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{question});
    EXPECT_TRUE(hub && hub->isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    dialogs.answer(MsgResult::Yes);
    closeBox(hub);
    // Deferred deletes wait for the event loop, which is not running here, so they are delivered
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hub);
    EXPECT_TRUE(mainWindow.isEnabled());

    hub = open();
    dialogs.clear();
    // Closing from code asks nothing even though nothing was saved, unlike the two user closings
    // above.
    EXPECT_TRUE(hub->closeHub());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A failed save keeps it open and unsaved; a save closes it without the question.
    hub = open();
    dialogs.clear();
    saves = false;
    dialogs.answer(MsgResult::Yes);
    // The handler is called directly because click() does nothing on a disabled button, and no
    // page has been accepted here.
    hub->cmdAceptar_Click();
    EXPECT_TRUE(hub && hub->isVisible());
    saves = true;
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hub);
    // Two save questions, one per attempt, and no closing question: the successful save counted as
    // saved before the hub closed.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{hub::kSaveQuestion, hub::kSaveQuestion}));
    EXPECT_TRUE(mainWindow.isEnabled());
}

} // namespace
} // namespace vorlu::test
