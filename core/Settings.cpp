/*
 * Reads the installation's settings from vorlu.ini, afresh at each call. Every getter ends in the
 * AjustConfiguracio that takes a fault; the shorter forms drop the fault, so their callers cannot
 * tell an unreadable file from an absent key.
 */
#include "core/Settings.h"

#include <QFileInfo>

#include "core/mSystem.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

QString AjustConfiguracio(const QString& key, const QString& defaultValue)
{
    // vorlu.ini of the program folder: the same file as gRutaIni, also read before
    // the start-up has set it.
    ProfileFault fault;
    return AjustConfiguracio(key, defaultValue, fault);
}

QString AjustConfiguracio(const QString& key, const QString& defaultValue, ProfileFault& fault)
{
    return LlegirIni(inProgramFolder(QStringLiteral("\\vorlu.ini")), kSeccioConfiguracio, key, defaultValue, fault)
        .trimmed();
}

QString WebFabricant()
{
    return AjustConfiguracio(QStringLiteral("Web"), kWebFabricantPerDefecte);
}

QString TelefonServeiTecnic()
{
    return AjustConfiguracio(QStringLiteral("Telefono"), kTelefonPerDefecte);
}

QString PortalCanalEmpresa()
{
    QString portal = AjustConfiguracio(QStringLiteral("Portal"), kPortalPerDefecte);
    while (portal.endsWith(QLatin1Char('/')))
        portal.chop(1);
    return portal;
}

QString CertificatsFtp()
{
    ProfileFault fault;
    return CertificatsFtp(fault);
}

QString CertificatsFtp(ProfileFault& fault)
{
    const QString file = AjustConfiguracio(QStringLiteral("FtpCertificados"), QString(), fault);
    // The empty test comes first: an empty path counts as relative and would become the program
    // folder plus a slash. An absolute path is returned as written.
    if (file.isEmpty() || !QFileInfo(file).isRelative())
        return file;
    return programFolder() + QLatin1Char('/') + file;
}

} // namespace vorlu
