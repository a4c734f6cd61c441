#pragma once

#include <QString>
#include <QStringList>

namespace vorlu {

// Joins every page of the files, in order, each at its own size and without its
// annotations, into RutaPDF; blank names are skipped and relative ones are found
// in Carpeta. When CertIdentificador holds anything but blanks the joined file is
// signed in its place with the signing choices (FirmarEnLloc). The inputs are
// deleted only once the joined file is complete and, when asked, signed and
// verified, and it reads without a warning holding as many pages as the inputs
// together; on any failure (an input that is damaged or cannot be read
// included) no file is left under RutaPDF and the inputs stay. Shows nothing:
// the file under RutaPDF is its report, and a failure's reason, naming the
// file, is reported into the caller's error scope.
void UnirPDFs(const QStringList& Fitxers, const QString& Carpeta, const QString& RutaPDF,
              const QString& CertIdentificador);

} // namespace vorlu
