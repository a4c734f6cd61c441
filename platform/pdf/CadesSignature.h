#pragma once

#include <QByteArray>
#include <QString>

// The CMS value of a PDF signature field, in the form advanced-signature
// validators read (a detached CAdES signature, baseline level).
namespace vorlu::pdf {

// A detached CMS SignedData over a SHA-256 digest (32 bytes) of the signed
// bytes, made with the private key of the certificate the database names
// `nickname`: signed attributes content type (data), message digest and the
// signing certificate (ESS signing-certificate-v2: its SHA-256, issuer and
// serial number); no signing time, which the signature dictionary carries. It
// embeds the certificate and the chain the database holds for it, its root
// included. Empty, with the failure reported, when the certificate or its key
// is not found, the key is neither RSA nor EC, or NSS cannot sign.
QByteArray cadesSignature(const QString& nickname, const QByteArray& digest);

} // namespace vorlu::pdf
