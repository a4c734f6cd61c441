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

// Reads one folder, never through a link; false with errno when it cannot be.
bool readFolder(const QByteArray& path, const std::function<bool(const QByteArray& name, mode_t mode)>& entry)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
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

bool removeTree(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat info;
    if (::lstat(target.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(target.constData()) == 0 || errno == ENOENT;
    // Files go as they are met, folders afterwards, the deepest first.
    QList<QByteArray> folders;
    const bool walked = walkFolderTree(path, [&](const TreeEntry& e) {
        if (S_ISDIR(e.mode)) {
            folders.append(e.path);
            return true;
        }
        return ::unlink(e.path.constData()) == 0 || errno == ENOENT;
    });
    if (!walked)
        return false;
    for (qsizetype i = folders.size() - 1; i >= 0; --i) {
        if (::rmdir(folders.at(i).constData()) != 0 && errno != ENOENT)
            return false;
    }
    return ::rmdir(target.constData()) == 0 || errno == ENOENT;
}

} // namespace vorlu
