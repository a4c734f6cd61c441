#pragma once

namespace vorlu {

// Makes Catalan the running application's language: the default locale, and
// Qt's own texts (standard buttons, file and folder dialogs) from Qt's Catalan
// translation in Qt's translations folder. Call once a QApplication exists; a
// later call does nothing more. False when the translation cannot be loaded
// (Qt's texts then stay in English).
bool InstalarIdiomaCatala();

} // namespace vorlu
