#include "platform/pdf/PdfStamp.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/error/ErrorScope.h"

namespace vorlu::pdf {

namespace {

// Annotation flag: printed with the page.
constexpr int kPrintFlag = 4;

// One page per stamp, each of the box's size, painted in points.
QByteArray drawAppearances(const QSizeF& size, int pages, const StampPainter& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            draw(painter, i);
            painter.restore();
        }
    }
    return buffer.data();
}

QPDFObjectHandle rectangle(const QRectF& box)
{
    QPDFObjectHandle r = QPDFObjectHandle::newArray();
    for (double v : {box.left(), box.top(), box.right(), box.bottom()})
        r.appendItem(QPDFObjectHandle::newReal(v, 2, true));
    return r;
}

} // namespace

bool stampPages(const QString& input, const QString& output, const QRectF& box, const StampPainter& draw)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processFile(QFile::encodeName(input).constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();

        const QByteArray drawn = drawAppearances(box.size(), int(pages.size()), draw);
        QPDF appearances;
        appearances.processMemoryFile("stamp", drawn.constData(), size_t(drawn.size()));
        std::vector<QPDFPageObjectHelper> stamps = QPDFPageDocumentHelper(appearances).getAllPages();
        if (stamps.size() != pages.size())
            throw std::runtime_error("stamp pages");

        for (size_t i = 0; i < pages.size(); ++i) {
            QPDFObjectHandle normal = doc.copyForeignObject(stamps[i].getFormXObjectForPage());
            QPDFObjectHandle appearance = QPDFObjectHandle::newDictionary();
            appearance.replaceKey("/N", normal);

            QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Stamp"));
            annotation.replaceKey("/Rect", rectangle(box));
            annotation.replaceKey("/F", QPDFObjectHandle::newInteger(kPrintFlag));
            annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(""));
            annotation.replaceKey("/AP", appearance);
            QPDFObjectHandle page = pages[i].getObjectHandle();
            annotation.replaceKey("/P", page);

            QPDFObjectHandle annots = page.getKey("/Annots");
            if (!annots.isArray()) {
                annots = QPDFObjectHandle::newArray();
                page.replaceKey("/Annots", annots);
            }
            annots.appendItem(doc.makeIndirectObject(annotation));
        }

        QPDFWriter writer(doc, QFile::encodeName(output).constData());
        writer.write();
        return true;
    } catch (const std::exception& e) {
        QFile::remove(output);
        raiseError(err::FileNotFound,
                   QStringLiteral("No s'ha pogut segellar el document %1: %2").arg(input, QString::fromUtf8(e.what())));
        return false;
    }
}

int pageCount(const QString& path)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processFile(QFile::encodeName(path).constData());
        return int(QPDFPageDocumentHelper(doc).getAllPages().size());
    } catch (const std::exception& e) {
        raiseError(err::FileNotFound,
                   QStringLiteral("No es pot llegir el document PDF %1: %2").arg(path, QString::fromUtf8(e.what())));
        return -1;
    }
}

} // namespace vorlu::pdf
