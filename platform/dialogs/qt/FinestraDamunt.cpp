#include "platform/dialogs/qt/FinestraDamunt.h"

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

} // namespace

void mantenirDamunt(QWidget* window, QWidget* owner)
{
    if (!window || !owner || !window->isWindow())
        return;
    owner = owner->window();
    if (owner == window || !owner->windowHandle())
        return;
    ferDialeg(window);
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

} // namespace vorlu
