// Close requests from a Wayland compositor (sway's kill, as a title bar's close
// button or Alt+F4 asks), with keys through its virtual keyboard (wtype): a window
// whose close button is taken off refuses them as under X and keeps the keyboard;
// a window that closes gives its owner back.
#include <functional>

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/sessio/Sessio.h"
#include "tests/support/wayland/ServidorWayland.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class TancarWayland : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        if (!motiuSenseWayland().isEmpty())
            GTEST_SKIP() << "no Wayland compositor: " << motiuSenseWayland().toStdString();
        WizardWindowTest::SetUp();
        registrarFrmClientes();
        registrarFrmEmpresa();
    }
    void TearDown() override
    {
        if (!motiuSenseWayland().isEmpty())
            return;
        setWindowFactory(QStringLiteral("frmClientes"), {});
        setWindowFactory(QStringLiteral("frmEmpresa"), {});
        WizardWindowTest::TearDown();
    }

    // The compositor asks the window to close; then Tab through its virtual
    // keyboard, which comes after the request: once the focus moves, the request
    // has been answered. The window refuses it and keeps the keyboard.
    static void refusa(QWidget* w)
    {
        const std::string nom = w->objectName().toStdString();
        ASSERT_TRUE(sessio::activar(w)) << nom;
        const QWidget* abans = QApplication::focusWidget();
        ASSERT_TRUE(sessio::demanarTancar(w)) << nom;
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Tab"))) << nom;
        EXPECT_TRUE(esperarWayland([&] { return !w->isVisible() || QApplication::focusWidget() != abans; },
                                   "Tab answered"))
            << nom;
        EXPECT_TRUE(w->isVisible()) << nom << ": closed by the compositor";
        EXPECT_EQ(QApplication::activeWindow(), w) << nom;
    }
};

// Seen: the compositor's close made the ITE hub disappear while the main window
// stayed greyed, and no key reached the program. The hub, the client register,
// the company window and page 1 take their close buttons off: each refuses it.
TEST_F(TancarWayland, AWindowWithoutItsCloseButtonRefusesTheCompositorsClose)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    refusa(hub);
    EXPECT_FALSE(mainWindow.isEnabled());

    bool pagina = false;
    dialogs.onModal([&](QWidget* w) {
        auto* p = dynamic_cast<frmRiteESP1*>(w);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        pagina = true;
        p->show();
        refusa(p);
        p->cmdCancelar->click();
        return 0;
    });
    hub->pageButton(1)->click();
    EXPECT_TRUE(pagina);
    delete hub;
    setMainWindowEnabled(true);

    for (const char* nom : {"frmClientes", "frmEmpresa"}) {
        QWidget* w = openWindow(QLatin1String(nom));
        ASSERT_NE(w, nullptr) << nom;
        showOnce(w);
        refusa(w);
        delete w;
        setMainWindowEnabled(true);
    }
}

// A window that keeps its close button closes at the compositor's request and
// gives the main window back, which then takes the keys.
TEST_F(TancarWayland, AWindowWithItsCloseButtonClosesAndGivesItsOwnerBack)
{
    mainWindow.setWindowTitle(QStringLiteral("Principal"));
    mainWindow.show();
    gTipoAccion = accio::Visualitzar;
    QPointer<frmPrincipal> panell = new frmPrincipal;
    showOnce(panell);
    ASSERT_TRUE(sessio::activar(panell));
    ASSERT_FALSE(mainWindow.isEnabled());
    ASSERT_TRUE(tancarPerCompositor(panell));
    EXPECT_TRUE(esperarWayland([&] { return panell.isNull() || !panell->isVisible(); }, "the panel closed"));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(sessio::activar(&mainWindow));
    gTipoAccion = 0;
}

} // namespace
} // namespace vorlu::test
