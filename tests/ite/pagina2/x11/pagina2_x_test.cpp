// ITE page 2 under real X keys: the plant tables reached by the tab-bar keys
// take what the user types next.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/x11/EventsX.h"
#include "widgets/hub/SelectorSubpagines.h"

namespace vorlu::test {
namespace {

using Pagina2X = WizardWindowTest;

// What a user typed after Ctrl+Tab once ended on Acceptar and Cancel·lar (the
// first space pressed one, and a hub key discarded the certificate): now it goes
// into the heat table, box by box; Ctrl+Shift+Tab goes back to the first
// sub-page with the keyboard in it.
TEST_F(Pagina2X, AfterCtrlTabTheTypingGoesIntoThePlantTables)
{
    gIdProyecto = 1;
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        ASSERT_TRUE(activarX(page));
        ASSERT_EQ(page->subpagines->actual(), 1);
        ASSERT_TRUE(teclaX(QStringLiteral("ctrl+Tab")));
        ASSERT_TRUE(esperarX([&] { return page->subpagines->actual() == 2; }, "the second sub-page"));
        for (const char* text : {"Gas natural", "Mural", "CM plus"}) {
            ASSERT_TRUE(escriureX(QString::fromLatin1(text))) << text;
            ASSERT_TRUE(teclaX(QStringLiteral("Tab"))) << text;
        }
        EXPECT_TRUE(esperarX([&] { return page->txtModel[0]->text() == QStringLiteral("CM plus"); }, "the model"))
            << estatX();
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->txtTipusEnergiaCalor->text(), QStringLiteral("Gas natural"));
        EXPECT_EQ(page->txtIdentificacio[0]->text(), QStringLiteral("Mural"));
        ASSERT_TRUE(teclaX(QStringLiteral("ctrl+shift+Tab")));
        EXPECT_TRUE(esperarX(
            [&] {
                QWidget* f = QApplication::focusWidget();
                return page->subpagines->actual() == 1 && f && f->isVisible() && page->isAncestorOf(f) &&
                       !qobject_cast<QPushButton*>(f);
            },
            "the keyboard in the first sub-page"))
            << estatX();
        page->cmdCancelar->click();
    });
}

} // namespace
} // namespace vorlu::test
