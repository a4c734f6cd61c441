#pragma once

#include <QList>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "ite/wizard/Pagina3.h"

// What the accepted solar hot-water calculation gives page 3 of the ITE
// certificate: its figures go into the boxes that still hold their defaults or
// what the previous calculation put there, never over a value the user typed.
namespace vorlu {

// True when a box still holds its default: empty once blanks are trimmed, or
// "0" for a figure of the solar block.
bool campPerDefecte3(const CampPagina3& camp, const QString& text);

// True when the page's value is the calculation's: as numbers when both read as
// one, else as texts without their outer blanks.
bool mateixValor3(const QString& pagina, const QString& calcul);

// True while page 3 has been neither accepted nor given a calculation, so it
// takes what an accepted calculation gives: it opens on a new certificate's
// defaults, or the record holds it as the reset leaves it (flag not set and every
// figure of the solar block empty, where an accepted page holds "0").
bool Pagina3PerOmplir(qint16 tipoAccion, const ProyectoITE& ite);

// A box the calculation fills but whose typed value differs from it: the box's
// name, the page's value and the calculation's.
struct ValorEscrit3
{
    QString nom;
    QString pagina;
    QString calcul;

    bool operator==(const ValorEscrit3&) const = default;
};

// Fills the page's values from the calculation: annual demand (kWh as the
// calculation's annex prints it, "4.838,37") and coverage (the fraction as a
// percentage limited to 0..100, two decimals) only from a calculation of the
// whole year ("Anual"); deviation from the south (the azimuth) and tilt;
// collectors row 1's make, model, surface per collector and number; the storage
// volume. A figure of 0 or an empty text gives nothing.
// A box takes the calculation's value when it holds exactly what `anterior` (the
// calculation accepted before, if any) gives it as text, and returns to its
// default when the new calculation gives nothing; or when it holds its default
// and is not a box `anterior` filled that the user emptied since. Any other box
// is the user's, an emptied one included: it stays, and when it differs from
// what the calculation gives it is returned, in the page's order. Two values
// that both read as numbers differ by value ("300,0" is 300), others as text.
QList<ValorEscrit3> PortarCalculSolar(const CalculoACSSolar& calcul, DadesPagina3& d,
                                      const CalculoACSSolar* anterior = nullptr);

// The same on the record, for a page 3 the record holds: the members whose
// shown value changes take it; every other member, a stored "0" of a
// collector's cell included, stays as it is.
QList<ValorEscrit3> PortarCalculSolar(const CalculoACSSolar& calcul, ProyectoITE& ite,
                                      const CalculoACSSolar* anterior = nullptr);

// The one message that names the typed values kept: each box with the page's
// value ("buida" for an emptied box) and the calculation's, one a line.
QString MissatgeValorsEscrits(const QList<ValorEscrit3>& escrits);

} // namespace vorlu
