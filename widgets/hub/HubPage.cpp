#include "widgets/hub/HubPage.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "widgets/hub/HubWindow.h"
#include "widgets/OrdreTabulacio.h"

namespace vorlu {

HubPage::HubPage(HubWindow& hub, int page)
    : QDialog(&hub, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_hub(&hub), m_page(page)
{
    setObjectName(QStringLiteral("pagina%1").arg(page));
    ordenarTabulacio(this);
}

void HubPage::acceptPage()
{
    m_closed = true;
    if (m_hub)
        m_hub->pageAccepted(m_page);
    QDialog::accept();
}

void HubPage::cancelPage()
{
    m_closed = true;
    if (m_hub)
        m_hub->pageCancelled(m_page);
    QDialog::reject();
}

void HubPage::reject()
{
    if (m_closed)
        QDialog::reject();
    else
        cancelPage();
}

void HubPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only the page's own buttons close it.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button only; in a box it does nothing.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace vorlu
