/*
 * Drives the main window through its menus, toolbar and exit, and checks what opens, which globals
 * are set and when the window is disabled. A project command leaves its action in gTipoAccion and
 * the certificate type in gTipoCertificado, then leads through a panel, a hub with a technician
 * chooser, or a project list. The main window stays disabled until the last of these is closed.
 * Several of them are PendingWindow objects whose buttons the tests click by object name. Messages
 * and modal windows are recorded by the fixture's dialogs, and a callback can look at the state
 * while a modal window is open. Outside programs are small files written into the fixture's
 * folder.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QToolBar>


#include "core/CertificateTypes.h"
#include "core/Edition.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "shell/gui/BackdropPicture.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/Toolbar.h"
#include "tests/shell/PendingWindow.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackListener.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

class MainWindow : public test::ShellFixture
{
protected:
    // Null when no window of that name is open, and also when the open one is not a PendingWindow,
    // so callers assert on the result before using it.
    PendingWindow* pending(const QString& name) { return qobject_cast<PendingWindow*>(window(name)); }
    // A missing button is a fatal failure, but ASSERT returns from this helper only: the calling
    // test goes on with its next line.
    void click(QWidget* w, const char* button)
    {
        auto* b = w->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // Internet checks reach a listening loopback port, or a closed one.
    void internet(bool reachable)
    {
        // Made at the first reachable call and then kept, so a later one gets the same port. A
        // test that only needs a failed check never opens a port.
        if (reachable && !listener)
            listener = std::make_unique<test::LoopbackListener>();
        const quint16 port = reachable ? listener->port() : 1;
        writeSetting(QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(port));
    }
    std::unique_ptr<test::LoopbackListener> listener;
};

TEST_F(MainWindow, EditionLook)
{
    struct Case
    {
        QString esBal;
        QString caption;
        bool balearic;
    };
    // Only "1" is the Balearic edition. A null string, "0" and even an unexpected "2" all fall
    // back to the Catalan look.
    const Case cases[] = {
        {QString(), QStringLiteral("Vorlu Catalunya   v 3.24"), false},
        {QStringLiteral("0"), QStringLiteral("Vorlu Catalunya   v 3.24"), false},
        {QStringLiteral("2"), QStringLiteral("Vorlu Catalunya   v 3.24"), false},
        {QStringLiteral("1"), QStringLiteral("Vorlu Balear   v 3.24"), true},
    };
    for (const Case& c : cases) {
        MDIfrmMain* w = makeMainWindow(c.esBal);
        const std::string label = c.esBal.toStdString();
        EXPECT_EQ(w->windowTitle(), c.caption) << label;
        EXPECT_EQ(w->pctCat->isHidden(), c.balearic) << label;
        EXPECT_EQ(w->pctBal->isHidden(), !c.balearic) << label;
        EXPECT_EQ(w->toolbarButton(QStringLiteral("CanalEmpresa"))->isVisible(), !c.balearic) << label;
        EXPECT_EQ(w->toolbarButton(QStringLiteral("TramitGremis"))->isVisible(), !c.balearic) << label;
        // A menu key is a certificate prefix followed by an operation's suffix, as in RiteESCre.
        // The three prefixes cover the three outcomes: Frigo shows in the Catalan edition only,
        // Siete in neither, RiteES in both.
        for (const Operation& op : operations()) {
            EXPECT_EQ(w->menuItem(QStringLiteral("Frigo") + op.suffix)->isVisible(), !c.balearic) << label;
            EXPECT_FALSE(w->menuItem(QStringLiteral("Siete") + op.suffix)->isVisible()) << label;
            EXPECT_TRUE(w->menuItem(QStringLiteral("RiteES") + op.suffix)->isVisible()) << label;
        }
        EXPECT_TRUE(w->toolbarButton(QStringLiteral("Remoto"))->isVisible()) << label;
    }
}

TEST_F(MainWindow, MenusAndToolbarAsDesigned)
{
    MDIfrmMain* w = makeMainWindow();
    QStringList titles;
    // The captions as designed, their mnemonic marks aside.
    for (QAction* a : w->menuBar()->actions())
        titles.append(a->text().remove(QLatin1Char('&')));
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Gestió"), QStringLiteral("Projectes"), QStringLiteral("Versió"),
                           QStringLiteral("Info"), QStringLiteral("Sortir")}));
    // The create caption ends in a space and the modify caption does not. The comparison is exact,
    // so trimming the first would fail here.
    EXPECT_EQ(w->menuItem(QStringLiteral("RiteESCre"))->text().remove(QLatin1Char('&')), QStringLiteral("Certificat ITE "));
    EXPECT_EQ(w->menuItem(QStringLiteral("RiteESMod"))->text().remove(QLatin1Char('&')), QStringLiteral("Certificat ITE"));
    EXPECT_EQ(w->menuItem(QStringLiteral("CopiarProjecte"))->text().remove(QLatin1Char('&')),
              QStringLiteral("Copiar Projecte"));

    // Each button carries its key in data(), the same key that Toolbar1_ButtonClick takes.
    // Comparing whole lists checks the order as well as the presence of the buttons.
    QStringList keys;
    for (QAction* a : w->Toolbar1->actions())
        keys.append(a->data().toString());
    EXPECT_EQ(keys, (QStringList{QStringLiteral("GestioClients"), QStringLiteral("CrearProjecte"),
                                 QStringLiteral("VisualitzarProjecte"), QStringLiteral("ImprimirProjecte"),
                                 QStringLiteral("Croquis"), QStringLiteral("Remoto"),
                                 QStringLiteral("Actualitzar"), QStringLiteral("CanalEmpresa"),
                                 QStringLiteral("TramitGremis"), QStringLiteral("Sortir")}));
    EXPECT_EQ(w->toolbarButton(QStringLiteral("VisualitzarProjecte"))->text(), QStringLiteral("Veure"));
    EXPECT_EQ(w->toolbarButton(QStringLiteral("Remoto"))->toolTip(), QStringLiteral("Assistència Remota"));

    // A key that no button has must be ignored: no message and no window.
    w->Toolbar1_ButtonClick(QStringLiteral("NoExisteix"));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_TRUE(otherOpenWindows().isEmpty());
}

TEST_F(MainWindow, LoadMakesTheWorkingFolders)
{
    makeMainWindow();
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Butlletins"))).isDir());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("emplaçaments"))).isDir());
    // Loading also makes the program folder the current directory, against which relative paths
    // are then resolved.
    EXPECT_EQ(QDir::currentPath(), folder.path());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(MainWindow, LoadLeavesExistingWorkingFoldersAlone)
{
    // Both names differ from those the load makes only in case. On a case-sensitive file system a
    // plain check for "Butlletins" would miss this folder and make a second one beside it.
    QDir(folder.path()).mkdir(QStringLiteral("butlletins"));
    folder.write(QStringLiteral("butlletins/Rite_1/doc.pdf"), "pdf");
    // Here a file, not a folder, holds the name, and its Ç has to match ç for the load to notice
    // it. No folder may be made next to it.
    folder.write(QStringLiteral("EMPLAÇAMENTS"), "a file of that name");
    makeMainWindow();
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(entries.contains(QStringLiteral("butlletins")));
    EXPECT_FALSE(entries.contains(QStringLiteral("Butlletins")));
    EXPECT_FALSE(entries.contains(QStringLiteral("emplaçaments")));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("butlletins/Rite_1/doc.pdf"))));
}

TEST_F(MainWindow, LoadWithoutADatabaseShowsNothing)
{
    // The test opens no database first. The load has to stay silent and leave no error pending for
    // later code to pick up.
    makeMainWindow();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(MainWindow, CreateFromTheToolbarGoesThroughThePanelHubAndChooser)
{
    MDIfrmMain* w = makeMainWindow();
    w->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte"));
    EXPECT_EQ(gTipoAccion, accio::Crear);
    auto* panel = qobject_cast<frmPrincipal*>(window(QStringLiteral("frmPrincipal")));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Certificats-CREAR-"));
    EXPECT_FALSE(w->isEnabled());

    // Choosing the type closes the panel and opens the hub and the chooser together. The chooser
    // disables the hub, which in turn keeps the main window disabled, so the windows have to be
    // finished from the top down.
    panel->cmdRiteES->click();
    EXPECT_EQ(gTipoCertificado, tipus::ITE);
    EXPECT_EQ(window(QStringLiteral("frmPrincipal")), nullptr);
    PendingWindow* hub = pending(QStringLiteral("frmRiteES"));
    PendingWindow* chooser = pending(QStringLiteral("frmTecnicos"));
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(hub->isEnabled());

    // Accepting frees one level only: the hub is enabled, while the main window waits until the
    // hub itself closes.
    click(chooser, "cmdAceptar");
    EXPECT_TRUE(hub->isEnabled());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(window(QStringLiteral("frmTecnicos")), nullptr);

    click(hub, "cmdAceptar");
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(window(QStringLiteral("frmRiteES")), nullptr);
}

TEST_F(MainWindow, MenuItemGoesStraightToTheListWithoutThePanel)
{
    MDIfrmMain* w = makeMainWindow();
    // The second round shows that closing the list leaves nothing behind that changes the next
    // opening.
    for (int use = 0; use < 2; ++use) {
        w->menuItem(QStringLiteral("PetroVis"))->trigger();
        EXPECT_EQ(gTipoAccion, accio::Visualitzar);
        EXPECT_EQ(gTipoCertificado, tipus::Petrolis);
        // The menu item already names the certificate type, so the panel that asks for it is
        // skipped.
        EXPECT_EQ(window(QStringLiteral("frmPrincipal")), nullptr);
        QWidget* list = window(kProjectList);
        ASSERT_NE(list, nullptr);
        // One suffix each time: the list starts from its design caption.
        EXPECT_EQ(list->windowTitle(),
                  QStringLiteral("Llista de Projectes Certificat Petrolíferes -VISUALITZAR-"));
        EXPECT_FALSE(w->isEnabled());
        list->close();
        EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindow, PanelGivesTheMainWindowBackWhenCancelledOrClosed)
{
    // Two ways out of the panel are tried, its Cancel button and a plain close of the window. Both
    // have to enable the main window again, or the user could no longer reach it.
    MDIfrmMain* w = makeMainWindow();
    w->Toolbar1_ButtonClick(QStringLiteral("ImprimirProjecte"));
    auto* panel = qobject_cast<frmPrincipal*>(window(QStringLiteral("frmPrincipal")));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Certificats-IMPRIMIR-"));
    EXPECT_FALSE(w->isEnabled());
    panel->cmdCancelar->click();
    EXPECT_TRUE(w->isEnabled());

    w->Toolbar1_ButtonClick(QStringLiteral("VisualitzarProjecte"));
    // Looked up afresh, as the second command may have built a new panel.
    panel = qobject_cast<frmPrincipal*>(window(QStringLiteral("frmPrincipal")));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(w->isEnabled());
    panel->close();
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(MainWindow, ChooserCancelClosesTheHubAndGivesTheMainWindowBack)
{
    MDIfrmMain* w = makeMainWindow();
    w->menuItem(QStringLiteral("ManteCre"))->trigger();
    PendingWindow* chooser = pending(QStringLiteral("frmTecnicos"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(pending(QStringLiteral("frmManteniment")), nullptr);
    EXPECT_FALSE(w->isEnabled());
    // Unlike accepting, cancelling the chooser abandons the whole command: the hub closes with it
    // and the main window is enabled in the same step.
    click(chooser, "cmdCancelar");
    EXPECT_EQ(window(QStringLiteral("frmManteniment")), nullptr);
    EXPECT_EQ(window(QStringLiteral("frmTecnicos")), nullptr);
    EXPECT_TRUE(w->isEnabled());
}

// A window that refuses to close until told otherwise, as a hub whose question
// is answered No.
class RefusingWindow : public QWidget
{
public:
    // Starts out refusing; the test clears it to let the next close through.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // With the event ignored, QWidget::close() returns false and the window stays open, which
        // is how the exit can tell that it was refused.
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

TEST_F(MainWindow, ExitStopsWhileAWindowRefusesToClose)
{
    openBaseDatabase();
    MDIfrmMain* w = makeMainWindow();
    w->show();
    // This window is willing to close. It shows that a stopped exit may already have closed some
    // windows, though the refusing one remains.
    w->Version_Click();
    auto* refusing = new RefusingWindow;
    // The window is deleted only by a close that is accepted, so the pointer is still valid after
    // the refused exit, when the flag is changed.
    refusing->setAttribute(Qt::WA_DeleteOnClose);
    refusing->show();

    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    // The connection may be closed only once no window is left that refuses, since the program
    // goes on running after a stopped exit.
    EXPECT_TRUE(gConexion.isOpen());
    EXPECT_EQ(window(QStringLiteral("frmVersion")), nullptr);
    EXPECT_EQ(otherOpenWindows(), QList<QWidget*>{refusing});

    refusing->refuse = false;
    // The same call now goes all the way: the refusing window closes, then the connection is found
    // closed too.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(otherOpenWindows().isEmpty());
    EXPECT_FALSE(gConexion.isOpen());
}

TEST_F(MainWindow, ExitClosesTheOtherWindowsAndTheConnection)
{
    openBaseDatabase();
    MDIfrmMain* w = makeMainWindow();
    w->show();
    w->Version_Click();
    w->Info_Click();
    // Information is asked for twice but exists once, so together with the version window the
    // count is 2, not 3.
    w->Info_Click();
    EXPECT_EQ(otherOpenWindows().size(), 2);
    w->Toolbar1_ButtonClick(QStringLiteral("Sortir"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(otherOpenWindows().isEmpty());
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(MainWindow, UpdateNeedsTheInternet)
{
    // The Balearic edition is chosen so that the heading checked at the end shows the edition's
    // name.
    MDIfrmMain* w = makeMainWindow(QStringLiteral("1"));
    internet(false);
    w->Toolbar1_ButtonClick(QStringLiteral("Actualitzar"));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Atenció, no hi ha connexió a Internet ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));

    // The update window lives above the shell: a window of its name and heading
    // stands for it here.
    struct Restore
    {
        // Runs on every way out of the test, an early return from ASSERT included, so this factory
        // is not left in place for the tests that follow.
        ~Restore() { setWindowFactory(QStringLiteral("frmActualizar"), {}); }
    } restore;
    setWindowFactory(QStringLiteral("frmActualizar"), [] {
        auto* update = new QWidget;
        // The object name is what the recorded call is compared with below.
        update->setObjectName(QStringLiteral("frmActualizar"));
        update->setAttribute(Qt::WA_DeleteOnClose);
        (new QLabel(update))->setObjectName(QStringLiteral("lblActu"));
        return update;
    });
    // Drops the message of the failed attempt, so that the count of one and calls()[0] refer to
    // the second click alone.
    dialogs.clear();
    internet(true);
    QString heading;
    // The heading is copied while the window is open, as the window deletes itself on closing. The
    // label was created empty, so a text found in it was put there by the update command.
    dialogs.onModal([&](QWidget* update) {
        if (auto* label = update->findChild<QLabel*>(QStringLiteral("lblActu")))
            heading = label->text();
        return 0;
    });
    w->Toolbar1_ButtonClick(QStringLiteral("Actualitzar"));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, test::DialogCall::Modal);
    EXPECT_EQ(dialogs.calls()[0].objectName, QStringLiteral("frmActualizar"));
    EXPECT_EQ(heading, QStringLiteral("ACTUALITZACIÓ VORLU BALEAR"));
}

TEST_F(MainWindow, PortalLauncherNeedsTheInternetAndDisablesTheMainWindow)
{
    MDIfrmMain* w = makeMainWindow();
    internet(false);
    w->Toolbar1_ButtonClick(QStringLiteral("CanalEmpresa"));
    // This text differs by one letter from the update's message, "conexió" against "connexió".
    // Both are compared exactly, so one shared text would fail one of the two tests.
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Atenció, no hi ha conexió a Internet ..."));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));

    dialogs.clear();
    internet(true);
    // The disabled state lasts only while the launcher is open, so it has to be read inside the
    // callback. Starting from false makes the test fail if the callback never runs.
    bool disabledWhileOpen = false;
    dialogs.onModal([&](QWidget*) {
        disabledWhileOpen = !w->isEnabled();
        return 0;
    });
    w->Toolbar1_ButtonClick(QStringLiteral("CanalEmpresa"));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].objectName, QStringLiteral("frmCanalEmpresa"));
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(MainWindow, FilingInstructionsOpenModally)
{
    MDIfrmMain* w = makeMainWindow();
    w->Toolbar1_ButtonClick(QStringLiteral("TramitGremis"));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].objectName, QStringLiteral("frmTramiteGremios"));
}

// A program that is not there, or is there but cannot run, is reported as what
// happened, naming it and the file, the system's reason in Catalan.
TEST_F(MainWindow, OutsideProgramsThatCannotRunAreReportedAsSuch)
{
    struct Case
    {
        // The toolbar key to click, followed by the name of the file to put in the program folder
        // before the click. An empty file name puts nothing there, so the program is missing.
        QString key;
        QString file;
        QByteArray content; // null: file is a folder; "->x": a link to x; empty: none
        // Matters only for rows that write a file; folders and links are made without looking at
        // it.
        bool runPermission;
        QString text;
    };
    // Each expected text is this heading, a number, a comma and the reason, with the system's own
    // words after "Detall:" in some rows. In these rows 53 goes with something that is not there,
    // 70 with a missing run permission, 75 with a folder in a file's place and 5 with an
    // unrecognised format.
    const QString wording = QStringLiteral("S\u00B4ha produït el següent error:\r\n");
    // Nothing is created at this path, so the link made to it points nowhere.
    const QString nowhere = folder.file(QStringLiteral("croquis/Croquis.exe"));
    // Interpreters for the scripts below: one without its run bit, one a script
    // whose own interpreter is not there, one that runs.
    const QString notRunnable = folder.write(QStringLiteral("interp/sense-permis"), "#!/bin/sh\nexec /bin/sh \"$@\"\n");
    // The content would run, but without the run bit the system refuses to use it as an
    // interpreter. A script naming it therefore fails although its own permissions are in order.
    QFile::setPermissions(notRunnable, QFile::ReadOwner | QFile::WriteOwner);
    const QString scriptInterpreter = folder.write(QStringLiteral("interp/script"), "#!/opt/nothere/bin/sh\n");
    // This one has its run bit, so the failure lies one step further on, in the interpreter that
    // its own first line names.
    QFile::setPermissions(scriptInterpreter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The rows with a first line look at what it names, not just at the file. With "\r\n" endings
    // the carriage return becomes part of the interpreter's name, so /bin/sh is not found. In the
    // env row the named interpreter exists, and it is the program env has to search for that is
    // missing.
    const Case cases[] = {
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "#!" + notRunnable.toUtf8() + "\nexit 0\n", true,
         wording + QStringLiteral("70, No es pot executar el programa Croquis.exe: el fitxer hi és, però l'intèrpret "
                                  "que nomena la seva primera línia, %1, no es pot executar: no té permís "
                                  "d'execució.\nDetall: Permís denegat")
                       .arg(notRunnable)},
        {QStringLiteral("Remoto"), QStringLiteral("Remota.exe"), "#!" + scriptInterpreter.toUtf8() + "\nexit 0\n", true,
         wording + QStringLiteral("53, No es pot executar el programa Remota.exe: el fitxer hi és, però l'intèrpret "
                                  "que nomena la seva primera línia, %1, és un script, i l'intèrpret que nomena la "
                                  "seva pròpia primera línia, /opt/nothere/bin/sh, no hi és.\nDetall: El fitxer o la "
                                  "carpeta no existeix")
                       .arg(scriptInterpreter)},
        {QStringLiteral("Croquis"), QString(), QByteArray(""), true,
         wording + QStringLiteral("53, No es pot executar el programa Croquis.exe: el fitxer %1 no hi és.")
                       .arg(folder.file(QStringLiteral("Croquis.exe")))},
        {QStringLiteral("Remoto"), QString(), QByteArray(""), true,
         wording + QStringLiteral("53, No es pot executar el programa Remota.exe: el fitxer %1 no hi és.")
                       .arg(folder.file(QStringLiteral("Remota.exe")))},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "->" + nowhere.toUtf8(), true,
         wording + QStringLiteral("53, No es pot executar el programa Croquis.exe: %1 és un enllaç simbòlic a '%2', "
                                  "que no hi és.")
                       .arg(folder.file(QStringLiteral("Croquis.exe")), nowhere)},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), QByteArray("MZ\x90\0\x03\0\0\0PE", 12), true,
         wording + QStringLiteral("5, No es pot executar el programa Croquis.exe: el fitxer hi és, però no és un "
                                  "programa per a aquest sistema.\nDetall: Format d'executable no reconegut")},
        {QStringLiteral("Remoto"), QStringLiteral("Remota.exe"), "#!/bin/sh\nexit 0\n", false,
         wording + QStringLiteral("70, No es pot executar el programa Remota.exe: el fitxer hi és, però no té permís "
                                  "d'execució.\nDetall: Permís denegat")},
        {QStringLiteral("Remoto"), QStringLiteral("Remota.exe"), {}, true,
         wording + QStringLiteral("75, No es pot executar el programa Remota.exe: a la carpeta del programa, "
                                  "Remota.exe és una carpeta, no un fitxer.")},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "#!/opt/nothere/bin/wine\n", true,
         wording + QStringLiteral("53, No es pot executar el programa Croquis.exe: el fitxer hi és, però l'intèrpret "
                                  "que nomena la seva primera línia, /opt/nothere/bin/wine, no hi és.\nDetall: El "
                                  "fitxer o la carpeta no existeix")},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "#!/bin/sh\r\nexit 0\r\n", true,
         wording + QStringLiteral("53, No es pot executar el programa Croquis.exe: el fitxer hi és, però la seva "
                                  "primera línia, «#!/bin/sh», acaba amb un retorn de carro (un final de línia de "
                                  "Windows), i el sistema cerca l'intèrpret «/bin/sh» amb aquest caràcter al final, "
                                  "que no hi és. Cal desar-lo amb finals de línia de Linux.")},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "#!/tmp\n", true,
         wording + QStringLiteral("75, No es pot executar el programa Croquis.exe: el fitxer hi és, però l'intèrpret "
                                  "que nomena la seva primera línia, /tmp, és una carpeta, no un programa.")},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), "#!/usr/bin/env vorlu-no-such-shell\nexit 0\n", true,
         wording + QStringLiteral("53, No es pot executar el programa Croquis.exe: el fitxer hi és, però el programa "
                                  "que la seva primera línia fa cercar a /usr/bin/env, vorlu-no-such-shell, no hi "
                                  "és.")},
        {QStringLiteral("Croquis"), QStringLiteral("Croquis.exe"), {}, true,
         wording + QStringLiteral("75, No es pot executar el programa Croquis.exe: a la carpeta del programa, "
                                  "Croquis.exe és una carpeta, no un fitxer.")},
    };
    // One main window serves all the rows while the files change under it, so each click has to
    // examine the program folder anew.
    MDIfrmMain* w = makeMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Both names are cleared before each row, whatever the last row left: the first call takes
        // away a folder, the second a file or the link itself.
        for (const QString& name : {QStringLiteral("Croquis.exe"), QStringLiteral("Remota.exe")}) {
            QDir(folder.file(name)).removeRecursively();
            QFile::remove(folder.file(name));
        }
        // Null and empty are different here. The rows that place nothing hold QByteArray(""),
        // which is empty but not null, so they pass this branch by and write nothing at all.
        if (c.content.isNull()) {
            ASSERT_TRUE(QDir().mkpath(folder.file(c.file)));
        } else if (c.content.startsWith("->")) {
            // mid(2) drops the "->" mark and leaves the path the link points to.
            ASSERT_TRUE(QFile::link(QString::fromUtf8(c.content.mid(2)), folder.file(c.file)));
        } else if (!c.file.isEmpty()) {
            const QString path = folder.write(c.file, c.content);
            // The empty Permissions() adds no bit, so a row without run permission ends up with
            // owner read and write only.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                            (c.runPermission ? QFile::ExeOwner : QFile::Permissions()));
        }
        // Without this the messages of earlier rows would be counted, and the check for exactly
        // one would fail from the second row on.
        dialogs.clear();
        w->Toolbar1_ButtonClick(c.key);
        ASSERT_EQ(dialogs.messages().size(), 1) << c.key.toStdString();
        EXPECT_EQ(dialogs.lastMessage().text, c.text);
        // The message box carries the main window's caption, edition and version included, not the
        // name of the program that failed.
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Vorlu Catalunya   v 3.24"));
    }
}

TEST_F(MainWindow, SketchDesignerStartsFromTheProgramFolder)
{
    // The script writes to "$PWD", so the marker appears at this path only if the program was
    // started with the program folder as its working directory.
    const QString marker = folder.file(QStringLiteral("croquis-started"));
    // The file is named without ".exe", which the command has to accept as well.
    const QString script =
        folder.write(QStringLiteral("Croquis"), "#!/bin/sh\ntouch \"$PWD/croquis-started\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    MDIfrmMain* w = makeMainWindow();
    // The load has already made the program folder current, so the test moves away first;
    // otherwise the check after the click would hold even if the command did nothing.
    QDir::setCurrent(QDir::tempPath());
    w->menuItem(QStringLiteral("Croquis"))->trigger();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(QDir::currentPath(), folder.path());
    // Far beyond the start of a shell script, so a busy machine does not fail it.
    QElapsedTimer waited;
    waited.start();
    // The script runs in a process of its own and may finish after trigger() has returned. The
    // loop looks every 10 ms and ends as soon as the marker exists, so the 30 seconds are spent
    // only on a failure.
    while (!QFile::exists(marker) && waited.elapsed() < 30000)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST_F(MainWindow, OnlineNoticeMarks)
{
    MDIfrmMain* w = makeMainWindow();
    w->MarcarActualitzacio();
    EXPECT_EQ(w->toolbarButton(QStringLiteral("Actualitzar"))->text(), QStringLiteral("(1) Actualitzar"));

    // This leaves the user two choices, update or exit: every menu goes, and so do the other
    // toolbar buttons.
    w->NomesActualitzar();
    for (QAction* menu : w->menuBar()->actions())
        EXPECT_FALSE(menu->isVisible()) << menu->text().toStdString();
    QStringList shown;
    // The buttons are told apart by key, not by text, because the notice above has already changed
    // the update button's text.
    for (QAction* button : w->Toolbar1->actions())
        if (button->isVisible())
            shown.append(button->data().toString());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Actualitzar"), QStringLiteral("Sortir")}));
}

TEST_F(MainWindow, CompanyAndClientWindowsDisableTheMainWindowWhileOpen)
{
    MDIfrmMain* w = makeMainWindow();
    w->menuItem(QStringLiteral("Empresa"))->trigger();
    QWidget* company = window(QStringLiteral("frmEmpresa"));
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->windowTitle(), QStringLiteral("Empresa"));
    EXPECT_FALSE(w->isEnabled());
    // The two windows are closed in different ways, this one through TancarFinestra and the
    // clients' one by its Cancel button. Either way the main window has to be enabled again.
    TancarFinestra(company);
    EXPECT_TRUE(w->isEnabled());

    w->Toolbar1_ButtonClick(QStringLiteral("GestioClients"));
    QWidget* clients = window(QStringLiteral("frmClientes"));
    ASSERT_NE(clients, nullptr);
    EXPECT_FALSE(w->isEnabled());
    click(clients, "cmdCancelar");
    EXPECT_TRUE(w->isEnabled());
}

} // namespace
