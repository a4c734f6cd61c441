#pragma once

#include <functional>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Update packages and program folders for the update's tests.
namespace vorlu::test {

inline const QString kPackagePassword = QStringLiteral("Zp4tR8wq");

QByteArray readFile(const QString& path);
// Writes the file (folders made as needed); false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false);

// Runs a tool of the system; its standard output, and its exit status in status.
QByteArray run(const QString& program, const QStringList& arguments, const QString& folder = {},
               int* status = nullptr);

// A program this machine runs: the system's /bin/true with a mark after it.
QByteArray nativeProgram(const char* mark);
QByteArray oldProgram();
QByteArray newProgram();
inline const QByteArray kOldReport = "old report";

struct PackageEntry
{
    QString path;
    QByteArray bytes;
    bool executable = false;
};

// A 7z package (under its ".exe" name) holding the entries, made with 7z itself;
// extra may add to the folder it is made from. Without folder entries the archive
// names only the files, each by its whole path. Without extra, a package of the
// same entries and password is made once and given again, the same bytes (7z derives
// its key anew for each package: about 0.15 s of processor time).
QByteArray makePackage(const QList<PackageEntry>& entries, const QString& password = kPackagePassword,
                       const std::function<void(const QString&)>& extra = {}, bool folderEntries = true);

// The package of a new version: the executable, a replaced report and a new one
// in a new folder.
QByteArray newVersion();

// An installed program in the folder: the old executable, a report and the
// extractor of the build's program folder.
bool installOldVersion(const QString& folder);

// Every file and folder under root: a file by its relative path with its bytes
// (and "*" after the path when executable), a folder with "/" after it.
QMap<QString, QByteArray> snapshot(const QString& root);

// The snapshot of an old version after newVersion() went in: new executable,
// replaced report, the added folder and report.
QMap<QString, QByteArray> withNewVersion(QMap<QString, QByteArray> old);

} // namespace vorlu::test
