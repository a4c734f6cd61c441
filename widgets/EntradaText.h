#pragma once

#include <functional>

#include <QPoint>
#include <QString>

#include "widgets/ReglaEntrada.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What a text box takes from the user, however it comes (typed, pasted, dropped,
// an input method's text): the edit rule of widgets/ReglaEntrada.h, on the text
// before the edit and the edit the box reports. Either kind of box applies it
// before it takes the edit, so that every edit, cut or not, is one step of its
// undo history as the toolkit's own box keeps it, and a refused one none. A text
// the program puts in (setText, setPlainText, posarTextSencer) is kept as it is,
// past the limit too: the user may shorten it and edit it back up to its length.
namespace vorlu {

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

// The box's limit counts the text in the form the save keeps of it (a phone
// without blanks, "-" and "."); nullptr: the text as shown. Installs the rule.
void posarFormaDesada(QLineEdit* box, FormaDesada forma);

// The box's text in its stored form; its own text where no form is set.
QString textDesat(const QLineEdit* box);

// Puts text in place of the box's selection as a paste does: what the box's
// rule keeps of it, one undo step of its own (the key filters' paste and drop).
void enganxarRegulat(QLineEdit* box, const QString& text);

// Opens the box's standard context menu at the global point, its Paste handing
// the clipboard's text to enganxar.
void obrirMenuAmbEnganxar(QLineEdit* box, const QPoint& global,
                          const std::function<void(const QString&)>& enganxar);

// Puts a text into the box whole, past its limit.
void posarTextSencer(QLineEdit* box, const QString& text);
void posarTextSencer(QPlainTextEdit* box, const QString& text);

} // namespace vorlu
