// A maintenance job from the program's start to its exit by real X keys alone:
// Projectes > Crear > Certificat Manteniment by the mnemonics, the technician
// chooser, the hub's six pages typed and ticked by the keyboard, the save, Sortir.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/mVariables.h"
#include "core/Startup.h"
#include "masterdata/gui/frmTecnicos.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "tests/support/x11/EventsX.h"
#include "tests/support/x11/RecorregutX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// Runs the main window through one maintenance certificate with X key events, so that menus,
// focus, modal pages and closing are tested together. The fixture adds a technician and registers
// the two windows the menu entry opens; the test then works through chooser, hub, pages, save and
// exit in that order. Keys go to whichever window is active, so the test waits for the expected
// window before it types on. Each page is filled inside a callback of pagina(), and the result is
// judged by the messages shown and the rows in Mante.
class RecorregutManteX : public ManteWindowTest
{
protected:
    void SetUp() override
    {
        ManteWindowTest::SetUp();
        // A technician for the chooser to offer; the test accepts the chooser without selecting
        // anyone itself.
        exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')"));
        registrarFrmManteniment();
        registrarFrmTecnicos();
    }
    void TearDown() override
    {
        // Factories are looked up by window name and outlive this fixture object, so empty ones
        // replace them before the base teardown.
        setWindowFactory(QStringLiteral("frmManteniment"), {});
        setWindowFactory(QStringLiteral("frmTecnicos"), {});
        ManteWindowTest::TearDown();
    }

    // Opens page n by the hub's button and fills it from inside the modal wait. The callback runs
    // fer on the page and hands back its Acceptar; a window of another type gives nullptr, so fer
    // never touches it. The failure is an EXPECT, so one bad page is reported by its number and
    // the test goes on to the next.
    template <class Pagina> void pagina(frmManteniment* hub, int n, const std::function<void(Pagina*)>& fer)
    {
        EXPECT_TRUE(finestraModalX(dialogs, hub->pageButton(n), [&](QWidget* w) -> QAbstractButton* {
            auto* p = dynamic_cast<Pagina*>(w);
            if (!p)
                return nullptr;
            fer(p);
            return p->cmdAceptar;
        })) << "page " << n;
    }
};

TEST_F(RecorregutManteX, AMaintenanceJobFromTheStartToTheExitByTheKeyboard)
{
    gVersion = kVersion;
    // WA_DeleteOnClose destroys the window when it closes, and the QPointer then turns null, which
    // lets the last wait look at it after its end.
    QPointer<MDIfrmMain> principal = new MDIfrmMain;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    principal->showMaximized();
    ASSERT_TRUE(activarX(principal));

    // Alt is needed just for the menu bar; once the menu is open, the bare letters pick the
    // entries.
    ASSERT_TRUE(teclaX(QStringLiteral("alt+p")));
    ASSERT_TRUE(teclaX(QStringLiteral("c")));
    ASSERT_TRUE(teclaX(QStringLiteral("m")));
    // The chooser's arrival also vouches for the hub, which is fetched right after it without a
    // wait of its own.
    ASSERT_TRUE(esperarX([] { return findOpenWindow(QStringLiteral("frmTecnicos")) != nullptr; }, "the chooser"));
    auto* hub = dynamic_cast<frmManteniment*>(findOpenWindow(QStringLiteral("frmManteniment")));
    ASSERT_NE(hub, nullptr);
    auto* triador = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
    ASSERT_NE(triador, nullptr);
    // An open window is not yet the active one: a Return sent too early would land in another
    // window.
    ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == triador; }, "the chooser active"));
    ASSERT_TRUE(anarAX(triador->cmdAceptar));
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    // On a timeout the texts of the message boxes are printed, which tells whether a dialog stood
    // in the way.
    ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == hub; }, "the hub active"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    // X keys arrive through the event loop, so the page waits until Down has put a client in the
    // combo before it types the next field.
    pagina<frmMante1>(hub, 1, [](frmMante1* p) {
        EXPECT_TRUE(anarAX(p->cboTitular));
        EXPECT_TRUE(teclaX(QStringLiteral("Down")));
        EXPECT_TRUE(esperarX([&] { return !p->cboTitular->currentText().isEmpty(); }, "a client chosen"));
        EXPECT_TRUE(escriureAX(p->txtNumRegRite, QStringLiteral("RITE-0042")));
    });
    pagina<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_TRUE(escriureAX(p->txtRegistro, QStringLiteral("1234")));
        EXPECT_TRUE(marcarAX(p->chkEsInstalador));
    });
    pagina<frmMante3>(hub, 3, [](frmMante3* p) {
        EXPECT_TRUE(marcarAX(p->chkCalefaccio));
        EXPECT_TRUE(escriureAX(p->txtAnyInstala, QStringLiteral("2009")));
        EXPECT_TRUE(escriureAX(p->txtPotNomCalor, QStringLiteral("70")));
    });
    pagina<frmMante4>(hub, 4, [](frmMante4* p) { EXPECT_TRUE(escriureAX(p->txtProva[0], QStringLiteral("P0"))); });
    pagina<frmMante5>(hub, 5, [](frmMante5* p) { EXPECT_TRUE(escriureAX(p->txtProva[0], QStringLiteral("G0"))); });
    pagina<frmMante6>(hub, 6, [](frmMante6* p) { EXPECT_TRUE(escriureAX(p->txtObs, QStringLiteral("Cap"))); });

    // Messages left by the pages are dropped so that the list below holds the save question alone.
    // Yes is queued before the key press, because the question comes up while the press is being
    // handled.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    ASSERT_TRUE(premerAmbLletraX(hub->cmdAceptar));
    ASSERT_TRUE(esperarX([] { return findOpenWindow(QStringLiteral("frmManteniment")) == nullptr; }, "the hub closed"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    // The condition holds for each row, so this is the size of the whole table: one job, saved
    // once.
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 1);
    ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == principal; }, "the main window active"));

    ASSERT_TRUE(teclaX(QStringLiteral("alt+s")));
    // Hidden counts as ended too, since the deletion on close is deferred to the event loop.
    // isNull() is asked first, as isVisible() needs a living window.
    EXPECT_TRUE(esperarX([&] { return principal.isNull() || !principal->isVisible(); }, "the program ended"));
}

} // namespace
} // namespace vorlu::test
