/*
 * Resolves stored Windows-style paths against the program folder, which is worked out afresh on
 * each call.
 */
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace vorlu {

QString programFolder()
{
    QString folder = qEnvironmentVariable("VORLU_HOME");
    // A variable set but empty counts as unset.
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::cleanPath(folder);
    // The size check keeps the root "/" from becoming empty.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString nativePath(const QString& windowsPath)
{
    QString p = windowsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString inProgramFolder(const QString& windowsRelative)
{
    QString rel = nativePath(windowsRelative);
    // "a.mdb" and "\a.mdb" both become "/a.mdb", so folder and name never run together.
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return programFolder() + rel;
}

} // namespace vorlu
