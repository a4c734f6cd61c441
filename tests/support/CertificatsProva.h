#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// Throwaway certificates for the signing tests, made at test time: a certificate
// authority and user certificates signed by it (openssl), with their keys in an
// NSS database (certutil, pk12util). Nothing of it is kept in the repository.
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
};

// Fills `carpeta` (existing, empty) with a new NSS database holding the users'
// certificates and keys; with a password when `contrasenya` is not empty. False,
// with the reason in *error, when a tool fails.
bool crearBaseCertificats(const QString& carpeta, const QList<CertificatProva>& usuaris,
                          const QString& contrasenya, QString* error);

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
