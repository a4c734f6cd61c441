#pragma once

#include <QString>

namespace vorlu {

// True when path is a regular file (not a link) with its owner's execute bit that
// this machine can run as a program: an ELF executable or position-independent
// executable of the running program's class, byte order and machine.
bool isNativeExecutable(const QString& path);

} // namespace vorlu
