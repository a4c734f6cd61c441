#pragma once

#include <QString>
#include <QStringList>

namespace vorlu {

// Joins every page of the files, in order, each at its own size and without its
// annotations, into RutaPDF; blank names are skipped and relative ones are found
// in Carpeta. When CertIdentificador holds anything but blanks the joined file is
// signed in its place with the signing choices (FirmarEnLloc). The inputs are
// deleted only once the joined file is complete and, when asked, signed and
// verified; on any failure no file is left under RutaPDF and the inputs stay.
// Shows nothing: the file under RutaPDF is its only report.
void UnirPDFs(const QStringList& Fitxers, const QString& Carpeta, const QString& RutaPDF,
              const QString& CertIdentificador);

} // namespace vorlu
