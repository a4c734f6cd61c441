// The air-conditioning load window by real X keys: in the views without
// Acceptar and Cancel·lar, an Alt with their letters presses nothing and types
// nothing.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/calc/BotonsProva.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

using GeneradorsTeclesX = WizardWindowTest;

// Seen: Alt+A added "a" to Ubicació ("Barcelonaa", no such location) and Alt+C
// added "c", in views 1 to 4.
TEST_F(GeneradorsTeclesX, AltWithTheClosingLettersTypesNothingInTheViewsWithoutThem)
{
    gGeneradores = {};
    gTipoAccion = accio::Crear;
    BotonsProva botons;
    frmGeneradors w(nullptr, botons, gConexion);
    w.Form_Load();
    ASSERT_TRUE(activarX(&w));
    for (int vista = 0; vista < 4; ++vista) {
        w.botonsPagina[vista]->click();
        auto* ubicacio = w.findChild<QComboBox*>(QStringLiteral("cboUbicacio"));
        ASSERT_NE(ubicacio, nullptr);
        ubicacio->setFocus();
        ASSERT_TRUE(esperarX([&] { return ubicacio->hasFocus(); }, "Ubicació")) << estatX();
        const QString abans = ubicacio->currentText();
        for (const char* tecla : {"alt+a", "alt+c"})
            ASSERT_TRUE(teclaX(QString::fromLatin1(tecla))) << tecla;
        EXPECT_EQ(ubicacio->currentText(), abans) << "view " << vista + 1;
        EXPECT_TRUE(w.isVisible()) << "view " << vista + 1;
    }
}

} // namespace
} // namespace vorlu::test
