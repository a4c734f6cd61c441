#include "widgets/hub/HubPage.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

#include "widgets/hub/HubWindow.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/TeclesFinestres.h"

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

void HubPage::closeEvent(QCloseEvent* event)
{
    // The window system's close asks as Escape does; the program's own closes
    // (TancarFinestra) discard without a question.
    if (!m_closed && isVisible() && !TancamentPropi(this)) {
        if (m_asking) {
            event->ignore();
            return;
        }
        m_asking = true;
        const bool sortir = SortirSenseGuardar(this);
        m_asking = false;
        if (!sortir) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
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
