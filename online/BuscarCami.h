#pragma once

#include <QString>
#include <sys/stat.h>

#include "platform/files/FileCalls.h"

namespace vorlu {

// What the path itself names (a link not followed), asked through fitxer: 0
// when it is there, with info; ENOENT when nothing of that name is there; else
// the error that kept the disk from telling, never taken for either.
int BuscarCami(const FileCalls& fitxer, const QString& cami, struct stat& info);

} // namespace vorlu
