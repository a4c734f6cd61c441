#pragma once

#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "tests/ite/wizard/WizardFixture.h"

#include <functional>
#include <QPushButton>
#include <QWidget>

namespace vorlu::test {

// WizardTest with a stand-in main window, which the hub and the register disable
// and enable; windows left open are discarded afterwards.
class WizardWindowTest : public WizardTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The ITE hub as its opener shows it, for that operation and certificate kind.
    frmRiteES* openHub(qint16 accio, qint16 tipus, QList<CalculITE> calculs = calculsITE());

    // Opens page n from the hub and runs the action on it while it is open; the
    // test fails when what opens is not a Pagina.
    template <class Pagina> void onPage(frmRiteES* hub, int n, std::function<void(Pagina*)> action)
    {
        dialogs.onModal([action, n](QWidget* w) {
            auto* page = dynamic_cast<Pagina*>(w);
            EXPECT_NE(page, nullptr) << "page " << n;
            if (page)
                action(page);
            return 0;
        });
        hub->cmdPagina_Click(n);
    }

    // Page n accepted after the edit.
    template <class Pagina> void acceptPage(frmRiteES* hub, int n, std::function<void(Pagina*)> edit = {})
    {
        onPage<Pagina>(hub, n, [edit](Pagina* page) {
            if (edit)
                edit(page);
            page->cmdAceptar->click();
        });
    }

    QWidget mainWindow;
};

// A page button's colour: "G" light green (complete), "R" light red (open), "F"
// the face colour.
QString pageColour(const HubWindow* hub, int n);
// Its colour and "+" enabled or "-" disabled.
QString pageButton(const HubWindow* hub, int n);

} // namespace vorlu::test
