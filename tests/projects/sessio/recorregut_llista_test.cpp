// Printing, PDF export and signing from the project list by the session's keys
// alone (real X keys, or a Wayland compositor's virtual keyboard), each started from the main window's menus
// and back to it, then the exit.
#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "core/Startup.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/frmRpt.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/gui/VisorInforme.h"
#include "reports/signing/FirmarPDF.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/projects/ProyectosFixture.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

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

class RecorregutLlista : public ProyectosTest
{
protected:
    void SetUp() override
    {
        ProyectosTest::SetUp();
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        exec(QStringLiteral(
            "INSERT INTO Empresa (IdEmpresa, Nombre, Poblacion) VALUES (1, 'CLIMA VALLES SL', 'Olot')"));
        for (const VentanaInforme& v : catalogoInformes())
            folder.write(QStringLiteral("rpt/") + v.plantilla, "<page>Projecte {{NumProjecte}}</page>");
        sortida = folder.file(QStringLiteral("sortida"));
        ASSERT_TRUE(QDir().mkpath(sortida));
        addITE(4, QStringLiteral("ANNA"), true);
        setImpresoraInformes(&impresora);
        registrarFrmListaProyectos();
        gVersion = kVersion;
        principal = new MDIfrmMain;
        principal->setAttribute(Qt::WA_DeleteOnClose);
        principal->showMaximized();
        ASSERT_TRUE(sessio::activar(principal));
    }
    void TearDown() override
    {
        delete principal.data();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setWindowFactory(QStringLiteral("frmListaProyectos"), {});
        setImpresoraInformes(nullptr);
        gCertIdentificador.clear();
        gCertSubjecte.clear();
        ProyectosTest::TearDown();
    }

    // Projectes > <operation> > Certificat ITE by the mnemonics; the list, once active.
    frmListaProyectos* obrirLlista(const QString& operacio)
    {
        EXPECT_TRUE(sessio::tecla(QStringLiteral("alt+p")));
        EXPECT_TRUE(sessio::tecla(operacio));
        EXPECT_TRUE(sessio::tecla(QStringLiteral("i")));
        EXPECT_TRUE(
            sessio::esperar([] { return findOpenWindow(QStringLiteral("frmListaProyectos")) != nullptr; },
                            "the project list"));
        auto* llista = dynamic_cast<frmListaProyectos*>(findOpenWindow(QStringLiteral("frmListaProyectos")));
        EXPECT_NE(llista, nullptr);
        if (llista) {
            EXPECT_TRUE(
                sessio::esperar([&] { return QApplication::activeWindow() == llista; }, "the list active"));
        }
        return llista;
    }

    // Projectes > Imprimir > Certificat ITE; Tab to the list of one project, Down
    // (its only row: the current one stays), Tab to the list's button and Space;
    // the list closes and the main window has the keyboard again.
    void desDeLaLlista(QPushButton* frmListaProyectos::*boto)
    {
        frmListaProyectos* llista = obrirLlista(QStringLiteral("i"));
        ASSERT_NE(llista, nullptr);
        ASSERT_EQ(llista->ListView1->topLevelItemCount(), 1);
        ASSERT_TRUE(sessio::anarA(llista->ListView1));
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Down")));
        ASSERT_TRUE(sessio::anarA(llista->*boto));
        QPointer<frmListaProyectos> oberta(llista);
        ASSERT_TRUE(sessio::tecla(QStringLiteral("space")));
        ASSERT_TRUE(
            sessio::esperar([&] { return oberta.isNull() || !oberta->isVisible(); }, "the list closed"))
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(dialogs.messageTexts().contains(QStringLiteral("No ha seleccionat cap Projecte")));
        ASSERT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == principal; },
                                    "the main window active"));
        EXPECT_TRUE(principal->isEnabled());
    }

    ImpresoraRecorregut impresora;
    QString sortida;
    QPointer<MDIfrmMain> principal;
};

TEST_F(RecorregutLlista, PrintPdfAndSignFromTheListThenTheExitByTheKeyboard)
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
    // Shared with the handler, which is taken back once the step is over: a
    // chooser that opens later finds none.
    auto triat = std::make_shared<bool>(false);
    const int enCua = dialogs.onModal([triat](QWidget* w) {
        auto* triador = dynamic_cast<frmSelecCertificado*>(w);
        EXPECT_NE(triador, nullptr);
        if (!triador)
            return 0;
        EXPECT_TRUE(sessio::activar(triador));
        EXPECT_TRUE(mnemonicsSenseXoc(triador, {QStringLiteral("Firmar"), QStringLiteral("Cancel·lar")}));
        EXPECT_TRUE(sessio::anarA(triador->ListView1));
        for (int i = 0; i < 10 && !(triador->ListView1->currentItem() &&
                                    triador->ListView1->currentItem()->text(2) == QStringLiteral("anna"));
             ++i)
            EXPECT_TRUE(sessio::tecla(QStringLiteral("Down")));
        EXPECT_TRUE(sessio::anarA(triador->cmdEnviar));
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Return")));
        *triat = true;
        return triador->result();
    });
    for (int i = 0; i < 4; ++i)
        dialogs.answer(MsgResult::Yes);
    desDeLaLlista(&frmListaProyectos::cmdFirmar);
    dialogs.withdrawModal(enCua);
    EXPECT_TRUE(*triat);
    EXPECT_TRUE(dialogs.messageTexts().contains(
        QStringLiteral("Documentació generada correctament en carpeta BUTLLETINS")))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    // Sortir.
    ASSERT_TRUE(sessio::tecla(QStringLiteral("alt+s")));
    EXPECT_TRUE(
        sessio::esperar([&] { return principal.isNull() || !principal->isVisible(); }, "the program ended"));
}

// Seen: in the preview Tab changed nothing, so Imprimir and Exportar a PDF were
// out of the keyboard's reach, and Escape left it open. Projectes > Visualitzar
// > Certificat ITE, the project by Acceptar: in each preview Tab reaches the
// bar's buttons, Space on Exportar a PDF writes the document, Escape closes it.
TEST_F(RecorregutLlista, ThePreviewsBarByTabAndEscapeClosesIt)
{
    for (int i = 0; i < 4; ++i)
        dialogs.answer(MsgResult::Yes);
    frmListaProyectos* llista = obrirLlista(QStringLiteral("v"));
    ASSERT_NE(llista, nullptr);
    ASSERT_TRUE(sessio::anarA(llista->ListView1));
    ASSERT_TRUE(sessio::anarA(llista->cmdAceptar));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("space")));
    const auto vistaActiva = [] { return qobject_cast<frmRpt*>(QApplication::activeWindow()); };
    ASSERT_TRUE(sessio::esperar([&] { return vistaActiva() != nullptr; }, "a preview active"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    // The next preview the user takes: the active one, else the one in front of
    // the others still open; null once every preview has closed.
    const auto seguent = [&]() -> frmRpt* {
        if (frmRpt* activa = vistaActiva(); activa && activa->isVisible())
            return activa;
        frmRpt* davant = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* vista = qobject_cast<frmRpt*>(w);
                vista && vista->isVisible() && (!davant || sessio::damunt(vista, davant)))
                davant = vista;
        return davant;
    };
    int vistes = 0;
    while (frmRpt* vista = seguent()) {
        ASSERT_LT(++vistes, 10);
        const std::string nom = vista->objectName().toStdString();
        // The window manager may still be giving the activation to another
        // preview after the last one closed: the user takes this one.
        ASSERT_TRUE(sessio::activar(vista)) << nom;
        const QString pdf = QStringLiteral("%1/%2").arg(sortida).arg(vistes);
        ASSERT_TRUE(QDir().mkpath(pdf));
        dialogs.folder(pdf);
        QWidget* exportar = vista->CRViewer1->barra->widgetForAction(vista->CRViewer1->cmdExportar);
        QWidget* imprimir = vista->CRViewer1->barra->widgetForAction(vista->CRViewer1->cmdImprimir);
        bool imprimirAbans = false;
        std::string cami = sessio::nomFocus();
        for (int i = 0; i < 12 && !exportar->hasFocus(); ++i) {
            ASSERT_TRUE(sessio::tecla(QStringLiteral("Tab"))) << nom;
            cami += " > " + sessio::nomFocus() +
                    (QApplication::activeWindow() == vista ? "" : " (another window)");
            imprimirAbans = imprimirAbans || imprimir->hasFocus();
        }
        ASSERT_TRUE(exportar->hasFocus()) << nom << ": Tab went " << cami;
        EXPECT_TRUE(imprimirAbans) << nom;
        ASSERT_TRUE(sessio::tecla(QStringLiteral("space")));
        EXPECT_TRUE(
            sessio::esperar([&] { return !QDir(pdf).entryList(QDir::Files).isEmpty(); }, "the PDF written"))
            << nom;
        QPointer<frmRpt> oberta(vista);
        ASSERT_TRUE(sessio::esperar([&] { return vistaActiva() == vista; }, "the preview active again"))
            << nom;
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        ASSERT_TRUE(sessio::esperar([&] { return oberta.isNull() || !oberta->isVisible(); },
                                    "the preview closed by Escape"))
            << nom;
    }
    EXPECT_GT(vistes, 0);
    EXPECT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == principal; }, "the main window active"));
}

// The list's option rows, Tipus and Ordre, side by side in their frames: Up and
// Down choose as Left and Right do, in reading order, never going round.
TEST_F(RecorregutLlista, TheOptionRowsAnswerAllFourArrows)
{
    frmListaProyectos* llista = obrirLlista(QStringLiteral("i"));
    ASSERT_NE(llista, nullptr);
    ASSERT_TRUE(llista->FraTipus->isVisible());
    EXPECT_TRUE(mnemonicsSenseXoc(llista, {QStringLiteral("Firmar Digital"), QStringLiteral("Impressora"),
                                           QStringLiteral("PDF"), QStringLiteral("Sortir")}));
    const struct
    {
        const char* tecla;
        QRadioButton* frmListaProyectos::*marcat;
        qint16 tipus;
    } kTipus[] = {
        {"Up", &frmListaProyectos::OptSolar, tipus::ITE}, // the first: nothing before it
        {"Down", &frmListaProyectos::OptNOSolar, tipus::ITESenseSolar},
        {"Down", &frmListaProyectos::OptAntics, tipus::ITEAntic},
        {"Down", &frmListaProyectos::OptAntics, tipus::ITEAntic}, // the last: nothing after it
        {"Up", &frmListaProyectos::OptNOSolar, tipus::ITESenseSolar},
        {"Left", &frmListaProyectos::OptSolar, tipus::ITE},
        {"Right", &frmListaProyectos::OptNOSolar, tipus::ITESenseSolar},
    };
    ASSERT_TRUE(sessio::anarA(llista->OptSolar));
    for (const auto& c : kTipus) {
        ASSERT_TRUE(sessio::tecla(QLatin1String(c.tecla)));
        EXPECT_TRUE((llista->*c.marcat)->isChecked()) << c.tecla << " " << sessio::nomFocus();
        EXPECT_TRUE((llista->*c.marcat)->hasFocus()) << c.tecla << " " << sessio::nomFocus();
        EXPECT_EQ(gTipoCertificado, c.tipus) << c.tecla;
    }
    ASSERT_TRUE(sessio::anarA(llista->OptDescendent));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Up")));
    EXPECT_TRUE(llista->OptAscendent->isChecked()) << sessio::nomFocus();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Down")));
    EXPECT_TRUE(llista->OptDescendent->isChecked()) << sessio::nomFocus();
    EXPECT_TRUE(llista->OptDescendent->hasFocus()) << sessio::nomFocus();
    llista->close();
}

} // namespace
} // namespace vorlu::test
