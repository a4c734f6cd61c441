#include "widgets/QuitarBotonCerrar.h"

#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWidget>

namespace vorlu {

namespace {

// Whether a close event comes from the program's own close(): the window
// system's requests come spontaneous, but Qt's wayland platform of Qt 6.4 passes a
// compositor's request through QWindow::close(), as close() does, so the event
// looks the same; only the program's calls pass through QWidget's close.
bool tancamentPropi(const QEvent* event)
{
    if (event->spontaneous())
        return false;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    void* marcs[64];
    const int n = backtrace(marcs, 64);
    for (int i = 0; i < n; ++i) {
        Dl_info info;
        if (dladdr(marcs[i], &info) && info.dli_sname &&
            (std::strcmp(info.dli_sname, "_ZN14QWidgetPrivate5closeEv") == 0 ||
             std::strcmp(info.dli_sname, "_ZN7QWidget5closeEv") == 0))
            return true;
    }
    return false;
}

// Ignores the close requests that come from the window system; the program's own
// close() passes.
class CloseRequestBlocker final : public QObject
{
public:
    static constexpr const char* kName = "vorlu_close_request_blocker";

    explicit CloseRequestBlocker(QWidget* window) : QObject(window) { setObjectName(QLatin1String(kName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !tancamentPropi(event)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void QuitarBotonCerrar(QWidget* window)
{
    // Found by name: the class has no meta-object of its own, so a search by type
    // would match any child.
    if (!window ||
        window->findChild<QObject*>(QLatin1String(CloseRequestBlocker::kName), Qt::FindDirectChildrenOnly))
        return;
    const bool wasVisible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint)) {
        // Customised decorations list every button they keep.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (window->windowType() == Qt::Window)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    flags &= ~Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    if (wasVisible)
        window->show();
    window->installEventFilter(new CloseRequestBlocker(window));
}

} // namespace vorlu
