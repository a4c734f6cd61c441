#include "widgets/Windows.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    QWidget* main = mainWindow();
    if (!window || !main || window == main || !main->windowHandle())
        return;
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(main->windowHandle());
}

void showOnce(QWidget* window)
{
    if (!window)
        return;
    keepAboveMain(window);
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
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centreOnMainWindow(QWidget* window)
{
    const QWidget* owner = mainWindow();
    if (!window || !owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

} // namespace vorlu
