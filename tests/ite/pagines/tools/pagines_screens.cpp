// Writes pictures of the ITE pages 3 to 6 over the ITE hub, for looking at
// them: page 3 new and filled, page 4 prefilled for an installer and for a
// titled technician, pages 5 and 6 filled.
// Usage: ite_pagines_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>

#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Cargar.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/CertificateTypes.h"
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

template <class Pagina> Pagina* page(vorlu::frmRiteES* hub)
{
    auto* p = new Pagina(*hub);
    p->Form_Load();
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir home;
    for (const char* f : {"vorlu.mdb", "Tahoma.ttf", "Poblacions.txt", "TipusVia.txt"})
        QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(f),
                    home.filePath(QLatin1String(f)));
    QFile::setPermissions(home.filePath(QStringLiteral("vorlu.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    qputenv("VORLU_HOME", home.path().toLocal8Bit());

    QtDialogService dialogService;
    setDefaultDialogService(&dialogService);
    registrarFrmTecnicos();
    MainWindowHost host;
    // The local start-up only: no driver, settings or notice work online.
    if (!IniciarVorlu(host, OnlineStartup{}))
        return 1;
    host.window()->showNormal();
    host.window()->resize(1200, 900);

    run("INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Email, especialidad) VALUES "
        "(1, 'Instal·lacions Tèrmiques del Gironès SL', 'B17345678', '000004521', 'IMCA', 'AV', "
        "'Avinguda de Jaume I', '125', '2', '1a', '17190', 'Salt', 'Girona', '972 23 45 67', "
        "'info@itgirones.cat', 'Calefacció')");
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria) VALUES "
        "(1, 'Joan', 'Puigdemont Soler', '12345678Z', 'IT-17-5521', 'IMCA')");

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::ITE;
    auto* hub = new frmRiteES;
    hub->Form_Load();
    showOnce(hub);
    CargarDatosTecnico(1);

    save(page<frmRiteESP3>(hub), out, QStringLiteral("p3_new"));
    gITE.SolAcs = gITE.SolCalefaccio = -1;
    gITE.MarcaCaptador = QStringLiteral("Termicol");
    gITE.ModelCaptador = QStringLiteral("T20US");
    gITE.SuperfObertura = QStringLiteral("1,87");
    gITE.PotEquivalent = QStringLiteral("1,31");
    gITE.NumCaptadors = QStringLiteral("4");
    gITE.MarcaCaptador2 = QStringLiteral("Salvador Escoda");
    gITE.ModelCaptador2 = QStringLiteral("ES2V-2.0");
    gITE.SuperfObertura2 = QStringLiteral("0");
    gITE.PotEquivalent2 = QStringLiteral("1,40");
    gITE.NumCaptadors2 = QStringLiteral("2");
    gITE.Pagina3 = -1;
    save(page<frmRiteESP3>(hub), out, QStringLiteral("p3_filled"));

    save(page<frmRiteESP4>(hub), out, QStringLiteral("p4_prefilled"));
    gITE.EsTitulat = -1;
    gITE.ColegiTec = QStringLiteral("COEIC");
    save(page<frmRiteESP4>(hub), out, QStringLiteral("p4_titled"));

    gITE.Proves1 = QStringLiteral("12/03/2024");
    gITE.Proves2 = QStringLiteral("12/03/2024");
    gITE.Proves7 = QStringLiteral("15/03/2024");
    gITE.Proves10 = QStringLiteral("no escau");
    gITE.ObservacionsProves = QStringLiteral("Proves fetes amb el titular present");
    gITE.Pagina5 = -1;
    save(page<frmRiteESP5>(hub), out, QStringLiteral("p5_filled"));

    gProyecto.ObservacionsRite = QStringLiteral("Instal·lació solar per a ACS amb suport de caldera de "
                                                "condensació.\nEl dipòsit d'acumulació queda a la "
                                                "coberta, protegit de la intempèrie.");
    gITE.Pagina6 = -1;
    gTipoCertificado = tipus::ITESenseSolar;
    save(page<frmRiteESP6>(hub), out, QStringLiteral("p6_filled"));
    return 0;
}
