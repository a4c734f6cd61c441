// Internal (sensible) and latent heat, safety factors and the effective total load.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal/NumerosGeneradors.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::calc {

using namespace camp;

// An empty interior temperature gives 0 before anything is looked up, and one that cannot be read
// also ends as 0, with its failure reported. No value comes back only when the lookup lacks a
// chosen activity at a temperature other than 0, so callers can tell missing data from a plain
// zero.
std::optional<double> ModelGeneradors::Calcul_CalorEmes(int actividad, const QString& tipus)
{
    if (buit(cboTInterior))
        return 0;
    ErrorScope scope;
    std::optional<double> calor = 0;
    if (const std::optional<double> t = numero(cboTInterior)) {
        // The temperature looked up is derived from the text, its number and the season, so it can
        // differ from the one displayed.
        const double temperatura = formules::temperaturaCalorEmes(text(cboTInterior), *t, seleccionada(optEstiu));
        calor = m_consultes.calorEmitido(qint16(actividad), temperatura, tipus == QLatin1String("S"));
        // No row for an activity not chosen, or at an interior temperature of
        // 0, is no missing data: 0 as before.
        if (!calor && (actividad == 0 || *t == 0))
            calor = 0;
    }
    caixa("Calcul_CalorEmes");
    return calor;
}

// Runs when an activity is chosen and again from every full recalculation, so the sensible page's
// activity is copied over the latent one each time.
void ModelGeneradors::cboCIPer_Click(int i)
{
    // The marks of missing data must be fresh before the write below, because escriuPla leaves a
    // field that stands on missing data empty.
    actualitzaMancances();
    const int activitat = dades::posicio(dades::activitats(), text(cboCIPer + i));
    escriuPla(txtCICalor + i, Calcul_CalorEmes(activitat, QStringLiteral("S")));
    // The latent page's group takes the same activity.
    const int item = camp(cboCIPer + i).listIndex;
    // triaItem runs cboCLPer_Click, which looks up the latent heat of the copied activity. Without
    // a valid item in the other list only the text is carried over, and that Click is not run from
    // here.
    if (item >= 0 && item < items(cboCLPer + i).size())
        triaItem(cboCLPer + i, item);
    else
        setText(cboCLPer + i, text(cboCIPer + i));
}

void ModelGeneradors::cboCLPer_Click(int i)
{
    actualitzaMancances();
    const int activitat = dades::posicio(dades::activitats(), text(cboCLPer + i));
    escriuPla(txtCLCalor + i, Calcul_CalorEmes(activitat, QStringLiteral("L")));
}

// Keeps the groups of one page, starting at base, within the total number of persons. Group i, the
// one just edited, is the one that gives way: with a total of 10 and groups of 6 and 3, typing 5
// over the 3 makes 11, so that group goes back to 0 and the 6 stays. A sum equal to the total is
// accepted.
void ModelGeneradors::comprovaPersones(int base, int i)
{
    // Summed as int, so several 16-bit counts cannot overflow it; a group that cannot be read adds
    // nothing.
    int suma = 0;
    for (int k = 0; k < kGrups; ++k)
        if (const std::optional<qint16> v = enter(base + k))
            suma += *v;
    // A refused total is marked in its box: nothing to check against.
    if (entradaNumero(txtPersones) && textRefusat(*entradaNumero(txtPersones), text(txtPersones)))
        return;
    const std::optional<qint16> total = enter(txtPersones);
    if (!total || suma > *total) {
        MsgBox(QStringLiteral("El total de persones no pot ser superior a ") + text(txtPersones), MsgButtons::OK,
               MsgIcon::Information, QStringLiteral("Calor Intern"));
        // Runs the group's change handler again, nested, when the text was not already 0. That
        // nested check finds the smaller sum, and the caller then goes on with the corrected text.
        setText(base + i, QStringLiteral("0"));
    }
}

// The first three arguments are the ids of each array's first field, and i is added to each. 4
// persons at 60 kcal/h write 240; if either factor cannot be read, the load already shown stays.
void ModelGeneradors::calorGrup(int persones, int calor, int kcal, int i)
{
    const std::optional<double> p = numero(persones + i);
    const std::optional<double> c = numero(calor + i);
    if (p && c)
        escriuCarrega(kcal + i, *p * *c);
}

// The order matters: an empty text becomes 0, the check may then reset the count, and only after
// that are the load and the latent copy taken from the text. Copying earlier would pass on a count
// the check refuses.
void ModelGeneradors::txtCIPersones_Change(int i)
{
    ErrorScope scope;
    buitACero(txtCIPersones + i);
    comprovaPersones(txtCIPersones, i);
    calorGrup(txtCIPersones, txtCICalor, txtCIKcal, i);
    // The latent page's group follows.
    setText(txtCLPersones + i, text(txtCIPersones + i));
    caixa("txtCIPersones_Change");
}

// Changes only the latent page: a count typed here is not copied back to the sensible one, so the
// copying cannot loop.
void ModelGeneradors::txtCLPersones_Change(int i)
{
    ErrorScope scope;
    buitACero(txtCLPersones + i);
    comprovaPersones(txtCLPersones, i);
    calorGrup(txtCLPersones, txtCLCalor, txtCLKcal, i);
    caixa("txtCLPersones_Change");
}

void ModelGeneradors::txtCICalor_Change(int i)
{
    ErrorScope scope;
    buitACero(txtCICalor + i);
    calorGrup(txtCIPersones, txtCICalor, txtCIKcal, i);
    caixa("txtCICalor_Change");
}

void ModelGeneradors::txtCLCalor_Change(int i)
{
    ErrorScope scope;
    buitACero(txtCLCalor + i);
    calorGrup(txtCLPersones, txtCLCalor, txtCLKcal, i);
    caixa("txtCLCalor_Change");
}

void ModelGeneradors::txtCILlums_Change()
{
    ErrorScope scope;
    buitACero(txtCILlums);
    if (const std::optional<double> w = numero(txtCILlums))
        escriuCarrega(txtCIKcalLlums, formules::calorLlums(*w));
    caixa("txtCILlums_Change");
}

void ModelGeneradors::txtCIForca_Change()
{
    ErrorScope scope;
    buitACero(txtCIForca);
    if (const std::optional<double> kw = numero(txtCIForca))
        escriuCarrega(txtCIKcalForca, formules::calorForca(*kw));
    caixa("txtCIForça_Change");
}

// The load needs the dry-bulb difference as well as the flow, and this handler hears only the
// flow. Recalcular_Valors applies the same formula again for when the difference has moved and the
// flow has not.
void ModelGeneradors::txtCIAI_Change()
{
    ErrorScope scope;
    const std::optional<double> aire = numero(txtCIAI);
    const std::optional<double> dif = numero(txtBSDif);
    if (aire && dif)
        escriuCarrega(txtCIKcalAI, formules::sensibleInfiltracio(*aire, *dif));
    caixa("txtCIAI_Change");
}

void ModelGeneradors::txtCIAV_Change()
{
    ErrorScope scope;
    const std::optional<double> aire = numero(txtCIAV);
    const std::optional<double> dif = numero(txtBSDif);
    if (aire && dif)
        escriuCarrega(txtCIKcalAV, formules::sensibleVentilacio(*aire, *dif));
    caixa("txtCIAV_Change");
}

// Writing the sum starts the rest of the chain: txtTotCI_Change adds the safety factor, the
// effective sensible total follows, then the overall total and its kW.
void ModelGeneradors::Calcular_Calor_Intern()
{
    ErrorScope scope;
    double total = 0;
    // Three kinds of step: the envelope totals together, each people group
    // alone, the four other rows together; a step that cannot be read is left out.
    {
        const std::optional<double> rs = numero(txtTotRS);
        const std::optional<double> rt = numero(txtTotRT);
        const std::optional<double> t = numero(txtTotT);
        // All three or none: with 1000 and 500 readable and the third unreadable, this step adds
        // 0, not 1500.
        if (rs && rt && t)
            total = total + *rs + *rt + *t;
    }
    for (int i = 0; i < kGrups; ++i)
        if (const std::optional<double> v = numero(txtCIKcal + i))
            total += *v;
    {
        const std::optional<double> llums = numero(txtCIKcalLlums);
        const std::optional<double> forca = numero(txtCIKcalForca);
        const std::optional<double> ai = numero(txtCIKcalAI);
        const std::optional<double> av = numero(txtCIKcalAV);
        // The same rule holds here: one unreadable row leaves out all four, while the groups above
        // drop out one by one.
        if (llums && forca && ai && av)
            total = total + *llums + *forca + *ai + *av;
    }
    escriuCarrega(txtTotCI, total);
    caixa("Calcular_Calor_Intern");
}

// The latent counterpart has no envelope or lighting part, only the groups and the two air loads,
// which count together or not at all.
void ModelGeneradors::Calcular_Calor_Latent()
{
    ErrorScope scope;
    double total = 0;
    for (int i = 0; i < kGrups; ++i)
        if (const std::optional<double> v = numero(txtCLKcal + i))
            total += *v;
    {
        const std::optional<double> ai = numero(txtCLKcalAI);
        const std::optional<double> av = numero(txtCLKcalAV);
        if (ai && av)
            total = total + *ai + *av;
    }
    escriuCarrega(txtTotCL, total);
    caixa("Calcular_Calor_Latent");
}

// Shared by the sensible and latent totals, told apart by the ids passed. When the total cannot be
// read, both the factor and the effective total keep their earlier texts.
void ModelGeneradors::factorSeguretat(int total, int fs, int efectiu)
{
    if (const std::optional<double> t = numero(total))
        escriuCarrega(fs, formules::factorSeguretat(*t));
    // Both read back as displayed, with two decimals.
    const std::optional<double> t = numero(total);
    const std::optional<double> f = numero(fs);
    // Adding the displayed numbers makes the effective total agree with the two figures the user
    // sees, rather than with unrounded ones.
    if (t && f)
        escriuCarrega(efectiu, *t + *f);
}

void ModelGeneradors::txtTotCI_Change()
{
    ErrorScope scope;
    factorSeguretat(txtTotCI, txtFSCI, txtTotCIE);
    caixa("txtTotCI_Change");
}

void ModelGeneradors::txtTotCL_Change()
{
    ErrorScope scope;
    factorSeguretat(txtTotCL, txtFSCL, txtTotCLE);
    caixa("txtTotCL_Change");
}

// Runs after a change on either side, so when both change the total is written twice, the first
// time with the other side's earlier value. An effective sensible load of 5000 beside an
// unreadable latent one gives 0, not 5000.
void ModelGeneradors::totalEfectiu()
{
    // One step: when either side cannot be read the total is written as zero.
    const std::optional<double> sensible = numero(txtTotCIE);
    const std::optional<double> latent = numero(txtTotCLE);
    escriuCarrega(txtTotGeneradors, sensible && latent ? *sensible + *latent : 0.0);
}

void ModelGeneradors::txtTotCIE_Change()
{
    ErrorScope scope;
    totalEfectiu();
    caixa("txtTotCIE_Change");
}

void ModelGeneradors::txtTotCLE_Change()
{
    ErrorScope scope;
    totalEfectiu();
    caixa("txtTotCLE_Change");
}

// Last link of the chain; an unreadable total leaves the kW figure as it was.
void ModelGeneradors::txtTotGeneradors_Change()
{
    ErrorScope scope;
    if (const std::optional<double> total = numero(txtTotGeneradors))
        escriuCarrega(txtTotGeneradorsKw, formules::aKw(*total));
    caixa("txtTotGeneradors_Change");
}

} // namespace vorlu::calc
