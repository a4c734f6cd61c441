#pragma once

#include <QString>
#include <QStringList>

namespace vorlu {

// Splits a command line as Windows does: the program name is the first token,
// up to the first blank, or between double quotes when it starts with one (no
// escapes in it); the arguments follow the runtime rules (blanks separate outside
// quotes, "" inside quotes is a quote, 2n backslashes before a quote give n and the
// quote opens or closes, 2n+1 give n and a literal quote, other backslashes are
// literal). The first element is the program name; empty input gives an empty list.
QStringList splitCommandLine(const QString& commandLine);

// The program to run for a program name of a command line: a name with Windows
// separators turned native; a relative name that exists in the program folder is
// taken from there, also without a ".exe" ending when only that exists; otherwise
// the name is left for the search path.
QString resolveProgram(const QString& name);

} // namespace vorlu
