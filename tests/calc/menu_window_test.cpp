#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/frmMmax.h"
#include "calc/thermal/MenuCalcul.h"
#include "core/CertificateTypes.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CadenaFocus.h"
#include "widgets/hub/HubWindow.h"

#include <algorithm>
#include <functional>
#include <QLineEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Colours hold red in the lowest byte: 8454016 is 0x80FF80, and the light red below, 8421631, is
// 0x8080FF.
constexpr qint64 kVerdMenu = 8454016;    // light green
constexpr qint64 kVermell = 8421631; // light red
// The high bit marks a Windows system colour instead of an RGB value. 0x8000000F is 2147483663,
// past the signed 32-bit limit of 2147483647, hence qint64 for all the colours.
constexpr qint64 kCaraMenu = 0x8000000F; // button face
constexpr qint64 kSense = 12632319;  // page 2's Càlcul without calculation

const QString kAire = QStringLiteral("Mètode Estandard Acondicionament Aire");
const QString kCalef = QStringLiteral("Mètode Estandard Calefacció");

// Page 2 as the menu sees it.
class PaginaFalsa : public PaginaMetode
{
public:
    // Keeps what the menu last wrote. The text begins as "typed" and the colour as 0, so a menu
    // that writes nothing cannot pass for one that wrote an empty text or a colour.
    QString procediment() const override { return text; }
    void setProcediment(const QString& t) override { text = t; }
    void setColorCalcul(qint64 c) override { colour = c; }
    QString text = QStringLiteral("typed");
    qint64 colour = 0;
};

// Goes through all eight combinations of the three flags, from the colours on loading to what
// Acceptar writes on the page.
TEST(CalculMenuWindow, ColoursAndMethodsByTheCalculationsPresent)
{
    ScriptedDialogs dialogs;
    struct Cas
    {
        // -1 means that the calculation is present, 0 that it is not.
        qint16 g, a, c;
        QString procediment;
    };
    const QString sep = QStringLiteral(" / ");
    // F-Chart takes the ending "Solar" only next to the air conditioning method: (-1, -1, 0) has
    // it, (0, -1, -1) does not. The order of the parts is fixed: air, F-Chart, heating.
    const Cas casos[] = {
        {0, 0, 0, QString()},
        {-1, 0, 0, kAire},
        {0, -1, 0, QStringLiteral("Mètode F-Chart")},
        {0, 0, -1, kCalef},
        {-1, -1, 0, kAire + sep + QStringLiteral("Mètode F-Chart Solar")},
        {-1, 0, -1, kAire + sep + kCalef},
        {0, -1, -1, QStringLiteral("Mètode F-Chart") + sep + kCalef},
        {-1, -1, -1, kAire + sep + QStringLiteral("Mètode F-Chart Solar") + sep + kCalef},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(testing::Message() << c.g << ' ' << c.a << ' ' << c.c);
        // The flags go in before Form_Load, which takes the button colours from them.
        gCalculGeneradores = c.g;
        gCalculACSSolar = c.a;
        gCalculCalefaccion = c.c;
        PaginaFalsa page;
        frmCalcul menu(nullptr, page);
        menu.Form_Load();
        EXPECT_EQ(menu.cmd1->BackColor(), c.g ? kVerdMenu : kCaraMenu);
        EXPECT_EQ(menu.cmd2->BackColor(), c.a ? kVerdMenu : kCaraMenu);
        EXPECT_EQ(menu.cmd3->BackColor(), c.c ? kVerdMenu : kCaraMenu);
        // No flag stands behind this button, so it loads with the button face in every case.
        EXPECT_EQ(menu.cmbmmax->BackColor(), kCaraMenu);
        // Shown first, since a window never shown would pass the isVisible check after Acceptar
        // anyway.
        menu.show();
        menu.cmdAceptar->click();
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(page.text, c.procediment);
        EXPECT_EQ(page.colour, c.g || c.a || c.c ? kVerdMenu : kSense);
    }
    // The flags are globals; left at -1 they would colour the menus of later tests.
    gCalculGeneradores = gCalculACSSolar = gCalculCalefaccion = 0;
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Runs the menu inside the wizard. The two helpers nest: onMenu scripts the menu, and within its
// action onWindow scripts the window that a menu button opens.
class CalculMenuOnPage2 : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        // The base goes first. Registering frmCalcul then gives page 2's Càlcul a menu to open,
        // and the indicator starts at 0 because an earlier test may have left its number there.
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        gCalculAbierto = 0;
    }
    void TearDown() override
    {
        // The openers are registered globally by name. An empty one removes the entry, so a window
        // installed by one test does not open in the next.
        setMenuCalcul({});
        for (const char* name : {"frmGeneradors", "frmACSSolar", "frmCalefaccio", "frmMmax"})
            setObridorCalcul(QString::fromLatin1(name), {});
        WizardWindowTest::TearDown();
    }

    // A new certificate's hub (kind 2).
    frmRiteES* openHub() { return WizardWindowTest::openHub(accio::Crear, tipus::ITE); }

    // Opens the menu from page 2's Càlcul and runs the action on it while it is open.
    void onMenu(frmRiteESP2* page, std::function<void(frmCalcul*)> action)
    {
        // The script is handed over before the click, because the menu opens and closes within it;
        // when click() returns, the page already shows the outcome.
        dialogs.onModal([action](QWidget* w) {
            // Another window gives null here. The expectation records that without stopping, and
            // the check below it keeps the action from running on a null menu.
            auto* menu = dynamic_cast<frmCalcul*>(w);
            EXPECT_NE(menu, nullptr) << w->objectName().toStdString();
            if (menu)
                action(menu);
            return 0;
        });
        page->cmdCalcul->click();
    }

    // Presses the menu's button and runs the action on the window it opens.
    void onWindow(PageButton* button, std::function<void(QWidget*)> action)
    {
        // Called while the menu's own script is still running, so this one serves the next modal,
        // the window behind the button. It takes any QWidget; the tests check which one came by
        // its object name.
        dialogs.onModal([action](QWidget* w) {
            action(w);
            return 0;
        });
        button->click();
    }
};

// Six passes: three buttons, each with its flag at 0 and at -1. A button is light red while its
// window is open and goes back to its flag's colour after Cancel·lar.
TEST_F(CalculMenuOnPage2, CalculationWindowsColourTheirButtonByTheFlag)
{
    registrarFrmGeneradors();
    registrarFrmACSSolar();
    registrarFrmCalefaccio();
    struct Cas
    {
        const char* button;
        qint16* flag;
        // The number left in gCalculAbierto: 1, 2 or 3 for cmd1, cmd2 or cmd3.
        qint16 indicador;
        const char* window;
        const char* caption;
    };
    const Cas casos[] = {
        {"cmd1", &gCalculGeneradores, 1, "frmGeneradors", "Càlcul Justificatiu Acondicionament d'Aire"},
        {"cmd2", &gCalculACSSolar, 2, "frmACSSolar", "Càlcul Justificatiu ACS / Solar"},
        {"cmd3", &gCalculCalefaccion, 3, "frmCalefaccio", "Càlcul Justificatiu Calefacció"},
    };
    frmRiteES* hub = openHub();
    for (const Cas& c : casos)
        for (const qint16 flag : {qint16(0), qint16(-1)}) {
            SCOPED_TRACE(testing::Message() << c.button << " flag " << flag);
            *c.flag = flag;
            onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
                page->txtProcediment->setText(QStringLiteral("typed"));
                onMenu(page, [&](frmCalcul* menu) {
                    auto* button = menu->findChild<PageButton*>(QString::fromLatin1(c.button));
                    // Fatal only for this lambda: it leaves the menu's script, and the page checks
                    // after onMenu still run.
                    ASSERT_NE(button, nullptr);
                    EXPECT_EQ(button->BackColor(), flag ? kVerdMenu : kCaraMenu);
                    onWindow(button, [&](QWidget* w) {
                        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window));
                        // The captions hold accents in UTF-8, where "à" is two bytes; fromLatin1
                        // would make two characters of it. The object names are plain ASCII, so
                        // either conversion serves them.
                        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
                        EXPECT_EQ(button->BackColor(), kVermell);
                        EXPECT_EQ(gCalculAbierto, c.indicador);
                        auto* cancelar = w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
                        ASSERT_NE(cancelar, nullptr);
                        cancelar->click();
                    });
                    EXPECT_EQ(button->BackColor(), flag ? kVerdMenu : kCaraMenu);
                    // The indicator is not cleared on closing: it still names the window opened
                    // last.
                    EXPECT_EQ(gCalculAbierto, c.indicador);
                    EXPECT_EQ(*c.flag, flag); // Cancel·lar sets no flag
                });
                // Closed by its Close box: the page is as it was.
                EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("typed"));
                page->cmdCancelar->click();
            });
            *c.flag = 0;
        }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// cmbmmax differs from the other three buttons: it has no flag, leaves the indicator alone and
// keeps its colour only as long as the menu is open.
TEST_F(CalculMenuOnPage2, RefrigerantChargeButtonAndTheIndicator)
{
    frmRiteES* hub = openHub();
    // A value other than 0, so that the check at the end shows that opening frmMmax neither sets
    // nor clears it.
    gCalculAbierto = 2;
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        page->txtProcediment->setText(QStringLiteral("typed"));
        onMenu(page, [this](frmCalcul* menu) {
            onWindow(menu->cmbmmax, [menu](QWidget* w) {
                EXPECT_EQ(w->objectName(), QStringLiteral("frmMmax"));
                EXPECT_EQ(menu->cmbmmax->BackColor(), kVermell);
                static_cast<frmMmax*>(w)->reject(); // its Close box
            });
            // Closed without Acceptar, the button stays light red, where cmd1 to cmd3 go back to
            // the colour of their flag.
            EXPECT_EQ(menu->cmbmmax->BackColor(), kVermell);
            onWindow(menu->cmbmmax, [](QWidget* w) { static_cast<frmMmax*>(w)->cmdAceptar->click(); });
            // Acceptar colours this button alone; cmd1 keeps the button face.
            EXPECT_EQ(menu->cmbmmax->BackColor(), kVerdMenu);
            EXPECT_EQ(menu->cmd1->BackColor(), kCaraMenu);
        });
        // The next showing starts again from the button face.
        onMenu(page, [](frmCalcul* menu) { EXPECT_EQ(menu->cmbmmax->BackColor(), kCaraMenu); });
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("typed"));
        // The menu was closed without its Acceptar both times, so the page's own button has not
        // changed either.
        EXPECT_EQ(page->cmdCalcul->BackColor(), kSense);
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gCalculAbierto, 2);
    EXPECT_EQ(gCalculGeneradores, 0);
    EXPECT_EQ(gCalculACSSolar, 0);
    EXPECT_EQ(gCalculCalefaccion, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Acceptar replaces the page's text, even with an empty one, while the Close box leaves text and
// colour alone. The last step follows the text from the page into gITE.
TEST_F(CalculMenuOnPage2, AcceptarDropsTheTypedMethodsAndTheCloseBoxKeepsThem)
{
    frmRiteES* hub = openHub();
    gCalculACSSolar = -1;
    gCalculCalefaccion = -1;
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        page->txtProcediment->setText(QStringLiteral("typed"));
        onMenu(page, [](frmCalcul* menu) { menu->reject(); });
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("typed"));
        EXPECT_EQ(page->cmdCalcul->BackColor(), kSense);

        onMenu(page, [](frmCalcul* menu) {
            EXPECT_EQ(menu->windowTitle(), QStringLiteral("Càlcul Justificatiu del Mètode emprat"));
            menu->cmdAceptar->click();
        });
        EXPECT_EQ(page->txtProcediment->text(),
                  QStringLiteral("Mètode F-Chart / Mètode Estandard Calefacció"));
        EXPECT_EQ(page->cmdCalcul->BackColor(), kVerdMenu);

        // Nothing present: the typed text goes, the button takes its colour without calculation.
        gCalculACSSolar = gCalculCalefaccion = 0;
        // Typed again, so that an empty box afterwards can only come from Acceptar.
        page->txtProcediment->setText(QStringLiteral("typed"));
        onMenu(page, [](frmCalcul* menu) { menu->cmdAceptar->click(); });
        EXPECT_TRUE(page->txtProcediment->text().isEmpty());
        EXPECT_EQ(page->cmdCalcul->BackColor(), kSense);
        // Only ACS / Solar is present now, so the menu writes "Mètode F-Chart" alone, and the
        // page's Acceptar stores that in gITE.Procediment.
        gCalculACSSolar = -1;
        onMenu(page, [](frmCalcul* menu) { menu->cmdAceptar->click(); });
        page->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.Procediment, QStringLiteral("Mètode F-Chart"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The window installed under an object name is the one its button opens; it
// colours its own button through the menu's buttons.
TEST_F(CalculMenuOnPage2, AnInstalledWindowIsTheOneItsButtonOpens)
{
    setObridorCalcul(QStringLiteral("frmACSSolar"), [](QWidget* menu, BotonsCalcul& botons) {
        auto w = std::make_unique<QWidget>(menu);
        w->setObjectName(QStringLiteral("frmACSSolar"));
        // As its Acceptar: the flag, then the button light green.
        gCalculACSSolar = -1;
        // Colours go through BotonsCalcul, without knowing the menu's class. The green has to
        // stand after the window closes, so the menu must not paint over it.
        botons.setColorBoto(BotoCalcul::cmd2, kVerdMenu);
        EXPECT_EQ(botons.colorBoto(BotoCalcul::cmd1), kCaraMenu);
        return w;
    });
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        onMenu(page, [this](frmCalcul* menu) {
            onWindow(menu->cmd2, [](QWidget* w) { EXPECT_EQ(dynamic_cast<frmACSSolar*>(w), nullptr); });
            EXPECT_EQ(menu->cmd2->BackColor(), kVerdMenu);
            EXPECT_EQ(gCalculAbierto, 2);

            // Removed again: the button opens nothing.
            setObridorCalcul(QStringLiteral("frmACSSolar"), {});
            // Counts only modal calls. The window opened above is already on record, so the count
            // is compared before and after the click, not with zero.
            const auto modals = [this] {
                return std::count_if(dialogs.calls().begin(), dialogs.calls().end(),
                                     [](const DialogCall& c) { return c.kind == DialogCall::Modal; });
            };
            const auto abans = modals();
            menu->cmd2->click();
            EXPECT_EQ(modals(), abans);
            // The click marks the button light red even with no window to open, and nothing sets
            // it back.
            EXPECT_EQ(menu->cmd2->BackColor(), kVermell);
            // The flag is still -1 from the installed window, so Acceptar writes the F-Chart
            // method although the button is light red: the text follows the flags, not the
            // colours.
            menu->cmdAceptar->click();
        });
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("Mètode F-Chart"));
        page->cmdCancelar->click();
    });
}

TEST(CalculMenuWindow, TabGoesInReadingOrder)
{
    ScriptedDialogs dialogs;
    // The menu needs a page to be built; this test looks only at the order of its own controls.
    PaginaFalsa page;
    frmCalcul menu(nullptr, page);
    menu.Form_Load();
    menu.show();
    EXPECT_TRUE(enOrdreLectura(&menu));
}

} // namespace
} // namespace vorlu::test
