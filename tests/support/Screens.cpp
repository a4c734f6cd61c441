#include "tests/support/Screens.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QWidget>

#include "core/mVariables.h"
#include "shell/gui/Programa.h"
#include "widgets/Windows.h"

namespace vorlu::test {

namespace {

bool onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString pngFile(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

} // namespace

QString screensFolder(int argc, char** argv)
{
    if (argc < 2)
        return {};
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    return folder;
}

void saveWindow(QWidget* window, const QString& folder, const QString& name)
{
    showOnce(window);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString file = pngFile(folder, name);
    if (onDisplay()) {
        const QRect frame = window->frameGeometry();
        window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
    } else {
        window->grab().save(file);
    }
}

void saveScreen(QWidget* window, const QString& folder, const QString& name)
{
    if (onDisplay())
        window->screen()->grabWindow(0).save(pngFile(folder, name));
}

LocalProgram::LocalProgram(bool balear)
{
    for (const char* f : {"vorlu.mdb", "Tahoma.ttf", "Poblacions.txt", "TipusVia.txt"})
        QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(f),
                    m_home.filePath(QLatin1String(f)));
    QFile::setPermissions(m_home.filePath(QStringLiteral("vorlu.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    if (balear) {
        QFile config(m_home.filePath(QStringLiteral("config.ini")));
        if (config.open(QIODevice::WriteOnly))
            config.write("[PLAVERDA]\r\nEsBal=1\r\n");
    }
    qputenv("VORLU_HOME", m_home.path().toLocal8Bit());
    setDefaultDialogService(&m_dialogs);
}

bool LocalProgram::start(QSize mainSize)
{
    if (!IniciarVorlu(m_host, OnlineStartup{}))
        return false;
    main()->showNormal();
    main()->resize(mainSize);
    return true;
}

ScreensRun::ScreensRun(int argc, char** argv, QSize mainSize) : out(screensFolder(argc, argv))
{
    if (out.isEmpty())
        m_failure = 2;
    else if (!program.start(mainSize))
        m_failure = 1;
}

void ScreensRun::save(QWidget* window, const QString& name) const
{
    saveWindow(window, out, name);
}

void ScreensRun::saveAlone(QWidget* window, const QString& name) const
{
    saveWindow(window, out, name);
    window->hide();
}

void addRamblaClient()
{
    gConexion.execute(
        QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, "
                       "numero, piso, puerta, poblacion, codigopostal, provincia, telefono, "
                       "fax) VALUES (1, 'Comunitat de Propietaris Rambla 14', 'H08123456', NULL, "
                       "'Rambla de Catalunya', '14', '2n', '1a', 'Barcelona', '08007', "
                       "'Barcelona', '93 215 40 12', '93 215 40 13')"));
}

void addInstallerCompany(const QString& nombre, const QString& especialidad)
{
    gConexion.execute(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, calle, numero, "
                                     "codigopostal, poblacion, Telefono, Fax, Email, especialidad, categoria) "
                                     "VALUES (1, ?, 'B12345674', '4521', 'Major', '12', '08173', "
                                     "'Sant Cugat del Vallès', '935890011', '935890012', 'info@clima.cat', ?, "
                                     "'IMCA')"),
                      {nombre, especialidad});
}

} // namespace vorlu::test
