#pragma once

#include <QList>

class QWidget;

// Scrolled content drawn for a larger screen, fitted to its view.
namespace vorlu {

// Narrows the controls of contingut that reach past amplada (its view's width,
// in its own pixels) to end inside it: a box, a list or a grid is made
// narrower, a check box's or a label's caption wraps (the control as tall as
// its lines need), a frame narrows with what it holds; controls whose place
// leaves them no room stay as they are. Controls laid out by a layout are made
// narrower until the layout fits, as far as they go. True when something changed.
bool estrenyerAAmplada(QWidget* contingut, int amplada);

// Lets a check box's or a label's caption of a layout wrap where that layout,
// fitted to a view, is still wider than it once every control that reaches
// past the view is as narrow as it goes: the column it holds gives way. The
// captions of the lowest rank wrap first, together; a rank wraps only while the
// layout does not fit. Nothing changes where the layout fits.
void cedirSiNoHiCap(QWidget* caption, int rank);

// A caption placed by hand over columns of controls placed by hand (the first
// control of each column it heads): wherever the fitting moves or narrows
// those columns, the caption stands over them again, centred on them and as
// wide as they are together (or as its widest line).
void encapcalar(QWidget* caption, const QList<QWidget*>& columnes);

// A list, grid or box of contingut's layout whose least height is more than
// alcada (its view's height) can be no taller than it, less a margin: its own
// scroll bar takes over. True when one changed.
bool escurcarALaVista(QWidget* contingut, int alcada);

} // namespace vorlu
