#include "platform/dialogs/qt/RetornFocus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace vorlu {

namespace {

bool acceptaFocus(const QWidget* w, const QWidget* finestra)
{
    return w->window() == finestra && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The control itself, or the next in the window's chain that takes the focus.
QWidget* controlDisponible(QWidget* control, QWidget* finestra)
{
    if (!control)
        control = finestra;
    if (control != finestra && acceptaFocus(control, finestra))
        return control;
    for (QWidget* w = control->nextInFocusChain(); w && w != control; w = w->nextInFocusChain())
        if (acceptaFocus(w, finestra))
            return w;
    return nullptr;
}

// Shown, enabled, and not behind another modal window.
bool potTornar(const QWidget* finestra)
{
    if (!finestra || !finestra->isVisible() || !finestra->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == finestra;
}

void tornar(QWidget* finestra, QWidget* control)
{
    finestra->raise();
    finestra->activateWindow();
    if (QWidget* w = controlDisponible(control, finestra))
        w->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

QWidget* finestraActiva()
{
    // No windows without a widget application (a program or test without a screen).
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    if (QWidget* f = QApplication::focusWidget())
        return f->window();
    return nullptr;
}

RetornFocus::RetornFocus() : m_finestra(finestraActiva())
{
    if (m_finestra)
        m_control = m_finestra->focusWidget();
}

RetornFocus::~RetornFocus()
{
    if (m_finestra && m_finestra->isActiveWindow() && m_control && m_finestra->focusWidget() == m_control &&
        m_control->isVisible() && m_control->isEnabled())
        return;
    donarFocus(m_finestra, m_control);
}

void donarFocus(QWidget* finestra, QWidget* control)
{
    if (!potTornar(finestra))
        return;
    tornar(finestra, control);
    // The window system may still hand the activation to another window (the
    // disabled main window): once its events are in, the window takes it back
    // if nothing usable is active, with the focus where it stands in the window
    // now: the code that showed the box may have moved it since (to a refused
    // box), and that choice wins.
    QTimer::singleShot(0, finestra, [finestra = QPointer<QWidget>(finestra), control = QPointer<QWidget>(control)] {
        const QWidget* activa = QApplication::activeWindow();
        if (potTornar(finestra) && (!activa || !activa->isEnabled() || !activa->isVisible()))
            tornar(finestra, finestra->focusWidget() ? finestra->focusWidget() : control.data());
    });
}

} // namespace vorlu
