/*
 * Checks the system helpers: tax number letters, ini files, the internet check, starting programs,
 * opening targets and looking for files. The tests that need files build a TempProgramFolder first
 * and work under it. ErrorScope catches the failures a helper reports, so a test can tell a plain
 * false from a reported error. The noexec case has two halves: one test starts the other, disabled
 * one, in a mount namespace of its own.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sys/mount.h>

#include "core/mSystem.h"
#include "platform/error/ErrorScope.h"
#include "platform/process/SystemOpener.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using vorlu::test::LoopbackListener;

// The letter is chosen by the number modulo 23: 12345678 leaves 14, which is Z, and 1234567 leaves
// 19, which is L with or without the leading zero. Six digits, a letter or a space give an empty
// text.
TEST(mSystem, LletraNIF)
{
    struct Case
    {
        const char* digits;
        const char* letter;
    };
    const Case cases[] = {
        {"12345678", "Z"}, {"00000000", "T"}, {"1234567", "L"}, {"01234567", "L"},   {"123456", ""},
        {"1234567A", ""},  {"", ""},          {"1234 567", ""}, {"2147483647", "M"}, // the largest 32-bit
                                                                                     // value still reads
    };
    for (const Case& c : cases)
        EXPECT_EQ(LletraNIF(QString::fromUtf8(c.digits)), QString::fromUtf8(c.letter)) << c.digits;
}

// 2147483648 is one more than a signed 32-bit integer holds. LletraNIF then returns empty text and
// leaves err::Overflow pending in the caller's scope.
TEST(mSystem, LletraNIFOverflowBecomesTheCallersFailure)
{
    ErrorScope scope;
    EXPECT_EQ(LletraNIF(QStringLiteral("2147483648")), QString());
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::Overflow);
    // Cleared so that the next check sees the failure ValidarNIF leaves and not this one; its
    // eleven digits overflow in the same way.
    scope.clear();
    EXPECT_FALSE(ValidarNIF(QStringLiteral("12345678901Z")));
    EXPECT_EQ(scope.failure().number, err::Overflow);
}

// The last character is the letter, in either case, and what stands before it has to give that
// letter: "123456Z" fails for having six digits and "12345678ZZ" for the Z left among them.
TEST(mSystem, ValidarNIF)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"12345678Z", true},  {"12345678z", true},   {"12345678A", false},  {"1234567L", true},
        {"1234A678Z", false}, {"123456Z", false},    {"", false},           {"Z", false},
        {"00000000T", true},  {"12345678 Z", false}, {"12345678ZZ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidarNIF(QString::fromUtf8(c.text)), c.valid) << c.text;
}

// Control digit of 1234567: the 2nd, 4th and 6th digits add up to 12; the others, doubled and with
// their digits added, give 2 + 6 + 1 + 5 = 14; the sum 26 needs 4 to reach the next ten. X, Y and
// Z instead stand for a leading 0, 1 and 2 and take the NIF letter: Y1234567 is read as 11234567,
// which leaves 10 modulo 23, an X.
TEST(mSystem, ValidarCIF)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // For 1234567 the control digit is 4 (letter D); for 0000000 it is 0 (letter J).
    const Case cases[] = {
        {"B12345674", true},
        {"B1234567D", false},
        {"K1234567D", true},
        {"K12345674", false},
        {"P0000000J", true},
        {"A00000000", true},
        {"A0000000J", false},
        {"X1234567L", true},
        {"Y1234567X", true},
        {"Z1234567R", true},
        {"X12345674", false},
        {"I12345674", false},
        {"O12345674", false},
        {"T12345674", false},
        {"B1234567", false},
        {"B123456745", false},
        {"b12345674", true},
        {"B12A45674", false},
        {"", false},
        // Letters that take the letter only.
        {"Q1234567D", true},
        {"Q12345674", false},
        {"N1234567D", true},
        {"N12345674", false},
        {"R1234567D", true},
        {"W1234567D", true},
        {"S1234567D", true},
        // Letters that take the digit only.
        {"E12345674", true},
        {"E1234567D", false},
        {"H12345674", true},
        // Letters that take either.
        {"C12345674", true},
        {"C1234567D", true},
        {"G12345674", true},
        {"G1234567D", true},
        {"J1234567D", true},
        {"U12345674", true},
        {"V1234567D", true},
        {"G1234567E", false},
        {"G12345675", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidarCIF(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(mSystem, LlegirIniGivesTheDefaultForAnythingEmptyOrAbsent)
{
    test::TempProgramFolder home;
    // Buida is present with no value and Falta is not there at all; the default replaces both. The
    // lines end in CR LF, and the value read must not keep the CR.
    const QString ini = home.write(QStringLiteral("config.ini"), "[PLAVERDA]\r\nEsBal=1\r\nBuida=\r\n");
    const QString absent = home.file(QStringLiteral("absent.ini"));
    const QString def = QStringLiteral("0");
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("PLAVERDA"), QStringLiteral("EsBal")), QStringLiteral("1"));
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("PLAVERDA"), QStringLiteral("Buida")), QString());
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("PLAVERDA"), QStringLiteral("Buida"), def), def);
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("PLAVERDA"), QStringLiteral("Falta"), def), def);
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("FALTA"), QStringLiteral("EsBal"), def), def);
    EXPECT_EQ(LlegirIni(absent, QStringLiteral("PLAVERDA"), QStringLiteral("EsBal")), QString());
    EXPECT_EQ(LlegirIni(absent, QStringLiteral("PLAVERDA"), QStringLiteral("EsBal"), def), def);
    EXPECT_FALSE(QFile::exists(absent));
}

TEST(mSystem, EscriureIniThenLlegirIni)
{
    test::TempProgramFolder home;
    // The path is joined with a backslash, and the value read back must be the one written through
    // it, its own backslash included.
    const QString ini = home.path() + QStringLiteral("\\vorlu.ini");
    EscriureIni(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"), QStringLiteral("\\vorlu.mdb"));
    EXPECT_EQ(LlegirIni(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta")),
              QStringLiteral("\\vorlu.mdb"));
}

TEST(mSystem, HiHaInternetPutsHttpInFront)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(listener.port());

    // HiHaInternet changes the text it is given, so each case has its own variable, compared after
    // the call.
    QString bare = hostPort;
    EXPECT_TRUE(HiHaInternet(bare));
    EXPECT_EQ(bare, QStringLiteral("http://") + hostPort);

    // The scheme is recognised in capitals too and left as typed, without a second one in front.
    QString upper = QStringLiteral("HTTP://") + hostPort;
    EXPECT_TRUE(HiHaInternet(upper));
    EXPECT_EQ(upper, QStringLiteral("HTTP://") + hostPort);

    // Any other scheme gets "http://" in front too, and the check then fails.
    QString secure = QStringLiteral("https://") + hostPort;
    EXPECT_FALSE(HiHaInternet(secure));
    EXPECT_EQ(secure, QStringLiteral("http://https://") + hostPort);
}

TEST(mSystem, HiHaInternetReportsNothing)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    QString address = QStringLiteral("127.0.0.1:%1").arg(listener.port());
    // The port is read before closing, so the address names a port where this listener no longer
    // answers. The failed connection has to come back as false alone, with no failure pending.
    listener.close();
    ErrorScope scope;
    EXPECT_FALSE(HiHaInternet(address));
    EXPECT_FALSE(scope.pending());
}

TEST(mSystem, CarpetaEspecial)
{
    test::TempProgramFolder home;
    EXPECT_EQ(CarpetaEspecial(37), home.path() + QStringLiteral("/odbc"));
    EXPECT_EQ(CarpetaEspecial(-1), QString());
}

TEST(mSystem, ExecutarIEsperar)
{
    // Read before TempProgramFolder is built and put back at the end, so the tests after this one
    // start from the same folder.
    const QString before = QDir::currentPath();
    test::TempProgramFolder home;
    // done.txt appears only after the 0.2 second sleep, so finding it right after the call shows
    // that the call waited. Its name is relative, so it also shows that the script ran in the
    // program folder.
    const QString script = home.write(QStringLiteral("kmodcomp"), "#!/bin/sh\nsleep 0.2\ntouch done.txt\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    ErrorScope scope;
    // The command names kmodcomp.exe and the file is kmodcomp: the name without .exe is found too.
    EXPECT_EQ(ExecutarIEsperar(QStringLiteral("kmodcomp.exe x"), kFinestraOculta), 0);
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("done.txt"))));
    // A missing program gives -1 here and no failure, where ExecutarSenseEsperar below reports
    // one.
    EXPECT_EQ(ExecutarIEsperar(QStringLiteral("kmoinstaller.exe"), kFinestraNormal), -1);
    EXPECT_FALSE(scope.pending());
    QDir::setCurrent(before);
}

TEST(mSystem, ExecutarSenseEsperarReportsAMissingProgram)
{
    const QString before = QDir::currentPath();
    test::TempProgramFolder home;
    ErrorScope scope;
    EXPECT_FALSE(ExecutarSenseEsperar(QStringLiteral("Croquis.exe"), kFinestraNormal));
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::FileNotFound);
    EXPECT_EQ(scope.failure().description, QStringLiteral("No es pot executar el programa Croquis.exe: el fitxer %1 no "
                                                          "hi és.")
                                               .arg(home.file(QStringLiteral("Croquis.exe"))));
    QDir::setCurrent(before);
}

// A helper with its run bit on a disk mounted noexec, and a script whose
// interpreter lies there: each names the disk, not the permission, in a mount
// namespace of the test's own where the system allows one (a real tmpfs).
TEST(mSystem, ExecutarSenseEsperarNamesADiskThatLetsNoProgramRun)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir point;
    ASSERT_TRUE(point.isValid());
    EXPECT_TRUE(
        test::provaEnEspaiPropi(QStringLiteral("mSystemChild.DISABLED_HelpersOnANoExecDisk"), point.path()));
}

// The child's side, as root of its own namespaces: a tmpfs that lets programs
// run, holding another mounted noexec, then mounted again letting them run.
TEST(mSystemChild, DISABLED_HelpersOnANoExecDisk)
{
    // The folder to mount on comes through the environment; without it the test stops here, before
    // mounting anything. The DISABLED_ prefix keeps this half out of ordinary runs.
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
    const QString folder = QFile::decodeName(punt);
    // Made after the first mount, which would hide a folder made before it.
    const QString noExec = folder + QStringLiteral("/sense-execucio");
    ASSERT_TRUE(QDir().mkdir(noExec));
    ASSERT_EQ(::mount("vorlu-prova", QFile::encodeName(noExec).constData(), "tmpfs", MS_NOEXEC, "size=1m"), 0)
        << std::strerror(errno);
    const QString before = QDir::currentPath();
    const QByteArray savedHome = qgetenv("VORLU_HOME");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The run bit is set, so a refusal to start comes from the mount and not from the file's
        // permissions.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    write(noExec + QStringLiteral("/Remota.exe"), "#!/bin/sh\nexit 0\n");
    const QString interpreter = write(noExec + QStringLiteral("/interp"), "#!/bin/sh\nexec /bin/sh \"$@\"\n");
    // Croquis.exe itself lies on the disk that lets programs run; only the interpreter in its
    // first line is on the noexec one.
    write(folder + QStringLiteral("/Croquis.exe"), "#!" + QFile::encodeName(interpreter) + "\nexit 0\n");
    // Points VORLU_HOME at the folder where the program is looked for, and copies the failure's
    // text out before the scope is cleared. A scope per call keeps one attempt's failure out of
    // the next; why is emptied when nothing failed.
    const auto start = [](const QByteArray& home, const QString& program, QString* why) {
        qputenv("VORLU_HOME", home);
        ErrorScope scope;
        const bool started = ExecutarSenseEsperar(program, kFinestraNormal);
        if (why)
            *why = scope.pending() ? scope.failure().description : QString();
        scope.clear();
        return started;
    };
    QString why;
    EXPECT_FALSE(start(QFile::encodeName(noExec), QStringLiteral("Remota.exe"), &why));
    EXPECT_EQ(why, QStringLiteral("No es pot executar el programa Remota.exe: el fitxer hi és, però el disc on és no "
                                  "deixa executar-hi programes (està muntat sense permís d'execució), encara que el "
                                  "fitxer en tingui.\nDetall: Permís denegat"));
    EXPECT_FALSE(start(punt, QStringLiteral("Croquis.exe"), &why));
    EXPECT_EQ(why, QStringLiteral("No es pot executar el programa Croquis.exe: el fitxer hi és, però l'intèrpret que "
                                  "nomena la seva primera línia, %1, no es pot executar: el disc on és no deixa "
                                  "executar-hi programes (està muntat sense permís d'execució).\nDetall: Permís "
                                  "denegat")
                       .arg(interpreter));
    // The same disk letting programs run: both start.
    ASSERT_EQ(::mount("vorlu-prova", QFile::encodeName(noExec).constData(), "tmpfs", MS_REMOUNT, "size=1m"), 0)
        << std::strerror(errno);
    // MS_REMOUNT without MS_NOEXEC has dropped the flag. The files are unchanged, so their
    // starting now shows that the mount alone stopped them.
    EXPECT_TRUE(start(QFile::encodeName(noExec), QStringLiteral("Remota.exe"), &why)) << why.toStdString();
    EXPECT_TRUE(start(punt, QStringLiteral("Croquis.exe"), &why)) << why.toStdString();
    QDir::setCurrent(before);
    qputenv("VORLU_HOME", savedHome);
}

TEST(mSystem, ObrirIEsperarHandsTheTargetToTheOpener)
{
    QStringList opened;
    setOpener([&](const QString& target) { opened << target; });
    ObrirIEsperar(QStringLiteral("https://example.invalid/?moda=3"));
    // Removes the opener before opened, which it holds by reference, goes out of scope.
    setOpener({});
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.invalid/?moda=3")});
}

TEST(mSystem, ExisteixFitxer)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("Butlletins/1_RiES1.pdf"), "x");
    // Backslashes are taken as separators. A folder is not a file, so Butlletins gives false, and
    // so does an empty path.
    EXPECT_TRUE(ExisteixFitxer(home.path() + QStringLiteral("\\Butlletins\\1_RiES1.pdf")));
    EXPECT_FALSE(ExisteixFitxer(home.path() + QStringLiteral("\\Butlletins")));
    EXPECT_FALSE(ExisteixFitxer(QString()));
}
