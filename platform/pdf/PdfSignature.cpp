#include "platform/pdf/PdfSignature.h"

#include <QColor>
#include <QFile>
#include <memory>
#include <poppler-form.h>
#include <poppler-qt6.h>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/CertificateStore.h"

namespace vorlu::pdf {

namespace {

std::unique_ptr<Poppler::Document> openDocument(const QString& path)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || doc->isLocked()) {
        raiseError(err::FileNotFound, QStringLiteral("No es pot llegir el document PDF %1").arg(path));
        return nullptr;
    }
    return doc;
}

// Poppler places boxes in page fractions counted from the top-left corner.
QRectF toFractions(const QRectF& points, const QSizeF& page)
{
    return QRectF(points.x() / page.width(), (page.height() - points.y() - points.height()) / page.height(),
                  points.width() / page.width(), points.height() / page.height());
}

QRectF toPoints(const QRectF& fractions, const QSizeF& page)
{
    const double w = fractions.width() * page.width();
    const double h = fractions.height() * page.height();
    return QRectF(fractions.x() * page.width(), page.height() - fractions.y() * page.height() - h, w, h);
}

} // namespace

bool signPdf(const QString& input, const QString& output, const SignatureRequest& request)
{
    const std::optional<QList<SigningCertificate>> certificates = signingCertificates();
    if (!certificates)
        return false;
    const bool known = std::any_of(certificates->cbegin(), certificates->cend(),
                                   [&](const SigningCertificate& c) { return c.nickname == request.nickname; });
    if (!known) {
        raiseError(err::InvalidCall,
                   QStringLiteral("El certificat %1 no és a la base de certificats").arg(request.nickname));
        return false;
    }
    std::unique_ptr<Poppler::Document> doc = openDocument(input);
    if (!doc)
        return false;
    std::unique_ptr<Poppler::Page> page(request.page >= 0 ? doc->page(request.page) : nullptr);
    if (!page) {
        raiseError(err::InvalidCall, QStringLiteral("El document %1 no té la pàgina %2").arg(input).arg(request.page + 1));
        return false;
    }

    Poppler::PDFConverter::NewSignatureData data;
    data.setCertNickname(request.nickname);
    data.setPage(request.page);
    data.setBoundingRectangle(toFractions(request.box, page->pageSizeF()));
    // Poppler refuses an empty text for the box.
    data.setSignatureText(request.signerName.isEmpty() ? QStringLiteral(" ") : request.signerName);
    data.setReason(request.reason);
    data.setLocation(request.location);
    // No background: whatever the page shows there stays visible under the box.
    data.setBackgroundColor(QColor(0, 0, 0, 0));

    std::unique_ptr<Poppler::PDFConverter> converter = doc->pdfConverter();
    converter->setOutputFileName(output);
    converter->setPDFOptions(Poppler::PDFConverter::WithChanges);
    if (!converter->sign(data)) {
        QFile::remove(output);
        raiseError(err::InvalidCall, QStringLiteral("No s'ha pogut signar el document %1").arg(input));
        return false;
    }
    return true;
}

QList<SignatureCheck> checkSignatures(const QString& path)
{
    QList<SignatureCheck> checks;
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
            const Poppler::SignatureValidationInfo info =
                signature->validate(Poppler::FormFieldSignature::ValidateWithoutOCSPRevocationCheck);
            SignatureCheck c;
            c.valid = info.signatureStatus() == Poppler::SignatureValidationInfo::SignatureValid;
            c.wholeDocument = info.signsTotalDocument();
            c.signer = info.signerName();
            c.reason = info.reason();
            c.location = info.location();
            c.page = i;
            c.box = toPoints(field->rect(), page->pageSizeF());
            checks.append(c);
        }
    }
    return checks;
}

bool signedWhole(const QString& path)
{
    const QList<SignatureCheck> checks = checkSignatures(path);
    return std::any_of(checks.cbegin(), checks.cend(),
                       [](const SignatureCheck& c) { return c.valid && c.wholeDocument; });
}

} // namespace vorlu::pdf
