// The refrigeration hub through its window: numbering, the buttons of a stored
// certificate, the save, and every way it closes (its Cancel·lar, the Close
// box, the technician chooser, the program's exit, after a save and after a
// failed one); its pages on it, page 1's titular and the whole certificate from
// page 1 to the save and back. Where a test needs only the hub, a page's
// Acceptar is played by the hub's pageAccepted after the flag is set.
#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/Registros.h"
#include "platform/vb/VbColor.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include <memory>

namespace vorlu::test {
namespace {

// Both texts are compared whole and letter for letter. The closings test also looks for this one
// among a case's expected boxes to decide whether an answer has to be queued, so a change of
// wording in the window has to be made here too.
const QString kTancar = QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?");
const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

// The close goes to the QWindow behind the widget, which passes it on as a close from the window
// system, instead of through a call to close(). The handle exists once the native window has been
// created, so the window must have been shown before.
void closeBox(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// The five page buttons and Acceptar: colour and lock as pageButton gives them.
QString botons(const frmFrigorifica* hub)
{
    // The result is six marks with a space between them, pages 1 to 5 and then Acceptar. "G+ F+ F-
    // F- F- A-" reads as page 1 complete, page 2 open to the user but not complete, the other
    // three locked and the save locked. Acceptar has a lock mark but no colour.
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += pageButton(hub, n) + QLatin1Char(' ');
    return s + (hub->cmdAceptar->isEnabled() ? QStringLiteral("A+") : QStringLiteral("A-"));
}

// Base of the tests below. It supplies the hub opened for a new or a stored certificate, the short
// way to complete a page, and the check that a hub has really gone. The certificate itself lives
// in the globals gFrigo, gTitular and gProyecto, which the tests fill and read directly.
class FrigorificaHub : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override
    {
        // The record is a global and outlives a test, so it is emptied here to keep flags and
        // pressures of one test out of the next.
        gFrigo = {};
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = tipus::Frigo;
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test at once, possibly with the program window still standing.
        // It is destroyed here first, while what the base fixture set up is still in place.
        programa.reset();
        HubWindowTest<CertificateTest>::TearDown();
    }

    // The result is a plain pointer. A test that closes the hub and then looks at it keeps it in a
    // QPointer instead, because the hub may be deleted by then.
    frmFrigorifica* openHub(qint16 accio)
    {
        return hubs.openHub<frmFrigorifica>(accio, [] { return new frmFrigorifica; });
    }
    frmFrigorifica* openStored(qint16 n)
    {
        // The hub learns from this global which row to load, so it has to be set before the window
        // opens.
        gIdProyecto = n;
        return openHub(accio::Modificar);
    }
    // Page n accepted, as its window will: the flag, then the hub.
    void accept(frmFrigorifica* hub, int n, qint16& flag)
    {
        // -1 is the record's true, the value the real pages leave in these flags too. The caller
        // must pass the flag that belongs to page n, as nothing here checks the pair. No content
        // is written, so a test that saves or reopens has to fill the fields it needs itself.
        flag = -1;
        hub->pageAccepted(n);
    }
    static bool isOpen(const QPointer<frmFrigorifica>& hub)
    {
        // A window deleted with deleteLater stays reachable until its DeferredDelete event is
        // delivered, and processEvents alone may leave that event waiting. Delivering it here lets
        // the QPointer turn null, so a deleted hub and a hidden one both count as closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hub && hub->isVisible();
    }
    // The technician chooser as the panel shows it above the hub.
    QPointer<frmTecnicos> chooser()
    {
        // The window gets no parent, and Form_Load is called by hand before it is shown. The
        // QPointer lets the closings test ask about it after it may have been deleted.
        auto* w = new frmTecnicos;
        w->Form_Load();
        w->show();
        return w;
    }

    // A real program window, made for the exit cases of the closings test and null elsewhere. The
    // other cases use the fixture's mainWindow.
    std::unique_ptr<MDIfrmMain> programa;
};

// The number comes from the rows already stored, so the hub is opened twice: on an empty table,
// and after rows have been added.
TEST_F(FrigorificaHub, ANewCertificateTakesTheNextNumber)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->lblNum->text(), QStringLiteral("1"));
    EXPECT_EQ(hub->lblNum->objectName(), QStringLiteral("lblNum"));
    // Rows 1 and 5 leave a gap and make the count 2. The expected 6 is the highest number plus
    // one; a count plus one would give 3 and the first free number 2.
    for (qint16 n : {1, 5})
        exec(QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (?)"), {n});
    hub = openHub(accio::Crear);
    EXPECT_EQ(hub->lblNum->text(), QStringLiteral("6"));
    EXPECT_EQ(gFrigo.IdProyectoF, 6);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA"));
    EXPECT_EQ(hub->txtData->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // In a new certificate page 1 alone can be opened. The other pages and the save wait for it.
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- A-"));
    // Entry n - 1 is the caption of page n. The texts repeat the window's own spelling exactly,
    // since they are compared letter for letter.
    const char* captions[] = {"Dades de la Instal·lació", "Empresa Instal·ladora", "Proves",
                              "Documentació cumplementaria", "Observacions"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(hub->pageButton(n)->text(), QString::fromUtf8(captions[n - 1]));
    // Its first button opens page 1, cancelled here: the hub as it was.
    hubs.onPage<frmFrigo1>(hub, 1, [](frmFrigo1* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("CERTIFICAT INSTAL·LACIÓ FRIGORÍFICA"));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- A-"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigorificaHub, AStoredCertificateOpensWithItsChainOfButtons)
{
    // The rows show what makes a stored page complete: a client name for 1, a company name for 2,
    // Prova1 for 3, a document for 4, observations for 5. Page 2 unlocks with page 1 and page 3
    // with page 2, while 4, 5 and Acceptar look at page 3 alone. So in the second case page 3 is
    // green but locked, as page 2 is missing, and the save is still open.
    const struct
    {
        const char* cas;
        // This text is pasted into the UPDATE as SQL, because the columns differ from case to
        // case. Obs = '' leaves page 5 incomplete, whereas a single blank completes it.
        const char* set; // columns of the stored row
        const char* botons;
    } cases[] = {
        {"nothing complete", "Obs = ''", "F+ F- F- F- F- A-"},
        {"3 complete, 2 not", "NombreCliente = 'Anna', Prova1 = -1", "G+ F+ G- F+ F+ A+"},
        {"4 and 5 complete, 3 not", "NombreCliente = 'Anna', NombreEmpresa = 'Fred', Doc1 = -1, Obs = ' '",
         "G+ G+ F+ G- G- A-"},
        {"every page complete",
         "NombreCliente = 'Anna', NombreEmpresa = 'Fred', Prova1 = -1, Doc2 = -1, Obs = 'x'",
         "G+ G+ G+ G+ G+ A+"},
    };
    qint16 n = 0;
    for (const auto& c : cases) {
        // The number is raised before use, so the cases take the numbers 1 to 4, and the same n
        // then selects the row, opens the hub and is expected in its label.
        exec(QStringLiteral("INSERT INTO Frigo (IdProyecto, Fecha) VALUES (?, '07/03/2019')"), {++n});
        exec(QStringLiteral("UPDATE Frigo SET %1 WHERE IdProyecto = ?").arg(QString::fromUtf8(c.set)), {n});
        frmFrigorifica* hub = openStored(n);
        EXPECT_EQ(botons(hub), QString::fromUtf8(c.botons)) << c.cas;
        EXPECT_EQ(hub->lblNum->text(), QString::number(n)) << c.cas;
        EXPECT_EQ(hub->txtData->text(), QStringLiteral("07/03/2019")) << c.cas;
        // The suffix tells a modification from a new certificate, whose title is the same text
        // without it.
        EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA -MODIFICACIÓ-"));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigorificaHub, AcceptarAsksThenSavesUnderTheNumberShown)
{
    // Held in a QPointer because the save closes the hub and the test asks about it afterwards.
    QPointer<frmFrigorifica> hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    // Pages 1 and 2 are not enough for the save; it unlocks with page 3.
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
    // accept() sets flags and no content, so the two values that make pages 1 and 3 complete in
    // the stored row are put in by hand. No company is given, which shows when the certificate is
    // opened again.
    gTitular.Cliente = QStringLiteral("Anna");
    gFrigo.Prova1 = -1;
    accept(hub, 3, gFrigo.Pagina3);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F+ A+"));
    // A date typed without leading zeros. The save is expected to store it padded, as 01/02/2019,
    // both in gProyecto and in the row.
    hub->txtData->setText(QStringLiteral("1/2/2019"));

    // The answer is queued before the click because the question is put while click() is still
    // running. After No the hub must stay open with nothing written.
    dialogs.answer(MsgResult::No);
    hub->cmdAceptar->click();
    EXPECT_TRUE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), 0);

    // The number in the record is wiped while the label still shows 1. The save has to put the 1
    // back and write the row under it.
    gFrigo.IdProyectoF = 0;
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    // The question came twice, once for No and once for Yes, and the save brought no other box, in
    // particular no question about closing.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{kGuardar, kGuardar}));
    // The save question has its first button as the default. The question about closing without
    // saving has its second.
    EXPECT_EQ(dialogs.lastMessage().defaultButton, 1);
    EXPECT_EQ(gFrigo.IdProyectoF, 1);
    EXPECT_EQ(gProyecto.Fecha, QStringLiteral("01/02/2019"));
    EXPECT_EQ(stored(QStringLiteral("Frigo"), QStringLiteral("Fecha"), QStringLiteral("IdProyecto = 1")),
              QVariant(QStringLiteral("01/02/2019")));
    EXPECT_EQ(stored(QStringLiteral("Frigo"), QStringLiteral("NombreCliente"), QStringLiteral("IdProyecto = 1")),
              QVariant(QStringLiteral("Anna")));
    // The hub holds the main window disabled while it is open, so a close that forgot to enable it
    // again would leave the program without input.
    EXPECT_TRUE(mainWindow.isEnabled());

    // Opened again: every flag cleared, then the stored ones back.
    hub = openStored(1);
    // Page 2 was accepted before the save but comes back incomplete, since what is read from the
    // row is the company name and none was stored. Page 3 is therefore green and locked, while 4,
    // 5 and Acceptar follow page 3.
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ G- F+ F+ A+"));
}

// Every closing of the hub. Each case opens a new certificate with the hub
// enabled (or held by the chooser), closes it one way, and tells the boxes
// shown, whether the hub is still open, whether the main window takes input and
// whether the connection is open.
TEST_F(FrigorificaHub, ClosingsAskWhileUnsaved)
{
    // The ways of closing. The two Sortida cases end the whole program, and the two Desat cases
    // first try to save, the second one with the database refusing the row.
    enum Manera
    {
        Cancelar,
        CloseBox,
        ChooserCancelar,
        Sortida,
        SortidaAmbChooser,
        Desat,
        DesatFallit,
    };
    // The last three fields give the state after the closing. A hub that stays open keeps the main
    // window disabled, and the connection is closed just where the program really ended.
    const struct
    {
        const char* cas;
        Manera manera;
        // In the chooser rows and the plain save row this answer is not used, because the question
        // is not expected there.
        MsgResult resposta; // to the close question
        // The boxes in the order they appear. An empty list means that the hub goes without a
        // word, as it does when the chooser is cancelled or the program ends while the chooser
        // holds it.
        QStringList caixes;
        bool obert;
        bool principal;
        bool connexio;
    } cases[] = {
        {"Cancel·lar, No", Cancelar, MsgResult::No, {kTancar}, true, false, true},
        {"Cancel·lar, Yes", Cancelar, MsgResult::Yes, {kTancar}, false, true, true},
        {"Close box, No", CloseBox, MsgResult::No, {kTancar}, true, false, true},
        {"Close box, Yes", CloseBox, MsgResult::Yes, {kTancar}, false, true, true},
        {"chooser's Cancel·lar", ChooserCancelar, MsgResult::No, {}, false, true, true},
        {"exit, No", Sortida, MsgResult::No, {kTancar}, true, false, true},
        {"exit, Yes", Sortida, MsgResult::Yes, {kTancar}, false, true, false},
        {"exit while the chooser holds it", SortidaAmbChooser, MsgResult::No, {}, false, true, false},
        {"after a save", Desat, MsgResult::No, {kGuardar}, false, true, true},
        {"after a failed save, Cancel·lar No", DesatFallit, MsgResult::No,
         {kGuardar, QStringLiteral("error"), kTancar}, true, false, true},
    };
    // The exit cases close the connection, so the path is kept to open the same database file
    // again.
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        if (!gConexion.isOpen()) {
            ASSERT_TRUE(gConexion.open(path));
        }
        // The trigger of the failed save is stored in the database itself and would go on refusing
        // inserts in a later case. IF EXISTS covers the turns in which it was not created.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS refusa"));
        // Ending the program needs a real main window. The other closings do without one and use
        // the plain window of the fixture.
        const bool sortida = c.manera == Sortida || c.manera == SortidaAmbChooser;
        if (sortida) {
            programa = std::make_unique<MDIfrmMain>();
            programa->show();
        }
        dialogs.clear();
        // Whichever window plays the main one is the window the hub must disable on opening and,
        // if it closes, enable again.
        QWidget* principal = sortida ? static_cast<QWidget*>(programa.get()) : &mainWindow;
        QPointer<frmFrigorifica> hub = openHub(accio::Crear);
        QCoreApplication::processEvents();
        EXPECT_FALSE(principal->isEnabled());
        // The answer to the close question, only where it is asked.
        const bool pregunta = c.caixes.contains(kTancar);
        QPointer<frmTecnicos> triador;
        // With the chooser above it the hub is disabled in its turn. In the other cases the
        // pointer stays null, and the check on it at the end of the turn holds as well.
        if (c.manera == ChooserCancelar || c.manera == SortidaAmbChooser) {
            triador = chooser();
            EXPECT_FALSE(hub->isEnabled());
        }
        // Answers are queued before the step that brings up the box, since the question is put and
        // answered inside that call.
        switch (c.manera) {
        case Cancelar:
            if (pregunta)
                dialogs.answer(c.resposta);
            hub->cmdCancelar->click();
            break;
        case CloseBox:
            if (pregunta)
                dialogs.answer(c.resposta);
            closeBox(hub);
            break;
        case ChooserCancelar:
            triador->cmdCancelar->click();
            break;
        case Sortida:
        case SortidaAmbChooser:
            if (pregunta)
                dialogs.answer(c.resposta);
            // The program's own exit: a close request of the window system is
            // refused while the hub greys the main window.
            EXPECT_EQ(TancarFinestra(programa.get()), !c.obert);
            // A refused exit leaves the program window on screen together with the hub. An
            // accepted one hides it.
            EXPECT_EQ(programa->isVisible(), c.obert);
            break;
        case Desat:
            // Three accepted pages unlock Acceptar. After the save the hub closes by itself, and
            // no question about unsaved data may follow.
            accept(hub, 1, gFrigo.Pagina1);
            accept(hub, 2, gFrigo.Pagina2);
            accept(hub, 3, gFrigo.Pagina3);
            dialogs.answer(MsgResult::Yes);
            hub->cmdAceptar->click();
            break;
        case DesatFallit:
            // The database aborts any insert into Frigo, so the save fails after the user has said
            // Yes. A failed save must leave the hub open and its data still unsaved.
            exec(QStringLiteral(
                "CREATE TRIGGER refusa BEFORE INSERT ON Frigo BEGIN SELECT RAISE(ABORT, 'refusat'); END"));
            accept(hub, 1, gFrigo.Pagina1);
            accept(hub, 2, gFrigo.Pagina2);
            accept(hub, 3, gFrigo.Pagina3);
            dialogs.answer(MsgResult::Yes);
            hub->cmdAceptar->click();
            EXPECT_TRUE(isOpen(hub));
            // Queued after the failed save, for the question that Cancel·lar must still put
            // because nothing has been stored.
            dialogs.answer(c.resposta);
            hub->cmdCancelar->click();
            break;
        }
        // The error box carries a message that varies, so a text with the known beginning is
        // reduced to the word "error" before the lists are compared.
        QStringList caixes = dialogs.messageTexts();
        for (QString& t : caixes)
            if (t.startsWith(QStringLiteral("Se ha producido el siguiente error:")))
                t = QStringLiteral("error");
        EXPECT_EQ(caixes, c.caixes);
        for (const MessageRequest& m : dialogs.messages())
            if (m.text == kTancar) {
                // For the question that throws data away the default is the second button, not the
                // first as in the save question.
                EXPECT_EQ(m.defaultButton, 2);
                EXPECT_EQ(m.title, QStringLiteral("Info"));
            }
        // This check also delivers the pending deletes, so it has to come before the test of the
        // pointer further down, which would otherwise find a hub that is about to be deleted.
        EXPECT_EQ(isOpen(hub), c.obert);
        EXPECT_EQ(principal->isEnabled(), c.principal);
        EXPECT_EQ(gConexion.isOpen(), c.connexio);
        EXPECT_FALSE(triador && triador->isVisible());
        // Cases answered with No leave the hub open. It is closed directly and its delete
        // delivered, so that the next case starts without it.
        if (hub) {
            hub->closeHub();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // After an exit the connection is closed, but the count and the clean-up below need it.
        if (!gConexion.isOpen()) {
            ASSERT_TRUE(gConexion.open(path));
        }
        // One row after the save that worked and none after the others, which also covers the
        // insert refused by the trigger.
        EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), c.manera == Desat ? 1 : 0);
        exec(QStringLiteral("DELETE FROM Frigo"));
        // The program window goes first. Then the fixture's window becomes the main one again, and
        // it is enabled because a hub left open had disabled it.
        programa.reset();
        setMainWindow(&mainWindow);
        mainWindow.setEnabled(true);
    }
}

// The boxes of page 3 are indexed by system, 0 to 2. Text in one system's column opens the column
// of the next.
TEST_F(FrigorificaHub, PageThreeCascadesItsColumnsAndWritesTheSystems)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        EXPECT_TRUE(p->txtAltaPre1PP[0]->isEnabled());
        EXPECT_FALSE(p->txtAltaPre1PP[1]->isEnabled());
        // A locked box is told apart by its background as well as by being disabled.
        EXPECT_EQ(p->txtAltaPre1PP[1]->palette().color(QPalette::Base), vb::color(0x8000000A));
        // The object name is the array's name with the index behind it, so the box at index 1 ends
        // in _1.
        EXPECT_EQ(p->txtAltaPre1PP[1]->objectName(), QStringLiteral("txtAltaPre1PP_1"));
        // Any box of a column is enough to open the next one: text in a low-pressure box of system
        // 0 opens system 1, whose own boxes are still empty, so system 2 stays locked.
        type(p->txtBaixaPre2PR[0], QStringLiteral("18,5"));
        EXPECT_TRUE(p->txtBaixaPre3PR[1]->isEnabled());
        EXPECT_FALSE(p->txtAltaPre1PP[2]->isEnabled());
        type(p->txtAltaPre1PP[1], QStringLiteral("7"));
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        // Acceptar without the first check is refused. The page stays open and its flag stays 0,
        // so the same window can be completed and accepted next.
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta seleccionar la primera opció"));
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
        EXPECT_EQ(gFrigo.Pagina3, 0);
        p->chkProva1->setChecked(true);
        p->cmdAceptar->click();
    });
    // A system's flag is -1 when its column holds text. Systems 0 and 1 have one value each;
    // system 2 was unlocked but left empty, so its flag is 0.
    EXPECT_EQ(gFrigo.AmbDadesSF1, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF2, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF3, 0);
    // The number in the field's name stands for the box and the index for the system: Camp11[0]
    // comes from txtBaixaPre2PR[0] and Camp1[1] from txtAltaPre1PP[1].
    EXPECT_EQ(gFrigo.Camp11[0], QStringLiteral("18,5"));
    EXPECT_EQ(gFrigo.Camp1[1], QStringLiteral("7"));
    EXPECT_EQ(gFrigo.Prova1, -1);
    EXPECT_EQ(gFrigo.Pagina3, -1);
    EXPECT_TRUE(hub->cmd4->isEnabled());
    EXPECT_TRUE(hub->cmd5->isEnabled());
    EXPECT_TRUE(hub->cmdAceptar->isEnabled());
    // Reopened, it shows what was accepted.
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        // The locks come back along with the texts. Column 2 is open again because column 1 holds
        // a 7.
        EXPECT_EQ(p->txtBaixaPre2PR[0]->text(), QStringLiteral("18,5"));
        EXPECT_EQ(p->txtAltaPre1PP[1]->text(), QStringLiteral("7"));
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        EXPECT_TRUE(p->chkProva1->isChecked());
        p->cmdCancelar->click();
    });
    // Cancelling a page that was accepted before does not take its acceptance away.
    EXPECT_EQ(gFrigo.Pagina3, -1);
}

// The pressures are free text: whatever is typed, units, signs and points
// included, is accepted up to 7 characters, stored, shown again and printed
// exactly as typed.
TEST_F(FrigorificaHub, PageThreePressuresAreFreeTextStoredShownAndPrinted)
{
    const struct
    {
        // A pointer to one of the page's box arrays, which lets a single loop type, read and
        // compare boxes that are separate members. The array is indexed with sistema.
        frmFrigo3::Caixes frmFrigo3::*caixes;
        int sistema;
        const char* columna;
        QString typed;
        // Differs from the typed text in one row: "<15 bar!" has 8 characters and loses the last
        // one. "1.234,5" has exactly 7 and stays whole.
        QString result;
    } cases[] = {
        {&frmFrigo3::txtAltaPre1PP, 0, "Camp1", QStringLiteral("15 bar"), QStringLiteral("15 bar")},
        {&frmFrigo3::txtAltaPre2PP, 0, "Camp2", QStringLiteral("N/A"), QStringLiteral("N/A")},
        {&frmFrigo3::txtAltaPre3PP, 0, "Camp3", QStringLiteral("-"), QStringLiteral("-")},
        {&frmFrigo3::txtBaixaPre1PP, 0, "Camp4", QStringLiteral("22 ºC"), QStringLiteral("22 ºC")},
        {&frmFrigo3::txtBaixaPre2PP, 0, "Camp5", QStringLiteral("<5"), QStringLiteral("<5")},
        {&frmFrigo3::txtBaixaPre3PP, 0, "Camp6", QStringLiteral("22.5"), QStringLiteral("22.5")},
        {&frmFrigo3::txtAltaPre1PR, 0, "Camp7", QStringLiteral("<15 bar"), QStringLiteral("<15 bar")},
        {&frmFrigo3::txtAltaPre2PR, 0, "Camp8", QStringLiteral("<15 bar!"),
         QStringLiteral("<15 bar")}, // 7 at most
        {&frmFrigo3::txtAltaPre3PR, 0, "Camp9", QStringLiteral("1e3"), QStringLiteral("1e3")},
        {&frmFrigo3::txtBaixaPre1PR, 0, "Camp10", QStringLiteral("-2"), QStringLiteral("-2")},
        {&frmFrigo3::txtBaixaPre2PR, 0, "Camp11", QStringLiteral("1.234,5"), QStringLiteral("1.234,5")},
        {&frmFrigo3::txtBaixaPre3PR, 0, "Camp12", QStringLiteral("-0,3"), QStringLiteral("-0,3")},
        {&frmFrigo3::txtAltaPre1PP, 1, "Camp1", QStringLiteral("n/a"), QStringLiteral("n/a")},
        {&frmFrigo3::txtBaixaPre3PR, 1, "Camp12", QStringLiteral("12 bar"), QStringLiteral("12 bar")},
    };
    QPointer<frmFrigorifica> hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    // The name gives the stored row a client; accept() set just the flag of page 1.
    gTitular.Cliente = QStringLiteral("Anna");
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        p->chkProva1->setChecked(true);
        // The rows for system 0 stand before those for system 1 in the table and must stay there,
        // as the second column is locked until the first holds text.
        for (const auto& c : cases) {
            QLineEdit* box = (p->*c.caixes)[size_t(c.sistema)];
            type(box, c.typed);
            EXPECT_EQ(box->text(), c.result) << c.columna;
        }
        dialogs.clear();
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(gFrigo.Pagina3, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF1, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF2, -1);
    EXPECT_EQ(gFrigo.Camp8[0], QStringLiteral("<15 bar"));
    EXPECT_EQ(gFrigo.Camp12[1], QStringLiteral("12 bar"));

    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    // An ASSERT, because everything below reads the saved rows and would mean nothing after a save
    // that failed.
    ASSERT_FALSE(isOpen(hub));
    // FrigoProves holds a row for each system with data, named from 1, so sistema 0 is read from
    // 'SF1' and sistema 1 from 'SF2'.
    for (const auto& c : cases)
        EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QString::fromLatin1(c.columna),
                         QStringLiteral("IdProyectoF = 1 AND Nom_SF = 'SF%1'").arg(c.sistema + 1)),
                  QVariant(c.result))
            << c.columna << " SF" << c.sistema + 1;

    // Opened again: the same texts, accepted again unchanged.
    gFrigo = {};
    dialogs.clear();
    // The record was emptied above, so the texts the page shows now can come just from the stored
    // rows.
    hub = openStored(1);
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        for (const auto& c : cases)
            EXPECT_EQ((p->*c.caixes)[size_t(c.sistema)]->text(), c.result) << c.columna;
        p->cmdAceptar->click();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // Accepting the unchanged page must write back the same texts, even those that are not
    // numbers.
    EXPECT_EQ(gFrigo.Camp3[0], QStringLiteral("-"));
    EXPECT_EQ(gFrigo.Camp5[0], QStringLiteral("<5"));
    EXPECT_EQ(gFrigo.Camp1[1], QStringLiteral("n/a"));
    hub->closeHub();

    // The printed document is built from the database file for certificate 1, not from the
    // globals, and its values come back as a list.
    const QStringList impresos =
        valorsDocument(QStringLiteral("frmRptFrigo1"), 1, folder.file(QStringLiteral("vorlu.mdb")),
                       QStringLiteral(VORLU_RPT_SOURCE));
    // The list is searched for whole entries, so a printed "-2" does not count as the "-" of
    // another box.
    for (const auto& c : cases)
        EXPECT_TRUE(impresos.contains(c.result)) << c.result.toStdString() << " not in\n"
                                                 << impresos.join(QLatin1Char('|')).toStdString();
}

// Accepting is enough to complete pages 4 and 5. The values then held in the record are those of
// the window, whatever the record said before.
TEST_F(FrigorificaHub, PagesFourAndFiveWriteTheDocumentsAndObservations)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    accept(hub, 3, gFrigo.Pagina3);
    gFrigo.Doc1 = -1; // a new certificate's page opens unticked until accepted
    hubs.onPage<frmFrigo4>(hub, 4, [](frmFrigo4* p) {
        EXPECT_FALSE(p->chDoc1->isChecked());
        EXPECT_TRUE(p->chDoc1->text().contains(QStringLiteral("Manual d’instruccions")));
        p->cmdAceptar->click();
    });
    // The -1 set by hand is overwritten with 0, since the page was accepted with its box unticked.
    EXPECT_EQ(gFrigo.Doc1, 0);
    EXPECT_EQ(gFrigo.Doc2, 0);
    // Page 4 is complete although no document is ticked.
    EXPECT_EQ(gFrigo.Pagina4, -1);
    hubs.onPage<frmFrigo4>(hub, 4, [](frmFrigo4* p) {
        EXPECT_FALSE(p->chDoc1->isChecked());
        p->chDoc2->setChecked(true);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.Doc2, -1);

    // 255 characters, a line break counting two: typed and pasted.
    hubs.onPage<frmFrigo5>(hub, 5, [](frmFrigo5* p) {
        // 252 letters, a line break counted as two and the "b" make exactly 255. The "c" typed
        // next is therefore refused. The text has 254 characters all the same, because the editor
        // holds the break as one.
        p->txtObs->insertPlainText(QString(252, QLatin1Char('a')));
        type(p->txtObs, QStringLiteral("\nb"));
        EXPECT_EQ(p->txtObs->toPlainText(), QString(252, QLatin1Char('a')) + QStringLiteral("\nb"));
        type(p->txtObs, QStringLiteral("c"));
        EXPECT_EQ(p->txtObs->toPlainText().size(), 254);
        p->txtObs->clear();
        // One insertion of 300 characters must be cut to the limit, not refused as a whole.
        p->txtObs->insertPlainText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(p->txtObs->toPlainText().size(), 255);
        p->txtObs->clear();
        p->txtObs->insertPlainText(QString(200, QLatin1Char('y')) + QString(60, QLatin1Char('\n')));
        // 200 + 27 line breaks of two = 254; the 28th would make 256.
        EXPECT_EQ(p->txtObs->toPlainText().count(QLatin1Char('\n')), 27);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.Obs.count(QLatin1Char('\n')), 27);
    EXPECT_EQ(gFrigo.Pagina5, -1);
}

// Pages 2 to 5 are resizable frames; resizing them moves no control. Page 3
// opens 11535 twips (769 pixels) wide, wider where its controls need it.
TEST_F(FrigorificaHub, PagesTwoToFiveResizeWithoutMovingAControl)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    accept(hub, 3, gFrigo.Pagina3);
    accept(hub, 4, gFrigo.Pagina4);
    // Collects the rectangle of every widget inside the page. The positions are mapped to the page
    // itself, since a widget inside a frame gives its own position relative to that frame.
    const auto llocs = [](QWidget* p) {
        QList<QRect> r;
        for (QWidget* w : p->findChildren<QWidget*>())
            r.append(QRect(w->mapTo(p, QPoint(0, 0)), w->size()));
        return r;
    };
    // amplada: the width the page opens at, at least (0: any).
    const auto redimensionar = [&](auto* p, int amplada) {
        SCOPED_TRACE(p->objectName().toStdString());
        p->show();
        QCoreApplication::processEvents();
        EXPECT_GE(p->width(), amplada);
        // Cancel·lar has to lie wholly inside the page at its opening size, or the user would have
        // to enlarge the window to reach it.
        EXPECT_TRUE(
            p->rect().contains(QRect(p->cmdCancelar->mapTo(p, QPoint(0, 0)), p->cmdCancelar->size())));
        const QList<QRect> abans = llocs(p);
        // One size larger than the opening size and one of half of it. The second is smaller than
        // the space the controls take, so a layout or a minimum size would show up as a moved
        // control or a refused size.
        for (const QSize mida : {p->size() + QSize(240, 160), p->size() / 2}) {
            p->resize(mida);
            // The pending events of the resize are processed first, so that anything that reacts
            // to it has had its chance to move a control before the places are compared.
            QCoreApplication::processEvents();
            EXPECT_EQ(p->size(), mida);
            EXPECT_EQ(llocs(p), abans);
        }
        p->cmdCancelar->click();
    };
    hubs.onPage<frmFrigo2>(hub, 2, [&](frmFrigo2* p) { redimensionar(p, 0); });
    // The width is given as in the original unit, at 15 twips to the pixel: 11535 / 15 = 769.
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) { redimensionar(p, 11535 / 15); });
    hubs.onPage<frmFrigo4>(hub, 4, [&](frmFrigo4* p) { redimensionar(p, 0); });
    hubs.onPage<frmFrigo5>(hub, 5, [&](frmFrigo5* p) { redimensionar(p, 0); });
}

// The hub is a resizable frame, unlike the other hubs; resizing it moves no
// control. (Under some window managers this draws a resize handle at its foot.)
TEST_F(FrigorificaHub, TheHubResizesWithoutMovingAControl)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    hub->show();
    QCoreApplication::processEvents();
    // A window of fixed size has equal minimum and maximum, so a difference in both directions
    // shows that the frame can be dragged.
    EXPECT_LT(hub->minimumWidth(), hub->maximumWidth());
    EXPECT_LT(hub->minimumHeight(), hub->maximumHeight());
    // The places are taken after the first show and compared after both resizes, each mapped to
    // the hub because its controls may sit inside frames.
    QList<QRect> abans;
    for (QWidget* w : hub->findChildren<QWidget*>())
        abans.append(QRect(w->mapTo(hub, QPoint(0, 0)), w->size()));
    for (const QSize mida : {hub->size() + QSize(240, 160), hub->size() / 2}) {
        hub->resize(mida);
        QCoreApplication::processEvents();
        EXPECT_EQ(hub->size(), mida);
        QList<QRect> ara;
        for (QWidget* w : hub->findChildren<QWidget*>())
            ara.append(QRect(w->mapTo(hub, QPoint(0, 0)), w->size()));
        EXPECT_EQ(ara, abans);
    }
}

TEST_F(FrigorificaHub, PageTwoProposesTheCompanyAndStoresTheNormalisedNumber)
{
    // The register's own company rows are removed so that the row proposed by the page is known.
    exec(QStringLiteral("DELETE FROM Empresa"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, dni) VALUES (1, 'Fred Osona SL', 'B12345674')"));
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    hubs.onPage<frmFrigo2>(hub, 2, [this](frmFrigo2* p) {
        EXPECT_EQ(p->txtNombre->text(), QStringLiteral("Fred Osona SL"));
        EXPECT_EQ(p->txtDniCif->text(), QStringLiteral("B12345674"));
        // An empty number is refused outright, and page 2 stays incomplete. The page is still
        // open, so the test goes on in the same window.
        p->txtDniCif->clear();
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta introduir el DNI"));
        EXPECT_EQ(gFrigo.Pagina2, 0);
        p->txtNombre->setText(QStringLiteral("Fred del Pla"));
        // Points and hyphen are dropped and the letter is made a capital, which gives 12345678Z.
        // The letter is the right one for that number (12345678 leaves 14 when divided by 23,
        // which stands for Z), so no question about a wrong number comes up.
        p->txtDniCif->setText(QStringLiteral("12.345.678-z"));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Fred del Pla"));
    EXPECT_EQ(gProyecto.DniEmpresa, QStringLiteral("12345678Z"));
    EXPECT_EQ(gFrigo.Pagina2, -1);
    EXPECT_TRUE(hub->cmd3->isEnabled());
    // Reopened on a new certificate: the company row again; blanks only ask, and
    // Yes stores an empty number.
    dialogs.answer(MsgResult::Yes);
    hubs.onPage<frmFrigo2>(hub, 2, [this](frmFrigo2* p) {
        // The page proposes the company row again and not "Fred del Pla", which was accepted a
        // moment ago.
        EXPECT_EQ(p->txtNombre->text(), QStringLiteral("Fred Osona SL"));
        // Three blanks are not the same as an empty box: that one is refused, while this one gets
        // a question the user can answer with Yes.
        p->txtDniCif->setText(QStringLiteral("   "));
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?"));
    });
    // What is stored is the normalised number, so the blanks become an empty text.
    EXPECT_EQ(gProyecto.DniEmpresa, QString());
    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Fred Osona SL"));
}

// Page 1 and the whole certificate: three clients in the register ("2" is
// Avinguda, a Null street type and an unknown one "9"), and a town whose
// postcode the postcode lookup would know.
class FrigoPagines : public FrigorificaHub
{
protected:
    void SetUp() override
    {
        FrigorificaHub::SetUp();
        // The arguments are id, name, identity number, id of the street type, street, town and
        // postcode. The street number 12 seen in the tests below is not given here.
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
        addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("22222222J"), QVariant(), QString(),
                  QStringLiteral("St. Cugat"), QStringLiteral("08195"));
        addClient(3, QStringLiteral("Rosa Camps"), QStringLiteral("33333333P"), QStringLiteral("9"),
                  QStringLiteral("Nou"), QStringLiteral("Vic"), QStringLiteral("08500"));
        // The town has the postcode of client 3 but another name. If the page looked the postcode
        // up, "Vic" would turn into "Vic centre".
        addTown(QStringLiteral("08500V"), QStringLiteral("Vic centre"), QStringLiteral("08500"));
    }

    static void choose(frmFrigo1* p, const QString& name)
    {
        // Changing the index from code is not a user's choice, so the picker's click handler is
        // called by hand to fill the boxes. A name that is not in the list gives index -1, which
        // is no choice at all.
        p->cboTitular->setCurrentIndex(p->cboTitular->findText(name));
        p->picker->cboTitular_Click();
    }
    // The boxes a choice touches, "|"-joined: dni, street type, street, number,
    // town, postcode, polygon, municipality.
    static QString boxes(const frmFrigo1* p)
    {
        // Eight boxes give seven bars. "|Carrer||||||" is a page with nothing but the street type
        // set.
        return QStringList{p->txtDni->text(),       p->cboVia->currentText(), p->txtDireccionInstalacion->text(),
                           p->txtNumeroInstalacion->text(), p->txtPoblacion->text(),
                           p->txtCPostal->text(),   p->txtPoligono->text(),   p->txtProvincia->text()}
            .join(QLatin1Char('|'));
    }
};

// Beginning of the error box of page 1. The error number and its description follow on the next
// line. The accent in the first word is part of the compared text.
const QString kErrorFrigo = QStringLiteral("S´ha produït el següent error:");

TEST_F(FrigoPagines, PageOneChoiceFillsFromTheRegisterAndKeepsThePolygon)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    hubs.onPage<frmFrigo1>(hub, 1, [](frmFrigo1* p) {
        EXPECT_EQ(p->cboTitular->currentIndex(), -1);
        EXPECT_EQ(boxes(p), QStringLiteral("|Carrer||||||"));
        // The floor and door boxes take no input on this page, and the ones for telephone and
        // e-mail do not exist on it.
        EXPECT_TRUE(p->txtPisoInstalacion->isHidden());
        EXPECT_FALSE(p->txtPisoInstalacion->isEnabled());
        EXPECT_FALSE(p->txtPuertaInstalacion->isEnabled());
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("txtTelefono")), nullptr);
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("txtEmail")), nullptr);
        // The register supplies neither of these two, so they are typed once here. The steps below
        // must keep them through each choice of a client and lose them with the empty choice.
        p->txtPoligono->setText(QStringLiteral("Pol. Can Roqueta"));
        p->txtProvincia->setText(QStringLiteral("Sabadell"));
        // The order of the steps matters, as each starts from the boxes the one before it left.
        // Pere Vila after Anna Puig shows that his missing street empties "Major" and that his
        // missing type falls back to Carrer. The last step leaves Avinguda because Anna Puig was
        // chosen just before.
        const struct
        {
            const char* client; // "" the empty choice
            const char* boxes;
        } steps[] = {
            {"Pere Vila", "22222222J|Carrer||12|St. Cugat|08195|Pol. Can Roqueta|Sabadell"}, // Null street and type
            {"Anna Puig", "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Can Roqueta|Sabadell"},
            {"Pere Vila", "22222222J|Carrer||12|St. Cugat|08195|Pol. Can Roqueta|Sabadell"}, // a Null empties
            {"Rosa Camps", "33333333P|Carrer|Nou|12|Vic|08500|Pol. Can Roqueta|Sabadell"}, // no lookup
            {"Anna Puig", "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Can Roqueta|Sabadell"},
            {"", "|Avinguda||||||"}, // the street type stays
        };
        for (const auto& step : steps) {
            choose(p, QString::fromUtf8(step.client));
            EXPECT_EQ(boxes(p), QString::fromUtf8(step.boxes)) << step.client;
        }
        // Typing a postcode fills no town either.
        type(p->txtCPostal, QStringLiteral("08500"));
        // 08500 is the postcode of the town added in SetUp, yet the town box stays empty.
        EXPECT_EQ(p->txtPoblacion->text(), QString());
        p->cmdCancelar->click();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A street-type list without "Carrer": a client without one shows the first entry.
    exec(QStringLiteral("DELETE FROM Vias WHERE Nombre = 'Carrer'"));
    hubs.onPage<frmFrigo1>(hub, 1, [](frmFrigo1* p) {
        choose(p, QStringLiteral("Pere Vila"));
        // Without Carrer in the list there is no default to fall back to, and Avinguda is now the
        // first entry.
        EXPECT_EQ(p->cboVia->currentText(), QStringLiteral("Avinguda"));
        p->cmdCancelar->click();
    });
}

TEST_F(FrigoPagines, PageOneAcceptarWritesTheTitularAsTyped)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    // Four values that page 1 has no box for. They are set beforehand so that an Acceptar that
    // cleared or rebuilt the whole titular would be noticed.
    gTitular.Telefono = QStringLiteral("931112233");
    gTitular.Email = QStringLiteral("anna@example.com");
    gTitular.Provincia = QStringLiteral("Barcelona");
    gTitular.IdPob = QStringLiteral("TERRASSA-08221");
    const DatosTitular abans = gTitular;
    hubs.onPage<frmFrigo1>(hub, 1, [this](frmFrigo1* p) {
        // The application reports a focused widget just while one of its windows is active, so the
        // page has to be activated for the focus check to mean anything.
        ASSERT_TRUE(activar(p));
        // The keyboard is put on the button first, so that finding it on the list afterwards
        // proves that Acceptar moved it.
        p->cmdAceptar->setFocus(Qt::TabFocusReason);
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta SELECCIONAR Client")});
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
        // The keyboard on the list the message names.
        EXPECT_EQ(QApplication::focusWidget(), p->cboTitular);
        EXPECT_EQ(gFrigo.Pagina1, 0);
        choose(p, QStringLiteral("Anna Puig"));
        p->cboVia->setCurrentText(QStringLiteral("Plaça"));
        // Blanks at the start and end are typed on purpose here and in the next two boxes: the
        // page must store the texts without trimming them.
        p->txtDireccionInstalacion->setText(QStringLiteral(" Major 5 "));
        p->txtPoligono->setText(QStringLiteral(" Pol. Nord"));
        p->txtProvincia->setText(QStringLiteral("Rubí "));
        p->cmdAceptar->click();
    });
    // Still the single message of the refused attempt; the second Acceptar had nothing to say.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.Dni, QStringLiteral("11111111H"));
    EXPECT_EQ(gTitular.Via, QStringLiteral("Plaça")); // the name, not the id "3"
    EXPECT_EQ(gTitular.Direccion, QStringLiteral(" Major 5 "));
    EXPECT_EQ(gTitular.Num, QStringLiteral("12"));
    EXPECT_EQ(gTitular.Poblacion, QStringLiteral("Terrassa"));
    EXPECT_EQ(gTitular.CPostal, QStringLiteral("08221"));
    EXPECT_EQ(gFrigo.PoligCliente, QStringLiteral(" Pol. Nord"));
    EXPECT_EQ(gFrigo.MuniCliente, QStringLiteral("Rubí "));
    EXPECT_EQ(gFrigo.Pagina1, -1);
    // What the page has no box for stays as it was.
    EXPECT_EQ(gTitular.Telefono, abans.Telefono);
    EXPECT_EQ(gTitular.Email, abans.Email);
    EXPECT_EQ(gTitular.Provincia, abans.Provincia);
    EXPECT_EQ(gTitular.IdPob, abans.IdPob);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- F- A-"));
}

// A stored client that is gone from the register: nothing chosen, the stored
// values shown, the failed id reported; Acceptar refuses until a choice.
TEST_F(FrigoPagines, PageOneOfAClientGoneFromTheRegister)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    // With the flag set the page counts as accepted and shows the values of the record when it
    // opens, not those of an empty page.
    gFrigo.Pagina1 = -1;
    // The register holds clients 1 to 3, so this id cannot be found.
    gTitular.IdCliente = 9;
    gTitular.Cliente = QStringLiteral("Joan Gone");
    gTitular.Via = QStringLiteral("Ronda"); // no longer in the list
    gTitular.Direccion = QStringLiteral("Sol 3");
    gFrigo.PoligCliente = QStringLiteral("Pol. Sud");
    hubs.onPage<frmFrigo1>(hub, 1, [this](frmFrigo1* p) {
        EXPECT_EQ(p->cboTitular->currentIndex(), -1);
        // A stored street name that is missing from the list shows the first entry. This differs
        // from a client of the register with an unknown type, for whom Carrer is chosen.
        EXPECT_EQ(p->cboVia->currentText(), QStringLiteral("Avinguda"));
        EXPECT_EQ(p->txtDireccionInstalacion->text(), QStringLiteral("Sol 3"));
        EXPECT_EQ(p->txtPoligono->text(), QStringLiteral("Pol. Sud"));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(kErrorFrigo + QStringLiteral("\r\n13, ")))
            << dialogs.lastMessage().text.toStdString();
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("CERTIFICAT INSTAL·LACIÓ FRIGORÍFICA"));
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Client"));
        p->cmdCancelar->click();
    });
    // The refused Acceptar and the Cancel·lar after it leave the stored titular as it was, and
    // page 1 stays complete.
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Joan Gone"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- F- A-"));
}

// "+": whatever the register does to gTitular, it comes back as it was; the
// choice comes back refilled from the register, or none when it is gone.
TEST_F(FrigoPagines, PageOnePlusLeavesTheTitularAsItWas)
{
    const struct
    {
        const char* cas;
        // Plays the register window: what it does to the global titular, or to the table of
        // clients, while it is open above page 1.
        std::function<void()> registre;
        const char* client;
        // The boxes after the return. The street "typed" and the type Plaça give way to the
        // register's values, while the polygon and municipality stay. When the client has been
        // deleted the boxes empty and just the street type remains.
        const char* boxes;
    } cases[] = {
        {"a click in its list", [] { gTitular.IdCliente = 2; }, "Anna Puig",
         "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Nord|Rubí"},
        {"clearing its form", [] { gTitular.IdCliente = -1; }, "Anna Puig",
         "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Nord|Rubí"},
        {"sharing a client",
         [] {
             gTitular.Cliente = QStringLiteral("Pere Vila");
             gTitular.Direccion = QStringLiteral("Sol");
             gTitular.Via = QStringLiteral("1");
             gTitular.IdCliente = 55;
         },
         "Anna Puig", "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Nord|Rubí"},
        {"a client added",
         [this] {
             addClient(4, QStringLiteral("Aaron Nou"), QStringLiteral("44444444A"), QVariant(), QString(),
                       QString(), QString());
         },
         "Anna Puig", "11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Nord|Rubí"},
        {"the chosen client deleted", [this] { exec(QStringLiteral("DELETE FROM Clientes WHERE IdCliente = 1")); },
         "", "|Plaça||||||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        frmFrigorifica* hub = openHub(accio::Crear);
        // The titular is client 3 with an address of its own, while the page will have client 1
        // chosen. A "+" that wrote the page's choice into the global, or kept what the register
        // left there, would show in the comparison.
        gTitular.IdCliente = 3;
        gTitular.Cliente = QStringLiteral("Rosa Camps");
        gTitular.Direccion = QStringLiteral("Rambla 4");
        gTitular.Via = QStringLiteral("Carrer");
        const DatosTitular abans = gTitular;
        hubs.onPage<frmFrigo1>(hub, 1, [&](frmFrigo1* p) {
            choose(p, QStringLiteral("Anna Puig"));
            p->cboVia->setCurrentText(QStringLiteral("Plaça"));
            p->txtDireccionInstalacion->setText(QStringLiteral("typed"));
            p->txtPoligono->setText(QStringLiteral("Pol. Nord"));
            p->txtProvincia->setText(QStringLiteral("Rubí"));
            // The picker's way of opening the register is replaced, so no real window appears. The
            // function captures by reference, which is fine as it is called within this turn.
            p->picker->config().obrirRegistre = [&](QWidget*) {
                c.registre();
                mainWindow.setEnabled(true); // the register gives the main window back
            };
            p->cmdAddTitular->click();
            EXPECT_EQ(gTitular, abans);
            // The register enabled the main window on its way out, but the hub and its page are
            // still open, so it has to be disabled again on return.
            EXPECT_FALSE(mainWindow.isEnabled());
            EXPECT_EQ(p->cboTitular->currentText(), QString::fromUtf8(c.client));
            EXPECT_EQ(boxes(p), QString::fromUtf8(c.boxes));
            p->cmdCancelar->click();
        });
        EXPECT_EQ(gTitular, abans);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        hub->closeHub();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The client table is shared by all the cases, so the added client is removed and the
        // deleted one put back before the next turn.
        exec(QStringLiteral("DELETE FROM Clientes WHERE IdCliente = 4"));
        if (count(QStringLiteral("Clientes"), QStringLiteral("IdCliente = 1")) == 0)
            addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                      QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }
}

// The hub's buttons after each page closes, one way or another: the page's
// button green when the page is (or was) complete, else the face colour; what
// a completed page unlocks.
TEST_F(FrigoPagines, HubButtonsAfterEachPageCloses)
{
    enum Manera
    {
        Acceptar,
        Cancellar,
        Tancar, // the Close box
    };
    // The expected marks follow one chain: a complete page turns green and unlocks the next, and
    // page 3 unlocks 4, 5 and Acceptar together. Cancelling or closing changes nothing, so the row
    // for page 1 cancelled gives "F+ F- F- F- F- A-" when it was new and "G+ F+ F- F- F- A-" when
    // it had been accepted before.
    const struct
    {
        int pagina;
        Manera manera;
        bool jaCompleta; // accepted before this opening
        const char* botons;
    } cases[] = {
        {1, Acceptar, false, "G+ F+ F- F- F- A-"},  {1, Cancellar, false, "F+ F- F- F- F- A-"},
        {1, Tancar, false, "F+ F- F- F- F- A-"},    {1, Cancellar, true, "G+ F+ F- F- F- A-"},
        {1, Tancar, true, "G+ F+ F- F- F- A-"},     {2, Acceptar, false, "G+ G+ F+ F- F- A-"},
        {2, Cancellar, false, "G+ F+ F- F- F- A-"}, {2, Tancar, true, "G+ G+ F+ F- F- A-"},
        {3, Acceptar, false, "G+ G+ G+ F+ F+ A+"},  {3, Cancellar, false, "G+ G+ F+ F- F- A-"},
        {3, Tancar, false, "G+ G+ F+ F- F- A-"},    {4, Acceptar, false, "G+ G+ G+ G+ F+ A+"},
        {4, Tancar, false, "G+ G+ G+ F+ F+ A+"},    {5, Acceptar, false, "G+ G+ G+ G+ G+ A+"},
        {5, Cancellar, false, "G+ G+ G+ G+ F+ A+"}, {5, Cancellar, true, "G+ G+ G+ G+ G+ A+"},
    };
    // The flag of page n stands at n - 1. The pointers stay valid when gFrigo is emptied, because
    // the record is assigned to and not replaced.
    qint16* flags[] = {&gFrigo.Pagina1, &gFrigo.Pagina2, &gFrigo.Pagina3, &gFrigo.Pagina4, &gFrigo.Pagina5};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.pagina << " way " << c.manera << " done " << c.jaCompleta);
        dialogs.clear();
        frmFrigorifica* hub = openHub(accio::Crear);
        gTitular.IdCliente = 2; // page 1's choice, when accepted here
        // Accepts the pages before the one under test, and that page too when it was already
        // complete. Page 3 not yet complete runs through 1 and 2; page 5 already complete runs
        // through 1 to 5.
        for (int n = 1; n < c.pagina + (c.jaCompleta ? 1 : 0); ++n)
            accept(hub, n, *flags[n - 1]);
        hubs.onPage<HubPage>(hub, c.pagina, [&](HubPage* p) {
            // The button of the page that is open has a colour of its own, which has to be gone
            // once the page closes.
            EXPECT_EQ(pageColour(hub, c.pagina), QStringLiteral("R"));
            switch (c.manera) {
            case Acceptar:
                // Pages 1 to 3 refuse Acceptar without a client, a company number and the first
                // check, so each gets the least it needs. Pages 4 and 5 are accepted as they open.
                if (auto* f1 = dynamic_cast<frmFrigo1*>(p))
                    choose(f1, QStringLiteral("Pere Vila"));
                if (auto* f2 = dynamic_cast<frmFrigo2*>(p))
                    f2->txtDniCif->setText(QStringLiteral("12345678Z"));
                if (auto* f3 = dynamic_cast<frmFrigo3*>(p))
                    f3->chkProva1->setChecked(true);
                // The loop knows the page just by its common base, so the button is found by its
                // object name.
                p->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                break;
            case Cancellar:
                p->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
                break;
            case Tancar:
                p->show();
                p->close();
                break;
            }
        });
        EXPECT_EQ(botons(hub), QString::fromUtf8(c.botons));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        hub->closeHub();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The flags set in this turn must not reach the next one, whose accepted pages are counted
        // from nothing.
        gFrigo = {};
    }
}

// A new certificate through its five pages and the save, then modified: the
// stored rows, and pages 3 and 1 showing what was stored.
TEST_F(FrigoPagines, CreatedThroughItsPagesThenModified)
{
    QPointer<frmFrigorifica> hub = openHub(accio::Crear);
    // acceptPage presses Acceptar once the function has filled the page, so these functions end
    // without a click. Here the record is filled by the pages themselves, unlike in the tests that
    // use accept().
    hubs.acceptPage<frmFrigo1>(hub, 1, [](frmFrigo1* p) {
        choose(p, QStringLiteral("Anna Puig"));
        p->txtPoligono->setText(QStringLiteral("Pol. Ind. Nord"));
        p->txtProvincia->setText(QStringLiteral("Rubí"));
    });
    hubs.acceptPage<frmFrigo2>(hub, 2, [](frmFrigo2* p) {
        p->txtNombre->setText(QStringLiteral("Fred Osona SL"));
        p->txtDniCif->setText(QStringLiteral("12345678Z"));
    });
    hubs.acceptPage<frmFrigo3>(hub, 3, [](frmFrigo3* p) {
        // Two boxes for the first system and one for the second. The third column opens but stays
        // empty, so two rows are expected in FrigoProves.
        type(p->txtAltaPre1PP[0], QStringLiteral("12"));
        type(p->txtBaixaPre3PR[0], QStringLiteral("5"));
        type(p->txtAltaPre1PP[1], QStringLiteral("10,5"));
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        p->chkProva1->setChecked(true);
    });
    hubs.acceptPage<frmFrigo4>(hub, 4, [](frmFrigo4* p) { p->chDoc2->setChecked(true); });
    hubs.acceptPage<frmFrigo5>(hub, 5, [](frmFrigo5* p) { p->txtObs->insertPlainText(QStringLiteral("Dues cambres")); });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ A+"));
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});

    // The table was empty, so the new certificate has number 1.
    const QString fila = QStringLiteral("IdProyecto = 1");
    const struct
    {
        const char* columna;
        QVariant valor;
    } columnes[] = {
        {"IdCliente", 1},
        {"NombreCliente", QStringLiteral("Anna Puig")},
        {"DniCliente", QStringLiteral("11111111H")},
        {"ViaCliente", QStringLiteral("Avinguda")},
        {"CalleCliente", QStringLiteral("Major")},
        {"PobCliente", QStringLiteral("Terrassa")},
        {"CPCliente", QStringLiteral("08221")},
        {"PoligCliente", QStringLiteral("Pol. Ind. Nord")},
        {"MuniCliente", QStringLiteral("Rubí")},
        {"NombreEmpresa", QStringLiteral("Fred Osona SL")},
        {"Prova1", -1},
        {"Doc2", -1},
        {"Obs", QStringLiteral("Dues cambres")},
    };
    // Both sides are compared as text, so it does not matter whether the database hands back a
    // number or a string for a column such as Prova1.
    for (const auto& c : columnes)
        EXPECT_EQ(stored(QStringLiteral("Frigo"), QString::fromUtf8(c.columna), fila).toString(),
                  c.valor.toString())
            << c.columna;
    EXPECT_EQ(count(QStringLiteral("FrigoProves"), QStringLiteral("IdProyectoF = 1")), 2);
    EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp1"),
                     QStringLiteral("IdProyectoF = 1 AND Nom_SF = 'SF1'")),
              QVariant(QStringLiteral("12")));
    // Camp12 belongs to txtBaixaPre3PR, the last of the twelve boxes of a system, as Camp1 belongs
    // to txtAltaPre1PP, the first.
    EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp12"),
                     QStringLiteral("IdProyectoF = 1 AND Nom_SF = 'SF1'")),
              QVariant(QStringLiteral("5")));
    EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp1"),
                     QStringLiteral("IdProyectoF = 1 AND Nom_SF = 'SF2'")),
              QVariant(QStringLiteral("10,5")));

    // The register moves on; the certificate keeps its own address.
    exec(QStringLiteral("UPDATE Clientes SET titular = 'Anna Puig Serra', direccion = 'Altra' WHERE IdCliente = 1"));
    // Both globals are emptied, so what the hub and its pages show from here on has been read from
    // the database.
    gTitular = {};
    gFrigo = {};
    dialogs.clear();
    hub = openStored(1);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ A+"));
    hubs.onPage<frmFrigo3>(hub, 3, [](frmFrigo3* p) {
        EXPECT_EQ(p->txtAltaPre1PP[0]->text(), QStringLiteral("12"));
        EXPECT_EQ(p->txtBaixaPre3PR[0]->text(), QStringLiteral("5"));
        EXPECT_EQ(p->txtAltaPre1PP[1]->text(), QStringLiteral("10,5"));
        // Nothing has been typed since the opening, so the locks must be worked out from the
        // loaded texts: column 1 opens because of the 12, column 2 because of the 10,5.
        EXPECT_TRUE(p->txtAltaPre1PP[1]->isEnabled());
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        p->cmdCancelar->click();
    });
    hubs.acceptPage<frmFrigo1>(hub, 1, [](frmFrigo1* p) {
        // The client is found again by its id, so the list shows the new name. The street is still
        // "Major" and not "Altra", as the address comes from the certificate's row.
        EXPECT_EQ(p->cboTitular->currentText(), QStringLiteral("Anna Puig Serra"));
        EXPECT_EQ(boxes(p), QStringLiteral("11111111H|Avinguda|Major|12|Terrassa|08221|Pol. Ind. Nord|Rubí"));
    });
    // Accepting the page takes the name now in the register into the titular but leaves the
    // certificate's address alone.
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig Serra"));
    EXPECT_EQ(gTitular.Direccion, QStringLiteral("Major"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
} // namespace vorlu::test
