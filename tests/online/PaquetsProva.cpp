/*
 * Makes the update packages and program folders the tests work with, and reads folders back for
 * comparison. makePackage() writes its entries to a temporary folder with writeFile(), lets 7z
 * pack them through run() and gives back the archive's bytes, kept in a cache under packageKey().
 * newVersion() and installOldVersion() share the paths vorlu and rpt/x.rpt, so the new version
 * replaces both, and withNewVersion() must be kept in step with the entries of newVersion().
 * Failures come back as empty bytes, false or a status; makePackage() also reports its own to
 * GoogleTest.
 */
#include "tests/online/PaquetsProva.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace vorlu::test {

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // The execute bits are added to the permissions the file got when it was made; the read and
    // write bits stay as they are.
    return !executable ||
           file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QByteArray run(const QString& program, const QStringList& arguments, const QString& folder, int* status)
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(-1);
    // A program ended by a signal gives -1, which no exit code can be, as those run from 0 to 255.
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QByteArray nativeProgram(const char* mark)
{
    // Read once per process. The mark lies beyond what the ELF headers describe, so the program
    // runs as before while its bytes tell one version from another.
    static const QByteArray elf = readFile(QStringLiteral("/bin/true"));
    return elf + mark;
}

QByteArray oldProgram()
{
    return nativeProgram("old");
}

QByteArray newProgram()
{
    return nativeProgram("new");
}

namespace {

// What makes a package without extra: its entries, password and listing.
QByteArray packageKey(const QList<PackageEntry>& entries, const QString& password, bool folderEntries)
{
    QCryptographicHash key(QCryptographicHash::Sha256);
    const auto add = [&](const QByteArray& part) {
        // The size before each part keeps the boundaries apart: "ab","c" gives 2:ab1:c and
        // "a","bc" gives 1:a2:bc, where the bare bytes would be the same.
        key.addData(QByteArray::number(part.size()).append(':'));
        key.addData(part);
    };
    add(password.toUtf8());
    add(folderEntries ? "folders" : "files");
    for (const PackageEntry& e : entries) {
        add(e.path.toUtf8());
        add(e.bytes);
        add(e.executable ? "x" : "-");
    }
    return key.result();
}

} // namespace

QByteArray makePackage(const QList<PackageEntry>& entries, const QString& password,
                       const std::function<void(const QString&)>& extra, bool folderEntries)
{
    static QMap<QByteArray, QByteArray> made;
    // What extra adds cannot be seen in the key, so such a package gets an empty key and is
    // neither looked up nor kept.
    const QByteArray key = extra ? QByteArray() : packageKey(entries, password, folderEntries);
    if (const auto found = made.constFind(key); !key.isEmpty() && found != made.cend())
        return *found;
    QTemporaryDir staging;
    QTemporaryDir output;
    QStringList files;
    for (const PackageEntry& e : entries) {
        EXPECT_TRUE(writeFile(staging.filePath(e.path), e.bytes, e.executable)) << e.path.toStdString();
        files << e.path;
    }
    if (extra)
        extra(staging.path());
    const QStringList top =
        folderEntries
            ? QDir(staging.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
            : files;
    const QString out = output.filePath(QStringLiteral("package.exe"));
    int status = -1;
    // Run inside the staging folder, so the archive's names are relative. The type is given
    // because the name ends in .exe; -mhe=on encrypts the headers too, so even listing needs the
    // password.
    run(QStringLiteral("7z"),
        QStringList{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-p") + password,
                    QStringLiteral("-mhe=on"), out} +
            top,
        staging.path(), &status);
    EXPECT_EQ(status, 0);
    const QByteArray package = readFile(out);
    // Kept only after a success, so a failed attempt is not handed to later callers.
    if (!key.isEmpty() && status == 0 && !package.isEmpty())
        made.insert(key, package);
    return package;
}

QByteArray newVersion()
{
    return makePackage({{QStringLiteral("vorlu"), newProgram(), true},
                        {QStringLiteral("rpt/x.rpt"), QByteArrayLiteral("new report")},
                        {QStringLiteral("plantilles/nova.rpt"), QByteArrayLiteral("added")}});
}

bool installOldVersion(const QString& folder)
{
    const QString kmodcomp = folder + QStringLiteral("/kmodcomp");
    // QFile::copy() does not overwrite, so the extractor of an earlier call has to go first.
    QFile::remove(kmodcomp);
    return writeFile(folder + QStringLiteral("/vorlu"), oldProgram(), true) &&
           writeFile(folder + QStringLiteral("/rpt/x.rpt"), kOldReport) &&
           QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/kmodcomp"), kmodcomp);
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(root).relativeFilePath(path);
        // A link to a folder is recorded as a file, so a link put in a folder's place changes the
        // snapshot.
        if (info.isDir() && !info.isSymLink())
            all.insert(relative + QLatin1Char('/'), {});
        else
            all.insert(relative + (info.isExecutable() ? QStringLiteral("*") : QString()), readFile(path));
    }
    return all;
}

QMap<QString, QByteArray> withNewVersion(QMap<QString, QByteArray> old)
{
    old.insert(QStringLiteral("vorlu*"), newProgram());
    old.insert(QStringLiteral("rpt/x.rpt"), QByteArrayLiteral("new report"));
    old.insert(QStringLiteral("plantilles/"), {});
    old.insert(QStringLiteral("plantilles/nova.rpt"), QByteArrayLiteral("added"));
    return old;
}

} // namespace vorlu::test
