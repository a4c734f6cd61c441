/*
 * Signs a two-page PDF for each test and parameter, then checks the result with libraries other
 * than the signing call itself. The fixture's SetUp builds the input, signs it and keeps three
 * things from the output: the signature dictionary, the bytes its range covers and the parsed CMS.
 * The tests compare those with the certificates exported when the database was made, and the last
 * one also asks checkSignatures and pdfsig. The database is shared by the whole process and must
 * exist before the first signing, which is why SetUp asks for it first.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/PdfSignature.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"

using namespace vorlu;
using namespace vorlu::test;

// The signature of a certificate with a chain, read as a validator reads it: the
// signature dictionary by qpdf, its CMS by OpenSSL. A program of its own, as NSS
// opens one database per process.

// What the fixture keeps of a signed file, outside the anonymous namespace as the
// fixture is a base of each test: the value of its one signature field as the
// file stores it, and its CMS.
namespace vorlu::test {

struct DiccionariFirma
{
    // Kept with its leading slash, as qpdf returns names; empty when the key is missing or not a
    // name.
    std::string subFilter;
    // The raw date string, which dataPdf parses.
    std::string m;
    // The decoded string, padding included.
    QByteArray contents;
    // Offset and length pairs, as bytesSignats expects them.
    std::vector<long long> byteRange;
};

struct CmsFree
{
    void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
};
using Cms = std::unique_ptr<CMS_ContentInfo, CmsFree>;

// One signer of the database: its name there and its common name.
struct SignantProva
{
    // Picks the certificate to sign with, and its exported file in CadenaProva.
    const char* nickname;
    // Sent as the signer's name and expected back from checkSignatures.
    const char* nom;
};

} // namespace vorlu::test

namespace {

// The process's database: "marta" with an RSA key and "pere" with an EC one,
// issued by an intermediate authority.
struct BaseAmbCadena
{
    QTemporaryDir dir;
    CadenaProva cadena;
    QString error;
    bool ok = false;

    // Built on the first call and kept until the process exits, so the temporary directory
    // outlives the tests that use it.
    static const BaseAmbCadena& una()
    {
        static const BaseAmbCadena base;
        return base;
    }

private:
    BaseAmbCadena()
    {
        const QString carpeta = dir.filePath(QStringLiteral("nssdb"));
        // The chain stops at the first failure. Only crearBaseAmbCadena is given the error text,
        // so a directory that could not be made leaves it empty.
        ok = dir.isValid() && QDir().mkpath(carpeta) &&
             crearBaseAmbCadena(carpeta,
                                {{QStringLiteral("marta"), QStringLiteral("/C=ES/CN=Marta Vidal Pons")},
                                 {QStringLiteral("pere"), QStringLiteral("/C=ES/CN=Pere Ferrer Mas"), {}, {}, {}, true}},
                                &cadena, &error);
        // Set only when the database is complete. The Poppler test reads this variable back to
        // point pdfsig at the same directory.
        if (ok)
            qputenv("VORLU_NSSDB", QFile::encodeName(carpeta));
    }
};

// An unreadable file gives the same empty array as an empty one; callers notice it when parsing or
// comparing the bytes.
QByteArray contingut(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives nothing when the form has no signature field or more than one. qpdf's exceptions are not
// caught here, so a file it cannot read ends the calling test with an exception.
std::optional<DiccionariFirma> diccionariFirma(const QString& ruta)
{
    QPDF doc;
    doc.processFile(QFile::encodeName(ruta).constData());
    std::optional<DiccionariFirma> trobat;
    for (QPDFFormFieldObjectHelper& camp : QPDFAcroFormDocumentHelper(doc).getFormFields()) {
        if (camp.getFieldType() != "/Sig")
            continue;
        // A second signature field makes the answer ambiguous, so the first is not returned
        // either.
        if (trobat)
            return std::nullopt;
        QPDFObjectHandle v = camp.getValue();
        DiccionariFirma d;
        d.subFilter = v.getKey("/SubFilter").isName() ? v.getKey("/SubFilter").getName() : std::string();
        d.m = v.getKey("/M").isString() ? v.getKey("/M").getStringValue() : std::string();
        // qpdf has already turned the hexadecimal string into bytes, so this is the DER itself
        // with its padding behind it.
        const std::string contents = v.getKey("/Contents").getStringValue();
        d.contents = QByteArray(contents.data(), qsizetype(contents.size()));
        for (QPDFObjectHandle n : v.getKey("/ByteRange").aitems())
            d.byteRange.push_back(n.getIntValue());
        trobat = d;
    }
    return trobat;
}

// What a byte range [a b c d] covers: b bytes from a, d bytes from c.
QByteArray bytesSignats(const QByteArray& fitxer, const std::vector<long long>& range)
{
    // The second part must end exactly at the end of the file. For a file of 9500 bytes, [0 1000
    // 9000 500] passes and gives 1500 bytes; the 8000 left out are where the signature value sits.
    if (range.size() != 4 || range[2] + range[3] != fitxer.size())
        return {};
    return fitxer.mid(range[0], range[1]) + fitxer.mid(range[2], range[3]);
}

// A PDF date with its offset, D:YYYYMMDDHHmmSS+HH'mm'.
QDateTime dataPdf(const std::string& text)
{
    // The offset is mandatory here: a date ending in Z, or with no offset, gives an invalid
    // QDateTime.
    static const QRegularExpression forma(QStringLiteral(R"(^D:(\d{14})([+-])(\d\d)'(\d\d)'$)"));
    const QRegularExpressionMatch m = forma.match(QString::fromStdString(text));
    if (!m.hasMatch())
        return {};
    const int minuts = m.captured(3).toInt() * 60 + m.captured(4).toInt();
    QDateTime local = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMddHHmmss"));
    // setTimeZone keeps the clock reading and changes the instant, which is what the offset means.
    // For +02'00', minuts is 120 and the zone 7200 seconds ahead of UTC; the sign travels in the
    // factor.
    local.setTimeZone(QTimeZone((m.captured(2) == QLatin1String("-") ? -60 : 60) * minuts));
    return local;
}

// Only what DER gives as the value's length is read: the rest of /Contents is padding.
Cms llegirCms(const QByteArray& der)
{
    // OpenSSL's d2i functions advance the pointer they are given, so they get a local one. They
    // return null for bytes they cannot parse, which the callers assert on.
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    return Cms(d2i_CMS_ContentInfo(nullptr, &p, long(der.size())));
}

struct X509Free
{
    void operator()(X509* x) const { X509_free(x); }
};
using Certificat = std::unique_ptr<X509, X509Free>;

Certificat llegirCertificat(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    return Certificat(d2i_X509(nullptr, &p, long(der.size())));
}

// With a null output pointer i2d_X509 allocates the buffer, which must go back through
// OPENSSL_free once copied. A failed encoding gives an empty array.
QByteArray derDe(X509* x)
{
    unsigned char* out = nullptr;
    const int n = i2d_X509(x, &out);
    QByteArray der = n > 0 ? QByteArray(reinterpret_cast<const char*>(out), n) : QByteArray();
    OPENSSL_free(out);
    return der;
}

std::string textOid(const ASN1_OBJECT* oid)
{
    char text[128] = {};
    // The final 1 asks for dotted numbers even when OpenSSL knows a name for the identifier, so
    // the result can be compared with the constants below.
    OBJ_obj2txt(text, sizeof text, oid, 1);
    return text;
}

// Frees the elements along with the stack, so pointers taken from a Sequencia must not outlive it.
struct SequenciaFree
{
    void operator()(ASN1_SEQUENCE_ANY* s) const { sk_ASN1_TYPE_pop_free(s, ASN1_TYPE_free); }
};
using Sequencia = std::unique_ptr<ASN1_SEQUENCE_ANY, SequenciaFree>;

// The elements of a DER SEQUENCE (a SEQUENCE or SET inside keeps its whole encoding).
Sequencia elements(const ASN1_STRING* der)
{
    // Null when the bytes are not a SEQUENCE. As inner sequences keep their tag and length, the
    // result's own elements can be passed in again to go one level deeper.
    const unsigned char* p = ASN1_STRING_get0_data(der);
    return Sequencia(d2i_ASN1_SEQUENCE_ANY(nullptr, &p, ASN1_STRING_length(der)));
}

// Copies the bytes, so the result does not depend on the ASN.1 object's lifetime.
QByteArray bytesDe(const ASN1_STRING* s)
{
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s));
}

// The one value of a signed attribute; null when it has none or several.
const ASN1_TYPE* valorUnic(CMS_SignerInfo* signant, const std::string& oid)
{
    // The first attribute with the identifier decides, and a repeated one would go unnoticed here;
    // the test of the signed attributes rules that out by counting them. The returned pointer
    // belongs to the CMS and must not be freed.
    const int n = CMS_signed_get_attr_count(signant);
    for (int i = 0; i < n; ++i) {
        X509_ATTRIBUTE* a = CMS_signed_get_attr(signant, i);
        if (textOid(X509_ATTRIBUTE_get0_object(a)) == oid)
            return X509_ATTRIBUTE_count(a) == 1 ? X509_ATTRIBUTE_get0_type(a, 0) : nullptr;
    }
    return nullptr;
}

const std::string kOidContentType = "1.2.840.113549.1.9.3";
const std::string kOidMessageDigest = "1.2.840.113549.1.9.4";
const std::string kOidSigningTime = "1.2.840.113549.1.9.5";
const std::string kOidSigningCertificateV2 = "1.2.840.113549.1.9.16.2.47";

} // namespace

// Every test gets its own directory and its own signature, so one that alters the signed file does
// not disturb the others. A failed assertion in SetUp keeps the test body from running, so the
// bodies can rely on a parsed dictionary and CMS.
class CadesTest : public ::testing::TestWithParam<SignantProva>
{
protected:
    void SetUp() override
    {
        // Has to come before signPdf, because this call creates the database and sets its
        // environment variable.
        ASSERT_TRUE(BaseAmbCadena::una().ok) << BaseAmbCadena::una().error.toStdString();
        ASSERT_TRUE(dir.isValid());
        entrada = dir.filePath(QStringLiteral("dues.pdf"));
        signat = dir.filePath(QStringLiteral("signat.pdf"));
        ASSERT_TRUE(escriurePDF(entrada, {QStringLiteral("Primera"), QStringLiteral("Segona")}));
        pdf::SignatureRequest r;
        r.nickname = QString::fromUtf8(GetParam().nickname);
        r.signerName = QString::fromUtf8(GetParam().nom);
        r.reason = QStringLiteral("Instal·lacions Prova SL");
        r.location = QStringLiteral("Manacor");
        r.box = QRectF(10, 10, 244, 55);
        r.appearance = [](QPainter& p) { p.drawText(QPointF(5, 30), QStringLiteral("Signat")); };
        // Together with despres this brackets the signing, giving the limits for the time in /M.
        abans = QDateTime::currentDateTime();
        // Opened before the call so that the reason of a failed signing can be printed with the
        // assertion.
        ErrorScope scope;
        ASSERT_TRUE(pdf::signPdf(entrada, signat, r)) << scope.failure().description.toStdString();
        despres = QDateTime::currentDateTime();
        const std::optional<DiccionariFirma> d = diccionariFirma(signat);
        ASSERT_TRUE(d.has_value());
        diccionari = *d;
        // A copy in memory, unaffected by later changes to the file. It is empty when the byte
        // range is malformed or stops short of the file's end.
        signats = bytesSignats(contingut(signat), diccionari.byteRange);
        ASSERT_FALSE(signats.isEmpty());
        cms = llegirCms(diccionari.contents);
        ASSERT_TRUE(cms);
    }

    // Gives null unless there is exactly one signer. Like other get0 results, the pointer is owned
    // by cms and lives as long as the fixture.
    CMS_SignerInfo* signant() const
    {
        STACK_OF(CMS_SignerInfo)* signants = CMS_get0_SignerInfos(cms.get());
        return signants && sk_CMS_SignerInfo_num(signants) == 1 ? sk_CMS_SignerInfo_value(signants, 0) : nullptr;
    }

    // True when OpenSSL verifies the signature over `dades` with only the root
    // trusted and no certificate but those the signature embeds.
    bool verificaAmbArrel(const QByteArray& dades) const
    {
        const Certificat arrel = llegirCertificat(contingut(BaseAmbCadena::una().cadena.arrel));
        X509_STORE* magatzem = X509_STORE_new();
        // The BIO reads straight from dades without copying, so dades must stay alive until it is
        // freed.
        BIO* bio = BIO_new_mem_buf(dades.constData(), int(dades.size()));
        // The signature is detached, so its content is supplied through the BIO. CMS_BINARY stops
        // OpenSSL from translating line endings, which would change the digest. The null
        // certificate list leaves the embedded ones as the only source for the chain.
        const bool ok = arrel && magatzem && bio && X509_STORE_add_cert(magatzem, arrel.get()) == 1 &&
                        CMS_verify(cms.get(), nullptr, magatzem, bio, nullptr, CMS_BINARY) == 1;
        // Both calls accept null, so a failed allocation needs no separate path. The store took
        // its own reference to the root, which arrel can therefore release independently.
        BIO_free(bio);
        X509_STORE_free(magatzem);
        return ok;
    }

    QTemporaryDir dir;
    QString entrada;
    QString signat;
    QDateTime abans;
    QDateTime despres;
    DiccionariFirma diccionari;
    QByteArray signats;
    Cms cms;
};

TEST_P(CadesTest, TheDictionaryNamesCadesAndCarriesTheSigningTime)
{
    EXPECT_EQ(diccionari.subFilter, "/ETSI.CAdES.detached");
    // The limits are compared in whole seconds as well: if abans is 10:00:05.700 and /M says
    // 10:00:05, a comparison in milliseconds would wrongly fail.
    const QDateTime m = dataPdf(diccionari.m);
    ASSERT_TRUE(m.isValid()) << diccionari.m;
    // /M counts whole seconds.
    EXPECT_GE(m.toSecsSinceEpoch(), abans.toSecsSinceEpoch());
    EXPECT_LE(m.toSecsSinceEpoch(), despres.toSecsSinceEpoch());
    // The outer CMS type must be SignedData, the one that carries signers and certificates.
    EXPECT_EQ(OBJ_obj2nid(CMS_get0_type(cms.get())), NID_pkcs7_signed);
}

TEST_P(CadesTest, SignedAttributesAreContentTypeDigestAndSigningCertificateOnly)
{
    CMS_SignerInfo* si = signant();
    ASSERT_NE(si, nullptr);
    std::set<std::string> oids;
    for (int i = 0; i < CMS_signed_get_attr_count(si); ++i)
        oids.insert(textOid(X509_ATTRIBUTE_get0_object(CMS_signed_get_attr(si, i))));
    // A set hides repetitions, so the count of 3 below is needed to show that no attribute appears
    // twice.
    EXPECT_EQ(oids, (std::set<std::string>{kOidContentType, kOidMessageDigest, kOidSigningCertificateV2}));
    // The time travels in the dictionary's /M instead, which the previous test reads.
    EXPECT_EQ(oids.count(kOidSigningTime), 0u);
    EXPECT_EQ(CMS_signed_get_attr_count(si), 3);

    X509_ALGOR* digestAlg = nullptr;
    CMS_SignerInfo_get0_algs(si, nullptr, nullptr, &digestAlg, nullptr);
    ASSERT_NE(digestAlg, nullptr);
    const ASN1_OBJECT* digestOid = nullptr;
    X509_ALGOR_get0(&digestOid, nullptr, nullptr, digestAlg);
    EXPECT_EQ(textOid(digestOid), "2.16.840.1.101.3.4.2.1"); // SHA-256

    const ASN1_TYPE* tipus = valorUnic(si, kOidContentType);
    ASSERT_NE(tipus, nullptr);
    // ASN1_TYPE holds a union, so its type must be asserted before a member is read; the same
    // order is kept throughout these tests.
    ASSERT_EQ(tipus->type, V_ASN1_OBJECT);
    EXPECT_EQ(textOid(tipus->value.object), "1.2.840.113549.1.7.1"); // data

    const ASN1_TYPE* resum = valorUnic(si, kOidMessageDigest);
    ASSERT_NE(resum, nullptr);
    ASSERT_EQ(resum->type, V_ASN1_OCTET_STRING);
    // The digest is recomputed over the bytes taken from the file, which ties the CMS to this
    // document and its byte range.
    EXPECT_EQ(bytesDe(resum->value.octet_string).toHex(),
              QCryptographicHash::hash(signats, QCryptographicHash::Sha256).toHex());
}

// Goes down the nested sequences one level at a time, asserting the count and type at each, and
// compares the innermost values with the certificate exported for this signer. The Sequencia
// objects stay in scope because the deeper pointers belong to them.
TEST_P(CadesTest, SigningCertificateV2HoldsTheSignersHashIssuerAndSerial)
{
    CMS_SignerInfo* si = signant();
    ASSERT_NE(si, nullptr);
    const QByteArray derSignant =
        contingut(BaseAmbCadena::una().cadena.signants.value(QString::fromUtf8(GetParam().nickname)));
    const Certificat certificat = llegirCertificat(derSignant);
    ASSERT_TRUE(certificat);

    // SigningCertificateV2 ::= SEQUENCE { certs SEQUENCE OF ESSCertIDv2, ... }
    const ASN1_TYPE* valor = valorUnic(si, kOidSigningCertificateV2);
    ASSERT_NE(valor, nullptr);
    ASSERT_EQ(valor->type, V_ASN1_SEQUENCE);
    const Sequencia signingCertificate = elements(valor->value.sequence);
    ASSERT_TRUE(signingCertificate);
    ASSERT_EQ(sk_ASN1_TYPE_num(signingCertificate.get()), 1); // no policies
    const ASN1_TYPE* certs = sk_ASN1_TYPE_value(signingCertificate.get(), 0);
    ASSERT_EQ(certs->type, V_ASN1_SEQUENCE);
    const Sequencia ids = elements(certs->value.sequence);
    ASSERT_TRUE(ids);
    // A single identifier, the signer's own; the rest of the chain is not listed here.
    ASSERT_EQ(sk_ASN1_TYPE_num(ids.get()), 1);
    ASSERT_EQ(sk_ASN1_TYPE_value(ids.get(), 0)->type, V_ASN1_SEQUENCE);

    // ESSCertIDv2 ::= SEQUENCE { hashAlgorithm DEFAULT sha256, certHash, issuerSerial }:
    // SHA-256 is the default, so the hash comes first.
    const Sequencia id = elements(sk_ASN1_TYPE_value(ids.get(), 0)->value.sequence);
    ASSERT_TRUE(id);
    // An algorithm written out explicitly would make three elements and fail here.
    ASSERT_EQ(sk_ASN1_TYPE_num(id.get()), 2);
    const ASN1_TYPE* hash = sk_ASN1_TYPE_value(id.get(), 0);
    ASSERT_EQ(hash->type, V_ASN1_OCTET_STRING);
    // The hash covers the certificate's complete DER, so the exported file is hashed as it stands.
    EXPECT_EQ(bytesDe(hash->value.octet_string).toHex(),
              QCryptographicHash::hash(derSignant, QCryptographicHash::Sha256).toHex());

    // IssuerSerial ::= SEQUENCE { issuer GeneralNames, serialNumber INTEGER }
    const ASN1_TYPE* issuerSerial = sk_ASN1_TYPE_value(id.get(), 1);
    ASSERT_EQ(issuerSerial->type, V_ASN1_SEQUENCE);
    const Sequencia parts = elements(issuerSerial->value.sequence);
    ASSERT_TRUE(parts);
    ASSERT_EQ(sk_ASN1_TYPE_num(parts.get()), 2);
    const ASN1_TYPE* noms = sk_ASN1_TYPE_value(parts.get(), 0);
    ASSERT_EQ(noms->type, V_ASN1_SEQUENCE);
    // The stored value still has its SEQUENCE header, so it can be decoded directly as
    // GeneralNames.
    const unsigned char* p = ASN1_STRING_get0_data(noms->value.sequence);
    GENERAL_NAMES* issuer = d2i_GENERAL_NAMES(nullptr, &p, ASN1_STRING_length(noms->value.sequence));
    ASSERT_NE(issuer, nullptr);
    ASSERT_EQ(sk_GENERAL_NAME_num(issuer), 1);
    const GENERAL_NAME* nom = sk_GENERAL_NAME_value(issuer, 0);
    EXPECT_EQ(nom->type, GEN_DIRNAME);
    // The type is tested again because EXPECT_EQ does not stop the test, and directoryName may
    // only be read from the union for this type.
    EXPECT_TRUE(nom->type == GEN_DIRNAME && X509_NAME_cmp(nom->d.directoryName, X509_get_issuer_name(certificat.get())) == 0);
    GENERAL_NAMES_free(issuer);
    const ASN1_TYPE* serial = sk_ASN1_TYPE_value(parts.get(), 1);
    ASSERT_EQ(serial->type, V_ASN1_INTEGER);
    // Compares the serial numbers by value, not by their printed form.
    EXPECT_EQ(ASN1_INTEGER_cmp(serial->value.integer, X509_get0_serialNumber(certificat.get())), 0);
}

TEST_P(CadesTest, EmbedsTheSignerAndTheChainTheStoreHolds)
{
    const CadenaProva& cadena = BaseAmbCadena::una().cadena;
    // Labels for the certificates expected in the CMS, matched by their exact DER, so a failure
    // prints roles and not bytes.
    const QList<QPair<QString, QByteArray>> coneguts{{QStringLiteral("signant"), contingut(cadena.signants.value(QString::fromUtf8(GetParam().nickname)))},
                                                     {QStringLiteral("intermedia"), contingut(cadena.intermedia)},
                                                     {QStringLiteral("arrel"), contingut(cadena.arrel)}};
    // A get1 call hands over its own stack and references, which are released below with
    // sk_X509_pop_free.
    STACK_OF(X509)* certs = CMS_get1_certs(cms.get());
    ASSERT_NE(certs, nullptr);
    QStringList embeguts;
    for (int i = 0; i < sk_X509_num(certs); ++i) {
        const QByteArray der = derDe(sk_X509_value(certs, i));
        const auto conegut = std::find_if(coneguts.cbegin(), coneguts.cend(),
                                          [&](const QPair<QString, QByteArray>& c) { return c.second == der; });
        // An unexpected certificate gets a label of its own, so it appears in the failed
        // comparison.
        embeguts << (conegut == coneguts.cend() ? QStringLiteral("un altre") : conegut->first);
    }
    sk_X509_pop_free(certs, X509_free);
    // Sorted because the order of certificates in the CMS carries no meaning. The list keeps
    // duplicates, so a certificate embedded twice fails as well.
    embeguts.sort();
    EXPECT_EQ(embeguts, QStringList({QStringLiteral("arrel"), QStringLiteral("intermedia"), QStringLiteral("signant")}));

    // The intermediate authority comes from the signature alone.
    EXPECT_TRUE(verificaAmbArrel(signats));
    // The same check must fail with one bit changed, which shows that the verification really
    // depends on the content.
    QByteArray canviat = signats;
    canviat[canviat.size() / 2] = char(canviat[canviat.size() / 2] ^ 0x01);
    EXPECT_FALSE(verificaAmbArrel(canviat));
}

// The signed file is changed in place halfway through, so the checks that need it intact, pdfsig's
// report included, have to come first.
TEST_P(CadesTest, PopplerValidatesItAndNotAChangedCopy)
{
    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    ASSERT_EQ(firmes.size(), 1);
    EXPECT_TRUE(firmes[0].valid);
    EXPECT_TRUE(firmes[0].wholeDocument);
    EXPECT_EQ(firmes[0].signer, QString::fromUtf8(GetParam().nom));
    const QString carpeta = qEnvironmentVariable("VORLU_NSSDB");
    const QString informe = pdfsig(signat, carpeta);
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature Type: ETSI.CAdES.detached"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Total document signed"))) << informe.toStdString();

    ASSERT_TRUE(canviarByteSignat(signat));
    const QList<pdf::SignatureCheck> canviades = pdf::checkSignatures(signat);
    // The changed byte moves no offset, so the signature must still be found, now as invalid.
    ASSERT_EQ(canviades.size(), 1);
    EXPECT_FALSE(canviades[0].valid);
    EXPECT_FALSE(pdfsig(signat, carpeta).contains(QStringLiteral("Signature is Valid")));
}

INSTANTIATE_TEST_SUITE_P(Claus, CadesTest,
                         ::testing::Values(SignantProva{"marta", "Marta Vidal Pons"},
                                           SignantProva{"pere", "Pere Ferrer Mas"}),
                         [](const ::testing::TestParamInfo<SignantProva>& info) {
                             // Ends each test's name with the nickname instead of an index.
                             // GoogleTest takes only letters, digits and underscores here and no
                             // duplicates, so new nicknames must keep to that.
                             return std::string(info.param.nickname);
                         });
