// The heating window: its defaults, the needs and powers through its boxes, the
// number filter, Acceptar, Cancel·lar and the fill from the record.

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/calc/BotonsProva.h"
#include "tests/calc/solar_heating/SolarFixture.h"
#include "tests/support/CadenaFocus.h"
#include "widgets/CaixaNumero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

namespace vorlu::test {
namespace {

// Types the text into the widget, key by key.
void teclejar(QWidget* w, const QString& text)
{
    // Real key events pass through the widget's own key handling and the window's filters, which
    // setText would bypass. The key code is 0, so the character travels only in the event's text.
    for (const QChar c : text) {
        QKeyEvent prem(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &prem);
        QKeyEvent deixa(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &deixa);
    }
}

// Colour expected on the cmd3 button when the record is accepted, or on Cancel·lar when
// gCalculCalefaccion was already -1.
constexpr qint64 kVerdCalefaccio = 8454016;
// Colour expected on Cancel·lar while gCalculCalefaccion is 0. The value does not fit a signed
// 32-bit integer, hence qint64 for both constants.
constexpr qint64 kCaraCalefaccio = 0x8000000F;

// Opens the heating window on its own, without the hub, over a needs table small enough to check
// by hand. Tests set the globals, call obrir, act through tria and escriu as a user would, then
// read the boxes, gCalefaccion and the colours kept in botons. A row's kcal/h is need × surface, ×
// 1.5 with the height box ticked, and its kW is that × 1.163 / 1000.
class CalefaccioWindow : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        // Zone 2 only: A 60, 50, 55, 65, 40; B 70, 60, 65, 75, 45.
        sembra({"DELETE FROM NCalorificas",
                "INSERT INTO NCalorificas (Zona, Tipo, Comedor, Dormitorio, Cocina, Aseo, Recibidor) "
                "VALUES (2, 'A', 60, 50, 55, 65, 40)",
                "INSERT INTO NCalorificas (Zona, Tipo, Comedor, Dormitorio, Cocina, Aseo, Recibidor) "
                "VALUES (2, 'B', 70, 60, 65, 75, 45)"});
        // These globals outlive a test, so they are reset here and again in TearDown. With
        // gCalculCalefaccion at 0 the window starts from defaults and empties the record; at -1 it
        // fills itself from the record.
        gCalefaccion = {};
        gCalculCalefaccion = 0;
        gTipoAccion = accio::Crear;
    }
    void TearDown() override
    {
        gCalefaccion = {};
        gCalculCalefaccion = 0;
        gTipoAccion = 0;
    }
    // Form_Load is called by hand and reads the globals, so a test must set them before this call;
    // whatever it puts in gCalefaccion afterwards survives the load. The window has no parent, so
    // the returned pointer is its sole owner.
    std::unique_ptr<frmCalefaccio> obrir()
    {
        auto w = std::make_unique<frmCalefaccio>(nullptr, botons, cn());
        w->Form_Load();
        return w;
    }
    // Picks an entry as the user does.
    static void tria(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        // A failed ASSERT leaves only this helper, not the calling test; it keeps an index of -1
        // from being selected and signalled.
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Clearing comes first because keys are inserted at the cursor, next to any text already
    // there. The window reacts to the clearing too, so the row is briefly empty before the first
    // key.
    static void escriu(QLineEdit* e, const QString& text)
    {
        e->clear();
        teclejar(e, text);
    }

    // Stands in for the calculation menu's buttons and keeps the last colour given to each, by
    // button number. It belongs to the fixture, so it outlives the windows that the tests hold as
    // locals.
    BotonsProva botons;
};

TEST_F(CalefaccioWindow, AFirstOpeningShowsTheDefaultsAndResetsTheRecord)
{
    // Leftovers from an earlier record, put in before the load to show that a first opening wipes
    // them.
    gCalefaccion.Descrip[0] = QStringLiteral("d'abans");
    gCalefaccion.Zona = 4;
    const auto w = obrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Càlcul Justificatiu Calefacció"));
    EXPECT_EQ(w->cboZona->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(w->lblZona->text().startsWith(QStringLiteral("Barcelona, Tarragona")));
    EXPECT_EQ(w->cboTipus->currentText(), QStringLiteral("1 Paret Exterior"));
    EXPECT_EQ(w->cboAillament->currentText(), QStringLiteral("Construcció normal"));
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->cboTipus2.at(14)->count(), 6);
    EXPECT_EQ(w->cboTipus2.at(14)->currentIndex(), -1);
    EXPECT_EQ(w->txtSuperf.at(3)->objectName(), QStringLiteral("txtSuperf_3"));
    EXPECT_EQ(gCalefaccion.Descrip[0], QString());
    // The box shows zone 2 but the record holds 0: on a first opening the defaults stay in the
    // window until Acceptar.
    EXPECT_EQ(gCalefaccion.Zona, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Cancel·lar: the record stays reset, the button back to the face colour.
    w->cmdCancelar->click();
    EXPECT_EQ(botons.colours.value(int(BotoCalcul::cmd3)), kCaraCalefaccio);
    EXPECT_EQ(gCalculCalefaccion, 0);
    EXPECT_EQ(gCalefaccion.Descrip[0], QString());
}

TEST_F(CalefaccioWindow, ARoomTypeWritesItsNeedAndTheRowItsPower)
{
    const auto w = obrir();
    tria(w->cboTipus2[0], QStringLiteral("Dormitori"));
    EXPECT_EQ(w->txtDescrip[0]->text(), QStringLiteral("Dormitori"));
    EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("50"));
    EXPECT_EQ(w->txtPotencia[0]->text(), QString()); // no surface yet
    escriu(w->txtSuperf[0], QStringLiteral("20"));
    // 50 × 20 = 1000 kcal/h, × 1.163 / 1000 = 1.163 kW. The first total is in kcal/h and the
    // second in kW.
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("1,16"));
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("1.000"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("1,16"));
    // Ticking the height box multiplies the row by 1.5: 1000 becomes 1500 kcal/h, or 1.7445 kW,
    // shown as 1,74.
    w->chkAltura[0]->click();
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("1,74"));
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("1.500"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("1,74"));

    // A typed description stays; "Altres" writes 0 and counts.
    escriu(w->txtDescrip[1], QStringLiteral("Traster"));
    tria(w->cboTipus2[1], QStringLiteral("Altres"));
    EXPECT_EQ(w->txtDescrip[1]->text(), QStringLiteral("Traster"));
    EXPECT_EQ(w->txtNecess[1]->text(), QStringLiteral("0"));
    escriu(w->txtSuperf[1], QStringLiteral("10"));
    // A need of 0 is a number, so the row shows 0,00; an empty need or surface leaves the power
    // blank instead.
    EXPECT_EQ(w->txtPotencia[1]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("1,74"));

    // Insulated, letter B: the next room type picked takes 45 × 0,7.
    tria(w->cboTipus, QStringLiteral("2 Plantes amb 4 Parets Exteriors"));
    tria(w->cboAillament, QStringLiteral("Construcció amb aïllament"));
    EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("50")); // rows already filled stay
    tria(w->cboTipus2[2], QStringLiteral("Rebedor/Passadís"));
    EXPECT_EQ(w->txtNecess[2]->text(), QStringLiteral("31,5"));
    escriu(w->txtSuperf[2], QStringLiteral("10"));
    // 315 kcal/h: 0,37 kW.
    EXPECT_EQ(w->txtPotencia[2]->text(), QStringLiteral("0,37"));
    // 1500 + 0 + 315 = 1815 kcal/h. Row 0 still counts with its old need of 50, since changing the
    // building type or insulation touches no filled row.
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("1.815"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("2,11"));
}

TEST_F(CalefaccioWindow, AnotherZoneChangesTheTownsNotTheRows)
{
    const auto w = obrir();
    tria(w->cboTipus2[0], QStringLiteral("Cuina"));
    escriu(w->txtSuperf[0], QStringLiteral("10"));
    ASSERT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,64"));
    // The zone serves only later lookups: the need of 55 and its 550 kcal/h (0.64 kW) remain until
    // a room type is picked again.
    tria(w->cboZona, QStringLiteral("3"));
    EXPECT_TRUE(w->lblZona->text().startsWith(QStringLiteral("Lleida, Girona")));
    EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("55"));
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,64"));
    // Picked again, the room type takes zone 3's need: none stored, 0.
    tria(w->cboTipus2[0], QStringLiteral("Cuina"));
    EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,00"));
}

// The points stay for the reader: "1.5" is marked, never read as 15.
TEST_F(CalefaccioWindow, TheNeedAndSurfaceBoxesKeepDigitsPointsAndTheFirstComma)
{
    // The filter drops letters, the minus sign and any comma after the first, so "2,5,1" becomes
    // "2,51". Points are kept wherever they stand: in "1.234,5" the point groups thousands and the
    // number is accepted, while "1.5" stays visible but is refused.
    const struct
    {
        const char* typed;
        const char* shown;
    } casos[] = {{"1.234,5", "1.234,5"}, {"1.5", "1.5"}, {"-3", "3"}, {"2,5,1", "2,51"}, {"a7b", "7"}};
    const auto w = obrir();
    for (const auto& c : casos)
        for (QLineEdit* e : {w->txtSuperf[4], w->txtNecess[4]}) {
            SCOPED_TRACE(testing::Message() << e->objectName().toStdString() << " " << c.typed);
            escriu(e, QString::fromUtf8(c.typed));
            EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
            // The cursor must end up after the last character even when the filter has dropped a
            // key; otherwise the next key would land in the wrong place.
            EXPECT_EQ(e->cursorPosition(), e->text().size());
            // Comparing with a std::string compares the characters; two const char pointers would
            // compare addresses.
            EXPECT_EQ(caixaRefusada(e), c.shown == std::string("1.5"));
        }
}

TEST_F(CalefaccioWindow, EmptyingASurfaceStopsTheRowCounting)
{
    const auto w = obrir();
    tria(w->cboTipus2[0], QStringLiteral("Menjador/Estar"));
    escriu(w->txtSuperf[0], QStringLiteral("20"));
    tria(w->cboTipus2[1], QStringLiteral("Dormitori"));
    escriu(w->txtSuperf[1], QStringLiteral("20"));
    // 60 × 20 + 50 × 20 = 1200 + 1000.
    ASSERT_EQ(w->lblPotencia->text(), QStringLiteral("2.200"));
    w->txtSuperf[0]->clear();
    EXPECT_EQ(w->txtPotencia[0]->text(), QString());
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("1.000"));
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("1,16"));
    // Row 1 was the last one counting, so the total falls to "0" and not to blank: empty boxes are
    // left out of the sum, unlike unreadable ones.
    w->txtNecess[1]->clear();
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("0"));
    w->cmdAceptar->click();
    // An empty box is stored as 0, although row 0 still has its type and its need of 60.
    EXPECT_EQ(gCalefaccion.Superf[0], 0);
    EXPECT_EQ(gCalefaccion.PotenciaN[0], 0);
    EXPECT_EQ(gCalefaccion.Potencia, 0);
}

TEST_F(CalefaccioWindow, ALoneCommaIsMarkedAndNamedAtAcceptar)
{
    const auto w = obrir();
    // The window has to be shown for isVisible to tell a refused Acceptar, which keeps it open,
    // from an accepted one, which closes it.
    w->show();
    gCalefaccion.Superf[2] = 7; // after the load, which resets the record
    tria(w->cboTipus2[0], QStringLiteral("Menjador/Estar"));
    escriu(w->txtSuperf[0], QStringLiteral("20"));
    tria(w->cboTipus2[2], QStringLiteral("Dormitori"));
    // The normal background is taken before the bad input, to compare against both while the box
    // is marked and after it is corrected.
    const QColor cara = w->txtSuperf[2]->palette().color(QPalette::Base);
    escriu(w->txtSuperf[2], QStringLiteral(","));
    EXPECT_NE(w->txtSuperf[2]->palette().color(QPalette::Base), cara);
    // The row and the totals show nothing; no box while typing.
    EXPECT_EQ(w->txtPotencia[2]->text(), QString());
    EXPECT_FALSE(w->txtPotencia[0]->text().isEmpty());
    // One unreadable row blanks both totals, so no partial sum is displayed; row 0 keeps its own
    // power because its boxes are readable.
    EXPECT_EQ(w->lblPotencia->text(), QString());
    EXPECT_EQ(w->lblPotencia2->text(), QString());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The message counts rows from 1, so index 2 is "fila 3".
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("«m2 de la fila 3» no té un número vàlid")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gCalculCalefaccion, 0);
    // The 7 planted earlier is still there, and row 0 is still 0 although its box holds a valid
    // 20: a refused Acceptar writes no part of the record, not even the rows before the bad one.
    EXPECT_EQ(gCalefaccion.Superf[2], 7);
    EXPECT_EQ(gCalefaccion.Superf[0], 0);
    EXPECT_FALSE(botons.colours.contains(int(BotoCalcul::cmd3)));

    escriu(w->txtSuperf[2], QStringLiteral("10,5"));
    EXPECT_EQ(w->txtSuperf[2]->palette().color(QPalette::Base), cara);
    // 60 × 20 + 50 × 10.5 = 1200 + 525. Correcting the box brings back its colour and the totals
    // without another step.
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("1.725"));
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gCalefaccion.Superf[2], 10.5);
    EXPECT_EQ(gCalefaccion.Potencia, 1725);
}

TEST_F(CalefaccioWindow, CombosRefuseTyping)
{
    const auto w = obrir();
    // A combo that is not editable normally jumps to the entry starting with the typed keys, so
    // "3" could change the zone and "D" could pick "Dormitori". Such a jump would change the
    // selection by accident, and the empty need checked below shows that no room type was taken.
    for (QComboBox* c : {w->cboZona, w->cboTipus, w->cboAillament, w->cboTipus2[0]}) {
        const QString abans = c->currentText();
        teclejar(c, QStringLiteral("3D"));
        EXPECT_EQ(c->currentText(), abans) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->txtNecess[0]->text(), QString());
}

TEST_F(CalefaccioWindow, AcceptarStoresEveryRowAndTheShownTotal)
{
    const auto w = obrir();
    tria(w->cboTipus2[0], QStringLiteral("Menjador/Estar"));
    // Replaces the 60 written by the room type. A need typed after the pick is the one used and
    // stored: 100 × 123.45 = 12345.
    escriu(w->txtNecess[0], QStringLiteral("100"));
    escriu(w->txtSuperf[0], QStringLiteral("123,45"));
    // Ticked and unticked again: the factor of 1.5 must disappear completely, and Altura must be
    // stored as 0.
    w->chkAltura[0]->click();
    w->chkAltura[0]->click();
    ASSERT_EQ(w->lblPotencia->text(), QStringLiteral("12.345"));
    // Incomplete rows are stored too.
    escriu(w->txtDescrip[1], QStringLiteral("Golfes"));
    w->chkAltura[1]->click();
    tria(w->cboTipus2[14], QStringLiteral("Bany"));
    // Picking "Bany" wrote 65; emptying the box leaves a row with type and surface but no need,
    // stored with need and power 0.
    w->txtNecess[14]->clear();
    escriu(w->txtSuperf[14], QStringLiteral("4,5"));
    w->cmdAceptar->click();

    const CalculoCalefaccion& r = gCalefaccion;
    EXPECT_EQ(gCalculCalefaccion, -1);
    EXPECT_EQ(botons.colours.value(int(BotoCalcul::cmd3)), kVerdCalefaccio);
    EXPECT_EQ(r.Zona, 2);
    // "A1" stands for the first building type; its letter chooses the row of the needs table.
    EXPECT_EQ(r.Tipo, QStringLiteral("A1"));
    EXPECT_EQ(r.Aislamiento, 0);
    EXPECT_EQ(r.Potencia, 12345);
    EXPECT_EQ(r.Descrip[0], QStringLiteral("Menjador/Estar"));
    // Type codes count from 1 in the order of the list, and 0 means no type picked, as in row 1
    // below.
    EXPECT_EQ(r.TipoN[0], 1);
    EXPECT_EQ(r.Necesidad[0], 100);
    EXPECT_EQ(r.Superf[0], 123.45);
    // 12345 × 1.163 / 1000 = 14.357, so the stored value is the rounded one on screen. The row is
    // kept in kW while Potencia, the total, is kept in kcal/h.
    EXPECT_EQ(r.PotenciaN[0], 14.36); // 12.345 kcal/h shown as 14,36 kW
    EXPECT_EQ(r.Altura[0], 0);
    EXPECT_EQ(r.Descrip[1], QStringLiteral("Golfes"));
    EXPECT_EQ(r.TipoN[1], 0);
    // A ticked box is stored as -1, not 1; Aislamiento follows the same rule.
    EXPECT_EQ(r.Altura[1], -1);
    EXPECT_EQ(r.TipoN[14], 4);
    EXPECT_EQ(r.Necesidad[14], 0);
    EXPECT_EQ(r.Superf[14], 4.5);
    EXPECT_EQ(r.PotenciaN[14], 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CalefaccioWindow, ReopeningShowsTheStoredNeedsAndRecomputes)
{
    {
        // The inner block destroys the first window before the second opens, so only gCalefaccion
        // carries the values across.
        const auto w = obrir();
        tria(w->cboTipus2[0], QStringLiteral("Dormitori"));
        escriu(w->txtNecess[0], QStringLiteral("33"));
        escriu(w->txtSuperf[0], QStringLiteral("20"));
        tria(w->cboTipus2[1], QStringLiteral("Bany"));
        w->txtNecess[1]->clear();
        escriu(w->txtSuperf[1], QStringLiteral("5"));
        // Chosen after the rows are filled, so the 33 stays as typed and the stored total is 33 ×
        // 20 = 660, but lookups on reopening use the insulated factor. For this type A building it
        // is 0.8, against 0.7 for the type B one tested above.
        tria(w->cboAillament, QStringLiteral("Construcció amb aïllament"));
        w->cmdAceptar->click();
    }
    ASSERT_EQ(gCalefaccion.Aislamiento, -1);
    gTipoAccion = accio::Modificar;
    const auto w = obrir();
    EXPECT_EQ(w->cboAillament->currentText(), QStringLiteral("Construcció amb aïllament"));
    EXPECT_EQ(w->txtNecess[0]->text(), QStringLiteral("33"));
    // Stored with need 0: the need looked up now (65 × 0,8).
    EXPECT_EQ(w->txtNecess[1]->text(), QStringLiteral("52"));
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,77"));
    // 52 × 5 = 260 kcal/h, or 0.302 kW: the need found on loading gives this row a power it did
    // not have when accepted.
    EXPECT_EQ(w->txtPotencia[1]->text(), QStringLiteral("0,30"));
    // The kW total is recomputed (660 + 260 kcal/h); the kcal/h total shows the
    // stored one, accepted while the bathroom had no need.
    EXPECT_EQ(w->lblPotencia2->text(), QStringLiteral("1,07"));
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("660"));
}

TEST_F(CalefaccioWindow, ARecordWithoutZoneOrTypeGetsTheDefaultsForGood)
{
    // With the flag at -1 the window fills from the record even though the action is still
    // accio::Crear. Zona and Tipo are left empty on purpose, and the other fields are set before
    // the load so that it can read them.
    gCalculCalefaccion = -1;
    gCalefaccion.Descrip[0] = QStringLiteral("Sala");
    gCalefaccion.Superf[0] = 10;
    gCalefaccion.Necesidad[0] = 60;
    gCalefaccion.Potencia = 600;
    const auto w = obrir();
    EXPECT_EQ(w->cboZona->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->cboTipus->currentText(), QStringLiteral("1 Paret Exterior"));
    EXPECT_EQ(w->txtDescrip[0]->text(), QStringLiteral("Sala"));
    EXPECT_EQ(w->txtPotencia[0]->text(), QStringLiteral("0,70"));
    // The kcal/h total is the stored Potencia; the row's power is worked out from 60 × 10 = 600
    // kcal/h, or 0.698 kW.
    EXPECT_EQ(w->lblPotencia->text(), QStringLiteral("600"));
    w->cmdCancelar->click();
    // The default zone and type went into the record during the load, so Cancel·lar does not take
    // them back; on a first opening they would not be in the record at all.
    EXPECT_EQ(gCalefaccion.Zona, 2);
    EXPECT_EQ(gCalefaccion.Tipo, QStringLiteral("A1"));
    EXPECT_EQ(botons.colours.value(int(BotoCalcul::cmd3)), kVerdCalefaccio);
}

TEST_F(CalefaccioWindow, TabGoesInReadingOrder)
{
    auto w = obrir();
    // Showing the window makes its layout place the boxes, so the tab order is compared with real
    // positions.
    w->show();
    EXPECT_TRUE(enOrdreLectura(w.get()));
}

} // namespace
} // namespace vorlu::test
