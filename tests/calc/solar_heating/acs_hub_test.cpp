// The solar hot-water calculation on the ITE hub: page 2's menu opens the real
// window, its Acceptar sets the record, the hub's Acceptar saves the row; on a
// modified project Cancel·lar leaves the loaded record as it was.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "ite/wizard/gui/MenuCalcul.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/CertificateTypes.h"
#include "shell/mVariables.h"
#include "tests/ite/wizard/WizardWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

class ACSOnTheHub : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        registrarFrmACSSolar();
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmACSSolar"), {});
        gACSSolar = {};
        WizardWindowTest::TearDown();
    }

    // Page 2's Càlcul, the menu's "ACS / SOLAR", then the action on the window.
    void onACSSolar(frmRiteESP2* page, std::function<void(frmACSSolar*)> action)
    {
        dialogs.onModal([this, action](QWidget* m) {
            auto* menu = dynamic_cast<frmCalcul*>(m);
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return 0;
            dialogs.onModal([action](QWidget* w) {
                auto* acs = dynamic_cast<frmACSSolar*>(w);
                EXPECT_NE(acs, nullptr) << w->objectName().toStdString();
                if (acs)
                    action(acs);
                return 0;
            });
            menu->cmd2->click();
            menu->cmdAceptar->click();
            return 0;
        });
        page->cmdCalcul->click();
    }
};

TEST_F(ACSOnTheHub, CreateAcceptAndTheHubSavesTheRow)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage<frmRiteESP1>(hub, 1, [](frmRiteESP1* page) {
        page->cboTitular->setCurrentIndex(0);
        page->picker->cboTitular_Click();
    });
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onACSSolar(page, [](frmACSSolar* w) {
            w->cboUbicacio->setEditText(QStringLiteral("Girona"));
            w->txtUnitats->setText(QStringLiteral("10"));
            w->txtConsumACS->setText(QStringLiteral("30"));
            w->cmdAceptar->click();
        });
        page->chk11->setChecked(true);
        page->chkGenCaptador->setChecked(true);
    });
    EXPECT_EQ(gCalculACSSolar, -1);
    acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) { p->chkAcs->setChecked(true); });
    acceptPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        p->txtNombre1->setText(QStringLiteral("Instal·lacions Vall"));
        p->txtCPostal1->setText(QStringLiteral("08221"));
        p->txtDni->setText(QStringLiteral("B12345674"));
        p->txtNifTecnico->setText(QStringLiteral("12345678Z"));
    });
    acceptPage<frmRiteESP5>(hub, 5,
                            [](frmRiteESP5* p) { p->txtProva.at(0)->setText(QStringLiteral("01/02/2024")); });
    acceptPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) { p->txtObs->setPlainText(QStringLiteral("Cap")); });
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    EXPECT_EQ(count(QStringLiteral("ACSSolar"), QStringLiteral("IdProyecto = 1 AND TipoP = 2")), 1);
    EXPECT_EQ(stored(QStringLiteral("ACSSolar"), QStringLiteral("Ubicacion"), QStringLiteral("IdProyecto = 1")),
              QStringLiteral("Girona"));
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
        onACSSolar(page, [](frmACSSolar* w) {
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
