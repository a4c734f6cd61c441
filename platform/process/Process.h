#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/files/PathKind.h"

namespace vorlu {

// Sets the current folder to the program folder, starts the command line (see
// splitCommandLine and resolveProgram) and waits for the program's end without a
// time limit. The program's output goes to this process's own output. The
// window style of the original callers has no meaning here.
// 0 once the program has ended; -1 when the folder cannot be set or the program
// cannot be started (missing, not executable). Nothing is reported.
int runAndWait(const QString& commandLine);

// Exit statuses of runAndWaitStatus and runProgramAndWait that are not the program's own.
constexpr int kNotStarted = -1; // the folder cannot be set, or the program cannot start
constexpr int kCrashed = -2;    // the program ended by a signal
constexpr int kStopped = -3;    // the caller stopped the program

// As runAndWait, but gives the program's exit status once it has ended (0 to 255),
// or kNotStarted, or kCrashed. With output given, the program's standard output is
// collected there instead of going to this process's own (its errors still do).
int runAndWaitStatus(const QString& commandLine, QByteArray* output = nullptr);

struct StartFailure;

// How runProgramAndWait feeds, reads and watches the program.
struct RunOptions
{
    // Written to the program's standard input, which is then closed.
    QByteArray input;
    // When given, the standard output is collected here instead of going to this
    // process's own (the errors still do).
    QByteArray* output = nullptr;
    // When given, the standard error is collected here instead of going to this
    // process's own.
    QByteArray* errors = nullptr;
    // Above 0: only the last so many bytes of the output and of the errors are
    // kept; the rest is read and dropped as it comes, so a program that writes
    // without end costs no memory.
    qsizetype keepLast = 0;
    // Called about every 50 ms while the program runs; false stops it: the program
    // and whatever it started are killed.
    std::function<bool()> keepGoing;
    // When given and the program cannot start (kNotStarted): why, as startDetached
    // tells it.
    StartFailure* whyNotStarted = nullptr;
};

// Sets the current folder to the program folder and starts program (resolveProgram)
// with the arguments exactly as given, none split at blanks, and waits for its end
// without a time limit. The program runs in a process group of its own and dies
// with this process; however it ends, whatever is left in its group is killed.
// Its exit status (0 to 255), or kNotStarted, kCrashed, or kStopped when
// keepGoing stopped it.
int runProgramAndWait(const QString& program, const QStringList& arguments, const RunOptions& options = {});

// Why a program did not start.
enum class StartProblem
{
    None,
    Missing,            // not there (or the program folder cannot be entered)
    NotAFile,           // a name that leads to no file: a link to nothing, a loop of links
    AFolder,            // a folder of that name is there
    NoRunPermission,    // there, without the permission to run it
    NotAProgram,        // there, but no program of this system
    NoInterpreter,      // a script whose first line names an interpreter that is not there
    InterpreterFolder,  // a script whose first line names a folder as its interpreter
    InterpreterLineEnd, // a script whose first line ends with a carriage return (Windows line ends)
    NoExecDisk,         // there, with its run permission, on a disk that lets no program run (mounted noexec)
    InterpreterNotRunnable, // a script whose first line names an interpreter that cannot be run
    InterpreterMissingOwn,  // a script whose interpreter is a script whose own interpreter is not there
    CannotRun,          // there, and the system would not start it for another reason
};

struct StartFailure
{
    StartProblem problem = StartProblem::None;
    QString program; // the program's file name, as the command line gives it
    QString path;    // Missing: the file looked for; NotAFile: the name that leads nowhere
    PathState name;  // NotAFile: what the name is
    // NoInterpreter, InterpreterFolder, InterpreterLineEnd: the interpreter the
    // script's first line names, without the carriage return; when that line
    // asks env to find it (env set), the program env is to find.
    QString interpreter;
    QString env; // the env program the first line names, when it asks it to find the interpreter
    // InterpreterMissingOwn: the interpreter named by the interpreter's first line
    // (at whatever depth the chain of scripts ends), which is not there.
    QString ownInterpreter;
    // InterpreterNotRunnable: its disk lets no program run (else: no run permission).
    bool noExecDisk = false;
    int error = 0; // the system's error number for why, 0 when none
};

// As runAndWait, but returns once the program has started, without waiting.
// False when it could not start, with why in failure when given.
bool startDetached(const QString& commandLine, StartFailure* failure = nullptr);

} // namespace vorlu
