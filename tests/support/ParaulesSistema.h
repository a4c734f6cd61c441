#pragma once

#include <QString>

namespace vorlu::test {

// The words a box's "Detall:" line gives in Catalan for the system's reasons
// the tests meet (ENOSPC, EDQUOT, EIO, EROFS, ENOENT, ESTALE, EPERM, EACCES, EISDIR,
// ENODEV, ENOEXEC); a test fails for any other.
QString paraulesSistema(int error);

} // namespace vorlu::test
