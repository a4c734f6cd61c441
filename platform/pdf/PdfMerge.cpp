#include "platform/pdf/PdfMerge.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFSystemError.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <vector>

#include "platform/error/ErrorScope.h"
#include "platform/files/ReplaceFile.h"
#include "platform/pdf/LibraryMessages.h"
#include "platform/pdf/PdfTrees.h"

namespace vorlu::pdf {

namespace {

// Why a file cannot be read soundly: Password, it asks for one to open;
// Encrypted, it opens without one but is encrypted all the same.
// DeepPages, DeepFields, Miscounted, DeepReferences, LoopedPages: a tree of the file
// (PdfTrees.h).
enum class Fault
{
    Missing,
    CannotOpen,
    Password,
    Encrypted,
    Structure,
    DeepPages,
    DeepFields,
    Miscounted,
    DeepReferences,
    LoopedPages,
    Content
};

// A failure that names the file it is about, what is wrong with it and, for a
// page's contents, the page (from 1); what() is the library's own text.
struct Damaged : std::runtime_error
{
    Damaged(const QString& path, Fault fault, const std::string& what, int page = 0)
        : std::runtime_error(what), path(path), fault(fault), page(page)
    {
    }
    QString path;
    Fault fault;
    int page;
};

class IgnoreContents final : public QPDFObjectHandle::ParserCallbacks
{
public:
    void handleObject(QPDFObjectHandle) override {}
    void handleEOF() override {}
};

// Throws Damaged when the library warned while reading the document so far;
// the warnings are kept quiet, never printed.
void throwOnWarnings(QPDF& doc, const QString& path, Fault fault, int page = 0)
{
    if (!doc.anyWarnings())
        return;
    const std::vector<QPDFExc> warnings = doc.getWarnings();
    throw Damaged(path, fault, warnings.front().what(), page);
}

// What an exception of the library says about the file.
Fault faultOf(const std::exception& e, Fault otherwise)
{
    if (const auto* system = dynamic_cast<const QPDFSystemError*>(&e))
        return system->getErrno() == ENOENT ? Fault::Missing : Fault::CannotOpen;
    if (const auto* pdf = dynamic_cast<const QPDFExc*>(&e); pdf && pdf->getErrorCode() == qpdf_e_password)
        return Fault::Password;
    return otherwise;
}

Fault treeFault(const TreeFault& e)
{
    switch (e.kind) {
    case TreeFault::Kind::DeepPages:
        return Fault::DeepPages;
    case TreeFault::Kind::DeepFields:
        return Fault::DeepFields;
    case TreeFault::Kind::Miscounted:
        return Fault::Miscounted;
    case TreeFault::Kind::DeepReferences:
        return Fault::DeepReferences;
    case TreeFault::Kind::LoopedPages:
        return Fault::LoopedPages;
    }
    return Fault::Structure;
}

// What the library shows of a file's encryption, its lines joined by "; ":
// revision, permissions, the password it opened with, the uses forbidden and
// the methods. The user password's own line and the uses allowed are left out.
std::string encryptionShown(const QString& path)
{
    std::string shown;
    try {
        const std::shared_ptr<QPDFLogger> log = QPDFLogger::create();
        log->setInfo(std::make_shared<Pl_String>("encryption", nullptr, shown));
        log->setWarn(log->discard());
        log->setError(log->discard());
        QPDFJob job;
        job.setLogger(log);
        job.config()->inputFile(QFile::encodeName(path).toStdString())->showEncryption()->checkConfiguration();
        job.run();
    } catch (const std::exception&) {
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromStdString(shown).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && !text.startsWith(QStringLiteral("User password")) &&
            !text.endsWith(QStringLiteral(": allowed")))
            lines << text;
    }
    return lines.join(QStringLiteral("; ")).toStdString();
}

// Reads the whole document and each page's contents; throws Damaged on any
// failure or warning. An encrypted file is refused even when it opens without
// a password: what is written from it would either lose or keep its protection.
void readSoundly(QPDF& doc, const QString& path)
{
    doc.setSuppressWarnings(true);
    // A file that needs mending is a damaged one: no mending is tried.
    doc.setAttemptRecovery(false);
    std::vector<QPDFPageObjectHelper> pages;
    try {
        doc.processFile(QFile::encodeName(path).constData());
        throwOnWarnings(doc, path, Fault::Structure);
        if (doc.isEncrypted())
            throw Damaged(path, Fault::Encrypted, encryptionShown(path));
        requireShallowPageTree(doc);
        pages = QPDFPageDocumentHelper(doc).getAllPages();
        requireCountedPageTree(doc);
        // Before Poppler reads the form.
        requireShallowFieldTree(doc);
    } catch (const Damaged&) {
        throw;
    } catch (const TreeFault& e) {
        throw Damaged(path, treeFault(e), e.what());
    } catch (const std::exception& e) {
        throw Damaged(path, faultOf(e, Fault::Structure), e.what());
    }
    throwOnWarnings(doc, path, Fault::Structure);
    IgnoreContents ignore;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int page = int(i) + 1;
        try {
            pages[i].parseContents(&ignore);
        } catch (const std::exception& e) {
            throw Damaged(path, Fault::Content, e.what(), page);
        }
        throwOnWarnings(doc, path, Fault::Content, page);
    }
}

QString faultText(const Damaged& d)
{
    switch (d.fault) {
    case Fault::Missing:
        return QStringLiteral("No es troba el document PDF %1").arg(d.path);
    case Fault::CannotOpen:
        return QStringLiteral("El document PDF %1 no es pot obrir").arg(d.path);
    case Fault::Password:
        return QStringLiteral("El document PDF %1 està protegit amb contrasenya (xifrat): no es pot signar ni unir")
            .arg(d.path);
    case Fault::Encrypted:
        return QStringLiteral("El document PDF %1 està xifrat (el seu autor l'ha protegit contra canvis): no es pot "
                              "signar ni unir")
            .arg(d.path);
    case Fault::Structure:
        return QStringLiteral("El document PDF %1 té l'estructura malmesa: no se'n pot llegir la taula de "
                              "referències creuades o algun objecte")
            .arg(d.path);
    case Fault::DeepPages:
        return QStringLiteral(
                   "L'arbre de pàgines del document PDF %1 té més de %2 nivells: no es pot signar ni unir")
            .arg(d.path)
            .arg(kMaxTreeDepth);
    case Fault::DeepFields:
        return QStringLiteral(
                   "Els camps del formulari del document PDF %1 s'imbriquen en més de %2 nivells: no es pot "
                   "signar ni unir")
            .arg(d.path)
            .arg(kMaxTreeDepth);
    case Fault::Miscounted:
        return QStringLiteral(
                   "L'arbre de pàgines del document PDF %1 no compta bé les pàgines que conté: no es pot "
                   "signar ni unir")
            .arg(d.path);
    case Fault::DeepReferences:
        return QStringLiteral(
                   "El document PDF %1 encadena referències a objectes en més de %2 nivells: no es pot unir")
            .arg(d.path)
            .arg(kMaxReferenceDepth);
    case Fault::LoopedPages:
        return QStringLiteral("L'arbre de pàgines del document PDF %1 fa un bucle (una pàgina o un node hi surt "
                              "més d'un cop): no es pot signar ni unir")
            .arg(d.path);
    case Fault::Content:
        return d.page > 0 ? QStringLiteral("El contingut de la pàgina %1 del document PDF %2 està malmès")
                                .arg(QString::number(d.page), d.path)
                          : QStringLiteral("El contingut del document PDF %1 està malmès").arg(d.path);
    }
    return {};
}

void reportDamaged(const Damaged& d, const LibraryMessages& said)
{
    raiseError(err::FileNotFound, said.detailed(faultText(d), QString::fromUtf8(d.what())));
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
    const auto notMerged = [&](const QString& detail) {
        raiseError(err::FileNotFound,
                   said.detailed(QStringLiteral("No s'han pogut unir els documents a %1").arg(output), detail));
        return false;
    };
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
            std::set<QPDFObjGen> copied;
            for (QPDFPageObjectHelper& page : pages.getAllPages()) {
                // Only the source is changed here, in memory. Its annotations belong to
                // its own form, its article beads (/B, each chained to the next of its
                // thread) to its own /Threads: the merged file takes neither.
                page.getObjectHandle().removeKey("/Annots");
                page.getObjectHandle().removeKey("/B");
                try {
                    requireShallowReferences(page.getObjectHandle(), copied);
                } catch (const TreeFault& e) {
                    throw Damaged(input, treeFault(e), e.what());
                }
                mergedPages.addPage(page, false);
            }
            sources.push_back(std::move(source));
        }

        QPDFWriter writer(merged);
        writer.setOutputMemory();
        try {
            writer.write();
        } catch (const std::exception& e) {
            return notMerged(QString::fromUtf8(e.what()));
        }
        // Streams beyond the pages' contents (pictures, fonts) are read only here.
        for (size_t i = 0; i < sources.size(); ++i)
            throwOnWarnings(*sources[i], inputs[qsizetype(i)], Fault::Content);
        if (merged.anyWarnings())
            return notMerged(QString::fromUtf8(merged.getWarnings().front().what()));
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        ReplaceFault fault;
        if (!replaceFile(output,
                         QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize())),
                         &fault))
            return notMerged(replaceFaultWords(fault, output));
        return true;
    } catch (const Damaged& d) {
        reportDamaged(d, said);
        return false;
    }
}

} // namespace vorlu::pdf
