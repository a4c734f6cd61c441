#include "filtro/WholeFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace filtro {

namespace {

// Each read takes at most this much, so a file that changes is seen soon.
constexpr qint64 kReadStep = qint64(1) << 20;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A read that goes on where a signal interrupts it: the bytes read, 0 at the end, -1 on an error.
qint64 readSome(int fd, char* into, qint64 count)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, std::size_t(count));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

PathKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return PathKind::File;
    if (S_ISDIR(mode))
        return PathKind::Folder;
    if (S_ISFIFO(mode))
        return PathKind::Pipe;
    if (S_ISSOCK(mode))
        return PathKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return PathKind::Device;
    return PathKind::Other;
}

} // namespace

PathKind pathKind(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return PathKind::Missing;
    return kindOf(status.st_mode);
}

WholeFile readWholeFile(const QString& path, qint64 maxBytes)
{
    WholeFile file;
    // A socket is not opened at all; a named pipe opened without waiting for a writer.
    const QByteArray name = QFile::encodeName(path);
    struct stat named;
    if (::stat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode)) {
        file.outcome = WholeFile::Outcome::NotAFile;
        file.kind = kindOf(named.st_mode);
        return file;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        file.error = QString::fromLocal8Bit(std::strerror(errno));
        return file;
    }
    struct stat before;
    if (fstat(fd, &before) != 0) {
        file.error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return file;
    }
    // Replaced since it was looked at.
    if (!S_ISREG(before.st_mode)) {
        file.outcome = WholeFile::Outcome::NotAFile;
        file.kind = kindOf(before.st_mode);
        ::close(fd);
        return file;
    }
    file.length = before.st_size;
    if (file.length > maxBytes) {
        file.outcome = WholeFile::Outcome::TooLarge;
        ::close(fd);
        return file;
    }
    QByteArray bytes(file.length, Qt::Uninitialized);
    qint64 done = 0;
    qint64 got = 1;
    while (done < file.length && got > 0) {
        got = readSome(fd, bytes.data() + done, std::min(kReadStep, file.length - done));
        done += std::max<qint64>(got, 0);
    }
    // One byte more tells a file that grew.
    char beyond = 0;
    const qint64 more = got < 0 ? 0 : readSome(fd, &beyond, 1);
    struct stat after;
    const bool stated = fstat(fd, &after) == 0;
    const int readError = got < 0 || more < 0 ? errno : 0;
    ::close(fd);
    if (readError != 0 && done < file.length) {
        file.error = QString::fromLocal8Bit(std::strerror(readError));
        return file;
    }
    if (done < file.length || more != 0 || !stated || !sameFile(before, after)) {
        file.outcome = WholeFile::Outcome::Changed;
        return file;
    }
    file.outcome = WholeFile::Outcome::Read;
    file.bytes = std::move(bytes);
    return file;
}

} // namespace filtro
