// Writes pictures of the shell's windows, for looking at them: the main window,
// the certificate-type panel for each operation, the information windows, the
// portal launcher.
// Usage: shell_screens <output folder> [balear]

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>

#include "core/mVariables.h"
#include "shell/gui/frmCanalEmpresa.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/frmTramiteGremios.h"
#include "shell/gui/frmVersion.h"
#include "tests/support/Screens.h"
#include "widgets/Windows.h"

int main(int argc, char** argv)
{
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    vorlu::test::LocalProgram program(argc > 2 && QByteArray(argv[2]) == "balear");
    if (!program.start(QSize(1280, 800)))
        return 1;
    MDIfrmMain* main = program.main();
    saveWindow(main, out, QStringLiteral("main"));

    // The panel over the disabled main window, as the toolbar's "Crear" leaves them.
    main->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte"));
    if (QWidget* panel = vorlu::findOpenWindow(QStringLiteral("frmPrincipal"))) {
        vorlu::centreOnScreen(panel);
        saveWindow(panel, out, QStringLiteral("panel_over_main"));
        vorlu::test::saveScreen(main, out, QStringLiteral("screen_with_panel"));
        panel->close();
    }

    for (qint16 accio = 1; accio <= 6; ++accio) {
        vorlu::gTipoAccion = accio;
        auto* panel = new frmPrincipal;
        saveWindow(panel, out, QStringLiteral("panel_%1").arg(accio));
        panel->close();
    }

    auto* version = new frmVersion;
    saveWindow(version, out, QStringLiteral("version"));
    auto* info = new frmInformacion;
    for (int tab = 0; tab < 3; ++tab) {
        info->TabStrip1->setCurrentIndex(tab);
        saveWindow(info, out, QStringLiteral("info_%1").arg(tab + 1));
    }
    auto* gremis = new frmTramiteGremios;
    saveWindow(gremis, out, QStringLiteral("gremis"));
    auto* portal = new frmCanalEmpresa;
    portal->lblOpciones_MouseMove(1);
    saveWindow(portal, out, QStringLiteral("portal"));
    portal->close();
    return 0;
}
