/*
 * Runs real shell scripts from a temporary program folder to check how command lines are split,
 * how programs are found, run, stopped and started detached, and how targets reach the system
 * opener. A test writes a script, starts it by name and then compares the returned status, the
 * collected output or a file the script wrote. Waited runs can be checked as soon as the call
 * returns, while detached ones are polled for their file. The current folder and the environment
 * belong to the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include "platform/files/ProgramFolder.h"
#include "platform/process/CommandLine.h"
#include "platform/process/Process.h"
#include "platform/process/SystemOpener.h"
#include "tests/support/ProcessProbes.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

// Writes an executable shell script into the program folder.
QString writeScript(const test::TempProgramFolder& home, const QString& name, const QByteArray& body)
{
    // The body starts on the second line, after the shell line added here. Tests that need another
    // first line write the file themselves.
    const QString path = home.write(name, "#!/bin/sh\n" + body);
    // Adds the owner's run permission to those the file already has; without it the script could
    // not be started.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers that must
// tell them apart check first.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The routines leave the current folder at the program folder; tests put it back
// before their temporary folder goes.
class CurrentFolderGuard
{
public:
    CurrentFolderGuard() : m_folder(QDir::currentPath()) {}
    // Runs also when an ASSERT returns early from the test, so a failed test does not leave its
    // folder as the current one for the next.
    ~CurrentFolderGuard() { QDir::setCurrent(m_folder); }
    // Not copied, so the folder is put back once, by the guard that saved it.
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString m_folder;
};

// Waits for a file a detached program writes; false after a few seconds.
bool waitForFile(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    // An empty file counts as not written yet, because the shell creates the target of a
    // redirection before the command writes into it. The QFileInfo is made anew in each round, so
    // its size is not a remembered one.
    while (!QFile::exists(path) || QFileInfo(path).size() == 0) {
        if (timer.elapsed() > 10000)
            return false;
        QThread::msleep(20);
    }
    // The first bytes may be there before the last, so the writer gets a little longer.
    QThread::msleep(50);
    return true;
}

} // namespace

// Quotes group text and are dropped, even in the middle of an argument: -o"C:\Program Files\x"
// becomes one argument without quotes. Backslashes are plain unless a quote follows. In e\\\"f the
// first two give one backslash and the third makes the quote literal, so the result is e\"f, while
// a\\b keeps both. A doubled quote inside quotes gives one quote, so "a""b" is a"b. An empty pair
// of quotes is an empty argument, but an empty line has no arguments.
TEST(CommandLine, SplitsAsWindowsDoes)
{
    struct Case
    {
        const char* line;
        QStringList expected;
    };
    const Case cases[] = {
        {"7z.exe x pkg.exe -pSecret -y", {"7z.exe", "x", "pkg.exe", "-pSecret", "-y"}},
        {"\"my prog.exe\" \"a b\" c", {"my prog.exe", "a b", "c"}},
        {"  prog   a\tb  ", {"prog", "a", "b"}},
        {"prog -o\"C:\\Program Files\\x\"", {"prog", "-oC:\\Program Files\\x"}},
        {"prog a\\\\b \"c\\\"d\" e\\\\\\\"f", {"prog", "a\\\\b", "c\"d", "e\\\"f"}},
        {"prog \"a\"\"b\"", {"prog", "a\"b"}},
        {"prog \"\"", {"prog", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(CommandLine, ProgramNamesAreTakenFromTheProgramFolder)
{
    test::TempProgramFolder home;
    writeScript(home, QStringLiteral("Croquis"), "exit 0\n");
    writeScript(home, QStringLiteral("Remota.exe"), "exit 0\n");
    // Only Croquis is in the folder, so the name is found without its .exe. Remota.exe is there
    // under its full name and keeps it.
    EXPECT_EQ(resolveProgram(QStringLiteral("Croquis.exe")), home.file(QStringLiteral("Croquis")));
    EXPECT_EQ(resolveProgram(QStringLiteral("Remota.exe")), home.file(QStringLiteral("Remota.exe")));
    EXPECT_EQ(resolveProgram(QStringLiteral("sh")), QStringLiteral("sh")); // left for the search path
    // A full path is left as it is.
    EXPECT_EQ(resolveProgram(QStringLiteral("/bin/sh")), QStringLiteral("/bin/sh"));
}

TEST(Process, MissingProgramGivesMinusOne)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    EXPECT_EQ(runAndWait(QStringLiteral("kmoinstaller.exe /s")), -1);
    // An empty command line names no program and gives the same -1 as a missing one.
    EXPECT_EQ(runAndWait(QString()), -1);
    EXPECT_FALSE(startDetached(QStringLiteral("Falta.exe")));
}

TEST(Process, WaitsForTheProgramInTheProgramFolder)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    // The script writes its arguments only after a pause, into a relative file.
    writeScript(home, QStringLiteral("extract.sh"), "sleep 0.3\nprintf '%s|' \"$@\" > out.txt\n");
    // The pause makes the wait visible: a call that returned at once would find no out.txt on the
    // next line. As the script writes to a relative name, finding the file in the program folder
    // also shows that the script ran there.
    EXPECT_EQ(runAndWait(QStringLiteral("extract.sh x \"a b\" -y")), 0);
    EXPECT_EQ(readAll(home.file(QStringLiteral("out.txt"))), QByteArray("x|a b|-y|"));
    // Compared with the canonical path, because the current folder is reported with links resolved
    // and the temporary folder may be reached through one.
    EXPECT_EQ(QDir::currentPath(), QDir(home.path()).canonicalPath());
}

TEST(Process, NonZeroExitStillGivesZero)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    writeScript(home, QStringLiteral("fails.sh"), "exit 3\n");
    // This call only tells whether the program could be run: 0 when it ran, whatever its exit
    // status, and -1 when it did not start. The status itself comes from runAndWaitStatus.
    EXPECT_EQ(runAndWait(QStringLiteral("fails.sh")), 0);
}

TEST(Process, StatusRunGivesTheExitStatusAndTheOutput)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    // Prints each argument followed by a bar, then exits with the first one, so "0 "a b"" gives
    // the output 0|a b| and the status 0.
    writeScript(home, QStringLiteral("status.sh"), "printf '%s|' \"$@\"\nexit \"$1\"\n");
    // The script kills itself, so it ends by a signal and has no exit status to give.
    writeScript(home, QStringLiteral("killed.sh"), "kill -9 $$\n");
    struct Case
    {
        QString commandLine;
        int status;
        QByteArray output;
    };
    // 255 is the highest exit status a program can have on Unix, and it must not be mixed up with
    // the results for a killed program or one that did not start.
    const Case cases[] = {
        {QStringLiteral("status.sh 0 \"a b\""), 0, "0|a b|"},
        {QStringLiteral("status.sh 2"), 2, "2|"},
        {QStringLiteral("status.sh 255"), 255, "255|"},
        {QStringLiteral("killed.sh"), kCrashed, ""},
        {QStringLiteral("nowhere.sh"), kNotStarted, ""},
    };
    for (const Case& c : cases) {
        // New in each round, so a case that expects no output is not compared with what the one
        // before wrote.
        QByteArray output;
        EXPECT_EQ(runAndWaitStatus(c.commandLine, &output), c.status) << c.commandLine.toStdString();
        EXPECT_EQ(output, c.output) << c.commandLine.toStdString();
    }
    // The output may be left out when only the status matters.
    EXPECT_EQ(runAndWaitStatus(QStringLiteral("status.sh 4")), 4);
}

// Arguments go whole to the program, the input reaches its standard input, and a
// stop kills it with everything it started.
TEST(Process, ArgumentListInputAndStop)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    // read takes one line from the standard input and drops its line end, so the text between <
    // and > is the input without the final newline.
    writeScript(home, QStringLiteral("args.sh"), "printf '%s|' \"$@\"\nread line\nprintf '<%s>' \"$line\"\n");
    RunOptions options;
    QByteArray output;
    options.output = &output;
    options.input = "secret -o/tmp/x\n";
    // No splitting or unquoting happens to a list: the quotes in the third argument stay, and the
    // empty fourth one shows in the output as two bars in a row.
    const QStringList arguments = {QStringLiteral("x"), QStringLiteral("-pa b"), QStringLiteral("\"q\" r"),
                                   QString(), QStringLiteral("-o/some folder")};
    EXPECT_EQ(runProgramAndWait(QStringLiteral("args.sh"), arguments, options), 0);
    EXPECT_EQ(output, QByteArray("x|-pa b|\"q\" r||-o/some folder|<secret -o/tmp/x>"));

    // The error output collected apart from the output, each alone or both.
    writeScript(home, QStringLiteral("both.sh"), "echo out\necho err >&2\nexit 3\n");
    // In the second round no output is asked for, so out stays empty, and the errors must still
    // arrive without "out" among them.
    for (const bool withOutput : {true, false}) {
        QByteArray out;
        QByteArray errors;
        RunOptions apart;
        apart.output = withOutput ? &out : nullptr;
        apart.errors = &errors;
        EXPECT_EQ(runProgramAndWait(QStringLiteral("both.sh"), {}, apart), 3);
        EXPECT_EQ(out, withOutput ? QByteArray("out\n") : QByteArray());
        EXPECT_EQ(errors, QByteArray("err\n"));
    }

    // A program that starts another and waits: both go when the caller stops them.
    writeScript(home, QStringLiteral("waits.sh"), "sleep 60 &\necho $! > child.pid\nwait\n");
    int asked = 0;
    RunOptions stop;
    // Asks to go on until child.pid has something in it. Stopping earlier could leave the test
    // without the number of the process it must look for afterwards.
    stop.keepGoing = [&] {
        ++asked;
        return !QFile::exists(home.file(QStringLiteral("child.pid"))) ||
               QFileInfo(home.file(QStringLiteral("child.pid"))).size() == 0;
    };
    EXPECT_EQ(runProgramAndWait(QStringLiteral("waits.sh"), {}, stop), kStopped);
    EXPECT_GT(asked, 0);
    const QByteArray child = readAll(home.file(QStringLiteral("child.pid"))).trimmed();
    ASSERT_FALSE(child.isEmpty());
    // Gone, or a zombie waiting for its new parent to reap it.
    QElapsedTimer waited;
    waited.start();
    QByteArray state;
    do {
        // On Linux this file holds the process number, the name in parentheses and then the state
        // letter, so ") Z " marks a zombie. Once the process is gone the file cannot be opened and
        // state stays empty.
        QFile stat(QStringLiteral("/proc/") + QString::fromLatin1(child) + QStringLiteral("/stat"));
        state = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        if (state.isEmpty() || state.contains(") Z "))
            break;
        QThread::msleep(20);
    } while (waited.elapsed() < 10000);
    EXPECT_TRUE(state.isEmpty() || state.contains(") Z ")) << state.constData();

    EXPECT_EQ(runProgramAndWait(QStringLiteral("nowhere.sh"), {}), kNotStarted);
    EXPECT_EQ(runProgramAndWait(QString(), {}), kNotStarted);
}

// However the program ends, nothing it started in its group outlives it; with
// keepLast only the end of what it wrote is kept, and no more is ever held.
TEST(Process, NothingItStartedOutlivesItAndOnlyTheLastOutputIsKept)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    // 64 MiB on each channel, each ended by a line of its own, and a sleeper left behind.
    writeScript(home, QStringLiteral("writes.sh"),
                "sleep 300 &\n"
                "echo $$ > group.pid\n"
                "head -c 67108864 /dev/zero\necho last-out\n"
                "head -c 67108864 /dev/zero >&2\necho last-err >&2\n"
                "exit \"$1\"\n");
    // Once for a program that ends well and once for one that fails, since the clean-up must
    // happen in both.
    for (const int status : {0, 5}) {
        SCOPED_TRACE(status);
        // Without this the second round could read the number left by the first and check the
        // wrong group.
        QFile::remove(home.file(QStringLiteral("group.pid")));
        QByteArray output;
        QByteArray errors;
        RunOptions options;
        options.output = &output;
        options.errors = &errors;
        options.keepLast = 4096;
        // The peak is reset right before the run, so the difference measured below belongs to this
        // run.
        test::resetPeakMemory();
        const qint64 before = test::peakMemoryKib();

        EXPECT_EQ(runProgramAndWait(QStringLiteral("writes.sh"), {QString::number(status)}, options), status);

        // In KiB, so the limit is 32 MiB, while 128 MiB pass through the two channels. Holding
        // either channel whole would already take 64 MiB.
        EXPECT_LT(test::peakMemoryKib() - before, 32 * 1024);
        EXPECT_EQ(output.size(), 4096);
        // The 4096 bytes kept are 4087 zeros and the nine of "last-out" with its line end. The
        // zero in front is part of the comparison, and the literal macro keeps it, where a plain C
        // string would end there.
        EXPECT_TRUE(output.endsWith(QByteArrayLiteral("\0last-out\n")));
        EXPECT_EQ(errors.size(), 4096);
        EXPECT_TRUE(errors.endsWith(QByteArrayLiteral("\0last-err\n")));
        const qint64 group = readAll(home.file(QStringLiteral("group.pid"))).trimmed().toLongLong();
        // Text that is not a number converts to 0, so this also stops the test when the script
        // wrote no usable number.
        ASSERT_GT(group, 0);
        EXPECT_TRUE(test::groupGone(group));
    }
}

TEST(Process, StartDetachedDoesNotWait)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    writeScript(home, QStringLiteral("Croquis"), "printf '%s' \"$1\" > started.txt\n");
    // The command says Croquis.exe while the folder holds only Croquis, so a detached start looks
    // for the name in the same way as resolveProgram.
    EXPECT_TRUE(startDetached(QStringLiteral("Croquis.exe plano")));
    ASSERT_TRUE(waitForFile(home.file(QStringLiteral("started.txt"))));
    EXPECT_EQ(readAll(home.file(QStringLiteral("started.txt"))), QByteArray("plano"));
}

// A program that is there but cannot run is told apart from a missing one, with its name, the
// file looked for and the system's number for why.
TEST(Process, ADetachedStartTellsWhyTheProgramDidNotStart)
{
    struct Case
    {
        const char* what;
        const char* file; // written into the program folder; null: none
        QByteArray content; // null: file is a folder; "->x": a link to x in the folder
        bool runPermission;
        StartProblem problem;
        int error; // the system's error the failure carries; 0: none
        // The interpreter the failure must name: the one on the script's first line, or the
        // program that line asks env for.
        const char* interpreter = "";
        const char* path = ""; // the file named, in the program folder
        // The env program that the first line goes through; empty when the line names its
        // interpreter directly.
        const char* env = "";
    };
    // The command is the same in all cases, so those that write Croquis also go through the search
    // without .exe. With Windows line ends the system looks for an interpreter whose name ends in
    // a carriage return and gives ENOENT, although /bin/sh exists; the failure names it without
    // that character. In the env cases env itself exists, so the system reports no error and the
    // number is 0; the name given is the program asked for, not the -S option before it.
    const Case cases[] = {
        {"missing", nullptr, {}, false, StartProblem::Missing, 0, "", "Croquis.exe"},
        {"a link to nothing", "Croquis.exe", "->Croquis.original", true, StartProblem::NotAFile, 0, "", "Croquis.exe"},
        {"a bare name's link to nothing", "Croquis", "->Croquis.original", true, StartProblem::NotAFile, 0, "",
         "Croquis"},
        {"a link to itself", "Croquis.exe", "->Croquis.exe", true, StartProblem::NotAFile, 0, "", "Croquis.exe"},
        {"a folder of that name", "Croquis.exe", {}, true, StartProblem::AFolder, 0},
        {"a Windows program", "Croquis.exe", QByteArray("MZ\x90\0\x03\0\0\0PE", 12), true,
         StartProblem::NotAProgram, ENOEXEC},
        {"no run permission", "Croquis.exe", "#!/bin/sh\nexit 0\n", false, StartProblem::NoRunPermission, EACCES},
        {"bare name, no run permission", "Croquis", "#!/bin/sh\nexit 0\n", false, StartProblem::NoRunPermission,
         EACCES},
        {"interpreter missing", "Croquis.exe", "#!/no/such/shell\n", true, StartProblem::NoInterpreter, ENOENT,
         "/no/such/shell"},
        {"interpreter missing, with an argument", "Croquis", "#! /opt/nothere/bin/wine --mode x\nexit 0\n", true,
         StartProblem::NoInterpreter, ENOENT, "/opt/nothere/bin/wine"},
        {"Windows line ends", "Croquis.exe", "#!/bin/sh\r\nexit 0\r\n", true, StartProblem::InterpreterLineEnd,
         ENOENT, "/bin/sh"},
        {"the interpreter a folder", "Croquis.exe", "#!/tmp\n", true, StartProblem::InterpreterFolder, EACCES,
         "/tmp"},
        {"env asked for a program that is not there", "Croquis.exe", "#!/usr/bin/env vorlu-no-such-shell\nexit 0\n",
         true, StartProblem::NoInterpreter, 0, "vorlu-no-such-shell", "", "/usr/bin/env"},
        {"env with an option", "Croquis.exe", "#!/usr/bin/env -S vorlu-no-such-shell -x\nexit 0\n", true,
         StartProblem::NoInterpreter, 0, "vorlu-no-such-shell", "", "/usr/bin/env"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentFolderGuard folder;
        test::TempProgramFolder home;
        // A null content means a folder only when there is a file name; the missing case has
        // neither and writes nothing.
        if (c.file && c.content.isNull()) {
            ASSERT_TRUE(QDir().mkpath(home.file(QString::fromLatin1(c.file))));
        } else if (c.file && c.content.startsWith("->")) {
            ASSERT_TRUE(QFile::link(home.file(QString::fromLatin1(c.content.mid(2))), home.file(QString::fromLatin1(c.file))));
        } else if (c.file) {
            const QString path = home.write(QString::fromLatin1(c.file), c.content);
            // Sets the whole permissions instead of adding to them, so a case without run
            // permission has it for nobody.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            (c.runPermission ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
        }
        StartFailure failure;
        EXPECT_FALSE(startDetached(QStringLiteral("Croquis.exe plano"), &failure));
        EXPECT_EQ(failure.problem, c.problem);
        // The name is the one in the command, also when the file found was the bare Croquis.
        EXPECT_EQ(failure.program, QStringLiteral("Croquis.exe"));
        EXPECT_EQ(failure.interpreter, QString::fromLatin1(c.interpreter));
        EXPECT_EQ(failure.env, QString::fromLatin1(c.env));
        // A case without a path expects an empty one, not the path of the program folder.
        EXPECT_EQ(failure.path, *c.path ? home.file(QString::fromLatin1(c.path)) : QString());
        EXPECT_EQ(failure.error, c.error);
    }
}

// A script whose first line asks env for a program that is there starts.
TEST(Process, AScriptThatAsksEnvForAShellThereStarts)
{
    CurrentFolderGuard folder;
    test::TempProgramFolder home;
    const QString path = home.write(QStringLiteral("Croquis"), "#!/usr/bin/env sh\nprintf x > started.txt\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    StartFailure failure;
    // The counterpart of the env cases above: sh can be found by env, so the same kind of first
    // line is no reason to refuse the start.
    EXPECT_TRUE(startDetached(QStringLiteral("Croquis.exe"), &failure));
    EXPECT_TRUE(waitForFile(home.file(QStringLiteral("started.txt"))));
}

TEST(SystemOpener, InstalledOpenerGetsTheTarget)
{
    QStringList opened;
    // The installed function takes the target instead of a real program, so nothing is opened
    // while the test runs.
    setOpener([&](const QString& target) { opened << target; });
    openWithSystem(QStringLiteral("https://example.invalid/tramit?moda=1"));
    openWithSystem(QStringLiteral("\\tmp\\doc.pdf"));
    // The function refers to the local list, so it must be taken out before the list goes.
    setOpener({});
    // The web address arrives untouched, while the backslashes of the file path have become
    // slashes.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("https://example.invalid/tramit?moda=1"),
                                   QStringLiteral("/tmp/doc.pdf")}));
}

TEST(SystemOpener, OpenerCommandFromTheEnvironment)
{
    test::TempProgramFolder home;
    // Writes next to itself, through the folder of its own path, so the result does not depend on
    // the current folder of the process that starts it.
    const QString opener = writeScript(home, QStringLiteral("opener.sh"),
                                       "printf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n");
    qputenv("VORLU_OPENER", opener.toLocal8Bit());
    openWithSystem(QStringLiteral("http://example.invalid/"));
    // Unset before the ASSERT below, which returns at once on failure and would leave the variable
    // set for later tests.
    qunsetenv("VORLU_OPENER");
    ASSERT_TRUE(waitForFile(home.file(QStringLiteral("opened.txt"))));
    EXPECT_EQ(readAll(home.file(QStringLiteral("opened.txt"))), QByteArray("http://example.invalid/"));
}
