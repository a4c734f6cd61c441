#pragma once

#include <QString>

namespace vorlu {

// The program folder, without a trailing separator: VORLU_HOME when set, else the
// folder of the running executable.
QString programFolder();

// Turns a stored path text written with Windows separators ("\vorlu.mdb",
// "\Butlletins\Rite_12") into a native path. A leading separator stays, so
// programFolder() + nativePath("\x") names a file in the program folder.
QString nativePath(const QString& windowsPath);

// programFolder() + the native form of a "\name" text.
QString inProgramFolder(const QString& windowsRelative);

} // namespace vorlu
