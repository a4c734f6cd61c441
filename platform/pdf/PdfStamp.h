#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// Stamp annotations drawn onto every page of a PDF file.
namespace vorlu::pdf {

// Draws one page's stamp on a canvas of the stamp's size, in points from its
// top-left corner; page counts from 0.
using StampPainter = std::function<void(QPainter& painter, int page)>;

// Writes `output` as `input` with, on every page from `fromPage` on, a
// printable stamp annotation at `box` (points from the page's lower-left
// corner) whose normal appearance is what `draw` paints for that page. False
// (reported) when the input cannot be read or the output cannot be written; no
// output is left then. Needs a GUI application for the fonts. The input never
// changes.
bool stampPages(const QString& input, const QString& output, const QRectF& box, const StampPainter& draw,
                int fromPage = 0);

// The number of pages of a PDF file; -1 (reported) when it cannot be read.
int pageCount(const QString& path);

} // namespace vorlu::pdf
