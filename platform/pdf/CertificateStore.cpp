#include "platform/pdf/CertificateStore.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <poppler-form.h>

#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::pdf {

namespace {

bool gStarted = false;
QString gStartedFolder;

// NSS asks for a token's password through Poppler; the answer goes to NSS, which
// frees it, and is wiped here. Cancel gives NSS nothing, so the login fails.
char* askPassword(const char* token)
{
    QString password = dialogs().passwordBox(
        QStringLiteral("Contrasenya de la base de certificats «%1»:").arg(QString::fromUtf8(token)),
        QStringLiteral("Certificat Digital"));
    if (password.isEmpty())
        return nullptr;
    QByteArray bytes = password.toUtf8();
    char* answer = strdup(bytes.constData());
    bytes.fill('\0');
    password.fill(QChar(0));
    return answer;
}

bool holdsDatabase(const QString& folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/cert9.db")) ||
           QFileInfo::exists(folder + QStringLiteral("/cert8.db"));
}

} // namespace

QString certificateDatabaseFolder()
{
    const QString set = qEnvironmentVariable("VORLU_NSSDB");
    if (!set.isEmpty())
        return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.pki/nssdb");
}

bool startCertificateDatabase()
{
    const QString folder = certificateDatabaseFolder();
    if (gStarted) {
        if (folder == gStartedFolder)
            return true;
        raiseError(err::InvalidCall,
                   QStringLiteral("La base de certificats %1 no es pot obrir: el programa ja treballa amb %2")
                       .arg(folder, gStartedFolder));
        return false;
    }
    if (!Poppler::hasNSSSupport()) {
        raiseError(err::InvalidCall, QStringLiteral("Aquesta instal·lació no pot signar documents"));
        return false;
    }
    if (!holdsDatabase(folder)) {
        raiseError(err::PathNotFound, QStringLiteral("No es troba la base de certificats %1").arg(folder));
        return false;
    }
    Poppler::setNSSPasswordCallback(askPassword);
    Poppler::setNSSDir(folder);
    gStarted = true;
    gStartedFolder = folder;
    return true;
}

std::optional<QList<SigningCertificate>> signingCertificates()
{
    if (!startCertificateDatabase())
        return std::nullopt;
    QList<SigningCertificate> list;
    for (const Poppler::CertificateInfo& info : Poppler::getAvailableSigningCertificates()) {
        SigningCertificate c;
        c.subject = info.subjectInfo(Poppler::CertificateInfo::CommonName);
        if (c.subject.isEmpty())
            c.subject = info.subjectInfo(Poppler::CertificateInfo::DistinguishedName);
        c.issuer = info.issuerInfo(Poppler::CertificateInfo::CommonName);
        c.nickname = info.nickName();
        list.append(c);
    }
    return list;
}

} // namespace vorlu::pdf
