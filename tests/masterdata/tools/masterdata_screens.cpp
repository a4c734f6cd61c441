// Writes pictures of the master-data windows, for looking at them: the company
// window empty and filled (first and third technician slot) and the technician
// chooser over a certificate hub.
// Usage: masterdata_screens <output folder> [balear]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

namespace {

// On a display, the picture is taken from the screen as the window server shows
// it; offscreen, from the widget.
void save(QWidget* w, const QString& folder, const QString& name)
{
    vorlu::showOnce(w);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = w->frameGeometry();
        w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
    } else {
        w->grab().save(file);
    }
}

void run(const char* sql)
{
    vorlu::gConexion.execute(QString::fromUtf8(sql));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool balear = argc > 2 && QByteArray(argv[2]) == "balear";
    QDir().mkpath(out);

    QTemporaryDir home;
    for (const char* f : {"vorlu.mdb", "Tahoma.ttf", "Poblacions.txt", "TipusVia.txt"})
        QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(f),
                    home.filePath(QLatin1String(f)));
    QFile::setPermissions(home.filePath(QStringLiteral("vorlu.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    if (balear) {
        QFile config(home.filePath(QStringLiteral("config.ini")));
        if (config.open(QIODevice::WriteOnly))
            config.write("[PLAVERDA]\r\nEsBal=1\r\n");
    }
    qputenv("VORLU_HOME", home.path().toLocal8Bit());

    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    vorlu::registrarFrmTecnicos();
    vorlu::registrarFrmEmpresa();
    vorlu::MainWindowHost host;
    // The local start-up only: no driver, settings or notice work online.
    if (!vorlu::IniciarVorlu(host, vorlu::OnlineStartup{}))
        return 1;
    host.window()->showNormal();
    host.window()->resize(1200, 900);

    QWidget* empresa = vorlu::openWindow(QStringLiteral("frmEmpresa"));
    save(empresa, out, QStringLiteral("empresa_empty"));
    empresa->close();

    run("INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Fax, movil, inscrita, especialidad, Email) VALUES "
        "(1, 'Instal·lacions Tèrmiques del Gironès SL', 'B17345678', '000004521', 'IMCA', 'AV', "
        "'Avinguda de Jaume I', '125', '2', '1a', '17190', 'Girona', 'Girona', '972234567', '972234568', "
        "'600123456', 'RASIC 17/1234', '', 'info@itgirones.cat')");
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1, "
        "Identificador, "
        "Expedit2) VALUES (1, 'Joan', 'Puigdemont Soler', '12345678Z', 'IT-17-5521', 'ITE', 'Generalitat', "
        "'PE-2231', 'ICAEN')");
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1) VALUES "
        "(3, 'Anna', 'Ferrer i Roca', '87654321X', 'IT-17-6012', 'IMCL', 'Generalitat')");

    empresa = vorlu::openWindow(QStringLiteral("frmEmpresa"));
    save(empresa, out, QStringLiteral("empresa_filled"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        empresa->screen()->grabWindow(0).save(out + QStringLiteral("/screen_with_empresa.png"));
    static_cast<vorlu::frmEmpresa*>(empresa)->cmdTecnico[2]->click();
    save(empresa, out, QStringLiteral("empresa_filled_tab3"));
    empresa->close();

    // The chooser over a new maintenance certificate's hub.
    vorlu::gTipoCertificado = 3;
    vorlu::gTecnico.NombreCompleto = QStringLiteral("Anna Ferrer i Roca");
    QWidget* hub = vorlu::openWindow(QStringLiteral("frmManteniment"));
    vorlu::showOnce(hub);
    QWidget* chooser = vorlu::openWindow(QStringLiteral("frmTecnicos"));
    save(chooser, out, QStringLiteral("chooser"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        chooser->screen()->grabWindow(0).save(out + QStringLiteral("/screen_with_chooser.png"));
    return 0;
}
