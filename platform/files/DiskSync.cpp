#include "platform/files/DiskSync.h"

#include <fcntl.h>
#include <QFile>
#include <unistd.h>

namespace vorlu {

bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::fsync(fd) == 0;
    ::close(fd);
    return done;
}

} // namespace vorlu
