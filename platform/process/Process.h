#pragma once

#include <QByteArray>
#include <QString>

namespace vorlu {

// Sets the current folder to the program folder, starts the command line (see
// splitCommandLine and resolveProgram) and waits for the program's end without a
// time limit. The program's output goes to this process's own output. The
// window style of the original callers has no meaning here.
// 0 once the program has ended; -1 when the folder cannot be set or the program
// cannot be started (missing, not executable). Nothing is reported.
int runAndWait(const QString& commandLine);

// Exit statuses of runAndWaitStatus that are not the program's own.
constexpr int kNotStarted = -1; // the folder cannot be set, or the program cannot start
constexpr int kCrashed = -2;    // the program ended by a signal

// As runAndWait, but gives the program's exit status once it has ended (0 to 255),
// or kNotStarted, or kCrashed. With output given, the program's standard output is
// collected there instead of going to this process's own (its errors still do).
int runAndWaitStatus(const QString& commandLine, QByteArray* output = nullptr);

// As runAndWait, but returns once the program has started, without waiting.
// False when it could not start.
bool startDetached(const QString& commandLine);

} // namespace vorlu
