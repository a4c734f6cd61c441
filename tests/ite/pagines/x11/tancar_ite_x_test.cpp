// The ITE hub and a page closed by real X keys: Escape does what Cancel·lar
// does, with its question; the closing buttons carry mnemonics that no other
// caption of the window marks.
#include <QApplication>
#include <QPushButton>

#include "core/CertificateTypes.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/x11/EventsX.h"
#include "tests/support/x11/RecorregutX.h"

namespace vorlu::test {
namespace {

// Adds nothing to the wizard fixture; it gives these tests a suite name of their own.
class TancarITEX : public WizardWindowTest
{
};

// Runs the same check twice on one hub, first with Escape and then with the button's letter. Both
// rounds answer No, which is what leaves the hub open for the second.
TEST_F(TancarITEX, TheHubAsksAtEscapeAndAtItsMnemonicAsAtItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    ASSERT_TRUE(activarX(hub));
    EXPECT_TRUE(mnemonicsSenseXoc(hub, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
        << captionsMarcades(hub).join(QLatin1Char('|')).toStdString();
    for (const bool escape : {true, false}) {
        const std::string tecla = escape ? "Escape" : "Cancel·lar's letter";
        // Starts each round afresh, so a question left from the Escape round cannot pass for the
        // one the letter should bring up.
        dialogs.clear();
        // The answer is set before the key is sent, since the question comes up while that key is
        // being handled.
        dialogs.answer(MsgResult::No);
        ASSERT_TRUE(escape ? teclaX(QStringLiteral("Escape")) : premerAmbLletraX(hub->cmdCancelar));
        EXPECT_TRUE(esperarX([&] { return dialogs.messageTexts().contains(QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?")); }, "the question"))
            << tecla << ": " << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(hub->isVisible()) << tecla;
    }
}

TEST_F(TancarITEX, APageClosesByEscapeAsByItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    // The handler must be in place before the click below, which opens the page as a modal window.
    dialogs.onModal([&](QWidget* w) {
        auto* p = dynamic_cast<frmRiteESP1*>(w);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        EXPECT_TRUE(activarX(p));
        EXPECT_TRUE(mnemonicsSenseXoc(p, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
            << captionsMarcades(p).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(teclaX(QStringLiteral("Escape")));
        EXPECT_TRUE(esperarX([&] { return !p->isVisible(); }, "the page closed"));
        // Reached only if the window was the expected page; the check after the click fails if the
        // handler never ran or left early.
        fet = true;
        return 0;
    });
    hub->pageButton(1)->click();
    EXPECT_TRUE(fet);
}

} // namespace
} // namespace vorlu::test
