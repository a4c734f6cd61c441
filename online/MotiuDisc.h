#pragma once

#include <QString>

#include "platform/files/FileCalls.h"
#include "platform/files/ReplaceFile.h"

// How the update tells that a file step of its own failed: what could not be
// done, then the cause, the same words for a full disk wherever it happens.
namespace vorlu {

// The cause of a failed file step from the system's error number, in Catalan:
// "no hi ha prou espai al disc" for a full disk (ENOSPC), "s'ha exhaurit la
// quota de disc d'aquest usuari" (EDQUOT), "no hi ha permís", "el disc no s'ha
// pogut llegir o escriure" (EIO)...
QString CausaSistema(int error);

// CausaSistema's own Catalan words for the number; empty for a number it tells
// only in the system's words (or 0).
QString CausaConeguda(int error);

// "No s'ha pogut " fer ": " the cause ".", then the system's words for the
// number (no number) on a "Detall: " line. A full disk (ENOSPC) whose file
// system, that of the folder carpeta when given, has room but no entry left for
// a new file is told so.
QString MotiuFallada(const QString& fer, int error, const QString& carpeta = QString());

// CausaSistema, but a full disk (ENOSPC) whose file system, that of the folder
// carpeta, has room and no entry left for a new file is told so.
QString CausaDisc(int error, const QString& carpeta);

// Why the file fitxer could not be created (Create), written, closed or kept in
// place (Lost, the folder moved, removed or unmounted meanwhile), or read back
// (Open, Read): MotiuFallada with what could not be done. A full disk whose
// file system has room but no entry left for a new file is told so. A file not
// replaced (Refused), or not read for a link not followed (refusal given), is
// told by what its path is, or, where the path itself is sound, by refusal
// (one met at the copy: a group it would lose).
QString MotiuFitxer(FileStep pas, int error, const QString& fitxer,
                    ReplaceRefusal refusal = ReplaceRefusal::None);

} // namespace vorlu
