#pragma once

#include <QDialog>
#include <QPointer>

#include "widgets/hub/HubWindow.h"

namespace vorlu {

// A page of a certificate hub: a window the hub opens modally from the page's
// button, made afresh each time. It fills itself from the shared records when it
// loads (its CarregarDades). Its Acceptar, once its checks pass, writes its
// controls back and calls acceptPage(); its Cancel·lar writes nothing and calls
// cancelPage(). Both close the page; the hub discards it. Enter presses only a
// focused button; closing it any other way (a Close box the page keeps, Alt+F4)
// counts as Cancel·lar, after Escape's question when the user changed the page
// (TeclesFinestres).
class HubPage : public QDialog
{
public:
    // page: its number on the hub, from 1.
    HubPage(HubWindow& hub, int page);

    HubWindow* hubWindow() const { return m_hub.data(); }
    int pageNumber() const { return m_page; }

protected:
    // Marks the page complete on the hub (its flag, its button, what it unlocks,
    // the hub's normal window state) and closes the page.
    void acceptPage();
    // Sets the page's button and what it unlocks from the page's flag and closes.
    void cancelPage();

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<HubWindow> m_hub;
    int m_page;
    bool m_closed = false;
    bool m_asking = false; // the close's question is open
};

} // namespace vorlu
