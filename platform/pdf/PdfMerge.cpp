#include "platform/pdf/PdfMerge.h"

#include <QFile>
#include <QSaveFile>
#include <exception>
#include <stdexcept>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

#include "platform/error/ErrorScope.h"

namespace vorlu::pdf {

bool mergePdfs(const QStringList& inputs, const QString& output)
{
    try {
        QPDF merged;
        merged.emptyPDF();
        QPDFPageDocumentHelper mergedPages(merged);
        // The sources' streams are read when the output is written.
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const QString& input : inputs) {
            auto source = std::make_unique<QPDF>();
            source->setSuppressWarnings(true);
            source->processFile(QFile::encodeName(input).constData());
            QPDFPageDocumentHelper pages(*source);
            pages.pushInheritedAttributesToPage();
            for (QPDFPageObjectHelper& page : pages.getAllPages()) {
                // Only the source is changed here, in memory: its annotations belong to its own form.
                page.getObjectHandle().removeKey("/Annots");
                mergedPages.addPage(page, false);
            }
            sources.push_back(std::move(source));
        }

        QPDFWriter writer(merged);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes->getBuffer()), qint64(bytes->getSize())) !=
                qint64(bytes->getSize()) ||
            !file.commit())
            throw std::runtime_error(file.errorString().toStdString());
        return true;
    } catch (const std::exception& e) {
        raiseError(err::FileNotFound,
                   QStringLiteral("No s'han pogut unir els documents a %1: %2").arg(output, QString::fromUtf8(e.what())));
        return false;
    }
}

} // namespace vorlu::pdf
