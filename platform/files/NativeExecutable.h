#pragma once

#include <QString>

namespace vorlu {

// True when path is a regular file (not a link) with its owner's execute bit that
// this machine can run as a program: an ELF executable of the running program's
// class, byte order and machine; a position-independent one (or any that names a
// program interpreter) only with an interpreter this machine has. A shared
// library, which names none, is not a program.
bool isNativeExecutable(const QString& path);

} // namespace vorlu
