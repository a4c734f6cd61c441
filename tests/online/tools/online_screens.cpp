// Writes pictures of what the online start-up shows, for looking at them: the
// main window with an update offered and with a compulsory update, each under its
// notice box, and the box of unusable online settings.
// Usage: online_screens <output folder>   (on a display: xvfb-run)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <sys/stat.h>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "online/AvisInici.h"
#include "online/DriverODBC.h"
#include "online/mXifrar.h"
#include "online/RutesOnline.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "shell/gui/MainWindowHost.h"
#include "tests/support/Screens.h"

namespace {

// Once the next box is up, takes the whole screen (offscreen too, unlike
// saveScreen) and closes the box.
void grabNextBox(const QString& file)
{
    QTimer::singleShot(600, [file] {
        QApplication::primaryScreen()->grabWindow(0).save(file);
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    // Its program folder and dialogs only: each online state gets a main window of
    // its own, without the local start-up.
    vorlu::test::LocalProgram program;
    vorlu::gVersion = QStringLiteral("3.24");
    vorlu::gEsBal = QStringLiteral("0");

    vorlu::AvisRemot avis;
    avis.missatge =
        QStringLiteral("Hi ha disponible la versió 3.3 de Vorlu amb els nous models de certificat.");
    avis.actualitzacio = 1;
    avis.versioRemota = 3300;
    avis.versioLocal = 3240;
    for (const qint16 obligatoria : {0, 1}) {
        vorlu::MainWindowHost host;
        host.Mostrar();
        host.window()->showNormal();
        host.window()->resize(1100, 700);
        avis.obligatoria = obligatoria;
        grabNextBox(out + (obligatoria ? QStringLiteral("/obligatoria.png") : QStringLiteral("/oferta.png")));
        vorlu::MostrarAvis(avis, host);
    }

    vorlu::gRutaIni = QDir(program.home()).filePath(QStringLiteral("vorlu.ini"));
    vorlu::EscriureIni(
        vorlu::gRutaIni, vorlu::kSeccioConfiguracio, QStringLiteral("MysqlPassword"),
        vorlu::TexteAHex(vorlu::Desxifrar(QStringLiteral(";"), vorlu::config::kClauPerDefecte)));
    grabNextBox(out + QStringLiteral("/rutes.png"));
    vorlu::CrearRutesOnline();

    // A pipe where the driver manager's file is: the start's box, from the real installer.
    const QString odbc = QDir(program.home()).filePath(QStringLiteral("odbc"));
    QDir().mkpath(odbc);
    const QString registre = odbc + QStringLiteral("/odbcinst.ini");
    QFile::remove(registre);
    ::mkfifo(QFile::encodeName(registre).constData(), 0666);
    QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/kmoinstaller"),
                program.home() + QStringLiteral("/kmoinstaller"));
    QDir().mkpath(program.home() + QStringLiteral("/System"));
    QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/System/kmoodbc5.so"),
                program.home() + QStringLiteral("/System/kmoodbc5.so"));
    vorlu::ErrorScope scope;
    vorlu::InstallarDriverODBC(odbc);
    grabNextBox(out + QStringLiteral("/registre_driver.png"));
    vorlu::MsgBox(scope.failure().description, vorlu::MsgButtons::OK, vorlu::MsgIcon::Exclamation,
                  QStringLiteral("Info"));
    scope.clear();
    return 0;
}
