#pragma once

#include <optional>
#include <QString>

// The formulas of the air-conditioning load calculation as plain functions, for
// the calculation and for its report. Loads in kcal/h, air in m³/h, temperatures
// in ºC. Products are taken left to right, as the calculation takes them.
namespace vorlu::calc::formules {

// The mask of every load the calculation writes: "1.234,50".
inline const QString kMascaraCarrega = QStringLiteral("###,##0.00");
// The mask absolute humidity is rounded through.
inline const QString kMascaraHumitat = QStringLiteral("##0.#0");

// Absolute humidity, g/kg, of air at dry bulb t (ºC) and relative humidity hr (%),
// rounded to two decimals (35 ºC at 40 % gives 15.83). No value when it does not
// come out finite (t = -237.3 or beyond the range of a double).
std::optional<double> humitatAbsoluta(double t, double hr);

// Gain of a row: area × a × b (radiation × factor, DTE × U, gain factor × U).
inline double guanyFila(double area, double a, double b)
{
    return area * a * b;
}

// Radiation through a window with a metal frame: × 1.17.
inline constexpr double kMarcMetalic = 1.17;
inline double radiacioFinestra(double radiacio, bool marcMetalic)
{
    return marcMetalic ? radiacio * kMarcMetalic : radiacio;
}

// Gain factors are × 2.7 when the dry-bulb difference text is exactly "9" and the
// roof is in the sun; otherwise × 1.
double multiplicadorGuany(const QString& difBulbSec, bool sostreSol);

// Interior temperature of the persons' heat lookup: in summer "23", "24" and "25"
// all read 24; otherwise the value read from the text.
double temperaturaCalorEmes(const QString& text, double valor, bool estiu);

// Outdoor air of the space: persons × m³/h per person.
inline double cabalAire(int persones, double m3hPersona)
{
    return persones * m3hPersona;
}

// Sensible heat of the infiltration air: m³/h × dry-bulb difference × 0.29.
inline double sensibleInfiltracio(double m3h, double difBulbSec)
{
    return m3h * difBulbSec * 0.29;
}
// Sensible heat of the ventilation air: m³/h × dry-bulb difference × 0.3 × 0.29.
inline double sensibleVentilacio(double m3h, double difBulbSec)
{
    return m3h * difBulbSec * 0.3 * 0.29;
}
// Latent heat of the infiltration air: m³/h × absolute-humidity difference (g/kg) × 0.72.
inline double latentInfiltracio(double m3h, double difHumitat)
{
    return m3h * difHumitat * 0.72;
}
// Latent heat of the ventilation air: m³/h × absolute-humidity difference × 0.3 × 0.72.
inline double latentVentilacio(double m3h, double difHumitat)
{
    return m3h * difHumitat * 0.3 * 0.72;
}

// Lighting, W, to kcal/h: × 0.86.
inline double calorLlums(double watts)
{
    return watts * 0.86;
}
// Machines, kW, to kcal/h: × 860.
inline double calorForca(double kw)
{
    return kw * 860;
}

// Safety allowance of a heat: 4 %.
inline double factorSeguretat(double calor)
{
    return calor * 0.04;
}

// kcal/h to kW (1 kW = 860 kcal/h).
inline double aKw(double kcalh)
{
    return kcalh / 860;
}

// The text of a load, "###,##0.00" (1234.5 gives "1.234,50").
QString textCarrega(double kcalh);

} // namespace vorlu::calc::formules
