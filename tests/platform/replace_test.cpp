#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/files/FileCalls.h"
#include "platform/files/NewInFolder.h"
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
