/*
 * Turns the flags of the three calculations into button colours and into the text and colour
 * Acceptar leaves on page 2. The functions take the flags as arguments and read none of the
 * globals defined here, so a result depends on the call alone.
 */
#include "calc/thermal/Calcul.h"

#include "platform/vb/VbText.h"

namespace vorlu {

qint16 gCalculAbierto = 0;
qint16 gCalculACSSolar = 0;
qint16 gCalculCalefaccion = 0;

qint64 colorBotoCalcul(qint16 presente)
{
    return presente != 0 ? kBotoAmbCalcul : kBotoSenseCalcul;
}

ColorsMenuCalcul colorsMenuCalcul(qint16 generadores, qint16 acsSolar, qint16 calefaccion)
{
    ColorsMenuCalcul c;
    c.cmd1 = colorBotoCalcul(generadores);
    c.cmd2 = colorBotoCalcul(acsSolar);
    c.cmd3 = colorBotoCalcul(calefaccion);
    return c;
}

AcceptarMenuCalcul acceptarMenuCalcul(qint16 generadores, qint16 acsSolar, qint16 calefaccion)
{
    // Stricter than colorBotoCalcul: a flag of 1 colours its button green there but counts as
    // absent here, so it adds no method.
    const bool g = generadores == -1;
    const bool a = acsSolar == -1;
    const bool c = calefaccion == -1;
    return {metodesCalcul(g, a, c), g || a || c ? kCalculAmb : kCalculSense};
}

QString metodesCalcul(bool generadores, bool acsSolar, bool calefaccion)
{
    // The solar method reads "Mètode F-Chart" first and "Mètode F-Chart Solar"
    // after another method.
    QString text;
    if (generadores)
        text = QStringLiteral("Mètode Estandard Acondicionament Aire");
    if (acsSolar)
        text = text.isEmpty()
                   ? QStringLiteral("Mètode F-Chart")
                   : vb::Trim(text) + QStringLiteral(" / ") + QStringLiteral("Mètode F-Chart Solar");
    // With solar and heating but no loads, the text goes from "Mètode F-Chart" to "Mètode F-Chart
    // / Mètode Estandard Calefacció".
    if (calefaccion)
        text = text.isEmpty()
                   ? QStringLiteral("Mètode Estandard Calefacció")
                   : vb::Trim(text) + QStringLiteral(" / ") + QStringLiteral("Mètode Estandard Calefacció");
    return text;
}

} // namespace vorlu
