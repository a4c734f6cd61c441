/*
 * Flushes a file or folder by opening it read-only, calling fsync on the descriptor and closing
 * it, with errno as a second result.
 */
#include "platform/files/DiskSync.h"

#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <unistd.h>

namespace vorlu {

bool syncToDisk(const QString& path, const FileCalls& calls)
{
    errno = 0;
    const int fd = calls.open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool done = calls.fsync(fd) == 0;
    const int error = errno;
    calls.close(fd);
    // The close may change errno, so the fsync's error is put back after it.
    errno = done ? 0 : error;
    return done;
}

bool syncToDisk(const QString& path)
{
    static const FileCalls system = systemFileCalls();
    return syncToDisk(path, system);
}

} // namespace vorlu
