// replaceFile (platform/files/ReplaceFile.h) against the system: a random tree of
// folders (some sticky and every user's), files, pipes and links (to folders and
// files, relative or whole, with "." and "..", to nothing, in loops), some of
// another user's where the run is the administrator's, and a path through it,
// given whole or from the tree as the current folder, replaced by the
// administrator or by another user. The system's own open of the path tells what
// it reaches: the file there, a new name in a folder, a last link to nothing, a
// loop, or nothing it could write. Checks: a replacement writes exactly the file
// the system reaches, and nothing else in the tree changes; one that does not
// happen leaves the tree as it was; a link the program does not follow refuses
// exactly where the system's path goes through one (that link taken away, the
// system reaches another place); a last link to nothing and a loop are refused
// as such; a file the system reaches and this user may replace is replaced.
//
// Input: two bytes (the run's choices; the path's length), the path's steps, a
// byte each, then the tree's entries, four bytes each: what (and owner, mode),
// where (folder and name), and a link's text.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "platform/files/ReplaceFile.h"

using namespace vorlu;

namespace {

// Another user, who owns some entries, and who replaces in some runs.
constexpr uid_t kOther = 65534;
const char* const kSteps[] = {"a", "b", "c", "f", "..", ".", "new", "zz"};
const char* const kNames[] = {"a", "b", "c", "f"};
const QByteArray kBytes = "new content";

// What the system's open of a path for writing reaches.
struct Outcome
{
    enum Kind
    {
        Written, // the file at where
        New,     // nothing there: a file made at where
        Dangling,
        Loop,
        Fail, // nothing the open would write, or refused by the system
    } kind = Fail;
    std::string where;
    bool operator==(const Outcome&) const = default;
};

std::string descriptorPath(int fd)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    return n > 0 ? std::string(target, size_t(n)) : std::string();
}

Outcome kernelOutcome(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (last.empty() || last == "." || last == "..") {
        // A folder's name: never a file opened for writing.
        const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            return {errno == ELOOP ? Outcome::Loop : Outcome::Fail, "error " + std::to_string(errno)};
        Outcome o = {Outcome::Fail, "folder " + descriptorPath(fd)};
        ::close(fd);
        return o;
    }
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return {errno == ELOOP ? Outcome::Loop : Outcome::Fail, "error " + std::to_string(errno)};
    std::string in = descriptorPath(dir);
    in = in == "/" ? in + last : in + "/" + last;
    Outcome o = {Outcome::Fail, "not a file " + in};
    struct stat info;
    if (::fstatat(dir, last.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        o = errno == ENOENT ? Outcome{Outcome::New, in}
                            : Outcome{Outcome::Fail, "error " + std::to_string(errno)};
    } else if (S_ISREG(info.st_mode)) {
        o = {Outcome::Written, in};
    } else if (S_ISLNK(info.st_mode)) {
        if (::fstatat(dir, last.c_str(), &info, 0) != 0) {
            if (errno == ELOOP)
                o.kind = Outcome::Loop;
            else if (errno == ENOENT || errno == ENOTDIR)
                o.kind = Outcome::Dangling;
        } else if (S_ISREG(info.st_mode)) {
            const int file = ::openat(dir, last.c_str(), O_PATH | O_CLOEXEC);
            if (file >= 0) {
                o = {Outcome::Written, descriptorPath(file)};
                ::close(file);
            }
        }
    }
    ::close(dir);
    return o;
}

// The names in a folder (its own link not followed), read straight from the
// system: a reader of Qt's or the C library's takes a large buffer each time.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return names;
    alignas(8) char buffer[4096];
    for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
            at += entry->d_reclen;
        }
    }
    ::close(fd);
    return names;
}

void removeAll(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        for (const std::string& name : namesIn(path))
            removeAll(path + "/" + name);
        ::rmdir(path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

// Every entry under base, links not followed: its type, mode, owner, identity,
// a link's text and a file's content.
std::map<std::string, std::string> snapshot(const std::string& base)
{
    std::map<std::string, std::string> entries;
    std::vector<std::string> folders = {base};
    while (!folders.empty()) {
        const std::string folder = folders.back();
        folders.pop_back();
        for (const std::string& name : namesIn(folder)) {
            const std::string path = folder + "/" + name;
            struct stat info;
            if (::lstat(path.c_str(), &info) != 0)
                continue;
            std::string e = std::string(S_ISREG(info.st_mode)   ? "file "
                                        : S_ISLNK(info.st_mode) ? "link "
                                        : S_ISDIR(info.st_mode) ? "folder "
                                                                : "other ") +
                            std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
                            std::to_string(info.st_ino);
            if (S_ISLNK(info.st_mode)) {
                char text[PATH_MAX];
                const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
                e += " -> " + std::string(text, size_t(n > 0 ? n : 0));
            } else if (S_ISREG(info.st_mode)) {
                char content[64];
                const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                const ssize_t n = fd >= 0 ? ::read(fd, content, sizeof content) : -1;
                if (fd >= 0)
                    ::close(fd);
                e += " = " + (n >= 0 ? std::string(content, size_t(n)) : std::string("?"));
            } else if (S_ISDIR(info.st_mode)) {
                folders.push_back(path);
            }
            entries[path] = e;
        }
    }
    return entries;
}

struct Run
{
    std::string base;
    std::string path;
    std::string description;
    std::string home;
};

[[noreturn]] void fault(const Run& run, const char* what, const Outcome& kernel, const ReplaceFault& got,
                        const ReplaceTarget& target)
{
    ::seteuid(0);
    std::fprintf(stderr,
                 "%s\npath: %s\ntree:\n%ssystem: kind %d at %s\nreplaced: step %d error %d refusal %d "
                 "(target %s, link %s)\n",
                 what, run.path.c_str(), run.description.c_str(), int(kernel.kind), kernel.where.c_str(),
                 int(got.step), got.error, int(got.refusal), qPrintable(target.path),
                 qPrintable(target.link));
    std::abort();
}

// Whether user may replace the file (or make a new one) at where, in the folder of it.
bool mayReplace(const Outcome& o, uid_t user)
{
    if (user == 0)
        return true;
    const std::string folder = o.where.substr(0, o.where.rfind('/'));
    struct stat place;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 ||
        ::stat(folder.c_str(), &place) != 0)
        return false;
    if (o.kind == Outcome::New)
        return true;
    struct stat file;
    if (::faccessat(AT_FDCWD, o.where.c_str(), W_OK, AT_EACCESS) != 0 || ::stat(o.where.c_str(), &file) != 0)
        return false;
    // A sticky folder lets a file be replaced only by its owner or the folder's.
    return !(place.st_mode & S_ISVTX) || file.st_uid == user || place.st_uid == user;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const bool administrator = ::geteuid() == 0;
    const uint8_t choices = data[0];
    const bool relative = choices & 1;
    const uid_t user = administrator && (choices & 2) ? kOther : ::geteuid();
    const size_t steps = 1 + data[1] % 6;
    if (size < 2 + steps)
        return 0;

    // In memory where the machine has it: every replacement flushes to the disk.
    // One folder for the whole run, the same names every time (the program
    // folder's name stays the same in the environment).
    static QTemporaryDir temporary(
        (QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable()
             ? QStringLiteral("/dev/shm")
             : QDir::tempPath()) +
        QStringLiteral("/vorlu-fuzz-XXXXXX"));
    if (!temporary.isValid())
        std::abort();
    Run run;
    run.base = temporary.path().toStdString() + "/tree";
    removeAll(run.base);
    if (::mkdir(run.base.c_str(), 0755) != 0)
        std::abort();
    ::chmod(temporary.path().toLocal8Bit().constData(), 0755);
    // Deep enough that the steps up of a path stay in the folder looked at.
    std::string root = run.base;
    for (int i = 0; i < 6; ++i) {
        root += "/p";
        if (::mkdir(root.c_str(), 0755) != 0)
            std::abort();
    }
    ::chmod(run.base.c_str(), 0755);
    root += "/t";
    if (::mkdir(root.c_str(), (choices & 8) ? 01777 : 0777) != 0 ||
        ::chmod(root.c_str(), (choices & 8) ? 01777 : 0777) != 0)
        std::abort();
    // The program folder: the tree's own, or one elsewhere.
    run.home = (choices & 4) ? root : run.base + "/elsewhere";
    qputenv("VORLU_HOME", QByteArray::fromStdString(run.home));

    for (size_t i = 0; i < steps; ++i)
        run.path += std::string(i == 0 ? "" : "/") + kSteps[data[2 + i] % 8];
    if (choices & 16)
        run.path += "/";
    if (!relative)
        run.path = root + "/" + run.path;

    // The tree: folders first among the places things go.
    std::vector<std::string> folders = {root};
    std::vector<std::string> foreignLinks;
    for (size_t at = 2 + steps; at + 4 <= size && folders.size() + foreignLinks.size() < 40; at += 4) {
        const uint8_t what = data[at];
        const std::string& folder = folders[data[at + 1] % folders.size()];
        const std::string path = folder + "/" + kNames[(data[at + 1] >> 4) % 4];
        const bool foreign = administrator && (what & 8);
        struct stat there;
        if (::lstat(path.c_str(), &there) == 0)
            continue;
        std::string made;
        switch (what % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const mode_t mode = what % 8 == 3 ? 01777 : 0777;
            if (::mkdir(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0)
                std::abort();
            folders.push_back(path);
            made = what % 8 == 3 ? "sticky folder" : "folder";
            break;
        }
        case 4:
        case 5: {
            QFile f(QString::fromStdString(path));
            if (!f.open(QIODevice::WriteOnly) || f.write("old") != 3)
                std::abort();
            f.close();
            ::chmod(path.c_str(), (what & 16) ? 0644 : 0666);
            made = (what & 16) ? "file 0644" : "file 0666";
            break;
        }
        case 6: {
            const uint8_t t = data[at + 2];
            const uint8_t u = data[at + 3];
            const int parts = 1 + t % 3;
            const uint8_t chosen[3] = {uint8_t((t >> 4) % 8), uint8_t(u % 8), uint8_t((u >> 3) % 8)};
            std::string text = (t & 4) ? root : std::string();
            for (int i = 0; i < parts; ++i)
                text += std::string(i == 0 && text.empty() ? "" : "/") + kSteps[chosen[i]];
            if (t & 8)
                text += "/";
            if (::symlink(text.c_str(), path.c_str()) != 0)
                std::abort();
            made = "link -> " + text;
            break;
        }
        default:
            if (::mkfifo(path.c_str(), 0666) != 0)
                std::abort();
            made = "pipe";
            break;
        }
        if (foreign) {
            if (::lchown(path.c_str(), kOther, kOther) != 0)
                std::abort();
            made += " of another user";
        }
        run.description += "  " + path.substr(root.size()) + ": " + made + "\n";
    }
    // The links the program does not follow for this user: for the administrator
    // another user's; for another user, in a sticky folder every user may write,
    // a link neither of this user nor of the folder's owner.
    const auto followed = [&](const std::string& link) {
        struct stat l;
        struct stat folder;
        if (::lstat(link.c_str(), &l) != 0 || ::stat(link.substr(0, link.rfind('/')).c_str(), &folder) != 0)
            return true;
        if (user == 0)
            return l.st_uid == 0;
        return !((folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH)) || l.st_uid == user ||
               l.st_uid == folder.st_uid;
    };
    for (const std::string& folder : folders) {
        for (const char* name : kNames) {
            const std::string path = folder + "/" + name;
            struct stat l;
            if (::lstat(path.c_str(), &l) == 0 && S_ISLNK(l.st_mode) && !followed(path))
                foreignLinks.push_back(path);
        }
    }

    const QString current = QDir::currentPath();
    if (relative && !QDir::setCurrent(QString::fromStdString(root)))
        std::abort();
    if (::seteuid(user) != 0)
        std::abort();
    const Outcome kernel = kernelOutcome(run.path);
    // The system's path leaves the folder looked at: not tried.
    if ((kernel.kind == Outcome::Written || kernel.kind == Outcome::New) &&
        kernel.where.rfind(run.base + "/", 0) != 0) {
        ::seteuid(0);
        QDir::setCurrent(current);
        return 0;
    }
    // The links the system's path goes through: taken away, or made a loop, the
    // path reaches another place or fails otherwise.
    std::vector<std::string> crossed;
    for (const std::string& link : foreignLinks) {
        ::seteuid(0);
        char text[PATH_MAX];
        struct stat l;
        const ssize_t n = ::readlink(link.c_str(), text, sizeof text);
        if (n <= 0 || ::lstat(link.c_str(), &l) != 0)
            std::abort();
        bool changed = false;
        for (const bool asLoop : {false, true}) {
            ::seteuid(0);
            if (::unlink(link.c_str()) != 0 || (asLoop && ::symlink(link.c_str(), link.c_str()) != 0) ||
                ::seteuid(user) != 0)
                std::abort();
            changed = changed || !(kernelOutcome(run.path) == kernel);
            ::seteuid(0);
            if ((asLoop && ::unlink(link.c_str()) != 0) ||
                ::symlink(std::string(text, size_t(n)).c_str(), link.c_str()) != 0 ||
                ::lchown(link.c_str(), l.st_uid, l.st_gid) != 0)
                std::abort();
        }
        if (changed)
            crossed.push_back(link);
        if (::seteuid(user) != 0)
            std::abort();
    }
    ::seteuid(0);
    const auto before = snapshot(run.base);
    if (::seteuid(user) != 0)
        std::abort();
    ReplaceFault got;
    const bool replaced = replaceFile(QString::fromStdString(run.path), kBytes, &got);
    const ReplaceTarget target = replaceTarget(QString::fromStdString(run.path));
    const bool may =
        (kernel.kind == Outcome::Written || kernel.kind == Outcome::New) && mayReplace(kernel, user);
    ::seteuid(0);
    QDir::setCurrent(current);
    auto after = snapshot(run.base);

    if (replaced) {
        if (!crossed.empty())
            fault(run, "written through a link the program does not follow", kernel, got, target);
        if (kernel.kind != Outcome::Written && kernel.kind != Outcome::New)
            fault(run, "written where the system's open writes nothing", kernel, got, target);
        const auto written = after.find(kernel.where);
        if (written == after.end() || written->second.rfind("file ", 0) != 0 ||
            written->second.substr(written->second.find(" = ") + 3) != kBytes.toStdString())
            fault(run, "the file the system's open reaches was not written", kernel, got, target);
        after.erase(written);
        auto kept = before;
        kept.erase(kernel.where);
        if (after != kept)
            fault(run, "another entry of the tree changed", kernel, got, target);
        return 0;
    }
    if (after != before)
        fault(run, "a replacement that failed changed the tree", kernel, got, target);
    const bool refusedLink = got.step == FileStep::Refused && got.refusal == ReplaceRefusal::ForeignLink;
    if (!crossed.empty()) {
        bool named = !refusedLink;
        for (const std::string& link : crossed)
            named = named || link == target.link.toStdString();
        if (!named)
            fault(run, "refused for a link the system's path does not go through", kernel, got, target);
        return 0;
    }
    if (refusedLink)
        fault(run, "refused for a link the system's path does not go through", kernel, got, target);
    if (kernel.kind == Outcome::Dangling && user == 0 &&
        !(got.step == FileStep::Refused && got.refusal == ReplaceRefusal::DanglingLink))
        fault(run, "a last link to nothing not refused as such", kernel, got, target);
    if (kernel.kind == Outcome::Loop && user == 0 &&
        !(got.step == FileStep::Refused && got.refusal == ReplaceRefusal::LinkLoop))
        fault(run, "a loop not refused as such", kernel, got, target);
    if (may)
        fault(run, "a file the system reaches and this user may write was not replaced", kernel, got, target);
    return 0;
}
