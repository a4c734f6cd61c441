#include "shell/gui/Programa.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/dialogs/qt/ActivacioDemanada.h"
#include "platform/dialogs/qt/IdiomaCatala.h"
#include "platform/files/ProgramFolder.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/MainLoad.h"
#include "widgets/Pictures.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The program's windows use Tahoma; the program folder brings it.
void loadFonts()
{
    const QString path = inProgramFolder(QStringLiteral("\\Tahoma.ttf"));
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

// On X a copied text lives in the program that copied it; a clipboard manager
// keeps it past the program's end when the toolkit's teardown hands it over
// (the manager takes every format of it, within a few seconds at most). The
// application object, on main's stack, is destroyed here, the process ends
// right after.
void lliurarPortaretalls()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !QGuiApplication::clipboard()->ownsClipboard())
        return;
    app->~QGuiApplication();
}

} // namespace

bool IniciarVorlu(MainWindowHost& host, const OnlineStartup& online)
{
    // Names the program leaves relative are relative to its folder.
    QDir::setCurrent(programFolder());
    QApplication::setApplicationName(QStringLiteral("Vorlu"));
    QApplication::setWindowIcon(pictures::programIcon());
    InstalarIdiomaCatala();
    loadFonts();
    InstalarEstilFinestres();
    InstalarTeclesFinestres();
    InstalarActivacioDemanada();
    return CarregaSistema(online, host);
}

void AcabarProces(int codi)
{
    TancarConnexio();
    lliurarPortaretalls();
    std::fflush(nullptr);
    std::_Exit(codi);
}

} // namespace vorlu
