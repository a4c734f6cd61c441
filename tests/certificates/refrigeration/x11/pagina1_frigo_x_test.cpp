// Refrigeration page 1 and its hub under a real window manager, with real X
// keys: the focus shows where it stands and moves visibly with Tab and
// Shift+Tab.
#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "certificates/refrigeration/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/sessio/Sessio.h"

namespace vorlu::test {
namespace {

class Frigo1X : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override
    {
        gFrigo = {};
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = tipus::Frigo;
        hub = hubs.openHub<frmFrigorifica>(accio::Crear, [] { return new frmFrigorifica; });
        ASSERT_TRUE(sessio::activar(hub));
    }

    // Page 1 opened by the hub's first button through the program's own dialog
    // service (shown modally, activated by the window manager), fer run on it
    // once it is active, then Cancel·lar.
    void ambPagina1(const std::function<void(frmFrigo1*)>& fer)
    {
        bool fet = false;
        QTimer::singleShot(0, hub, [&] {
            auto* p = dynamic_cast<frmFrigo1*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            fet = true;
            EXPECT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == p; }, "page 1 active"));
            fer(p);
            p->cmdCancelar->click();
        });
        QtDialogService servei;
        setDialogService(&servei);
        hub->pageButton(1)->click();
        setDialogService(&dialogs);
        EXPECT_TRUE(fet);
    }

    frmFrigorifica* hub = nullptr;
};

// Seen: Tab and Shift+Tab on page 1 showed no change. The control the page
// opens with shows its focus; Tab takes it away (the control drawn as without
// it) and Shift+Tab brings it back as it was.
TEST_F(Frigo1X, TabAndShiftTabMoveTheFocusVisibly)
{
    ambPagina1([](frmFrigo1* p) {
        QWidget* primer = QApplication::focusWidget();
        ASSERT_EQ(primer, p->cboTitular);
        const QImage ambFocus = primer->grab().toImage();
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Tab")));
        ASSERT_EQ(QApplication::focusWidget(), p->cmdAddTitular);
        const QImage senseFocus = primer->grab().toImage();
        EXPECT_NE(ambFocus, senseFocus) << "the first control drawn alike with and without the focus";
        const QImage mes = p->cmdAddTitular->grab().toImage();
        ASSERT_TRUE(sessio::tecla(QStringLiteral("shift+Tab")));
        ASSERT_EQ(QApplication::focusWidget(), primer);
        EXPECT_NE(p->cmdAddTitular->grab().toImage(), mes) << "\"+\" drawn alike with and without the focus";
        EXPECT_EQ(primer->grab().toImage(), ambFocus);
    });
}

} // namespace
} // namespace vorlu::test
