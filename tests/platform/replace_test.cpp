#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/files/FileCalls.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/PathKind.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/ini/PrivateProfile.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

const QByteArray kSettings = "[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n";
// Users and a group of an office that shares a folder, none of them this one.
constexpr uid_t kMember = 65534;
constexpr uid_t kSecondMember = 65533;
constexpr gid_t kOffice = 4242;
constexpr gid_t kPrivateGroup = 65534;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the path itself is, as the system tells it: type and mode, the device it
// stands for, where a link leads, its file's identity, owner and group.
struct Entry
{
    mode_t mode = 0;
    dev_t device = 0;
    QByteArray link;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool operator==(const Entry&) const = default;
};

Entry entryOf(const QString& path)
{
    Entry e;
    struct stat info;
    if (::lstat(encoded(path).constData(), &info) != 0)
        return e;
    e = {info.st_mode, info.st_rdev, {}, info.st_ino, info.st_uid, info.st_gid};
    if (S_ISLNK(info.st_mode)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(encoded(path).constData(), target, sizeof target);
        e.link = QByteArray(target, n > 0 ? n : 0);
    }
    return e;
}

bool makeLink(const QString& target, const QString& at)
{
    return ::symlink(encoded(target).constData(), encoded(at).constData()) == 0;
}

// Writes a value the file does not hold yet, so that a save is due.
bool writeNewValue(const QString& ini, FileStep* step = nullptr, int* error = nullptr)
{
    return writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Nou"), QStringLiteral("1"),
                              systemFileCalls(), step, error);
}

// Runs job in a child as user, with the groups given (the first its own),
// under the umask; the child's exit status (0 when job gave true).
int runAs(uid_t user, const std::vector<gid_t>& groups, mode_t mask, const std::function<bool()>& job)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 ||
            ::setuid(user) != 0)
            ::_exit(2);
        ::umask(mask);
        ::_exit(job() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Every entry under folder, links not followed, by its path there: what it is
// and, for a plain file, its content.
QMap<QString, QPair<Entry, QByteArray>> treeOf(const QString& folder)
{
    QMap<QString, QPair<Entry, QByteArray>> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const Entry e = entryOf(path);
        tree.insert(path.mid(folder.size() + 1), {e, S_ISREG(e.mode) ? contents(path) : QByteArray()});
    }
    return tree;
}

// Runs a command; false when it did not run or failed. Its output in output.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

// The access ACL's entries of the file at path, as getfacl prints them with numbers.
QByteArray aclOf(const QString& path)
{
    QByteArray entries;
    run(QStringLiteral("getfacl"),
        {QStringLiteral("-n"), QStringLiteral("--omit-header"), QStringLiteral("--absolute-names"), path},
        &entries);
    return entries;
}

// The value of the extended attribute name of the file at path; empty when it has none.
QByteArray attributeOf(const QString& path, const char* name)
{
    char value[256];
    const ssize_t n = ::getxattr(encoded(path).constData(), name, value, sizeof value);
    return n > 0 ? QByteArray(value, n) : QByteArray();
}

} // namespace

// What stands in place of the settings and is no plain file, or leads to none,
// is never replaced: the save is refused, and the path, every link on the way
// and what they lead to stay as they were.
TEST(ReplaceFile, WhatIsNoPlainFileIsRefusedAndLeftAsItIs)
{
    const bool administrator = ::geteuid() == 0;
    const struct
    {
        const char* name;
        std::function<bool(const QString& folder, const QString& ini)> make;
        bool needsAdministrator;
        // The step the settings' save stops at: what cannot be read is not even
        // written (a folder, a socket, too many links), the rest is refused.
        FileStep settingsStep;
    } cases[] = {
        {"a pipe",
         [](const QString&, const QString& ini) { return ::mkfifo(encoded(ini).constData(), 0666) == 0; },
         false, FileStep::Refused},
        {"a folder", [](const QString&, const QString& ini) { return QDir().mkdir(ini); }, false,
         FileStep::Read},
        {"a socket",
         [](const QString&, const QString& ini) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address = {};
             address.sun_family = AF_UNIX;
             const QByteArray name = encoded(ini);
             if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
                 return false;
             std::copy(name.begin(), name.end(), address.sun_path);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
         false, FileStep::Open},
        {"a device with the numbers of /dev/null",
         [](const QString&, const QString& ini) {
             return ::mknod(encoded(ini).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         true, FileStep::Refused},
        {"a link to a device",
         [](const QString& folder, const QString& ini) {
             return ::mknod(encoded(folder + QStringLiteral("/null")).constData(), S_IFCHR | 0666,
                            makedev(1, 3)) == 0 &&
                    makeLink(QStringLiteral("null"), ini);
         },
         true, FileStep::Refused},
        {"a chain of links to a pipe",
         [](const QString& folder, const QString& ini) {
             return ::mkfifo(encoded(folder + QStringLiteral("/b.ini")).constData(), 0666) == 0 &&
                    makeLink(QStringLiteral("b.ini"), folder + QStringLiteral("/a.ini")) &&
                    makeLink(QStringLiteral("a.ini"), ini);
         },
         false, FileStep::Refused},
        {"a link to nothing",
         [](const QString& folder, const QString& ini) {
             QDir().mkdir(folder + QStringLiteral("/config"));
             return makeLink(QStringLiteral("config/vorlu.ini"), ini);
         },
         false, FileStep::Refused},
        {"a loop of links",
         [](const QString& folder, const QString& ini) {
             return makeLink(QStringLiteral("vorlu.ini"), folder + QStringLiteral("/a.ini")) &&
                    makeLink(QStringLiteral("a.ini"), ini);
         },
         false, FileStep::Open},
        {"41 links in a row to a file",
         [](const QString& folder, const QString& ini) {
             QFile f(folder + QStringLiteral("/l41"));
             if (!f.open(QIODevice::WriteOnly) || f.write(kSettings) != kSettings.size())
                 return false;
             for (int i = 40; i >= 1; --i) {
                 if (!makeLink(QStringLiteral("l%1").arg(i + 1), folder + QStringLiteral("/l%1").arg(i)))
                     return false;
             }
             return makeLink(QStringLiteral("l1"), ini);
         },
         false, FileStep::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAdministrator && !administrator) {
            std::printf("not run without the administrator (mknod): %s\n", c.name);
            continue;
        }
        test::TempProgramFolder home;
        const QString ini = home.file(QStringLiteral("vorlu.ini"));
        ASSERT_TRUE(c.make(home.path(), ini));
        QMap<QString, Entry> before;
        for (const QString& name :
             QDir(home.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            before.insert(name, entryOf(home.file(name)));
        FileStep step = FileStep::None;
        int error = 0;
        EXPECT_FALSE(writeNewValue(ini, &step, &error));
        EXPECT_EQ(step, c.settingsStep);
        // Replaced whole, as an export is, whatever its content.
        ReplaceFault fault;
        EXPECT_FALSE(replaceFile(ini, kSettings, &fault));
        EXPECT_EQ(fault.step, FileStep::Refused);
        QMap<QString, Entry> after;
        for (const QString& name :
             QDir(home.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            after.insert(name, entryOf(home.file(name)));
        EXPECT_EQ(after.keys(), before.keys());
        EXPECT_TRUE(after == before);
    }
}

// A chain vorlu.ini -> a.ini -> shared/b.ini, b.ini shared by several installs:
// the value lands in b.ini, a plain file still, and every link stays a link
// leading where it led.
TEST(ReplaceFile, AChainOfLinksIsWrittenAtItsEndAndEveryLinkStays)
{
    test::TempProgramFolder home;
    ASSERT_TRUE(QDir().mkdir(home.file(QStringLiteral("shared"))));
    const QString shared = home.write(QStringLiteral("shared/b.ini"), kSettings);
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    const QString middle = home.file(QStringLiteral("a.ini"));
    ASSERT_TRUE(makeLink(QStringLiteral("shared/b.ini"), middle));
    ASSERT_TRUE(makeLink(QStringLiteral("a.ini"), ini));
    const Entry link = entryOf(ini);
    const Entry linkOfLink = entryOf(middle);

    ASSERT_TRUE(writeNewValue(ini));

    EXPECT_EQ(entryOf(ini), link);
    EXPECT_EQ(entryOf(middle), linkOfLink);
    EXPECT_TRUE(S_ISREG(entryOf(shared).mode));
    EXPECT_EQ(contents(shared), kSettings + "\r\n[FTP]\r\nNou=1\r\n");
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("a.ini"), QStringLiteral("vorlu.ini")}));
}

// The administrator follows no link another user made: a user who may write the
// program folder cannot point the administrator's next save at another file. A
// link of the administrator's own is followed. Other users follow links as the
// system's protected-links rule lets them: in a folder every user may write that
// has the sticky bit, only their own and the folder owner's.
TEST(ReplaceFile, LinksAreFollowedOnlyWhereTheirOwnerIsTrusted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need a test run by the administrator";
    test::TempProgramFolder home;
    const QString target = home.write(QStringLiteral("sistema.conf"), kSettings);
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    ASSERT_TRUE(makeLink(QStringLiteral("sistema.conf"), ini));
    ASSERT_EQ(::lchown(encoded(ini).constData(), kMember, kMember), 0);
    const Entry before = entryOf(target);
    FileStep step = FileStep::None;
    int error = 0;
    EXPECT_FALSE(writeNewValue(ini, &step, &error));
    EXPECT_EQ(step, FileStep::Refused);
    EXPECT_EQ(entryOf(target), before);
    EXPECT_EQ(contents(target), kSettings);
    EXPECT_TRUE(S_ISLNK(entryOf(ini).mode));

    ASSERT_EQ(::lchown(encoded(ini).constData(), 0, 0), 0);
    EXPECT_TRUE(writeNewValue(ini));
    EXPECT_TRUE(contents(target).endsWith("Nou=1\r\n"));
    EXPECT_TRUE(S_ISLNK(entryOf(ini).mode));

    // The administrator's own link, through a folder another user made a link.
    ASSERT_TRUE(QDir().mkdir(home.file(QStringLiteral("real"))));
    const QString inside = home.write(QStringLiteral("real/b.ini"), kSettings);
    const QString folderLink = home.file(QStringLiteral("compartida"));
    ASSERT_TRUE(makeLink(QStringLiteral("real"), folderLink));
    ASSERT_EQ(::lchown(encoded(folderLink).constData(), kMember, kMember), 0);
    const QString throughFolder = home.file(QStringLiteral("altre.ini"));
    ASSERT_TRUE(makeLink(QStringLiteral("compartida/b.ini"), throughFolder));
    EXPECT_FALSE(writeNewValue(throughFolder, &step, &error));
    EXPECT_EQ(step, FileStep::Refused);
    EXPECT_EQ(contents(inside), kSettings);
    ASSERT_EQ(::lchown(encoded(folderLink).constData(), 0, 0), 0);
    EXPECT_TRUE(writeNewValue(throughFolder));
    EXPECT_TRUE(contents(inside).endsWith("Nou=1\r\n"));

    // A folder like /tmp, the administrator's, every user's to write, sticky.
    ASSERT_EQ(::chmod(encoded(home.path()).constData(), 0711), 0);
    const QString sticky = home.file(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(encoded(sticky).constData(), 01777), 0);
    const QString memberFile = home.write(QStringLiteral("tmp/propi.ini"), kSettings);
    ASSERT_EQ(::chown(encoded(memberFile).constData(), kMember, kMember), 0);
    const struct
    {
        const char* name;
        uid_t linkOwner;
        bool followed;
    } links[] = {{"a.ini", kSecondMember, false}, {"b.ini", 0, true}, {"c.ini", kMember, true}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.name);
        const QString at = sticky + QLatin1Char('/') + QLatin1String(l.name);
        ASSERT_TRUE(makeLink(QStringLiteral("propi.ini"), at));
        ASSERT_EQ(::lchown(encoded(at).constData(), l.linkOwner, l.linkOwner), 0);
        const QByteArray held = contents(memberFile);
        const QString value = QString::fromLatin1(l.name);
        EXPECT_EQ(runAs(kMember, {kMember}, 022,
                        [at, value] {
                            return writeProfileString(at, QStringLiteral("FTP"), QStringLiteral("Nou"),
                                                      value);
                        }),
                  l.followed ? 0 : 1);
        EXPECT_EQ(contents(memberFile) != held, l.followed);
        EXPECT_TRUE(S_ISLNK(entryOf(at).mode));
    }
}

// A start that changes nothing leaves the file as it was: not written again, its
// owner and group kept.
TEST(PrivateProfile, AValueAlreadyThereIsNotWrittenAgain)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("vorlu.ini"), kSettings);
    struct stat before;
    ASSERT_EQ(::stat(encoded(ini).constData(), &before), 0);
    // Its time of change moves with any write the file is given.
    ::usleep(20000);
    EXPECT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                                   QStringLiteral("\\vorlu.mdb")));
    struct stat after;
    ASSERT_EQ(::stat(encoded(ini).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(contents(ini), kSettings);
    // A changed value is written.
    EXPECT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                                   QStringLiteral("\\altra.mdb")));
    EXPECT_EQ(contents(ini), QByteArray("[BASE DE DATOS]\r\nRuta=\\altra.mdb\r\n"));
}

// A folder shared through a group (files 0660, folders 0770 or 2770, the
// office's group): what a member replaces keeps the office's group and mode,
// whatever the member's umask and private group, so the next member reads it
// and writes it in turn; what a member makes there takes the folder's access. A
// user not of the group may not take a file away from it.
TEST(ReplaceFile, AFolderSharedThroughAGroupStaysEveryMembers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    for (const mode_t folderMode : {mode_t(0770), mode_t(02770)}) {
        SCOPED_TRACE(folderMode);
        test::TempProgramFolder home;
        const QString top = home.path();
        const QString ini = home.write(QStringLiteral("vorlu.ini"), kSettings);
        const QString database = home.write(QStringLiteral("vorlu.mdb"), "db");
        for (const QString& file : {ini, database}) {
            ASSERT_EQ(::chown(encoded(file).constData(), 0, kOffice), 0);
            ASSERT_EQ(::chmod(encoded(file).constData(), 0660), 0);
        }
        ASSERT_EQ(::chown(encoded(top).constData(), 0, kOffice), 0);
        ASSERT_EQ(::chmod(encoded(top).constData(), folderMode), 0);

        // A member replaces the settings, another reads them and replaces them in turn.
        EXPECT_EQ(runAs(kMember, {kPrivateGroup, kOffice}, 077, [ini] { return writeNewValue(ini); }), 0);
        Entry e = entryOf(ini);
        EXPECT_EQ(e.mode, S_IFREG | 0660);
        EXPECT_EQ(e.group, kOffice);
        EXPECT_EQ(runAs(kSecondMember, {kSecondMember, kOffice}, 077,
                        [ini] {
                            return contents(ini).contains("Nou=1") &&
                                   writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Nou"),
                                                      QStringLiteral("2"));
                        }),
                  0);
        EXPECT_EQ(entryOf(ini).group, kOffice);

        // What a member makes in the folder: a new settings file and a folder.
        const QString other = home.file(QStringLiteral("config.ini"));
        const QString folder = home.file(QStringLiteral("Butlletins"));
        EXPECT_EQ(runAs(kMember, {kPrivateGroup, kOffice}, 077,
                        [other, folder] { return writeNewValue(other) && makeFolderLikeParent(folder); }),
                  0);
        e = entryOf(other);
        EXPECT_EQ(e.mode, S_IFREG | 0660);
        EXPECT_EQ(e.group, kOffice);
        e = entryOf(folder);
        EXPECT_EQ(e.mode, S_IFDIR | folderMode);
        EXPECT_EQ(e.group, kOffice);
        EXPECT_EQ(runAs(kSecondMember, {kSecondMember, kOffice}, 077,
                        [other, folder] {
                            return contents(other).contains("Nou=1") &&
                                   writeNewValue(folder + QStringLiteral("/x.ini"));
                        }),
                  0);

        // A user not of the group, where the file lets every user write it: the
        // group must stay where its bits give more than the others' (0662), and
        // may become the user's where they give nothing more (0666).
        ASSERT_EQ(::chmod(encoded(top).constData(), 0777), 0);
        for (const mode_t fileMode : {mode_t(0662), mode_t(0666)}) {
            SCOPED_TRACE(fileMode);
            ASSERT_EQ(::chown(encoded(ini).constData(), 0, kOffice), 0);
            ASSERT_EQ(::chmod(encoded(ini).constData(), fileMode), 0);
            const Entry before = entryOf(ini);
            const QByteArray held = contents(ini);
            const bool groupGivesMore = fileMode == 0662;
            EXPECT_EQ(runAs(kMember, {kPrivateGroup}, 022,
                            [ini, groupGivesMore] {
                                ReplaceFault fault;
                                const bool replaced = replaceFile(ini, "[FTP]\r\nNou=3\r\n", &fault);
                                return groupGivesMore ? !replaced && fault.step == FileStep::Refused
                                                      : replaced;
                            }),
                      0);
            const Entry after = entryOf(ini);
            if (groupGivesMore) {
                EXPECT_EQ(after, before);
                EXPECT_EQ(contents(ini), held);
            } else {
                EXPECT_EQ(after.mode, S_IFREG | 0666);
                EXPECT_EQ(after.group, kPrivateGroup);
                EXPECT_EQ(contents(ini), QByteArray("[FTP]\r\nNou=3\r\n"));
            }
        }
    }
}

// The file written is the one the system's own open of the path reaches: a new
// file in a folder reached through links is made there, ".." after a link
// leads out of where the link led, and a path the system cannot open (a file
// on the way, a name ending in "/", a folder's link to nothing, a loop) writes
// nothing; a last link to nothing is refused. Nothing else in the tree changes.
TEST(ReplaceFile, APathIsWrittenWhereTheSystemsOwnOpenOfItLeads)
{
    const auto folders = [](const QString& root, const QStringList& names) {
        for (const QString& name : names) {
            if (!QDir().mkpath(root + QLatin1Char('/') + name))
                return false;
        }
        return true;
    };
    const auto file = [](const QString& root, const QString& name) {
        QFile f(root + QLatin1Char('/') + name);
        return f.open(QIODevice::WriteOnly) && f.write("old " + name.toUtf8()) > 0;
    };
    const auto link = [](const QString& root, const QString& target, const QString& name) {
        return makeLink(target, root + QLatin1Char('/') + name);
    };
    const struct
    {
        const char* name;
        std::function<bool(const QString& root)> make;
        QString path;    // under the tree's folder
        bool relative;   // given from the tree's folder as the current one
        QString written; // the file the system's open reaches; empty: none
        FileStep step;   // the failure, where nothing is written
        int error;
        ReplaceRefusal refusal;
    } cases[] = {
        {"a new file in a folder reached through a link",
         [&](const QString& r) { return folders(r, {"real/docs"}) && link(r, "real/docs", "docs"); },
         "docs/new.pdf", false, "real/docs/new.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"a new file through a chain of links to folders, given from the current folder",
         [&](const QString& r) { return folders(r, {"c/d"}) && link(r, "c/d", "b") && link(r, "b", "a"); },
         "a/new.pdf", true, "c/d/new.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"a new file through a link by its whole path",
         [&](const QString& r) { return folders(r, {"real/docs"}) && link(r, r + "/real", "abs"); },
         "abs/docs/new.pdf", false, "real/docs/new.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"'..' after a link, a file there",
         [&](const QString& r) {
             return folders(r, {"docs", "other/sub"}) && link(r, "../other/sub", "docs/lnk") &&
                    file(r, "docs/report.pdf") && file(r, "other/report.pdf");
         },
         "docs/lnk/../report.pdf", false, "other/report.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"'..' after a link, a new file, given from the current folder",
         [&](const QString& r) {
             return folders(r, {"docs", "other/sub"}) && link(r, "../other/sub", "docs/lnk");
         },
         "docs/lnk/../new.pdf", true, "other/new.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"'..' after two links, the file at the end of a link",
         [&](const QString& r) {
             return folders(r, {"a/b", "c/d/e"}) && link(r, "../../c/d/e", "a/b/l1") &&
                    link(r, "../..", "c/d/e/up") && file(r, "c/report.pdf") &&
                    link(r, "../c/report.pdf", "a/report.pdf");
         },
         "a/b/l1/up/../a/report.pdf", false, "c/report.pdf", FileStep::None, 0, ReplaceRefusal::None},
        {"'..' after a file", [&](const QString& r) { return file(r, "real.txt"); }, "real.txt/../x.pdf",
         false, "", FileStep::Create, ENOTDIR, ReplaceRefusal::None},
        {"a name ending in '/'", [](const QString&) { return true; }, "new.pdf/", false, "", FileStep::Create,
         ENOENT, ReplaceRefusal::None},
        {"a folder's link to nothing",
         [&](const QString& r) { return folders(r, {"real"}) && link(r, "real/gone", "docs"); },
         "docs/new.pdf", false, "", FileStep::Create, ENOENT, ReplaceRefusal::None},
        {"a last link to nothing in a folder reached through a link",
         [&](const QString& r) {
             return folders(r, {"real/docs"}) && link(r, "real/docs", "docs") &&
                    link(r, "missing.pdf", "real/docs/new.pdf");
         },
         "docs/new.pdf", false, "", FileStep::Refused, 0, ReplaceRefusal::DanglingLink},
        {"a loop of links to folders",
         [&](const QString& r) { return link(r, "b", "a") && link(r, "a", "b"); }, "a/new.pdf", false, "",
         FileStep::Refused, 0, ReplaceRefusal::LinkLoop},
    };
    const QByteArray bytes = "%PDF-1.4 new";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tree;
        const QString root = tree.path();
        ASSERT_TRUE(c.make(root));
        const auto before = treeOf(root);
        const QString current = QDir::currentPath();
        ASSERT_TRUE(!c.relative || QDir::setCurrent(root));
        ReplaceFault fault;
        const bool written =
            replaceFile(c.relative ? c.path : root + QLatin1Char('/') + c.path, bytes, &fault);
        const QByteArray throughPath = contents(root + QLatin1Char('/') + c.path);
        QDir::setCurrent(current);
        auto after = treeOf(root);
        if (c.written.isEmpty()) {
            EXPECT_FALSE(written);
            EXPECT_EQ(fault.step, c.step);
            EXPECT_EQ(fault.error, c.error);
            EXPECT_EQ(fault.refusal, c.refusal);
        } else {
            EXPECT_TRUE(written) << qPrintable(replaceFaultWords(fault, root + QLatin1Char('/') + c.path));
            EXPECT_EQ(throughPath, bytes);
            if (!after.contains(c.written)) {
                ADD_FAILURE() << "nothing at " << qPrintable(c.written);
                continue;
            }
            EXPECT_TRUE(S_ISREG(after[c.written].first.mode));
            EXPECT_EQ(after[c.written].second, bytes);
            after.remove(c.written);
        }
        auto kept = before;
        kept.remove(c.written);
        EXPECT_EQ(after.keys(), kept.keys());
        EXPECT_TRUE(after == kept);
    }
}

// A refusal of a last link to nothing names where the link leads, as the
// system reaches it: the folder's link followed.
TEST(ReplaceFile, ALastLinkToNothingIsToldWhereItLeads)
{
    QTemporaryDir tree;
    const QString root = tree.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/real/docs")));
    ASSERT_TRUE(makeLink(QStringLiteral("real/docs"), root + QStringLiteral("/docs")));
    ASSERT_TRUE(makeLink(QStringLiteral("../gone/new.pdf"), root + QStringLiteral("/real/docs/new.pdf")));
    const QString path = root + QStringLiteral("/docs/new.pdf");
    ReplaceFault fault;
    ASSERT_FALSE(replaceFile(path, "x", &fault));
    EXPECT_EQ(replaceFaultWords(fault, path),
              QStringLiteral("és un enllaç simbòlic a '%1/real/gone/new.pdf', que no hi és").arg(root));
}

// A program folder named through a link (VORLU_HOME) makes its files as the
// folder named directly does: the driver's copy in odbc/ is made, with the
// folder's access whatever the umask.
TEST(ReplaceFile, AProgramFolderReachedThroughALinkMakesItsFiles)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("vorlu.ini"), kSettings);
    ASSERT_EQ(::chmod(encoded(home.file(QStringLiteral("vorlu.ini"))).constData(), 0664), 0);
    ASSERT_TRUE(QDir().mkdir(home.file(QStringLiteral("odbc"))));
    QTemporaryDir elsewhere;
    const QString named = elsewhere.path() + QStringLiteral("/vorlu");
    ASSERT_TRUE(makeLink(home.path(), named));
    qputenv("VORLU_HOME", encoded(named));
    const mode_t mask = ::umask(077);
    const bool made = replaceFile(inProgramFolder(QStringLiteral("\\odbc\\kmoodbc5.so")), "\x7f"
                                                                                          "ELF");
    ::umask(mask);
    qputenv("VORLU_HOME", encoded(home.path()));
    ASSERT_TRUE(made);
    const QString library = home.file(QStringLiteral("odbc/kmoodbc5.so"));
    EXPECT_EQ(contents(library), QByteArray("\x7f"
                                            "ELF"));
    EXPECT_EQ(entryOf(library).mode, S_IFREG | 0664);
    EXPECT_TRUE(S_ISLNK(entryOf(named).mode));
}

// A replaced file keeps what it gave other users: its ACL entries and extended
// attributes, through a settings save and a file put in its place as an update
// does; a new file still takes its folder's default ACL.
TEST(ReplaceFile, AReplacedFileKeepsItsAclEntriesAndExtendedAttributes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        GTEST_SKIP() << "setfacl and getfacl (package acl) are not installed";
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("vorlu.ini"), kSettings);
    ASSERT_EQ(::chmod(encoded(ini).constData(), 0640), 0);
    ASSERT_TRUE(
        run(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(kMember), ini}));
    const QByteArray acl = aclOf(ini);
    ASSERT_TRUE(acl.contains("user:65534:rw-")) << acl.constData();
    const bool attributes = ::setxattr(encoded(ini).constData(), "user.vorlu.nota", "compartit", 9, 0) == 0;
    if (!attributes)
        std::printf("user attributes not held by this file system: only the ACL checked\n");

    ASSERT_TRUE(writeNewValue(ini));
    EXPECT_EQ(aclOf(ini), acl);
    if (attributes)
        EXPECT_EQ(attributeOf(ini, "user.vorlu.nota"), QByteArray("compartit"));
    if (::geteuid() == 0) {
        // The user of the entry, given the folder by an entry too, reads and saves the settings in turn.
        ASSERT_TRUE(run(QStringLiteral("setfacl"),
                        {QStringLiteral("-m"), QStringLiteral("u:%1:rwx").arg(kMember), home.path()}));
        EXPECT_EQ(runAs(kMember, {kPrivateGroup}, 022,
                        [ini] {
                            return contents(ini).contains("Nou=1") &&
                                   writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Nou"),
                                                      QStringLiteral("2"));
                        }),
                  0);
        EXPECT_EQ(aclOf(ini), acl);
    }

    // A file put in its place, as an update puts each of its files.
    const QString source = home.write(QStringLiteral(".nou"), "[FTP]\r\nNou=3\r\n");
    ASSERT_TRUE(replaceWith(source, ini));
    EXPECT_EQ(contents(ini), QByteArray("[FTP]\r\nNou=3\r\n"));
    EXPECT_EQ(aclOf(ini), acl);
    if (attributes)
        EXPECT_EQ(attributeOf(ini, "user.vorlu.nota"), QByteArray("compartit"));

    // A new file of a folder with a default ACL takes its entries.
    const QString folder = home.file(QStringLiteral("plantilles"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(run(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"),
                                                QStringLiteral("u:%1:rw").arg(kMember), folder}));
    const QString made = folder + QStringLiteral("/nou.ini");
    ASSERT_TRUE(writeNewValue(made));
    EXPECT_TRUE(aclOf(made).contains("user:65534:rw-")) << aclOf(made).constData();
}

// What a user cannot give a new copy is kept by writing the file in place (an
// attribute of a file the user may write and not read); a file capability,
// which that writing would take away too, leaves the file as it is with a
// sentence that says why.
TEST(ReplaceFile, AttributesACopyCannotBeGivenAreKeptInPlaceOrRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file needs a test run by the administrator";
    // Version 2 of a file capability: CAP_NET_BIND_SERVICE (10) permitted.
    const unsigned char capability[20] = {0, 0, 0, 2, 0, 4};
    const struct
    {
        const char* name;
        mode_t mode;
        const char* attribute;
        QByteArray value;
        bool inPlace;
    } cases[] = {
        {"a user attribute of a file the user may not read", 0622, "user.vorlu.nota", "compartit", true},
        {"a file capability", 0666, "security.capability",
         QByteArray(reinterpret_cast<const char*>(capability), sizeof capability), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder home;
        const QString ini = home.write(QStringLiteral("vorlu.ini"), kSettings);
        ASSERT_EQ(::chmod(encoded(home.path()).constData(), 0777), 0);
        ASSERT_EQ(::chmod(encoded(ini).constData(), c.mode), 0);
        if (::setxattr(encoded(ini).constData(), c.attribute, c.value.constData(), size_t(c.value.size()),
                       0) != 0) {
            std::printf("not run, the file system holds no %s: %s\n", c.attribute, c.name);
            continue;
        }
        const Entry before = entryOf(ini);
        const bool inPlace = c.inPlace;
        EXPECT_EQ(runAs(kMember, {kPrivateGroup}, 022,
                        [ini, inPlace] {
                            ReplaceFault fault;
                            const bool written = replaceFile(ini, "[FTP]\r\nNou=1\r\n", &fault);
                            return inPlace ? written
                                           : !written && fault.step == FileStep::Refused &&
                                                 fault.refusal == ReplaceRefusal::AttributesNotKept &&
                                                 replaceFaultWords(fault, ini) ==
                                                     QStringLiteral(
                                                         "té entrades d'accés (ACL) o atributs estesos "
                                                         "que aquest usuari no pot donar a la còpia "
                                                         "nova, i es perdrien");
                        }),
                  0);
        const Entry after = entryOf(ini);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(contents(ini), inPlace ? QByteArray("[FTP]\r\nNou=1\r\n") : kSettings);
        EXPECT_EQ(attributeOf(ini, c.attribute), c.value);
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("vorlu.ini")});
    }
}

// A member of a file's group who replaces it keeps its set-group-ID bit, and the
// owner of a file its set-user-ID bit: a program or a script of the folder stays
// what it was.
TEST(ReplaceFile, AReplacedFileKeepsItsSetGroupIdBit)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    const struct
    {
        mode_t mode;
        uid_t owner;
    } files[] = {{02775, 0}, {02664, 0}, {06775, kMember}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.mode);
        test::TempProgramFolder home;
        const QString tool = home.write(QStringLiteral("eina"), "#!/bin/sh\n");
        ASSERT_EQ(::chown(encoded(home.path()).constData(), 0, kOffice), 0);
        ASSERT_EQ(::chmod(encoded(home.path()).constData(), 02775), 0);
        ASSERT_EQ(::chown(encoded(tool).constData(), f.owner, kOffice), 0);
        ASSERT_EQ(::chmod(encoded(tool).constData(), f.mode), 0);
        EXPECT_EQ(runAs(kMember, {kPrivateGroup, kOffice}, 022,
                        [tool] { return replaceFile(tool, "#!/bin/sh\nexit 0\n"); }),
                  0);
        const Entry e = entryOf(tool);
        EXPECT_EQ(contents(tool), QByteArray("#!/bin/sh\nexit 0\n"));
        EXPECT_EQ(e.mode, S_IFREG | f.mode);
        EXPECT_EQ(e.group, kOffice);
    }
}

// The folders of a path are made where the system's own path goes: ".." after a
// link leads out of where the link led.
TEST(NewInFolder, FoldersAreMadeWhereTheSystemsPathGoes)
{
    QTemporaryDir tree;
    const QString root = tree.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/other/sub")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/docs")));
    ASSERT_TRUE(makeLink(QStringLiteral("../other/sub"), root + QStringLiteral("/docs/lnk")));
    ASSERT_TRUE(makeFolderPath(root + QStringLiteral("/docs/lnk/../new/deep")));
    EXPECT_TRUE(S_ISDIR(entryOf(root + QStringLiteral("/other/new/deep")).mode));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/docs/new")));
    // From the current folder, a first folder missing as well.
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    const bool made = makeFolderPath(QStringLiteral("fresh/inner"));
    QDir::setCurrent(current);
    EXPECT_TRUE(made);
    EXPECT_TRUE(S_ISDIR(entryOf(root + QStringLiteral("/fresh/inner")).mode));
}

// A link to nothing is told with the place the system's path leads to: its
// folder reached through a link, ".." after it.
TEST(PathKind, ALinkToNothingNamesWhereTheSystemLooks)
{
    QTemporaryDir tree;
    const QString root = tree.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/real/docs")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/real/gone")));
    ASSERT_TRUE(makeLink(QStringLiteral("real/docs"), root + QStringLiteral("/docs")));
    ASSERT_TRUE(makeLink(QStringLiteral("../gone/x.pdf"), root + QStringLiteral("/real/docs/x.pdf")));
    ASSERT_TRUE(makeLink(QStringLiteral("x.pdf"), root + QStringLiteral("/real/docs/y.pdf")));
    for (const char* name : {"docs/x.pdf", "docs/y.pdf"}) {
        SCOPED_TRACE(name);
        const PathState state = pathState(root + QLatin1Char('/') + QLatin1String(name));
        EXPECT_EQ(state.kind, PathKind::DanglingLink);
        EXPECT_EQ(state.target, QFileInfo(root).canonicalFilePath() + QStringLiteral("/real/gone/x.pdf"));
    }
}
