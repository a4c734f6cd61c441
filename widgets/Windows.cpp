#include "widgets/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/dialogs/qt/FinestraDamunt.h"
#include "widgets/AjustPantalla.h"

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
// A Wayland compositor draws its frame without telling the window, and places the
// window itself, most centring its client area: the title bar's room above it is
// kept below it too.
QMargins frameMargins(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    const QMargins real(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    if (real.top() > 0)
        return real;
    constexpr int kTitleBar = 30;
    constexpr int kBorder = 4;
    const bool centrada = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return QMargins(kBorder, kTitleBar, kBorder, centrada ? kTitleBar : kBorder);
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
    // On X, a window being shown whose window manager has not framed it yet: a
    // move places its client area, so the client goes where the frame as
    // reckoned puts it.
    const bool frameUnknown = QGuiApplication::platformName() == QLatin1String("xcb") &&
                              w->testAttribute(Qt::WA_WState_Created) && w->frameGeometry() == w->geometry();
    const QMargins m = frameMargins(w);
    w->move(frameUnknown ? frame.topLeft() + QPoint(m.left(), m.top()) : frame.topLeft());
}

// The screen's available area the window is placed on, and the middle of it or
// of the owner's window while that is shown.
QRect areaDe(const QWidget* w, const QWidget* owner, QPoint* centre)
{
    const bool sobreOwner = owner && owner->isVisible();
    const QWidget* de = sobreOwner ? owner : w;
    QScreen* screen = de->screen() ? de->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : (sobreOwner ? owner->frameGeometry() : QRect());
    *centre = sobreOwner ? owner->frameGeometry().center() : area.center();
    return area;
}

// Fits a window to its screen (ajustarAEspai) when it is shown, and then places
// it again where it was placed when that made it smaller.
class AjustAlMostrar final : public QObject
{
public:
    explicit AjustAlMostrar(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(kNomAjust);
        window->installEventFilter(this);
    }

    static constexpr const char* kNomAjust = "vorlu_ajustAlMostrar";

    void setOwner(const QWidget* owner) { m_owner = owner; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            QPoint centre;
            const QRect area = areaDe(m_window, m_owner, &centre);
            m_recolocar = ajustarAEspai(m_window, area.size().shrunkBy(frameMargins(m_window)));
            if (m_recolocar)
                placeFrame(m_window, centre, area);
        } else if (m_recolocar &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) &&
                   m_window->geometry().top() > m_window->frameGeometry().top()) {
            // Resized while the window manager mapped it, it may have been placed by its client
            // area's corner: placed again once its real frame is known. On a busy machine the
            // frame may come to be known after the last move (the window manager's word on it
            // comes apart): its first paint or activation then places it.
            m_recolocar = false;
            QPoint centre;
            const QRect area = areaDe(m_window, m_owner, &centre);
            placeFrame(m_window, centre, area);
        }
        return false;
    }

private:
    QWidget* m_window;
    QPointer<const QWidget> m_owner;
    bool m_recolocar = false;
};

// Places the window in the middle of its owner's window, or of the screen
// without one, fitted to the screen now if shown, else once shown.
void situar(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    // Found by name: without a meta-object of its own, any child would pass as one.
    auto* ajust = static_cast<AjustAlMostrar*>(
        window->findChild<QObject*>(QLatin1String(AjustAlMostrar::kNomAjust), Qt::FindDirectChildrenOnly));
    if (!ajust)
        ajust = new AjustAlMostrar(window);
    ajust->setOwner(owner);
    QPoint centre;
    const QRect area = areaDe(window, owner, &centre);
    if (window->isVisible())
        ajustarAEspai(window, area.size().shrunkBy(frameMargins(window)));
    placeFrame(window, centre, area);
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

QSize espaiClient(const QWidget* window)
{
    QPoint centre;
    return areaDe(window, nullptr, &centre).size().shrunkBy(frameMargins(window));
}

namespace {

// Closes the window once the other one is activated (or closed, or gone).
class TancarEnActivar final : public QObject
{
public:
    TancarEnActivar(QWidget* finestra, QWidget* seguent) : QObject(seguent), m_finestra(finestra)
    {
        seguent->installEventFilter(this);
    }
    ~TancarEnActivar() override { tancar(); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] { deleteLater(); });
        return false;
    }

private:
    void tancar()
    {
        if (m_finestra)
            m_finestra->close();
    }

    QPointer<QWidget> m_finestra;
};

} // namespace

void tancarEnActivarSeguent(QWidget* finestra, QWidget* seguent)
{
    if (!finestra)
        return;
    if (!seguent || !seguent->isVisible() || seguent->isActiveWindow() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        finestra->close();
        return;
    }
    new TancarEnActivar(finestra, seguent);
}

void centreOnScreen(QWidget* window)
{
    situar(window, nullptr);
}

void centreOnMainWindow(QWidget* window)
{
    centreOnWindow(window, mainWindow());
}

void centreOnWindow(QWidget* window, const QWidget* owner)
{
    situar(window, owner ? owner->window() : nullptr);
}

} // namespace vorlu
