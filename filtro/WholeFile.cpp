#include "filtro/WholeFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace filtro {

namespace {

// Each read takes at most this much, so a file that changes is seen soon.
constexpr qint64 kReadStep = qint64(1) << 20;

// The reads of the whole file before one that keeps changing is told Changed, and the pause before
// a read after one that did not settle it (doubled at each).
constexpr int kMostReads = 5;
constexpr int kFirstPauseMs = 25;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A read at offset that goes on where a signal interrupts it: the bytes read, 0 at the end, -1 on
// an error.
qint64 readSome(int fd, char* into, qint64 count, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, into, std::size_t(count), off_t(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// One read of the whole file, from its start to its end.
struct Pass
{
    bool steady = false; // its length and time the same before and after it, nothing beyond its length
    bool same = false;   // every byte as the read before it held
    bool tooLarge = false;
    qint64 length = 0;
    int error = 0; // errno where a read failed
};

// Reads the file open at fd into bytes, made its length. Where held, bytes holds the read before,
// steady: each part is compared with it, and bytes takes the parts that differ.
Pass readPass(int fd, qint64 maxBytes, QByteArray& bytes, bool held,
              const std::function<void()>& betweenReads)
{
    Pass pass;
    struct stat before;
    if (fstat(fd, &before) != 0) {
        pass.error = errno;
        return pass;
    }
    pass.length = before.st_size;
    if (pass.length > maxBytes) {
        pass.tooLarge = true;
        return pass;
    }
    bool same = held && bytes.size() == pass.length;
    if (bytes.size() != pass.length) {
        bytes = QByteArray();
        bytes = QByteArray(pass.length, Qt::Uninitialized);
    }
    QByteArray part;
    if (same)
        part = QByteArray(std::min(kReadStep, pass.length), Qt::Uninitialized);
    qint64 done = 0;
    while (done < pass.length) {
        char* into = same ? part.data() : bytes.data() + done;
        const qint64 got = readSome(fd, into, std::min(kReadStep, pass.length - done), done);
        if (got < 0) {
            pass.error = errno;
            return pass;
        }
        if (got == 0)
            break;
        if (same && std::memcmp(into, bytes.constData() + done, std::size_t(got)) != 0) {
            std::memcpy(bytes.data() + done, into, std::size_t(got));
            same = false;
        }
        done += got;
        if (betweenReads)
            betweenReads();
    }
    // One byte more tells a file that grew.
    char beyond = 0;
    const qint64 more = readSome(fd, &beyond, 1, pass.length);
    struct stat after;
    pass.steady = done == pass.length && more == 0 && fstat(fd, &after) == 0 && sameFile(before, after);
    pass.same = same && done == pass.length;
    return pass;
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

WholeFile readWholeFile(const QString& path, qint64 maxBytes, const std::function<void()>& betweenReads)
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
    // Read until two reads in a row, each steady, hold the same bytes: a writer under way changes
    // them between the two, even where the file's length and time stay as they were.
    QByteArray bytes;
    bool held = false;
    for (int read = 0; read < kMostReads; ++read) {
        if (read > 0 && !(read == 1 && held))
            std::this_thread::sleep_for(std::chrono::milliseconds(kFirstPauseMs << (read - 1)));
        const Pass pass = readPass(fd, maxBytes, bytes, held, betweenReads);
        file.length = pass.length;
        if (pass.error != 0 || pass.tooLarge) {
            ::close(fd);
            if (pass.tooLarge)
                file.outcome = WholeFile::Outcome::TooLarge;
            else
                file.error = QString::fromLocal8Bit(std::strerror(pass.error));
            return file;
        }
        if (pass.steady && pass.same) {
            ::close(fd);
            file.outcome = WholeFile::Outcome::Read;
            file.bytes = std::move(bytes);
            return file;
        }
        held = pass.steady;
    }
    ::close(fd);
    file.outcome = WholeFile::Outcome::Changed;
    return file;
}

} // namespace filtro
