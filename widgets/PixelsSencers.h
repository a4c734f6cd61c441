#pragma once

#include <QRect>

class QAbstractScrollArea;
class QPainter;
class QPaintDevice;
class QWidget;

// Lines kept on whole device pixels where the window's scale is fractional
// (125 %, 150 %): there a widget's edges fall between device pixels, and a
// one-pixel line drawn from its own corner falls past its edge or under a child.
namespace vorlu {

// Whether the scale of w's window puts its pixels between device pixels.
bool escalaFraccionaria(const QWidget* w);

// The device pixels w covers whole, in its window's device pixels.
QRect pixelsSencers(const QWidget* w);

// Sets a painter on w to draw in its window's device pixels, one unit to a pixel.
void pintarEnPixels(QPainter& p, const QWidget* w);

// Keeps the panel around a framed view (a multi-line text box, a list, a table)
// whole: at a fractional scale it is drawn on the whole device pixels the box
// covers, above the view, which would otherwise cover a side of it.
void marcVistaSencer(QAbstractScrollArea* area);

// Whether painting widget's panel on painter is left to the drawing above its
// view (marcVistaSencer), and so skipped.
bool marcVistaDibuixatAmunt(const QWidget* widget, const QPaintDevice* device);

} // namespace vorlu
