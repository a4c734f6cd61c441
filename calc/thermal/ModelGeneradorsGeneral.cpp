// General data of the space: location and climate, period and season, air
// quality, the conditions grid, and the full recalculation.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu::calc {

using namespace camp;

// The climate must be loaded before the recalculation, which reads the daily range, zone and
// design maximum it stores. The id is 0 until the lookup returns.
void ModelGeneradors::cboUbicacio_Click()
{
    mIdUbicacion = 0;
    mIdUbicacion = m_consultes.ubicacion(text(cboUbicacio));
    Calcul_Temperatures();
    Recalcular_Valors();
}

// Reloads the location's climate into the form variables and writes the outdoor conditions from
// it. Earlier values are cleared first so that none from another location can remain.
void ModelGeneradors::Calcul_Temperatures()
{
    mETDiaria = 0;
    mZonaClimatica.clear();
    mExtVerano.reset();
    setText(txtHRExt, QStringLiteral("0"));
    const Clima clima = m_consultes.temperaturas(mIdUbicacion);
    mExtVerano = clima.extVerano;
    mETDiaria = clima.etDiaria.value_or(0);
    mZonaClimatica = clima.zonaClimatica;
    // Must come after the climate variables are set, since it judges them, and before the writes
    // below, which leave fields standing on missing data empty.
    actualitzaMancances();
    escriuPla(txtHRExt, clima.hrExtVerano.value_or(0));
    double t = clima.extVerano.value_or(0);
    if (!buit(cboHSolar)) {
        // An hour off the list is refused: no correction.
        if (const std::optional<double> hora = numero(cboHSolar))
            t += m_consultes.correccionTE(mETDiaria, *hora);
    }
    // Written after the humidity, so the change handler works out the absolute humidity from the
    // new pair of values.
    escriuPla(cboTExterior, t);
}

void ModelGeneradors::cboMes_Click()
{
    mMes = qint16(dades::numeroMes(text(cboMes)));
    // The season's Click runs only when the season really changes, and it then replaces the
    // interior temperatures and empties the chosen one.
    selecciona(dades::mesEstiu(mMes) ? optEstiu : optHivern);
    // Called directly because a month within the same season runs no option Click; the interior
    // humidity is therefore reset to 0 at every choice of month.
    cboTInterior_Click();
    Calcul_Temperatures();
    Recalcular_Valors();
}

// The list is replaced and its text emptied, as a winter temperature need not exist in summer. The
// Click then turns the empty text into 0 and rebuilds the humidity list for the new season.
void ModelGeneradors::optEstiu_Click()
{
    setItems(cboTInterior, dades::temperaturesInteriors(true), true);
    cboTInterior_Click();
}

void ModelGeneradors::optHivern_Click()
{
    setItems(cboTInterior, dades::temperaturesInteriors(false), true);
    cboTInterior_Click();
}

void ModelGeneradors::cboHSolar_Click()
{
    Calcul_Temperatures();
    Recalcular_Valors();
}

// Takes the description and the flow per person from the first class with the chosen name. A text
// matching no class leaves both as they were, and the recalculation runs either way.
void ModelGeneradors::cboIDA_Click()
{
    for (const dades::ClasseIDA& c : dades::classesIDA()) {
        if (c.nom == text(cboIDA)) {
            setText(lblIDA, c.descripcio);
            setText(txtM3HPers, c.caudal);
            break;
        }
    }
    Recalcular_Valors();
}

// Keeps the sign of a minus b: 35 outside and 24 inside give 11, while 2 and 21 give -19. If
// either text cannot be read, the earlier difference stays.
void ModelGeneradors::diferencia(int a, int b, int desti)
{
    const std::optional<double> x = numero(a);
    const std::optional<double> y = numero(b);
    if (x && y)
        escriuPla(desti, *x - *y);
}

void ModelGeneradors::humitatDe(int bulbSec, int humitatRelativa, int desti)
{
    const std::optional<double> t = numero(bulbSec);
    const std::optional<double> hr = numero(humitatRelativa);
    if (t && hr)
        escriuPla(desti, Calcul_Humitat_Absoluta(*t, *hr));
}

void ModelGeneradors::cboTExterior_Change()
{
    ErrorScope scope;
    buitACero(cboTExterior);
    diferencia(cboTExterior, cboTInterior, txtBSDif);
    humitatDe(cboTExterior, txtHRExt, txtGRKExt);
    caixa("cboTExterior_Change");
}

void ModelGeneradors::cboTInterior_Change()
{
    ErrorScope scope;
    buitACero(cboTInterior);
    // The activities' heat is looked up at the interior temperature.
    if (actualitzaMancances())
        Recalcular_Valors();
    diferencia(cboTExterior, cboTInterior, txtBSDif);
    humitatDe(cboTInterior, cboHRInt, txtGRKInt);
    caixa("cboTInterior_Change");
}

void ModelGeneradors::txtHRExt_Change()
{
    ErrorScope scope;
    buitACero(txtHRExt);
    diferencia(txtHRExt, cboHRInt, txtHRDif);
    humitatDe(cboTExterior, txtHRExt, txtGRKExt);
    caixa("txtHRExt_Change");
}

void ModelGeneradors::cboHRInt_Change()
{
    ErrorScope scope;
    buitACero(cboHRInt);
    diferencia(txtHRExt, cboHRInt, txtHRDif);
    humitatDe(cboTInterior, cboHRInt, txtGRKInt);
    caixa("cboHRInt_Change");
}

void ModelGeneradors::txtGRKExt_Change()
{
    ErrorScope scope;
    diferencia(txtGRKExt, txtGRKInt, txtGRKDif);
    caixa("txtGRKExt_Change");
}

void ModelGeneradors::txtGRKInt_Change()
{
    ErrorScope scope;
    diferencia(txtGRKExt, txtGRKInt, txtGRKDif);
    caixa("txtGRKInt_Change");
}

// Choosing an item sets the text without a change event, so the change handler is called by hand
// here.
void ModelGeneradors::cboTInterior_Click()
{
    cboTInterior_Change();
    // This single 0 remains as the whole list when the temperature cannot be read as a whole
    // number.
    QStringList rh{QStringLiteral("0")};
    if (const std::optional<qint16> t = enter(cboTInterior))
        rh = dades::hrInteriors(*t, seleccionada(optEstiu));
    setItems(cboHRInt, rh);
    // setItems keeps the old text, which may not belong to the new list, so it is set to 0
    // explicitly.
    setText(cboHRInt, QStringLiteral("0"));
}

void ModelGeneradors::txtPersones_Change()
{
    buitACero(txtPersones);
    Recalcular_Valors();
}

// When the formula gives no value an overflow is raised for the box, and the caller still receives
// 0 to write.
double ModelGeneradors::Calcul_Humitat_Absoluta(double T, double HR)
{
    ErrorScope scope;
    double a = 0;
    if (const std::optional<double> v = formules::humitatAbsoluta(T, HR))
        a = *v;
    else
        raiseRuntimeError(err::Overflow);
    caixa("Calcul_Humitat_Absoluta");
    return a;
}

// Rewrites the derived fields from the current texts, in dependency order. Most writes run change
// handlers in turn, but only where the text differs, which is what lets the nested updates come to
// rest.
void ModelGeneradors::Recalcular_Valors()
{
    ErrorScope scope;
    for (int i = 0; i < kFiles; ++i) {
        escriuPla(txtRSRadF + i, Calcul_RadiacioSolar(i));
        escriuCarrega(txtRTDTEPa + i, Calcul_DTE_Paret(i));
        escriuCarrega(txtRTUPa + i, Calcul_Transmitancia(dades::cerramiento::Paret));
        // A door takes the DTE of the wall of its orientation.
        if (text(txtRTSupPo + i) != QLatin1String("0"))
            setText(txtRTDTEPo + i, text(txtRTDTEPa + i));
        escriuCarrega(txtRTUPo + i, Calcul_Transmitancia(dades::cerramiento::PortaVidre));
    }
    escriuCarrega(txtRTDTES, Calcul_DTE_Sostre());
    escriuCarrega(txtRTUS, Calcul_Transmitancia(dades::cerramiento::Sostre));

    // The choices have not changed, so no event would run these handlers; they are called to renew
    // the figures that depend on climate.
    cboTVidre_Click();
    cboTParet_Click();
    cboTTabic_Click();
    cboTForjat_Click();
    cboTTerra_Click();

    for (int i = 0; i < kGrups; ++i) {
        // This usually runs the latent Click too, through triaItem; the call after it covers
        // groups whose activity is not an item of the list.
        cboCIPer_Click(i);
        cboCLPer_Click(i);
    }

    // Outdoor air, m³/h: both flows are persons × m³/h per person; each step
    // reads the texts the steps before it wrote.
    const auto cabal = [this](int desti) {
        const std::optional<qint16> p = enter(txtPersones);
        const std::optional<double> r = numero(txtM3HPers);
        if (p && r)
            escriuCarrega(desti, formules::cabalAire(*p, *r));
    };
    const auto carrega = [this](int aire, int dif, int desti, double (*formula)(double, double)) {
        const std::optional<double> a = numero(aire);
        const std::optional<double> d = numero(dif);
        if (a && d)
            escriuCarrega(desti, formula(*a, *d));
    };
    cabal(txtCIAI);
    cabal(txtCIAV);
    // Written even though a changed flow already ran its handler: when only the temperature
    // difference moved, the flow's text is the same and no handler runs.
    carrega(txtCIAI, txtBSDif, txtCIKcalAI, formules::sensibleInfiltracio);
    carrega(txtCIAV, txtBSDif, txtCIKcalAV, formules::sensibleVentilacio);
    cabal(txtCLAI);
    cabal(txtCLAV);
    // The latent loads use the difference in absolute humidity where the sensible ones use the
    // dry-bulb difference.
    carrega(txtCLAI, txtGRKDif, txtCLKcalAI, formules::latentInfiltracio);
    carrega(txtCLAV, txtGRKDif, txtCLKcalAV, formules::latentVentilacio);
    caixa("Recalcular_Valors");
}

} // namespace vorlu::calc
