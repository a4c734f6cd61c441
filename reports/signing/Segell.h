#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include "reports/BandaSello.h"

class QPainter;
class QPaintDevice;

// The signature stamp's text, set inside the stamp.
namespace vorlu {

// The stamp, in points from the page's lower-left corner.
inline const QRectF kRectSegell(0, 0, 380, kAltoBandaSelloPt);

// One line of the stamp as set: its text, its size and its baseline, in points
// from the stamp's top; every line starts 10 points in.
struct LiniaSegell
{
    QString text;
    double mida = 0;
    double base = 0;
};

// Sets the stamp's lines (the text split at line feeds) in the font: each at
// 10 points, from 10 points in and 60 points above the stamp's bottom. A line
// wider than the stamp less 10 points each side is set smaller, down to 6
// points, and what is still too wide is wrapped at that size, at a blank where
// it has one. Baselines stand 1.3 times the larger of two neighbours' sizes
// apart, so accented capitals keep clear of the line above. When the lines
// reach below the stamp they move up, as far as its top; a text that still
// does not fit (some hundreds of characters) loses its last wrapped lines,
// the last one kept ending in "…". Measured as drawn on `device`.
QList<LiniaSegell> DisposarSegell(const QString& text, const QFont& lletra, const QPaintDevice* device);

// Draws the stamp's text as DisposarSegell sets it, on a canvas of the stamp's
// size in points from its top-left corner.
void DibuixarSegell(QPainter& painter, const QString& text, const QFont& lletra);

} // namespace vorlu
