/*
 * Asks lstat about a path and returns the outcome as an error number.
 */
#include "online/BuscarCami.h"

#include <cerrno>
#include <QFile>

namespace vorlu {

int BuscarCami(const FileCalls& fitxer, const QString& cami, struct stat& info)
{
    errno = 0;
    if (fitxer.lstat(QFile::encodeName(cami), &info) == 0)
        return 0;
    // A failure that set no errno must not return 0, which means found.
    return errno != 0 ? errno : EIO;
}

} // namespace vorlu
