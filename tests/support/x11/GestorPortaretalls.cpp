#include "tests/support/x11/GestorPortaretalls.h"

#include "tests/support/ProcesFill.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

// After Qt's headers: X's define Bool and Status.
#include <X11/Xlib.h>

namespace vorlu::test {

namespace {

using Rellotge = std::chrono::steady_clock;
// Wide: a busy machine may hold a starting process back for seconds.
constexpr std::chrono::seconds kEsperaInici{60};

bool gestorPresent(Display* d)
{
    return XGetSelectionOwner(d, XInternAtom(d, "CLIPBOARD_MANAGER", False)) != None;
}

} // namespace

QString GestorPortaretalls::iniciar()
{
    const QByteArray display = qgetenv("DISPLAY");
    Display* d = XOpenDisplay(display.constData());
    if (!d)
        return QStringLiteral("cannot open display %1").arg(QString::fromLocal8Bit(display));
    if (gestorPresent(d)) {
        XCloseDisplay(d);
        return QStringLiteral("a clipboard manager already runs on %1").arg(QString::fromLocal8Bit(display));
    }
    char plantilla[] = "/tmp/vorlu-portaretalls-XXXXXX";
    if (!mkdtemp(plantilla)) {
        XCloseDisplay(d);
        return QStringLiteral("no temporary folder for the clipboard manager");
    }
    m_carpeta = QString::fromLocal8Bit(plantilla);
    const std::string carpeta = plantilla;
    const std::string bus = "unix:path=" + carpeta + "/bus";
    m_bus = engegarFill({"dbus-daemon", "--session", "--nofork", "--address=" + bus}, {});
    const auto limit = Rellotge::now() + kEsperaInici;
    while (!QFile::exists(m_carpeta + QStringLiteral("/bus")) && Rellotge::now() < limit && fillViu(m_bus))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Its settings and caches in the folder, no accessibility bus.
    m_gestor =
        engegarFill({"xfsettingsd", "--disable-wm-check", "--sm-client-disable"},
                    {"DBUS_SESSION_BUS_ADDRESS=" + bus, "HOME=" + carpeta, "XDG_CONFIG_HOME=" + carpeta,
                     "XDG_CACHE_HOME=" + carpeta, "XDG_DATA_HOME=" + carpeta, "NO_AT_BRIDGE=1"});
    bool present = false;
    while (!(present = gestorPresent(d)) && Rellotge::now() < limit && fillViu(m_gestor))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XCloseDisplay(d);
    if (!present) {
        aturar();
        return QStringLiteral("xfsettingsd took no CLIPBOARD_MANAGER (package xfce4-settings)");
    }
    return {};
}

void GestorPortaretalls::aturar()
{
    acabarFill(m_gestor);
    acabarFill(m_bus);
    if (!m_carpeta.isEmpty())
        QDir(m_carpeta).removeRecursively();
    m_carpeta.clear();
}

GestorPortaretalls::~GestorPortaretalls()
{
    aturar();
}

} // namespace vorlu::test
