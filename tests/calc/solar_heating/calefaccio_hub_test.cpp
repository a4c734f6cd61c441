// The heating calculation on the ITE hub: page 2's menu opens the real window,
// its Acceptar sets the record, the hub's Acceptar saves both rows; modifying,
// the stored rooms show again.

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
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

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Follows one heating record from the window on page 2 of the hub to the Calefaccion and
// Calefaccion2 rows and back. The window's Acceptar fills the global gCalefaccion, and saving the
// hub writes it out. The global is then emptied and the project reopened for modifying, so what
// the window shows the second time must come from the database. Window steps run inside callbacks
// nested in the page's callback.
class CalefaccioOnTheHub : public CalculOnTheHub<frmCalefaccio>
{
protected:
    CalefaccioOnTheHub()
        : CalculOnTheHub({&registrarFrmCalefaccio, QStringLiteral("frmCalefaccio"), &frmCalcul::cmd3,
                          [] { gCalefaccion = {}; }})
    {
    }
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand; without it the pick would not act like one made by the user.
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
    acceptPage1(hub);
    acceptPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [](frmCalefaccio* w) {
            tria(w->cboTipus2[0], QStringLiteral("Dormitori"));
            // Comes after the pick, because picking a room type writes the type's own need into
            // this box; the other way round, 48,5 would be overwritten.
            w->txtNecess[0]->setText(QStringLiteral("48,5"));
            w->txtSuperf[0]->setText(QStringLiteral("12"));
            // Typed before the room type is picked, so the row keeps "Sala"; row 0 has no
            // description and takes the name of its type, "Dormitori".
            w->txtDescrip[1]->setText(QStringLiteral("Sala"));
            tria(w->cboTipus2[1], QStringLiteral("Menjador/Estar"));
            w->txtSuperf[1]->setText(QStringLiteral("25"));
            w->cmdAceptar->click();
        });
        page->chk11->setChecked(true);
        page->chkGenCaptador->setChecked(true);
    });
    EXPECT_EQ(gCalculCalefaccion, -1);
    completeAndSave(hub);
    const QString clau = QStringLiteral("IdProyecto = 1 AND TipoP = 2");
    EXPECT_EQ(count(QStringLiteral("Calefaccion"), clau), 1);
    EXPECT_EQ(count(QStringLiteral("Calefaccion2"), clau), 1);
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Descrip2"), clau),
              QStringLiteral("Sala"));
    // Fields count rows from 1, so Tipo2 belongs to index 1; the type code is 1 for
    // "Menjador/Estar".
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Tipo2"), clau).toInt(), 1);
    // 48,5 × 12 = 582 and 60 × 25 = 1.500 kcal/h (zone 2, "A", as shipped or not: the stored total).
    EXPECT_EQ(stored(QStringLiteral("Calefaccion2"), QStringLiteral("Necesidad1"), clau).toDouble(), 48.5);
    // The second need is read back rather than fixed, as it comes from the needs table, which this
    // test does not fill. With 60 the total would be 582 + 1500 = 2082.
    const double necessitat2 =
        stored(QStringLiteral("Calefaccion2"), QStringLiteral("Necesidad2"), clau).toDouble();
    EXPECT_GT(necessitat2, 0);
    EXPECT_EQ(stored(QStringLiteral("Calefaccion"), QStringLiteral("Potencia"), clau).toDouble(),
              std::nearbyint(582 + necessitat2 * 25));

    // Modify: the stored rooms show again.
    gCalefaccion = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    // The flag is already -1 before the window opens: loading the project is enough to mark the
    // calculation as present.
    EXPECT_EQ(gCalculCalefaccion, -1);
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onCalcul(page, [](frmCalefaccio* w) {
            EXPECT_EQ(w->txtDescrip[0]->text(), QStringLiteral("Dormitori"));
            EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("48,5"));
            EXPECT_EQ(w->txtSuperf[1]->text(), QStringLiteral("25"));
            // Computed from the stored need and surface: 582 kcal/h × 1.163 / 1000 = 0.677 kW.
            EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,68"));
            w->cmdCancelar->click();
        });
        page->cmdCancelar->click();
    });
    // Cancelling both the window and the page leaves the loaded record in place.
    EXPECT_EQ(gCalefaccion.Necesidad[0], 48.5);
}

} // namespace
} // namespace vorlu::test
