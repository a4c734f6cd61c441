// The heating window closed by real X keys from a room row: Alt with Acceptar's
// letter presses Acceptar instead of typing into the row; Escape cancels once
// its question is answered Sí.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/calc/BotonsProva.h"
#include "tests/calc/solar_heating/SolarFixture.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

class CalefaccioTeclesX : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        gCalefaccion = {};
        gCalculCalefaccion = 0;
        gTipoAccion = accio::Crear;
        finestra = std::make_unique<frmCalefaccio>(nullptr, botons, cn());
        finestra->Form_Load();
        ASSERT_TRUE(activarX(finestra.get()));
    }
    void TearDown() override
    {
        finestra.reset();
        gCalefaccion = {};
        gCalculCalefaccion = 0;
        gTipoAccion = 0;
    }
    BotonsProva botons;
    std::unique_ptr<frmCalefaccio> finestra;
};

// Seen: Alt+A typed "a" into the room's name.
TEST_F(CalefaccioTeclesX, AltWithAcceptarsLetterFromARoomRowPressesAcceptar)
{
    EXPECT_TRUE(mnemonicsSenseXoc(finestra.get(), {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
        << captionsMarcades(finestra.get()).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(finestra->cmdAceptar->text(), QStringLiteral("&Acceptar"));
    QLineEdit* fila = finestra->txtDescrip.at(0);
    fila->setFocus();
    ASSERT_TRUE(escriureX(QStringLiteral("Menjador")));
    ASSERT_TRUE(teclaX(QStringLiteral("alt+a")));
    EXPECT_TRUE(esperarX([&] { return !finestra->isVisible(); }, "the window accepted"));
    EXPECT_EQ(fila->text(), QStringLiteral("Menjador"));
    EXPECT_EQ(finestra->result(), int(QDialog::Accepted));
    EXPECT_EQ(gCalefaccion.Descrip[0], QStringLiteral("Menjador"));
}

// A row typed in, Escape asks first (a key pressed by habit discards nothing);
// Sí cancels, with nothing stored.
TEST_F(CalefaccioTeclesX, EscapeFromARoomRowCancels)
{
    QLineEdit* fila = finestra->txtDescrip.at(0);
    fila->setFocus();
    ASSERT_TRUE(escriureX(QStringLiteral("Bany")));
    dialogs.answer(MsgResult::Yes);
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Està segur que vol sortir, sense guardar les dades?")});
    EXPECT_TRUE(esperarX([&] { return !finestra->isVisible(); }, "the window cancelled"));
    EXPECT_EQ(finestra->result(), int(QDialog::Rejected));
    EXPECT_TRUE(gCalefaccion.Descrip[0].isEmpty());
}

} // namespace
} // namespace vorlu::test
