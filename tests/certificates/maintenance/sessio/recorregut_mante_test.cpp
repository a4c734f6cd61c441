// A maintenance job from the program's start to its exit by the session's keys
// alone (real X keys, or a Wayland compositor's virtual keyboard): Projectes > Crear > Certificat Manteniment
// by the mnemonics, the technician chooser, the hub's six pages typed and ticked by the keyboard, the save,
// Sortir.
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/mVariables.h"
#include "core/Startup.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class RecorregutMante : public ManteWindowTest
{
protected:
    void SetUp() override
    {
        ManteWindowTest::SetUp();
        exec(QStringLiteral(
            "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')"));
        registrarFrmManteniment();
        registrarFrmTecnicos();
    }
    void TearDown() override
    {
        setWindowFactory(QStringLiteral("frmManteniment"), {});
        setWindowFactory(QStringLiteral("frmTecnicos"), {});
        ManteWindowTest::TearDown();
    }

    template <class Pagina> void pagina(frmManteniment* hub, int n, const std::function<void(Pagina*)>& fer)
    {
        EXPECT_TRUE(sessio::pagina<Pagina>(dialogs, hub->pageButton(n), fer)) << "page " << n;
    }

    // The main window shown and active, then Projectes > Crear > Certificat
    // Manteniment by the mnemonics: the hub opens under the technician chooser,
    // which is active.
    void crearPerMenu()
    {
        principal = new MDIfrmMain;
        principal->setAttribute(Qt::WA_DeleteOnClose);
        principal->showMaximized();
        ASSERT_TRUE(sessio::activar(principal));
        ASSERT_TRUE(sessio::tecla(QStringLiteral("alt+p")));
        ASSERT_TRUE(sessio::tecla(QStringLiteral("c")));
        ASSERT_TRUE(sessio::tecla(QStringLiteral("m")));
        ASSERT_TRUE(sessio::esperar([] { return findOpenWindow(QStringLiteral("frmTecnicos")) != nullptr; },
                                    "the chooser"));
        hub = dynamic_cast<frmManteniment*>(findOpenWindow(QStringLiteral("frmManteniment")));
        ASSERT_NE(hub, nullptr);
        triador = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
        ASSERT_NE(triador, nullptr);
        ASSERT_TRUE(
            sessio::esperar([&] { return QApplication::activeWindow() == triador; }, "the chooser active"));
    }

    QPointer<MDIfrmMain> principal;
    frmManteniment* hub = nullptr;
    frmTecnicos* triador = nullptr;
};

TEST_F(RecorregutMante, AMaintenanceJobFromTheStartToTheExitByTheKeyboard)
{
    gVersion = kVersion;
    ASSERT_NO_FATAL_FAILURE(crearPerMenu());
    ASSERT_TRUE(sessio::anarA(triador->cmdAceptar));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Return")));
    ASSERT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == hub; }, "the hub active"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    pagina<frmMante1>(hub, 1, [](frmMante1* p) {
        EXPECT_TRUE(sessio::anarA(p->cboTitular));
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Down")));
        EXPECT_TRUE(
            sessio::esperar([&] { return !p->cboTitular->currentText().isEmpty(); }, "a client chosen"));
        EXPECT_TRUE(sessio::escriureA(p->txtNumRegRite, QStringLiteral("RITE-0042")));
    });
    pagina<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_TRUE(sessio::escriureA(p->txtRegistro, QStringLiteral("1234")));
        EXPECT_TRUE(sessio::marcar(p->chkEsInstalador));
    });
    pagina<frmMante3>(hub, 3, [this](frmMante3* p) {
        EXPECT_TRUE(sessio::marcar(p->chkCalefaccio));
        EXPECT_TRUE(sessio::escriureA(p->txtAnyInstala, QStringLiteral("2009")));
        EXPECT_TRUE(sessio::escriureA(p->txtPotNomCalor, QStringLiteral("70")));
        // A make and model as the data plate writes it, typed whole; a run of
        // capitals past what its cell prints is refused at Acceptar, kept, with
        // the focus in its box, then shortened.
        const QString model = QStringLiteral("Junkers Cerapur Excellence ZWBE 30-4 C");
        EXPECT_TRUE(sessio::escriureA(p->txtMarcaModel[0], model));
        EXPECT_EQ(p->txtMarcaModel[0]->text(), model);
        const QString massa = QString(30, QLatin1Char('W'));
        EXPECT_TRUE(sessio::escriureA(p->txtTipus[1], massa));
        dialogs.clear();
        EXPECT_TRUE(sessio::premerAmbLletra(p->cmdAceptar));
        EXPECT_TRUE(sessio::esperar([&] { return !dialogs.messageTexts().isEmpty(); }, "the refusal"));
        EXPECT_TRUE(
            sessio::esperar([&] { return p->txtTipus[1]->hasFocus(); }, "the focus in the refused box"))
            << sessio::nomFocus();
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList{QStringLiteral(
                "«Tipus (2)» no cap sencer al seu lloc del certificat imprès: escurci'l o abreugi'l.")});
        EXPECT_EQ(p->txtTipus[1]->text(), massa);
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(sessio::tecla(QStringLiteral("ctrl+a")));
        EXPECT_TRUE(sessio::escriure(QStringLiteral("Caldera mural de condensacio")));
    });
    pagina<frmMante4>(
        hub, 4, [](frmMante4* p) { EXPECT_TRUE(sessio::escriureA(p->txtProva[0], QStringLiteral("P0"))); });
    pagina<frmMante5>(
        hub, 5, [](frmMante5* p) { EXPECT_TRUE(sessio::escriureA(p->txtProva[0], QStringLiteral("G0"))); });
    pagina<frmMante6>(hub, 6,
                      [](frmMante6* p) { EXPECT_TRUE(sessio::escriureA(p->txtObs, QStringLiteral("Cap"))); });

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    ASSERT_TRUE(sessio::premerAmbLletra(hub->cmdAceptar));
    ASSERT_TRUE(sessio::esperar([] { return findOpenWindow(QStringLiteral("frmManteniment")) == nullptr; },
                                "the hub closed"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 1);
    ASSERT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == principal; }, "the main window active"));

    ASSERT_TRUE(sessio::tecla(QStringLiteral("alt+s")));
    EXPECT_TRUE(
        sessio::esperar([&] { return principal.isNull() || !principal->isVisible(); }, "the program ended"));
}

// A point of the window outside every other shown window but the ones given.
QPoint puntLliure(const QWidget* w, QPoint local, const QList<const QWidget*>& sota = {})
{
    const QPoint p = sessio::aPantalla(w, local);
    for (const QWidget* altra : otherOpenWindows()) {
        if (altra != w && !sota.contains(altra)) {
            EXPECT_FALSE(sessio::marc(altra).contains(p)) << altra->objectName().toStdString();
        }
    }
    return p;
}

// Seen: with the technician chooser open over its greyed hub, a click on the hub
// brought the hub to the front over the chooser, the hub active and no key
// answering. The chooser is transient for its hub, not the main window; a click
// on the hub or on the main window below it leaves the chooser above and active.
// The same for a page open over the hub.
TEST_F(RecorregutMante, AClickOnAGreyedWindowGivesTheActivationBackToTheWindowAbove)
{
    ASSERT_NO_FATAL_FAILURE(crearPerMenu());
    EXPECT_EQ(sessio::transitoria(triador), hub);
    ASSERT_FALSE(hub->isEnabled());
    EXPECT_TRUE(sessio::damunt(triador, hub)) << sessio::estat();
    if (const QString motiu = sessio::motiuSenseClics(); !motiu.isEmpty()) {
        triador->close();
        dialogs.answer(MsgResult::Yes);
        hub->close();
        delete principal.data();
        GTEST_SKIP() << motiu.toStdString();
    }

    const struct
    {
        const char* nom;
        QPoint punt;
    } clics[] = {
        {"the hub", puntLliure(hub, QPoint(12, hub->height() - 12), {principal})},
        {"the main window", puntLliure(principal, QPoint(principal->width() - 12, principal->height() - 12))},
    };
    for (const auto& c : clics) {
        ASSERT_TRUE(sessio::clic(c.punt)) << c.nom;
        EXPECT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == triador; },
                                    "the chooser active again"))
            << c.nom << " " << sessio::estat();
        EXPECT_TRUE(sessio::damunt(triador, hub)) << c.nom << " " << sessio::estat();
    }
    // The keys answer in the chooser.
    ASSERT_TRUE(sessio::premerAmbLletra(triador->cmdAceptar));
    ASSERT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == hub; }, "the hub active"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    // A page, modal through the program's own dialog service as the hub opens it.
    QtDialogService servei;
    bool vista = false;
    QTimer::singleShot(0, hub, [&] {
        auto* p = dynamic_cast<frmMante1*>(QApplication::activeModalWidget());
        EXPECT_TRUE(sessio::esperar(
            [&] {
                return (p = dynamic_cast<frmMante1*>(QApplication::activeModalWidget())) &&
                       p->isActiveWindow();
            },
            "the page active"));
        if (!p)
            return;
        vista = true;
        for (const auto& c : clics) {
            EXPECT_TRUE(sessio::clic(c.punt)) << c.nom;
            EXPECT_TRUE(
                sessio::esperar([&] { return QApplication::activeWindow() == p; }, "the page active again"))
                << c.nom << " " << sessio::estat();
            EXPECT_TRUE(sessio::damunt(p, hub)) << c.nom << " " << sessio::estat();
        }
        p->hide();
    });
    setDialogService(&servei);
    hub->pageButton(1)->click();
    setDialogService(&dialogs);
    EXPECT_TRUE(vista);
    dialogs.answer(MsgResult::Yes);
    hub->close();
    delete principal.data();
}

} // namespace
} // namespace vorlu::test
