#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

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
    int page = 0;       // the page of the signature field, from 0
    QRectF box;         // the visible box
    // Paints the visible box on a canvas of its size, in points from its
    // top-left corner; without it the box shows nothing.
    std::function<void(QPainter&)> appearance;
};

// Writes `output` as `input` plus a signature field holding a detached CAdES
// signature (cadesSignature: SHA-256, the signing certificate bound to it, the
// certificate's chain) over the whole file, the signing time in the signature
// dictionary, its box showing what the request paints. False when the database cannot
// be opened, the certificate is not in it or may not sign now (signingRefusal),
// the input already holds a signature, cannot be read or the signature cannot be
// made; no output is left then. The input never changes.
bool signPdf(const QString& input, const QString& output, const SignatureRequest& request);

// True when the file holds a signed signature field, valid or not; false too
// when it cannot be read.
bool holdsSignature(const QString& path);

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
