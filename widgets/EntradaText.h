#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What a text box takes from the user, however it comes (typed, pasted, dropped,
// an input method's text): control characters are left out, but a tab and, in
// a box of several lines, the line breaks; in a box of one line a run of line
// breaks becomes one blank, so pasted lines keep their words apart. With a
// limit, the part of an insertion past it is dropped. A text the program puts in
// (setText, posarText) is kept as it is, past the limit too, and the user may
// still shorten it.
namespace vorlu {

// The text as such a box takes it.
QString textAdmes(const QString& text, bool diversesLinies);

// Installs the rule on the box; a limit of 0 (or below) sets none and leaves one
// set before. On a box of several lines a line break counts saltLinia characters
// (two where the stored text keeps CR LF).
void regularEntrada(QLineEdit* box, int limit = 0);
void regularEntrada(QPlainTextEdit* box, int limit = 0, int saltLinia = 1);

// The limit set on the box; 0 for none. A box's own maximum length counts below
// 32767.
int limitEntrada(const QLineEdit* box);
int limitEntrada(const QPlainTextEdit* box);

// The rule on every text box of the window, keeping the limits set (boxes with
// a key filter of numbers keep theirs, which already refuses these characters).
void regularEntrades(QWidget* window);

// Puts a text into the box whole, past its limit.
void posarTextSencer(QLineEdit* box, const QString& text);
void posarTextSencer(QPlainTextEdit* box, const QString& text);

} // namespace vorlu
