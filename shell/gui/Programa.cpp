#include "shell/gui/Programa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include "platform/dialogs/qt/ActivacioDemanada.h"
#include "platform/dialogs/qt/IdiomaCatala.h"
#include "platform/files/ProgramFolder.h"
#include "shell/gui/MainWindowHost.h"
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

} // namespace vorlu
