#include "platform/pdf/PdfMerge.h"

#include <QFile>
#include <QSaveFile>
#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <vector>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/LibraryMessages.h"

namespace vorlu::pdf {

namespace {

// A failure that names the file it is about.
struct Damaged : std::runtime_error
{
    Damaged(const QString& path, const std::string& what)
        : std::runtime_error(what), path(path)
    {
    }
    QString path;
};

class IgnoreContents final : public QPDFObjectHandle::ParserCallbacks
{
public:
    void handleObject(QPDFObjectHandle) override {}
    void handleEOF() override {}
};

// Throws Damaged when the library warned while reading the document so far;
// the warnings are kept quiet, never printed.
void throwOnWarnings(QPDF& doc, const QString& path)
{
    if (!doc.anyWarnings())
        return;
    const std::vector<QPDFExc> warnings = doc.getWarnings();
    throw Damaged(path, warnings.front().what());
}

// Reads the whole document and each page's contents; throws Damaged on any
// failure or warning.
void readSoundly(QPDF& doc, const QString& path)
{
    try {
        doc.setSuppressWarnings(true);
        // A file that needs mending is a damaged one: no mending is tried.
        doc.setAttemptRecovery(false);
        doc.processFile(QFile::encodeName(path).constData());
        IgnoreContents ignore;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages())
            page.parseContents(&ignore);
    } catch (const Damaged&) {
        throw;
    } catch (const std::exception& e) {
        throw Damaged(path, e.what());
    }
    throwOnWarnings(doc, path);
}

void reportDamaged(const Damaged& d, const LibraryMessages& said)
{
    raiseError(err::FileNotFound,
               said.explain(QStringLiteral("El document PDF %1 està malmès o no es pot llegir: %2")
                                .arg(d.path, QString::fromUtf8(d.what()))));
}

} // namespace

int soundPageCount(const QString& path)
{
    const LibraryMessages said;
    try {
        QPDF doc;
        readSoundly(doc, path);
        return int(QPDFPageDocumentHelper(doc).getAllPages().size());
    } catch (const Damaged& d) {
        reportDamaged(d, said);
        return -1;
    }
}

bool mergePdfs(const QStringList& inputs, const QString& output)
{
    const LibraryMessages said;
    try {
        QPDF merged;
        merged.setSuppressWarnings(true);
        merged.emptyPDF();
        QPDFPageDocumentHelper mergedPages(merged);
        // The sources' streams are read when the output is written.
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const QString& input : inputs) {
            auto source = std::make_unique<QPDF>();
            readSoundly(*source, input);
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
        try {
            writer.write();
        } catch (const std::exception& e) {
            throw Damaged(output, e.what());
        }
        for (size_t i = 0; i < sources.size(); ++i)
            throwOnWarnings(*sources[i], inputs[qsizetype(i)]);
        throwOnWarnings(merged, output);
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes->getBuffer()), qint64(bytes->getSize())) !=
                qint64(bytes->getSize()) ||
            !file.commit()) {
            raiseError(err::FileNotFound,
                       said.explain(QStringLiteral("No s'han pogut unir els documents a %1: %2").arg(output, file.errorString())));
            return false;
        }
        return true;
    } catch (const Damaged& d) {
        reportDamaged(d, said);
        return false;
    }
}

} // namespace vorlu::pdf
