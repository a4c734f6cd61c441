#include "platform/files/NewInFolder.h"

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <unistd.h>

namespace vorlu {

namespace {

// What the path itself names, a link not followed; false with errno.
bool lookUp(const QString& path, struct stat& info, const FileCalls& calls)
{
    errno = 0;
    if (calls.lstat(QFile::encodeName(path), &info) == 0)
        return true;
    errno = errno != 0 ? errno : EIO;
    return false;
}

// A folder, through a link to it too (a folder held by its handle is one).
bool lookUpFolder(const QString& path, struct stat& info, const FileCalls& calls)
{
    errno = 0;
    if (calls.stat(QFile::encodeName(path), &info) == 0)
        return true;
    errno = errno != 0 ? errno : EIO;
    return false;
}

// The group, and for the administrator the owner, then the mode, of the path
// whose status is now: a change of owner or group clears the set-user and
// set-group bits. A group this user may not give is only kept when mustKeep.
bool giveAccess(const QString& path, const struct stat& now, mode_t mode, uid_t owner, gid_t group,
                bool mustKeep)
{
    const QByteArray name = QFile::encodeName(path);
    const bool administrator = ::geteuid() == 0;
    bool givenOwner = false;
    if ((administrator && (now.st_uid != owner || now.st_gid != group)) ||
        (!administrator && now.st_gid != group)) {
        givenOwner = ::lchown(name.constData(), administrator ? owner : uid_t(-1), group) == 0;
        if (!givenOwner && (administrator || mustKeep))
            return false;
    }
    // Another user's file that has the mode already is left as it is: only its owner may change it.
    if (!givenOwner && (now.st_mode & 07777) == mode)
        return true;
    return ::chmod(name.constData(), mode) == 0;
}

// The plain files (no links) of a folder: the read and write bits most of them
// have (on a tie, those of the first by name), in model with the owner and group
// of the first file that has them; false when it holds none.
bool mostFilesBits(const QString& folder, struct stat& model, const QString& except)
{
    QList<struct stat> firsts; // the first file of each set of bits, by name
    QList<int> counts;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        struct stat info;
        const QString path = folder + QLatin1Char('/') + name;
        if (path == except || ::lstat(QFile::encodeName(path).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        qsizetype i = 0;
        while (i < firsts.size() && (firsts[i].st_mode & 0666) != (info.st_mode & 0666))
            ++i;
        if (i == firsts.size()) {
            firsts.append(info);
            counts.append(0);
        }
        ++counts[i];
    }
    if (firsts.isEmpty())
        return false;
    qsizetype best = 0;
    for (qsizetype i = 1; i < firsts.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    model = firsts[best];
    return true;
}

} // namespace

bool newFileAccess(const QString& place, const QString& base, bool executable, NewFileAccess& access,
                   const QString& except, const FileCalls& calls)
{
    struct stat model;
    bool found = false;
    const QString own = QFileInfo(place).path();
    for (QString folder = own; !found; folder = QFileInfo(folder).path()) {
        found = mostFilesBits(folder, model, except);
        if (folder == base || folder.size() <= base.size())
            break;
    }
    if (!found && !lookUpFolder(base, model, calls))
        return false;
    access.mode = model.st_mode & 0666;
    if (executable)
        access.mode |= (access.mode & 0444) >> 2;
    access.owner = model.st_uid;
    access.group = model.st_gid;
    // A folder with the set-group-ID bit gives what is made in it its group; a
    // folder not made yet will have its parent's.
    struct stat folder;
    QString nearest = own;
    while (!lookUpFolder(nearest, folder, calls)) {
        if (errno != ENOENT || nearest.size() <= base.size())
            return false;
        nearest = QFileInfo(nearest).path();
    }
    if (folder.st_mode & S_ISGID)
        access.group = folder.st_gid;
    return true;
}

bool giveNewFileAccess(const QString& file, const struct stat& now, const NewFileAccess& access)
{
    return giveAccess(file, now, access.mode, access.owner, access.group, false);
}

bool giveFolderAccess(const QString& file, const QString& place, const QString& base, const FileCalls& calls)
{
    struct stat own;
    if (!lookUp(file, own, calls))
        return false;
    NewFileAccess access;
    return newFileAccess(place, base, (own.st_mode & 0111) != 0, access, file, calls) &&
           giveNewFileAccess(file, own, access);
}

bool groupMustStay(mode_t mode)
{
    return ((mode >> 3) & 07 & ~mode) != 0;
}

bool giveAccessOf(const QString& file, const struct stat& now, const struct stat& replaced)
{
    return giveAccess(file, now, replaced.st_mode & 07777, replaced.st_uid, replaced.st_gid,
                      groupMustStay(replaced.st_mode));
}

namespace {

// False with errno, the step that failed in failed.
bool failAt(FileStep* failed, FileStep step)
{
    if (failed)
        *failed = step;
    return false;
}

// giveParentAccess, the step that failed in failed.
bool giveParentAccessAt(const QString& path, const FileCalls& calls, FileStep* failed)
{
    struct stat parent;
    struct stat now;
    if (!lookUpFolder(QFileInfo(path).path(), parent, calls) || !lookUp(path, now, calls))
        return failAt(failed, FileStep::Lookup);
    if (!giveAccess(path, now, parent.st_mode & 07777, parent.st_uid, parent.st_gid, false))
        return failAt(failed, FileStep::Create);
    return true;
}

} // namespace

bool makeFolderLikeParent(const QString& path, const FileCalls& calls, FileStep* failed)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0) {
        struct stat there;
        if (errno != EEXIST)
            return failAt(failed, FileStep::Create);
        if (!lookUpFolder(path, there, calls))
            return failAt(failed, FileStep::Lookup);
        errno = S_ISDIR(there.st_mode) ? 0 : EEXIST;
        return errno == 0 || failAt(failed, FileStep::Create);
    }
    return giveParentAccessAt(path, calls, failed);
}

bool giveParentAccess(const QString& path, const FileCalls& calls)
{
    return giveParentAccessAt(path, calls, nullptr);
}

bool makeFolderPath(const QString& path, const FileCalls& calls, FileStep* failed)
{
    // The path as the system takes it, never cleaned as text: ".." after a link
    // leads out of where the link led. The nearest folder there is the path up
    // to cut (the current folder for 0).
    qsizetype cut = path.size();
    struct stat info;
    while (!lookUpFolder(cut == 0 ? QStringLiteral(".") : path.left(cut), info, calls)) {
        if (errno != ENOENT)
            return failAt(failed, FileStep::Lookup);
        while (cut > 1 && path[cut - 1] == QLatin1Char('/'))
            --cut;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), cut - 1);
        if (cut == 0 || (slash == 0 && cut == 1))
            return failAt(failed, FileStep::Create);
        cut = slash < 0 ? 0 : std::max<qsizetype>(slash, 1);
    }
    return makeFoldersInside(cut == 0 ? QStringLiteral(".") : path.left(cut), path.mid(cut), calls, failed);
}

bool makeFoldersInside(const QString& base, const QString& relative, const FileCalls& calls, FileStep* failed)
{
    QString made = base;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        if (!makeFolderLikeParent(made, calls, failed))
            return false;
    }
    struct stat info;
    if (!lookUpFolder(made, info, calls))
        return failAt(failed, errno == ENOENT ? FileStep::Create : FileStep::Lookup);
    errno = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    return errno == 0 || failAt(failed, FileStep::Create);
}

} // namespace vorlu
