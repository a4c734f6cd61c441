#pragma once

#include <QString>

namespace vorlu {

// What stands at a path: a usable file, nothing, or a name that is there but
// is not a file the program can open.
enum class PathKind
{
    File,         // a file (a link to one included)
    Missing,      // nothing of that name
    Folder,       // a folder (or a link to one)
    DanglingLink, // a symbolic link to something that is not there
    LinkLoop,     // a symbolic link that leads back to itself through links
    Special,      // a device, a pipe or a socket
};

struct PathState
{
    PathKind kind = PathKind::Missing;
    QString target; // DanglingLink: the path the link points to
};

// What stands at path now, links followed.
PathState pathState(const QString& path);

// What the path is, for a sentence that names it first: "és una carpeta, no un
// fitxer", "és un enllaç a 'x', que no hi és"...; Catalan or Spanish. Empty for
// File and Missing, which their callers word themselves.
QString pathKindWords(const PathState& state, bool inSpanish = false);

} // namespace vorlu
