#pragma once

#include <array>
#include <QHash>
#include <QString>
#include <QVariant>

#include "calc/thermal_store/CalculoGeneradores.h"

// What the calculation window shows beside the stored members, worked out from a
// stored calculation as the window works it out: row loads and page totals
// ("###,##0.00", a total summing the rows as shown), the three differences of the
// conditions (plain numbers), the air loads, the kW of the effective total and
// the air class's description.
namespace vorlu::calc {

struct DerivatsGeneradors
{
    std::array<QString, 7> RSKcalF; // window rows
    QString RSKcalC;                // skylights
    QString TotRS;
    std::array<QString, 7> RTKcalPa; // walls
    std::array<QString, 7> RTKcalPo; // doors
    QString RTKcalS;                 // roof
    QString TotRT;
    std::array<QString, 5> TRKcal;
    QString TotT;
    std::array<QString, 4> CIKcal; // persons, sensible
    QString CIKcalAI;
    QString CIKcalAV;
    std::array<QString, 4> CLKcal; // persons, latent
    QString CLKcalAI;
    QString CLKcalAV;
    QString BSDif;  // dry bulb, ºC
    QString HRDif;  // relative humidity, %
    QString GRKDif; // absolute humidity, g/kg
    QString TotGeneradorsKw;
    QString DescIDA; // empty for a class the list does not hold
};

DerivatsGeneradors derivatsGeneradors(const CalculoGeneradores& g);

// The same as named values for the report template: RSKcalF1..7, RSKcalC, TotRS,
// RTKcalPa1..7, RTKcalPo1..7, RTKcalS, TotRT, TRKcal1..5, TotT, CIKcal1..4,
// CIKcalAI, CIKcalAV, CLKcal1..4, CLKcalAI, CLKcalAV, BSDif, HRDif, GRKDif,
// TotGeneradorsKw, DescIDA.
void afegeixDerivats(const DerivatsGeneradors& d, QHash<QString, QVariant>& campos);

} // namespace vorlu::calc
