/*
 * Builds a CMS signature by hand as nested DER values, with NSS supplying the certificate, its
 * chain, the key and the signing operation. cadesSignature first collects these, then encodes the
 * signed attributes, signs that encoding and wraps everything into one SignedData. The document's
 * digest is not signed directly: it is one of the attributes, and the signature covers them all.
 * der is the base of the encoding, and the other small helpers add the structures that recur.
 */
#include "platform/pdf/CadesSignature.h"

#include <QCryptographicHash>
#include <QList>
#include <algorithm>

#include <cert.h>
#include <certt.h>
#include <cryptohi.h>
#include <keyhi.h>
#include <pk11pub.h>
#include <prerror.h>
#include <secitem.h>
#include <secoidt.h>

#include "platform/error/ErrorScope.h"

namespace vorlu::pdf {

namespace {

// DER tags.
constexpr char kInteger = 0x02;
constexpr char kOctetString = 0x04;
constexpr char kNull = 0x05;
constexpr char kObjectId = 0x06;
constexpr char kSequence = 0x30;
constexpr char kSet = 0x31;
// 0x80 for the context class, 0x20 for constructed, plus the number: 0xA0 is [0], and 0xA4 below
// is [4].
constexpr char kContext0 = char(0xA0);  // [0], constructed
constexpr char kDirectoryName = char(0xA4); // GeneralName's [4], constructed

// Object identifiers, their DER contents.
const QByteArray kOidSignedData = QByteArray::fromHex("2a864886f70d010702");    // 1.2.840.113549.1.7.2
const QByteArray kOidData = QByteArray::fromHex("2a864886f70d010701");          // 1.2.840.113549.1.7.1
const QByteArray kOidSha256 = QByteArray::fromHex("608648016503040201");        // 2.16.840.1.101.3.4.2.1
const QByteArray kOidContentType = QByteArray::fromHex("2a864886f70d010903");   // 1.2.840.113549.1.9.3
const QByteArray kOidMessageDigest = QByteArray::fromHex("2a864886f70d010904"); // 1.2.840.113549.1.9.4
const QByteArray kOidSigningCertificateV2 =
    QByteArray::fromHex("2a864886f70d010910022f");                                // 1.2.840.113549.1.9.16.2.47
const QByteArray kOidRsaEncryption = QByteArray::fromHex("2a864886f70d010101");  // 1.2.840.113549.1.1.1
const QByteArray kOidEcdsaWithSha256 = QByteArray::fromHex("2a8648ce3d040302"); // 1.2.840.10045.4.3.2

// One DER value: its tag, its length in the shortest form, its contents.
QByteArray der(char tag, const QByteArray& contents)
{
    // Below 128 the length is one byte. Above, the first byte is 0x80 plus the count of length
    // bytes, which follow with the highest first: 300 is 0x012C, so the loop prepends 2C, then 01,
    // and the result is 82 01 2C.
    QByteArray length;
    const qsizetype size = contents.size();
    if (size < 0x80) {
        length.append(char(size));
    } else {
        for (qsizetype rest = size; rest > 0; rest >>= 8)
            length.prepend(char(rest & 0xFF));
        length.prepend(char(0x80 | length.size()));
    }
    return tag + length + contents;
}

// A SET OF in DER order: its elements sorted as octet strings, a shorter one
// compared as if padded with zeros.
QByteArray derSetOf(QList<QByteArray> elements, char tag = kSet)
{
    // Bytes are compared as unsigned because char may be signed, which would put 0xA0 before 0x30.
    // Elements equal after padding give false, as std::sort requires a strict order.
    std::sort(elements.begin(), elements.end(), [](const QByteArray& a, const QByteArray& b) {
        const qsizetype n = std::max(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const uchar x = i < a.size() ? uchar(a[i]) : 0;
            const uchar y = i < b.size() ? uchar(b[i]) : 0;
            if (x != y)
                return x < y;
        }
        return false;
    });
    QByteArray contents;
    for (const QByteArray& e : elements)
        contents += e;
    return der(tag, contents);
}

// Copies the contents, so the result does not depend on how long NSS keeps the item.
QByteArray bytes(const SECItem& item)
{
    return QByteArray(reinterpret_cast<const char*>(item.data), qsizetype(item.len));
}

// The RSA identifier carries an explicit NULL as its parameters; the SHA-256 and ECDSA ones leave
// the parameters out.
QByteArray algorithm(const QByteArray& oid, bool nullParameters = false)
{
    return der(kSequence, der(kObjectId, oid) + (nullParameters ? der(kNull, {}) : QByteArray()));
}

// The SET holds a single value, so it needs no sorting.
QByteArray attribute(const QByteArray& oid, const QByteArray& value)
{
    return der(kSequence, der(kObjectId, oid) + der(kSet, value));
}

// SigningCertificateV2 with the one certificate: its SHA-256 (the hash
// algorithm left out, as SHA-256 is its default) and its issuer and serial.
QByteArray signingCertificateV2(const CERTCertificate& cert)
{
    const QByteArray hash = QCryptographicHash::hash(bytes(cert.derCert), QCryptographicHash::Sha256);
    // derIssuer is already a complete DER name and is only wrapped, while serialNumber holds just
    // the integer's contents and still needs its tag and length.
    const QByteArray issuerSerial =
        der(kSequence, der(kSequence, der(kDirectoryName, bytes(cert.derIssuer))) +
                           der(kInteger, bytes(cert.serialNumber)));
    const QByteArray certId = der(kSequence, der(kOctetString, hash) + issuerSerial);
    // Two sequences: the inner one is the list of certificate identifiers, here with one entry,
    // and the outer one is the attribute's value.
    return der(kSequence, der(kSequence, certId));
}

// Frees what NSS handed out, whichever way the signature ends.
struct NssHeld
{
    CERTCertificate* cert = nullptr;
    CERTCertificateList* chain = nullptr;
    SECKEYPrivateKey* key = nullptr;
    SECItem signature{siBuffer, nullptr, 0};
    ~NssHeld()
    {
        // PR_FALSE frees only the item's data, since the item itself is a member of this struct.
        SECITEM_FreeItem(&signature, PR_FALSE);
        if (key)
            SECKEY_DestroyPrivateKey(key);
        if (chain)
            CERT_DestroyCertificateList(chain);
        if (cert)
            CERT_DestroyCertificate(cert);
    }
};

} // namespace

QByteArray cadesSignature(const QString& nickname, const QByteArray& digest)
{
    // Reports and returns the empty result in one step, so that every failing path can simply
    // return it.
    const auto failed = [&](const QString& why) {
        raiseError(err::InvalidCall,
                   QStringLiteral("No s'ha pogut fer la signatura amb el certificat %1: %2").arg(nickname, why));
        return QByteArray();
    };
    // NSS keeps only the last error, so this has to run directly after the call that failed.
    const auto nssFailed = [&] {
        return failed(QString::fromUtf8(PR_ErrorToString(PORT_GetError(), PR_LANGUAGE_I_DEFAULT)));
    };
    NssHeld held;
    held.cert = CERT_FindCertByNickname(CERT_GetDefaultCertDB(), nickname.toUtf8().constData());
    if (!held.cert)
        return nssFailed();
    // PR_TRUE includes the root in the chain.
    held.chain = CERT_CertChainFromCert(held.cert, certUsageEmailSigner, PR_TRUE);
    if (!held.chain)
        return nssFailed();
    held.key = PK11_FindKeyByAnyCert(held.cert, nullptr);
    if (!held.key)
        return nssFailed();
    QByteArray signatureAlgorithm;
    // The key type decides the algorithm named in the signer info; it has to agree with the one
    // SEC_SignData uses below.
    switch (SECKEY_GetPrivateKeyType(held.key)) {
    case rsaKey:
        signatureAlgorithm = algorithm(kOidRsaEncryption, true);
        break;
    case ecKey:
        signatureAlgorithm = algorithm(kOidEcdsaWithSha256);
        break;
    default:
        return failed(QStringLiteral("la clau no és RSA ni de corba el·líptica"));
    }

    const QByteArray sha256 = algorithm(kOidSha256);
    const QList<QByteArray> signedAttributes{
        attribute(kOidContentType, der(kObjectId, kOidData)),
        attribute(kOidMessageDigest, der(kOctetString, digest)),
        attribute(kOidSigningCertificateV2, signingCertificateV2(*held.cert)),
    };
    // What is signed is the attributes' DER as a SET; the signer info holds
    // the same contents under an implicit [0].
    const QByteArray signedSet = derSetOf(signedAttributes);
    const SECOidTag signing = SEC_GetSignatureAlgorithmOidTag(SECKEY_GetPrivateKeyType(held.key), SEC_OID_SHA256);
    // SEC_SignData hashes the attributes itself, so it is given their whole encoding and not a
    // digest.
    if (SEC_SignData(&held.signature, reinterpret_cast<const unsigned char*>(signedSet.constData()),
                     int(signedSet.size()), held.key, signing) != SECSuccess)
        return nssFailed();

    const QByteArray signerIdentifier =
        der(kSequence, bytes(held.cert->derIssuer) + der(kInteger, bytes(held.cert->serialNumber)));
    // mid(1) drops only the SET tag: the length and contents stay as they were signed, so 31
    // followed by its length becomes A0 followed by the same length. A verifier puts the SET tag
    // back before checking, so encoding the attributes a second time in another order would break
    // the signature. Version 1 goes with a signer named by issuer and serial number.
    const QByteArray signerInfo =
        der(kSequence, der(kInteger, QByteArray(1, '\x01')) + signerIdentifier + sha256 + kContext0 +
                           signedSet.mid(1) + signatureAlgorithm + der(kOctetString, bytes(held.signature)));
    // The signer's certificate first, then its issuers up to the root.
    QByteArray certificates;
    for (int i = 0; i < held.chain->len; ++i)
        certificates += bytes(held.chain->certs[i]);
    // The content info names the data type but holds no content, which is what makes the signature
    // detached. The certificates stand directly under [0], without a SET tag of their own.
    const QByteArray signedData =
        der(kSequence, der(kInteger, QByteArray(1, '\x01')) + der(kSet, sha256) +
                           der(kSequence, der(kObjectId, kOidData)) + der(kContext0, certificates) +
                           der(kSet, signerInfo));
    return der(kSequence, der(kObjectId, kOidSignedData) + der(kContext0, signedData));
}

} // namespace vorlu::pdf
