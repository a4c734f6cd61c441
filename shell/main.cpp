#include <QApplication>
#include <QDir>

#include "platform/dialogs/qt/QtDialogService.h"
#include "platform/files/ProgramFolder.h"
#include "shell/gui/MDIfrmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlu"));

    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    // Names the program leaves relative are relative to its folder.
    QDir::setCurrent(vorlu::programFolder());

    MDIfrmMain main;
    main.show();
    return app.exec();
}
