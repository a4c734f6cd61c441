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

namespace vorlu::test {
namespace {

// Alt with the letter the button's caption marks.
QString altAmb(const QAbstractButton* b)
{
    const QString text = b->text();
    const qsizetype i = text.indexOf(QLatin1Char('&'));
    return i < 0 || i + 1 >= text.size() ? QString() : QStringLiteral("alt+") + text[i + 1].toLower();
}

class TancarITEX : public WizardWindowTest
{
};

TEST_F(TancarITEX, TheHubAsksAtEscapeAndAtItsMnemonicAsAtItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    ASSERT_TRUE(activarX(hub));
    EXPECT_TRUE(mnemonicsSenseXoc(hub, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
        << captionsMarcades(hub).join(QLatin1Char('|')).toStdString();
    const QString alt = altAmb(hub->cmdCancelar);
    ASSERT_FALSE(alt.isEmpty());
    for (const QString& tecla : {QStringLiteral("Escape"), alt}) {
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        ASSERT_TRUE(teclaX(tecla));
        EXPECT_TRUE(esperarX([&] { return dialogs.messageTexts().contains(QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?")); }, "the question"))
            << tecla.toStdString() << ": " << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(hub->isVisible()) << tecla.toStdString();
    }
}

TEST_F(TancarITEX, APageClosesByEscapeAsByItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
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
        fet = true;
        return 0;
    });
    hub->pageButton(1)->click();
    EXPECT_TRUE(fet);
}

} // namespace
} // namespace vorlu::test
