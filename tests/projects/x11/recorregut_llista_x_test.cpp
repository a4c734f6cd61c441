// Printing, PDF export and signing from the project list by real X keys alone,
// each started from the main window's menus and back to it, then the exit.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "core/Startup.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/signing/FirmarPDF.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/projects/ProyectosFixture.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/x11/EventsX.h"
#include "tests/support/x11/RecorregutX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// Stands in for the printer: it keeps each job as title, "x" and copies, so one copy of "Acta"
// would be "Actax1", and reports success.
class ImpresoraRecorregut final : public ImpresoraInformes
{
public:
    bool imprimir(const DocumentoInforme&, const QString& titulo, qint16 copias, bool, QString*) override
    {
        treballs.append(titulo + QLatin1Char('x') + QString::number(copias));
        return true;
    }
    QStringList treballs;
};

// Opens a real main window on a database with one ITE project and drives it by X keys. The fake
// printer and the window factory are global settings, so TearDown has to undo them.
class RecorregutLlistaX : public ProyectosTest
{
protected:
    void SetUp() override
    {
        ProyectosTest::SetUp();
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        // The font comes from the system's Wine folder; without it SetUp stops here.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, Nombre, Poblacion) VALUES (1, 'CLIMA VALLES SL', 'Olot')"));
        // Each report of the catalogue gets a one-page template holding the project number, so the
        // test does not depend on the real designs.
        for (const VentanaInforme& v : catalogoInformes())
            folder.write(QStringLiteral("rpt/") + v.plantilla, "<page>Projecte {{NumProjecte}}</page>");
        sortida = folder.file(QStringLiteral("sortida"));
        ASSERT_TRUE(QDir().mkpath(sortida));
        addITE(4, QStringLiteral("ANNA"), true);
        setImpresoraInformes(&impresora);
        registrarFrmListaProyectos();
        gVersion = kVersion;
        principal = new MDIfrmMain;
        // Closing the window destroys it, and the QPointer then turns null; both TearDown and the
        // last check of the test count on that.
        principal->setAttribute(Qt::WA_DeleteOnClose);
        principal->showMaximized();
        // Real keys go to whichever window has the focus, so the main window must be active before
        // the first one is sent.
        ASSERT_TRUE(activarX(principal));
    }
    void TearDown() override
    {
        // Null if the exit already destroyed the window, and deleting null does nothing.
        delete principal.data();
        // Just the windows without a parent are deleted; the others go with their parents.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                w->deleteLater();
        // No event loop runs here, so the deferred deletions are carried out by hand, before the
        // printer and the database go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setWindowFactory(QStringLiteral("frmListaProyectos"), {});
        // The printer is a member of this fixture, so the global pointer must not outlive it.
        setImpresoraInformes(nullptr);
        gCertIdentificador.clear();
        gCertSubjecte.clear();
        ProyectosTest::TearDown();
    }

    // Projectes > Imprimir > Certificat ITE by the mnemonics, the project chosen
    // in the list by the arrows, then the list's button by Tab and Space; the
    // list closes and the main window has the keyboard again.
    void desDeLaLlista(QPushButton* frmListaProyectos::*boto)
    {
        ASSERT_TRUE(teclaX(QStringLiteral("alt+p")));
        ASSERT_TRUE(teclaX(QStringLiteral("i")));
        ASSERT_TRUE(teclaX(QStringLiteral("i")));
        ASSERT_TRUE(esperarX([] { return findOpenWindow(QStringLiteral("frmListaProyectos")) != nullptr; },
                             "the project list"));
        auto* llista = dynamic_cast<frmListaProyectos*>(findOpenWindow(QStringLiteral("frmListaProyectos")));
        ASSERT_NE(llista, nullptr);
        ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == llista; }, "the list active"));
        ASSERT_TRUE(anarAX(llista->ListView1));
        // Down is sent first, then Space up to twice, stopping as soon as a row is selected, so a
        // further Space cannot undo the selection.
        for (int i = 0; i < 3 && llista->ListView1->selectedItems().isEmpty(); ++i)
            ASSERT_TRUE(teclaX(i == 0 ? QStringLiteral("Down") : QStringLiteral("space")));
        ASSERT_EQ(llista->ListView1->selectedItems().size(), 1);
        ASSERT_TRUE(anarAX(llista->*boto));
        // Closing may destroy the list or just hide it; the QPointer lets the wait accept both
        // without touching a dead window.
        QPointer<frmListaProyectos> oberta(llista);
        ASSERT_TRUE(teclaX(QStringLiteral("space")));
        ASSERT_TRUE(esperarX([&] { return oberta.isNull() || !oberta->isVisible(); }, "the list closed"))
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == principal; }, "the main window active"));
        // A main window left disabled by a modal one would take no more keys.
        EXPECT_TRUE(principal->isEnabled());
    }

    ImpresoraRecorregut impresora;
    QString sortida;
    QPointer<MDIfrmMain> principal;
};

// The order matters: PDF goes first, while the printer's record is still empty, so the check can
// show that exporting prints nothing. The exit goes last because it ends the main window.
TEST_F(RecorregutLlistaX, PrintPdfAndSignFromTheListThenTheExitByTheKeyboard)
{
    // PDF: the folder chosen, the declaration's questions answered.
    dialogs.folder(sortida);
    for (int i = 0; i < 4; ++i)
        dialogs.answer(MsgResult::Yes);
    desDeLaLlista(&frmListaProyectos::cmdPDF);
    EXPECT_FALSE(QDir(sortida).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(impresora.treballs.isEmpty());

    // Printing: one copy.
    dialogs.clear();
    dialogs.input(QStringLiteral("1"));
    for (int i = 0; i < 4; ++i)
        dialogs.answer(MsgResult::Yes);
    desDeLaLlista(&frmListaProyectos::cmdImprimir);
    EXPECT_FALSE(impresora.treballs.isEmpty());

    // Signing: the certificate chosen in the chooser by the keys.
    dialogs.clear();
    bool triat = false;
    // Runs while the chooser is open, and its return value stands for the dialog's result. EXPECT
    // does not stop the function, hence the separate return of 0 for any other window.
    dialogs.onModal([&triat](QWidget* w) {
        auto* triador = dynamic_cast<frmSelecCertificado*>(w);
        EXPECT_NE(triador, nullptr);
        if (!triador)
            return 0;
        EXPECT_TRUE(activarX(triador));
        EXPECT_TRUE(anarAX(triador->ListView1));
        // Goes down at most ten rows until the third column of the current one reads "anna". The
        // current item is tested first because there may be none yet.
        for (int i = 0; i < 10 && !(triador->ListView1->currentItem() &&
                                    triador->ListView1->currentItem()->text(2) == QStringLiteral("anna"));
             ++i)
            EXPECT_TRUE(teclaX(QStringLiteral("Down")));
        EXPECT_TRUE(anarAX(triador->cmdEnviar));
        EXPECT_TRUE(teclaX(QStringLiteral("Return")));
        triat = true;
        return triador->result();
    });
    for (int i = 0; i < 4; ++i)
        dialogs.answer(MsgResult::Yes);
    desDeLaLlista(&frmListaProyectos::cmdFirmar);
    // Without this check, a run in which the chooser did not open would skip the expectations
    // inside the handler unnoticed.
    EXPECT_TRUE(triat);
    EXPECT_TRUE(dialogs.messageTexts().contains(QStringLiteral("Documentació generada correctament en carpeta BUTLLETINS")))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    // Sortir.
    ASSERT_TRUE(teclaX(QStringLiteral("alt+s")));
    // The window may be destroyed or just hidden by now; either counts as ended.
    EXPECT_TRUE(esperarX([&] { return principal.isNull() || !principal->isVisible(); }, "the program ended"));
}

} // namespace
} // namespace vorlu::test
