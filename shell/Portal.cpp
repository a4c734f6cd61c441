/*
 * Joins a portal base, a fixed path and a filing number into a page address.
 */
#include "shell/Portal.h"

namespace vorlu {

QString gUrlPortal;

namespace {
const QString kPath =
    QStringLiteral("/ca/integraciodepartamentaltramit/tramit/PerTemes/"
                   "Presentacio-de-la-declaracio-responsable-per-a-installacions-termiques-en-edificis");
}

QStringList portalOptions()
{
    return {QStringLiteral("Posada en Servei"), QStringLiteral("Reforma"), QStringLiteral("Canvi de Titular"),
            QStringLiteral("Baixa")};
}

QString portalPageUrl(const QString& base, int option)
{
    // Options count from 0 and moda from 1: option 2, "Canvi de Titular", gives "?moda=3".
    return base + kPath + QStringLiteral("?moda=") + QString::number(option + 1);
}

} // namespace vorlu
