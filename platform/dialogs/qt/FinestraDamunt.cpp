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

// Whether a window takes no input: greyed, or blocked by a modal window open
// over the rest of the program.
bool senseEntrada(const QWidget* w)
{
    if (!w->isEnabled())
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w && !modal->isAncestorOf(w);
}

// The window that takes the input above `sota`, a window that takes none: of
// the shown windows kept above it, the last one shown that takes input, else
// the same looked for above the last one shown; the modal window open when that
// finds none.
QWidget* finestraDamunt(const QWidget* sota)
{
    const QList<QWidget*> finestres = QApplication::topLevelWidgets();
    const QWidget* nivell = sota;
    // Each step climbs one window: no more steps than windows.
    for (qsizetype pas = 0; nivell && pas < finestres.size(); ++pas) {
        const QWidget* greyada = nullptr;
        for (auto it = finestres.crbegin(); it != finestres.crend(); ++it) {
            QWidget* w = *it;
            const QWindow* handle = w->windowHandle();
            if (w == nivell || !w->isVisible() || !handle ||
                handle->transientParent() != nivell->windowHandle())
                continue;
            if (!senseEntrada(w))
                return w;
            if (!greyada)
                greyada = w;
        }
        nivell = greyada;
    }
    QWidget* modal = QApplication::activeModalWidget();
    return modal != sota ? modal : nullptr;
}

// A window that takes no input while a window kept above it is open: when a
// click activates it, the activation goes back to the window above that takes
// input, whichever window lay under the click.
class RetornActivacio final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate)
            return false;
        auto* sota = qobject_cast<QWidget*>(watched);
        if (!sota || !sota->isWindow() || !senseEntrada(sota))
            return false;
        // Asked as the user's own request would be: an X window manager
        // activates the window; a Wayland compositor applies its own policy
        // (sway's focus_on_window_activation: focus it, or mark it urgent and
        // leave the keys where they are). The window is never mapped again,
        // which would move it.
        if (QPointer<QWidget> damunt = finestraDamunt(sota))
            QTimer::singleShot(0, damunt, [damunt] {
                if (!damunt || !damunt->isVisible() || damunt->isActiveWindow())
                    return;
                damunt->raise();
                // Asked of the window itself: Qt counts a window held transient for
                // the active one as active, and activateWindow then asks nothing.
                if (QWindow* handle = damunt->windowHandle())
                    handle->requestActivate();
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
