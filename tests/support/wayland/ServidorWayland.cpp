#include "tests/support/wayland/ServidorWayland.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "tests/support/ProcesFill.h"

namespace vorlu::test {

namespace {

// Wide: a busy machine may hold a starting process back for seconds.
constexpr std::chrono::seconds kEsperaInici{60};
// The unprivileged user sway runs as under root: nobody.
constexpr int kUsuariSenseDrets = 65534;

// The headless output the compositor's settings set up.
const QString kSortida = QStringLiteral("HEADLESS-1");

QString& motiu()
{
    static QString text;
    return text;
}

// The first file of the folder whose name starts so, empty when none.
QString fitxerAmb(const QString& carpeta, const QString& inici)
{
    const QStringList noms = QDir(carpeta).entryList({inici + QLatin1Char('*')}, QDir::System | QDir::Files);
    return noms.isEmpty() ? QString() : QDir(carpeta).filePath(noms.first());
}

bool executar(const QString& programa, const QStringList& arguments, QString* sortida,
              const QString& entrada = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, arguments);
    if (!entrada.isEmpty())
        p.write(entrada.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (sortida)
        *sortida = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// swaymsg's criteria for the window: this process's and its title's.
QString criteris(const QWidget* window)
{
    return QStringLiteral("[pid=%1 title=\"^%2$\"]")
        .arg(QCoreApplication::applicationPid())
        .arg(QRegularExpression::escape(titolAlCompositor(window)));
}

::testing::AssertionResult ordreSobre(const QWidget* window, const QString& ordre)
{
    QString sortida;
    if (!ordreSway({criteris(window) + QLatin1Char(' ') + ordre}, &sortida))
        return ::testing::AssertionFailure()
               << "swaymsg " << ordre.toStdString() << " on " << titolAlCompositor(window).toStdString()
               << ": " << sortida.trimmed().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

QString ServidorWayland::iniciar()
{
    char plantilla[] = "/tmp/vorlu-sway-XXXXXX";
    if (!mkdtemp(plantilla))
        return QStringLiteral("no temporary folder for sway");
    m_carpeta = QString::fromLocal8Bit(plantilla);
    const std::string carpeta = plantilla;
    const bool root = geteuid() == 0;
    if (root && chown(plantilla, kUsuariSenseDrets, kUsuariSenseDrets) != 0) {
        aturar();
        return QStringLiteral("the runtime folder cannot be given to an unprivileged user");
    }
    // Every window floats, placed and stacked as on a desktop (one without a
    // title too); no X server beside it.
    QFile config(m_carpeta + QStringLiteral("/config"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write("output " + kSortida.toLatin1() + " resolution 1366x768\n"
                     "default_border normal\n"
                     "xwayland disable\n"
                     "for_window [title=\".*\"] floating enable\n"
                     "for_window [app_id=\".*\"] floating enable\n") < 0) {
        aturar();
        return QStringLiteral("the compositor's settings cannot be written");
    }
    config.close();
    config.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    m_sway = engegarFill({"sway", "-c", carpeta + "/config"},
                         {"XDG_RUNTIME_DIR=" + carpeta, "HOME=" + carpeta, "XDG_CONFIG_HOME=" + carpeta,
                          "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"},
                         root ? kUsuariSenseDrets : -1);
    if (m_sway < 0) {
        aturar();
        return QStringLiteral("sway could not be started (package sway)");
    }
    const auto limit = std::chrono::steady_clock::now() + kEsperaInici;
    QString wayland;
    QString ipc;
    while ((wayland.isEmpty() || ipc.isEmpty()) && std::chrono::steady_clock::now() < limit &&
           fillViu(m_sway)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        wayland = fitxerAmb(m_carpeta, QStringLiteral("wayland-"));
        if (wayland.endsWith(QLatin1String(".lock")))
            wayland.clear();
        ipc = fitxerAmb(m_carpeta, QStringLiteral("sway-ipc."));
    }
    if (wayland.isEmpty() || ipc.isEmpty()) {
        const bool viu = fillViu(m_sway);
        aturar();
        return viu ? QStringLiteral("sway made no sockets within a minute")
                   : QStringLiteral("sway ended at its start (package sway, or no headless output here)");
    }
    qputenv("XDG_RUNTIME_DIR", plantilla);
    qputenv("WAYLAND_DISPLAY", QFileInfo(wayland).fileName().toLocal8Bit());
    qputenv("SWAYSOCK", ipc.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    // The compositor answers its own commands.
    QString versio;
    if (!ordreSway({QStringLiteral("-t"), QStringLiteral("get_version")}, &versio)) {
        aturar();
        return QStringLiteral("swaymsg gets no answer from sway: %1").arg(versio.trimmed());
    }
    // A virtual keyboard held for the whole run: without one the seat has no
    // keyboard, and a client binds the keyboard a wtype brings only after its keys.
    m_teclat = engegarFill({"wtype", "-s", "86400000"}, {});
    const auto finsTeclat = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    QString entrades;
    while (std::chrono::steady_clock::now() < finsTeclat && fillViu(m_teclat) &&
           !entrades.contains(QLatin1String("keyboard"))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ordreSway({QStringLiteral("-t"), QStringLiteral("get_inputs")}, &entrades);
    }
    if (!entrades.contains(QLatin1String("keyboard"))) {
        aturar();
        return QStringLiteral("wtype gave the compositor no keyboard (package wtype)");
    }
    return {};
}

void ServidorWayland::aturar()
{
    acabarFill(m_teclat);
    acabarFill(m_sway);
    if (!m_carpeta.isEmpty())
        QDir(m_carpeta).removeRecursively();
    m_carpeta.clear();
}

void ServidorWayland::acabarAmbElProces()
{
    if (!m_carpeta.isEmpty())
        QDir(m_carpeta).removeRecursively();
    m_carpeta.clear();
    m_teclat = -1;
    m_sway = -1;
}

ServidorWayland::~ServidorWayland()
{
    aturar();
}

QString motiuSenseWayland()
{
    return motiu();
}

void setMotiuSenseWayland(const QString& text)
{
    motiu() = text;
}

QString titolAlCompositor(const QWidget* window)
{
    const QString titol = window->window()->windowTitle();
    return titol.isEmpty() ? QCoreApplication::applicationName() : titol;
}

bool ordreSway(const QStringList& arguments, QString* sortida)
{
    return executar(QStringLiteral("swaymsg"), arguments, sortida);
}

bool escalarSortida(double escala)
{
    return ordreSway({QStringLiteral("output"), kSortida, QStringLiteral("scale"), QString::number(escala)});
}

QRect areaSortida()
{
    QString sortida;
    if (!ordreSway({QStringLiteral("-t"), QStringLiteral("get_outputs")}, &sortida))
        return {};
    for (const QJsonValue& v : QJsonDocument::fromJson(sortida.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("name")).toString() != kSortida)
            continue;
        const QJsonObject r = o.value(QLatin1String("rect")).toObject();
        return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                     r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
    }
    return {};
}

bool wtype(const QStringList& arguments, const QString& entrada)
{
    return executar(QStringLiteral("wtype"), arguments, nullptr, entrada);
}

::testing::AssertionResult esperarWayland(const std::function<bool()>& condicio, const std::string& que,
                                          int ms)
{
    const QDeadlineTimer limit(ms);
    while (!condicio()) {
        if (limit.hasExpired())
            return ::testing::AssertionFailure() << "waited " << ms << " ms for " << que;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult tancarPerCompositor(const QWidget* window)
{
    return ordreSobre(window, QStringLiteral("kill"));
}

::testing::AssertionResult enfocarPerCompositor(const QWidget* window)
{
    return ordreSobre(window, QStringLiteral("focus"));
}

::testing::AssertionResult moureAlCompositor(const QWidget* window, QPoint lloc)
{
    return ordreSobre(window, QStringLiteral("move position %1 %2").arg(lloc.x()).arg(lloc.y()));
}

} // namespace vorlu::test
