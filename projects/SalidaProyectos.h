#pragma once

#include <QString>

// The output choices of the project list's commands, beside the signing choices
// of FirmarPDF.h.
namespace vorlu {

// The copies of the copy command and the printed copies of Impressora; 1 for
// the PDF export and the signed bundles.
extern qint16 gNumCopias;
// The folder of a PDF export or of the bundle being made; empty for printing.
extern QString gCarpetaPDF;
// The sketch and site-plan pictures of the bundle being made; empty when none.
extern QString gRutaCroquis;
extern QString gRutaEmplaza;

} // namespace vorlu
