#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fcntl.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/FileSearch.h"
#include "platform/files/FileWriter.h"
#include "platform/files/FolderTree.h"
#include "platform/files/KnownFolders.h"
#include "platform/files/NativeExecutable.h"
#include "tests/support/ArbresLlargs.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/ParaulesSistema.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

TEST(FileSearch, FindsNormalFilesLikeADirectorySearch)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("Butlletins/RiteES_12/12_RiES1.pdf"), "x");
    home.write(QStringLiteral("Butlletins/.amagat.pdf"), "x");
    const QString readOnly = home.write(QStringLiteral("Butlletins/nomes_lectura.pdf"), "x");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString base = home.path();

    struct Case
    {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {base + QStringLiteral("/Butlletins/RiteES_12/12_RiES1.pdf"), true},
        {base + QStringLiteral("\\Butlletins\\RiteES_12\\12_RiES1.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/12_ries1.PDF"), true}, // names in any case
        {base + QStringLiteral("/Butlletins/nomes_lectura.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12"), false},   // a folder
        {base + QStringLiteral("/Butlletins/.amagat.pdf"), false}, // hidden
        {base + QStringLiteral("/Butlletins/RiteES_12/*.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/12_RiES?.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/*.jpg"), false},
        {base + QStringLiteral("/Butlletins/*"), true},
        {base + QStringLiteral("/Butlletins/.amagat*"), false},
        {base + QStringLiteral("/Falta/x.pdf"), false},
        {base + QStringLiteral("/Butlletins/"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileExists(c.path), c.exists) << c.path.toStdString();
}

TEST(FileSearch, BracketsAreLiteral)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("a[1].txt"), "x");
    EXPECT_TRUE(fileExists(home.file(QStringLiteral("a[1].txt"))));
    EXPECT_FALSE(fileExists(home.file(QStringLiteral("a1.txt"))));
}

TEST(SpecialFolder, SystemFolderIsInTheProgramFolder)
{
    test::TempProgramFolder home;
    EXPECT_EQ(specialFolder(csidl::System), home.path() + QStringLiteral("/odbc"));
    EXPECT_FALSE(specialFolder(csidl::Desktop).endsWith(QLatin1Char('/')));
    EXPECT_EQ(specialFolder(12345), QString());
}

// Only a program this machine can start counts: the system's own /bin/true is
// one; the same bytes made for another machine or class, a script, a file without
// its execute bit, a link or a cut-off header are not.
TEST(NativeExecutable, OnlyAProgramOfThisMachineWithItsExecuteBit)
{
    test::TempProgramFolder home;
    QFile system(QStringLiteral("/bin/true"));
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    const QByteArray elf = system.readAll();
    ASSERT_TRUE(elf.startsWith("\x7f"
                               "ELF"));
    const auto executable = [&](const QString& name, const QByteArray& bytes, bool exec = true) {
        const QString path = home.write(name, bytes);
        QFile::setPermissions(path, exec ? QFileDevice::ReadOwner | QFileDevice::ExeOwner : QFileDevice::ReadOwner);
        return path;
    };
    QByteArray otherMachine = elf;
    otherMachine[18] = char(otherMachine[18] ^ 0x01);
    QByteArray otherClass = elf;
    otherClass[4] = char(3 - otherClass[4]);
    QByteArray relocatable = elf;
    relocatable[16] = 1; // ET_REL, an object file
    relocatable[17] = 0;
    QFile::link(home.file(QStringLiteral("true")), home.file(QStringLiteral("link")));
    // The same program naming an interpreter this machine does not have.
    QByteArray noInterpreter = elf;
    const qsizetype soName = noInterpreter.indexOf(".so.");
    ASSERT_GT(soName, 0);
    noInterpreter[soName + 4] = 'X';
    // A shared library this test has loaded: an ELF of this machine with no interpreter.
    QByteArray library;
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/libstdc++.so") && library.isEmpty()) {
            QFile file(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
            if (file.open(QIODevice::ReadOnly))
                library = file.readAll();
        }
    }
    ASSERT_TRUE(library.startsWith("\x7f"
                                   "ELF"));

    const struct
    {
        QString path;
        bool native;
    } cases[] = {
        {executable(QStringLiteral("true"), elf), true},
        {executable(QStringLiteral("with-data"), elf + "trailing bytes"), true},
        {executable(QStringLiteral("no-exec-bit"), elf, false), false},
        {executable(QStringLiteral("other-machine"), otherMachine), false},
        {executable(QStringLiteral("other-class"), otherClass), false},
        {executable(QStringLiteral("object"), relocatable), false},
        {executable(QStringLiteral("script"), "#!/bin/sh\necho new\n"), false},
        {executable(QStringLiteral("cut"), elf.left(12)), false},
        {executable(QStringLiteral("no-interpreter"), noInterpreter), false},
        {executable(QStringLiteral("library.so"), library), false},
        {executable(QStringLiteral("headers-cut"), elf.left(200)), false},
        {home.file(QStringLiteral("link")), false},
        {home.file(QStringLiteral("missing")), false},
        {home.path(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNativeExecutable(c.path), c.native) << c.path.toStdString();
}

// A file written in calls the system takes only in part is written whole; a
// finished file stays, an unfinished one goes, and what is not a plain file (a
// link to a device) is never removed.
TEST(FileWriter, WritesWholeAndRemovesOnlyAPlainFileItDiscards)
{
    test::TempProgramFolder home;
    QByteArray bytes(100000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    const auto readAll = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    const QString kept = home.file(QStringLiteral("sencer.bin"));
    test::FileFailure shortWrites;
    shortWrites.writeLimit = 999;
    FileWriter whole(test::failingFileCalls(shortWrites));
    ASSERT_TRUE(whole.create(kept));
    ASSERT_TRUE(whole.write(bytes.constData(), bytes.size()));
    ASSERT_TRUE(whole.commit());
    whole.discard(); // after a commit: nothing to remove
    EXPECT_EQ(readAll(kept), bytes);
    EXPECT_EQ(whole.failedStep(), FileWriter::Step::None);

    // An earlier file is emptied, then removed with what was written.
    const QString dropped = home.write(QStringLiteral("vell.bin"), QByteArray(5000, 'x'));
    {
        FileWriter unfinished;
        ASSERT_TRUE(unfinished.create(dropped));
        ASSERT_TRUE(unfinished.write(bytes.constData(), 300));
        EXPECT_EQ(QFileInfo(dropped).size(), 300);
    }
    EXPECT_FALSE(QFileInfo::exists(dropped));

    const QString link = home.file(QStringLiteral("enllac"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), link));
    FileWriter device;
    ASSERT_TRUE(device.create(link));
    ASSERT_TRUE(device.write(bytes.constData(), bytes.size()));
    device.discard();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/null")));
}

TEST(FileWriter, EachStepKeepsTheSystemsErrorNumber)
{
    test::TempProgramFolder home;
    const QString path = home.file(QStringLiteral("f.bin"));
    using Step = FileWriter::Step;
    struct Case
    {
        Step step;
        int error;
    };
    for (const Case& c : {Case{Step::Create, EACCES}, Case{Step::Write, ENOSPC}, Case{Step::Lost, ENODEV},
                          Case{Step::Close, EDQUOT}}) {
        SCOPED_TRACE(int(c.step));
        FileWriter writer(
            test::failingFileCalls({.ending = QStringLiteral("f.bin"), .step = c.step, .error = c.error}));
        const bool done = writer.create(path) && writer.write("abc", 3) && writer.commit();
        EXPECT_FALSE(done);
        EXPECT_EQ(writer.failedStep(), c.step);
        EXPECT_EQ(writer.error(), c.error);
        EXPECT_EQ(writer.errorString(), test::paraulesSistema(c.error));
        writer.discard();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

// The file's folder renamed, removed, moved where no path reaches it (deeper
// than the system takes as one path, as a lazy unmount leaves an open file: its
// path and the system's name for it name nothing), or another file put in its
// place while it is written: the next write fails as Lost, and discard removes
// the file wherever the moved folder took it, never the other file.
TEST(FileWriter, AFileThatLeavesItsPathStopsTheWritingAndGoesWhereverItWent)
{
    test::TempProgramFolder home;
    const QString folder = home.file(QStringLiteral("carpeta"));
    const QString moved = home.file(QStringLiteral("moguda"));
    const QString path = folder + QStringLiteral("/f.bin");
    const QString fons = home.file(QStringLiteral("fons"));
    const QString llarg = QString(250, QLatin1Char('n'));
    ASSERT_TRUE(test::ferArbreLlarg(fons, llarg, 20));
    const QString perduda = QString(llarg + QLatin1Char('/')).repeated(20) + QStringLiteral("carpeta");
    const struct
    {
        const char* name;
        std::function<void()> meanwhile;
        QString leftBehind; // a file that must stay
    } cases[] = {
        {"folder renamed", [&] { ASSERT_TRUE(QDir().rename(folder, moved)); }, {}},
        {"folder removed", [&] { ASSERT_TRUE(QDir(folder).removeRecursively()); }, {}},
        {"folder moved where no path reaches it",
         [&] { ASSERT_TRUE(test::moureDins(folder, fons, perduda)); }, {}},
        {"another file in its place",
         [&] {
             ASSERT_TRUE(QFile::remove(path));
             home.write(QStringLiteral("carpeta/f.bin"), "other");
         },
         path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QDir(moved).removeRecursively();
        if (test::existeix(fons, perduda)) {
            ASSERT_TRUE(test::moureFora(fons, perduda, moved));
        }
        QDir(moved).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        FileWriter writer;
        ASSERT_TRUE(writer.create(path));
        ASSERT_TRUE(writer.write("abc", 3));
        c.meanwhile();
        EXPECT_FALSE(writer.write("def", 3));
        EXPECT_EQ(writer.failedStep(), FileWriter::Step::Lost);
        EXPECT_EQ(writer.error(), ENOENT);
        writer.discard();
        EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/f.bin")));
        EXPECT_FALSE(test::existeix(fons, perduda + QStringLiteral("/f.bin")));
        if (c.leftBehind.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(path));
        } else {
            QFile other(c.leftBehind);
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_EQ(other.readAll(), QByteArray("other"));
        }
    }
}

// A real lazy unmount (umount -l) of the file system the file is written on,
// in a user and mount namespace of the test's own where the system allows one:
// the file's path and the system's name for it no longer reach it, yet discard
// removes it, as a handle kept on that file system sees.
TEST(FileWriter, AFileOnAFileSystemUnmountedLazilyIsStillDiscarded)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    test::TempProgramFolder home;
    const QString punt = home.file(QStringLiteral("muntatge"));
    ASSERT_TRUE(QDir().mkpath(punt));
    EXPECT_TRUE(test::provaEnEspaiPropi(
        QStringLiteral("FileWriterChild.DISABLED_WritesOnAFileSystemUnmountedLazily"), punt));
}

// The child's side, as root of its own namespaces: a tmpfs mounted, 2,2 MB of
// the file written and another file finished, the file system detached: the
// one is discarded, the finished one removed, both where no path reaches.
TEST(FileWriterChild, DISABLED_WritesOnAFileSystemUnmountedLazily)
{
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=8m"), 0) << std::strerror(errno);
    const int arrel = ::open(punt.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(arrel, 0);
    const QByteArray block(2200 * 1024, 'x');
    FileWriter finished;
    ASSERT_TRUE(finished.create(QFile::decodeName(punt) + QStringLiteral("/actVorluCat.exe.sig")));
    ASSERT_TRUE(finished.write(block.constData(), 64));
    ASSERT_TRUE(finished.commit());
    FileWriter writer;
    ASSERT_TRUE(writer.create(QFile::decodeName(punt) + QStringLiteral("/actVorluCat.exe")));
    ASSERT_TRUE(writer.write(block.constData(), block.size()));
    ASSERT_EQ(::umount2(punt.constData(), MNT_DETACH), 0) << std::strerror(errno);
    EXPECT_FALSE(writer.write("x", 1));
    EXPECT_EQ(writer.failedStep(), FileWriter::Step::Lost);
    struct stat info;
    for (const char* name : {"actVorluCat.exe", "actVorluCat.exe.sig"})
        ASSERT_EQ(::fstatat(arrel, name, &info, AT_SYMLINK_NOFOLLOW), 0) << name;
    writer.discard();
    finished.removeCommitted();
    for (const char* name : {"actVorluCat.exe", "actVorluCat.exe.sig"}) {
        errno = 0;
        EXPECT_NE(::fstatat(arrel, name, &info, AT_SYMLINK_NOFOLLOW), 0) << name;
        EXPECT_EQ(errno, ENOENT) << name;
    }
    ::close(arrel);
}

// Every entry of a tree deeper than a recursive walk would like, a folder before
// what it holds; a link is visited as a link and never entered; the tree goes
// whole, and what the link points to stays.
TEST(FolderTree, WalksAndRemovesADeepTreeWithoutEnteringLinks)
{
    test::TempProgramFolder home;
    const QString outside = home.write(QStringLiteral("fora/intacte.txt"), "x");
    const QString root = home.file(QStringLiteral("arbre"));
    // 800 levels: a path of 1,600 bytes, under the system's limit.
    constexpr int kDepth = 800;
    QString deepest = root;
    for (int i = 0; i < kDepth; ++i)
        deepest += QStringLiteral("/a");
    ASSERT_TRUE(QDir().mkpath(deepest));
    home.write(QStringLiteral("arbre/a/f.txt"), "f");
    ASSERT_TRUE(QFile::link(home.file(QStringLiteral("fora")), root + QStringLiteral("/a/enllac")));
    QFile deep(deepest + QStringLiteral("/g.txt"));
    ASSERT_TRUE(deep.open(QIODevice::WriteOnly));
    deep.close();

    int folders = 0;
    int files = 0;
    int links = 0;
    QSet<QString> seen;
    EXPECT_TRUE(walkFolderTree(root, [&](const TreeEntry& e) {
        const QString parent = e.relative.section(QLatin1Char('/'), 0, -2);
        EXPECT_TRUE(parent.isEmpty() || seen.contains(parent)) << e.relative.left(40).toStdString();
        seen.insert(e.relative);
        folders += S_ISDIR(e.mode) ? 1 : 0;
        files += S_ISREG(e.mode) ? 1 : 0;
        links += S_ISLNK(e.mode) ? 1 : 0;
        return true;
    }));
    EXPECT_EQ(folders, kDepth);
    EXPECT_EQ(files, 2); // intacte.txt behind the link is not visited
    EXPECT_EQ(links, 1);

    EXPECT_TRUE(removeTree(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(removeTree(root)); // nothing there: nothing to do
}

// Trees whose deepest paths are longer than the system takes as one path
// (4.096 bytes): 2.500 levels of one letter, 20 of 250 letters. They go whole.
// An entry that cannot go stops the removal, named from the tree's root.
TEST(FolderTree, RemovesTreesDeeperThanAPathCanNameAndNamesWhatStays)
{
    test::TempProgramFolder home;
    const struct
    {
        QString nom;
        int nivells;
    } arbres[] = {{QStringLiteral("d"), 2500}, {QString(250, QLatin1Char('n')), 20}};
    for (const auto& a : arbres) {
        SCOPED_TRACE(a.nivells);
        const QString root = home.file(QStringLiteral("arbre"));
        ASSERT_TRUE(test::ferArbreLlarg(root, a.nom, a.nivells, "al fons"));
        home.write(QStringLiteral("arbre/germa.txt"), "x");
        QString stays = QStringLiteral("(res)");
        EXPECT_TRUE(removeTree(root, &stays)) << std::strerror(errno);
        EXPECT_FALSE(test::existeix(root));
        EXPECT_EQ(stays, QString());

        ASSERT_TRUE(test::ferArbreLlarg(root, a.nom, a.nivells, "al fons"));
        const QString fons = QString(a.nom + QLatin1Char('/')).repeated(a.nivells) + QLatin1Char('f');
        {
            const test::EntradaFixada fixada(root, fons);
            if (!fixada.ok())
                GTEST_SKIP() << "this file system keeps no entry from root's removal";
            errno = 0;
            EXPECT_FALSE(removeTree(root, &stays));
            EXPECT_TRUE(errno == EPERM || errno == EACCES) << std::strerror(errno);
            EXPECT_EQ(stays, fons);
            EXPECT_TRUE(test::existeix(root));
        }
        EXPECT_TRUE(removeTree(root, &stays)) << std::strerror(errno);
        EXPECT_FALSE(test::existeix(root));
    }
}
