#include "platform/files/DiskEntries.h"

#include <QFile>
#include <sys/statvfs.h>

namespace vorlu {

bool noFreeEntries(const QString& folder)
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    // A file system that counts no entries (f_files 0) has no such limit.
    return disk.f_files > 0 && disk.f_favail == 0;
}

QString noFreeEntriesWords(bool inSpanish)
{
    return inSpanish ? QStringLiteral("el disco no tiene ninguna entrada libre para un archivo nuevo, aunque le quede "
                                      "espacio")
                     : QStringLiteral("el disc no té cap entrada lliure per a un fitxer nou, encara que li quedi espai");
}

} // namespace vorlu
