#pragma once

#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CertificateHubFixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace vorlu::test {

// Which calculation window a test opens from the ITE hub: its registration, its
// window name, its button in the calculation menu and the reset of its record.
struct CalculOnTheHubConfig
{
    void (*registrar)();
    QString finestra;
    PageButton* frmCalcul::*boto;
    void (*reset)();
};

// A calculation window W on the ITE hub: page 2's menu opens the real window;
// one client in the register.
template <class W> class CalculOnTheHub : public WizardWindowTest
{
protected:
    explicit CalculOnTheHub(CalculOnTheHubConfig config) : m_config(std::move(config)) {}

    void SetUp() override
    {
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        m_config.registrar();
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(m_config.finestra, {});
        m_config.reset();
        WizardWindowTest::TearDown();
    }

    // Page 2's Càlcul, the menu's button, then the action on the window.
    void onCalcul(frmRiteESP2* page, std::function<void(W*)> action)
    {
        const auto boto = m_config.boto;
        dialogs.onModal([this, action, boto](QWidget* m) {
            auto* menu = dynamic_cast<frmCalcul*>(m);
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return 0;
            dialogs.onModal([action](QWidget* w) {
                auto* finestra = dynamic_cast<W*>(w);
                EXPECT_NE(finestra, nullptr) << w->objectName().toStdString();
                if (finestra)
                    action(finestra);
                return 0;
            });
            (menu->*boto)->click();
            menu->cmdAceptar->click();
            return 0;
        });
        page->cmdCalcul->click();
    }

    // Page 1 accepted with the register's first client.
    void acceptPage1(frmRiteES* hub)
    {
        acceptPage<frmRiteESP1>(hub, 1, [](frmRiteESP1* page) { choosePrimerClient(page); });
    }

    // Pages 3 to 6 accepted complete, then the hub's Acceptar saves after its one
    // question.
    void completeAndSave(frmRiteES* hub)
    {
        acceptPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) { p->chkAcs->setChecked(true); });
        acceptPages4To6(hub);
        dialogs.clear();
        dialogs.answer(MsgResult::Yes);
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    }

private:
    CalculOnTheHubConfig m_config;
};

} // namespace vorlu::test
