#pragma once

#include <QString>

#include "platform/ini/PrivateProfile.h"

// Settings of the installation that the program only reads: section
// "CONFIGURACION" of vorlu.ini in the program folder. An absent file, section or
// key, or an empty value, gives the default.
namespace vorlu {

inline const QString kSeccioConfiguracio = QStringLiteral("CONFIGURACION");

// The trimmed value of a key of the section, or defaultValue.
QString AjustConfiguracio(const QString& key, const QString& defaultValue);
// The same, with fault saying why when vorlu.ini is there but could not be read
// (defaultValue is then given).
QString AjustConfiguracio(const QString& key, const QString& defaultValue, ProfileFault& fault);

// The maker's web host, the target of every internet check (key "Web").
QString WebFabricant();
inline const QString kWebFabricantPerDefecte = QStringLiteral("canalempresa.gencat.cat");

// The support telephone number of the start-up failure message (key "Telefono").
QString TelefonServeiTecnic();
inline const QString kTelefonPerDefecte = QStringLiteral("93 000 00 00");

// Scheme and host of the regional government portal (key "Portal").
QString PortalCanalEmpresa();
inline const QString kPortalPerDefecte = QStringLiteral("https://canalempresa.gencat.cat");

// The PEM file of the certificates the update server's certificate must chain to
// (key "FtpCertificados"): a relative path is taken in the program folder. Empty
// when unset: the system's trusted certificates.
QString CertificatsFtp();
// The same, with fault saying why when vorlu.ini is there but could not be read
// (the system's trusted certificates are then given).
QString CertificatsFtp(ProfileFault& fault);

} // namespace vorlu
