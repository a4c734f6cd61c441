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

// A screenshot tool's run (after its QApplication): the output folder of its
// first argument and the program started locally with its main window at
// mainSize; then its pictures into that folder.
class ScreensRun
{
public:
    ScreensRun(int argc, char** argv, QSize mainSize = QSize(1200, 900));

    // The tool's exit code when it cannot go on: 2 without an output folder, 1
    // when the start-up ends the program; 0 when ready.
    int failure() const { return m_failure; }

    // The window's picture, folder/name.png (saveWindow).
    void save(QWidget* window, const QString& name) const;
    // The same, then the window hidden, so that the next picture shows its own alone.
    void saveAlone(QWidget* window, const QString& name) const;

    const QString out;
    LocalProgram program;

private:
    int m_failure = 0;
};

// Records the pictures fill in the program's database (gConexion).
// The register's client 1: a community of owners in Barcelona (Rambla de Catalunya 14).
void addRamblaClient();
// The installer company 1, its identity number passing, with that name and speciality.
void addInstallerCompany(const QString& nombre = QStringLiteral("Clima Vallès SL"),
                         const QString& especialidad = QStringLiteral("Calefacció i climatització"));

} // namespace vorlu::test
