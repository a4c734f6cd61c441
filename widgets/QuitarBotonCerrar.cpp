#include "widgets/QuitarBotonCerrar.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace vorlu {

namespace {

// Ignores every close event but the one TancarFinestra marks. A window system's
// request and the program's own close() look alike to the window (Qt's wayland
// platform passes a compositor's request through QWindow::close(), as close()
// does), so only the program's own mark tells them apart.
class CloseRequestBlocker final : public QObject
{
public:
    static constexpr const char* kName = "vorlu_close_request_blocker";

    explicit CloseRequestBlocker(QWidget* window) : QObject(window) { setObjectName(QLatin1String(kName)); }

    bool propi = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        // The mark lets one close event through: a request that comes while the
        // window's closing asks something is still refused.
        if (propi) {
            propi = false;
            return QObject::eventFilter(watched, event);
        }
        event->ignore();
        return true;
    }
};

constexpr char kTancamentPropi[] = "vorlu_tancament_propi";

// Found by name: the class has no meta-object of its own, so a search by type
// would match any child.
CloseRequestBlocker* blocker(const QWidget* window)
{
    return static_cast<CloseRequestBlocker*>(
        window->findChild<QObject*>(QLatin1String(CloseRequestBlocker::kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void QuitarBotonCerrar(QWidget* window)
{
    if (!window || blocker(window))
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

bool TancarFinestra(QWidget* window)
{
    if (!window)
        return true;
    // The window may be deleted by its closing (WA_DeleteOnClose), and its
    // blocker with it.
    QPointer<QWidget> finestra(window);
    QPointer<CloseRequestBlocker> marca = blocker(window);
    if (marca)
        marca->propi = true;
    window->setProperty(kTancamentPropi, true);
    const bool tancada = window->close();
    if (finestra)
        finestra->setProperty(kTancamentPropi, QVariant());
    if (marca)
        marca->propi = false;
    return tancada;
}

bool TancamentPropi(const QWidget* window)
{
    return window && window->property(kTancamentPropi).toBool();
}

} // namespace vorlu
