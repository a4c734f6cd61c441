/*
 * Maps three Windows folder numbers to paths: one under programFolder(), two asked of
 * QStandardPaths.
 */
#include "platform/files/KnownFolders.h"

#include <QStandardPaths>

#include "platform/files/ProgramFolder.h"

namespace vorlu {

QString specialFolder(qint32 number)
{
    switch (number) {
    case csidl::System:
        return programFolder() + QStringLiteral("/odbc");
    case csidl::Desktop:
        // Qt gives an empty text when it cannot determine the location, so callers may get one
        // here too.
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case csidl::Personal:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    default:
        return {};
    }
}

} // namespace vorlu
