/*
 * Puts a stamp annotation on the pages of a PDF from a given page on, and counts a PDF's pages,
 * both through qpdf. Stamping paints the appearances in one call, hangs each on its page, and
 * finishes the document in memory before replaceFile gets the output path. Both functions check
 * the page tree before asking qpdf for its pages, and turn an exception into a raised error and a
 * failure value.
 */
#include "platform/pdf/PdfStamp.h"

#include <memory>
#include <QByteArray>
#include <QFile>
#include <qpdf/Buffer.hh>
#include <algorithm>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/error/ErrorScope.h"
#include "platform/files/ReplaceFile.h"
#include "platform/pdf/Appearances.h"
#include "platform/pdf/LibraryMessages.h"
#include "platform/pdf/PdfTrees.h"

namespace vorlu::pdf {

namespace {

// Annotation flag: printed with the page.
constexpr int kPrintFlag = 4;

} // namespace

bool stampPages(const QString& input, const QString& output, const QRectF& box, const StampPainter& draw,
                int fromPage)
{
    const LibraryMessages said;
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processFile(QFile::encodeName(input).constData());
        // Has to come before getAllPages, which calls itself once a level; a tree too deep or
        // looped throws here and ends in the catch below.
        requireShallowPageTree(doc);
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();

        // With 5 pages, a fromPage of 3 stamps pages 3 and 4, -2 stamps them all, and 9 gives 5,
        // so the loop adds nothing.
        const int first = std::clamp(fromPage, 0, int(pages.size()));
        // Forms count from 0 but draw gets the document's page number: with first at 3, form 0 is
        // painted as page 3.
        const AppearanceForms stamps = paintAppearances(doc, box.size(), int(pages.size()) - first,
                                                        [&](QPainter& painter, int i) { draw(painter, first + i); });

        for (size_t i = size_t(first); i < pages.size(); ++i) {
            QPDFObjectHandle normal = stamps.forms[i - size_t(first)];
            QPDFObjectHandle appearance = QPDFObjectHandle::newDictionary();
            appearance.replaceKey("/N", normal);

            QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Stamp"));
            annotation.replaceKey("/Rect", pdfRectangle(box));
            annotation.replaceKey("/F", QPDFObjectHandle::newInteger(kPrintFlag));
            annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(""));
            annotation.replaceKey("/AP", appearance);
            QPDFObjectHandle page = pages[i].getObjectHandle();
            annotation.replaceKey("/P", page);

            QPDFObjectHandle annots = page.getKey("/Annots");
            // Annotations already in the array stay, as the stamp is appended; a missing /Annots,
            // or one that is no array, gives way to a new array.
            if (!annots.isArray()) {
                annots = QPDFObjectHandle::newArray();
                page.replaceKey("/Annots", annots);
            }
            annots.appendItem(doc.makeIndirectObject(annotation));
        }

        QPDFWriter writer(doc);
        // If qpdf throws while writing, output has not been touched yet.
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        ReplaceFault fault;
        if (!replaceFile(output,
                         QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize())),
                         &fault)) {
            raiseError(err::FileNotFound, QStringLiteral("No s'ha pogut segellar el document %1: %2")
                                              .arg(input, replaceFaultWords(fault, output)));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // One arg call fills both places, so a %2 in the file name is not taken for a placeholder.
        raiseError(err::FileNotFound, said.explain(QStringLiteral("No s'ha pogut segellar el document %1: %2")
                                                       .arg(input, QString::fromUtf8(e.what()))));
        return false;
    }
}

int pageCount(const QString& path)
{
    const LibraryMessages said;
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processFile(QFile::encodeName(path).constData());
        requireShallowPageTree(doc);
        // Counts the pages qpdf finds by walking the tree, not the /Count the file claims.
        return int(QPDFPageDocumentHelper(doc).getAllPages().size());
    } catch (const std::exception& e) {
        raiseError(err::FileNotFound, said.explain(QStringLiteral("No es pot llegir el document PDF %1: %2")
                                                       .arg(path, QString::fromUtf8(e.what()))));
        return -1;
    }
}

} // namespace vorlu::pdf
