#include "platform/process/Process.h"

#include <cerrno>
#include <csignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/error/ErrorWords.h"
#include "platform/files/ProgramFolder.h"
#include "platform/process/CommandLine.h"

namespace vorlu {

namespace {

constexpr int kPollMs = 50;

// Current folder and program for a command line; false when either fails.
bool prepare(const QString& commandLine, QString& program, QStringList& arguments)
{
    if (!QDir::setCurrent(programFolder()))
        return false;
    arguments = splitCommandLine(commandLine);
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return false;
    program = resolveProgram(arguments.takeFirst());
    return true;
}

} // namespace

int runAndWait(const QString& commandLine)
{
    QString program;
    QStringList arguments;
    if (!prepare(commandLine, program, arguments))
        return -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    return 0;
}

int runAndWaitStatus(const QString& commandLine, QByteArray* output)
{
    const QStringList parts = splitCommandLine(commandLine);
    if (parts.isEmpty() || parts.first().isEmpty())
        return kNotStarted;
    RunOptions options;
    options.output = output;
    return runProgramAndWait(parts.first(), parts.mid(1), options);
}

namespace {
StartFailure whyNotStarted(const QString& program, const QString& startWords);
StartFailure envProgramMissing(const QString& program);
} // namespace

int runProgramAndWait(const QString& program, const QStringList& arguments, const RunOptions& options)
{
    if (program.isEmpty() || !QDir::setCurrent(programFolder()))
        return kNotStarted;
    const QString resolved = resolveProgram(program);
    // Why it could not start, named as a program started without waiting is.
    const auto notStarted = [&](StartFailure why) {
        if (options.whyNotStarted) {
            *options.whyNotStarted = std::move(why);
            options.whyNotStarted->program = QFileInfo(program).fileName();
        }
        return kNotStarted;
    };
    // env starts, and then fails to find what it was asked for.
    if (options.whyNotStarted)
        if (StartFailure viaEnv = envProgramMissing(resolved); viaEnv.problem != StartProblem::None)
            return notStarted(std::move(viaEnv));
    QProcess process;
    if (options.output && options.errors)
        process.setProcessChannelMode(QProcess::SeparateChannels);
    else if (options.output)
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else if (options.errors)
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    else
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setChildProcessModifier([] {
        // A group of its own, so that stopping it reaches what it started; and no
        // program left running once this process is gone.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    // Each block is taken as soon as it is read, so that at most one pipe's worth
    // waits beyond what is kept.
    const auto take = [&options](QByteArray* into, const QByteArray& block) {
        into->append(block);
        if (options.keepLast > 0 && into->size() > options.keepLast)
            into->remove(0, into->size() - options.keepLast);
    };
    const auto takeOutput = [&] {
        if (options.output)
            take(options.output, process.readAllStandardOutput());
    };
    const auto takeErrors = [&] {
        if (options.errors)
            take(options.errors, process.readAllStandardError());
    };
    if (options.output)
        options.output->clear();
    if (options.errors)
        options.errors->clear();
    QObject::connect(&process, &QProcess::readyReadStandardOutput, takeOutput);
    QObject::connect(&process, &QProcess::readyReadStandardError, takeErrors);
    process.start(resolved, arguments);
    if (!process.waitForStarted(-1))
        return notStarted(options.whyNotStarted ? whyNotStarted(resolved, process.errorString()) : StartFailure{});
    const pid_t group = pid_t(process.processId());
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();

    bool stopped = false;
    while (!process.waitForFinished(options.keepGoing ? kPollMs : -1)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.keepGoing && !options.keepGoing()) {
            stopped = true;
            break;
        }
    }
    // Nothing it started outlives it.
    ::kill(-group, SIGKILL);
    if (stopped) {
        process.kill();
        process.waitForFinished(-1);
    }
    takeOutput();
    takeErrors();
    if (stopped)
        return kStopped;
    if (process.exitStatus() != QProcess::NormalExit)
        return kCrashed;
    return process.exitCode();
}

namespace {

// A script's first line ("#!"): the interpreter it names, as the system reads
// it (a carriage return included), and the words after it. Empty for any other
// file. The system reads no more of that line than this.
struct InterpreterLine
{
    QByteArray interpreter;
    QList<QByteArray> words;
};

InterpreterLine interpreterLine(const QString& program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(256);
    if (!head.startsWith("#!"))
        return {};
    const QByteArray line = head.mid(2).split('\n').first();
    qsizetype start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    qsizetype end = start;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    InterpreterLine parsed;
    parsed.interpreter = line.mid(start, end - start);
    for (const QByteArray& word : line.mid(end).simplified().split(' '))
        if (!word.isEmpty())
            parsed.words.append(word);
    return parsed;
}

// A script whose first line asks env for a program that is not on the search
// path: the system starts env, which then fails. The failure, or None.
StartFailure envProgramMissing(const QString& program)
{
    StartFailure failure;
    const InterpreterLine line = interpreterLine(program);
    if (QFileInfo(QFile::decodeName(line.interpreter)).fileName() != QLatin1String("env"))
        return failure;
    for (const QByteArray& word : line.words) {
        // Options and settings ("-S", "-i", "NAME=value") stand before the program.
        if (word.startsWith('-') || word.contains('='))
            continue;
        const QString wanted = QFile::decodeName(word);
        const bool found = wanted.contains(QLatin1Char('/')) ? QFileInfo(wanted).isExecutable()
                                                             : !QStandardPaths::findExecutable(wanted).isEmpty();
        if (!found) {
            failure.problem = StartProblem::NoInterpreter;
            failure.interpreter = wanted;
            failure.env = QFile::decodeName(line.interpreter);
        }
        break;
    }
    return failure;
}

// Why the name, which resolveProgram left for the search path, names no program
// of the program folder: a folder, a name that leads nowhere, or nothing.
StartFailure whyNotInFolder(const QString& name)
{
    StartFailure failure;
    const QString inFolder = programFolder() + QLatin1Char('/') + name;
    QStringList candidates{inFolder};
    if (inFolder.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        candidates.append(inFolder.chopped(4));
    for (const QString& candidate : candidates) {
        const PathState state = pathState(candidate);
        if (state.kind == PathKind::Folder && candidate == inFolder) {
            failure.problem = StartProblem::AFolder;
            return failure;
        }
        if (state.kind == PathKind::DanglingLink || state.kind == PathKind::LinkLoop) {
            failure.problem = StartProblem::NotAFile;
            failure.path = candidate;
            failure.name = state;
            return failure;
        }
    }
    failure.problem = StartProblem::Missing;
    failure.path = inFolder;
    return failure;
}

// True when the file lies on a file system mounted so that no program runs from it.
bool onNoExecDisk(const QByteArray& path)
{
    struct statvfs disk;
    return ::statvfs(path.constData(), &disk) == 0 && (disk.f_flag & ST_NOEXEC) != 0;
}

// Why a script's interpreter, which is there and is no folder, could not run
// the script: it may not be run, or it is itself a script whose own interpreter
// (at any depth the system follows) is not there. None when neither.
StartFailure whyInterpreterFailed(const QByteArray& interpreter)
{
    StartFailure failure;
    const bool noExec = onNoExecDisk(interpreter);
    errno = 0;
    if (noExec || ::access(interpreter.constData(), X_OK) != 0) {
        failure.error = noExec ? EACCES : errno;
        failure.problem = StartProblem::InterpreterNotRunnable;
        failure.noExecDisk = noExec;
        failure.interpreter = QFile::decodeName(interpreter);
        return failure;
    }
    // The system follows a chain of at most a few scripts naming scripts.
    QByteArray current = interpreter;
    for (int depth = 0; depth < 4; ++depth) {
        const QByteArray next = interpreterLine(QFile::decodeName(current)).interpreter;
        if (next.isEmpty())
            break;
        struct stat info;
        if (::stat(next.constData(), &info) != 0) {
            failure.error = errno;
            failure.problem = StartProblem::InterpreterMissingOwn;
            failure.interpreter = QFile::decodeName(interpreter);
            failure.ownInterpreter = QFile::decodeName(next);
            return failure;
        }
        current = next;
    }
    return failure;
}

// Why program (as resolveProgram gave it) did not start; startWords are the process
// starter's own ("execv: Exec format error").
StartFailure whyNotStarted(const QString& program, const QString& startWords)
{
    // A name without a folder is one the program folder holds no file of.
    if (!program.contains(QLatin1Char('/')))
        return whyNotInFolder(program);
    StartFailure failure;
    const PathState state = pathState(program);
    switch (state.kind) {
    case PathKind::Missing:
        failure.problem = StartProblem::Missing;
        failure.path = program;
        return failure;
    case PathKind::DanglingLink:
    case PathKind::LinkLoop:
        failure.problem = StartProblem::NotAFile;
        failure.path = program;
        failure.name = state;
        return failure;
    case PathKind::Folder:
        failure.problem = StartProblem::AFolder;
        return failure;
    case PathKind::File:
    case PathKind::Special:
        break;
    }
    const QByteArray path = QFile::encodeName(program);
    // A disk mounted without the right to run programs refuses them whatever
    // their permissions say.
    struct stat programStatus;
    if (onNoExecDisk(path) && ::stat(path.constData(), &programStatus) == 0 && (programStatus.st_mode & 0111) != 0) {
        failure.problem = StartProblem::NoExecDisk;
        failure.error = EACCES;
        return failure;
    }
    if (::access(path.constData(), X_OK) != 0) {
        failure.problem = StartProblem::NoRunPermission;
        failure.error = errno;
        return failure;
    }
    // The starter's words are the call's name and the system's words for its failure.
    const qsizetype colon = startWords.indexOf(QLatin1String(": "));
    failure.error =
        systemError(startWords.startsWith(QLatin1String("exec")) && colon > 0 ? startWords.mid(colon + 2) : startWords);
    failure.problem = failure.error == ENOEXEC ? StartProblem::NotAProgram : StartProblem::CannotRun;
    // A script whose interpreter is not there: the system says "not found" of the script.
    const QByteArray interpreter = interpreterLine(program).interpreter;
    if (interpreter.isEmpty())
        return failure;
    struct stat interpreterStatus;
    if (::stat(interpreter.constData(), &interpreterStatus) != 0) {
        failure.error = errno;
        failure.problem = interpreter.endsWith('\r') ? StartProblem::InterpreterLineEnd : StartProblem::NoInterpreter;
        failure.interpreter = QFile::decodeName(interpreter.endsWith('\r') ? interpreter.chopped(1) : interpreter);
    } else if (S_ISDIR(interpreterStatus.st_mode)) {
        failure.problem = StartProblem::InterpreterFolder;
        failure.interpreter = QFile::decodeName(interpreter);
    } else if (const StartFailure own = whyInterpreterFailed(interpreter); own.problem != StartProblem::None) {
        return own;
    }
    return failure;
}

} // namespace

bool startDetached(const QString& commandLine, StartFailure* failure)
{
    StartFailure why;
    why.problem = StartProblem::Missing;
    why.program = QFileInfo(nativePath(splitCommandLine(commandLine).value(0))).fileName();
    QString program;
    QStringList arguments;
    if (prepare(commandLine, program, arguments)) {
        // env starts, and then fails to find what it was asked for.
        if (const StartFailure viaEnv = envProgramMissing(program); viaEnv.problem != StartProblem::None) {
            if (failure) {
                *failure = viaEnv;
                failure->program = why.program;
            }
            return false;
        }
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(QDir::currentPath());
        if (process.startDetached())
            return true;
        const QString name = why.program;
        why = whyNotStarted(program, process.errorString());
        why.program = name;
    }
    if (failure)
        *failure = why;
    return false;
}

} // namespace vorlu
