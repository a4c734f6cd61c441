#pragma once

#include <QString>

// The modes (and, for the administrator, the owners) of what an update puts in
// the program folder, so that every user of a shared folder keeps what the
// folder gave them, whatever the umask of the user who updates.
namespace vorlu {

// Gives the file nou, about to take the place of desti, desti's mode and, when
// the update runs as the administrator, its owner and group. False with errno
// when it cannot.
bool PermisosDelSubstituit(const QString& nou, const QString& desti);

// Gives the file nou, about to be added as desti under the program folder base,
// the read and write bits most files of desti's folder have (of the nearest
// folder up to base that holds files; base's own bits when none does), with
// execute bits where they give read when nou is executable, and that file's owner
// and group for the administrator. False with errno when it cannot.
bool PermisosDeLaCarpeta(const QString& nou, const QString& desti, const QString& base);

// Gives a folder the update made its parent folder's mode, and its owner and
// group for the administrator. False with errno when it cannot.
bool PermisosDelPare(const QString& carpeta);

} // namespace vorlu
