#pragma once

#include <QString>

namespace vorlu {

// Writes RutaPDF as one A4 portrait page holding the picture at half its size
// (one pixel one point), centred; a picture whose half size would not fit the
// page is scaled down to fit, still centred. False, and no file written, when
// the file cannot be read as a picture or the PDF cannot be written. Needs a GUI
// application.
bool PDFDeImatge(const QString& imatge, const QString& RutaPDF);

} // namespace vorlu
