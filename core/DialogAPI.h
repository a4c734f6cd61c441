#pragma once

#include <QString>

namespace vorlu {

// Lets the user choose a folder; title is the instruction shown in the dialog.
// root: a folder path, or a special-folder number as text (see CarpetaEspecial);
// empty for the desktop. The chosen folder's path, or the empty text on Cancel.
// (The folder browser is always available here, so there is no failure box.)
QString SeleccionarCarpeta(const QString& title, const QString& root = {});

} // namespace vorlu
