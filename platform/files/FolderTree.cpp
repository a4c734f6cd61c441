#include "platform/files/FolderTree.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

namespace {

// Reads the open folder fd from its start; fd stays open. entry returns false to
// stop, with errno set (0: stopped by choice). False with errno when it cannot be
// read or entry stopped.
bool readFolderAt(int fd, const std::function<bool(const QByteArray& name, mode_t mode)>& entry)
{
    const int own = ::dup(fd);
    DIR* folder = own < 0 ? nullptr : ::fdopendir(own);
    if (!folder) {
        const int error = errno;
        if (own >= 0)
            ::close(own);
        errno = error;
        return false;
    }
    ::rewinddir(folder);
    bool done = true;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* d = ::readdir(folder);
        if (!d) {
            error = errno;
            done = error == 0;
            break;
        }
        const QByteArray name(d->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info;
        if (::fstatat(fd, d->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            error = errno;
            done = false;
            break;
        }
        if (!entry(name, info.st_mode)) {
            error = errno;
            done = false;
            break;
        }
    }
    ::closedir(folder);
    errno = error;
    return done;
}

// Reads one folder, never through a link; false with errno when it cannot be.
bool readFolder(const QByteArray& path, const std::function<bool(const QByteArray& name, mode_t mode)>& entry)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool read = readFolderAt(fd, entry);
    const int error = errno;
    ::close(fd);
    errno = error;
    return read;
}

} // namespace

bool walkFolderTree(const QString& root, const std::function<bool(const TreeEntry&)>& visit)
{
    const QByteArray base = QFile::encodeName(root);
    // Folders still to read, by their path from the root.
    QList<QByteArray> pending{QByteArray()};
    while (!pending.isEmpty()) {
        const QByteArray relative = pending.takeLast();
        const QByteArray folder = relative.isEmpty() ? base : base + '/' + relative;
        const bool read = readFolder(folder, [&](const QByteArray& name, mode_t mode) {
            const QByteArray child = relative.isEmpty() ? name : relative + '/' + name;
            if (S_ISDIR(mode))
                pending.append(child);
            errno = 0;
            return visit({QFile::decodeName(child), base + '/' + child, mode});
        });
        if (!read)
            return false;
    }
    return true;
}

bool removeTree(const QString& path, QString* stays)
{
    if (stays)
        stays->clear();
    const QByteArray target = QFile::encodeName(path);
    struct stat info;
    if (::lstat(target.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(target.constData()) == 0 || errno == ENOENT;

    // The folders from path down to the one open now: each one's name in the
    // one above and its identity, to know the way up is the way down.
    struct Level
    {
        QByteArray name;
        dev_t device;
        ino_t inode;
    };
    QList<Level> levels;
    const auto stuck = [&](const QByteArray& name) {
        const int error = errno;
        if (stays) {
            QByteArray relative;
            for (qsizetype i = 1; i < levels.size(); ++i)
                relative += levels.at(i).name + '/';
            *stays = QFile::decodeName(relative + name);
            if (stays->endsWith(QLatin1Char('/')))
                stays->chop(1);
        }
        errno = error;
        return false;
    };
    int fd = ::open(target.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
        return error == ENOENT || stuck({});
    }
    levels.append({QByteArray(), info.st_dev, info.st_ino});
    while (true) {
        // The files of the open folder go; its first folder is entered.
        QByteArray folder;
        QByteArray failed;
        const bool read = readFolderAt(fd, [&](const QByteArray& name, mode_t mode) {
            if (S_ISDIR(mode)) {
                folder = name;
                return false;
            }
            if (::unlinkat(fd, name.constData(), 0) == 0 || errno == ENOENT)
                return true;
            failed = name;
            return false;
        });
        if (!failed.isEmpty() || (!read && folder.isEmpty())) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return stuck(failed);
        }
        if (!folder.isEmpty()) {
            const int child = ::openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 || ::fstat(child, &info) != 0) {
                const int error = errno;
                if (child >= 0)
                    ::close(child);
                ::close(fd);
                errno = error;
                return stuck(folder);
            }
            ::close(fd);
            fd = child;
            levels.append({folder, info.st_dev, info.st_ino});
            continue;
        }
        // Empty: it goes from the folder above, reached by its ".." when it is
        // still the folder come down from.
        const Level done = levels.takeLast();
        if (levels.isEmpty()) {
            ::close(fd);
            return ::rmdir(target.constData()) == 0 || errno == ENOENT || stuck({});
        }
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = parent;
        if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_dev != levels.last().device ||
            info.st_ino != levels.last().inode) {
            if (fd >= 0)
                ::close(fd);
            errno = ENOENT; // moved away meanwhile
            return stuck(done.name);
        }
        if (::unlinkat(fd, done.name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return stuck(done.name);
        }
    }
}

} // namespace vorlu
