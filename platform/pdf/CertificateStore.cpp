/*
 * Connects Poppler to one NSS certificate database and lists the certificates in it that could
 * sign. signingCertificates starts the database when needed, and NSS may then call askPassword
 * through Poppler. The password entries and the refusal are process-wide and belong to a run:
 * startPasswordRun clears them, and until then a refusal ends each later request without a prompt.
 * The chosen folder is also kept for the process, so a second one is turned down.
 */
#include "platform/pdf/CertificateStore.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <poppler-form.h>

#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/pdf/LibraryMessages.h"

namespace vorlu::pdf {

namespace {

bool gStarted = false;
QString gStartedFolder;

constexpr int kPasswordTries = 3;
const QString kPasswordCancelled =
    QStringLiteral("No s'ha donat la contrasenya de la base de certificats: no es signarà cap document");
const QString kPasswordWrong =
    QStringLiteral("Contrasenya incorrecta tres vegades: no es signarà cap document");

// This run's entries; refused holds the run's one message once it ended.
int gPasswordTries = 0;
QString gPasswordRefused;

// NSS asks for a token's password through Poppler, and asks again after a wrong
// one for as long as it gets an answer. The answer goes to NSS, which frees it,
// and is wiped here. Giving NSS nothing ends its login.
char* askPassword(const char* token)
{
    // Once the run is refused, further requests get no answer and show no new dialog.
    if (!gPasswordRefused.isEmpty())
        return nullptr;
    // NSS gives no verdict on an answer; being asked again is the sign that the last one was
    // wrong. Calls 1 to 3 show the prompt, 2 and 3 after an error message, and call 4 records the
    // refusal.
    if (gPasswordTries >= kPasswordTries) {
        gPasswordRefused = kPasswordWrong;
        return nullptr;
    }
    if (gPasswordTries > 0)
        MsgBox(QStringLiteral("Contrasenya incorrecta"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Certificat Digital"));
    ++gPasswordTries;
    QString password = dialogs().passwordBox(
        QStringLiteral("Contrasenya de la base de certificats «%1»:").arg(QString::fromUtf8(token)),
        QStringLiteral("Certificat Digital"));
    // An empty entry and a cancelled dialog are treated alike: both end the run's prompts.
    if (password.isEmpty()) {
        gPasswordRefused = kPasswordCancelled;
        return nullptr;
    }
    QByteArray bytes = password.toUtf8();
    char* answer = strdup(bytes.constData());
    bytes.fill('\0');
    password.fill(QChar(0));
    return answer;
}

// Either of NSS's two database formats is enough.
bool holdsDatabase(const QString& folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/cert9.db")) ||
           QFileInfo::exists(folder + QStringLiteral("/cert8.db"));
}

// Poppler gives the dates as they stand in the certificate, in UTC.
QString day(const QDateTime& moment)
{
    // The local day can differ from the one in the certificate: 23:30 UTC on the 31st is already
    // the 1st at UTC+2.
    return moment.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// An empty result means no objection. Both ends of the validity period count as valid, a missing
// date refuses, and the dates are checked before the usage.
QString signingRefusal(const SigningCertificate& certificate, const QDateTime& moment)
{
    const QString dates = QStringLiteral("vàlid del %1 al %2").arg(day(certificate.validFrom), day(certificate.validTo));
    if (!certificate.validFrom.isValid() || !certificate.validTo.isValid() || moment < certificate.validFrom ||
        moment > certificate.validTo)
        return QStringLiteral("El certificat «%1» no és vigent: és %2").arg(certificate.subject, dates);
    if (!certificate.forSigning)
        return QStringLiteral("El certificat «%1» no és per signar documents (%2)").arg(certificate.subject, dates);
    return {};
}

// Has to come before each new run; otherwise an earlier cancellation would still refuse it.
void startPasswordRun()
{
    gPasswordTries = 0;
    gPasswordRefused.clear();
}

QString passwordRefusal()
{
    return gPasswordRefused;
}

QString certificateDatabaseFolder()
{
    const QString set = qEnvironmentVariable("VORLU_NSSDB");
    // cleanPath makes "/a//b/" and "/a/b" the same text, which matters because the folder is later
    // compared as a string.
    if (!set.isEmpty())
        return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.pki/nssdb");
}

bool startCertificateDatabase()
{
    const QString folder = certificateDatabaseFolder();
    // Repeated calls for the same folder end here, without looking at the disk again.
    if (gStarted && folder == gStartedFolder)
        return true;
    if (!holdsDatabase(folder)) {
        raiseError(err::PathNotFound, QStringLiteral("No es troba la base de certificats %1").arg(folder));
        return false;
    }
    if (gStarted) {
        raiseError(err::InvalidCall,
                   QStringLiteral("La base de certificats %1 no es pot obrir: el programa ja treballa amb %2")
                       .arg(folder, gStartedFolder));
        return false;
    }
    if (!Poppler::hasNSSSupport()) {
        raiseError(err::InvalidCall, QStringLiteral("Aquesta instal·lació no pot signar documents"));
        return false;
    }
    // The callback and the folder are set before any certificate is requested, so the first login
    // already finds both.
    Poppler::setNSSPasswordCallback(askPassword);
    Poppler::setNSSDir(folder);
    // Recorded only after every check has passed, so a failed start can be tried again.
    gStarted = true;
    gStartedFolder = folder;
    return true;
}

std::optional<QList<SigningCertificate>> signingCertificates()
{
    const LibraryMessages said;
    if (!startCertificateDatabase())
        return std::nullopt;
    QList<SigningCertificate> list;
    for (const Poppler::CertificateInfo& info : Poppler::getAvailableSigningCertificates()) {
        SigningCertificate c;
        c.subject = info.subjectInfo(Poppler::CertificateInfo::CommonName);
        // Certificates without a common name are shown by their full distinguished name.
        if (c.subject.isEmpty())
            c.subject = info.subjectInfo(Poppler::CertificateInfo::DistinguishedName);
        c.issuer = info.issuerInfo(Poppler::CertificateInfo::CommonName);
        c.nickname = info.nickName();
        c.validFrom = info.validityStart();
        c.validTo = info.validityEnd();
        // Either usage bit is enough: digital signature or non-repudiation.
        c.forSigning = bool(info.keyUsageExtensions() & (Poppler::CertificateInfo::KuDigitalSignature |
                                                          Poppler::CertificateInfo::KuNonRepudiation));
        list.append(c);
    }
    // A login ended by askPassword does not show in the list itself, so the refusal is checked
    // afterwards. nullopt then tells a failure from a database with no certificates, which gives
    // an empty list.
    if (!gPasswordRefused.isEmpty()) {
        raiseError(err::InvalidCall, gPasswordRefused);
        return std::nullopt;
    }
    return list;
}

} // namespace vorlu::pdf
