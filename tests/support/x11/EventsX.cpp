#include "tests/support/x11/EventsX.h"

#include <cstdlib>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <poll.h>
#include <sstream>

#include <xcb/xcb.h>

// After Qt's headers: X's define Bool and Status.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vorlu::test {

namespace {

Display* connexio()
{
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

void buidarCua()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

KeySym simbolModificador(const QString& nom)
{
    if (nom == QLatin1String("ctrl"))
        return XK_Control_L;
    if (nom == QLatin1String("shift"))
        return XK_Shift_L;
    if (nom == QLatin1String("alt"))
        return XK_Alt_L;
    return NoSymbol;
}

::testing::AssertionResult llegirPropietat(Window w, const char* nom, Atom tipus,
                                           QList<unsigned long>* valors)
{
    Display* d = connexio();
    const Atom atom = XInternAtom(d, nom, False);
    Atom real = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long resta = 0;
    unsigned char* dades = nullptr;
    if (XGetWindowProperty(d, w, atom, 0, 4096, False, tipus, &real, &format, &n, &resta, &dades) != Success)
        return ::testing::AssertionFailure() << nom;
    const auto* llista = reinterpret_cast<const unsigned long*>(dades);
    for (unsigned long i = 0; dades && format == 32 && i < n; ++i)
        valors->append(llista[i]);
    if (dades)
        XFree(dades);
    return ::testing::AssertionSuccess();
}

// The key's state in the server once it has handled the fake input: the
// events made then have been delivered, before any later request is answered.
bool teclaAvall(Display* d, KeyCode codi)
{
    char estat[32];
    XQueryKeymap(d, estat);
    return (estat[codi / 8] >> (codi % 8)) & 1;
}

// Asks the condition (a round trip to the server) until it holds. Between two
// asks the test's own connection is waited on: an event the server sends it
// (the window manager's answer to a window that selected it) ends the wait at
// once. Fake input the server handles at its next turn, with no event to the
// test: the wait starts at a tenth of a millisecond and doubles up to two.
::testing::AssertionResult esperarServidor(const std::function<bool()>& condicio, const char* que)
{
    Display* d = connexio();
    QElapsedTimer rellotge;
    rellotge.start();
    int espera = 100;
    while (!condicio()) {
        if (rellotge.elapsed() > 30000)
            return ::testing::AssertionFailure() << "the X server did not handle " << que;
        if (d && XPending(d) == 0) {
            pollfd connexioX{ConnectionNumber(d), POLLIN, 0};
            const timespec temps{0, espera * 1000L};
            ppoll(&connexioX, 1, &temps, nullptr);
        }
        // The events only wake the wait: the condition reads the server's state.
        while (d && XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
        }
        espera = std::min(2 * espera, 2000);
    }
    return ::testing::AssertionSuccess();
}

WId focusX()
{
    Window focus = 0;
    int revert = 0;
    if (connexio())
        XGetInputFocus(connexio(), &focus, &revert);
    return WId(focus);
}

WId actiuX()
{
    QList<unsigned long> actiu;
    if (connexio())
        llegirPropietat(DefaultRootWindow(connexio()), "_NET_ACTIVE_WINDOW", XA_WINDOW, &actiu);
    return actiu.isEmpty() ? 0 : WId(actiu[0]);
}

::testing::AssertionResult sincronitzarGestor(Display* d);
::testing::AssertionResult sincronitzarPrograma(Display* d);

// Every window the program shows mapped by the window manager: Qt asks for the
// activation of a window only once it is mapped (an activation the program asked
// before waits for the map), so until then the program may still take the
// activation to a window it has shown, away from the one a step acts in.
bool finestresMapejades()
{
    const QWidgetList finestres = QApplication::topLevelWidgets();
    for (const QWidget* w : finestres)
        if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip && !(w->windowHandle() && w->windowHandle()->isExposed()))
            return false;
    return true;
}

// The program's windows settled, then the condition asked: each window it shows
// mapped, the window manager done with every request made so far (the program's
// activations among them) and the program with what the window manager did; a
// condition that held before a late activation would not hold after it.
bool ambFinestresAssentades(const std::function<bool()>& condicio)
{
    Display* d = connexio();
    return finestresMapejades() && (!d || (sincronitzarGestor(d) && sincronitzarPrograma(d))) && condicio();
}

// The X focus on the window Qt has as the active one: the keys go where the
// program shows the focus. A window manager may still move the focus after a
// window has closed (its fallback); a user would see where it lands first.
::testing::AssertionResult focusAlPrograma()
{
    ::testing::AssertionResult r = esperarX(
        [] {
            return ambFinestresAssentades(
                [] { return QApplication::activeWindow() && focusX() == idX(QApplication::activeWindow()); });
        },
        "the X focus on the program's active window, every window it shows mapped");
    if (!r)
        r << " (" << estatX() << ")";
    return r;
}

// A round trip through the window manager: it has handled every event the server
// gave it before it answers a frame-extents request for a window of ours.
::testing::AssertionResult sincronitzarGestor(Display* d)
{
    const Window arrel = DefaultRootWindow(d);
    static const bool suportat = [&] {
        QList<unsigned long> atoms;
        llegirPropietat(arrel, "_NET_SUPPORTED", XA_ATOM, &atoms);
        return atoms.contains(XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False));
    }();
    if (!suportat)
        return ::testing::AssertionSuccess();
    const Window w = XCreateSimpleWindow(d, arrel, 0, 0, 1, 1, 0, 0, 0);
    // The answer sets a property of the window: its change wakes the wait.
    XSelectInput(d, w, PropertyChangeMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    XSendEvent(d, arrel, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    ::testing::AssertionResult r = esperarServidor(
        [&] {
            QList<unsigned long> extents;
            llegirPropietat(w, "_NET_FRAME_EXTENTS", XA_CARDINAL, &extents);
            return !extents.isEmpty();
        },
        "the window manager's answer");
    XDestroyWindow(d, w);
    XFlush(d);
    return r;
}

// Counts the program's own events that mark a point in what the X server sent it
// (a property of the root window changed): events are handled in the order the
// server sent them, so once a mark is handled, every event before it is too.
class MarquesX final : public QAbstractNativeEventFilter
{
public:
    explicit MarquesX(Atom atom) : m_atom(atom)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    unsigned long vistes = 0;

    bool nativeEventFilter(const QByteArray& tipus, void* missatge, qintptr*) override
    {
        if (tipus != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(missatge);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == m_atom)
            ++vistes;
        return false;
    }

private:
    Atom m_atom;
};

// Every event the X server sent the program so far handled by it: on a busy
// machine Qt's reader may take the keys from the connection after a round trip
// has come back, so the program gets a mark after them and it is waited for.
::testing::AssertionResult sincronitzarPrograma(Display* d)
{
    static MarquesX* marques = new MarquesX(XInternAtom(d, "VORLU_MARCA_PROVES", False));
    const unsigned long abans = marques->vistes;
    const long valor = long(abans);
    XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "VORLU_MARCA_PROVES", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&valor), 1);
    XFlush(d);
    return esperarX([&] { return marques->vistes > abans; }, "the program's events up to now");
}

// The X focus on the window the window manager made active, a window of another
// program: none of this one's is active.
::testing::AssertionResult focusAUnAltrePrograma()
{
    ::testing::AssertionResult r =
        esperarX([] { return !QApplication::activeWindow() && actiuX() != 0 && focusX() == actiuX(); },
                 "the X focus on another program's active window");
    if (!r)
        r << " (" << estatX() << ")";
    return r;
}

// Presses (in order) and releases (in reverse) the keys of these symbols, for
// this program's active window or, with altrePrograma, another program's.
::testing::AssertionResult premer(const QList<KeySym>& simbols, const QString& nom,
                                  bool altrePrograma = false)
{
    Display* d = connexio();
    if (!d)
        return ::testing::AssertionFailure() << "no X display";
    if (::testing::AssertionResult r = altrePrograma ? focusAUnAltrePrograma() : focusAlPrograma(); !r)
        return r << " for " << nom.toStdString();
    QList<KeyCode> codis;
    for (KeySym s : simbols) {
        const KeyCode codi = XKeysymToKeycode(d, s);
        if (codi == 0)
            return ::testing::AssertionFailure() << "no key for " << nom.toStdString();
        codis.append(codi);
    }
    for (KeyCode c : codis) {
        XTestFakeKeyEvent(d, c, True, CurrentTime);
        if (auto r = esperarServidor([&] { return teclaAvall(d, c); }, "a key press"); !r)
            return r << " (" << nom.toStdString() << ")";
    }
    for (qsizetype i = codis.size() - 1; i >= 0; --i) {
        XTestFakeKeyEvent(d, codis[i], False, CurrentTime);
        if (auto r = esperarServidor([&] { return !teclaAvall(d, codis[i]); }, "a key release"); !r)
            return r << " (" << nom.toStdString() << ")";
    }
    // The window manager's own keys (Alt+F4) done.
    if (auto r = sincronitzarGestor(d); !r)
        return r;
    return sincronitzarPrograma(d);
}

bool botoAvall(Display* d)
{
    Window arrel = 0;
    Window fill = 0;
    int x = 0;
    int y = 0;
    int wx = 0;
    int wy = 0;
    unsigned int mascara = 0;
    XQueryPointer(d, DefaultRootWindow(d), &arrel, &fill, &x, &y, &wx, &wy, &mascara);
    return mascara & Button1Mask;
}

// Asks the window manager to activate a window as a pager does for the user.
void demanarActivacio(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

// The focus taken by a window of the test's own, which then goes: the window
// manager gives the focus to another window, with the events that go with it.
void focusFora(Display* d)
{
    const Window propia = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 40, 40, 0, 0, 0);
    XMapWindow(d, propia);
    XFlush(d);
    QElapsedTimer darrera;
    darrera.start();
    esperarServidor(
        [&] {
            if (focusX() == WId(propia))
                return true;
            if (darrera.elapsed() > 300) {
                demanarActivacio(d, propia);
                darrera.start();
            }
            return false;
        },
        "the focus on a window of the test's");
    XDestroyWindow(d, propia);
    XFlush(d);
}

} // namespace

::testing::AssertionResult esperarX(const std::function<bool()>& condicio, const std::string& que, int ms)
{
    QElapsedTimer rellotge;
    rellotge.start();
    unsigned long espera = 500;
    for (;;) {
        sincronitzarX();
        if (condicio())
            return ::testing::AssertionSuccess();
        if (rellotge.elapsed() > ms)
            return ::testing::AssertionFailure() << "waited " << ms << " ms for " << que;
        // What the program waits for mostly comes within a millisecond or two.
        QThread::usleep(espera);
        espera = std::min(2 * espera, 10000UL);
    }
}

void sincronitzarX()
{
    if (Display* d = connexio())
        XSync(d, False);
    QGuiApplication::sync();
    buidarCua();
}

namespace {

// The symbols of keys written as teclaX takes them; false for an unknown key.
::testing::AssertionResult simbolsDe(const QString& tecles, QList<KeySym>& simbols)
{
    const QStringList parts = tecles.split(QLatin1Char('+'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool darrera = i == parts.size() - 1;
        KeySym s = simbolModificador(parts[i]);
        if (s == NoSymbol || (darrera && parts.size() > 1))
            s = XStringToKeysym(parts[i].toLatin1().constData());
        if (s == NoSymbol)
            return ::testing::AssertionFailure() << "unknown key " << parts[i].toStdString();
        simbols.append(s);
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult teclaX(const QString& tecles)
{
    QList<KeySym> simbols;
    if (::testing::AssertionResult r = simbolsDe(tecles, simbols); !r)
        return r;
    return premer(simbols, tecles);
}

::testing::AssertionResult teclaAltreProgramaX(const QString& tecles)
{
    QList<KeySym> simbols;
    if (::testing::AssertionResult r = simbolsDe(tecles, simbols); !r)
        return r;
    return premer(simbols, tecles, true);
}

::testing::AssertionResult escriureX(const QString& text)
{
    Display* d = connexio();
    if (!d)
        return ::testing::AssertionFailure() << "no X display";
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return ::testing::AssertionFailure()
                   << "only printable ASCII is typed, not U+" << std::hex << int(c.unicode());
        const KeySym s = c.unicode();
        const KeyCode codi = XKeysymToKeycode(d, s);
        if (codi == 0)
            return ::testing::AssertionFailure() << "no key for " << char(c.toLatin1());
        QList<KeySym> simbols;
        if (XkbKeycodeToKeysym(d, codi, 0, 0) != s)
            simbols.append(XK_Shift_L);
        simbols.append(s);
        if (::testing::AssertionResult r = premer(simbols, QString(c)); !r)
            return r;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult clicX(QPoint global)
{
    Display* d = connexio();
    if (!d)
        return ::testing::AssertionFailure() << "no X display";
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    if (auto r = esperarServidor([d] { return botoAvall(d); }, "a button press"); !r)
        return r;
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    if (auto r = esperarServidor([d] { return !botoAvall(d); }, "a button release"); !r)
        return r;
    // What the window manager does at a click (focus, raise) done.
    if (auto r = sincronitzarGestor(d); !r)
        return r;
    return sincronitzarPrograma(d);
}

::testing::AssertionResult rodaX(QPoint global, int osques)
{
    Display* d = connexio();
    if (!d)
        return ::testing::AssertionFailure() << "no X display";
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    // X gives the wheel as buttons 4 (away from the user) and 5 (towards).
    const unsigned int boto = osques < 0 ? 5 : 4;
    for (int i = 0; i < std::abs(osques); ++i) {
        XTestFakeButtonEvent(d, boto, True, CurrentTime);
        XTestFakeButtonEvent(d, boto, False, CurrentTime);
    }
    XSync(d, False);
    if (auto r = sincronitzarGestor(d); !r)
        return r;
    return sincronitzarPrograma(d);
}

::testing::AssertionResult moureX(const QWidget* window, QPoint lloc)
{
    Display* d = connexio();
    if (!d)
        return ::testing::AssertionFailure() << "no X display";
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(idX(window));
    e.xclient.message_type = XInternAtom(d, "_NET_MOVERESIZE_WINDOW", False);
    e.xclient.format = 32;
    // North-west gravity (the frame's corner), x and y given, asked by the user's tools.
    e.xclient.data.l[0] = NorthWestGravity | (1L << 8) | (1L << 9) | (2L << 12);
    e.xclient.data.l[1] = lloc.x();
    e.xclient.data.l[2] = lloc.y();
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult activarX(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // The window manager may drop a program's own request (focus stealing
    // prevention), or get it before it has mapped the window: asked again now and
    // then as the user's choice.
    QElapsedTimer darrera;
    darrera.start();
    ::testing::AssertionResult r = esperarX(
        [&] {
            // The window manager's choice and Qt's agree, with no activation the
            // program asked for still to come.
            if (ambFinestresAssentades([&] {
                    return QApplication::activeWindow() == window && focusX() == idX(window) &&
                           actiuX() == idX(window);
                }))
                return true;
            if (darrera.elapsed() > 300 && connexio()) {
                // The X focus on the window and no window active for Qt: Qt has
                // missed its focus event, which the window manager sends no more
                // for a window that has the focus. As a user does, another window
                // is taken and then this one.
                if (!QGuiApplication::focusWindow() && focusX() == idX(window) && actiuX() == idX(window))
                    focusFora(connexio());
                demanarActivacio(connexio(), Window(idX(window)));
                darrera.start();
            }
            return false;
        },
        window->objectName().toStdString() + " active");
    if (!r)
        r << "; window " << idX(window) << " visible " << window->isVisible() << ", " << estatX();
    return r;
}

std::string estatX()
{
    std::ostringstream text;
    const QWindow* focus = QGuiApplication::focusWindow();
    text << "X focus " << focusX() << ", active " << actiuX() << ", Qt active "
         << (QApplication::activeWindow() ? idX(QApplication::activeWindow()) : 0) << ", Qt focus window "
         << (focus ? focus->winId() : 0) << (QApplication::activePopupWidget() ? ", a popup open" : "");
    if (const QWidget* activa = QApplication::activeWindow())
        text << ", Qt active " << activa->objectName().toStdString() << (activa->isEnabled() ? "" : " (greyed)");
    if (const QWidget* control = QApplication::focusWidget())
        text << ", focus in " << control->metaObject()->className() << " "
             << control->objectName().toStdString();
    return text.str();
}

QList<WId> apilamentX()
{
    QList<unsigned long> valors;
    Display* d = connexio();
    if (d)
        llegirPropietat(DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW, &valors);
    QList<WId> ids;
    for (unsigned long v : valors)
        ids.append(WId(v));
    return ids;
}

WId idX(const QWidget* w)
{
    const QWidget* finestra = w ? w->window() : nullptr;
    return finestra && finestra->windowHandle() ? finestra->windowHandle()->winId() : 0;
}

bool damuntX(const QWidget* a, const QWidget* b)
{
    const QList<WId> pila = apilamentX();
    const qsizetype ia = pila.indexOf(idX(a));
    const qsizetype ib = pila.indexOf(idX(b));
    return ia >= 0 && ib >= 0 && ia > ib;
}

WId transitoriaX(const QWidget* w)
{
    Display* d = connexio();
    Window pare = 0;
    if (!d || !XGetTransientForHint(d, Window(idX(w)), &pare))
        return 0;
    return WId(pare);
}

bool teclatX(const QWidget* w)
{
    sincronitzarX();
    return idX(w) != 0 && focusX() == idX(w);
}

bool urgentX(const QWidget* w)
{
    Display* d = connexio();
    const Window id = Window(idX(w));
    if (!d || !id)
        return false;
    sincronitzarX();
    QList<unsigned long> estat;
    llegirPropietat(id, "_NET_WM_STATE", XA_ATOM, &estat);
    if (estat.contains(XInternAtom(d, "_NET_WM_STATE_DEMANDS_ATTENTION", False)))
        return true;
    XWMHints* hints = XGetWMHints(d, id);
    const bool urgencia = hints && (hints->flags & XUrgencyHint);
    if (hints)
        XFree(hints);
    return urgencia;
}

} // namespace vorlu::test
