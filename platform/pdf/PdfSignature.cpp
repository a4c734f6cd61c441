/*
 * Signs a PDF in two passes and reads back the signatures a PDF holds. Signing first has qpdf
 * write the whole file to memory with a signature field whose contents and byte range are
 * fixed-width placeholders, then overwrites those bytes in place, so that no offset moves between
 * measuring, hashing and filling in. The output is written only once the signature is complete.
 * Reading goes through Poppler, page by page, and skips fields that are still unsigned; signing
 * uses that same reading to refuse a document that already holds a signature.
 */
#include "platform/pdf/PdfSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <exception>
#include <memory>
#include <poppler-form.h>
#include <poppler-qt6.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "platform/error/ErrorScope.h"
#include "platform/files/ReplaceFile.h"
#include "platform/pdf/Appearances.h"
#include "platform/pdf/CadesSignature.h"
#include "platform/pdf/CertificateStore.h"
#include "platform/pdf/LibraryMessages.h"
#include "platform/pdf/PdfTrees.h"

namespace vorlu::pdf {

namespace {

// Loads a document that can be read without a password, or reports the failure and returns null. A
// document that loads but stays locked counts as a failure. The gathering is made before the load,
// so that Poppler's messages end up in the error text.
std::unique_ptr<Poppler::Document> openDocument(const QString& path)
{
    const LibraryMessages said;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || doc->isLocked()) {
        raiseError(err::FileNotFound, said.explain(QStringLiteral("No es pot llegir el document PDF %1").arg(path)));
        return nullptr;
    }
    return doc;
}

// Poppler gives boxes in page fractions counted from the top-left corner.
QRectF toPoints(const QRectF& fractions, const QSizeF& page)
{
    // PDF points count from the bottom-left corner, so y is the distance from the page's bottom to
    // the box's lower edge. On a 600 by 800 page, the fractions x 0.1, y 0.25, width 0.5, height
    // 0.125 give x 60, width 300, height 100 and y 800 - 200 - 100 = 500.
    const double w = fractions.width() * page.width();
    const double h = fractions.height() * page.height();
    return QRectF(fractions.x() * page.width(), page.height() - fractions.y() * page.height() - h, w, h);
}

// Annotation flags: printed, and locked against moving or deleting.
constexpr int kPrintLockedFlags = 4 | 128;
// Signature flags of the form: it holds signatures, and is only appended to.
constexpr int kSignaturesAppendOnly = 3;
// Room kept in the file for the signature beyond its measured size, in bytes.
constexpr int kSignatureSlack = 256;
// What the byte range holds until the real offsets are known; as wide as any.
const QByteArray kRangePlaceholder = QByteArrayLiteral("0 9999999999 9999999999 9999999999");

// A PDF date: D:YYYYMMDDHHmmSS+HH'mm'.
std::string pdfDate(const QDateTime& moment)
{
    // Minutes from UTC, negative to the west. The sign is written apart and the parts use the
    // absolute value, as dividing a negative number would put a minus in both: -210 gives -03'30',
    // and 330 gives +05'30'.
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2'%3'")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    const QString date = QStringLiteral("D:") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + zone;
    return date.toStdString();
}

// The file with a signature field on the request's page, its value a signature
// dictionary whose contents are `room` zero bytes and whose byte range is a
// placeholder; the field's box shows what the request paints.
QByteArray withEmptySignature(const QString& input, const SignatureRequest& request, const QDateTime& moment,
                              int room)
{
    QPDF doc;
    doc.setSuppressWarnings(true);
    doc.processFile(QFile::encodeName(input).constData());
    // The depth of the page tree is checked before getAllPages walks it.
    requireShallowPageTree(doc);
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
    // The request counts pages from 0 and the message from 1: page 4 of a four-page document is
    // refused as page 5.
    if (request.page < 0 || size_t(request.page) >= pages.size())
        throw std::runtime_error(QStringLiteral("el document no té la pàgina %1").arg(request.page + 1).toStdString());
    QPDFObjectHandle page = pages[size_t(request.page)].getObjectHandle();

    QPDFObjectHandle value = QPDFObjectHandle::newDictionary();
    value.replaceKey("/Type", QPDFObjectHandle::newName("/Sig"));
    value.replaceKey("/Filter", QPDFObjectHandle::newName("/Adobe.PPKLite"));
    value.replaceKey("/SubFilter", QPDFObjectHandle::newName("/ETSI.CAdES.detached"));
    QPDFObjectHandle range = QPDFObjectHandle::newArray();
    // The placeholder numbers do not fit in 32 bits, hence the long long conversion.
    for (const QByteArray& n : kRangePlaceholder.split(' '))
        range.appendItem(QPDFObjectHandle::newInteger(n.toLongLong()));
    value.replaceKey("/ByteRange", range);
    // These zero bytes must come out as a hex string of 2 * room zeros, because fillSignature
    // searches for exactly that text.
    value.replaceKey("/Contents", QPDFObjectHandle::newString(std::string(size_t(room), '\0')));
    value.replaceKey("/M", QPDFObjectHandle::newString(pdfDate(moment)));
    value.replaceKey("/Name", QPDFObjectHandle::newUnicodeString(request.signerName.toStdString()));
    if (!request.reason.isEmpty())
        value.replaceKey("/Reason", QPDFObjectHandle::newUnicodeString(request.reason.toStdString()));
    if (!request.location.isEmpty())
        value.replaceKey("/Location", QPDFObjectHandle::newUnicodeString(request.location.toStdString()));

    // One dictionary serves as both the form field and its widget on the page, so the keys of the
    // two are mixed here.
    QPDFObjectHandle field = QPDFObjectHandle::newDictionary();
    field.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    field.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
    field.replaceKey("/FT", QPDFObjectHandle::newName("/Sig"));
    field.replaceKey("/T", QPDFObjectHandle::newUnicodeString("Signatura"));
    field.replaceKey("/F", QPDFObjectHandle::newInteger(kPrintLockedFlags));
    field.replaceKey("/P", page);
    field.replaceKey("/V", doc.makeIndirectObject(value));
    field.replaceKey("/Rect", pdfRectangle(request.box));
    AppearanceForms drawn;
    // With an empty box the field gets no appearance and the signature is invisible, though still
    // present. With a box but no paint function, the appearance is made and nothing is drawn on
    // it.
    if (!request.box.isEmpty()) {
        drawn = paintAppearances(doc, request.box.size(), 1, [&](QPainter& painter, int) {
            if (request.appearance)
                request.appearance(painter);
        });
        QPDFObjectHandle appearance = QPDFObjectHandle::newDictionary();
        appearance.replaceKey("/N", drawn.forms.front());
        field.replaceKey("/AP", appearance);
    }
    // Made indirect before it is added to the page's /Annots and the form's /Fields, so that both
    // refer to the same object instead of each holding a copy.
    field = doc.makeIndirectObject(field);

    // A missing key reads as null, which is not an array, so a new one is attached. An existing
    // array is shared through its handle, and appending changes the document's own array while
    // keeping the annotations already there.
    QPDFObjectHandle annots = page.getKey("/Annots");
    if (!annots.isArray()) {
        annots = QPDFObjectHandle::newArray();
        page.replaceKey("/Annots", annots);
    }
    annots.appendItem(field);
    QPDFObjectHandle root = doc.getRoot();
    // An existing form keeps its other fields; only /SigFlags is overwritten and the new field
    // appended.
    QPDFObjectHandle form = root.getKey("/AcroForm");
    if (!form.isDictionary()) {
        form = doc.makeIndirectObject(QPDFObjectHandle::newDictionary());
        root.replaceKey("/AcroForm", form);
    }
    QPDFObjectHandle fields = form.getKey("/Fields");
    if (!fields.isArray()) {
        fields = QPDFObjectHandle::newArray();
        form.replaceKey("/Fields", fields);
    }
    fields.appendItem(field);
    form.replaceKey("/SigFlags", QPDFObjectHandle::newInteger(kSignaturesAppendOnly));

    // Object streams as the input has them: the new objects are written plain, so
    // the signature's placeholders can be found and filled in.
    QPDFWriter writer(doc);
    writer.setOutputMemory();
    writer.setObjectStreamMode(qpdf_o_preserve);
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize()));
}

// Fills in the byte range and the signature of a file from withEmptySignature:
// everything but the contents' hex string is hashed and signed. False (reported)
// when the placeholders are not found or the signature does not fit.
bool fillSignature(QByteArray& file, int room, const QString& nickname)
{
    // The exact text of the empty contents, angle brackets included. With a room of 2256 bytes it
    // is 4514 characters long.
    const QByteArray contents = '<' + QByteArray(2 * room, '0') + '>';
    const qsizetype start = file.indexOf(contents);
    const qsizetype rangeAt = file.indexOf(QByteArrayLiteral("/ByteRange"));
    const qsizetype rangeOpen = rangeAt < 0 ? -1 : file.indexOf('[', rangeAt);
    const qsizetype rangeClose = rangeOpen < 0 ? -1 : file.indexOf(']', rangeOpen);
    // The zeros must occur exactly once: with a second match there would be no telling which one
    // is the signature's place.
    if (start < 0 || rangeClose < 0 || file.indexOf(contents, start + 1) >= 0) {
        raiseError(err::InvalidCall, QStringLiteral("No s'ha pogut preparar la signatura"));
        return false;
    }
    // The range lists two pieces as offset and length: from 0 up to the "<", and from just after
    // the ">" to the end. With the contents at 1000, 4514 characters long, in a file of 6000
    // bytes, end is 5514 and the range reads "0 1000 5514 486".
    const qsizetype end = start + contents.size();
    QByteArray range = QByteArray::number(0) + ' ' + QByteArray::number(start) + ' ' + QByteArray::number(end) + ' ' +
                       QByteArray::number(file.size() - end);
    const qsizetype width = rangeClose - rangeOpen - 1;
    // A longer text would push the contents along and make the offsets just computed wrong. A
    // shorter one is padded with spaces to the same width, which PDF ignores between array items.
    if (range.size() > width) {
        raiseError(err::InvalidCall, QStringLiteral("No s'ha pogut preparar la signatura"));
        return false;
    }
    file.replace(rangeOpen + 1, width, range.leftJustified(width, ' '));

    // Hashed only after the byte range is filled in, since the range itself lies in the signed
    // bytes. Any change to the file after this point, other than inside the contents' hex string,
    // would invalidate the signature.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(file.constData(), start));
    hash.addData(QByteArrayView(file.constData() + end, file.size() - end));
    const QByteArray signature = cadesSignature(nickname, hash.result());
    if (signature.isEmpty())
        return false;
    // Both sizes are in bytes, before the hex encoding doubles them.
    if (signature.size() > room) {
        raiseError(err::InvalidCall, QStringLiteral("La signatura no cap al document"));
        return false;
    }
    const QByteArray hex = signature.toHex().toUpper();
    // Skips the "<" and overwrites as many zeros as there are digits. A signature of 2100 bytes in
    // a room of 2256 writes 4200 digits and leaves 312 zeros as padding, so the file keeps its
    // size.
    file.replace(start + 1, hex.size(), hex);
    return true;
}

} // namespace

bool signPdf(const QString& input, const QString& output, const SignatureRequest& request)
{
    // Collects what the libraries say during the steps below. openDocument and holdsSignature make
    // gatherings of their own, so their messages do not get into the failure text built here.
    const LibraryMessages said;
    const std::optional<QList<SigningCertificate>> certificates = signingCertificates();
    if (!certificates)
        return false;
    const auto certificate = std::find_if(certificates->cbegin(), certificates->cend(),
                                          [&](const SigningCertificate& c) { return c.nickname == request.nickname; });
    if (certificate == certificates->cend()) {
        raiseError(err::InvalidCall,
                   QStringLiteral("El certificat %1 no és a la base de certificats").arg(request.nickname));
        return false;
    }
    // Taken once, so that the moment checked against the certificate's validity is the same one
    // written in the signature's /M.
    const QDateTime moment = QDateTime::currentDateTime();
    const QString refusal = signingRefusal(*certificate, moment);
    if (!refusal.isEmpty()) {
        raiseError(err::InvalidCall, refusal);
        return false;
    }
    // Only a check that the file can be read; the document is dropped at once. It has to precede
    // holdsSignature, which answers false for a file that does not load.
    if (!openDocument(input))
        return false;
    if (holdsSignature(input)) {
        raiseError(err::InvalidCall,
                   QStringLiteral("El document %1 ja està signat: no es torna a segellar ni a signar").arg(input));
        return false;
    }

    // The room the signature needs: one made of an empty digest measures it.
    const QByteArray measure = cadesSignature(request.nickname, QByteArray(32, '\0'));
    if (measure.isEmpty())
        return false;
    // The digest used for measuring has the 32 bytes of a SHA-256 one, as the real digest will.
    // The slack absorbs a difference in size between the two signatures: a measure of 2000 bytes
    // gives a room of 2256.
    const int room = int(measure.size()) + kSignatureSlack;
    QByteArray file;
    // qpdf signals its failures by throwing, as does the page check in withEmptySignature; they
    // become one reported error here, and nothing has been written yet.
    try {
        file = withEmptySignature(input, request, moment, room);
    } catch (const std::exception& e) {
        raiseError(err::FileNotFound, said.explain(QStringLiteral("No s'ha pogut signar el document %1: %2")
                                                       .arg(input, QString::fromUtf8(e.what()))));
        return false;
    }
    if (!fillSignature(file, room, request.nickname))
        return false;
    ReplaceFault fault;
    if (!replaceFile(output, file, &fault)) {
        raiseError(err::FileNotFound, QStringLiteral("No s'ha pogut escriure el document %1: %2")
                                          .arg(output, replaceFaultWords(fault, output)));
        return false;
    }
    return true;
}

// True at the first signature field that has been signed, whether or not its signature is valid:
// nothing is validated here. A file that does not load gives false, with no error raised.
bool holdsSignature(const QString& path)
{
    const LibraryMessages said;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc)
        return false;
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page(doc->page(i));
        if (!page)
            continue;
        for (const std::unique_ptr<Poppler::FormField>& field : page->formFields())
            if (field->type() == Poppler::FormField::FormSignature &&
                static_cast<const Poppler::FormFieldSignature*>(field.get())->signatureType() !=
                    Poppler::FormFieldSignature::UnsignedSignature)
                return true;
    }
    return false;
}

QList<SignatureCheck> checkSignatures(const QString& path)
{
    const LibraryMessages said;
    QList<SignatureCheck> checks;
    // Comes before the document is opened because Poppler validates signatures through NSS, which
    // must already be running on the chosen folder. An empty result therefore means either a
    // failure, already reported, or a document without signatures; the list alone does not tell
    // which.
    if (!startCertificateDatabase())
        return checks;
    std::unique_ptr<Poppler::Document> doc = openDocument(path);
    if (!doc)
        return checks;
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page(doc->page(i));
        if (!page)
            continue;
        for (const std::unique_ptr<Poppler::FormField>& field : page->formFields()) {
            if (field->type() != Poppler::FormField::FormSignature)
                continue;
            const auto* signature = static_cast<const Poppler::FormFieldSignature*>(field.get());
            if (signature->signatureType() == Poppler::FormFieldSignature::UnsignedSignature)
                continue;
            // Validation does not ask the certificate issuer's OCSP server about revocation.
            const Poppler::SignatureValidationInfo info =
                signature->validate(Poppler::FormFieldSignature::ValidateWithoutOCSPRevocationCheck);
            SignatureCheck c;
            c.valid = info.signatureStatus() == Poppler::SignatureValidationInfo::SignatureValid;
            c.wholeDocument = info.signsTotalDocument();
            c.signer = info.signerName();
            c.reason = info.reason();
            c.location = info.location();
            c.page = i;
            // The page index counts from 0 and the box is turned into points from the bottom-left
            // corner, since Poppler gives it in fractions from the top.
            c.box = toPoints(field->rect(), page->pageSizeF());
            checks.append(c);
        }
    }
    return checks;
}

// One signature has to meet both conditions. A valid one that covers only part of the file, next
// to an invalid one that covers it all, gives false, and so does an empty list.
bool signedWhole(const QString& path)
{
    const QList<SignatureCheck> checks = checkSignatures(path);
    return std::any_of(checks.cbegin(), checks.cend(),
                       [](const SignatureCheck& c) { return c.valid && c.wholeDocument; });
}

} // namespace vorlu::pdf
