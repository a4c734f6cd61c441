#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <vector>

#include "platform/pdf/PdfStamp.h"

// Annotation appearances painted with Qt, for the stamps and the signature box.
namespace vorlu::pdf {

// Form XObjects copied into a document, one per drawing, each of one size.
// The drawings' own document is kept with them: the copies read its streams
// when the target document is written, so this must outlive that writing.
struct AppearanceForms
{
    QByteArray bytes; // the drawings' file, which their document reads from
    std::unique_ptr<QPDF> source;
    std::vector<QPDFObjectHandle> forms;
};

// `count` drawings of `size` points, drawing i painted by draw(painter, i) in
// points from its top-left corner (fonts embedded as subsets), copied into
// `target`. Throws what the PDF library throws.
AppearanceForms paintAppearances(QPDF& target, const QSizeF& size, int count, const StampPainter& draw);

// [x1 y1 x2 y2] of a box given in points from the page's lower-left corner.
QPDFObjectHandle pdfRectangle(const QRectF& box);

} // namespace vorlu::pdf
