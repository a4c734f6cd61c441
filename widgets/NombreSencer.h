#pragma once

class QAbstractItemView;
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

// For a list or grid just filled: widens each column to the widest number among
// its cells (digits with their points, comma, sign or percent), so that every
// digit shows; a column whose numbers fit keeps its width. The widest column
// holding no number gives the room back, down to its heading's width, so the
// list needs no more sideways room than before; its text may be cut shorter.
void columnesAmbNombresSencers(QAbstractItemView* vista);

} // namespace vorlu
