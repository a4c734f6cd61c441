#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// Signing a PDF file with a certificate of the user's store, and checking the
// signatures a file carries. Boxes are in PDF points from the page's lower-left
// corner. Failures are reported into the caller's error scope.
namespace vorlu::pdf {

struct SignatureRequest
{
    QString nickname;   // the certificate, by its database name
    QString signerName; // shown in the visible box, as given
    QString reason;     // as given; empty: none
    QString location;   // as given; empty: none
    int page = 0;       // the page of the visible box, from 0
    QRectF box;         // the visible box
};

// Writes `output` as `input` plus a visible signature. False when the database
// cannot be opened, the certificate is not in it, the input cannot be read or
// the signature cannot be made; no output is left then. The input never changes.
bool signPdf(const QString& input, const QString& output, const SignatureRequest& request);

// One signature of a file, as checked now (the certificate's trust is not asked).
struct SignatureCheck
{
    bool valid = false;         // the signed bytes are unchanged and the signature is sound
    bool wholeDocument = false; // it covers the whole file but its own value
    QString signer;             // the certificate's common name
    QString reason;
    QString location;
    int page = -1; // the page of its box, from 0; -1 when it has none
    QRectF box;
};

// The file's signatures in page order; empty when it has none or cannot be read
// (reported).
QList<SignatureCheck> checkSignatures(const QString& path);

// True when the file carries a valid signature that covers all of it.
bool signedWhole(const QString& path);

} // namespace vorlu::pdf
