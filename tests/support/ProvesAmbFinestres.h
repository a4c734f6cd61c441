#pragma once

namespace vorlu::test {

// Runs the test program's tests (argc and argv as main takes them) in an
// application set up as the program's start-up sets it: the Catalan language,
// the window style and the keys. Returns what the tests' run returns.
int provesAmbFinestres(int& argc, char** argv);

} // namespace vorlu::test
