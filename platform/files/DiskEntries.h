#pragma once

#include <QString>

namespace vorlu {

// True when the file system of folder has no free entry (inode) left for a new
// file, though it may still have room; false when it has, or cannot be asked.
bool noFreeEntries(const QString& folder);

// Why a new file could not be made on such a disk, in Catalan or in Spanish:
// "el disc no té cap entrada lliure per a un fitxer nou, encara que li quedi espai".
QString noFreeEntriesWords(bool inSpanish = false);

} // namespace vorlu
