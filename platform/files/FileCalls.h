#pragma once

#include <functional>
#include <QByteArray>
#include <sys/stat.h>
#include <sys/types.h>

namespace vorlu {

// A step of a file's writing or reading that can fail.
enum class FileStep
{
    None,
    Create, // opening for writing
    Write,
    Lost, // the file left its path while it was written
    Sync, // flushing to the disk
    Close,
    Open, // opening for reading
    Read,
    Lookup, // asking what the path names (stat, lstat)
    Refused // the path names what is not a file to replace (see ReplaceFile.h)
};

// The system calls the update's files are written, flushed and read with. Each
// gives what the system call gives: -1 with errno set on failure. Tests put
// failing ones in their place.
struct FileCalls
{
    // open(2): the path, its flags and the mode of a file it creates.
    std::function<int(const QByteArray& path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, char* data, size_t length)> read;
    std::function<ssize_t(int fd, const char* data, size_t length)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    // stat(2): what the path names now, a link followed.
    std::function<int(const QByteArray& path, struct stat* info)> stat;
    // lstat(2): what the path itself names, a link not followed.
    std::function<int(const QByteArray& path, struct stat* info)> lstat;
};

// The system's own calls.
FileCalls systemFileCalls();

} // namespace vorlu
