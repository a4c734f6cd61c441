// Transmission through glazing, partitions, slab and floor.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::calc {

using namespace camp;

// Looks up the gain for an element type, a material and the temperature difference, then scales
// it. A blank or non-numeric difference gives 0.
double ModelGeneradors::Calcul_Guany(int tipus, int idMaterial)
{
    if (buit(txtBSDif))
        return 0;
    ErrorScope scope;
    double guany = 0;
    if (const std::optional<double> dif = numero(txtBSDif)) {
        // The multiplier takes the difference as text and also depends on the roof's sun option,
        // so that option affects these rows too.
        guany = m_consultes.ganancia(qint16(tipus), qint16(idMaterial), *dif) *
                formules::multiplicadorGuany(text(txtBSDif), seleccionada(optRTSolS));
    }
    caixa("Calcul_Guany");
    return guany;
}

// The row number is an offset into the five type lists as well as into the gain and U fields, so
// their ids must be consecutive and in the order of filesTransmissio().
void ModelGeneradors::aplicaTipus(int fila)
{
    const dades::FilaTransmissio& f = dades::filesTransmissio()[size_t(fila)];
    const int material = dades::posicio(f.tipus, text(cboTVidre + fila));
    // The gain factor with all its decimals, U as shown with two.
    escriuPla(txtTRGu + fila, Calcul_Guany(f.tipusGuany, material));
    escriuCarrega(txtTRU + fila, Calcul_Transmitancia(f.cerramiento));
}

// The type handlers pass rows 0 to 4 in the order glazing, wall, partition, slab and floor.
void ModelGeneradors::cboTVidre_Click()
{
    aplicaTipus(0);
}

void ModelGeneradors::cboTParet_Click()
{
    aplicaTipus(1);
}

void ModelGeneradors::cboTTabic_Click()
{
    aplicaTipus(2);
}

void ModelGeneradors::cboTForjat_Click()
{
    aplicaTipus(3);
}

void ModelGeneradors::cboTTerra_Click()
{
    aplicaTipus(4);
}

// If the area, gain or U is not a number, nothing is written and the row keeps its last result.
void ModelGeneradors::filaTransmissio(int i)
{
    const std::optional<double> area = numero(txtTRSup + i);
    const std::optional<double> guany = numero(txtTRGu + i);
    const std::optional<double> u = numero(txtTRU + i);
    if (area && guany && u)
        escriuCarrega(txtTRKcal + i, formules::guanyFila(*area, *guany, *u));
}

// Skips rows without a number and writes the total even if it is 0.
void ModelGeneradors::totalTransmissio()
{
    double total = 0;
    for (int i = 0; i < kTransmissio; ++i)
        if (const std::optional<double> v = numero(txtTRKcal + i))
            total += *v;
    escriuCarrega(txtTotT, total);
}

void ModelGeneradors::txtTRSup_Change(int i)
{
    ErrorScope scope;
    buitACero(txtTRSup + i);
    filaTransmissio(i);
    caixa("txtTRSup_Change");
}

void ModelGeneradors::txtTRGu_Change(int i)
{
    // Neither this handler nor the one for U repeats the lookup, so typed values last until
    // another type is chosen.
    ErrorScope scope;
    buitACero(txtTRGu + i);
    filaTransmissio(i);
    caixa("txtTRGu_Change");
}

void ModelGeneradors::txtTRU_Change(int i)
{
    ErrorScope scope;
    buitACero(txtTRU + i);
    filaTransmissio(i);
    caixa("txtTRU_Change");
}

void ModelGeneradors::txtTRKcal_Change(int)
{
    ErrorScope scope;
    totalTransmissio();
    caixa("txtTRKcal_Change");
}

} // namespace vorlu::calc
