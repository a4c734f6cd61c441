// The heating calculation on the ITE hub: page 2's menu opens the real window,
// its Acceptar sets the record, the hub's Acceptar saves both rows; modifying,
// the stored rooms show again.

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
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

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

class CalefaccioOnTheHub : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        registrarFrmCalefaccio();
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmCalefaccio"), {});
        gCalefaccion = {};
        WizardWindowTest::TearDown();
    }

    // Page 2's Càlcul, the menu's "CALEFACCIÓ", then the action on the window.
    void onCalefaccio(frmRiteESP2* page, std::function<void(frmCalefaccio*)> action)
    {
        dialogs.onModal([this, action](QWidget* m) {
            auto* menu = dynamic_cast<frmCalcul*>(m);
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return 0;
            dialogs.onModal([action](QWidget* w) {
                auto* calefaccio = dynamic_cast<frmCalefaccio*>(w);
                EXPECT_NE(calefaccio, nullptr) << w->objectName().toStdString();
                if (calefaccio)
                    action(calefaccio);
                return 0;
            });
            menu->cmd3->click();
            menu->cmdAceptar->click();
            return 0;
        });
        page->cmdCalcul->click();
    }
    static void tria(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
};

TEST_F(CalefaccioOnTheHub, CreateAcceptAndTheHubSavesBothRows)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    acceptPage<frmRiteESP1>(hub, 1, [](frmRiteESP1* page) {
        page->cboTitular->setCurrentIndex(0);
        page->picker->cboTitular_Click();
    });
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalefaccio(page, [](frmCalefaccio* w) {
            tria(w->cboTipus2[0], QStringLiteral("Dormitori"));
            w->txtNecess[0]->setText(QStringLiteral("48,5"));
            w->txtSuperf[0]->setText(QStringLiteral("12"));
            w->txtDescrip[1]->setText(QStringLiteral("Sala"));
            tria(w->cboTipus2[1], QStringLiteral("Menjador/Estar"));
            w->txtSuperf[1]->setText(QStringLiteral("25"));
            w->cmdAceptar->click();
        });
        page->chk11->setChecked(true);
        page->chkGenCaptador->setChecked(true);
    });
    EXPECT_EQ(gCalculCalefaccion, -1);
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
    const QString clau = QStringLiteral("IdProyecto = 1 AND TipoP = 2");
    EXPECT_EQ(count(QStringLiteral("Calefaccion"), clau), 1);
    EXPECT_EQ(count(QStringLiteral("Calefaccion2"), clau), 1);
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Descrip2"), clau), QStringLiteral("Sala"));
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Tipo2"), clau).toInt(), 1);
    // 48,5 × 12 = 582 and 60 × 25 = 1.500 kcal/h (zone 2, "A", as shipped or not: the stored total).
    EXPECT_EQ(stored(QStringLiteral("Calefaccion2"), QStringLiteral("Necesidad1"), clau).toDouble(), 48.5);
    const double necessitat2 = stored(QStringLiteral("Calefaccion2"), QStringLiteral("Necesidad2"), clau).toDouble();
    EXPECT_GT(necessitat2, 0);
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Potencia"), clau).toDouble(),
              std::nearbyint(582 + necessitat2 * 25));

    // Modify: the stored rooms show again.
    gCalefaccion = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    EXPECT_EQ(gCalculCalefaccion, -1);
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalefaccio(page, [](frmCalefaccio* w) {
            EXPECT_EQ(w->txtDescrip[0]->text(), QStringLiteral("Dormitori"));
            EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("48,5"));
            EXPECT_EQ(w->txtSuperf[1]->text(), QStringLiteral("25"));
            EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,68"));
            w->cmdCancelar->click();
        });
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gCalefaccion.Necesidad[0], 48.5);
}

} // namespace
} // namespace vorlu::test
