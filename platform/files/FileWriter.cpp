#include "platform/files/FileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

FileCalls systemFileCalls()
{
    return {
        [](const QByteArray& path) { return ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); },
        [](int fd, const char* data, size_t length) { return ::write(fd, data, length); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
    };
}

FileWriter::FileWriter(FileCalls calls) : m_calls(std::move(calls)) {}

FileWriter::~FileWriter()
{
    if (isOpen())
        discard();
}

bool FileWriter::fail(Step step, int error)
{
    m_step = step;
    // A failure that set no errno still counts as one.
    m_error = error != 0 ? error : EIO;
    return false;
}

QString FileWriter::errorString() const
{
    return m_error != 0 ? QString::fromLocal8Bit(std::strerror(m_error)) : QString();
}

bool FileWriter::create(const QString& path)
{
    if (isOpen())
        discard();
    m_step = Step::None;
    m_error = 0;
    m_path = path;
    m_plainFile = false;
    errno = 0;
    m_fd = m_calls.open(QFile::encodeName(path));
    if (m_fd < 0) {
        m_path.clear();
        return fail(Step::Create, errno);
    }
    struct stat info;
    m_plainFile = ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode);
    return true;
}

bool FileWriter::write(const char* data, qsizetype length)
{
    if (!isOpen())
        return fail(Step::Write, EBADF);
    while (length > 0) {
        errno = 0;
        const ssize_t written = m_calls.write(m_fd, data, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(Step::Write, errno);
        data += written;
        length -= written;
    }
    return true;
}

bool FileWriter::commit()
{
    if (!isOpen())
        return fail(Step::Close, EBADF);
    errno = 0;
    const bool synced = m_calls.fsync(m_fd) == 0;
    const int syncError = errno;
    errno = 0;
    // Closed whatever the result: a close is never tried again.
    const bool closed = m_calls.close(m_fd) == 0;
    const int closeError = errno;
    m_fd = -1;
    if (!synced)
        return fail(Step::Sync, syncError);
    if (!closed)
        return fail(Step::Close, closeError);
    m_path.clear();
    m_plainFile = false;
    return true;
}

void FileWriter::discard()
{
    if (isOpen())
        m_calls.close(m_fd);
    m_fd = -1;
    if (m_plainFile && !m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
    m_plainFile = false;
}

} // namespace vorlu
