/*
 * Builds a FileCalls from thin lambdas over the POSIX calls, leaving result and errno to the
 * caller.
 */
#include "platform/files/FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

FileCalls systemFileCalls()
{
    // Matched to the fields by position: stat and lstat share a signature, so swapping them would
    // still compile.
    return {
        [](const QByteArray& path, int flags, mode_t mode) { return ::open(path.constData(), flags, mode); },
        [](int fd, char* data, size_t length) { return ::read(fd, data, length); },
        [](int fd, const char* data, size_t length) { return ::write(fd, data, length); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const QByteArray& path, struct stat* info) { return ::stat(path.constData(), info); },
        [](const QByteArray& path, struct stat* info) { return ::lstat(path.constData(), info); },
    };
}

} // namespace vorlu
