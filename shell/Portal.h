#pragma once

#include <QString>
#include <QStringList>

// The regional government portal's page for the responsible declaration of a
// thermal installation.
namespace vorlu {

// The address of the portal page last chosen; empty at program start.
extern QString gUrlPortal;

// The four kinds of filing, option 0 to 3: "Posada en Servei", "Reforma",
// "Canvi de Titular", "Baixa".
QStringList portalOptions();

// The page of option 0 to 3 on the portal base (scheme and host): the base, the
// procedure's path and "?moda=" with option + 1.
QString portalPageUrl(const QString& base, int option);

} // namespace vorlu
