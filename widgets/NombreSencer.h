#pragma once

class QLineEdit;
class QWidget;

// A number the window shows (a total, a result) never loses a digit: where its
// text is wider than the room its box leaves it, the text is drawn smaller,
// down to what fits, and back to the box's own size when it fits again.
namespace vorlu {

// For a label or a read-only box: fits the text's size to the box at every
// drawing, whatever sets the text or the box's width (the fitting to a small
// screen). The size the box has when this is called, or is set later, is the
// largest.
void nombreSencer(QWidget* caixa);

// The room a line box leaves its text, in its pixels: its contents less its
// text margins and the two pixels it keeps on either side of the text.
int espaiDelText(const QLineEdit* caixa);

} // namespace vorlu
