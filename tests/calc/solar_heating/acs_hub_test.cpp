// The solar hot-water calculation on the ITE hub: page 2's menu opens the real
// window, its Acceptar sets the record, the hub's Acceptar saves the row; on a
// modified project Cancel·lar leaves the loaded record as it was.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "tests/calc/solar_heating/CalculHubFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Binds the hub fixture to frmACSSolar, which the menu opens with cmd2. The reset lambda captures
// nothing, so it converts to the plain function pointer the configuration holds; the fixture calls
// it in TearDown so that the global record does not reach the next test.
class ACSOnTheHub : public CalculOnTheHub<frmACSSolar>
{
protected:
    ACSOnTheHub()
        : CalculOnTheHub({&registrarFrmACSSolar, QStringLiteral("frmACSSolar"), &frmCalcul::cmd2,
                          [] { gACSSolar = {}; }})
    {
    }
};

TEST_F(ACSOnTheHub, CreateAcceptAndTheHubSavesTheRow)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        // The action runs inside the modal window while the menu and the page are still open
        // beneath it. Boxes not typed here keep what the load gave them.
        onCalcul(page, [](frmACSSolar* w) {
            w->cboUbicacio->setEditText(QStringLiteral("Girona"));
            w->txtUnitats->setText(QStringLiteral("10"));
            w->txtConsumACS->setText(QStringLiteral("30"));
            w->txtCaptadors->setText(QStringLiteral("2"));
            w->txtSuperficie->setText(QStringLiteral("2"));
            w->txtAcumSolar->setText(QStringLiteral("200"));
            w->cmdAceptar->click();
        });
        page->chk11->setChecked(true);
        page->chkGenCaptador->setChecked(true);
    });
    // The window's Acceptar has already raised the flag; the row itself is looked for only after
    // the hub has saved.
    EXPECT_EQ(gCalculACSSolar, -1);
    completeAndSave(hub);
    EXPECT_EQ(count(QStringLiteral("ACSSolar"), QStringLiteral("IdProyecto = 1 AND TipoP = 2")), 1);
    EXPECT_EQ(
        stored(QStringLiteral("ACSSolar"), QStringLiteral("Ubicacion"), QStringLiteral("IdProyecto = 1")),
        QStringLiteral("Girona"));
    // Compared as a number, so the way the database writes 10 as text does not matter.
    EXPECT_EQ(stored(QStringLiteral("ACSSolar"), QStringLiteral("Unidades"), QStringLiteral("IdProyecto = 1"))
                  .toDouble(),
              10.0);

    // Modify: the stored calculation shows; a change dropped by Cancel·lar.
    gACSSolar = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    EXPECT_EQ(gCalculACSSolar, -1);
    EXPECT_EQ(gACSSolar.Ubicacion, QStringLiteral("Girona"));
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        // The window's Cancel·lar drops the 12, then the page is cancelled too, so the record must
        // still hold the stored 10 and the flag its -1.
        onCalcul(page, [](frmACSSolar* w) {
            EXPECT_EQ(w->cboUbicacio->currentText(), QStringLiteral("Girona"));
            EXPECT_EQ(w->txtUnitats->text(), QStringLiteral("10"));
            w->txtUnitats->setText(QStringLiteral("12"));
            w->cmdCancelar->click();
        });
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gACSSolar.Unidades, 10.0);
    EXPECT_EQ(gCalculACSSolar, -1);
}

} // namespace
} // namespace vorlu::test
