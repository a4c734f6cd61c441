#pragma once

#include <QColor>

namespace vorlu::vb {

// A colour number of the old runtime as a QColor. 0 to &HFFFFFF are BGR: blue in
// the high byte, red in the low one (8421631 = &H8080FF is red FF, green 80, blue
// 80). Numbers with the high bit set (&H8000000F, button face) name a system
// colour: the application's palette when a GUI application runs, else the
// classic Windows value. Anything else gives an invalid QColor.
QColor color(qint64 number);

// The BGR number of an opaque colour (the inverse of color for 0 to &HFFFFFF).
qint32 colorNumber(const QColor& c);

// The system colours the program uses.
constexpr qint64 kButtonFace = 0x8000000F;
constexpr qint64 kButtonHighlight = 0x80000014;

} // namespace vorlu::vb
