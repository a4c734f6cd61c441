#pragma once

#include <QSize>

class QWidget;

// A window on a screen too small for it: its content scrolls, its closing
// buttons stay below that, on the screen.
namespace vorlu {

// Fits the window to the room its screen leaves its client area (room): nothing
// for a window that fits; true when it changed the window's size. A window set larger than its layout needs is first made
// smaller, down to what its layout needs; a window that still does not fit gets
// its content, all but the row or band of its closing buttons, into a scroll area
// and is made as large as room allows. The keyboard's focus scrolls into view.
// Done once a window: a window fitted before is only sized again.
bool ajustarAEspai(QWidget* window, QSize room);

} // namespace vorlu
