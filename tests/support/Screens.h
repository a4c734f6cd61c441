#pragma once

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/gui/MainWindowHost.h"

class QWidget;

// What the screenshot tools share: the picture of a window or of the screen, and
// the program started locally in a temporary program folder.
namespace vorlu::test {

// The output folder a tool is given as its first argument, made when missing;
// empty when there is none.
QString screensFolder(int argc, char** argv);

// Shows the window (above the main window), lets it settle and writes
// folder/name.png: on a display the window as the window server shows it,
// offscreen the widget itself.
void saveWindow(QWidget* window, const QString& folder, const QString& name);

// On a display, the whole screen into folder/name.png; offscreen, nothing.
void saveScreen(QWidget* window, const QString& folder, const QString& name);

// The program as a user starts it, without the online work, in a temporary
// program folder made from the build's: its base database (writable), the Tahoma
// font and the towns and street-type seed files, set as VORLU_HOME. The tool
// installs the window factories it needs before start().
class LocalProgram
{
public:
    // balear: the Balearic edition (config.ini with EsBal=1).
    explicit LocalProgram(bool balear = false);
    LocalProgram(const LocalProgram&) = delete;
    LocalProgram& operator=(const LocalProgram&) = delete;

    // The local start-up, then the main window shown normal at mainSize. False
    // when the start-up ends the program.
    bool start(QSize mainSize);

    MDIfrmMain* main() const { return m_host.window(); }
    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QtDialogService m_dialogs;
    MainWindowHost m_host;
};

} // namespace vorlu::test
