// The solar hot-water window: its fill from the record, its defaults, the
// chain through its boxes, the map picker, and Acceptar and Cancel·lar.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/vb/VbNumber.h"
#include "tests/calc/BotonsProva.h"
#include "tests/calc/solar_heating/SolarFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/MenuEnganxar.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace vorlu::test {
namespace {

// The colours expected on the calculation's button in the menu: kVerd when gCalculACSSolar is -1,
// so a calculation is held, kCara when it is 0.
constexpr qint64 kVerd = 8454016;
constexpr qint64 kCara = 0x8000000F;

class ACSWindow : public SolarFixture
{
protected:
    // The base comes first because cn() needs the database it opens. Record, flag and action are
    // globals, so each test starts them afresh as for a new calculation. gCalculAbierto is 2
    // because that is the number under which the map picker writes into this window's location.
    void SetUp() override
    {
        SolarFixture::SetUp();
        gACSSolar = {};
        gCalculACSSolar = 0;
        gTipoAccion = accio::Crear;
        gCalculAbierto = 2;
    }
    void TearDown() override
    {
        // Puts the globals back, since they outlive the window and the fixture. SolarFixture has
        // no TearDown of its own, so there is none to call.
        gACSSolar = {};
        gCalculACSSolar = 0;
        gTipoAccion = 0;
        gCalculAbierto = 0;
    }
    // The load is a separate step after the constructor: Form_Load resets the record or fills the
    // boxes from it. The window is not shown, so a test that checks whether a button closed it
    // calls show() first; otherwise that check would pass without the button.
    std::unique_ptr<frmACSSolar> obrir()
    {
        auto w = std::make_unique<frmACSSolar>(nullptr, botons, cn());
        w->Form_Load();
        return w;
    }
    // The worked example's system at the test location.
    void exemple(frmACSSolar& w)
    {
        // Month and consumption temperature are left out: a new calculation starts with Gener and
        // 50, and the expected figures rest on both. The texts set here make the window
        // recalculate by themselves, so no calculation is called.
        w.cboUbicacio->setEditText(QStringLiteral("Prova"));
        w.cboOrientacio->setEditText(QStringLiteral("0"));
        w.cboInclinacio->setEditText(QStringLiteral("45"));
        w.txtUnitats->setText(QStringLiteral("10"));
        w.txtConsumACS->setText(QStringLiteral("30"));
        w.txtCaptadors->setText(QStringLiteral("2"));
        w.txtSuperficie->setText(QStringLiteral("2"));
        w.txtFactorGuany->setText(QStringLiteral("0,78"));
        w.txtFactorEficiencia->setText(QStringLiteral("4,53"));
        w.txtAcumSolar->setText(QStringLiteral("200"));
    }
    void periode(frmACSSolar& w, const QString& mes)
    {
        // The handler is called by hand after the choice, so the recalculation does not hang on
        // which signal the combo sends when a program sets its text.
        w.cboMes->setCurrentText(mes);
        w.cboMes_Click();
    }

    BotonsProva botons;
};

TEST_F(ACSWindow, ANewCalculationStartsFromTheDefaultsAndResetsTheRecord)
{
    // A value left from an earlier calculation. With the flag at 0 the load must clear it, which
    // the last check on the record shows.
    gACSSolar.Ubicacion = QStringLiteral("d'abans");
    const auto w = obrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Càlcul Justificatiu ACS / Solar"));
    EXPECT_EQ(w->cboMes->currentText(), QStringLiteral("Gener"));
    EXPECT_EQ(w->cboOrientacio->currentText(), QStringLiteral("0"));
    EXPECT_EQ(w->cboInclinacio->currentText(), QStringLiteral("0"));
    EXPECT_EQ(w->txtRadiacio->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->txtTempACS->text(), QStringLiteral("50"));
    EXPECT_EQ(w->txtAcumSolar->text(), QStringLiteral("0"));
    EXPECT_EQ(w->cboUbicacio->currentText(), QString());
    EXPECT_EQ(w->cboMarca->currentText(), QString());
    // Twelve months and Anual make 13; further down, the 78 locations equal in number the 78 names
    // on the map.
    EXPECT_EQ(w->cboMes->count(), 13);
    EXPECT_EQ(w->cboInclinacio->count(), 19);
    EXPECT_EQ(w->cboUbicacio->count(), 78);
    EXPECT_EQ(gACSSolar.Ubicacion, QString());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(ACSWindow, TheWorkedExampleThroughTheBoxes)
{
    sembraProva();
    const auto w = obrir();
    exemple(*w);
    EXPECT_EQ(w->txtTempAmbient->text(), QStringLiteral("10"));
    // 10,8 MJ / 3,6 = 3,00 a day, and January's 31 days make 93,00.
    EXPECT_EQ(w->txtRadiacio->text(), QStringLiteral("3,00"));
    EXPECT_EQ(w->txtRadiacioMensual->text(), QStringLiteral("93,00"));
    // 10 × 30 = 300 litres a day, 9300 in January, warmed from 8 to 50 degrees: 9300 × 42 =
    // 390600, and 390600 / 860 = 454,19.
    EXPECT_EQ(w->txtDemanda->text(), QStringLiteral("454,19"));
    EXPECT_EQ(w->txtEnergiaAbsorbida->text(), QStringLiteral("264,63"));
    EXPECT_EQ(w->txtEnergiaPerduda->text(), QStringLiteral("1.109,50"));
    // The box shows the ratio 0.372574 as a percentage; that ratio × 454,19 gives the production,
    // 169,22.
    EXPECT_EQ(w->txtFraccio->text(), QStringLiteral("37,26"));
    EXPECT_EQ(w->txtProduccio->text(), QStringLiteral("169,22"));

    // The year; then zero collectors, which the chain divides by: the results
    // that depend on them show empty, the demand and the radiation stay.
    periode(*w, QStringLiteral("Anual"));
    // The annual column of the seeded row, where January had 10.
    EXPECT_EQ(w->txtTempAmbient->text(), QStringLiteral("13,75"));
    EXPECT_EQ(w->txtFraccio->text(), QStringLiteral("57,23"));
    const QString demanda = w->txtDemanda->text();
    const QString radiacio = w->txtRadiacioMensual->text();
    ASSERT_FALSE(demanda.isEmpty());
    w->txtCaptadors->setText(QStringLiteral("0"));
    EXPECT_EQ(w->txtFraccio->text(), QString());
    EXPECT_EQ(w->txtProduccio->text(), QString());
    EXPECT_EQ(w->txtEnergiaAbsorbida->text(), QString());
    EXPECT_EQ(w->txtEnergiaPerduda->text(), QString());
    EXPECT_EQ(w->txtDemanda->text(), demanda);
    EXPECT_EQ(w->txtRadiacioMensual->text(), radiacio);
    // Two collectors again give the same 57,23: the zero left nothing behind in the window.
    w->txtCaptadors->setText(QStringLiteral("2"));
    EXPECT_EQ(w->txtFraccio->text(), QStringLiteral("57,23"));
    // An emptied box is refilled and the chain runs with it.
    w->txtTempACS->setText(QString());
    EXPECT_EQ(w->txtTempACS->text(), QStringLiteral("50"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(ACSWindow, AcceptCopiesTheBoxesAndTheResults)
{
    sembraProva();
    const auto w = obrir();
    exemple(*w);
    w->show();
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gCalculACSSolar, -1);
    EXPECT_EQ(botons.colorBoto(BotoCalcul::cmd2), kVerd);
    EXPECT_EQ(gACSSolar.Ubicacion, QStringLiteral("Prova"));
    EXPECT_EQ(gACSSolar.Mes, QStringLiteral("Gener"));
    EXPECT_EQ(gACSSolar.Inclinacion, 45);
    EXPECT_DOUBLE_EQ(gACSSolar.Radiacion, 3);
    EXPECT_DOUBLE_EQ(gACSSolar.RadiacionMensual, 93);
    EXPECT_DOUBLE_EQ(gACSSolar.Eficiencia, 4.53);
    EXPECT_DOUBLE_EQ(gACSSolar.VolumAcum, 200);
    // The raw values behind the boxes: the fraction is stored as a ratio, 0.372574, where the box
    // shows 37,26, and the demand as 454.186, not the rounded 454,19. The tolerances are tighter
    // than that rounding, so copying the box text would fail.
    EXPECT_NEAR(gACSSolar.Fraccion, 0.372574, 5e-6);
    EXPECT_NEAR(gACSSolar.Demanda, 454.186, 5e-4);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ACSWindow, TheFillShowsTheStoredFigures)
{
    struct Cas
    {
        double fraccion;
        const char* mostrada;
    };
    // The stored ratio × 100 at two decimals: 0.456 gives 45,60 and exactly 1 gives 100,00. Above
    // 1 the display stops at a bare 100, so 1.2 does not show 120; a negative ratio is shown as it
    // is.
    const Cas casos[] = {{1, "100,00"}, {1.2, "100"}, {0.456, "45,60"}, {-0.05, "-5,00"}};
    gTipoAccion = accio::Modificar;
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.mostrada);
        gCalculACSSolar = -1;
        // Everything but the fraction is the same in each turn, so the different texts can come
        // only from the stored value and not from a new calculation.
        gACSSolar = {};
        gACSSolar.Mes = QStringLiteral("Març");
        gACSSolar.Orientacion = 30;
        gACSSolar.VolumAcum = 150;
        gACSSolar.Captadores = 2;
        gACSSolar.Superficie = 2.5;
        gACSSolar.Radiacion = 4.123456789;
        gACSSolar.Fraccion = c.fraccion;
        gACSSolar.Demanda = 1234.5;
        const auto w = obrir();
        EXPECT_EQ(w->txtFraccio->text(), QString::fromUtf8(c.mostrada));
        EXPECT_EQ(w->txtDemanda->text(), QStringLiteral("1.234,50"));
        // Past the box's typing limit of 9, shown and stored whole.
        EXPECT_EQ(w->txtRadiacio->text(), QStringLiteral("4,123456789"));
        EXPECT_EQ(w->cboMes->currentText(), QStringLiteral("Març"));
        w->cmdAceptar->click();
        EXPECT_EQ(gACSSolar.Radiacion, 4.123456789);
    }
}

TEST_F(ACSWindow, CancelLeavesTheRecordAndColoursByTheFlag)
{
    sembraProva();
    {
        const auto w = obrir();
        w->cmdCancelar->click();
        EXPECT_EQ(botons.colorBoto(BotoCalcul::cmd2), kCara);
    }
    gACSSolar.Ubicacion = QStringLiteral("Prova");
    gACSSolar.Mes = QStringLiteral("Juliol");
    gACSSolar.Unidades = 7;
    // With the flag at -1 the load fills the boxes from the record even though the action is still
    // accio::Crear; with 0 it would have reset the record, as the first test shows.
    gCalculACSSolar = -1;
    const CalculoACSSolar abans = gACSSolar;
    const auto w = obrir();
    EXPECT_EQ(w->txtUnitats->text(), QStringLiteral("7"));
    w->txtUnitats->setText(QStringLiteral("12"));
    w->cmdCancelar->click();
    EXPECT_EQ(gACSSolar.Unidades, abans.Unidades);
    EXPECT_EQ(gCalculACSSolar, -1);
    EXPECT_EQ(botons.colorBoto(BotoCalcul::cmd2), kVerd);
}

TEST_F(ACSWindow, TheMapPickerWritesTheLocation)
{
    const auto w = obrir();
    // Units and consumption go in first: with nothing consumed there would be no demand to see,
    // whatever location the map wrote.
    w->txtUnitats->setText(QStringLiteral("10"));
    w->txtConsumACS->setText(QStringLiteral("30"));
    // Set before the click, because the click opens the map modally and returns only after this
    // handler has finished.
    dialogs.onModal([](QWidget* m) {
        auto* picker = dynamic_cast<frmSelecProv*>(m);
        EXPECT_NE(picker, nullptr);
        if (picker) {
            picker->Label1_Click(2); // Girona
            picker->cmdAceptar->click();
        }
        return 1;
    });
    w->cmdSelProvincia->click();
    EXPECT_EQ(w->cboUbicacio->currentText(), QStringLiteral("Girona"));
    // Label 2 of the map, but id 3 in the database: the location is looked up by its name, not
    // taken from the label's index.
    EXPECT_EQ(w->mIdUbicacion, 3);
    EXPECT_NE(w->txtTempAmbient->text(), QStringLiteral("0")); // Girona's January
    EXPECT_NE(w->txtDemanda->text(), QStringLiteral("0,00"));
}

// A calculation accepted before, reopened over its menu, the map opened and left:
// only a location the map wrote is a change there (Escape then asks). Left by
// Cancel·lar or Escape it writes nothing, and the sums the window redoes after
// it (its ratios then at two decimals) are no change. The map's showing and
// hiding reported as the program's keys report every window's.
TEST_F(ACSWindow, OnlyALocationTheMapWroteIsAChange)
{
    // deixar closes the map in one of its ways; canvi says whether that must count as a change of
    // the calculation.
    const struct
    {
        const char* nom;
        std::function<void(frmSelecProv*)> deixar;
        bool canvi;
    } casos[] = {
        {"Cancel·lar", [](frmSelecProv* m) { QTest::mouseClick(m->cmdCancelar, Qt::LeftButton); }, false},
        {"Escape", [](frmSelecProv* m) { QTest::keyClick(m, Qt::Key_Escape); }, false},
        {"Lleida and Acceptar",
         [](frmSelecProv* m) {
             for (QLabel* l : m->Label1)
                 if (l->text() == QStringLiteral("Lleida"))
                     QTest::mouseClick(l, Qt::LeftButton);
             QTest::mouseClick(m->cmdAceptar, Qt::LeftButton);
         },
         true},
    };
    sembraProva();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        gACSSolar = {};
        gCalculACSSolar = 0;
        {
            // Accepts the example once, so that record and flag exist for the window opened next.
            // The block destroys this window before then.
            const auto primera = obrir();
            exemple(*primera);
            primera->cmdAceptar->click();
        }
        ASSERT_EQ(gCalculACSSolar, -1);
        // The reopened window gets a visible parent in the role of its menu and is built directly
        // rather than through obrir, which passes no parent.
        QWidget menu;
        menu.show();
        frmACSSolar w(&menu, botons, cn());
        w.Form_Load();
        w.show();
        // Taken before the map opens: the fill shows the stored ratio, and the text differs once
        // the sums have been redone.
        const QString d1 = w.txtD1->text();
        dialogs.onModal([&](QWidget* m) {
            auto* mapa = dynamic_cast<frmSelecProv*>(m);
            EXPECT_NE(mapa, nullptr);
            if (!mapa)
                return 0;
            mapa->show();
            ObertaSobreObridor(mapa);
            c.deixar(mapa);
            EXPECT_FALSE(mapa->isVisible());
            TancadaSobreObridor(mapa);
            // Hands back the map's real result, so the window sees Cancel·lar, Escape or Acceptar
            // as it happened.
            return mapa->result();
        });
        w.cmdSelProvincia->click();
        // Runs what was left in the event queue, so a late change of the boxes counts before the
        // checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.cboUbicacio->currentText(), c.canvi ? QStringLiteral("Lleida") : QStringLiteral("Prova"));
        // Not checked for Lleida, where another location alters the figures anyway.
        if (!c.canvi) {
            EXPECT_NE(w.txtD1->text(), d1); // the sums were redone
        }
        EXPECT_EQ(HiHaCanvis(&w), c.canvi);
    }
}

TEST_F(ACSWindow, ARefusedBoxIsMarkedAndNamedAtAcceptarWithNothingCopied)
{
    sembraProva();
    const auto w = obrir();
    exemple(*w);
    w->show();
    // A sentinel in the record, after the load has reset it.
    gACSSolar.Consumo = 30;
    gACSSolar.Ubicacion = QStringLiteral("abans");
    const CalculoACSSolar abans = gACSSolar;
    const QColor cara = w->txtConsumACS->palette().color(QPalette::Base);
    struct Cas
    {
        const char* text;
        const char* missatge;
    };
    // In this number format the comma is the decimal mark and the point groups thousands, so 1.000
    // further down reads as 1000 but 1.5 is no number. 1e309 is beyond the range of a double. -5
    // is a number, and gets the message about the sign instead.
    const Cas casos[] = {
        {"abc", "«Litres/Consum» no té un número vàlid"},
        {"1e309", "«Litres/Consum» no té un número vàlid"},
        {"1.5", "«Litres/Consum» no té un número vàlid"},
        {"-5", "«Litres/Consum» no pot ser negatiu."},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.text);
        dialogs.clear();
        w->txtConsumACS->setText(QString::fromUtf8(c.text));
        // No box while typing; the box is marked and the results empty.
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        EXPECT_NE(w->txtConsumACS->palette().color(QPalette::Base), cara);
        EXPECT_EQ(w->txtDemanda->text(), QString());
        EXPECT_EQ(w->txtFraccio->text(), QString());
        w->cmdAceptar->click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QString::fromUtf8(c.missatge)))
            << dialogs.lastMessage().text.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(gCalculACSSolar, 0);
        // Nothing may be copied by a refused Acceptar: neither the refused box nor a valid one
        // such as the location.
        EXPECT_EQ(gACSSolar.Consumo, abans.Consumo);
        EXPECT_EQ(gACSSolar.Ubicacion, abans.Ubicacion);
        // The button was not coloured at all: BotonsProva has no entry for it.
        EXPECT_FALSE(botons.colours.contains(int(BotoCalcul::cmd2)));
    }
    // Back to a number: unmarked, the results again, and Acceptar copies it.
    w->txtConsumACS->setText(QStringLiteral("1.000"));
    EXPECT_EQ(w->txtConsumACS->palette().color(QPalette::Base), cara);
    EXPECT_FALSE(w->txtDemanda->text().isEmpty());
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gACSSolar.Consumo, 1000);
}

// The boxes typed as whole numbers: "2.5", "2,5" or "abc" typed into each
// never reads as 25; a refusal asks for a whole number, never for a decimal
// comma, and copies nothing. Typing the example's value then stores it.
TEST_F(ACSWindow, TheWholeNumberBoxesAskForAWholeNumber)
{
    sembraProva();
    struct Caixa
    {
        const char* nom;
        const char* etiqueta;
        // A function pointer, so each row reads its own field of the global record when it is
        // called, after Acceptar, and not while the table is built. The casts in the last two rows
        // bring the angles to the common return type.
        double (*valor)();
        double meant;
    };
    const Caixa caixes[] = {
        {"txtUnitats", "Consums", [] { return gACSSolar.Unidades; }, 10},
        {"txtConsumACS", "Litres/Consum", [] { return gACSSolar.Consumo; }, 30},
        {"txtTempACS", "Temp. Consum", [] { return gACSSolar.Temperatura; }, 50},
        {"txtAcumSolar", "Acum. Solar", [] { return gACSSolar.VolumAcum; }, 200},
        {"txtCaptadors", "Captadors", [] { return gACSSolar.Captadores; }, 2},
        {"cboOrientacio", "Azimut", [] { return double(gACSSolar.Orientacion); }, 0},
        {"cboInclinacio", "Inclinació", [] { return double(gACSSolar.Inclinacion); }, 45},
    };
    // Sends the characters one by one as key presses, so the box's own key filter sees them;
    // setText would go past it. Qt's key codes for letters are those of the capitals, hence
    // toUpper, while the text keeps the character as typed.
    const auto teclejar = [](QLineEdit* box, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent prem(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(box, &prem);
        }
    };
    for (const Caixa& c : caixes) {
        for (const char* typed : {"2.5", "2,5", "abc"}) {
            SCOPED_TRACE(c.nom);
            SCOPED_TRACE(typed);
            const auto w = obrir();
            exemple(*w);
            w->show();
            // The number boxes are line edits with these names; the angles are combo boxes, whose
            // inner line edit is taken when the first search finds nothing.
            QLineEdit* box = w->findChild<QLineEdit*>(QLatin1String(c.nom));
            if (!box)
                box = w->findChild<QComboBox*>(QLatin1String(c.nom))->lineEdit();
            ASSERT_NE(box, nullptr);
            gACSSolar.Ubicacion = QStringLiteral("abans");
            box->clear(); // an emptied box may take its default at once
            box->selectAll();
            teclejar(box, QString::fromUtf8(typed));
            // Dropping the separator would turn 2.5 into 25, ten times the meant value, without a
            // word to the user.
            EXPECT_NE(box->text(), QStringLiteral("25"));
            dialogs.clear();
            w->cmdAceptar->click();
            if (dialogs.messages().isEmpty()) {
                // Nothing typed passed ("abc"): the box's empty value, never 25.
                EXPECT_STREQ(typed, "abc");
                EXPECT_NE(c.valor(), 25);
                continue;
            }
            ASSERT_EQ(dialogs.messages().size(), 1);
            const QString text = dialogs.lastMessage().text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("«%1»").arg(QString::fromUtf8(c.etiqueta))))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("coma decimal"))) << text.toStdString();
            // abc can be refused in other words, because nothing of a number was typed; with a 2
            // in the text the message must ask for a whole number.
            if (QString::fromUtf8(typed).contains(QLatin1Char('2'))) {
                EXPECT_TRUE(text.contains(QStringLiteral("número enter"))) << text.toStdString();
            }
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(gACSSolar.Ubicacion, QStringLiteral("abans")); // nothing copied
            // The advice followed.
            dialogs.clear();
            box->clear();
            box->selectAll();
            // numeroPla writes the value as plain digits, such as 200 for the storage volume,
            // which the key filter lets through.
            teclejar(box, vb::numeroPla(c.meant));
            w->cmdAceptar->click();
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(c.valor(), c.meant);
        }
    }
}

// A text pasted from the menu into the azimuth or the tilt is not filtered: it
// stands as pasted, marked, and Acceptar asks for a whole number.
TEST_F(ACSWindow, APasteIntoTheAnglesStandsAsPasted)
{
    sembraProva();
    for (const char* nom : {"cboOrientacio", "cboInclinacio"}) {
        for (const char* enganxat : {"4a5", "4,5", "4.5"}) {
            SCOPED_TRACE(std::string(nom) + " " + enganxat);
            const auto w = obrir();
            exemple(*w);
            QLineEdit* angle = w->findChild<QComboBox*>(QLatin1String(nom))->lineEdit();
            angle->clear();
            enganxarDelMenu(angle, QString::fromUtf8(enganxat));
            // Dropping the odd character would leave 45, a valid tilt, in all three cases; the
            // text must stay as it is so that the refusal has something to show.
            EXPECT_EQ(angle->text(), QString::fromUtf8(enganxat));
            EXPECT_TRUE(caixaRefusada(angle));
            dialogs.clear();
            w->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("número enter")))
                << dialogs.lastMessage().text.toStdString();
            EXPECT_TRUE(w->isVisible());
        }
    }
}

TEST_F(ACSWindow, AValuePastTheTypingLimitIsStoredExactly)
{
    sembraProva();
    const auto w = obrir();
    exemple(*w);
    // A program's text longer than the 9 typed characters stays whole.
    w->txtSuperficie->setText(QStringLiteral("2,345678901"));
    EXPECT_EQ(w->txtSuperficie->text(), QStringLiteral("2,345678901"));
    // Eleven digits, also past the 9 a user can type; a double still holds it exactly, so the
    // check further down needs no tolerance.
    w->txtUnitats->setText(QStringLiteral("99999999999"));
    w->cmdAceptar->click();
    EXPECT_EQ(gCalculACSSolar, -1);
    EXPECT_EQ(gACSSolar.Superficie, 2.345678901);
    EXPECT_EQ(gACSSolar.Unidades, 99999999999.0);

    // And back: the reopened window shows them whole and stores them again.
    gTipoAccion = accio::Modificar;
    const auto w2 = obrir();
    EXPECT_EQ(w2->txtSuperficie->text(), QStringLiteral("2,345678901"));
    EXPECT_EQ(w2->txtUnitats->text(), QStringLiteral("99999999999"));
    // Emptied after the fill, so the values found after Acceptar can only come from the boxes.
    gACSSolar = {};
    w2->cmdAceptar->click();
    EXPECT_EQ(gACSSolar.Superficie, 2.345678901);
    EXPECT_EQ(gACSSolar.Unidades, 99999999999.0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(ACSWindow, EscapeDoesWhatCancelDoes)
{
    sembraProva();
    const auto w = obrir();
    exemple(*w);
    w->show();
    botons.setColorBoto(BotoCalcul::cmd2, 8421631); // light red while open
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &esc);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(botons.colorBoto(BotoCalcul::cmd2), kCara);
    EXPECT_EQ(gCalculACSSolar, 0);
    // The box held 10 from the example, but the record keeps the 0 of its reset.
    EXPECT_EQ(gACSSolar.Unidades, 0);
}

// What a complete location shows, then a location that lacks one datum in a
// copy of the database: the boxes computed from that datum are empty (by name),
// the others keep their figures, the message names what is missing, and
// Acceptar refuses with it and copies nothing. Back to a complete location,
// every box has its figure again.
TEST_F(ACSWindow, MissingDataEmptiesEveryBoxComputedFromIt)
{
    // Each statement takes away one kind of data: the whole temperature row, the water temperature
    // for July, the ambient temperature for July, and the radiation at azimuth 0 and tilt 45.
    // Every case below then uses July and that plane.
    sembra({
        "DELETE FROM Temperaturas WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Lleida')",
        "UPDATE Temperaturas SET AF_Julio = NULL "
        "WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Girona')",
        "UPDATE Temperaturas SET TM_Julio = NULL "
        "WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Saragossa')",
        "DELETE FROM RadiacionSolar WHERE Orientacion = 0 AND Inclinacion = 45 AND IdUbicacion IN "
        "(SELECT Id FROM Ubicaciones WHERE Ubicacion IN ('Tarragona', 'Terol'))",
    });
    // The twelve boxes the chain computes. The loops below go through all of them, so a box that
    // stays filled by mistake is caught as well as one emptied by mistake.
    const char* const caixes[] = {"txtTempAmbient", "txtRadiacio", "txtRadiacioMensual", "txtDemanda",
                                  "txtEnergiaAbsorbida", "txtD1", "txtK1", "txtK2", "txtEnergiaPerduda", "txtD2",
                                  "txtFraccio", "txtProduccio"};
    struct Cas
    {
        const char* ubicacio;
        QString missatge;
        QStringList buides;
    };
    // What falls with the water temperature: the demand and every box listed after it above. The
    // two radiation boxes are not among them, so they keep their figures.
    const QStringList demanda{"txtDemanda", "txtEnergiaAbsorbida", "txtD1", "txtK1", "txtK2",
                              "txtEnergiaPerduda", "txtD2", "txtFraccio", "txtProduccio"};
    // What falls with the radiation. The demand and the losses (K1, K2, the lost energy and D2) do
    // not use it and stay.
    const QStringList radiacio{"txtRadiacio", "txtRadiacioMensual", "txtEnergiaAbsorbida", "txtD1", "txtFraccio",
                               "txtProduccio"};
    // Saragossa loses less than Girona: without the ambient temperature the demand, the absorbed
    // energy, D1 and K1 still stand, and K2 is the first to fall. Lleida adds txtTempAmbient to
    // the demand's boxes; Enlloc, an unknown name, empties all twelve.
    const Cas casos[] = {
        {"Lleida", QStringLiteral("No hi ha dades climàtiques de la ubicació «Lleida»."),
         QStringList{"txtTempAmbient"} + demanda},
        {"Girona",
         QStringLiteral("Falten dades de la ubicació «Girona» per al període Juliol: la temperatura de l'aigua de "
                        "xarxa."),
         demanda},
        {"Saragossa",
         QStringLiteral("Falten dades de la ubicació «Saragossa» per al període Juliol: la temperatura ambient."),
         {"txtTempAmbient", "txtK2", "txtEnergiaPerduda", "txtD2", "txtFraccio", "txtProduccio"}},
        {"Tarragona",
         QStringLiteral("No hi ha dades de radiació solar de la ubicació «Tarragona» per al període Juliol, l'azimut "
                        "0º i la inclinació 45º."),
         radiacio},
        {"Terol",
         QStringLiteral("No hi ha dades de radiació solar de la ubicació «Terol» per al període Juliol, l'azimut 0º "
                        "i la inclinació 45º."),
         radiacio},
        {"Enlloc", QStringLiteral("No hi ha cap ubicació «Enlloc» a la base de dades."),
         QStringList{"txtTempAmbient"} + radiacio + demanda},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.ubicacio);
        gACSSolar = {};
        gCalculACSSolar = 0;
        const auto w = obrir();
        w->show();
        periode(*w, QStringLiteral("Juliol"));
        // Barcelona is the complete location: with every box filled first, an empty one later can
        // be due only to the change of location.
        w->cboUbicacio->setEditText(QStringLiteral("Barcelona"));
        w->cboOrientacio->setEditText(QStringLiteral("0"));
        w->cboInclinacio->setEditText(QStringLiteral("45"));
        w->txtUnitats->setText(QStringLiteral("10"));
        w->txtConsumACS->setText(QStringLiteral("30"));
        w->txtCaptadors->setText(QStringLiteral("2"));
        w->txtSuperficie->setText(QStringLiteral("2"));
        w->txtFactorGuany->setText(QStringLiteral("0,78"));
        w->txtFactorEficiencia->setText(QStringLiteral("4,53"));
        w->txtAcumSolar->setText(QStringLiteral("200"));
        for (const char* nom : caixes)
            ASSERT_FALSE(w->findChild<QLineEdit*>(QString::fromLatin1(nom))->text().isEmpty()) << nom;
        ASSERT_EQ(w->lblDadesQueFalten->text(), QString());
        const CalculoACSSolar abans = gACSSolar;
        dialogs.clear();

        w->cboUbicacio->setEditText(QString::fromUtf8(c.ubicacio));
        for (const char* nom : caixes) {
            const QLineEdit* e = w->findChild<QLineEdit*>(QString::fromLatin1(nom));
            EXPECT_EQ(e->text().isEmpty(), c.buides.contains(QString::fromLatin1(nom)))
                << nom << " '" << e->text().toStdString() << "'";
            EXPECT_FALSE(caixaRefusada(e)) << nom; // empty for the data, not for the user
        }
        EXPECT_EQ(w->lblDadesQueFalten->text(), c.missatge);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        // While typing, the message appears only in the label; the dialog comes with Acceptar and
        // carries the same text.
        w->cmdAceptar->click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, c.missatge);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(gACSSolar.Ubicacion, abans.Ubicacion);
        EXPECT_EQ(gCalculACSSolar, 0);

        w->cboUbicacio->setEditText(QStringLiteral("Barcelona"));
        for (const char* nom : caixes)
            EXPECT_FALSE(w->findChild<QLineEdit*>(QString::fromLatin1(nom))->text().isEmpty()) << nom;
        EXPECT_EQ(w->lblDadesQueFalten->text(), QString());
    }
}

// A fresh window on a location whose plane is gone: typing the tilt key by key
// leaves no radiation of another plane behind; a plane of its own brings it back.
TEST_F(ACSWindow, ATiltTypedKeyByKeyShowsNoRadiationOfAnotherPlane)
{
    sembra({"DELETE FROM RadiacionSolar WHERE Orientacion = 0 AND Inclinacion = 45 AND IdUbicacion = "
            "(SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Tarragona')"});
    const auto w = obrir();
    periode(*w, QStringLiteral("Juliol"));
    w->cboUbicacio->setEditText(QStringLiteral("Tarragona"));
    // Tarragona still has its plane at tilt 40, so there is a real radiation on show which must
    // not survive the change to 45.
    w->cboInclinacio->setEditText(QStringLiteral("40"));
    ASSERT_FALSE(w->txtRadiacio->text().isEmpty());
    ASSERT_NE(w->txtRadiacio->text(), QStringLiteral("0,00"));
    QLineEdit* inclinacio = w->cboInclinacio->lineEdit();
    inclinacio->selectAll();
    // The first key replaces the selected 40, so the box passes through 4 before it reads 45. The
    // events carry only text and no key code.
    for (const QChar ch : QStringLiteral("45")) {
        QKeyEvent prem(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(inclinacio, &prem);
    }
    ASSERT_EQ(w->cboInclinacio->currentText(), QStringLiteral("45"));
    EXPECT_EQ(w->txtRadiacio->text(), QString());
    EXPECT_EQ(w->txtRadiacioMensual->text(), QString());
    EXPECT_EQ(w->txtFraccio->text(), QString());
    EXPECT_EQ(w->lblDadesQueFalten->text(),
              QStringLiteral("No hi ha dades de radiació solar de la ubicació «Tarragona» per al període Juliol, "
                             "l'azimut 0º i la inclinació 45º."));
    w->cboInclinacio->setEditText(QStringLiteral("50"));
    EXPECT_FALSE(w->txtRadiacio->text().isEmpty());
    EXPECT_EQ(w->lblDadesQueFalten->text(), QString());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// A calculation stored with what the reference data now lacks: the record's
// ambient and radiation are not shown either, and Acceptar refuses.
TEST_F(ACSWindow, AStoredCalculationReopensWithoutWhatTheDataLacks)
{
    sembra({"UPDATE Temperaturas SET TM_Julio = NULL "
            "WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Saragossa')"});
    gTipoAccion = accio::Modificar;
    gCalculACSSolar = -1;
    gACSSolar = {};
    gACSSolar.Ubicacion = QStringLiteral("Saragossa");
    gACSSolar.Mes = QStringLiteral("Juliol");
    gACSSolar.Inclinacion = 45;
    gACSSolar.TAmbiente = 24;
    gACSSolar.Radiacion = 5.5;
    gACSSolar.Unidades = 10;
    gACSSolar.Consumo = 30;
    gACSSolar.Temperatura = 50;
    gACSSolar.Captadores = 2;
    gACSSolar.Superficie = 2;
    gACSSolar.Ganancia = 0.78;
    gACSSolar.Eficiencia = 4.53;
    gACSSolar.VolumAcum = 200;
    gACSSolar.Demanda = 300;
    gACSSolar.K2 = 0.9;
    gACSSolar.EPerdida = 100;
    gACSSolar.Fraccion = 0.5;
    gACSSolar.Produccion = 150;
    // Kept to show that the refusal leaves the record as loaded, including the figures the window
    // no longer shows.
    const CalculoACSSolar abans = gACSSolar;
    const auto w = obrir();
    w->show();
    EXPECT_EQ(w->txtTempAmbient->text(), QString());
    // Only the ambient temperature is missing, so the stored radiation is shown with its own
    // digits, and the demand, which needs the water temperature, is shown too.
    EXPECT_EQ(w->txtRadiacio->text(), QStringLiteral("5,5"));
    EXPECT_EQ(w->txtDemanda->text(), QStringLiteral("300,00"));
    // These depend on the ambient temperature: the record holds 0.9, 100, 0.5 and 150 for four of
    // them, and none may appear.
    for (QLineEdit* e : {w->txtK2, w->txtEnergiaPerduda, w->txtD2, w->txtFraccio, w->txtProduccio})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Falten dades de la ubicació «Saragossa» per al període Juliol: la temperatura ambient."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gACSSolar.TAmbiente, abans.TAmbiente);
    EXPECT_EQ(gACSSolar.Radiacion, abans.Radiacion);
    EXPECT_EQ(gACSSolar.Demanda, abans.Demanda);
    EXPECT_EQ(gACSSolar.Fraccion, abans.Fraccion);
}

// Numbers stored out of the reach of the general form (below 1E-4, from 1E15)
// come back as plain digits: unmarked, and stored again exactly.
TEST_F(ACSWindow, TinyAndHugeStoredNumbersReopenUnmarked)
{
    struct Cas
    {
        // A pointer to a member lets one loop set, clear and compare a different field in each
        // row.
        double CalculoACSSolar::*membre;
        const char* caixa;
        double valor;
        const char* text;
    };
    const Cas casos[] = {
        {&CalculoACSSolar::Ganancia, "txtFactorGuany", 0.00001, "0,00001"},
        {&CalculoACSSolar::Consumo, "txtConsumACS", 1e15, "1000000000000000"},
        {&CalculoACSSolar::VolumAcum, "txtAcumSolar", 1e15, "1000000000000000"},
        {&CalculoACSSolar::Superficie, "txtSuperficie", 0.00001, "0,00001"},
        {&CalculoACSSolar::Eficiencia, "txtFactorEficiencia", 0.000015, "0,000015"},
        {&CalculoACSSolar::Radiacion, "txtRadiacio", 2e16, "20000000000000000"},
    };
    gTipoAccion = accio::Modificar;
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.caixa);
        gCalculACSSolar = -1;
        gACSSolar = {};
        gACSSolar.Ubicacion = QStringLiteral("Barcelona");
        gACSSolar.Mes = QStringLiteral("Gener");
        gACSSolar.Inclinacion = 45;
        gACSSolar.Unidades = 10;
        gACSSolar.Consumo = 30;
        gACSSolar.Temperatura = 50;
        gACSSolar.Captadores = 2;
        gACSSolar.Superficie = 2;
        gACSSolar.Eficiencia = 4.53;
        gACSSolar.VolumAcum = 200;
        // The row's extreme value goes in last, so the ordinary ones above cannot overwrite it.
        gACSSolar.*(c.membre) = c.valor;
        dialogs.clear();
        const auto w = obrir();
        w->show();
        const QLineEdit* e = w->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(caixaRefusada(e));
        // Zeroed once the box is filled, so the exact value compared after Acceptar must have made
        // the way from record to text and back.
        gACSSolar.*(c.membre) = 0;
        w->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(gACSSolar.*(c.membre), c.valor);
    }
}

TEST_F(ACSWindow, TabGoesInReadingOrder)
{
    auto w = obrir();
    w->show();
    EXPECT_TRUE(enOrdreLectura(w.get()));
}

// The model list takes typing, and the arrows choose as in the other lists:
// Down from no model chosen takes the brand's first, then the next; Up the one
// before; each fills the collector's figures.
TEST_F(ACSWindow, DownChoosesTheNextModel)
{
    // Replaces the shipped collectors, so the brand has just these three models, whose order and
    // areas are known.
    sembra({QStringLiteral("DELETE FROM Captadores"),
            QStringLiteral("INSERT INTO Captadores (Marca, Modelo, superficie, ganancia, optico) "
                           "VALUES ('Sol Prova', 'SP-1', 2.5, 0.8, 4), ('Sol Prova', 'SP-2', 2.25, 0.75, 3.5), "
                           "('Sol Prova', 'SP-3', 2, 0.7, 3)")});
    const auto w = obrir();
    // Keyboard focus needs an active window; without one focusWidget() would give no box to send
    // the keys to.
    ASSERT_TRUE(activar(w.get()));
    w->cboMarca->setEditText(QStringLiteral("Sol Prova"));
    ASSERT_EQ(w->cboModel->count(), 3);
    EXPECT_EQ(w->cboModel->currentText(), QString());
    w->cboModel->setFocus(Qt::TabFocusReason);
    // Three times Down and then Up: SP-3 is the last, and Up returns to SP-2. The areas show that
    // the figures follow: 2,5, then 2,25, 2 and 2,25 again, with no zeros added.
    const struct
    {
        Qt::Key tecla;
        const char* model;
        const char* superficie;
    } passos[] = {
        {Qt::Key_Down, "SP-1", "2,5"},
        {Qt::Key_Down, "SP-2", "2,25"},
        {Qt::Key_Down, "SP-3", "2"},
        {Qt::Key_Up, "SP-2", "2,25"},
    };
    for (const auto& p : passos) {
        // Sent to whichever widget has the focus, as a real key would be, so a focus that left the
        // list would show.
        QTest::keyClick(QApplication::focusWidget(), p.tecla);
        EXPECT_EQ(w->cboModel->currentText(), QString::fromLatin1(p.model)) << p.model;
        EXPECT_EQ(w->txtSuperficie->text(), QString::fromLatin1(p.superficie)) << p.model;
    }
}

} // namespace
} // namespace vorlu::test
