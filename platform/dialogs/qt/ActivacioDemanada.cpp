#include "platform/dialogs/qt/ActivacioDemanada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1String>
#include <QObject>
#include <QPointer>
#include <QTimer>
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
// the keys would go nowhere until a click. Whenever a window loses the
// activation and Qt is left with none, the program asks X where the focus is;
// on one of its windows, it activates that window again.
class FocusX final : public QObject
{
public:
    explicit FocusX(QGuiApplication* app) : QObject(app)
    {
        connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            if (!w)
                demanar();
        });
        app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            demanar();
        return false;
    }

private:
    // Once the events at hand are handled: a window closed goes on closing.
    void demanar()
    {
        if (m_demanat)
            return;
        m_demanat = true;
        QTimer::singleShot(0, this, [this] {
            m_demanat = false;
            comprovar();
        });
    }

    static void comprovar()
    {
        if (QGuiApplication::focusWindow())
            return;
        if (QWindow* w = finestraAmbFocusX())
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
