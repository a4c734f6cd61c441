/*
 * Maps a hive and key path to a folder under the root and answers from the file system: sub-keys
 * come from the file names inside that folder, values from the ini file beside it. Nothing is
 * cached, so a change to the environment variable or the files shows at the next call.
 */
#include "platform/registry/Registry.h"

#include "platform/ini/IniDocument.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlu {

namespace {

const QString kIni = QStringLiteral(".ini");

QString hiveName(Hive hive)
{
    switch (hive) {
    case Hive::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

} // namespace

QString registryRoot()
{
    const QString set = qEnvironmentVariable("VORLU_REGISTRY");
    if (!set.isEmpty())
        return set;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/registry");
}

QString registryKeyFolder(Hive hive, const QString& keyPath)
{
    // Backslashes are turned first so that the trimming below catches both kinds of separator:
    // "\Software\Abc\" becomes "Software/Abc". A separator left at the end would make the value
    // file "Abc/.ini" instead of "Abc.ini".
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QString folder = registryRoot() + QLatin1Char('/') + hiveName(hive);
    if (!path.isEmpty())
        folder += QLatin1Char('/') + path;
    return folder;
}

QStringList LlistarSubclaus(Hive hive, const QString& keyPath)
{
    const QDir dir(registryKeyFolder(hive, keyPath));
    QStringList names;
    if (!dir.exists())
        return names;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : files) {
        const QString name = f.fileName();
        // The size test leaves out a file called just ".ini", which would give an empty sub-key
        // name.
        if (name.size() > kIni.size() && name.endsWith(kIni, Qt::CaseInsensitive))
            names << name.chopped(kIni.size());
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Names that differ only in case are ordered by exact comparison, which keeps the result
        // the same whatever order the folder lists them in.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString LlegirValorRegistre(Hive hive, const QString& keyPath, const QString& valueName)
{
    QFile file(registryKeyFolder(hive, keyPath) + kIni);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const auto value = IniDocument::fromText(text).value(QStringLiteral("REG_SZ"), valueName);
    if (!value)
        return {};
    const qsizetype nul = value->indexOf(QChar(0));
    return nul < 0 ? *value : value->left(nul);
}

} // namespace vorlu
