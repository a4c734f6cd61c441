/*
 * Holds the formulas that depend on number masks or on the exact text of a field.
 */
#include "calc/thermal/FormulesGeneradors.h"

#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"

#include <cmath>

namespace vorlu::calc::formules {

std::optional<double> humitatAbsoluta(double t, double hr)
{
    const double pws = 1.931456e8 * std::pow(10.0, -1779.75 / (t + 237.3));
    // At 35 ºC and 40 %, pws is about 56.2, pw about 22.5 and a about 15.83.
    const double pw = pws * hr / 100;
    const double a = pw * 216.9 / (t + 273.15);
    if (!std::isfinite(a))
        return std::nullopt;
    return vb::parseNumber(vb::Format(a, kMascaraHumitat));
}

double multiplicadorGuany(const QString& difBulbSec, bool sostreSol)
{
    return difBulbSec == QLatin1String("9") && sostreSol ? 2.7 : 1.0;
}

double temperaturaCalorEmes(const QString& text, double valor, bool estiu)
{
    // Compares the text, not the number, so "23,0" keeps its own value.
    if (estiu && (text == QLatin1String("23") || text == QLatin1String("24") || text == QLatin1String("25")))
        return 24;
    return valor;
}

QString textCarrega(double kcalh)
{
    return vb::Format(kcalh, kMascaraCarrega);
}

} // namespace vorlu::calc::formules
