#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <sys/types.h>

#include "platform/files/FileCalls.h"

namespace vorlu {

// Writes a file from its first byte, straight to the system (no buffer of its
// own), keeping what failed and the system's error number: the creation, every
// write, the file leaving its path, the close. It holds the file and its folder
// from its creation on: a file it cannot finish is removed by discard() wherever
// it went meanwhile (its folder renamed, or detached by a lazy unmount where no
// path reaches it), and never when it is no longer that file.
class FileWriter
{
public:
    using Step = FileStep;

    explicit FileWriter(FileCalls calls = systemFileCalls());
    // Discards a file still open.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Creates the file, or empties the one there (a link is followed); with a
    // mode, the file has exactly that mode before anything is written to it.
    bool create(const QString& path, std::optional<mode_t> mode = std::nullopt);
    bool isOpen() const { return m_fd >= 0; }
    // The open file's descriptor; -1 when none is open.
    int descriptor() const { return m_fd; }

    // Gives the open file an owner and a group (-1 keeps one), then the mode again
    // (a change of owner clears the set-user and set-group bits). False with the
    // system's error number (Create), the file still open.
    bool giveOwner(uid_t owner, gid_t group, mode_t mode);

    // Writes all of data, a call at a time until the system took it all; then
    // checks that the path still names the file (Lost with the system's error,
    // or ENOENT when it names another one: its folder was moved, removed or
    // unmounted).
    bool write(const char* data, qsizetype length);

    // Closes the file, which stays; not flushed to the disk (whoever needs it on
    // the disk reads it back or flushes it). A failed close leaves the file for
    // discard() to remove. The folder's handle is kept for removeCommitted().
    bool commit();

    // Closes the file when open and removes it when it is a plain file, where its
    // name in the folder it was created in (through the folder's handle), its
    // path or the system's name for its descriptor now names it; a device or a
    // pipe it was handed is never removed. After a commit it removes nothing.
    void discard();

    // Removes the file a commit finished, as discard() removes an unfinished one:
    // wherever its folder went, even where no path reaches it.
    void removeCommitted();

    // The step that failed last and the system's error number (errno) then; None
    // and 0 while none failed.
    Step failedStep() const { return m_step; }
    int error() const { return m_error; }
    // The system's words for error(), without a number.
    QString errorString() const;

private:
    bool fail(Step step, int error);
    // True when path names the file written.
    bool isTheFile(const QByteArray& path) const;
    // Lets go of the folder's handle.
    void closeFolder();
    // Removes the plain file written where its folder's handle, the name last
    // seen or its path names it; then forgets it.
    void removeWritten();

    FileCalls m_calls;
    QByteArray m_path;
    // The folder the file was created in, held open, and the file's name there.
    int m_folder = -1;
    QByteArray m_name;
    // Where the file is when it is closed, as its descriptor's name told.
    QByteArray m_lastSeen;
    int m_fd = -1;
    bool m_plainFile = false;
    bool m_committed = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    Step m_step = Step::None;
    int m_error = 0;
};

} // namespace vorlu
