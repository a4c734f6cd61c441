// The air-conditioning load window refuses a box of another page at Acceptar:
// after the message that page shows and the box has the focus.
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal_store/Generadores.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/ite/wizard/WizardWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Gives one fixed colour and drops what is set, so this test cannot check the menu button's
// colour.
struct BotonsDeProva final : BotonsCalcul
{
    qint64 colorBoto(BotoCalcul) const override { return 8421631; }
    void setColorBoto(BotoCalcul, qint64) override {}
};

class GeneradorsPaginaRefusada : public WizardWindowTest
{
protected:
    // The calculation's globals outlive a test, so each starts from an empty record, no accepted
    // calculation and a new certificate.
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        gGeneradores = {};
        gCalculGeneradores = 0;
        gTipoAccion = accio::Crear;
    }
    BotonsDeProva botons;
};

TEST_F(GeneradorsPaginaRefusada, AcceptarShowsThePageOfTheRefusedBox)
{
    frmGeneradors w(nullptr, botons, gConexion);
    w.Form_Load();
    w.show();
    w.activateWindow();
    // Each box with the index of the page that holds it.
    const struct
    {
        const char* caixa;
        int pagina;
    } casos[] = {{"txtRSSupF_1", 0}, {"txtRTSupPa_0", 1}, {"txtCIPersones_0", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        ASSERT_NE(box, nullptr);
        const QString abans = box->text();
        // setText sends no key presses, so the text reaches the box whole, without passing through
        // the key filter.
        box->setText(QStringLiteral("-5"));
        // Acceptar is pressed from page 4, which holds none of these boxes, so the page seen
        // afterwards must come from the refusal.
        w.mostraPagina(4);
        dialogs.clear();
        w.cmdAceptar->click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("«")));
        EXPECT_EQ(w.paginaActual(), c.pagina);
        EXPECT_TRUE(w.botonsPagina[size_t(c.pagina)]->isChecked());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(w.focusWidget(), box);
        EXPECT_TRUE(w.isVisible());
        // Still 0: the refused calculation was not marked as accepted.
        EXPECT_EQ(gCalculGeneradores, 0);
        // Put back so that the next case has a single bad box; otherwise the earlier one could be
        // the box refused.
        box->setText(abans);
    }
}

} // namespace
} // namespace vorlu::test
