#include "platform/process/Process.h"

#include <QDir>
#include <QProcess>

#include "platform/files/ProgramFolder.h"
#include "platform/process/CommandLine.h"

namespace vorlu {

namespace {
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
    QString program;
    QStringList arguments;
    if (!prepare(commandLine, program, arguments))
        return kNotStarted;
    QProcess process;
    process.setProcessChannelMode(output ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return kNotStarted;
    process.waitForFinished(-1);
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit)
        return kCrashed;
    return process.exitCode();
}

bool startDetached(const QString& commandLine)
{
    QString program;
    QStringList arguments;
    if (!prepare(commandLine, program, arguments))
        return false;
    return QProcess::startDetached(program, arguments, QDir::currentPath());
}

} // namespace vorlu
