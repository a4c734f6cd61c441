#pragma once

#include <functional>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QScrollArea;
class QWidget;

// The program's top-level windows by object name: each window exists once, is
// created on first use by the factory installed for its name and found again
// while it is open.
namespace vorlu {

using WindowFactory = std::function<QWidget*()>;

// Installs the factory of a window (an empty one removes it). The factory
// creates the window and runs its load; the caller shows it.
void setWindowFactory(const QString& objectName, WindowFactory factory);

// The open (visible) top-level window of that object name, or nullptr.
QWidget* findOpenWindow(const QString& objectName);

// The open window of that name, or a new one from its factory, not yet shown;
// nullptr for a name without a factory.
QWidget* openWindow(const QString& objectName);

// The object names of the visible top-level windows, main window included.
QStringList openWindowNames();

// The visible top-level windows other than the main window, in no particular order.
QList<QWidget*> otherOpenWindows();

// The main window, once it exists; the windows opened from it disable and enable it.
QWidget* mainWindow();
void setMainWindow(QWidget* window);
void setMainWindowEnabled(bool enabled);

// Shows a window that exists once: a window already open is raised instead.
// The window stays above owner, the window it is opened over (the main window
// when none is given).
void showOnce(QWidget* window, QWidget* owner = nullptr);

// Closes finestra, which opened seguent (shown and asked to be active): at once
// where the window system activates a window as it asks; on Wayland, where the
// compositor does so later (the request's token goes to it and back), once
// seguent holds the activation, so that the compositor never hands it in
// between to the window under finestra (a disabled main window would then ask
// to be activated itself, and be marked as asking for the user's attention).
void tancarEnActivarSeguent(QWidget* finestra, QWidget* seguent);

// Keeps a top-level window above the main window without making it the main
// window's child (a child would be disabled with it).
void keepAboveMain(QWidget* window);

// Places a window in the middle of the screen's available area, its frame and
// title bar (a usual window manager's before it is shown) whole on it where it fits.
void centreOnScreen(QWidget* window);

// The room the window's client area has on the screen it is placed on: the
// screen's available area less the window manager's frame.
QSize espaiClient(const QWidget* window);

// The area the placement put around a window's content to fit the window on a
// screen too small for it, or nullptr.
QScrollArea* fittingScrollArea(const QWidget* window);

// Marks a block at a window's corner that lays out all the window's controls in
// a column: on a screen too small, the block scrolls as the window's content
// would and the row of its closing buttons stays below it.
void marcarBlocColumna(QWidget* bloc);

// Marks a widget as one of the views that take turns in one place of its window
// (a sub-page, or a panel shown at times): a window too tall for its screen is
// sized for the tallest view, and the content it scrolls then follows the view
// shown, scrolling no further than its last control. A view that keeps its room
// while hidden keeps it only while its window is whole.
void marcarVista(QWidget* vista);

// While it lives, the marked views that window hides keep their room in its
// layouts, as though shown: the window's size hints are those of its tallest view.
class VistesReservades
{
public:
    explicit VistesReservades(QWidget* window);
    ~VistesReservades();
    VistesReservades(const VistesReservades&) = delete;
    VistesReservades& operator=(const VistesReservades&) = delete;

private:
    QWidget* m_window;
    QList<QWidget*> m_reservades;
};

// Places a window in the middle of the main window while that is shown, else in
// the middle of the screen.
void centreOnMainWindow(QWidget* window);

// The same over another window (the owner's window) while that is shown.
void centreOnWindow(QWidget* window, const QWidget* owner);

} // namespace vorlu
