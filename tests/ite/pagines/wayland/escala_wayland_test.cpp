// A scaled output of a Wayland compositor: a page fitted to it shows the title
// bar the compositor draws above it whole (the compositor places the window
// itself); the file chooser's list shows its types whole.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "core/CertificateTypes.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/SelectorFitxers.h"
#include "tests/support/sessio/Sessio.h"
#include "tests/support/wayland/ServidorWayland.h"

namespace vorlu::test {
namespace {

class EscalaWayland : public WizardWindowTest
{
protected:
    void TearDown() override
    {
        WizardWindowTest::TearDown();
        escalar(1.0);
    }

    // The output at that scale, once the program's screen has its new size.
    static ::testing::AssertionResult escalar(double escala)
    {
        if (!escalarSortida(escala))
            return ::testing::AssertionFailure() << "the compositor refused the scale " << escala;
        const QRect sortida = areaSortida();
        if (sortida.isEmpty())
            return ::testing::AssertionFailure() << "the compositor names no output";
        return sessio::esperar(
            [&] {
                const QScreen* pantalla = QGuiApplication::primaryScreen();
                return pantalla && pantalla->geometry().size() == sortida.size();
            },
            "the program's screen at the output's size");
    }
};

// Seen under sway at 125 % and 150 %: ITE page 2 placed at y 17, under a title bar
// taller than that, cut at the output's top.
TEST_F(EscalaWayland, APageFittedToAScaledOutputShowsItsTitleBarWhole)
{
    for (const double escala : {1.25, 1.5}) {
        SCOPED_TRACE(escala);
        ASSERT_TRUE(escalar(escala));
        const QRect sortida = areaSortida();
        frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
        bool vista = false;
        onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* p) {
            p->show();
            ASSERT_TRUE(sessio::activar(p));
            // The compositor's frame: its title bar's height is its own, read from its tree.
            QRect marc;
            EXPECT_TRUE(sessio::esperar(
                [&] {
                    marc = sessio::marc(p);
                    return marc.height() > p->height();
                },
                "the page framed by the compositor"));
            vista = true;
            EXPECT_GE(marc.top(), sortida.top()) << "frame " << marc.y() << " on an output of " << sortida.height();
            EXPECT_LE(marc.bottom(), sortida.bottom()) << "frame " << marc.y() << "+" << marc.height();
            EXPECT_GE(marc.left(), sortida.left());
            EXPECT_LE(marc.right(), sortida.right());
            p->cmdCancelar->click();
        });
        EXPECT_TRUE(vista);
        delete hub;
    }
}

// Seen under sway at 125 %: the file chooser's Tipus column cut "document de
// text pla" by one letter.
TEST_F(EscalaWayland, TheFileChoosersTypeColumnShowsEachTypeWhole)
{
    ASSERT_TRUE(escalar(1.25));
    EXPECT_TRUE(selectorAmbTipusSencers());
}

} // namespace
} // namespace vorlu::test
