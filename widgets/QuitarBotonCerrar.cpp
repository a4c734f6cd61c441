#include "widgets/QuitarBotonCerrar.h"

#include <QCloseEvent>
#include <QWidget>

namespace vorlu {

namespace {

// Ignores the close requests that come from the window system; the program's own
// close() sends a close event that is not spontaneous and passes.
class CloseRequestBlocker final : public QObject
{
public:
    static constexpr const char* kName = "vorlu_close_request_blocker";

    explicit CloseRequestBlocker(QWidget* window) : QObject(window) { setObjectName(QLatin1String(kName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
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
