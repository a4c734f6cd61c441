/*
 * Drives the report windows through loading, previewing, printing, exporting and signing, with
 * small templates and two projects in the database. A window is obtained by name and shared while
 * it lives, so the tests reach the same object again through instancia and check its disappearance
 * through existente. Cargar_Report loads a project without showing it and mostrar opens the
 * preview, while ImprimirReport loads and delivers in one call, to the printer or to a folder.
 * Messages and printed jobs are read from the fixture's dialogs and impresora. Windows outlive a
 * test's local pointers, so the teardown must close them.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include "platform/error/MostrarError.h"
#include "platform/pdf/PdfSignature.h"
#include "reports/DocumentoInforme.h"
#include "reports/gui/frmRpt.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/gui/VisorInforme.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/reports/InformesFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/CertificatsProva.h"

using namespace vorlu;
using vorlu::test::textoPDF;

// Adds to the reports fixture a printer that records its jobs, two templates and two projects.
// Project 3 is deliberately absent, for the load that fails.
class VentanaInformeTest : public test::InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        setImpresoraInformes(&impresora);
        // Each page has its own mark and field, so a text found in the PDF tells both which sheet
        // and which project it came from.
        plantilla(QStringLiteral("rptRiteES1.rpt"), QStringLiteral("<page>FULL A {{Cliente}}</page>"
                                                                   "<page>FULL B {{Poblacion}}</page>"));
        // The second window reads the same rows through this template; SOLAR tells its output from
        // the first window's.
        plantilla(QStringLiteral("rptRiteES2.rpt"), QStringLiteral("<page>SOLAR {{Cliente}}</page>"));
        exec({"INSERT INTO RiteES (IdProyecto, Cliente, Poblacion) VALUES (1, 'Ca l''Anna', 'Olot')",
              "INSERT INTO RiteES (IdProyecto, Cliente, Poblacion) VALUES (2, 'Cal Bernat', 'Vic')"});
    }
    void TearDown() override
    {
        // The printer is unregistered so that nothing run after this test can print to it.
        setImpresoraInformes(nullptr);
        // The list is a copy, so closing windows inside the loop does not disturb it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmRpt*>(w))
                w->close();
        // No event loop runs between tests, so pending deletions are carried out by hand, before
        // the base fixture takes down what the windows may still use.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InformesTest::TearDown();
    }

    // The text of the window's document, written to a PDF.
    QString texto(const frmRpt* w)
    {
        // Needs a loaded document. The file name is fixed, so each call overwrites the PDF of the
        // one before.
        const QString ruta = carpetaPDF() + QStringLiteral("/vista.pdf");
        EXPECT_TRUE(EscribirPDF(*w->documento(), ruta, QStringLiteral("vista")));
        return textoPDF(ruta);
    }
};

TEST_F(VentanaInformeTest, EachWindowExistsOnce)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frmRpt::instancia(QStringLiteral("frmRptRiteES")), w);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmRptRiteES"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Imprimir RITE Energia Solar - 1"));
    EXPECT_EQ(w->findChild<VisorInforme*>(QStringLiteral("CRViewer1")), w->CRViewer1);
    // An unknown name gives null, not a blank window.
    EXPECT_EQ(frmRpt::instancia(QStringLiteral("frmRptNoExisteix")), nullptr);
}

TEST_F(VentanaInformeTest, PreviewShowsTheProjectWithPageNavigation)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_TRUE(w->Cargar_Report(1));
    // Loading alone must not show the window, since printing and exporting load as well.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    VisorInforme* visor = w->CRViewer1;
    EXPECT_EQ(visor->hojas(), 2);
    // The label counts sheets from 1, while hoja() counts from 0.
    EXPECT_EQ(visor->lblPagina->text(), QStringLiteral("Pàgina 1 de 2"));
    EXPECT_FALSE(visor->cmdAnterior->isEnabled());
    // On the last of two sheets the next action is disabled; trigger() on a disabled QAction does
    // nothing.
    visor->cmdSiguiente->trigger();
    EXPECT_EQ(visor->hoja(), 1);
    EXPECT_EQ(visor->pagina->hoja(), 1);
    EXPECT_FALSE(visor->cmdSiguiente->isEnabled());
    visor->cmdPrimera->trigger();
    EXPECT_EQ(visor->hoja(), 0);
    // The zoom is chosen by its data, a percentage, so the test does not depend on the order or
    // wording of the entries: 200 gives a factor of 2.0.
    visor->cboZoom->setCurrentIndex(visor->cboZoom->findData(200));
    EXPECT_DOUBLE_EQ(visor->zoomEfectivo(), 2.0);

    w->mostrar();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());

    // Viewing again while the preview is open shows the new project in the same window.
    EXPECT_EQ(frmRpt::instancia(QStringLiteral("frmRptRiteES")), w);
    // visor stays valid because the same window is loaded again; the text below proves that its
    // document was replaced.
    ASSERT_TRUE(w->Cargar_Report(2));
    EXPECT_EQ(visor->hoja(), 0);
    EXPECT_TRUE(texto(w).contains(QStringLiteral("FULL A Cal Bernat")));
}

TEST_F(VentanaInformeTest, FailedLoadShowsWhyAndClosesTheWindow)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_TRUE(w->Cargar_Report(1));
    w->mostrar();
    // Project 3 has no row, so the load returns false after showing the box and closing the open
    // preview.
    EXPECT_FALSE(w->Cargar_Report(3));
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_EQ(box.title, QStringLiteral("Imprimir RITE Energia Solar - 1"));
    // Just the first 20 characters are compared, enough to recognise the Catalan opening without
    // fixing the details that follow.
    EXPECT_TRUE(box.text.startsWith(failureBoxText(Wording::Catalan, 3021, QString()).left(20)))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("El projecte 3 no té dades")));
    EXPECT_FALSE(w->isVisible());
    // existente looks a window up without creating it; instancia would make a new one here and
    // hide the closing.
    EXPECT_EQ(frmRpt::existente(QStringLiteral("frmRptRiteES")), nullptr);

    // The petroleum window's box keeps its Spanish wording.
    frmRpt* petro = frmRpt::instancia(QStringLiteral("frmRptPetrolis"));
    EXPECT_FALSE(petro->Cargar_Report(1));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:")));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Imprimir Instal·lacions Petrolíferes"));
}

TEST_F(VentanaInformeTest, ClosingOnePreviewLeavesTheOthers)
{
    frmRpt* a = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    frmRpt* b = frmRpt::instancia(QStringLiteral("frmRptRiteES2"));
    ASSERT_TRUE(a->Cargar_Report(1));
    ASSERT_TRUE(b->Cargar_Report(2));
    a->mostrar();
    b->mostrar();
    a->close();
    // Once the deferred deletion has run, a may no longer be used, so the checks go by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmRpt::existente(QStringLiteral("frmRptRiteES")), nullptr);
    ASSERT_EQ(frmRpt::existente(QStringLiteral("frmRptRiteES2")), b);
    EXPECT_TRUE(texto(b).contains(QStringLiteral("SOLAR Cal Bernat")));
}

TEST_F(VentanaInformeTest, PrintReachesThePrinterAndClosesTheWindow)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_TRUE(w->Cargar_Report(1));
    w->mostrar();
    // Printing while the preview is open prints the new load and closes the preview.
    EXPECT_TRUE(
        frmRpt::instancia(QStringLiteral("frmRptRiteES"))->ImprimirReport(2, 4, QStringLiteral("  ")));
    // A folder of blanks counts as none, so the document goes to the printer. The job keeps 2
    // sheets and 4 copies apart; the sheets are not multiplied.
    ASSERT_EQ(impresora.trabajos.size(), 1);
    EXPECT_EQ(impresora.trabajos[0].copias, 4);
    EXPECT_FALSE(impresora.trabajos[0].intercaladas);
    EXPECT_EQ(impresora.trabajos[0].hojas, 2);
    // w can still be read because no deferred deletion has been run since it closed.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmRpt::existente(QStringLiteral("frmRptRiteES")), nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The printer's own reason must reach the box, and the call must return false.
    impresora.falla = true;
    EXPECT_FALSE(frmRpt::instancia(QStringLiteral("frmRptRiteES"))->ImprimirReport(1, 1, QString()));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("impressora apagada")));
}

TEST_F(VentanaInformeTest, ExportWritesTheFileAndHandsItToSigning)
{
    ASSERT_TRUE(test::CertificatsProva::base().ok()) << test::CertificatsProva::base().error().toStdString();
    // With a folder given, the document is exported instead of printed, under the project number
    // and the report's short name: 1_RiES1.pdf.
    EXPECT_TRUE(frmRpt::instancia(QStringLiteral("frmRptRiteES"))->ImprimirReport(1, 1, carpetaPDF()));
    const QString sense = carpetaPDF() + QStringLiteral("/1_RiES1.pdf");
    EXPECT_TRUE(textoPDF(sense).contains(QStringLiteral("FULL B Olot")));
    // No certificate is chosen yet, so the export succeeds unsigned and without a message.
    EXPECT_TRUE(pdf::checkSignatures(sense).isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // With a certificate of the store chosen, the file under the same name is the
    // stamped and signed one.
    gCertIdentificador = QStringLiteral("anna");
    gCertSubjecte = QStringLiteral("Anna Puig Soler");
    gFirmaEmpresa = QStringLiteral("Instal·lacions Prova SL");
    gFirmaPoblacio = QStringLiteral("Olot");
    EXPECT_TRUE(frmRpt::instancia(QStringLiteral("frmRptRiteES2"))->ImprimirReport(2, 1, carpetaPDF()));
    const QString signat = carpetaPDF() + QStringLiteral("/2_RiES2.pdf");
    EXPECT_TRUE(pdf::signedWhole(signat));
    const QString text = textoPDF(signat);
    EXPECT_TRUE(text.contains(QStringLiteral("SOLAR Cal Bernat")));
    EXPECT_TRUE(text.contains(QStringLiteral("Població: Olot")));
    // The signed file takes the plain name, so no second file may remain beside it.
    EXPECT_FALSE(QFile::exists(carpetaPDF() + QStringLiteral("/2_RiES2-Signat.pdf")));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A certificate the store does not hold: no file is left and the box says so.
    gCertIdentificador = QStringLiteral("ningu");
    EXPECT_FALSE(frmRpt::instancia(QStringLiteral("frmRptRiteES2"))->ImprimirReport(1, 1, carpetaPDF()));
    // Neither name may exist after a failed signing, or an unsigned document could be taken for
    // the signed one.
    EXPECT_FALSE(QFile::exists(carpetaPDF() + QStringLiteral("/1_RiES2.pdf")));
    EXPECT_FALSE(QFile::exists(carpetaPDF() + QStringLiteral("/1_RiES2-Signat.pdf")));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("No s'ha pogut signar")));
    // The signer's reason is kept under it: the certificate it could not use.
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("ningu"))) << dialogs.lastMessage().text.toStdString();
}

TEST_F(VentanaInformeTest, ViewerExportsThePreviewIntoAChosenFolder)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_TRUE(w->Cargar_Report(2));
    // The answer is set before the trigger, because the action asks for the folder while it runs.
    dialogs.folder(carpetaPDF());
    w->CRViewer1->cmdExportar->trigger();
    EXPECT_TRUE(textoPDF(carpetaPDF() + QStringLiteral("/2_RiES1.pdf"))
                    .contains(QStringLiteral("FULL A Cal Bernat")));
    // An empty folder stands for a cancelled choice, which must end quietly, with no box.
    dialogs.folder(QString());
    w->CRViewer1->cmdExportar->trigger();
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VentanaInformeTest, TabGoesInReadingOrder)
{
    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    ASSERT_TRUE(w->Cargar_Report(1));
    // Qt settles the children's layout when the window is shown, and reading order depends on
    // their positions.
    w->show();
    EXPECT_TRUE(test::enOrdreLectura(w));
}
