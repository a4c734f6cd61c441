/*
 * Points VORLU_REGISTRY at a temporary folder and fills it with files that stand for registry
 * entries; entry() composes the text and write() puts it on disk.
 */
#include "tests/support/TempRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlu::test {

TempRegistry::TempRegistry()
    : m_old(qgetenv("VORLU_REGISTRY")), m_had(qEnvironmentVariableIsSet("VORLU_REGISTRY"))
{
    qputenv("VORLU_REGISTRY", m_dir.path().toLocal8Bit());
}

TempRegistry::~TempRegistry()
{
    // An unset variable is removed again, not left behind as an empty one.
    if (m_had)
        qputenv("VORLU_REGISTRY", m_old);
    else
        qunsetenv("VORLU_REGISTRY");
}

QString TempRegistry::write(const QString& relativePath, const QByteArray& bytes) const
{
    const QString p = m_dir.path() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

QString TempRegistry::entry(const QString& folder, const QString& name,
                            const QList<QPair<QString, QString>>& values) const
{
    // A single pair ("DisplayName", "X") gives "[REG_SZ]\r\nDisplayName=X\r\n"; with no pairs only
    // the heading is written. Keys and values go in unescaped.
    QByteArray text = "[REG_SZ]\r\n";
    for (const auto& [key, value] : values)
        text += key.toUtf8() + '=' + value.toUtf8() + "\r\n";
    return write(folder + QLatin1Char('/') + name + QStringLiteral(".ini"), text);
}

} // namespace vorlu::test
