#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <sys/types.h>

namespace vorlu {

// The system calls a FileWriter makes. Each gives what the system call gives: -1
// with errno set on failure. Tests put failing ones in their place.
struct FileCalls
{
    // Creates or empties the file for writing; gives the descriptor.
    std::function<int(const QByteArray& path)> open;
    std::function<ssize_t(int fd, const char* data, size_t length)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
};

// The system's own calls.
FileCalls systemFileCalls();

// Writes a file from its first byte, straight to the system (no buffer of its
// own), keeping what failed and the system's error number: the creation, every
// write, the flush to the disk and the close. A file it cannot finish is
// removed by discard().
class FileWriter
{
public:
    enum class Step
    {
        None,
        Create,
        Write,
        Sync,
        Close
    };

    explicit FileWriter(FileCalls calls = systemFileCalls());
    // Discards a file still open.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Creates the file, or empties the one there (a link is followed).
    bool create(const QString& path);
    bool isOpen() const { return m_fd >= 0; }

    // Writes all of data, a call at a time until the system took it all.
    bool write(const char* data, qsizetype length);

    // Flushes the file to the disk and closes it; the file stays. A failure of
    // either leaves the file closed, for discard() to remove.
    bool commit();

    // Closes the file when open and removes it when it was a plain file, so a
    // device or a pipe it was handed is never removed.
    void discard();

    // The step that failed last and the system's error number (errno) then; None
    // and 0 while none failed.
    Step failedStep() const { return m_step; }
    int error() const { return m_error; }
    // The system's words for error().
    QString errorString() const;

private:
    bool fail(Step step, int error);

    FileCalls m_calls;
    QString m_path;
    int m_fd = -1;
    bool m_plainFile = false;
    Step m_step = Step::None;
    int m_error = 0;
};

} // namespace vorlu
