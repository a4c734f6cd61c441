/*
 * Cuts a command line into a program name and arguments by the Windows rules, and finds the file a
 * program name stands for. The split is a single pass with one index: the name first, under
 * simpler quoting, then an argument per turn of the loop. Resolving tries the program folder
 * before leaving a name as it is.
 */
#include "platform/process/CommandLine.h"

#include <QFileInfo>

#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {
bool isCommandBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

QStringList splitCommandLine(const QString& commandLine)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = commandLine.size();
    while (i < n && isCommandBlank(commandLine[i]))
        ++i;
    if (i == n)
        return out;

    QString program;
    if (commandLine[i] == QLatin1Char('"')) {
        ++i;
        while (i < n && commandLine[i] != QLatin1Char('"'))
            program += commandLine[i++];
        // Steps over the closing quote; without one, the name has taken the rest of the line.
        if (i < n)
            ++i;
    } else {
        while (i < n && !isCommandBlank(commandLine[i]))
            program += commandLine[i++];
    }
    out << program;

    while (true) {
        while (i < n && isCommandBlank(commandLine[i]))
            ++i;
        if (i >= n)
            break;
        QString arg;
        bool quoted = false;
        // Blanks inside quotes belong to the argument, and a bare "" still yields an empty one.
        while (i < n && (quoted || !isCommandBlank(commandLine[i]))) {
            const QChar c = commandLine[i];
            if (c == QLatin1Char('\\')) {
                qsizetype slashes = 0;
                while (i < n && commandLine[i] == QLatin1Char('\\')) {
                    ++slashes;
                    ++i;
                }
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash and leave the quote for the next turn to open or close.
                if (i < n && commandLine[i] == QLatin1Char('"')) {
                    arg += QString(slashes / 2, QLatin1Char('\\'));
                    if (slashes % 2 == 1) {
                        arg += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    arg += QString(slashes, QLatin1Char('\\'));
                }
            } else if (c == QLatin1Char('"')) {
                // The argument stays quoted after a doubled quote: "a""b c" gives a"b c.
                if (quoted && i + 1 < n && commandLine[i + 1] == QLatin1Char('"')) {
                    arg += QLatin1Char('"');
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += c;
                ++i;
            }
        }
        out << arg;
    }
    return out;
}

QString resolveProgram(const QString& name)
{
    const QString native = nativePath(name);
    if (native.isEmpty() || QFileInfo(native).isAbsolute())
        return native;
    const QString inFolder = programFolder() + QLatin1Char('/') + native;
    if (QFileInfo(inFolder).isFile())
        return inFolder;
    // For tool.exe this tries tool, reached only when the folder has no file tool.exe.
    if (inFolder.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString bare = inFolder.chopped(4);
        if (QFileInfo(bare).isFile())
            return bare;
    }
    return native;
}

} // namespace vorlu
