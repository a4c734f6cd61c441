/*
 * Reads a file into memory in blocks of at most 1 MiB until a read gives 0 bytes or the size
 * passes the limit. Failures go through one lambda that empties bytes, so the caller never gets
 * part of a file.
 */
#include "platform/files/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>

namespace vorlu {

bool readWholeFile(const QString& path, const FileCalls& calls, qint64 limit, QByteArray& bytes, FileStep& step,
                   int& error)
{
    bytes.clear();
    step = FileStep::None;
    error = 0;
    const auto fail = [&](FileStep failed, int number) {
        step = failed;
        error = number != 0 ? number : EIO;
        bytes.clear();
        return false;
    };
    errno = 0;
    // A pipe without a writer gives nothing at once rather than hold the reader.
    const int fd = calls.open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return fail(FileStep::Open, errno);
    // The size only saves reallocations; the reads decide where the file ends, as it may grow or
    // report 0.
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= limit)
        bytes.reserve(qsizetype(info.st_size));
    constexpr qsizetype kBlock = 1 << 20;
    for (;;) {
        const qsizetype at = bytes.size();
        // Asks for one byte past the limit at most. With limit 10 and 10 bytes held, room is 1: a
        // read of 0 ends well, a read of 1 gives EFBIG.
        const qsizetype room = qsizetype(std::min<qint64>(kBlock, limit + 1 - at));
        bytes.resize(at + room);
        errno = 0;
        const ssize_t n = calls.read(fd, bytes.data() + at, size_t(room));
        if (n < 0 && errno == EINTR) {
            // Drops the room added for the interrupted read, so the retry starts at the same
            // offset.
            bytes.resize(at);
            continue;
        }
        if (n < 0) {
            const int readError = errno;
            calls.close(fd);
            return fail(FileStep::Read, readError);
        }
        bytes.resize(at + n);
        if (bytes.size() > limit) {
            calls.close(fd);
            return fail(FileStep::Read, EFBIG);
        }
        if (n == 0)
            break;
    }
    calls.close(fd);
    return true;
}

} // namespace vorlu
