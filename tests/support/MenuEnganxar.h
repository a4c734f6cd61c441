#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace vorlu::test {

// Pastes text into the box as a user does through its context menu: the text
// put on the clipboard, the menu opened on the box (shown), its Paste chosen.
void enganxarDelMenu(QLineEdit* box, const QString& text);
void enganxarDelMenu(QPlainTextEdit* box, const QString& text);

} // namespace vorlu::test
