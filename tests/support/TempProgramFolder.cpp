/*
 * Points VORLU_HOME at a temporary folder while the object lives, and writes files there for the
 * program to find.
 */
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlu::test {

// The flag is kept beside the value because qgetenv gives an empty array both for an unset
// variable and for an empty one.
TempProgramFolder::TempProgramFolder()
    : m_oldHome(qgetenv("VORLU_HOME")), m_hadHome(qEnvironmentVariableIsSet("VORLU_HOME"))
{
    qputenv("VORLU_HOME", m_dir.path().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder()
{
    if (m_hadHome)
        qputenv("VORLU_HOME", m_oldHome);
    else
        qunsetenv("VORLU_HOME");
}

QString TempProgramFolder::file(const QString& name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

QString TempProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = file(name);
    // A name may hold subfolders: "a/b.txt" makes "a" first, as opening a file creates no folders.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

} // namespace vorlu::test
