#pragma once

#include <QString>

namespace filtro {

// Makes Spanish, the language of the window's own texts, the language of Qt's
// texts too (the buttons of a message box, the scroll bar's menu): the default
// locale, and Qt's Spanish translation from Qt's translations folder. Call once a
// QApplication exists. False when the translation cannot be loaded (Qt's texts
// then stay in English).
bool installSpanish();

// Shows the box that reports a failure (critical icon, title "Filtro", one
// button) and waits until it is closed.
void showFailure(const QString& text);

} // namespace filtro
