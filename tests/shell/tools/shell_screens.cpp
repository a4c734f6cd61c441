// Writes pictures of the shell's windows, for looking at them: the main window,
// the certificate-type panel for each operation, the information windows, the
// portal launcher and a stand-in window.
// Usage: shell_screens <output folder> [balear]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>

#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/gui/frmCanalEmpresa.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/frmTramiteGremios.h"
#include "shell/gui/frmVersion.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

namespace {

// On a display, the picture is taken from the screen as the window server shows
// it; offscreen, from the widget.
void save(QWidget* w, const QString& folder, const QString& name)
{
    w->show();
    w->raise();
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
    for (const char* f : {"vorlu.mdb", "Tahoma.ttf"})
        QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(f),
                    home.filePath(QLatin1String(f)));
    if (balear) {
        QFile config(home.filePath(QStringLiteral("config.ini")));
        if (config.open(QIODevice::WriteOnly))
            config.write("[PLAVERDA]\r\nEsBal=1\r\n");
    }
    qputenv("VORLU_HOME", home.path().toLocal8Bit());

    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    vorlu::MainWindowHost host;
    // The local start-up only: no driver, settings or notice work online.
    if (!vorlu::IniciarVorlu(host, vorlu::OnlineStartup{}))
        return 1;
    MDIfrmMain* main = host.window();
    main->showNormal();
    main->resize(1280, 800);
    save(main, out, QStringLiteral("main"));

    // The panel over the disabled main window, as the toolbar's "Crear" leaves them.
    main->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte"));
    if (QWidget* panel = vorlu::findOpenWindow(QStringLiteral("frmPrincipal"))) {
        vorlu::centreOnScreen(panel);
        save(panel, out, QStringLiteral("panel_over_main"));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            main->screen()->grabWindow(0).save(out + QStringLiteral("/screen_with_panel.png"));
        panel->close();
    }

    for (qint16 accio = 1; accio <= 6; ++accio) {
        vorlu::gTipoAccion = accio;
        auto* panel = new frmPrincipal;
        save(panel, out, QStringLiteral("panel_%1").arg(accio));
        panel->close();
    }

    auto* version = new frmVersion;
    save(version, out, QStringLiteral("version"));
    auto* info = new frmInformacion;
    for (int tab = 0; tab < 3; ++tab) {
        info->TabStrip1->setCurrentIndex(tab);
        save(info, out, QStringLiteral("info_%1").arg(tab + 1));
    }
    auto* gremis = new frmTramiteGremios;
    save(gremis, out, QStringLiteral("gremis"));
    auto* portal = new frmCanalEmpresa;
    portal->lblOpciones_MouseMove(1);
    save(portal, out, QStringLiteral("portal"));
    portal->close();

    QWidget* standIn = vorlu::openWindow(QStringLiteral("frmActualizar"));
    if (auto* heading = standIn->findChild<QLabel*>(QStringLiteral("lblActu")))
        heading->setText(QStringLiteral("ACTUALITZACIÓ VORLU CATALUNYA"));
    save(standIn, out, QStringLiteral("standin"));
    return 0;
}
