#pragma once

#include <functional>
#include <QString>

namespace vorlu::test {

// Runs the test program's tests (argc and argv as main takes them) in an
// application set up as the program's start-up sets it: the Catalan language,
// the window style and the keys, and the font file named (the program folder's
// Tahoma) when one is. Returns what the tests' run returns; 2 for a font file
// that cannot be loaded. abansDelFinal, when given, is called with that result
// once the tests have run, while the application still stands (it may end the
// process there).
int provesAmbFinestres(int& argc, char** argv, const QString& lletra = {},
                       const std::function<void(int)>& abansDelFinal = {});

} // namespace vorlu::test
