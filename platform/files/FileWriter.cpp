/*
 * Writes a file through the FileCalls and can take it back. create() records the file's device and
 * inode and a handle on its folder, write() checks that the path still leads to that inode, and
 * commit() closes the file. discard() and removeCommitted() both end in removeWritten(), which
 * compares the identity before each unlink, so another file that took the name stays. The last
 * failure is kept in m_step and m_error until the next create().
 */
#include "platform/files/FileWriter.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error/ErrorWords.h"

namespace vorlu {

namespace {

// The path the system gives an open descriptor now; empty when it has none left
// (the file removed) or cannot tell.
QByteArray descriptorPath(int fd)
{
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // readlink cuts a long target without saying so, so a full buffer counts as unknown. Pipes and
    // sockets give a text without a leading "/".
    if (length <= 0 || length >= ssize_t(sizeof target) || target[0] != '/')
        return {};
    const QByteArray path(target, length);
    return path.endsWith(" (deleted)") ? QByteArray() : path;
}

} // namespace

FileWriter::FileWriter(FileCalls calls) : m_calls(std::move(calls)) {}

FileWriter::~FileWriter()
{
    // After a commit m_fd is -1, so a finished file stays and only the folder's handle is let go.
    if (isOpen())
        discard();
    closeFolder();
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
    return m_error != 0 ? systemWords(m_error) : QString();
}

bool FileWriter::isTheFile(const QByteArray& path) const
{
    // lstat, so a link at the path does not count as the file even when it leads to it.
    struct stat info;
    return !path.isEmpty() && ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_dev == m_device && info.st_ino == m_inode;
}

void FileWriter::closeFolder()
{
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
    m_name.clear();
}

bool FileWriter::create(const QString& path, std::optional<mode_t> mode)
{
    if (isOpen())
        discard();
    m_step = Step::None;
    m_error = 0;
    closeFolder();
    m_path = QFile::encodeName(path);
    m_lastSeen.clear();
    m_plainFile = false;
    m_committed = false;
    errno = 0;
    m_fd = m_calls.open(m_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode.value_or(0666));
    if (m_fd < 0) {
        m_path.clear();
        return fail(Step::Create, errno);
    }
    struct stat info;
    if (::fstat(m_fd, &info) == 0) {
        // Stays false for a device or a pipe, which turns off both the path check in write() and
        // any removal.
        m_plainFile = S_ISREG(info.st_mode);
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
    // Its folder by a handle that follows it wherever it goes, even off every path.
    closeFolder();
    const qsizetype slash = m_path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : m_path.left(slash);
    // O_PATH needs no read permission on the folder and is enough for fstatat and unlinkat. If it
    // fails, m_name stays empty and removal relies on the paths alone.
    m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder >= 0)
        m_name = m_path.mid(slash + 1);
    // The umask took bits away from the mode asked for, or the file was there.
    if (mode && ::fchmod(m_fd, *mode) != 0) {
        // Kept before discard(), whose own calls may change errno.
        const int error = errno;
        discard();
        return fail(Step::Create, error);
    }
    return true;
}

bool FileWriter::giveOwner(uid_t owner, gid_t group, mode_t mode)
{
    if (!isOpen())
        return fail(Step::Create, EBADF);
    if (::fchown(m_fd, owner, group) != 0 || ::fchmod(m_fd, mode) != 0) {
        m_step = Step::Create;
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool FileWriter::write(const char* data, qsizetype length)
{
    if (!isOpen())
        return fail(Step::Write, EBADF);
    // The system may take less than asked: if it takes 4 of 10 bytes, the next call gets the 6
    // from data + 4. A result of 0 counts as a failure, so the loop cannot spin; with errno 0,
    // fail() makes it EIO.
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
    if (!m_plainFile)
        return true;
    struct stat info;
    errno = 0;
    // Follows links as the open did, so a file created through a link still compares equal.
    if (m_calls.stat(m_path, &info) != 0)
        return fail(Step::Lost, errno);
    if (info.st_dev != m_device || info.st_ino != m_inode)
        return fail(Step::Lost, ENOENT);
    return true;
}

bool FileWriter::commit()
{
    if (!isOpen())
        return fail(Step::Close, EBADF);
    // Asked before the close, since the descriptor's name goes with it.
    m_lastSeen = descriptorPath(m_fd);
    errno = 0;
    // Closed whatever the result: a close is never tried again.
    const bool closed = m_calls.close(m_fd) == 0;
    const int closeError = errno;
    m_fd = -1;
    // m_committed stays false here, so discard() still removes the file. The destructor does not,
    // as it looks only at isOpen().
    if (!closed)
        return fail(Step::Close, closeError);
    m_committed = true;
    return true;
}

void FileWriter::discard()
{
    if (isOpen()) {
        m_lastSeen = descriptorPath(m_fd);
        m_calls.close(m_fd);
    }
    m_fd = -1;
    // With m_plainFile cleared, removeWritten() forgets a committed file without removing it.
    if (m_committed) {
        m_plainFile = false;
        m_committed = false;
    }
    removeWritten();
}

void FileWriter::removeCommitted()
{
    if (m_committed && !isOpen())
        removeWritten();
    m_committed = false;
}

void FileWriter::removeWritten()
{
    if (m_plainFile) {
        struct stat info;
        // Looks in the folder itself through its handle, so a renamed or detached folder makes no
        // difference.
        if (m_folder >= 0 && ::fstatat(m_folder, m_name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_dev == m_device && info.st_ino == m_inode)
            ::unlinkat(m_folder, m_name.constData(), 0);
        // Covers what the handle misses: a file renamed into another folder, or one created
        // through a link, whose real place only m_lastSeen tells.
        for (const QByteArray& path : {m_lastSeen, m_path}) {
            if (isTheFile(path))
                ::unlink(path.constData());
        }
    }
    m_path.clear();
    m_lastSeen.clear();
    m_plainFile = false;
    closeFolder();
}

} // namespace vorlu
