/*
 * Keeps one writer per calculation window and picks it by window number, so the map picker needs
 * no knowledge of the window itself.
 */
#include "calc/thermal/DestiUbicacio.h"

#include "calc/thermal/Calcul.h"

namespace vorlu {

namespace {

// Any number but 1 selects acsSolar, so callers check for 1 or 2 first.
DestiUbicacio& desti(qint16 calcul)
{
    static DestiUbicacio generadors;
    static DestiUbicacio acsSolar;
    return calcul == 1 ? generadors : acsSolar;
}

} // namespace

void setDestiUbicacio(qint16 calcul, DestiUbicacio d)
{
    if (calcul == 1 || calcul == 2)
        desti(calcul) = std::move(d);
}

bool escriureUbicacio(const QString& ubicacio)
{
    if (gCalculAbierto != 1 && gCalculAbierto != 2)
        return false;
    const DestiUbicacio& d = desti(gCalculAbierto);
    if (!d)
        return false;
    d(ubicacio);
    return true;
}

} // namespace vorlu
