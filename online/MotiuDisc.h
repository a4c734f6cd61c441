#pragma once

#include <QString>

// How the update tells that a file of its own could not be written.
namespace vorlu {

// A full disk, or a disk quota spent, as the download and the unpacking tell it:
// "No hi ha prou espai al disc per " and what could not be done ("desempaquetar
// el paquet"), with a full stop.
QString SenseEspaiDisc(const QString& perFer);

// Why the file fitxer could not be created (creant) or written, flushed and
// closed, from the system's error number: a full disk or quota (ENOSPC,
// EDQUOT) as SenseEspaiDisc, any other as the failed creation or write of the
// file; the system's words for the number follow on a "Detall: " line.
QString MotiuEscriptura(int error, const QString& fitxer, bool creant);

} // namespace vorlu
