#pragma once

#include <QString>

namespace vorlu {

// Flushes a file's data, or a folder's entries (names made, renamed or removed in
// it), to the disk. A link is not followed. False when it cannot be opened or
// flushed.
bool syncToDisk(const QString& path);

} // namespace vorlu
