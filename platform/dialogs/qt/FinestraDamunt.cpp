#include "platform/dialogs/qt/FinestraDamunt.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vorlu {

namespace {

void ferDialeg(QWidget* window)
{
    if (window->windowType() != Qt::Window || window->isVisible())
        return;
    Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint))
        // A plain window's buttons, listed: a dialog would drop minimise and maximise.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const bool mogut = window->testAttribute(Qt::WA_Moved);
    const QPoint lloc = window->pos();
    window->setWindowFlags((flags & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (mogut)
        window->move(lloc);
}

// The shown, enabled window kept above owner, the last one shown first.
QWidget* finestraDamunt(const QWidget* owner)
{
    const QList<QWidget*> finestres = QApplication::topLevelWidgets();
    for (auto it = finestres.crbegin(); it != finestres.crend(); ++it) {
        QWidget* w = *it;
        const QWindow* handle = w->windowHandle();
        if (w != owner && w->isVisible() && w->isEnabled() && handle &&
            handle->transientParent() == owner->windowHandle())
            return w;
    }
    return nullptr;
}

// A window greyed while the window kept above it is open takes no key: when a
// click activates it, the activation goes back to the window above.
class RetornActivacio final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate)
            return false;
        auto* owner = qobject_cast<QWidget*>(watched);
        if (!owner || !owner->isWindow() || owner->isEnabled())
            return false;
        if (QPointer<QWidget> damunt = finestraDamunt(owner))
            QTimer::singleShot(0, damunt, [damunt] {
                if (damunt && damunt->isVisible() && !damunt->isActiveWindow()) {
                    damunt->raise();
                    damunt->activateWindow();
                }
            });
        return false;
    }
};

void retornarActivacio()
{
    static QPointer<RetornActivacio> filtre;
    if (filtre || !qApp)
        return;
    filtre = new RetornActivacio(qApp);
    qApp->installEventFilter(filtre);
}

} // namespace

void mantenirDamunt(QWidget* window, QWidget* owner)
{
    if (!window || !owner || !window->isWindow())
        return;
    owner = owner->window();
    if (owner == window || !owner->windowHandle())
        return;
    ferDialeg(window);
    retornarActivacio();
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

} // namespace vorlu
