// The ITE hub and a page closed by the session's keys: Escape does what Cancel·lar
// does, with its question; the closing buttons carry mnemonics that no other
// caption of the window marks.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/ObridorsCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"

namespace vorlu::test {
namespace {

class TancarITE : public WizardWindowTest
{
};

TEST_F(TancarITE, TheHubAsksAtEscapeAndAtItsMnemonicAsAtItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    ASSERT_TRUE(sessio::activar(hub));
    EXPECT_TRUE(mnemonicsSenseXoc(hub, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
        << captionsMarcades(hub).join(QLatin1Char('|')).toStdString();
    for (const bool escape : {true, false}) {
        const std::string tecla = escape ? "Escape" : "Cancel·lar's letter";
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        ASSERT_TRUE(escape ? sessio::tecla(QStringLiteral("Escape"))
                           : sessio::premerAmbLletra(hub->cmdCancelar));
        EXPECT_TRUE(sessio::esperar(
            [&] {
                return dialogs.messageTexts().contains(
                    QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?"));
            },
            "the question"))
            << tecla << ": " << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(hub->isVisible()) << tecla;
    }
}

TEST_F(TancarITE, APageClosesByEscapeAsByItsCancellar)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    onPage<frmRiteESP1>(hub, 1, [&](frmRiteESP1* p) {
        EXPECT_TRUE(sessio::activar(p));
        EXPECT_TRUE(mnemonicsSenseXoc(p, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}))
            << captionsMarcades(p).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return !p->isVisible(); }, "the page closed"));
        fet = true;
    });
    EXPECT_TRUE(fet);
}

// The client chosen on page 1 by the keyboard is a change: Escape asks, No
// keeps the page with the client, Sí closes it.
TEST_F(TancarITE, EscapeAsksOnPage1OnceAClientIsChosen)
{
    addClient(1, QStringLiteral("Anna Puig Soler"), QStringLiteral("12345678Z"), 1, QStringLiteral("Major"),
              QStringLiteral("Girona"), QStringLiteral("17001"));
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    onPage<frmRiteESP1>(hub, 1, [&](frmRiteESP1* p) {
        EXPECT_TRUE(sessio::activar(p));
        p->cboTitular->setFocus();
        EXPECT_TRUE(sessio::esperar([&] { return p->cboTitular->hasFocus(); }, "the titular list"))
            << sessio::estat();
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Down")));
        const QString client = p->cboTitular->currentText();
        EXPECT_FALSE(client.isEmpty());
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return !dialogs.messageTexts().isEmpty(); }, "the question"));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QStringLiteral("Està segur que vol sortir, sense guardar les dades?")});
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->cboTitular->currentText(), client);
        dialogs.answer(MsgResult::Yes);
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return !p->isVisible(); }, "the page closed"));
        fet = true;
    });
    EXPECT_TRUE(fet);
}

class TancarITEPagina2 : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        registrarFrmCalefaccio();
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmCalefaccio"), {});
        gCalefaccion = {};
        WizardWindowTest::TearDown();
    }

    // Càlcul by the keyboard; in the calculation menu the heating calculation, a
    // room typed and accepted, when calcular; then the menu's Acceptar.
    ::testing::AssertionResult menuCalcul(frmRiteESP2* p, bool calcular)
    {
        return sessio::finestraModal(dialogs, p->cmdCalcul, [&](QWidget* w) -> QAbstractButton* {
            auto* menu = dynamic_cast<frmCalcul*>(w);
            if (!menu)
                return nullptr;
            if (calcular) {
                EXPECT_TRUE(sessio::finestraModal(dialogs, menu->cmd3, [](QWidget* c) -> QAbstractButton* {
                    auto* calcul = dynamic_cast<frmCalefaccio*>(c);
                    if (!calcul)
                        return nullptr;
                    EXPECT_TRUE(sessio::escriureA(calcul->txtDescrip.at(0), QStringLiteral("Menjador")));
                    return calcul->cmdAceptar;
                }));
            }
            return menu->cmdAceptar;
        });
    }
};

// Seen: page 2, Càlcul, the calculations, Acceptar in the calculation menu (it
// writes "Procediment emprat:"), then Escape: the page closed without a question
// and the certificate was saved without its procedure. What the menu wrote is the
// user's change: Escape asks, No keeps it, and the page's Acceptar takes it.
TEST_F(TancarITEPagina2, EscapeAsksOnceTheCalculationMenuWroteTheProcedure)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* p) {
        EXPECT_TRUE(sessio::activar(p));
        EXPECT_TRUE(menuCalcul(p, true));
        EXPECT_EQ(p->txtProcediment->text(), QStringLiteral("Mètode Estandard Calefacció"));
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return !dialogs.messageTexts().isEmpty(); }, "the question"));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QStringLiteral("Està segur que vol sortir, sense guardar les dades?")});
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->txtProcediment->text(), QStringLiteral("Mètode Estandard Calefacció"));
        EXPECT_TRUE(sessio::premerAmbLletra(p->cmdAceptar));
        EXPECT_TRUE(sessio::esperar([&] { return !p->isVisible(); }, "the page accepted"));
        fet = true;
    });
    EXPECT_TRUE(fet);
    EXPECT_EQ(gITE.Procediment, QStringLiteral("Mètode Estandard Calefacció"));
}

// The menu accepted without a calculation writes nothing new: Escape closes the
// page at once.
TEST_F(TancarITEPagina2, EscapeClosesAtOnceWhenTheMenuWroteNothingNew)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* p) {
        EXPECT_TRUE(sessio::activar(p));
        const QString abans = p->txtProcediment->text();
        EXPECT_TRUE(menuCalcul(p, false));
        EXPECT_EQ(p->txtProcediment->text(), abans);
        dialogs.clear();
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return !p->isVisible(); }, "the page closed"));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{});
        fet = true;
    });
    EXPECT_TRUE(fet);
}

// Page 4 with the postcode empty, Acceptar by the keyboard: the program's own
// box answered with Return leaves the keyboard in the postcode box, where the
// postcode typed next lands.
TEST_F(TancarITE, Page4sPostcodeRefusalLeavesTheKeyboardInThePostcode)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    bool fet = false;
    onPage<frmRiteESP4>(hub, 4, [&](frmRiteESP4* p) {
        QtDialogService servei;
        setDialogService(&servei);
        EXPECT_TRUE(sessio::activar(p));
        p->txtCPostal1->clear();
        p->cmdAceptar->setFocus();
        QString text;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, p, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isActiveWindow() || !text.isEmpty())
                return;
            espera.stop();
            text = caixa->text();
            EXPECT_TRUE(sessio::tecla(QStringLiteral("Return")));
        });
        espera.start(50);
        EXPECT_TRUE(sessio::tecla(QStringLiteral("space")));
        EXPECT_TRUE(sessio::esperar(
            [&] { return !text.isEmpty() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
            "answered"));
        EXPECT_EQ(text, QStringLiteral("Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA"));
        EXPECT_TRUE(sessio::esperar([&] { return p->txtCPostal1->hasFocus(); }, "the postcode box"))
            << sessio::estat();
        EXPECT_TRUE(sessio::escriure(QStringLiteral("17001")));
        EXPECT_TRUE(sessio::esperar([&] { return p->txtCPostal1->text() == QStringLiteral("17001"); },
                                    "the postcode"));
        setDialogService(&dialogs);
        p->cmdCancelar->click();
        fet = true;
    });
    EXPECT_TRUE(fet);
}

} // namespace
} // namespace vorlu::test
