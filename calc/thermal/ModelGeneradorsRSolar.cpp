// Solar radiation through windows and skylights.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::calc {

using namespace camp;

// The index i selects both the orientation of the lookup and the row's metal frame check box, so
// the two must keep the same order. A blank or non-numeric solar hour gives 0.
double ModelGeneradors::Calcul_RadiacioSolar(int i)
{
    if (buit(cboHSolar))
        return 0;
    ErrorScope scope;
    double radiacio = 0;
    if (const std::optional<double> hora = numero(cboHSolar)) {
        const double r = m_consultes.rSolarVidrio(mMes, dades::orientacions()[size_t(i)], *hora);
        radiacio = formules::radiacioFinestra(r, estat(chkRSMetalicF + i) != 0);
    }
    caixa("Calcul_RadiacioSolar");
    return radiacio;
}

void ModelGeneradors::chkRSMetalicF_Click(int i)
{
    escriuPla(txtRSRadF + i, Calcul_RadiacioSolar(i));
}

// The first type whose name equals the selected text supplies the factor. A text that matches no
// type leaves the factor as it was.
void ModelGeneradors::cboRSTVidre_Click(int i)
{
    for (const dades::TipusVidre& t : dades::tipusVidre()) {
        if (t.nom == text(cboRSTVidre + i)) {
            setText(txtRSFactorF + i, t.factor);
            return;
        }
    }
}

// The gain is written only when the three fields hold numbers; otherwise the previous gain stays
// in place.
void ModelGeneradors::guanyFinestra(int i)
{
    const std::optional<double> area = numero(txtRSSupF + i);
    const std::optional<double> radiacio = numero(txtRSRadF + i);
    const std::optional<double> factor = numero(txtRSFactorF + i);
    if (area && radiacio && factor)
        escriuCarrega(txtRSKcalF + i, formules::guanyFila(*area, *radiacio, *factor));
}

void ModelGeneradors::guanyClaraboia()
{
    const std::optional<double> area = numero(txtRSSupC);
    const std::optional<double> radiacio = numero(txtRSRadC);
    const std::optional<double> factor = numero(txtRSFactorC);
    if (area && radiacio && factor)
        escriuCarrega(txtRSKcalC, formules::guanyFila(*area, *radiacio, *factor));
}

// Rows without a number are left out of the sum, and the total is written even when no row has
// one, as 0.
void ModelGeneradors::totalRSolar()
{
    double total = 0;
    for (int i = 0; i < kFiles; ++i)
        if (const std::optional<double> v = numero(txtRSKcalF + i))
            total += *v;
    if (const std::optional<double> v = numero(txtRSKcalC))
        total += *v;
    escriuCarrega(txtTotRS, total);
}

void ModelGeneradors::txtRSSupF_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRSSupF + i);
    // The radiation is looked up again before the gain is computed, so the row uses the current
    // month and hour. This replaces a radiation typed by hand.
    escriuPla(txtRSRadF + i, Calcul_RadiacioSolar(i));
    guanyFinestra(i);
    caixa("txtRSSupF_Change");
}

// Only the gain is recomputed here, with no lookup, so a radiation typed by the user holds until
// the area or the frame changes.
void ModelGeneradors::txtRSRadF_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRSRadF + i);
    guanyFinestra(i);
    caixa("txtRSRadF_Change");
}

void ModelGeneradors::txtRSFactorF_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRSFactorF + i);
    guanyFinestra(i);
    caixa("txtRSFactorF_Change");
}

// The row index is ignored because the sum is taken afresh over all the rows, which avoids
// tracking the old value.
void ModelGeneradors::txtRSKcalF_Change(int)
{
    ErrorScope scope;
    totalRSolar();
    caixa("txtRSKcalF_Change");
}

void ModelGeneradors::txtRSSupC_Change()
{
    ErrorScope scope;
    buitACero(txtRSSupC);
    guanyClaraboia();
    caixa("txtRSSupC_Change");
}

void ModelGeneradors::txtRSRadC_Change()
{
    // The skylight takes its radiation as the field holds it; unlike a window's area, its area
    // triggers no lookup by hour.
    ErrorScope scope;
    buitACero(txtRSRadC);
    guanyClaraboia();
    caixa("txtRSRadC_Change");
}

void ModelGeneradors::txtRSFactorC_Change()
{
    ErrorScope scope;
    buitACero(txtRSFactorC);
    guanyClaraboia();
    caixa("txtRSFactorC_Change");
}

void ModelGeneradors::txtRSKcalC_Change()
{
    ErrorScope scope;
    totalRSolar();
    caixa("txtRSKcalC_Change");
}

} // namespace vorlu::calc
