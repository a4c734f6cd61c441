/*
 * Drives the project list as a user would, through its print, PDF and sign buttons, and checks
 * what reaches the printer, the disk and the message boxes. Test printers installed with
 * setImpresoraInformes record or refuse jobs, and `dialogs` holds the replies, which must be
 * queued before the click that asks for them. A typical test adds projects, opens the list for a
 * kind, selects rows and clicks. The later tests sign bundles under Butlletins and compare file
 * names, signatures and the closing message. Copies, folder, certificate and edition are globals,
 * so tests set them beforehand or check them afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/pdf/PdfSignature.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/gui/frmSelecCertificado.h"
#include "projects/LotesFirmats.h"
#include "projects/SalidaProyectos.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/projects/ProyectosFixture.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// Takes every print job instead of a printer: the document's title and copies.
class ImpresoraProva final : public ImpresoraInformes
{
public:
    bool imprimir(const DocumentoInforme&, const QString& titulo, qint16 copias, bool, QString*) override
    {
        // The copies follow the title directly: "Imprimir RITE Energia Solar - 1x3" is the
        // document "Imprimir RITE Energia Solar - 1" in three copies.
        treballs.append(titulo + QLatin1Char('x') + QString::number(copias));
        return true;
    }
    QStringList treballs;
};

// A printer that goes away: it takes jobs while it is there (after `marxaDespres`
// jobs, when given, it is gone); without it each job fails as with no default printer.
class ImpresoraQueMarxa final : public ImpresoraInformes
{
public:
    bool imprimir(const DocumentoInforme&, const QString& titulo, qint16, bool, QString* error) override
    {
        // Counted before the check, so refused jobs count too: one job taken and one refused give
        // intents 2 and a single entry in treballs.
        ++intents;
        if (!hiEs) {
            if (error)
                *error = QStringLiteral("no hi ha cap impressora predeterminada");
            return false;
        }
        treballs.append(titulo);
        // The job that reaches the limit still succeeds; the next one is the first to fail.
        if (marxaDespres > 0 && treballs.size() == marxaDespres)
            hiEs = false;
        return true;
    }
    // Lets the program ask before sending anything. Asking does not touch intents, so a test can
    // tell an order refused beforehand from one whose job failed.
    bool disponible(QString* motiu) const override
    {
        if (!hiEs && motiu)
            *motiu = QStringLiteral("no hi ha cap impressora predeterminada");
        return hiEs;
    }
    bool hiEs = true;
    // Zero means no limit: the printer stays as hiEs was set.
    int marxaDespres = 0;
    int intents = 0;
    QStringList treballs;
};

// The report windows in the order they finish their output (each closes at its end).
class FinestresTancades : public QObject
{
public:
    // Installed on the application, the filter sees the Close event of any window, so tests need
    // no pointer to the report windows.
    FinestresTancades() { qApp->installEventFilter(this); }
    ~FinestresTancades() override { qApp->removeEventFilter(this); }
    QStringList noms;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only windows found in the report catalogue count, so the list closing is not recorded.
        // Cutting six characters removes "frmRpt": "frmRptRiteES2" becomes "RiteES2".
        if (event->type() == QEvent::Close && ventanaInforme(watched->objectName()))
            noms.append(watched->objectName().mid(6));
        // False passes the event on, so the window still closes.
        return false;
    }
};

// Base of the printing and PDF tests, and of the signing tests further down. The windows it opens
// have no parent, so TearDown has to delete them.
class ImprimirListaTest : public ProyectosTest
{
protected:
    void SetUp() override
    {
        ProyectosTest::SetUp();
        setMainWindow(&mainWindow);
        setImpresoraInformes(&impresora);
        // Minimal templates stand for every document.
        for (const VentanaInforme& v : catalogoInformes())
            folder.write(QStringLiteral("rpt/") + v.plantilla, "<page>Projecte {{NumProjecte}}</page>");
        sortida = folder.file(QStringLiteral("sortida"));
        ASSERT_TRUE(QDir().mkpath(sortida));
        // A certificate left in the global by an earlier test must not carry over into this one.
        gCertIdentificador.clear();
    }

    void TearDown() override
    {
        // mainWindow is a member and is destroyed with the fixture, so it is left out; windows
        // with a parent go with that parent.
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget* w : all)
            if (w != &mainWindow && !w->parentWidget())
                w->deleteLater();
        // deleteLater waits for an event loop that the test does not run, so the deletions are
        // forced here, while the printer, the main window and the base fixture are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The program holds plain pointers to members of this fixture; they are dropped before
        // those members are destroyed.
        setImpresoraInformes(nullptr);
        setMainWindow(nullptr);
        ProyectosTest::TearDown();
    }

    frmListaProyectos* open(qint16 tipo)
    {
        // Both globals are set before the window is built, so it finds the action and the kind in
        // place from its constructor on.
        gTipoAccion = accio::Imprimir;
        gTipoCertificado = tipo;
        auto* w = new frmListaProyectos;
        w->show();
        list = w;
        return w;
    }

    // Picks rows by the number in their first column. The order of the argument has no effect, and
    // a number that is not in the list is ignored without a failure, so a wrong one shows up only
    // in later checks.
    void select(const QStringList& numbers)
    {
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            if (numbers.contains(list->ListView1->topLevelItem(i)->text(0)))
                list->ListView1->topLevelItem(i)->setSelected(true);
    }

    // Counts only boxes with the question icon. Error boxes also use up queued answers, so the
    // number of answers given can be higher than this count.
    int questions() const
    {
        int n = 0;
        for (const MessageRequest& m : dialogs.messages())
            n += m.icon == MsgIcon::Question ? 1 : 0;
        return n;
    }

    QWidget mainWindow;
    // Turns null when the window is deleted. That is why tests check "null or not visible": both
    // mean the list has closed.
    QPointer<frmListaProyectos> list;
    ImpresoraProva impresora;
    QString sortida;
};

TEST_F(ImprimirListaTest, PdfOfTwoSolarProjectsWritesElevenUnsignedFilesInOrder)
{
    // With a usable certificate present, files without a signature show that the PDF command does
    // not sign, not that signing failed.
    ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
    addITE(4, QStringLiteral("ANNA"), true);
    addITE(9, QStringLiteral("JOAN"), true);
    // Only project 4 has a calculation, hence six documents for it and five for project 9, eleven
    // in all.
    addCalculation(QStringLiteral("Generadores"), 4, 2);
    // A certificate chosen by an earlier signing run.
    gCertIdentificador = QStringLiteral("anna");
    gCertSubjecte = QStringLiteral("Anna Puig Soler");
    dialogs.folder(sortida);
    // One answer for each project: the declaration question is asked separately for 4 and for 9.
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::Yes);

    open(tipus::ITE);
    // Ascending order puts project 4 before 9, which the window sequence and the final gIdProyecto
    // of 9 depend on.
    list->OptAscendent->click();
    select({QStringLiteral("4"), QStringLiteral("9")});
    // Created after the list is open, so it records just the windows of this command.
    FinestresTancades finestres;
    list->cmdPDF->click();

    EXPECT_EQ(finestres.noms.join(QLatin1Char(' ')),
              QStringLiteral("RiteES RiteES2 RiteES3 Responsable Responsable2 Generadors "
                             "RiteES RiteES2 RiteES3 Responsable Responsable2"));
    const QStringList esperats{"4_RiES1.pdf",       "4_RiES2.pdf",       "4_RiES3.pdf", "4_Responsable1.pdf",
                               "4_Responsable2.pdf", "4_RiESGeneradors.pdf", "9_RiES1.pdf", "9_RiES2.pdf",
                               "9_RiES3.pdf",       "9_Responsable1.pdf", "9_Responsable2.pdf"};
    QStringList fitxers = QDir(sortida).entryList(QDir::Files, QDir::Name);
    QStringList ordenats = esperats;
    // The folder listing comes sorted by name, so the expected names are sorted as well. The order
    // of production is checked through finestres above.
    ordenats.sort();
    EXPECT_EQ(fitxers, ordenats);
    for (const QString& f : fitxers)
        EXPECT_TRUE(pdf::checkSignatures(sortida + QLatin1Char('/') + f).isEmpty()) << f.toStdString();
    // The command itself drops the certificate of the earlier run.
    EXPECT_TRUE(gCertIdentificador.isEmpty());
    EXPECT_EQ(gNumCopias, 1);
    EXPECT_EQ(gCarpetaPDF, sortida);
    EXPECT_EQ(gIdProyecto, 9);
    EXPECT_EQ(questions(), 2);
    // The declaration question being the last message also shows that no success or error box
    // followed it.
    EXPECT_EQ(dialogs.messages().last().text, QStringLiteral("Vol imprimir la Declaració Responsable?"));
    EXPECT_EQ(dialogs.messages().last().title, QStringLiteral("Imprimir"));
    EXPECT_TRUE(impresora.treballs.isEmpty());
    EXPECT_TRUE(list.isNull() || !list->isVisible());
}

TEST_F(ImprimirListaTest, PrintsEveryDocumentInTheTypedCopies)
{
    addITE(3, QStringLiteral("ANNA"), true);
    addCalculation(QStringLiteral("Calefaccion"), 3, 2);
    struct Cas
    {
        const char* esBal;
        const char* resposta;
        MsgResult declaracio; // OK: not asked
        const char* treballs;
    };
    // The reply takes a decimal comma and is rounded: "2,6" prints three copies and "2,5" two.
    // Answering Yes adds two declaration jobs with the same title between the RITE pages and the
    // calculation.
    const Cas casos[] = {
        {"0", "2,6", MsgResult::No,
         "Imprimir RITE Energia Solar - 1x3 Imprimir RITE Energia Solar - 2x3 Imprimir RITE Energia Solar - 3x3 "
         "Imprimir Càlcul Justificatiu Calefaccióx3"},
        {"0", "2,5", MsgResult::Yes,
         "Imprimir RITE Energia Solar - 1x2 Imprimir RITE Energia Solar - 2x2 Imprimir RITE Energia Solar - 3x2 "
         "Imprimir Declaració Responsablex2 Imprimir Declaració Responsablex2 Imprimir Càlcul Justificatiu Calefaccióx2"},
        // The Balearic edition and an installation without the edition key never ask.
        {"1", "1", MsgResult::OK,
         "Imprimir RITE Energia Solar - 1x1 Imprimir RITE Energia Solar - 2x1 Imprimir RITE Energia Solar - 3x1 "
         "Imprimir Càlcul Justificatiu Calefaccióx1"},
        {"", "1", MsgResult::OK,
         "Imprimir RITE Energia Solar - 1x1 Imprimir RITE Energia Solar - 2x1 Imprimir RITE Energia Solar - 3x1 "
         "Imprimir Càlcul Justificatiu Calefaccióx1"},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.resposta);
        gEsBal = QString::fromUtf8(c.esBal);
        impresora.treballs.clear();
        // The cases share one fixture, so jobs, messages and replies of the previous case are
        // removed before new ones are queued.
        dialogs.clear();
        // Set anew for each case so that the check for an empty value below proves that printing
        // clears it.
        gCertIdentificador = QStringLiteral("anna");
        dialogs.input(QString::fromUtf8(c.resposta));
        if (c.declaracio != MsgResult::OK)
            dialogs.answer(c.declaracio);
        open(tipus::ITE);
        select({QStringLiteral("3")});
        list->cmdImprimir->click();
        EXPECT_EQ(impresora.treballs.join(QLatin1Char(' ')), QString::fromUtf8(c.treballs));
        EXPECT_EQ(questions(), c.declaracio == MsgResult::OK ? 0 : 1);
        ASSERT_FALSE(dialogs.calls().isEmpty());
        // Being the first call, the copies prompt comes before any declaration question.
        EXPECT_EQ(dialogs.calls()[0].prompt,
                  QStringLiteral("Indiqui el número de copies que vol imprimir del/s Certificat/s seleccionat/s"));
        EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("Número de copies"));
        EXPECT_TRUE(gCertIdentificador.isEmpty());
        EXPECT_TRUE(gCarpetaPDF.isEmpty());
        EXPECT_TRUE(list.isNull() || !list->isVisible());
        // Deletes the closed list now, so the next case starts without windows from this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Seen: printing with no printer showed six boxes, one per document, each
// "… no hi ha cap impressora predeterminada". One order that cannot reach a
// printer is told once.
TEST_F(ImprimirListaTest, AnOrderWithoutAPrinterIsToldOnceBeforeAnythingIsAsked)
{
    addITE(3, QStringLiteral("ANNA"), true);
    addITE(4, QStringLiteral("JOAN"), true);
    addCalculation(QStringLiteral("Calefaccion"), 3, 2);
    gEsBal = QStringLiteral("0");
    ImpresoraQueMarxa senseImpressora;
    senseImpressora.hiEs = false;
    setImpresoraInformes(&senseImpressora);
    open(tipus::ITE);
    select({QStringLiteral("3"), QStringLiteral("4")});
    list->cmdImprimir->click();
    // Counts every dialog, prompts included, so the single call also rules out the copies prompt
    // and the declaration question.
    ASSERT_EQ(dialogs.calls().size(), 1) << dialogs.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("S´ha produït el següent error:\r\n482, No s'ha pogut imprimir cap document: no hi ha "
                             "cap impressora predeterminada"));
    EXPECT_EQ(dialogs.lastMessage().title, list->windowTitle());
    // No job was tried, so the refusal came from disponible and not from a failed print.
    EXPECT_EQ(senseImpressora.intents, 0);
    EXPECT_EQ(gNumCopias, 0);
    // Nothing reached a printer: the list stays for another command.
    EXPECT_TRUE(list->isVisible());
}

// The printer gone in the middle of an order: the document that fails says so
// once, and the order stops there, asking and sending nothing more.
TEST_F(ImprimirListaTest, APrinterGoneInTheMiddleStopsTheOrderAfterOneBox)
{
    addITE(3, QStringLiteral("ANNA"), true);
    addITE(4, QStringLiteral("JOAN"), true);
    addCalculation(QStringLiteral("Calefaccion"), 3, 2);
    gEsBal = QStringLiteral("0");
    ImpresoraQueMarxa marxa;
    // The first page of project 3 prints and the second fails.
    marxa.marxaDespres = 1;
    setImpresoraInformes(&marxa);
    dialogs.input(QStringLiteral("1"));
    // Queued although no question is expected: if the order went on to the declarations it would
    // find its answers, and questions() would then show it.
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::Yes);
    open(tipus::ITE);
    list->OptAscendent->click();
    select({QStringLiteral("3"), QStringLiteral("4")});
    list->cmdImprimir->click();
    EXPECT_EQ(marxa.treballs, QStringList{QStringLiteral("Imprimir RITE Energia Solar - 1")});
    // One job taken and one refused. The third page, the calculation and all of project 4 are not
    // even tried.
    EXPECT_EQ(marxa.intents, 2);
    EXPECT_EQ(questions(), 0);
    QStringList caixes;
    // Questions are left out, so caixes holds just the boxes that report something.
    for (const MessageRequest& m : dialogs.messages())
        if (m.icon != MsgIcon::Question)
            caixes << m.text;
    ASSERT_EQ(caixes.size(), 1) << caixes.join(" | ").toStdString();
    EXPECT_TRUE(caixes[0].contains(QStringLiteral("no hi ha cap impressora predeterminada")));
    // Unlike an order refused at the start, this one closes the list, because a document was
    // already printed.
    EXPECT_TRUE(list.isNull() || !list->isVisible());
}

// With the printer there, a document that cannot be made is told and left out;
// the order goes on with the others.
TEST_F(ImprimirListaTest, ADocumentThatCannotBeMadeLeavesTheOrderGoingOn)
{
    addITE(3, QStringLiteral("ANNA"), true);
    // In this edition printing does not ask for the declaration, so the copies are the only reply
    // to queue.
    gEsBal = QStringLiteral("1");
    ImpresoraQueMarxa hiEs;
    setImpresoraInformes(&hiEs);
    // Without its template the second page cannot be made. The path is looked up in the catalogue,
    // as SetUp did when writing it.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("rpt/") +
                                          ventanaInforme(QStringLiteral("frmRptRiteES2"))->plantilla)));
    dialogs.input(QStringLiteral("1"));
    open(tipus::ITE);
    select({QStringLiteral("3")});
    list->cmdImprimir->click();
    // Pages 1 and 3 print around the missing one. The printer stays available, which separates
    // this from the case where the order stops.
    EXPECT_EQ(hiEs.treballs,
              (QStringList{QStringLiteral("Imprimir RITE Energia Solar - 1"), QStringLiteral("Imprimir RITE Energia Solar - 3")}));
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messageTexts().join(" | ").toStdString();
}

// The same with the program's own printer on a machine with no default printer.
TEST_F(ImprimirListaTest, WithoutTheSystemsDefaultPrinterTheOrderIsToldOnce)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer, which the test would print on";
    addITE(3, QStringLiteral("ANNA"), true);
    addCalculation(QStringLiteral("Calefaccion"), 3, 2);
    gEsBal = QStringLiteral("0");
    // Null brings back the program's own printer in place of the fixture's.
    setImpresoraInformes(nullptr);
    // What a user would answer, were the copies and the declaration asked.
    dialogs.input(QStringLiteral("1"));
    dialogs.answer(MsgResult::Yes);
    open(tipus::ITE);
    select({QStringLiteral("3")});
    list->cmdImprimir->click();
    // The whole list of messages is compared, so a second box or a question would fail the test.
    // The text is the same as with the test printer that is absent.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("S´ha produït el següent error:\r\n482, No s'ha pogut imprimir cap document: "
                                         "no hi ha cap impressora predeterminada")});
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ImprimirListaTest, MaintenanceDocumentsFollowTheCheckBoxes)
{
    addProject(QStringLiteral("Mante"), 2, QStringLiteral("NURIA"));
    exec(QStringLiteral("INSERT INTO Mante2 (IdProyecto) VALUES (2)"));
    exec(QStringLiteral("INSERT INTO Mante3 (IdProyecto) VALUES (2)"));
    struct Cas
    {
        bool certi, mante;
        int documents;
    };
    // chkCerti brings four documents and chkMante adds two, giving 6 with both and 0 with neither.
    for (const Cas& c : {Cas{true, false, 4}, Cas{true, true, 6}, Cas{false, false, 0}}) {
        SCOPED_TRACE(c.documents);
        impresora.treballs.clear();
        dialogs.input(QStringLiteral("1"));
        open(tipus::Manteniment);
        select({QStringLiteral("2")});
        // Each round opens a new list, so both boxes are set explicitly instead of relying on
        // their initial state.
        list->chkCerti->setChecked(c.certi);
        list->chkMante->setChecked(c.mante);
        list->cmdImprimir->click();
        EXPECT_EQ(impresora.treballs.size(), c.documents);
        // The list closes even when there was no document.
        EXPECT_TRUE(list.isNull() || !list->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ImprimirListaTest, NothingHappensWithoutSelectionCopiesOrFolder)
{
    addITE(3, QStringLiteral("ANNA"), true);
    open(tipus::ITE);
    // Printing and PDF share the check for an empty selection. The single call shows that it comes
    // before the copies prompt and the folder dialog.
    for (QPushButton* b : {list->cmdImprimir, list->cmdPDF}) {
        dialogs.clear();
        b->click();
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("No ha seleccionat cap Projecte"));
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
        EXPECT_TRUE(list->isVisible());
    }
    // Made once for all that follows: a refused count leaves the list open, so the same window and
    // selection serve every case.
    select({QStringLiteral("3")});
    // A count the prompt cannot take says why; an empty answer (Cancel) says nothing.
    const QString invalid = QStringLiteral("«Número de copies» no té un número vàlid: escrigui un número enter, "
                                           "sense lletres ni exponent (per exemple 12).");
    const QString rang = QStringLiteral("«Número de copies» ha de ser un número entre 1 i 32.767.");
    // The limits are those of a signed 16-bit number: 32768 is the first value above them. "1e1"
    // would be ten and in range, so it is refused for how it is written. "1.5" with a point is
    // refused too, while the comma in "2,5" is accepted in the test above.
    const struct
    {
        const char* resposta;
        QString motiu;
    } casos[] = {{"", {}},          {"0", rang},        {"-1", rang},       {"40000", rang},    {"32768", rang},
                 {"99999", rang},   {"abc", invalid},   {"1.5", invalid},   {"1e1", invalid},   {"1E2", invalid},
                 {"1.0000", invalid}, {"+2", invalid}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        dialogs.clear();
        dialogs.input(QString::fromUtf8(c.resposta));
        list->cmdImprimir->click();
        // Zero after every refusal: no rejected count is left in the global.
        EXPECT_EQ(gNumCopias, 0);
        EXPECT_TRUE(list->isVisible());
        if (c.motiu.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, c.motiu);
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Número de copies"));
            EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Exclamation);
        }
    }
    // An empty folder is the dialog cancelled. The command then writes nothing and keeps the list
    // open.
    dialogs.folder(QString());
    list->cmdPDF->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(impresora.treballs.isEmpty());
    EXPECT_TRUE(QDir(sortida).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace vorlu::test

namespace vorlu::test {
namespace {

// Emptying a bundle folder fails, as for a file held open elsewhere.
class CarpetesQueNoEsBuiden final : public CarpetesLote
{
public:
    // Reports failure without touching the folder, so earlier files stay where they were.
    bool buidar(const QString&) override { return false; }
};

// Adds to the printing fixture what signing needs: a certificate, a font, a company row and
// helpers to prepare and inspect bundles.
class FirmarListaTest : public ImprimirListaTest
{
protected:
    void SetUp() override
    {
        ImprimirListaTest::SetUp();
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        // Needs the Wine fonts on the test machine. Without them the assertion stops the test
        // here, before its body runs.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, Nombre, Poblacion) VALUES (1, 'CLIMA VALLÈS SL', 'Olot')"));
        // Signing asks the declaration question whatever the edition.
        gEsBal = QStringLiteral("1");
    }

    void TearDown() override
    {
        // A test may have installed a folder handler that lives in its own body, so the pointer is
        // reset before anything else. The globals below are filled by a signing run and would
        // reach the next test.
        setCarpetesLote(nullptr);
        gCertIdentificador.clear();
        gCertSubjecte.clear();
        gFirmaEmpresa.clear();
        gFirmaPoblacio.clear();
        ImprimirListaTest::TearDown();
    }

    // The chooser's answer: the certificate of that name, with the company's texts.
    void triar(const QString& nickname)
    {
        // The handler runs later, when the chooser opens during the click, so it takes the name by
        // value. The cast assumes that the next modal window is the chooser; a test that opens
        // another one first cannot use this helper.
        dialogs.onModal([nickname](QWidget* window) {
            auto* w = static_cast<frmSelecCertificado*>(window);
            // The certificate's name is in the third column. If no row has it, the current row
            // stays as it was and the button is still clicked.
            for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i)
                if (w->ListView1->topLevelItem(i)->text(2) == nickname)
                    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(i));
            w->cmdEnviar->click();
            return w->result();
        });
    }

    // Runs Firmar Digital on those projects of the list.
    void firmar(qint16 tipo, const QStringList& numeros, std::initializer_list<MsgResult> respostes)
    {
        // Apart from maintenance, the list opens as ITE and an option button then switches it to
        // the earlier format or to projects without solar collectors.
        open(tipo == tipus::Manteniment ? tipo : tipus::ITE);
        if (tipo == tipus::ITEAntic)
            list->OptAntics->click();
        if (tipo == tipus::ITESenseSolar)
            list->OptNOSolar->click();
        list->OptAscendent->click();
        // Comes after the option buttons, because it looks for the numbers among the rows shown at
        // that moment.
        select(numeros);
        triar(QStringLiteral("anna"));
        // Used in the order the boxes appear. A report's failure box takes one as well, so it
        // needs its own OK in the right place.
        for (MsgResult r : respostes)
            dialogs.answer(r);
        list->cmdFirmar->click();
    }

    QString lote(const QString& nom) const { return folder.file(QStringLiteral("Butlletins/") + nom); }

    // The folder's files, sorted.
    static QStringList fitxers(const QString& carpeta)
    {
        // Files only: a subfolder such as annexos does not appear, and a folder that does not
        // exist gives an empty list.
        QStringList noms = QDir(carpeta).entryList(QDir::Files);
        noms.sort();
        return noms;
    }

    // Sorts expected names in the same way as fitxers, so accents and underscores fall in the same
    // place on both sides.
    static QStringList ordenats(QStringList noms)
    {
        noms.sort();
        return noms;
    }

    // Creates the parent folders too, so a test can place files in a bundle before any run has
    // made it. A failed assertion leaves only this helper, not the calling test.
    void escriure(const QString& ruta, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString imatge(const QString& nom)
    {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString ruta = folder.file(nom);
        // The format follows the extension of nom. An empty path tells that the picture could not
        // be saved.
        return img.save(ruta) ? ruta : QString();
    }

    void imatges(const QString& taula, int numero, const QString& croquis, const QString& emplaza)
    {
        // The table name is put into the text because SQL parameters can only stand for values;
        // the paths and the number are bound.
        exec(QStringLiteral("UPDATE %1 SET RutaCroquis = ?, RutaEmplaza = ? WHERE IdProyecto = ?").arg(taula),
             {croquis, emplaza, numero});
    }

    bool missatgeCorrecte() const
    {
        const MessageRequest m = dialogs.lastMessage();
        return m.text == QStringLiteral("Documentació generada correctament en carpeta BUTLLETINS") &&
               m.icon == MsgIcon::Information && m.title == QStringLiteral("Info");
    }

    // The error message, naming after its first line what the run left undone.
    bool missatgeErrors(const QString& detall = {}) const
    {
        const MessageRequest m = dialogs.lastMessage();
        const QString inici = QStringLiteral("Hi ha hagut errors en el proces de la firma digital");
        // With no detail, any text after the opening line and a blank one is accepted. With detail
        // the whole message must match, so one more missing file than expected fails the check.
        return (detall.isEmpty() ? m.text.startsWith(inici + QStringLiteral("\n\n"))
                                 : m.text == inici + detall) &&
               m.icon == MsgIcon::Critical && m.title == QStringLiteral("Errors");
    }

    // Every file of the folder carries a valid signature over all of it.
    void signats(const QString& carpeta)
    {
        // Passes on an empty folder, so callers compare the file list first. The second phrase
        // matters as much as the first: a signature can be valid and still not cover bytes added
        // after it.
        for (const QString& f : fitxers(carpeta)) {
            const QString informe = pdfsig(carpeta + QLatin1Char('/') + f, CertificatsProva::base().carpeta());
            EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid")) &&
                        informe.contains(QStringLiteral("Total document signed")))
                << f.toStdString() << "\n" << informe.toStdString();
        }
    }
};

TEST_F(FirmarListaTest, EachKindsBundleHoldsItsSignedFiles)
{
    addITE(11, QStringLiteral("ANNA"), true);
    addITE(12, QStringLiteral("BERTA"), true);
    addCalculation(QStringLiteral("Generadores"), 12, 2);
    addCalculation(QStringLiteral("Generadores2"), 12, 2);
    addCalculation(QStringLiteral("Generadores3"), 12, 2);
    // The stored path ends in spaces, and the sketch page is expected all the same.
    imatges(QStringLiteral("RiteES"), 12, imatge(QStringLiteral("croquis.png")) + QStringLiteral("   "),
            imatge(QStringLiteral("plànol.png")));
    addITE(14, QStringLiteral("CARLES"), true);
    // Has a picture's extension but plain text inside, so the path exists and only reading it as
    // an image fails.
    const QString fals = folder.write(QStringLiteral("croquis.jpg"), "text, no una imatge\n");
    imatges(QStringLiteral("RiteES"), 14, fals, QString());
    addITE(15, QStringLiteral("DOLORS"), false);
    addCalculation(QStringLiteral("Generadores"), 15, -2);
    addCalculation(QStringLiteral("Generadores"), 15, 2); // of the other kind: not in the bundle
    addProject(QStringLiteral("Rite"), 2, QStringLiteral("ELENA"));
    exec(QStringLiteral("INSERT INTO Rite2 (IdProyecto) VALUES (2)"));
    // Calculations belong to a kind through TipoP: 1 for the earlier format, 2 and -2 for the two
    // ITE kinds above.
    addCalculation(QStringLiteral("Generadores"), 2, 1);

    struct Cas
    {
        const char* nom;
        qint16 tipo;
        const char* numero;
        MsgResult resposta;
        const char* carpeta;
        QStringList esperats;
        const char* errors; // empty: the success message; else what the error message names
    };
    // A complete bundle has its two declaration pages merged into one _Responsable.pdf; with
    // anything missing they stay as _Responsable1 and _Responsable2. Project 11 is signed twice,
    // so its second case also shows that the merged file of the first run is gone. Answering No
    // still counts the declaration as required, so its pages are named as missing.
    const Cas casos[] = {
        {"Yes, nothing else",
         2,
         "11",
         MsgResult::Yes,
         "RiteES_11",
         {"11_RiES1.pdf", "11_RiES2.pdf", "11_RiES3.pdf", "11_Responsable.pdf"},
         ""},
        {"No: the declaration's two files are missing",
         2,
         "11",
         MsgResult::No,
         "RiteES_11",
         {"11_RiES1.pdf", "11_RiES2.pdf", "11_RiES3.pdf"},
         "\n\nFitxers que "
         "falten:\nButlletins/RiteES_11/11_Responsable1.pdf\nButlletins/RiteES_11/11_Responsable2.pdf"},
        {"a calculation and both pictures",
         2,
         "12",
         MsgResult::Yes,
         "RiteES_12",
         {"12_RiES1.pdf", "12_RiES2.pdf", "12_RiES3.pdf", "12_Responsable.pdf", "12_RiESGeneradors.pdf",
          "12_RiESCroquis.pdf", "12_RiESEmplaçament.pdf"},
         ""},
        // Refused, and named twice: the picture and the page it should have made.
        {"a sketch that is no picture",
         2,
         "14",
         MsgResult::Yes,
         "RiteES_14",
         {"14_RiES1.pdf", "14_RiES2.pdf", "14_RiES3.pdf", "14_Responsable1.pdf", "14_Responsable2.pdf"},
         "\n\nFitxers que falten:\nButlletins/RiteES_14/14_RiESCroquis.pdf"
         "\n\nImatges que no s'han pogut llegir:\ncroquis.jpg"},
        {"without solar collectors",
         -2,
         "15",
         MsgResult::Yes,
         "RiteES_15",
         {"15_RiES1.pdf", "15_RiES2.pdf", "15_RiES3.pdf", "15_Responsable.pdf", "15_RiESGeneradors.pdf"},
         ""},
        {"earlier format",
         1,
         "2",
         MsgResult::Yes,
         "Rite_2",
         {"2_Rite1.pdf", "2_Rite2.pdf", "2_Rite3.pdf", "2_Responsable.pdf", "2_RiteGeneradors.pdf"},
         ""},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        dialogs.clear();
        firmar(c.tipo, {QString::fromUtf8(c.numero)}, {c.resposta});
        const QString carpeta = lote(QString::fromUtf8(c.carpeta));
        // The full list is compared, so a file too many fails as much as one too few.
        EXPECT_EQ(fitxers(carpeta), ordenats(c.esperats));
        signats(carpeta);
        const QString errors = QString::fromUtf8(c.errors);
        EXPECT_TRUE(errors.isEmpty() ? missatgeCorrecte() : missatgeErrors(errors))
            << dialogs.lastMessage().text.toStdString();
        EXPECT_EQ(questions(), 1);
        EXPECT_TRUE(dialogs.messageTexts().contains(QStringLiteral("Vol imprimir la Declaració Responsable?")));
        EXPECT_TRUE(list.isNull() || !list->isVisible());
        // Left pointing at the bundle just written, and copies at 1, whatever the outcome of the
        // signing.
        EXPECT_EQ(gCarpetaPDF, carpeta);
        EXPECT_EQ(gNumCopias, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The merged declaration holds both pages, the signature made once over it.
    EXPECT_EQ(paginasPDF(lote(QStringLiteral("RiteES_12/12_Responsable.pdf"))), 2);
    EXPECT_EQ(pdf::checkSignatures(lote(QStringLiteral("RiteES_12/12_Responsable.pdf"))).size(), 1);
}

TEST_F(FirmarListaTest, OneProjectsMissingFileLeavesTheOthersDeclarationMerged)
{
    addITE(21, QStringLiteral("ANNA"), true);
    addCalculation(QStringLiteral("Generadores"), 21, 2);
    addITE(22, QStringLiteral("BERTA"), true);
    // The thermal-load template is not there: project 21 misses its calculation.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("rpt/rptGeneradors.rpt"))));
    // The report window's failure box comes between the two questions.
    firmar(tipus::ITE, {QStringLiteral("21"), QStringLiteral("22")}, {MsgResult::Yes, MsgResult::OK, MsgResult::Yes});
    EXPECT_EQ(fitxers(lote(QStringLiteral("RiteES_21"))),
              ordenats({"21_RiES1.pdf", "21_RiES2.pdf", "21_RiES3.pdf", "21_Responsable1.pdf", "21_Responsable2.pdf"}));
    // Project 22 is merged although 21 was incomplete: each bundle is judged by its own files.
    EXPECT_EQ(fitxers(lote(QStringLiteral("RiteES_22"))),
              ordenats({"22_RiES1.pdf", "22_RiES2.pdf", "22_RiES3.pdf", "22_Responsable.pdf"}));
    EXPECT_EQ(questions(), 2);
    EXPECT_TRUE(
        missatgeErrors(QStringLiteral("\n\nFitxers que falten:\nButlletins/RiteES_21/21_RiESGeneradors.pdf")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(gIdProyecto, 22);
}

TEST_F(FirmarListaTest, MaintenanceBundleNeedsAllSixDocuments)
{
    addProject(QStringLiteral("Mante"), 2, QStringLiteral("NURIA"));
    exec(QStringLiteral("INSERT INTO Mante2 (IdProyecto) VALUES (2)"));
    exec(QStringLiteral("INSERT INTO Mante3 (IdProyecto) VALUES (2)"));
    // Takes away one of the six documents, so five files and one missing name are expected.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("rpt/rptMante4.rpt"))));
    open(tipus::Manteniment);
    // The check boxes choose what is printed, not what a bundle holds.
    list->chkCerti->setChecked(false);
    select({QStringLiteral("2")});
    // The steps of firmar are written out here because the check box has to change between opening
    // the list and signing.
    triar(QStringLiteral("anna"));
    list->cmdFirmar->click();
    EXPECT_EQ(fitxers(lote(QStringLiteral("Mante_2"))),
              ordenats({"2_Mante1.pdf", "2_Mante2.pdf", "2_Mante3.pdf", "2_Manteniment1.pdf", "2_Manteniment2.pdf"}));
    // Maintenance has no declaration, so no answer is queued and none may be asked.
    EXPECT_EQ(questions(), 0);
    EXPECT_TRUE(missatgeErrors(QStringLiteral("\n\nFitxers que falten:\nButlletins/Mante_2/2_Mante4.pdf")))
        << dialogs.lastMessage().text.toStdString();
}

TEST_F(FirmarListaTest, ARunEmptiesItsBundleAndNoOther)
{
    addITE(11, QStringLiteral("ANNA"), true);
    // Four earlier files: one with a name the run does not use, one it writes again, one in a
    // subfolder and one in another project's bundle. The first two must go and the last two must
    // stay.
    escriure(lote(QStringLiteral("RiteES_11/vell.pdf")), "d'abans");
    escriure(lote(QStringLiteral("RiteES_11/11_RiES1.pdf")), "d'abans");
    escriure(lote(QStringLiteral("RiteES_11/annexos/plànol.pdf")), "de l'usuari");
    escriure(lote(QStringLiteral("RiteES_13/13_RiES1.pdf")), "d'un altre projecte");
    firmar(tipus::ITE, {QStringLiteral("11")}, {MsgResult::Yes});
    EXPECT_EQ(fitxers(lote(QStringLiteral("RiteES_11"))),
              ordenats({"11_RiES1.pdf", "11_RiES2.pdf", "11_RiES3.pdf", "11_Responsable.pdf"}));
    // The earlier 11_RiES1.pdf was plain text, so a valid signature on that name proves it was
    // written again.
    signats(lote(QStringLiteral("RiteES_11")));
    EXPECT_TRUE(QFile::exists(lote(QStringLiteral("RiteES_11/annexos/plànol.pdf"))));
    EXPECT_EQ(fitxers(lote(QStringLiteral("RiteES_13"))), QStringList{"13_RiES1.pdf"});
    EXPECT_TRUE(missatgeCorrecte()) << dialogs.lastMessage().text.toStdString();
}

TEST_F(FirmarListaTest, ABundleThatCannotBeEmptiedCountsItsFilesAsMissing)
{
    addITE(11, QStringLiteral("ANNA"), true);
    escriure(lote(QStringLiteral("RiteES_11/11_RiES1.pdf")), "d'abans");
    CarpetesQueNoEsBuiden carpetes;
    setCarpetesLote(&carpetes);
    firmar(tipus::ITE, {QStringLiteral("11")}, {MsgResult::Yes});
    // Every document is written, yet the run ends in the error message, since files from before
    // could not be told from new ones by their names.
    EXPECT_TRUE(missatgeErrors()) << dialogs.lastMessage().text.toStdString();
    // Not merged: its pages stay as the run wrote them.
    EXPECT_FALSE(QFile::exists(lote(QStringLiteral("RiteES_11/11_Responsable.pdf"))));
    EXPECT_TRUE(QFile::exists(lote(QStringLiteral("RiteES_11/11_Responsable1.pdf"))));
    EXPECT_TRUE(list.isNull() || !list->isVisible());
}

TEST_F(FirmarListaTest, NoSelectionOrNoCertificateDoesNothing)
{
    addITE(11, QStringLiteral("ANNA"), true);
    open(tipus::ITE);
    list->cmdFirmar->click();
    // The only dialog is the message, so the certificate chooser does not open without a
    // selection.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("No ha seleccionat cap Projecte"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_TRUE(list->isVisible());

    // The chooser cancelled, after an earlier run had chosen a certificate.
    dialogs.clear();
    // Set beforehand so that the check for an empty value shows that cancelling drops the earlier
    // choice instead of signing with it.
    gCertIdentificador = QStringLiteral("anna");
    select({QStringLiteral("11")});
    dialogs.onModal([](QWidget* window) {
        auto* w = static_cast<frmSelecCertificado*>(window);
        w->cmdCancelar->click();
        return w->result();
    });
    list->cmdFirmar->click();
    // The chooser is the only dialog: cancelling brings no message and no declaration question.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, DialogCall::Modal);
    EXPECT_TRUE(gCertIdentificador.isEmpty());
    // The bundle's folder is not even created, so an earlier bundle is not at risk of being
    // emptied by a cancelled run.
    EXPECT_FALSE(QFileInfo::exists(lote(QStringLiteral("RiteES_11"))));
    EXPECT_TRUE(list->isVisible());
}

} // namespace
} // namespace vorlu::test
