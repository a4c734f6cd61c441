// Exterior walls, doors and roof: DTE and U lookups, row gains and page total.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "core/mFunciones.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::calc {

using namespace camp;

// Tells missing data from missing input: no value when the reference data is absent, and 0 when
// the zone, density or hour is blank. Otherwise the result is the table's DTE plus the correction.
std::optional<double> ModelGeneradors::Calcul_DTE_Paret(int i)
{
    // The wall's flag also serves the door, which calls this method too: dtes() lists both fields
    // together, and derivats() has an arc from one to the other.
    if (senseDades(txtRTDTEPa + i))
        return std::nullopt;
    if (mZonaClimatica.isEmpty() || buit(cboRTDEPa + i) || buit(cboHSolar))
        return 0;
    ErrorScope scope;
    double dte = 0;
    const std::optional<double> densitat = numero(cboRTDEPa + i);
    const std::optional<double> hora = numero(cboHSolar);
    if (densitat && hora)
        dte = m_consultes.dteMuros(dades::orientacions()[size_t(i)], *densitat, *hora);
    // A 0 from the table counts as no DTE and gets no correction, which would otherwise give a
    // gain to a wall that has none. With a correction of 2, a table value of 6 becomes 8 but 0
    // stays 0.
    if (dte != 0)
        dte += correccioDTE();
    caixa("Calcul_DTE_Paret");
    return dte;
}

// Returns the amount to add to a table DTE, or 0 when the summer exterior or the interior
// temperature is not known.
double ModelGeneradors::correccioDTE()
{
    // The DTE tables are for 35 ºC, a range of 11 K and 25 ºC inside; the
    // correction brings them to the location's range and its design
    // difference, which is the same at every hour.
    if (!mExtVerano || buit(cboTInterior))
        return 0;
    const std::optional<double> interior = numero(cboTInterior);
    // The difference uses the location's summer temperature and not the exterior field of the
    // form: 33 outside and 25 inside pass 8.
    return interior ? m_consultes.correccionDTE(mETDiaria, *mExtVerano - *interior) : 0;
}

// Works as for the walls, except that the climate zone is not required and the table depends on
// whether the roof is in sun or shade.
std::optional<double> ModelGeneradors::Calcul_DTE_Sostre()
{
    if (senseDades(txtRTDTES))
        return std::nullopt;
    if (buit(cboRTDES) || buit(cboHSolar))
        return 0;
    ErrorScope scope;
    double dte = 0;
    // Anything but the sun option counts as shade.
    const QString& tipus = seleccionada(optRTSolS) ? dades::kSostreSol : dades::kSostreOmbra;
    const std::optional<double> densitat = numero(cboRTDES);
    const std::optional<double> hora = numero(cboHSolar);
    if (densitat && hora)
        dte = m_consultes.dteTechos(tipus, *densitat, *hora);
    if (dte != 0)
        dte += correccioDTE();
    caixa("Calcul_DTE_Sostre");
    return dte;
}

// Without a zone the result is no value if the data is missing, or 0 if it is not, as with a blank
// location. Testing txtRTUS is enough for every enclosure because transmitancies() marks all the U
// fields at once.
std::optional<double> ModelGeneradors::Calcul_Transmitancia(int cerramiento)
{
    if (mZonaClimatica.isEmpty())
        return senseDades(txtRTUS) ? std::nullopt : std::optional<double>(0);
    ErrorScope scope;
    // U as the zone's table gives it: the temperature correction goes to the DTE.
    const double u = m_consultes.transmitancia(qint16(cerramiento), mZonaClimatica);
    caixa("Calcul_Transmitancia");
    return u;
}

// Refreshes the two looked up values of a wall; the gain is left to guanyParet, which reads them
// back from their fields.
void ModelGeneradors::dteIUParet(int i)
{
    escriuCarrega(txtRTDTEPa + i, Calcul_DTE_Paret(i));
    escriuCarrega(txtRTUPa + i, Calcul_Transmitancia(dades::cerramiento::Paret));
}

// The filtered text is stored before the lookup because Calcul_DTE_Paret reads the density from
// the field and not from an argument.
void ModelGeneradors::cboRTDEPa_Change(int i)
{
    setText(cboRTDEPa + i, FiltrarNumero(text(cboRTDEPa + i)));
    dteIUParet(i);
}

void ModelGeneradors::cboRTDEPa_Click(int i)
{
    dteIUParet(i);
}

// Sun and shade roofs have their own density lists, so the items change with the option.
void ModelGeneradors::optRTSolS_Click()
{
    setItems(cboRTDES, dades::densitatsSostre(true), true);
}

void ModelGeneradors::optRTOmbraS_Click()
{
    setItems(cboRTDES, dades::densitatsSostre(false), true);
}

void ModelGeneradors::cboRTDES_Click()
{
    escriuCarrega(txtRTDTES, Calcul_DTE_Sostre());
    escriuCarrega(txtRTUS, Calcul_Transmitancia(dades::cerramiento::Sostre));
}

// The three factors are read from the fields, so typed values count as well as looked up ones. If
// one is not a number, the previous gain stays.
void ModelGeneradors::guanyParet(int i)
{
    const std::optional<double> area = numero(txtRTSupPa + i);
    const std::optional<double> dte = numero(txtRTDTEPa + i);
    const std::optional<double> u = numero(txtRTUPa + i);
    if (area && dte && u)
        escriuCarrega(txtRTKcalPa + i, formules::guanyFila(*area, *dte, *u));
}

void ModelGeneradors::guanyPorta(int i)
{
    const std::optional<double> area = numero(txtRTSupPo + i);
    const std::optional<double> dte = numero(txtRTDTEPo + i);
    const std::optional<double> u = numero(txtRTUPo + i);
    if (area && dte && u)
        escriuCarrega(txtRTKcalPo + i, formules::guanyFila(*area, *dte, *u));
}

void ModelGeneradors::guanySostre()
{
    const std::optional<double> area = numero(txtRTSupS);
    const std::optional<double> dte = numero(txtRTDTES);
    const std::optional<double> u = numero(txtRTUS);
    if (area && dte && u)
        escriuCarrega(txtRTKcalS, formules::guanyFila(*area, *dte, *u));
}

// Adds walls, doors and roof in one pass. A field without a number adds nothing, and the total is
// written in any case.
void ModelGeneradors::totalRTransmisio()
{
    double total = 0;
    for (int i = 0; i < kFiles; ++i) {
        if (const std::optional<double> v = numero(txtRTKcalPa + i))
            total += *v;
        if (const std::optional<double> v = numero(txtRTKcalPo + i))
            total += *v;
    }
    if (const std::optional<double> v = numero(txtRTKcalS))
        total += *v;
    escriuCarrega(txtTotRT, total);
}

void ModelGeneradors::txtRTSupPa_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTSupPa + i);
    // DTE and U must be refreshed before the gain, which reads them. A change of area therefore
    // overwrites values typed into those two fields.
    dteIUParet(i);
    guanyParet(i);
    caixa("txtRTSupPa_Change");
}

// Does no lookup, so a DTE typed by the user is used as it is.
void ModelGeneradors::txtRTDTEPa_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTDTEPa + i);
    guanyParet(i);
    caixa("txtRTDTEPa_Change");
}

void ModelGeneradors::txtRTUPa_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTUPa + i);
    guanyParet(i);
    caixa("txtRTUPa_Change");
}

void ModelGeneradors::txtRTKcalPa_Change(int)
{
    ErrorScope scope;
    totalRTransmisio();
    caixa("txtRTKcalPa_Change");
}

void ModelGeneradors::txtRTSupPo_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTSupPo + i);
    // The door takes the DTE of the wall of its orientation; its U stays.
    escriuCarrega(txtRTDTEPo + i, Calcul_DTE_Paret(i));
    // Runs after the DTE is written, since it reads that field and would otherwise use the old
    // one.
    guanyPorta(i);
    caixa("txtRTSupPo_Change");
}

void ModelGeneradors::txtRTDTEPo_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTDTEPo + i);
    guanyPorta(i);
    caixa("txtRTDTEPo_Change");
}

// The door's U comes from its own field: dteIUParet fills only the wall's.
void ModelGeneradors::txtRTUPo_Change(int i)
{
    ErrorScope scope;
    buitACero(txtRTUPo + i);
    guanyPorta(i);
    caixa("txtRTUPo_Change");
}

void ModelGeneradors::txtRTKcalPo_Change(int)
{
    ErrorScope scope;
    totalRTransmisio();
    caixa("txtRTKcalPo_Change");
}

// A new roof area reuses the DTE and U already in their fields. They are looked up when a density
// is chosen, not here as for the walls.
void ModelGeneradors::txtRTSupS_Change()
{
    ErrorScope scope;
    buitACero(txtRTSupS);
    guanySostre();
    caixa("txtRTSupS_Change");
}

void ModelGeneradors::txtRTDTES_Change()
{
    ErrorScope scope;
    buitACero(txtRTDTES);
    guanySostre();
    caixa("txtRTDTES_Change");
}

void ModelGeneradors::txtRTUS_Change()
{
    ErrorScope scope;
    buitACero(txtRTUS);
    guanySostre();
    caixa("txtRTUS_Change");
}

void ModelGeneradors::txtRTKcalS_Change()
{
    ErrorScope scope;
    totalRTransmisio();
    caixa("txtRTKcalS_Change");
}

} // namespace vorlu::calc
