#pragma once

#include <QDateTime>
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
    QDateTime validFrom;
    QDateTime validTo;
    bool forSigning = true; // its key usage allows signatures (none given allows every use)
};

// Why the certificate may not sign at that moment: outside its validity dates,
// or its key usage not meant for signatures; the text gives its dates. Empty
// when it may sign.
QString signingRefusal(const SigningCertificate& certificate, const QDateTime& moment);

// The database folder: VORLU_NSSDB when set, else ~/.pki/nssdb.
QString certificateDatabaseFolder();

// Starts the database once per process, from certificateDatabaseFolder(), and
// installs the masked password entry of the dialog service for a database that
// has a password. False, with the failure reported, when the folder holds no
// database, or when the process already started another folder (NSS cannot
// change its database once started).
bool startCertificateDatabase();

// A new run of the password entry: until the database is open, the password is
// asked at most three times, with "Contrasenya incorrecta" between the tries;
// Cancel·lar or a third wrong password ends the run, and the database is not
// asked for again until the next run.
void startPasswordRun();

// Why this run cannot open a database that has a password: the one message for
// a cancelled entry or three wrong passwords; empty when nothing was refused.
QString passwordRefusal();

// The certificates that can sign, in the database's order; nothing, with the
// failure reported, when the database cannot be opened (its password refused
// included).
std::optional<QList<SigningCertificate>> signingCertificates();

} // namespace vorlu::pdf
