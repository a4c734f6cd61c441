#include "tests/support/x11/ServidorX.h"

#include "tests/support/ProcesFill.h"

#include <QByteArray>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

// After Qt's headers: X's define Bool and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vorlu::test {

namespace {

ServidorX* g_actual = nullptr;

using Rellotge = std::chrono::steady_clock;
// Wide: a busy machine may hold a starting process back for seconds.
constexpr std::chrono::seconds kEsperaInici{60};

// The display's number as Xvfb writes it on the pipe once it accepts clients.
QString llegirDisplay(int fd, int pid)
{
    std::string text;
    const auto limit = Rellotge::now() + kEsperaInici;
    while (Rellotge::now() < limit) {
        pollfd p{fd, POLLIN, 0};
        const int n = poll(&p, 1, 200);
        if (n < 0 && errno != EINTR)
            return {};
        if (n > 0) {
            char buffer[32];
            const ssize_t llegits = read(fd, buffer, sizeof buffer);
            if (llegits <= 0)
                return {};
            text.append(buffer, size_t(llegits));
            if (text.find('\n') != std::string::npos)
                return QStringLiteral(":") + QString::fromStdString(text.substr(0, text.find('\n')));
        } else if (!fillViu(pid)) {
            return {};
        }
    }
    return {};
}

// The window manager has set its check window on the root window.
bool gestorPresent(Display* d)
{
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom tipus = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long resta = 0;
    unsigned char* dades = nullptr;
    const int r = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &tipus, &format,
                                     &n, &resta, &dades);
    const bool hiEs = r == Success && dades && n == 1;
    if (dades)
        XFree(dades);
    return hiEs;
}

} // namespace

QString ServidorX::iniciar()
{
    int tub[2];
    if (pipe(tub) != 0)
        return QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    fcntl(tub[0], F_SETFD, FD_CLOEXEC);
    m_xvfb = engegarFill({"Xvfb", "-displayfd", std::to_string(tub[1]), "-screen", "0", "1366x768x24", "-nolisten",
                      "tcp", "-noreset"},
                     {});
    close(tub[1]);
    if (m_xvfb < 0) {
        close(tub[0]);
        return QStringLiteral("Xvfb could not be started (package xvfb)");
    }
    m_display = llegirDisplay(tub[0], m_xvfb);
    close(tub[0]);
    if (m_display.isEmpty()) {
        aturar();
        return QStringLiteral("Xvfb gave no display number");
    }
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");

    // The window manager with the system's settings, not the user's.
    char plantilla[] = "/tmp/vorlu-openbox-XXXXXX";
    if (!mkdtemp(plantilla)) {
        aturar();
        return QStringLiteral("no temporary folder for openbox");
    }
    m_carpeta = QString::fromLocal8Bit(plantilla);
    const std::string carpeta = plantilla;
    m_openbox = engegarFill({"openbox", "--sm-disable"},
                        {"XDG_CONFIG_HOME=" + carpeta, "XDG_CACHE_HOME=" + carpeta, "XDG_DATA_HOME=" + carpeta});
    if (m_openbox < 0) {
        aturar();
        return QStringLiteral("openbox could not be started (package openbox)");
    }
    Display* d = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!d) {
        aturar();
        return QStringLiteral("cannot open display %1").arg(m_display);
    }
    const auto limit = Rellotge::now() + kEsperaInici;
    bool present = false;
    while (!(present = gestorPresent(d)) && Rellotge::now() < limit && fillViu(m_openbox))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XCloseDisplay(d);
    if (!present) {
        aturar();
        return QStringLiteral("openbox did not take the screen");
    }
    g_actual = this;
    return {};
}

bool ServidorX::aturarGestor(bool aturat)
{
    return m_openbox > 0 && kill(m_openbox, aturat ? SIGSTOP : SIGCONT) == 0;
}

ServidorX* ServidorX::actual()
{
    return g_actual;
}

void ServidorX::aturar()
{
    if (g_actual == this)
        g_actual = nullptr;
    aturarGestor(false);
    acabarFill(m_openbox);
    acabarFill(m_xvfb);
    if (!m_carpeta.isEmpty())
        QDir(m_carpeta).removeRecursively();
    m_carpeta.clear();
}

ServidorX::~ServidorX()
{
    aturar();
}

} // namespace vorlu::test
