#pragma once

#include <QList>
#include <QString>
#include <optional>

// The user's certificate store: the NSS shared database that Poppler signs with.
namespace vorlu::pdf {

// One certificate that can sign (its private key is in the database).
struct SigningCertificate
{
    QString subject;  // the subject's common name; its whole name when it has none
    QString issuer;   // the issuer's common name
    QString nickname; // the database's name for it: what signing looks it up by
};

// The database folder: VORLU_NSSDB when set, else ~/.pki/nssdb.
QString certificateDatabaseFolder();

// Starts the database once per process, from certificateDatabaseFolder(), and
// installs the masked password entry of the dialog service for a database that
// has a password. False, with the failure reported, when the folder holds no
// database, or when the process already started another folder (NSS cannot
// change its database once started).
bool startCertificateDatabase();

// The certificates that can sign, in the database's order; nothing, with the
// failure reported, when the database cannot be opened. A database whose password
// is not given lists no certificate.
std::optional<QList<SigningCertificate>> signingCertificates();

} // namespace vorlu::pdf
