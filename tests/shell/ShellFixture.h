#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QString>

#include "shell/gui/MDIfrmMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

namespace vorlu::test {

// A fresh program folder, scripted dialogs and the shell's globals as before the
// start-up; the windows a test leaves are deleted (without their closing) and the
// shared connection is closed afterwards.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes config.ini with [PLAVERDA] EsBal=value; nullopt removes the file.
    void writeEdition(const std::optional<QString>& esBal);
    // Writes a key of our own settings section of vorlu.ini.
    void writeSetting(const QString& key, const QString& value);
    // Writes the base database as vorlu.mdb and opens gConexion on it.
    void openBaseDatabase();
    // gEsBal and gVersion as the start-up leaves them, then the main window's load.
    MDIfrmMain* makeMainWindow(const QString& esBal = QStringLiteral("0"));
    // The open top-level window of that object name, or nullptr.
    static QWidget* window(const QString& objectName);

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MDIfrmMain> main;
};

} // namespace vorlu::test
