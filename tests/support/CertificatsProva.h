#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Throwaway certificates for the signing tests, made at test time: a certificate
// authority and user certificates signed by it (openssl), with their keys in an
// NSS database (certutil, pk12util). Nothing of it is kept in the repository: the
// RSA keys are the build's own, made once for every test (the n-th key of each
// database the same), and any key a database needs beyond them is made new.
namespace vorlu::test {

// The authority's common name, the issuer of every user certificate.
inline const QString kEmissorProva = QStringLiteral("Vorlu Proves CA");

struct CertificatProva
{
    QString nickname; // the database's name for it
    QString subject;  // an openssl -subj text, UTF-8
    // Its validity, as openssl writes a moment ("20200101000000Z"); both empty:
    // from now on for 30 days.
    QString desde = {};
    QString fins = {};
    // Its key usage extension ("keyEncipherment"); empty: none, every use allowed.
    QString usos = {};
    // An elliptic-curve key (P-256) instead of an RSA one (2048 bits).
    bool clauEc = false;
};

// Fills `carpeta` (existing, empty) with a new NSS database holding the users'
// certificates and keys; with a password when `contrasenya` is not empty. False,
// with the reason in *error, when a tool fails.
bool crearBaseCertificats(const QString& carpeta, const QList<CertificatProva>& usuaris,
                          const QString& contrasenya, QString* error);

// User certificates issued by an intermediate authority that a root authority
// issued, and the DER files of the certificates.
struct CadenaProva
{
    QHash<QString, QString> signants; // by nickname
    QString intermedia;
    QString arrel;
};

// Fills `carpeta` (existing, empty) with a new NSS database, no password, holding
// the users' certificates and keys, issued with a key usage for signing (their
// dates and usages are not read), and, without their keys, the intermediate
// authority and the trusted root ("Vorlu Proves Arrel"); the certificates' DER
// files are written beside it, as *cadena names them. False, with the reason in
// *error, when a tool fails.
bool crearBaseAmbCadena(const QString& carpeta, const QList<CertificatProva>& usuaris, CadenaProva* cadena,
                        QString* error);

// The process's database: made on first use with two users, "anna" (CN "Anna
// Puig Soler") and "josep" (CN "Josep Martí Roca"), no password, and named by
// VORLU_NSSDB from then on (NSS opens one database per process).
class CertificatsProva
{
public:
    static const CertificatsProva& base();

    bool ok() const { return m_ok; }
    const QString& error() const { return m_error; }
    QString carpeta() const { return m_dir.path(); }

private:
    CertificatsProva();
    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_error;
};

} // namespace vorlu::test
