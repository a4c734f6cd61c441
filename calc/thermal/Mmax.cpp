/*
 * Checks the typed texts one condition at a time, and the first that fails decides the message and
 * the boxes to empty. Texts that pass go unchanged to the formula, which reads them again and so
 * also works when called alone.
 */
#include "calc/thermal/Mmax.h"

#include <cmath>
#include <QStringList>

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

namespace {

// A number as the user typed it (a decimal point typed by habit is refused, so
// "1.8" never gives ten times the charge).
std::optional<double> nombre(const QString& text)
{
    return vb::llegirNumero(text);
}

} // namespace

CalculMmax CalcularMmax(const QString& txtMetres, const QString& txtMPared)
{
    CalculMmax c;
    // An empty area has its own message and leaves the height as typed.
    if (txtMetres.isEmpty()) {
        c.missatge = QStringLiteral("Introdueix els m2.");
        c.buidaResultat = true;
        return c;
    }
    const std::optional<double> area = nombre(txtMetres);
    const std::optional<double> altura = nombre(txtMPared);
    if (!area || !altura) {
        c.missatge = QStringLiteral("Introdueix els valors per fer el càlcul.");
        c.buidaMetres = c.buidaMPared = c.buidaResultat = true;
        c.buidaAbans = true;
        return c;
    }
    // Zero is accepted and gives a result of 0.
    if (*area < 0 || *altura < 0) {
        c.missatge = QStringLiteral("Els numeros han de ser un nombre positiu.");
        c.buidaMetres = c.buidaMPared = c.buidaResultat = true;
        return c;
    }
    // When the formula overflows, resultat stays empty and missatge too; the failure travels only
    // through the error scope.
    c.resultat = mmax(txtMetres, txtMPared);
    return c;
}

std::optional<QString> mmax(const QString& area, const QString& altura)
{
    const std::optional<double> A = nombre(area);
    const std::optional<double> h0 = nombre(altura);
    if (!A || !h0) {
        raiseRuntimeError(err::TypeMismatch);
        return std::nullopt;
    }
    const double p = std::pow(*A, 1.0 / 2.0);
    // k comes to about 0.571, so 25 m² at a height of 1,8 gives 1.8 × 0.571 × 5, written as 5,14.
    const double k = std::pow(0.307, 5.0 / 4.0) * 2.5;
    const double m = *h0 * k * p;
    // Tested before rounding, so that an infinite product is never turned into text.
    if (!std::isfinite(m)) {
        raiseRuntimeError(err::Overflow);
        return std::nullopt;
    }
    return vb::CStr(vb::Round(m, 2));
}

QString infoMmax()
{
    return QStringList{
        QStringLiteral("Informació orientativa:"),    QStringLiteral(" "),
        QStringLiteral("Instal·lació en sòl: 0,6"),   QStringLiteral("Instal·lació en finestra: 1"),
        QStringLiteral("Instal·lació en paret: 1,8"), QStringLiteral("Instal·lació en sostre: 2,2"),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace vorlu
