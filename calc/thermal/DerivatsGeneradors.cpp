/*
 * Rebuilds the displayed figures from the stored inputs, then offers them as named values. The
 * order matters: rows come before their totals, and the differences before the air loads that use
 * them. Figures pass from step to step as text, so rounding in a row carries into its total just
 * as a reader adding up the page would find.
 */
#include "calc/thermal/DerivatsGeneradors.h"

#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "platform/vb/VbNumber.h"

namespace vorlu::calc {

namespace {

using formules::textCarrega;

// A load as the window reads it back from its text.
double llegit(const QString& text)
{
    // Text that is no number counts as 0, so one unreadable figure does not stop a total.
    return vb::parseNumber(text).value_or(0);
}

// A difference as the window writes it: plain, read back the same way.
QString diferencia(double a, double b)
{
    return vb::CStr(a - b);
}

} // namespace

DerivatsGeneradors derivatsGeneradors(const CalculoGeneradores& g)
{
    using formules::guanyFila;
    DerivatsGeneradors d;
    double total = 0;
    for (size_t i = 0; i < 7; ++i) {
        d.RSKcalF[i] = textCarrega(guanyFila(g.RSSupV[i], g.RSRadV[i], g.RSFactorV[i]));
        // Adds the rounded text, not the raw product: two rows of 1.004 show 1,00 each and total
        // 2,00, where the raw sum would show 2,01.
        total += llegit(d.RSKcalF[i]);
    }
    d.RSKcalC = textCarrega(guanyFila(g.RSSupClara, g.RSRadClara, g.RSFactorClara));
    d.TotRS = textCarrega(total + llegit(d.RSKcalC));

    // The accumulator is shared by the three pages and must restart at 0 for each.
    total = 0;
    for (size_t i = 0; i < 7; ++i) {
        d.RTKcalPa[i] = textCarrega(guanyFila(g.RTSupPa[i], g.RTDTEPa[i], g.RTUPa[i]));
        d.RTKcalPo[i] = textCarrega(guanyFila(g.RTSupPu[i], g.RTDTEPu[i], g.RTUPu[i]));
        total += llegit(d.RTKcalPa[i]) + llegit(d.RTKcalPo[i]);
    }
    d.RTKcalS = textCarrega(guanyFila(g.RTSupTecho, g.RTDTETecho, g.RTUTecho));
    d.TotRT = textCarrega(total + llegit(d.RTKcalS));

    total = 0;
    for (size_t i = 0; i < 5; ++i) {
        d.TRKcal[i] = textCarrega(guanyFila(g.TSup[i], g.TGana[i], g.TU[i]));
        total += llegit(d.TRKcal[i]);
    }
    d.TotT = textCarrega(total);

    // Written without the load mask, so the differences are not cut to two decimals before the air
    // loads use them.
    d.BSDif = diferencia(g.TempExterior, g.TempInterior);
    d.HRDif = diferencia(g.HRExterior, g.HRInterior);
    d.GRKDif = diferencia(g.HAExterior, g.HAInterior);
    // Sensible air loads need the dry-bulb difference and latent ones the absolute-humidity
    // difference; the relative-humidity difference is only shown.
    const double bs = llegit(d.BSDif);
    const double grk = llegit(d.GRKDif);

    for (size_t i = 0; i < 4; ++i) {
        d.CIKcal[i] = textCarrega(g.CICantidad[i] * g.CICalor[i]);
        d.CLKcal[i] = textCarrega(g.CLCantidad[i] * g.CLCalor[i]);
    }
    d.CIKcalAI = textCarrega(formules::sensibleInfiltracio(g.CIAI, bs));
    d.CIKcalAV = textCarrega(formules::sensibleVentilacio(g.CIAV, bs));
    d.CLKcalAI = textCarrega(formules::latentInfiltracio(g.CLAI, grk));
    d.CLKcalAV = textCarrega(formules::latentVentilacio(g.CLAV, grk));

    // The total is rounded to two decimals before the division by 860, and the result is rounded
    // again: 8600 gives 10,00.
    d.TotGeneradorsKw = textCarrega(formules::aKw(llegit(textCarrega(g.CargaEfecTotal))));
    for (const dades::ClasseIDA& c : dades::classesIDA())
        if (c.nom == g.CalAire)
            d.DescIDA = c.descripcio;
    return d;
}

void afegeixDerivats(const DerivatsGeneradors& d, QHash<QString, QVariant>& campos)
{
    // Keys count from 1 while the arrays count from 0, so valors[0] of RSKcalF becomes RSKcalF1.
    // The lambda is generic because the arrays differ in length. An existing key has its value
    // replaced.
    auto fila = [&campos](const char* stem, const auto& valors) {
        for (size_t i = 0; i < valors.size(); ++i)
            campos.insert(QString::fromUtf8(stem) + QString::number(i + 1), valors[i]);
    };
    fila("RSKcalF", d.RSKcalF);
    fila("RTKcalPa", d.RTKcalPa);
    fila("RTKcalPo", d.RTKcalPo);
    fila("TRKcal", d.TRKcal);
    fila("CIKcal", d.CIKcal);
    fila("CLKcal", d.CLKcal);
    // Holds pointers into d, which is valid because the table does not outlive this call.
    const std::pair<const char*, const QString*> sols[] = {
        {"RSKcalC", &d.RSKcalC},   {"TotRS", &d.TotRS},         {"RTKcalS", &d.RTKcalS},
        {"TotRT", &d.TotRT},       {"TotT", &d.TotT},           {"CIKcalAI", &d.CIKcalAI},
        {"CIKcalAV", &d.CIKcalAV}, {"CLKcalAI", &d.CLKcalAI},   {"CLKcalAV", &d.CLKcalAV},
        {"BSDif", &d.BSDif},       {"HRDif", &d.HRDif},         {"GRKDif", &d.GRKDif},
        {"TotGeneradorsKw", &d.TotGeneradorsKw}, {"DescIDA", &d.DescIDA},
    };
    for (const auto& [nom, valor] : sols)
        campos.insert(QString::fromUtf8(nom), *valor);
}

} // namespace vorlu::calc
