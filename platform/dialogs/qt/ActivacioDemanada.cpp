#include "platform/dialogs/qt/ActivacioDemanada.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1String>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace vorlu {

namespace {

// The program's shown window that holds X's input focus, if any.
QWindow* finestraAmbFocusX()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connexio = x11 ? x11->connection() : nullptr;
    if (!connexio)
        return nullptr;
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connexio, xcb_get_input_focus(connexio), nullptr), &std::free);
    if (!focus)
        return nullptr;
    const QWindowList finestres = QGuiApplication::topLevelWindows();
    for (QWindow* w : finestres)
        // A shown window has its X window: winId creates none.
        if (w->isVisible() && w->winId() == focus->focus)
            return w;
    return nullptr;
}

// Qt's xcb platform takes a window for active as soon as it sees its own
// request to activate it, before the window manager acts. When that window
// closes first, Qt drops the activation (at once, or a tenth of a second later),
// while X's focus stays on the window that had it: no focus event follows, and
// the keys would go nowhere until a click. Whenever Qt is left with no active
// window, the program asks X where the focus is; on one of its windows, that
// window is made active again: at once for the program's windows, so that the
// keys already on their way reach its shortcuts, and asked of X for Qt's own
// state (Qt hands a blocked window's activation to the modal window above).
class FocusX final : public QObject
{
public:
    explicit FocusX(QGuiApplication* app) : QObject(app)
    {
        connect(app, &QGuiApplication::focusWindowChanged, this, [](QWindow* w) {
            if (!w)
                comprovar();
        });
        app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A closing window's activation may be dropped without a signal, when
        // it is destroyed: asked once the events at hand are handled.
        if (event->type() == QEvent::WindowDeactivate && !m_demanat) {
            m_demanat = true;
            QTimer::singleShot(0, this, [this] {
                m_demanat = false;
                comprovar();
            });
        }
        return false;
    }

private:
    static void comprovar()
    {
        if (QGuiApplication::focusWindow() || QApplication::activeWindow())
            return;
        QWindow* w = finestraAmbFocusX();
        if (!w)
            return;
        const QWidgetList finestres = QApplication::topLevelWidgets();
        for (QWidget* widget : finestres) {
            if (widget->windowHandle() != w)
                continue;
            const QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == widget || modal->isAncestorOf(widget))
                QApplication::setActiveWindow(widget);
        }
        w->requestActivate();
    }

    bool m_demanat = false;
};

} // namespace

void InstalarActivacioDemanada()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        static QPointer<FocusX> focus;
        if (!focus)
            focus = new FocusX(app);
        return;
    }
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The wayland platform's request is the application's only own receiver of
    // the signal: the windows' focus changes reach Qt from each window's signal.
    QObject::disconnect(app, &QGuiApplication::focusObjectChanged, app, nullptr);
}

} // namespace vorlu
