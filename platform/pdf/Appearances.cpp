/*
 * Paints drawings with Qt into a PDF in memory, one page each, then turns every page into a form
 * XObject of the target document through qpdf.
 */
#include "platform/pdf/Appearances.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <stdexcept>

namespace vorlu::pdf {

AppearanceForms paintAppearances(QPDF& target, const QSizeF& size, int count, const StampPainter& draw)
{
    AppearanceForms result;
    if (count <= 0)
        return result;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: leaving it ends the painter and then the writer, which
        // completes the PDF before the buffer is read.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                writer.newPage();
            // Keeps the pen, transform or clipping set by one drawing from reaching the next.
            painter.save();
            draw(painter, i);
            painter.restore();
        }
    }
    result.bytes = buffer.data();
    result.source = std::make_unique<QPDF>();
    result.source->setSuppressWarnings(true);
    // qpdf reads from these bytes without copying them, hence result.bytes and not the local
    // buffer.
    result.source->processMemoryFile("appearance", result.bytes.constData(), size_t(result.bytes.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*result.source).getAllPages();
    if (pages.size() != size_t(count))
        throw std::runtime_error("appearance pages");
    for (QPDFPageObjectHelper& page : pages)
        result.forms.push_back(target.copyForeignObject(page.getFormXObjectForPage()));
    return result;
}

QPDFObjectHandle pdfRectangle(const QRectF& box)
{
    QPDFObjectHandle r = QPDFObjectHandle::newArray();
    // With y growing upwards, top() is the smaller y and so the lower edge. Two decimals are kept,
    // trailing zeros trimmed: 12.50 is written as 12.5.
    for (double v : {box.left(), box.top(), box.right(), box.bottom()})
        r.appendItem(QPDFObjectHandle::newReal(v, 2, true));
    return r;
}

} // namespace vorlu::pdf
