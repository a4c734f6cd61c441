#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "widgets/hub/HubWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class frmPrincipal;

namespace vorlu::test {

// The hub steps of a window test, for any certificate's HubWindow: a stand-in
// main window that the hub and the register disable and enable, the hub opened
// as its opener opens it, a page opened or accepted through the scripted dialog
// service. Windows left open are discarded afterwards.
class HubSteps
{
public:
    explicit HubSteps(ScriptedDialogs& dialogs) : m_dialogs(dialogs) {}

    void setUp();
    void tearDown();

    // The hub as its opener shows it: gTipoAccion := accio, then its load, shown.
    template <class Hub> Hub* openHub(qint16 accio, std::function<Hub*()> make)
    {
        setOperation(accio);
        Hub* hub = make();
        hub->Form_Load();
        hub->show();
        return hub;
    }

    // Opens page n from the hub and runs the action on it while it is open; the
    // test fails when what opens is not a Pagina.
    template <class Pagina> void onPage(HubWindow* hub, int n, std::function<void(Pagina*)> action)
    {
        m_dialogs.onModal([action, n](QWidget* w) {
            auto* page = dynamic_cast<Pagina*>(w);
            EXPECT_NE(page, nullptr) << "page " << n;
            if (page)
                action(page);
            return 0;
        });
        hub->cmdPagina_Click(n);
    }

    // Page n accepted after the edit.
    template <class Pagina> void acceptPage(HubWindow* hub, int n, std::function<void(Pagina*)> edit = {})
    {
        onPage<Pagina>(hub, n, [edit](Pagina* page) {
            if (edit)
                edit(page);
            page->cmdAceptar->click();
        });
    }

    // Whether the hub is still open, deferred deletions done.
    template <class Hub> static bool isOpen(const QPointer<Hub>& hub)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hub && hub->isVisible();
    }

    // The certificate-type panel's round, twice on a fresh panel: `click` presses
    // its button, which opens the hub named hubName under the technician chooser
    // (Joan Roca in the register), both locking the main window, with the
    // certificate type tipus chosen and the hub locked; `atOpen` checks the hub
    // then. First the chooser's Acceptar unlocks the hub with its technician and
    // the hub's Cancel·lar closes it after its question; then the chooser's
    // Cancel·lar closes the hub without a question. The main window comes back.
    void panelOpensHubUnderChooser(const QString& hubName, qint16 tipus,
                                   const std::function<void(frmPrincipal*)>& click,
                                   const std::function<void(HubWindow*)>& atOpen = {});

    QWidget mainWindow;

private:
    static void setOperation(qint16 accio);
    ScriptedDialogs& m_dialogs;
};

// A certificate fixture (Base: a test with `dialogs`) with the hub steps.
template <class Base> class HubWindowTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        hubs.setUp();
    }
    void TearDown() override
    {
        hubs.tearDown();
        Base::TearDown();
    }

    template <class Pagina> void onPage(HubWindow* hub, int n, std::function<void(Pagina*)> action)
    {
        hubs.onPage<Pagina>(hub, n, std::move(action));
    }
    template <class Pagina> void acceptPage(HubWindow* hub, int n, std::function<void(Pagina*)> edit = {})
    {
        hubs.acceptPage<Pagina>(hub, n, std::move(edit));
    }

    template <class Hub> static bool isOpen(const QPointer<Hub>& hub) { return HubSteps::isOpen(hub); }

    HubSteps hubs{this->dialogs};
    QWidget& mainWindow = hubs.mainWindow;
};

// A page button's colour: "G" light green (complete), "R" light red (open), "F"
// the face colour.
QString pageColour(const HubWindow* hub, int n);
// Its colour and "+" enabled or "-" disabled.
QString pageButton(const HubWindow* hub, int n);
// The hub's buttons: each page's colour and lock ("G+", "F-"), then Acceptar's.
QString botons(const HubWindow* hub);

// Types text into a control as key presses; "\b" is backspace, "\n" Enter.
void type(QWidget* w, const QString& text);

// The field values of a report window's document (finestra, as the catalogue
// names it) for project numero, filled from the database file baseDades with the
// templates of the folder plantilles: every sheet's values in order, as
// DocumentoInforme::textosCampos gives them. The test fails when nothing loads.
QStringList valorsDocument(const QString& finestra, qint16 numero, const QString& baseDades,
                           const QString& plantilles);

} // namespace vorlu::test
