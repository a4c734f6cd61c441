#include "platform/files/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

#include "platform/error/ErrorWords.h"
#include "platform/files/DiskSync.h"
#include "platform/files/FileWriter.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {

// The copy's mark after the file's name, and so many random characters after it.
const QString kCopyMark = QStringLiteral(".desant-");
constexpr int kCopyRandom = 8;
// The links in a row the system follows before it gives up (ELOOP).
constexpr int kMostLinks = 40;

QString folderOf(const QString& path)
{
    return QFileInfo(path).path();
}

// Whether the link (status link, in the folder folder) may be followed by this
// process: the system's protected-links rule, and for the administrator only
// the administrator's own links.
bool mayFollow(const struct stat& link, const QString& folder)
{
    const uid_t self = ::geteuid();
    if (self == 0)
        return link.st_uid == 0;
    struct stat place;
    if (::stat(QFile::encodeName(folder).constData(), &place) != 0)
        return false;
    const bool sharedSticky = (place.st_mode & S_ISVTX) && (place.st_mode & S_IWOTH);
    return !sharedSticky || link.st_uid == self || link.st_uid == place.st_uid;
}

bool fail(ReplaceFault* fault, FileStep step, int error, ReplaceRefusal refusal = ReplaceRefusal::None)
{
    if (fault)
        *fault = {step, step == FileStep::Refused ? 0 : (error != 0 ? error : EIO), refusal};
    return false;
}

bool refuse(ReplaceFault* fault, const ReplaceTarget& target)
{
    if (target.error != 0)
        return fail(fault, FileStep::Lookup, target.error);
    return fail(fault, FileStep::Refused, 0, target.refusal);
}

// Attributes of a file its copy could not be given (error): refused where this
// user may not give them, else the system's error.
bool attributesNotGiven(ReplaceFault* fault, int error)
{
    if (error == EPERM || error == EACCES || error == ENOTSUP)
        return fail(fault, FileStep::Refused, 0, ReplaceRefusal::AttributesNotKept);
    return fail(fault, FileStep::Create, error);
}

// The owner and group the copy is given (-1 keeps its own), and whether the group
// must be had: a file replaced keeps its group; a new one takes the folder's
// where this user may give it.
struct Ownership
{
    uid_t owner = uid_t(-1);
    gid_t group = gid_t(-1);
    bool mustKeep = false;
};

// The program folder when path (without links, as replaceTarget gives it) is in
// it or under it, else empty: as the system names it, without links, where it is
// reached through one.
QString programFolderOf(const QString& path)
{
    const QString folder = programFolder();
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const QString& each : {real, folder}) {
        if (!each.isEmpty() &&
            path.startsWith((each == QStringLiteral("/") ? QString() : each) + QLatin1Char('/')))
            return each;
    }
    return {};
}

// Gives the file to (an open descriptor, or else the path toPath) every
// extended attribute of the file at from, its access ACL among them; one to has
// with the same value already is left. False with errno when one cannot be read
// or given.
bool copyAttributes(const QByteArray& from, int to, const QByteArray& toPath = {})
{
    QByteArray names;
    for (;;) {
        const ssize_t size = ::llistxattr(from.constData(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP; // a file system without them: none to keep
        names.resize(size);
        const ssize_t listed = size == 0 ? 0 : ::llistxattr(from.constData(), names.data(), size_t(size));
        if (listed >= 0) {
            names.truncate(listed);
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    const auto valueOf = [&](const char* name, bool ofCopy, QByteArray& value) {
        for (;;) {
            const ssize_t size = ofCopy ? (to >= 0 ? ::fgetxattr(to, name, nullptr, 0)
                                                   : ::lgetxattr(toPath.constData(), name, nullptr, 0))
                                        : ::lgetxattr(from.constData(), name, nullptr, 0);
            if (size < 0)
                return false;
            value.resize(size);
            const ssize_t got =
                size == 0 ? 0
                : ofCopy  ? (to >= 0 ? ::fgetxattr(to, name, value.data(), size_t(size))
                                     : ::lgetxattr(toPath.constData(), name, value.data(), size_t(size)))
                          : ::lgetxattr(from.constData(), name, value.data(), size_t(size));
            if (got >= 0) {
                value.truncate(got);
                return true;
            }
            if (errno != ERANGE)
                return false;
        }
    };
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value;
        if (!valueOf(name.constData(), false, value)) {
            if (errno == ENODATA)
                continue; // gone since it was listed
            return false;
        }
        QByteArray has;
        if (valueOf(name.constData(), true, has) && has == value)
            continue;
        const int given = to >= 0
                              ? ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0)
                              : ::lsetxattr(toPath.constData(), name.constData(), value.constData(),
                                            size_t(value.size()), 0);
        if (given != 0)
            return false;
    }
    return true;
}

// Whether the file at path has an extended attribute name.
bool hasAttribute(const QByteArray& path, const char* name)
{
    return ::lgetxattr(path.constData(), name, nullptr, 0) >= 0;
}

// Writes bytes over the content of the plain file target in place: for a file
// whose ACL entries or attributes a copy would not keep. The file must still be
// the one looked up. False with the step and the system's error number.
bool writeInPlace(const ReplaceTarget& target, const QByteArray& bytes, ReplaceFault* fault,
                  const FileCalls& calls)
{
    errno = 0;
    const int fd =
        calls.open(QFile::encodeName(target.path), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return fail(fault, FileStep::Create, errno);
    const auto closing = [&](FileStep step, int error) {
        calls.close(fd);
        return fail(fault, step, error);
    };
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return closing(FileStep::Create, errno);
    // Replaced or moved since it was looked up: the path names another file now.
    if (!S_ISREG(now.st_mode) || now.st_dev != target.info.st_dev || now.st_ino != target.info.st_ino)
        return closing(FileStep::Lost, ENOENT);
    if (::ftruncate(fd, 0) != 0)
        return closing(FileStep::Write, errno);
    for (qsizetype done = 0; done < bytes.size();) {
        errno = 0;
        const ssize_t written = calls.write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return closing(FileStep::Write, errno);
        done += written;
    }
    // The writing took the set-user-ID and set-group-ID bits away: given again where this user may.
    if (::fstat(fd, &now) == 0 && (now.st_mode & 07777) != (target.info.st_mode & 07777) &&
        now.st_uid == ::geteuid())
        ::fchmod(fd, target.info.st_mode & 07777);
    errno = 0;
    if (calls.fsync(fd) != 0)
        return closing(FileStep::Sync, errno);
    errno = 0;
    if (calls.close(fd) != 0)
        return fail(fault, FileStep::Close, errno);
    return true;
}

// The mode bits a copy (status copy) of a file of mode mode keeps after it was
// written (a write by a user clears the set-user-ID and set-group-ID bits): the
// set-user-ID bit only with the file's owner, the set-group-ID bit only with
// its group.
mode_t modeAfterWriting(mode_t mode, const struct stat& copy, const struct stat& replaced)
{
    if (copy.st_uid != replaced.st_uid)
        mode &= ~mode_t(S_ISUID);
    if (copy.st_gid != replaced.st_gid)
        mode &= ~mode_t(S_ISGID);
    return mode;
}

} // namespace

ReplaceTarget replaceTarget(const QString& path)
{
    ReplaceTarget target;
    if (path.isEmpty()) {
        target.error = ENOENT;
        return target;
    }
    // The path walked a step at a time, as the system walks it: every link met,
    // a folder's on the way as well as the file's, is looked at before it is
    // followed, and what it leads to takes its place in the steps left. No step
    // is taken away beforehand: ".." after a link leads out of where it led.
    const QByteArray name = QFile::encodeName(path);
    QList<QByteArray> rest = name.split('/');
    // The steps walked, no link among them; empty: the root. A relative path
    // from the current folder, none when the system names none (it was removed).
    QByteArray at = name.startsWith('/') ? QByteArray() : QFile::encodeName(QDir::currentPath());
    if (!name.startsWith('/') && !at.startsWith('/')) {
        target.error = ENOENT;
        return target;
    }
    if (at == "/")
        at.clear();
    int links = 0;
    // The steps left are what the path's last link leads to: nothing there is a link to nothing.
    bool inLastLink = false;
    while (!rest.isEmpty()) {
        const QByteArray step = rest.takeFirst();
        if (step.isEmpty() || step == ".")
            continue;
        if (step == "..") {
            at.truncate(std::max<qsizetype>(0, at.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = at + '/' + step;
        struct stat info;
        int error = 0;
        if (::lstat(next.constData(), &info) != 0)
            error = errno != 0 ? errno : EIO;
        else if (!S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode) && !rest.isEmpty())
            error = ENOTDIR; // a file, with steps after it
        if (error != 0) {
            const QString whole = QFile::decodeName(rest.isEmpty() ? next : next + '/' + rest.join('/'));
            if (inLastLink && (error == ENOENT || error == ENOTDIR)) {
                target.refusal = ReplaceRefusal::DanglingLink;
                target.link = whole;
            } else if (error == ENOENT || error == ENOTDIR) {
                // Made there, or refused by the system when the file is made.
                target.path = whole;
            } else {
                target.error = error;
            }
            return target;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMostLinks) {
                target.refusal = ReplaceRefusal::LinkLoop;
                return target;
            }
            if (!mayFollow(info, at.isEmpty() ? QStringLiteral("/") : QFile::decodeName(at))) {
                target.refusal = ReplaceRefusal::ForeignLink;
                target.link = QFile::decodeName(next);
                return target;
            }
            char text[PATH_MAX];
            const ssize_t length = ::readlink(next.constData(), text, sizeof text);
            if (length <= 0 || length >= ssize_t(sizeof text)) {
                target.error = length < 0 && errno != 0 ? errno : ENAMETOOLONG;
                return target;
            }
            const QByteArray leadsTo(text, length);
            inLastLink = inLastLink || rest.isEmpty();
            // Relative to the link's own folder, as the system reads it.
            if (leadsTo.startsWith('/'))
                at.clear();
            rest = leadsTo.split('/') + rest;
            continue;
        }
        at = next;
        if (!rest.isEmpty())
            continue;
        target.path = QFile::decodeName(at);
        if (S_ISREG(info.st_mode)) {
            target.exists = true;
            target.info = info;
        } else {
            target.refusal = S_ISDIR(info.st_mode) ? ReplaceRefusal::Folder : ReplaceRefusal::Special;
        }
        return target;
    }
    // The root, a path of dots that leads back to a folder, or a folder's path
    // ending in "/".
    target.path = at.isEmpty() ? QStringLiteral("/") : QFile::decodeName(at);
    target.refusal = ReplaceRefusal::Folder;
    return target;
}

QString replaceRefusalWords(const ReplaceTarget& target, bool inSpanish)
{
    switch (target.refusal) {
    case ReplaceRefusal::Special:
        return inSpanish
                   ? QStringLiteral("no es un archivo, sino un dispositivo, una tubería o un socket, y no se "
                                    "sustituye")
                   : QStringLiteral("no és un fitxer, sinó un dispositiu, una canonada o un sòcol, i no se "
                                    "substitueix");
    case ReplaceRefusal::Folder:
        return inSpanish ? QStringLiteral("es una carpeta, no un archivo")
                         : QStringLiteral("és una carpeta, no un fitxer");
    case ReplaceRefusal::DanglingLink:
        return inSpanish ? QStringLiteral("es un enlace simbólico a '%1', que no existe").arg(target.link)
                         : QStringLiteral("és un enllaç simbòlic a '%1', que no hi és").arg(target.link);
    case ReplaceRefusal::LinkLoop:
        return inSpanish
                   ? QStringLiteral("es un enlace simbólico que, de enlace en enlace, vuelve a sí mismo o no "
                                    "termina, y no lleva a ningún archivo")
                   : QStringLiteral("és un enllaç simbòlic que, d'enllaç en enllaç, torna a si mateix o no "
                                    "s'acaba, i no porta a cap fitxer");
    case ReplaceRefusal::ForeignLink:
        return inSpanish
                   ? QStringLiteral("pasa por el enlace simbólico '%1', de otro usuario, y el programa no lo "
                                    "sigue")
                         .arg(target.link)
                   : QStringLiteral(
                         "passa per l'enllaç simbòlic '%1', d'un altre usuari, i el programa no el "
                         "segueix")
                         .arg(target.link);
    case ReplaceRefusal::GroupNotKept:
        return inSpanish
                   ? QStringLiteral("es de un grupo del que este usuario no forma parte, y guardado perdería "
                                    "ese grupo")
                   : QStringLiteral(
                         "és d'un grup del qual aquest usuari no forma part, i desat perdria aquest "
                         "grup");
    case ReplaceRefusal::Link:
        return inSpanish ? QStringLiteral("es un enlace simbólico, y no se sustituye a través de él")
                         : QStringLiteral("és un enllaç simbòlic, i no se substitueix a través d'ell");
    case ReplaceRefusal::AttributesNotKept:
        return inSpanish ? QStringLiteral("tiene entradas de acceso (ACL) o atributos extendidos que este "
                                          "usuario no puede dar a la copia nueva, y se perderían")
                         : QStringLiteral("té entrades d'accés (ACL) o atributs estesos que aquest usuari no "
                                          "pot donar a la còpia nova, i es perdrien");
    case ReplaceRefusal::None:
        break;
    }
    return {};
}

bool replaceFile(const QString& path, const QByteArray& bytes, ReplaceFault* fault, const FileCalls& calls)
{
    ReplaceTarget target = replaceTarget(path);
    if (!target.usable())
        return refuse(fault, target);
    const QString base = programFolderOf(target.path);
    const bool administrator = ::geteuid() == 0;
    std::optional<mode_t> mode;
    Ownership ownership;
    if (target.exists) {
        // A rename would replace a file marked read-only, or another user's, all the same.
        if ((target.info.st_mode & 0222) == 0)
            return fail(fault, FileStep::Write, EACCES);
        if (::access(QFile::encodeName(target.path).constData(), W_OK) != 0)
            return fail(fault, FileStep::Write, errno);
        // Another user's file with ACL entries: a copy would be this user's, the
        // entries of its owner and group given to this user and this user's group.
        if (!administrator && target.info.st_uid != ::geteuid() &&
            hasAttribute(QFile::encodeName(target.path), "system.posix_acl_access"))
            return writeInPlace(target, bytes, fault, calls);
        mode = target.info.st_mode & 07777;
        ownership.owner = administrator ? target.info.st_uid : uid_t(-1);
        ownership.group = target.info.st_gid;
        ownership.mustKeep = groupMustStay(target.info.st_mode);
    } else if (!base.isEmpty()) {
        NewFileAccess access;
        if (!newFileAccess(target.path, base, false, access))
            return fail(fault, FileStep::Lookup, errno);
        mode = access.mode;
        ownership.owner = administrator ? access.owner : uid_t(-1);
        ownership.group = access.group;
    }
    const QFileInfo place(target.path);
    QString copy = place.dir().filePath(QLatin1Char('.') + place.fileName() + kCopyMark);
    static const char kRandom[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < kCopyRandom; ++i)
        copy += QLatin1Char(kRandom[QRandomGenerator::global()->bounded(int(sizeof kRandom) - 1)]);
    FileWriter writer(calls);
    // Never readable by more users than the file is, not even while it is written.
    if (!writer.create(copy, mode))
        return fail(fault, writer.failedStep(), writer.error());
    struct stat made;
    const QByteArray copyName = QFile::encodeName(copy);
    if (mode && ::lstat(copyName.constData(), &made) == 0 &&
        ((ownership.owner != uid_t(-1) && made.st_uid != ownership.owner) ||
         (ownership.group != gid_t(-1) && made.st_gid != ownership.group)) &&
        !writer.giveOwner(ownership.owner, ownership.group, *mode) && ownership.mustKeep) {
        const int error = writer.error();
        writer.discard();
        if (error == EPERM && !administrator) {
            target.refusal = ReplaceRefusal::GroupNotKept;
            return refuse(fault, target);
        }
        return fail(fault, FileStep::Create, error);
    }
    if (!writer.write(bytes.constData(), bytes.size())) {
        writer.discard();
        return fail(fault, writer.failedStep(), writer.error());
    }
    // What the file gives through ACL entries and extended attributes: after the
    // writing, which would take a file capability away.
    if (target.exists && !copyAttributes(QFile::encodeName(target.path), writer.descriptor())) {
        const int error = errno;
        writer.discard();
        // Written in place they stay, but for a file capability, which the writing takes away.
        if ((error == EPERM || error == EACCES || error == ENOTSUP) &&
            !hasAttribute(QFile::encodeName(target.path), "security.capability"))
            return writeInPlace(target, bytes, fault, calls);
        return attributesNotGiven(fault, error);
    }
    // The writing took the set-user-ID and set-group-ID bits away.
    struct stat written;
    if (target.exists && ::fstat(writer.descriptor(), &written) == 0) {
        const mode_t kept = modeAfterWriting(*mode, written, target.info);
        if ((written.st_mode & 07777) != kept && ::fchmod(writer.descriptor(), kept) != 0) {
            const int error = errno;
            writer.discard();
            return fail(fault, FileStep::Create, error);
        }
    }
    if (!writer.commit()) {
        writer.discard();
        return fail(fault, writer.failedStep(), writer.error());
    }
    if (!syncToDisk(copy, calls)) {
        const int error = errno;
        writer.removeCommitted();
        return fail(fault, FileStep::Sync, error);
    }
    if (::rename(copyName.constData(), QFile::encodeName(target.path).constData()) != 0) {
        const int error = errno;
        writer.removeCommitted();
        return fail(fault, FileStep::Close, error);
    }
    syncToDisk(place.path(), calls);
    return true;
}

QString replaceFaultWords(const ReplaceFault& fault, const QString& path)
{
    if (fault.step != FileStep::Refused)
        return systemWords(fault.error);
    ReplaceTarget target = replaceTarget(path);
    // A refusal met at the copy (a group not kept) is not seen at the path.
    if (target.usable())
        target.refusal = fault.refusal;
    return replaceRefusalWords(target);
}

bool giveReplacedAccess(const QString& source, const QString& path, const QString& base, ReplaceFault* fault)
{
    struct stat there;
    const bool isThere = ::lstat(QFile::encodeName(path).constData(), &there) == 0;
    if (!isThere && errno != ENOENT)
        return fail(fault, FileStep::Lookup, errno);
    struct stat own;
    if (::lstat(QFile::encodeName(source).constData(), &own) != 0)
        return fail(fault, FileStep::Lookup, errno);
    return giveReplacedAccess(source, own, path, isThere ? &there : nullptr, base, fault);
}

bool giveReplacedAccess(const QString& source, const struct stat& sourceInfo, const QString& path,
                        const struct stat* there, const QString& base, ReplaceFault* fault,
                        const FileCalls& calls)
{
    ReplaceTarget target;
    if (!there) {
        if (base.isEmpty())
            return true;
        NewFileAccess access;
        if (!newFileAccess(path, base, (sourceInfo.st_mode & 0111) != 0, access, source, calls))
            return fail(fault, FileStep::Lookup, errno);
        if (!giveNewFileAccess(source, sourceInfo, access))
            return fail(fault, FileStep::Create, errno);
        return true;
    }
    if (!S_ISREG(there->st_mode)) {
        target.refusal = S_ISLNK(there->st_mode)   ? ReplaceRefusal::Link
                         : S_ISDIR(there->st_mode) ? ReplaceRefusal::Folder
                                                   : ReplaceRefusal::Special;
        return refuse(fault, target);
    }
    if (giveAccessOf(source, sourceInfo, *there)) {
        return copyAttributes(QFile::encodeName(path), -1, QFile::encodeName(source)) ||
               attributesNotGiven(fault, errno);
    }
    const int error = errno;
    if (error == EPERM && ::geteuid() != 0) {
        target.refusal = ReplaceRefusal::GroupNotKept;
        return refuse(fault, target);
    }
    return fail(fault, FileStep::Create, error);
}

bool replaceWith(const QString& source, const QString& path, ReplaceFault* fault)
{
    const ReplaceTarget target = replaceTarget(path);
    if (!target.usable())
        return refuse(fault, target);
    if (!giveReplacedAccess(source, target.path, programFolderOf(target.path), fault))
        return false;
    if (!syncToDisk(source))
        return fail(fault, FileStep::Sync, errno);
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target.path).constData()) != 0)
        return fail(fault, FileStep::Close, errno);
    syncToDisk(folderOf(target.path));
    return true;
}

bool removePlainFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    return ::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(name.constData()) == 0;
}

QString replaceCopyPattern(const QString& fileName)
{
    // The whole name: "$" would match before a final line feed too.
    return QRegularExpression::anchoredPattern(QStringLiteral("\\.") + QRegularExpression::escape(fileName) +
                                               QRegularExpression::escape(kCopyMark) +
                                               QStringLiteral("[a-z0-9]{%1}").arg(kCopyRandom));
}

void removeReplaceLeftovers(const QString& path)
{
    // Only replaceFile's own copies: a name of another form may be a copy a user made.
    QStringList files = {path};
    const ReplaceTarget target = replaceTarget(path);
    if (target.usable() && target.path != path)
        files << target.path;
    for (const QString& each : std::as_const(files)) {
        const QFileInfo file(each);
        const QRegularExpression copy(replaceCopyPattern(file.fileName()));
        const QDir folder = file.dir();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!copy.match(name).hasMatch())
                continue;
            struct stat info;
            const QString leftover = folder.filePath(name);
            if (::lstat(QFile::encodeName(leftover).constData(), &info) == 0 && S_ISREG(info.st_mode))
                QFile::remove(leftover);
        }
    }
}

} // namespace vorlu
