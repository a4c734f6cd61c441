#include "widgets/Windows.h"

#include <QApplication>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/dialogs/qt/FinestraDamunt.h"

namespace vorlu {

namespace {

QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> table;
    return table;
}

QPointer<QWidget>& mainWindowPointer()
{
    static QPointer<QWidget> window;
    return window;
}

bool isOpenWindow(const QWidget* w)
{
    return w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The frame the window manager draws around a window: the real one once the
// window is shown, else a title bar and borders as most window managers draw them.
QMargins frameMargins(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    const QMargins real(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    constexpr int kTitleBar = 30;
    constexpr int kBorder = 4;
    return real.top() > 0 ? real : QMargins(kBorder, kTitleBar, kBorder, kBorder);
}

// Moves the window so that its frame, title bar included, is centred on centre
// and lies inside area as far as it fits; where it does not, its title bar and
// left edge stay inside.
void placeFrame(QWidget* w, QPoint centre, const QRect& area)
{
    QRect frame(QPoint(0, 0), w->size().grownBy(frameMargins(w)));
    frame.moveCenter(centre);
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    // A top-level window's position is its frame's.
    w->move(frame.topLeft());
}

} // namespace

void setWindowFactory(const QString& objectName, WindowFactory factory)
{
    if (factory)
        factories().insert(objectName, std::move(factory));
    else
        factories().remove(objectName);
}

QWidget* findOpenWindow(const QString& objectName)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w->objectName() == objectName && isOpenWindow(w))
            return w;
    return nullptr;
}

QWidget* openWindow(const QString& objectName)
{
    if (QWidget* open = findOpenWindow(objectName))
        return open;
    const auto it = factories().constFind(objectName);
    return it != factories().constEnd() ? (*it)() : nullptr;
}

QStringList openWindowNames()
{
    QStringList names;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget* w : all)
        if (isOpenWindow(w))
            names.append(w->objectName());
    return names;
}

QList<QWidget*> otherOpenWindows()
{
    QList<QWidget*> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w != mainWindow() && isOpenWindow(w))
            windows.append(w);
    return windows;
}

QWidget* mainWindow()
{
    return mainWindowPointer().data();
}

void setMainWindow(QWidget* window)
{
    mainWindowPointer() = window;
}

void setMainWindowEnabled(bool enabled)
{
    if (QWidget* w = mainWindow())
        w->setEnabled(enabled);
}

void keepAboveMain(QWidget* window)
{
    mantenirDamunt(window, mainWindow());
}

void showOnce(QWidget* window, QWidget* owner)
{
    if (!window)
        return;
    mantenirDamunt(window, owner ? owner : mainWindow());
    window->show();
    window->raise();
    window->activateWindow();
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    placeFrame(window, area.center(), area);
}

void centreOnMainWindow(QWidget* window)
{
    centreOnWindow(window, mainWindow());
}

void centreOnWindow(QWidget* window, const QWidget* owner)
{
    if (owner)
        owner = owner->window();
    if (!window || !owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : owner->frameGeometry();
    placeFrame(window, owner->frameGeometry().center(), area);
}

} // namespace vorlu
