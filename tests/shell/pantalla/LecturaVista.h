#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

// What a user reads of a window's view, as the window shows it now: each
// finding in words, none where the view reads whole.
namespace vorlu::test {

// A rectangle in words: "(x,y wxh)".
QString enParaules(const QRect& r);

// A control the user sees as one: a caption, a button, a box, a list or grid;
// not a part of one (a list's view, a box's button) nor a holder of others.
bool esControl(const QWidget* c, const QWidget* finestra);

// A label whose text is rich text, laid out as a document.
bool esRic(const QLabel* etiqueta);

// Where the control draws in dins (the window, or the scrolled content it lies
// in): a caption where its text lies, the rest of its room being empty (a check
// box's box and text, centred up and down); another control its whole rectangle.
QRect llocDibuixat(const QWidget* c, const QWidget* dins);

// The room a line box leaves its text: its contents less its text margins and
// the two pixels it keeps on either side of the text.
int ampladaDelText(const QLineEdit* caixa);

// The text boxes (plain or rich) whose text, laid out in the box's font, is
// wider or taller than the box's view with no scroll bar to reach the rest.
QStringList textosSenseLectura(const QWidget* finestra);

// The controls that cross the line of a framed box they stand in or over (a
// frame or group box holding them, or a framed box beneath them that they
// overlap), and those that reach past the right side of the view the window's
// content scrolls in, scrolled to its left: what the window drew inside a
// frame stays inside it, and nothing needs sideways scrolling.
QStringList foraDelMarc(QWidget* finestra);

// The rows of buttons (two or more push buttons side by side in one holder)
// wider than the window's view, or reaching past it with the content scrolled
// to its left.
QStringList filesMassaAmples(QWidget* finestra);

} // namespace vorlu::test
