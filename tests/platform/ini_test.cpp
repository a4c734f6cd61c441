/*
 * Checks the reading and writing of INI settings at two levels: profile calls that take a path,
 * section and key each time, and a document that is parsed from text, changed and saved. The tests
 * put known bytes in a temporary folder, make the call and compare raw bytes, so line ends and
 * encoding count as much as values. A save writes a copy beside the file and renames it into
 * place, which is why inode, owner, mode and folder listing are examined too. Replaced system
 * calls and forked children stop or observe a save midway, and the cases about other users need
 * root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/Cp1252.h"
#include "platform/files/FileCalls.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/PrivateProfile.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file; the callers compare
// with text that is not empty, so both fail there.
QByteArray llegirIni(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Nearly every line is a parsing case of its own: blanks around the equals sign, an empty value,
// closed and unclosed quotes, a key with no equals sign, blanks inside the brackets, a repeated
// key. The blank line before the second section also matters to the test that adds a key, since it
// shows where the new line goes.
const QByteArray kSample = "; settings\r\n"
                           "[BASE DE DATOS]\r\n"
                           "Ruta = \\vorlu.mdb  \r\n"
                           "Buida=\r\n"
                           "Cites=\"  entre cometes  \"\r\n"
                           "Simples='x'\r\n"
                           "Mitja=\"sense tancar\r\n"
                           "NomesClau\r\n"
                           "\r\n"
                           "[ PLAVERDA ]\r\n"
                           "EsBal=1\r\n"
                           "EsBal=2\r\n";

} // namespace

// Names match with outer blanks trimmed and case ignored. A closed pair of quotes is taken off and
// the blanks inside it stay, while a lone quote remains part of the value. The default stands for
// a missing section or key, not for a key without a value: NomesClau has no equals sign and still
// reads as empty.
TEST(PrivateProfile, ReadsAsWindowsDoes)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("config.ini"), kSample);
    const QString def = QStringLiteral("def");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"BASE DE DATOS", "Ruta", "\\vorlu.mdb"},
        {"base de datos", "RUTA", "\\vorlu.mdb"}, // names without regard to case
        {"  BASE DE DATOS ", " Ruta ", "\\vorlu.mdb"},
        {"BASE DE DATOS", "Buida", ""}, // empty value: empty, not the default
        {"BASE DE DATOS", "Cites", "  entre cometes  "},
        {"BASE DE DATOS", "Simples", "x"},
        {"BASE DE DATOS", "Mitja", "\"sense tancar"},
        {"BASE DE DATOS", "NomesClau", ""},
        {"BASE DE DATOS", "Falta", "def"},
        {"FALTA", "Ruta", "def"},
        {"PLAVERDA", "EsBal", "1"}, // the first of two keys wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(readProfileString(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key), def),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    // A file that does not exist reads like one without the key, with no error needed from the
    // caller.
    EXPECT_EQ(readProfileString(home.file(QStringLiteral("absent.ini")), QStringLiteral("A"),
                                QStringLiteral("B"), QStringLiteral("def  ")),
              def); // trailing blanks of the default go
}

TEST(PrivateProfile, ValuesComeBackCutTo254Characters)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    // 300 characters, with the change of letter just before the limit: a correct cut gives 250 a
    // and 4 b, so a cut at a wrong place shows in the comparison.
    const QString value = QString(250, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("S"), QStringLiteral("K"), value));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("S"), QStringLiteral("K"), {}), value.left(254));
    // The key X is missing, so this is the default, which is cut to the same length as a stored
    // value.
    EXPECT_EQ(readProfileString(ini, QStringLiteral("S"), QStringLiteral("X"), value), value.left(254));
}

TEST(PrivateProfile, WritingCreatesFileAndSection)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                                   QStringLiteral("\\vorlu.mdb")));
    // A new file gets Windows line ends and starts directly with the section, with no blank line
    // above it.
    EXPECT_EQ(llegirIni(ini), QByteArray("[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n"));
    ASSERT_TRUE(
        writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Usuario"), QStringLiteral("u")));
    // A section added to a file that already has text is set off by one blank line.
    EXPECT_EQ(llegirIni(ini), QByteArray("[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n\r\n[FTP]\r\nUsuario=u\r\n"));
}

TEST(PrivateProfile, WritingReplacesOnlyTheKeyLine)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("config.ini"), kSample);
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("base de datos"), QStringLiteral("RUTA"),
                                   QStringLiteral("\\altra.mdb")));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Nova"),
                                   QStringLiteral("n")));
    // The expected bytes are the sample with two edits, so a change to any other line fails the
    // test. The replaced line loses its blanks around the equals sign but keeps the file's
    // spelling Ruta, although the call said RUTA.
    QByteArray expected = kSample;
    expected.replace("Ruta = \\vorlu.mdb  \r\n", "Ruta=\\altra.mdb\r\n");
    // The new key follows the section's last line with text, ahead of the blank line; put after
    // the blank line it would look like part of the next section.
    expected.replace("NomesClau\r\n", "NomesClau\r\nNova=n\r\n");
    EXPECT_EQ(llegirIni(ini), expected);
}

TEST(PrivateProfile, LineFeedFilesKeepTheirLineEnds)
{
    test::TempProgramFolder home;
    // Bare line feeds, unlike the line ends a new file gets: the written line must follow the file
    // it is in, or the file would end up with both kinds.
    const QString ini = home.write(QStringLiteral("unix.ini"), "[A]\nk=1\n");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_EQ(llegirIni(ini), QByteArray("[A]\nk=2\n"));
}

TEST(PrivateProfile, TextIsWindows1252)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    const QString value = QStringLiteral("Tècnic Ñúñez 10 € – ok");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("Tècnics"), QStringLiteral("Nom"), value));
    // One byte per character: the euro sign is 80 and the dash 96, places where Latin-1 has
    // control codes. The literal is split after E8 and F1 because a hex escape takes in all hex
    // digits that follow, and the next letters, c and e, are such digits.
    EXPECT_EQ(llegirIni(ini), QByteArray("[T\xE8"
                                       "cnics]\r\nNom=T\xE8"
                                       "cnic \xD1\xFA\xF1"
                                       "ez 10 \x80 \x96 ok\r\n"));
    // Ignoring case has to cover accented letters as well: È in the call finds è in the file.
    EXPECT_EQ(readProfileString(ini, QStringLiteral("TÈCNICS"), QStringLiteral("nom"), {}), value);
}

TEST(PrivateProfile, WindowsSeparatorsInTheFileName)
{
    test::TempProgramFolder home;
    // A backslash is an ordinary character in a file name here. Left unconverted, this would name
    // a file beside the temporary folder and not one inside it.
    const QString ini = home.path() + QStringLiteral("\\vorlu.ini");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c")));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("vorlu.ini"))));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("A"), QStringLiteral("B"), {}), QStringLiteral("c"));
}

// A settings file that is marked read-only, or that belongs to another user who
// keeps it from this one, is never replaced by a save beside it and a rename
// (which the folder alone would allow): the write fails with the file byte for
// byte as it was, and it still reads. A file the administrator writes for
// another user stays that user's.
TEST(PrivateProfile, AFileThisUserMayNotWriteIsLeftAsItIsAndRead)
{
    const QByteArray text = "[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n";
    // Equal bytes alone would not show that the file was left alone, since a copy renamed over it
    // can hold the same text. The copy would have another inode, so inode, owner and mode are
    // compared together.
    const auto identity = [](const QString& path) {
        struct stat info;
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return std::tuple{info.st_ino, info.st_uid, info.st_mode};
    };
    // Marked read-only, whoever writes.
    {
        test::TempProgramFolder home;
        const QString ini = home.write(QStringLiteral("vorlu.ini"), text);
        ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const auto before = identity(ini);
        FileStep step = FileStep::None;
        int error = 0;
        // Mode bits do not hold root back, so when the tests run as root this refusal has to come
        // from the writing code and not from the system.
        EXPECT_FALSE(writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Ruta"), QStringLiteral("x"),
                                        systemFileCalls(), &step, &error));
        EXPECT_EQ(step, FileStep::Write);
        EXPECT_EQ(error, EACCES);
        EXPECT_EQ(llegirIni(ini), text);
        EXPECT_EQ(identity(ini), before);
        EXPECT_EQ(readProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"), {}),
                  QStringLiteral("\\vorlu.mdb"));
        // Hidden files are listed too, because a save's copy has a name that starts with a dot and
        // would otherwise go unnoticed.
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vorlu.ini")});
    }
    // The skip ends the test here, but the read-only block above has already run and its failures
    // still count.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file needs a test run by the administrator";
    constexpr uid_t kOther = 65534; // nobody
    // Another user's, in a folder both may write: this user (nobody) may not
    // replace the administrator's file; the administrator writing nobody's keeps it nobody's.
    {
        test::TempProgramFolder home;
        // Qt keeps the permissions in hex digits, one each for owner, user, group and others, so
        // this gives everyone full access. With the folder open to nobody, a copy and a rename
        // would succeed, and the refusal can only be about the file.
        ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777)));
        const QString ini = home.write(QStringLiteral("vorlu.ini"), text);
        const auto before = identity(ini);
        // Giving up root cannot be undone in the same process, so a child does it and the parent
        // remains root for the chown further down.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: after setuid the process no longer has the right to change it.
            // Status 2 means the identity could not be changed, 1 a wrong result and 0 the
            // expected refusal. Leaving by _exit runs no destructors, so the child does not delete
            // the temporary folder the parent still uses.
            if (::setgid(kOther) != 0 || ::setuid(kOther) != 0)
                ::_exit(2);
            FileStep step = FileStep::None;
            int error = 0;
            const bool written = writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Ruta"),
                                                    QStringLiteral("x"), systemFileCalls(), &step, &error);
            ::_exit(!written && step == FileStep::Write && error == EACCES ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(llegirIni(ini), text);
        EXPECT_EQ(identity(ini), before);

        // The reverse case: the file is now nobody's and root writes it. A copy made by root would
        // belong to root, so owner and group must be carried over to what ends up at the path.
        ASSERT_EQ(::chown(QFile::encodeName(ini).constData(), kOther, kOther), 0);
        EXPECT_TRUE(writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Ruta"), QStringLiteral("x")));
        struct stat after;
        ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &after), 0);
        EXPECT_EQ(after.st_uid, kOther);
        EXPECT_EQ(after.st_gid, kOther);
        EXPECT_EQ(readProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Ruta"), {}), QStringLiteral("x"));
    }
}

// The settings are trusted: the administrator reads them through links only as
// a save of them would go, so never through another user's link (the key of
// the update's packages would come from that user's file); its own links are
// followed, and a file another user owns but reached without their links is read.
TEST(PrivateProfile, TheAdministratorReadsNoSettingsThroughAnotherUsersLink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need a test run by the administrator";
    constexpr uid_t kOther = 65534;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[CONFIGURACION]\r\nClavePublica=abc\r\n");
    }
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("folder"))));
    // The link leads to the temporary folder itself, so through/real.ini names real.ini with the
    // link in the middle of the path and a plain file at its end.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(QStringLiteral("through"))));
    const struct
    {
        const char* name;
        QString path;
        QString linkOwned; // the link made another user's
        bool read;
    } cases[] = {
        {"a link of its own", dir.filePath(QStringLiteral("own.ini")), QString(), true},
        {"another user's link", dir.filePath(QStringLiteral("other.ini")),
         dir.filePath(QStringLiteral("other.ini")), false},
        {"another user's link to a folder on the way", dir.filePath(QStringLiteral("through/real.ini")),
         dir.filePath(QStringLiteral("through")), false},
        {"another user's file, no link", real, QString(), true},
    };
    ASSERT_TRUE(QFile::link(real, dir.filePath(QStringLiteral("own.ini"))));
    ASSERT_TRUE(QFile::link(real, dir.filePath(QStringLiteral("other.ini"))));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Where a read is expected, real.ini belongs to the other user, which shows that a foreign
        // owner alone is no obstacle. Where a refusal is expected, it belongs to root, so nothing
        // but the link can be the cause.
        ASSERT_EQ(
            ::chown(QFile::encodeName(real).constData(), c.read && c.linkOwned.isEmpty() ? kOther : 0, 0), 0);
        // lchown changes the link; chown would follow it and change real.ini.
        if (!c.linkOwned.isEmpty())
            ASSERT_EQ(::lchown(QFile::encodeName(c.linkOwned).constData(), kOther, kOther), 0);
        ProfileFault fault;
        const QString value = readProfileString(c.path, QStringLiteral("CONFIGURACION"),
                                                QStringLiteral("ClavePublica"), {}, &fault);
        // Ownership goes back to root before the checks, so the next case starts with no foreign
        // link but its own.
        if (!c.linkOwned.isEmpty())
            ASSERT_EQ(::lchown(QFile::encodeName(c.linkOwned).constData(), 0, 0), 0);
        EXPECT_EQ(value, c.read ? QStringLiteral("abc") : QString());
        // The value is empty both for a refused file and for a missing key with an empty default;
        // the fault is what tells the two apart.
        EXPECT_EQ(fault.unread(), !c.read);
        EXPECT_EQ(fault.refusal, c.read ? ReplaceRefusal::None : ReplaceRefusal::ForeignLink);
    }
}

TEST(Cp1252, UndefinedBytesRoundTripAndForeignCharactersBecomeQuestionMarks)
{
    // The first five bytes have no character in Windows-1252, yet must come back unchanged so that
    // rewriting a file does not damage them. A0 and FF are defined ones from the upper range.
    const QByteArray bytes("\x81\x8D\x8F\x90\x9D\xA0\xFF", 7);
    EXPECT_EQ(encodeCp1252(decodeCp1252(bytes)), bytes);
    // The Cyrillic letter has no place in the code page and turns into a single question mark, so
    // the text keeps its length.
    EXPECT_EQ(encodeCp1252(QStringLiteral("a\u0416b")), QByteArray("a?b"));
}

TEST(IniDocument, KeyBeforeAnySectionIsNotInASection)
{
    const IniDocument doc = IniDocument::fromText(QStringLiteral("k=1\n[S]\nk=2\n"));
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("k")).value_or(QString()), QStringLiteral("2"));
    // An empty section name must not serve as a way to reach the k=1 line above the first header.
    EXPECT_FALSE(doc.value(QString(), QStringLiteral("k")).has_value());
}

// Copies a user made of the settings by hand, under any name beside them, are
// never taken for what a stopped save left: only the save's own hidden, marked
// copy goes. A name of the older form (the file's, a dot and six letters) may be
// a user's too, so it stays.
TEST(IniDocument, SaveLeftoversBesideTheFileGoAndNothingElse)
{
    test::TempProgramFolder home;
    QTemporaryDir outside;
    // Lies in another folder and is the target of the links made below, to show that the removal
    // does not reach through them.
    const QString target = outside.filePath(QStringLiteral("fora.ini"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("outside") == 7);
    }
    // The names taken are a dot, the file's exact name, .desant- and eight lowercase letters or
    // digits. The table tries each part with a near miss: k3j9x0q has seven characters, k3j9x0qab
    // nine, others have capitals, no leading dot or another file's name. The one ending in a line
    // feed matters because a pattern's end anchor may also match just before a final line feed.
    const struct
    {
        const char* name;
        bool removed;
    } files[] = {
        {".vorlu.ini.desant-k3j9x0qa", true},
        {".vorlu.ini.desant-abcdefgh", true},
        {"vorlu.ini", false},
        {"vorlu.ini.backup", false},
        {"vorlu.ini.antiga", false},
        {"vorlu.ini.BACKUP", false},
        {"vorlu.ini.Copia1", false},
        {"vorlu.ini.LDPVKp", false},
        {"vorlu.ini.bak", false},
        {"vorlu.ini.copia", false},
        {"vorlu.ini.anterior", false},
        {"vorlu.ini.20240131", false},
        {"vorlu.ini.desant-k3j9x0qa", false},
        {".vorlu.ini.desant-K3J9X0QA", false},
        {".vorlu.ini.desant-k3j9x0q", false},
        {".vorlu.ini.desant-k3j9x0qab", false},
        {".vorlu.ini.desant-k3j9x0qa\n", false}, // a user's name, with a line feed at its end
        {".vorlu.ini.desant", false},
        {".vorlu.ini", false},
        {".config.ini.desant-k3j9x0qa", false},
        {".Vorlu.ini.desant-k3j9x0qa", false},
        {"sub/.vorlu.ini.desant-k3j9x0qa", false},
        {"vorlu.ini.abcdef", false},
        {"vorlu.ini.ABCDEF", false},
        {"vorlu.ini.LDPVK", false},
        {"vorlu.ini.LDPVKpq", false},
        {"vorlu.ini.LDPV1p", false},
        {"vorlu.ini.LDPV-p", false},
        {"config.ini.LDPVKp", false},
        {"Vorlu.ini.LDPVKp", false},
        {"xvorlu.ini.LDPVKp", false},
        {"vorlu.iniXLDPVKp", false},
        {"sub/vorlu.ini.LDPVKp", false},
    };
    // Each file holds its own name, so the check afterwards notices a file that was overwritten or
    // swapped as well as one that is gone.
    for (const auto& f : files)
        home.write(QString::fromLatin1(f.name), QByteArray("user's text of ") + f.name);
    // A folder and, below, a link whose names fit the pattern in full, eight characters included:
    // a fitting name is not enough, the entry must also be a plain file.
    QDir(home.path()).mkdir(QStringLiteral(".vorlu.ini.desant-folder00"));
    home.write(QStringLiteral(".vorlu.ini.desant-folder00/a"), "in a folder");
    ASSERT_TRUE(QFile::link(target, home.file(QStringLiteral(".vorlu.ini.desant-link0000"))));
    ASSERT_TRUE(QFile::link(target, home.file(QStringLiteral("vorlu.ini.enllac"))));
    QDir(home.path()).mkdir(QStringLiteral("vorlu.ini.Folder"));
    home.write(QStringLiteral("vorlu.ini.Folder/a"), "in a folder");
    ASSERT_TRUE(QFile::link(target, home.file(QStringLiteral("vorlu.ini.Linked"))));

    IniDocument::removeSaveLeftovers(home.file(QStringLiteral("vorlu.ini")));

    for (const auto& f : files) {
        const QString path = home.file(QString::fromLatin1(f.name));
        EXPECT_EQ(QFile::exists(path), !f.removed) << f.name;
        if (!f.removed) {
            EXPECT_EQ(llegirIni(path), QByteArray("user's text of ") + f.name);
        }
    }
    EXPECT_EQ(llegirIni(home.file(QStringLiteral(".vorlu.ini.desant-folder00/a"))), "in a folder");
    // Asks about the link itself; QFile::exists would follow it and answer for the target.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral(".vorlu.ini.desant-link0000"))).isSymLink());
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("vorlu.ini.enllac"))).isSymLink());
    EXPECT_EQ(llegirIni(home.file(QStringLiteral("vorlu.ini.Folder/a"))), "in a folder");
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("vorlu.ini.Linked"))).isSymLink());
    EXPECT_EQ(llegirIni(target), "outside");
}

// A save killed after its copy is on the disk and before the rename leaves the
// copy beside the file it writes (the file a link leads to, for a link), and the
// file as it was; the removal then takes the copy.
TEST(IniDocument, WhatASaveKilledAtItsRenameLeftGoesAndTheFileStays)
{
    for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(throughALink ? "through a link" : "the file itself");
        test::TempProgramFolder home;
        QTemporaryDir elsewhere;
        // Through a link, the file written has another name and another folder than the path given
        // to save, so the copy must be looked for beside b.ini and not beside the link.
        const QString written = throughALink ? elsewhere.filePath(QStringLiteral("b.ini")) : home.file(QStringLiteral("vorlu.ini"));
        const QString copyName = throughALink ? QStringLiteral(".b.ini.desant-") : QStringLiteral(".vorlu.ini.desant-");
        {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[A]\r\nB=old\r\n");
        }
        const QString ini = home.file(QStringLiteral("vorlu.ini"));
        if (throughALink) {
            ASSERT_TRUE(QFile::link(written, ini));
        }
        const QString folder = QFileInfo(written).path();
        // Taken once the file and link are in place, so whatever appears later comes from the
        // save. Hidden entries are included because the copy starts with a dot.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        IniDocument doc = IniDocument::fromText(QStringLiteral("[A]\r\nB=old\r\n"));
        doc.setValue(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("new"));

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGKILL cannot be caught, so no cleanup in save gets to run, just as when a real
            // process is killed.
            FileCalls calls = systemFileCalls();
            // The copy is written whole; its flush is the last step before the rename.
            calls.fsync = [](int) { return ::kill(::getpid(), SIGKILL); };
            // Should save come back, because it made no flush, the child exits normally and the
            // parent's check for death by SIGKILL fails.
            doc.save(ini, calls);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : before)
            after.removeOne(name);
        // Exactly one new entry: the listing from before is subtracted, so a second stray file
        // would fail here too.
        ASSERT_EQ(after.size(), 1);
        const QString copy = after.first();
        EXPECT_TRUE(copy.startsWith(copyName)) << copy.toStdString();
        // Eight characters after the dash, the same length the removal insists on; if the two ever
        // differ, leftovers would stay for good.
        EXPECT_EQ(copy.size(), copyName.size() + 8);
        // The copy already holds the whole new text while the file still has the old one, so at
        // this moment no content is lost.
        EXPECT_EQ(llegirIni(QDir(folder).filePath(copy)), "[A]\r\nB=new\r\n");
        EXPECT_EQ(llegirIni(ini), "[A]\r\nB=old\r\n");

        // Gets the path the program uses, which may be the link. The removal has to follow it to
        // the target's folder, or the copy in elsewhere would stay.
        IniDocument::removeSaveLeftovers(ini);

        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(llegirIni(ini), "[A]\r\nB=old\r\n");
        // A rename onto the link's own path would have put a plain file in its place.
        EXPECT_EQ(QFileInfo(ini).isSymLink(), throughALink);
    }
}

// The copy a save writes has the file's mode from its creation, before any of
// its content is written, whatever the umask: a file only its owner may read is
// never readable by others while it is saved.
TEST(IniDocument, TheSaveCopyHasTheFilesModeBeforeAnythingIsWrittenToIt)
{
    // 0600 and 0640 catch a copy created with wider access than the file. 0666 catches the
    // opposite: under the umask set below, a plain create would give 0644.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0666)}) {
        SCOPED_TRACE(mode);
        test::TempProgramFolder home;
        const QString ini = home.write(QStringLiteral("vorlu.ini"), "[A]\r\nB=old\r\n");
        // chmod is not subject to the umask, so the file starts with exactly the mode under test.
        ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), mode), 0);
        QList<mode_t> seen; // the copy's mode at each write
        FileCalls calls = systemFileCalls();
        // The system's write is kept before the member is replaced; calling calls.write from
        // inside the wrapper would make it call itself without end.
        const auto write = calls.write;
        calls.write = [&seen, write](int fd, const char* data, size_t length) {
            struct stat info;
            // If fstat fails, 07777 is recorded, which equals none of the tested modes and so
            // fails the comparison below.
            seen << (::fstat(fd, &info) == 0 ? info.st_mode & 07777 : mode_t(07777));
            return write(fd, data, length);
        };
        IniDocument doc = IniDocument::fromText(QStringLiteral("[A]\r\nB=old\r\n"));
        doc.setValue(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("new"));
        // The umask belongs to the whole process. It is fixed for a known result and put back
        // before the first ASSERT, which could leave the test early and pass the changed value on
        // to later tests.
        const mode_t umask = ::umask(022);
        const bool saved = doc.save(ini, calls);
        ::umask(umask);

        ASSERT_TRUE(saved);
        // With no write observed the loop below would have nothing to compare and the test would
        // pass without proving anything.
        ASSERT_FALSE(seen.isEmpty());
        for (const mode_t m : std::as_const(seen))
            EXPECT_EQ(m, mode);
        struct stat info;
        // After the rename the path names the copy, so the mode is checked once more on the
        // finished file.
        ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}
