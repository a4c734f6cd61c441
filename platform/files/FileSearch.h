#pragma once

#include <QString>

namespace vorlu {

// True when path names at least one existing file, as a Windows directory search
// for normal files would find it: the last part may hold the wild cards "*" and
// "?", and is matched without regard to case; the folder part is taken as it is.
// Folders, hidden files (a name starting with "."), devices, sockets and pipes do
// not count; read-only files do. Windows separators are accepted. An empty path,
// a missing folder or any failure gives false.
bool fileExists(const QString& path);

} // namespace vorlu
