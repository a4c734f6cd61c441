#pragma once

#include "calc/solar_heating/CalculoACSSolar.h"
#include "ite/wizard/Pagina3.h"

// What the accepted solar hot-water calculation gives page 3 of the ITE
// certificate: its figures go into the boxes that still hold their defaults,
// never over a value the user typed.
namespace vorlu {

// True when a box still holds its default: empty once blanks are trimmed, or
// "0" for a figure of the solar block.
bool campPerDefecte3(const CampPagina3& camp, const QString& text);

// Fills the page's values from the calculation, each only where the box holds
// its default: annual demand (kWh as the calculation's annex prints it, "4.838,37")
// and coverage (the fraction as a percentage limited to 0..100, two decimals)
// only from a calculation of the whole year ("Anual"); deviation from the south
// (the azimuth) and tilt; collectors row 1's make, model, surface per collector
// and number; the storage volume. A figure of 0 or an empty text gives nothing.
void PortarCalculSolar(const CalculoACSSolar& calcul, DadesPagina3& d);

// The same on the record, for a page 3 the record holds: the members the page
// would show at their defaults take the calculation's values; every other
// member, a stored "0" of a collector's cell included, stays as it is.
void PortarCalculSolar(const CalculoACSSolar& calcul, ProyectoITE& ite);

} // namespace vorlu
