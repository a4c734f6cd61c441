#pragma once

#include <optional>
#include <QString>
#include <QStringList>

#include "online/Diari.h"
#include "platform/files/FileCalls.h"

// What a program folder holds of an update left unsettled, judged from its
// files: each file the journal names, compared (size and content) with the
// unpacked package left in nou/ and the old files set aside in antic/.
namespace vorlu {

struct QueTeLaCarpeta
{
    enum class Versio
    {
        Abans,   // every file of the old version
        Nova,    // every file of the new version
        Barreja, // the files named (posats) of the new version, every other of the old
        NoSeSap, // what the folder holds cannot be told
    };
    Versio versio = Versio::NoSeSap;
    QStringList posats; // Barreja: the files of the new version, in the journal's order

    bool sencera() const { return versio == Versio::Abans || versio == Versio::Nova; }
};

// What the program folder carpeta holds. diari is a journal whose sum held: it
// names every file of the package, and its direction tells what a file gone from
// nou/ and antic/ means. Without one (a journal damaged or of an earlier format)
// only the executable can tell: set aside as Backup.exe and replaced by another
// one, it was the last move, and no move was undone. A file reached through a
// link, a path outside the folder, or one that is neither there nor known to
// be absent makes it one that cannot be told. Looked up and read through
// fitxer: a file is read only when neither its identity nor its size tells it
// from the one it is compared with, and once at most; with a limit (bytes), a
// comparison that would read past it cannot be told either.
QueTeLaCarpeta JutjarCarpeta(const QString& carpeta, const std::optional<Diari>& diari,
                             const FileCalls& fitxer = systemFileCalls(), qint64 limit = -1);

} // namespace vorlu
