#pragma once

#include <QString>

#include "platform/files/FileCalls.h"

namespace vorlu {

// Flushes a file's data, or a folder's entries (names made, renamed or removed in
// it), to the disk, through calls (the system's own by default). A link is not
// followed. False when it cannot be opened or flushed, with errno saying why.
bool syncToDisk(const QString& path, const FileCalls& calls);
bool syncToDisk(const QString& path);

} // namespace vorlu
