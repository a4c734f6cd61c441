#pragma once

#include "calc/thermal/CampsGeneradors.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlu::calc {

class ConsultesGeneradors;

// What a field is to the window that shows it.
enum class TipusCamp
{
    Text,   // text box
    Llista, // combo box: a text and a list of items
    Opcio,  // option button of a group
    Casella, // check box: state 0 clear, 1 ticked, 2 grey
    Etiqueta, // label: a text only
};

// The part of a field that changed.
enum class Aspecte
{
    Text,
    Items,
    Estat,
};

// Hears every change of a field, as it happens (before the field's handler runs).
class ObservadorGeneradors
{
public:
    virtual ~ObservadorGeneradors() = default;
    virtual void campCanviat(int id, Aspecte aspecte) = 0;
};

class ModelGeneradors;
// A field's handler; index is the element's index in its array, -1 for a single field.
using Handler = void (*)(ModelGeneradors&, int index);

struct Camp
{
    QString nom;
    int index = -1; // -1 when the field is not in an array
    TipusCamp tipus = TipusCamp::Text;
    QString text;
    QStringList items;
    int listIndex = -1; // the chosen item of a list, -1 when none
    int estat = 0;      // option: 1 selected; check box: 0, 1 or 2
    int grup = -1;      // option group
    Handler change = nullptr;
    Handler click = nullptr;
};

// The air-conditioning load calculation without its window: every field of the
// window by name and index, with its text, items or state and its handlers.
// Writing a text that differs runs the field's change handler at once, nested in
// the writer (handlers that write fields run the handlers of those fields in
// turn, so one edit ripples down to the effective total). The lookups go through
// the interface passed in; failure boxes and messages through the dialog service.
class ModelGeneradors
{
public:
    explicit ModelGeneradors(ConsultesGeneradors& consultes);
    ModelGeneradors(const ModelGeneradors&) = delete;
    ModelGeneradors& operator=(const ModelGeneradors&) = delete;

    // --- The registry ---
    int campCount() const { return int(m_camps.size()); }
    // The id of a field by its name and index (-1 for a single field); -1 when none.
    int id(const QString& nom, int index = -1) const;
    const Camp& camp(int id) const { return m_camps[size_t(id)]; }
    const QString& text(int id) const { return m_camps[size_t(id)].text; }
    const QStringList& items(int id) const { return m_camps[size_t(id)].items; }
    bool seleccionada(int id) const { return m_camps[size_t(id)].estat != 0; }
    int estat(int id) const { return m_camps[size_t(id)].estat; }

    // Typing or the program writing a text: stored, and when it differs from the
    // old text the change handler runs. A list's chosen item follows the text.
    void setText(int id, const QString& text);
    // Choosing item `item` of a list (0-based): its text is set without a change
    // event, then the list's Click runs.
    void triaItem(int id, int item);
    // Selecting an option: the others of its group are cleared; when it was not
    // selected already, its Click runs.
    void selecciona(int id);
    // Setting a check box's state; when it differs, its Click runs.
    void setEstat(int id, int estat);
    // Runs a field's Click as the user's click on it (the window's own buttons).
    void click(int id);

    // Replaces a list's items; its text is kept (emptied when buidaText).
    void setItems(int id, const QStringList& items, bool buidaText = false);

    void afegeixObservador(ObservadorGeneradors* observador);
    void treuObservador(ObservadorGeneradors* observador);

    // Handlers run so far (every change and click handler the registry ran).
    quint64 handlersExecutats() const { return m_handlers; }

    // --- Form variables ---
    qint16 mIdUbicacion = 0;
    qint16 mMes = 0;
    double mETDiaria = 0;
    QString mZonaClimatica;
    // The location's design maximum (summer exterior dry bulb), ºC; none without it.
    std::optional<double> mExtVerano;

    // --- Missing reference data ---
    // The one message naming what the reference data lacks for what the fields
    // ask: the location, its climate (its Temperaturas row and the four values
    // read), then the heat of each chosen activity at the interior temperature.
    // Empty when nothing is missing, and for what is not chosen yet (no location,
    // no activity, interior temperature 0). A lookup that cannot run counts as missing.
    const QString& dadesQueFalten() const { return m_dadesQueFalten; }
    // True for a field whose value stands on the missing data: it is left empty
    // and gives no number while the data is missing.
    bool senseDades(int id) const { return m_senseDades[size_t(id)]; }
    // A field's value as a number; nothing while it stands on missing data or
    // its text is no number.
    std::optional<double> resultat(int id) const;

    // The lists and defaults the window's load sets: the locations, every list,
    // the month number 1, the winter interior lists and the roof in the sun.
    // Reports into the caller's scope (a location table that cannot be read
    // too); false (and nothing filled) when the location list could not be read
    // or is empty.
    bool carregaLlistes();

    // --- General data, climate and recalculation ---
    void cboUbicacio_Click();
    void cboMes_Click();
    void optEstiu_Click();
    void optHivern_Click();
    void cboHSolar_Click();
    void cboIDA_Click();
    void cboTExterior_Change();
    void cboTInterior_Change();
    void cboTInterior_Click();
    void txtHRExt_Change();
    void cboHRInt_Change();
    void txtGRKExt_Change();
    void txtGRKInt_Change();
    void txtPersones_Change();
    void Calcul_Temperatures();
    // Absolute humidity, g/kg, of dry bulb T (ºC) and relative humidity HR (%),
    // to two decimals; 0 (and its box) when it does not come out.
    double Calcul_Humitat_Absoluta(double T, double HR);
    void Recalcular_Valors();

    // --- Solar radiation ---
    // Radiation of window row i, kcal/h per m²; 0 without a solar hour or a row.
    double Calcul_RadiacioSolar(int i);
    void chkRSMetalicF_Click(int i);
    void cboRSTVidre_Click(int i);
    void txtRSSupF_Change(int i);
    void txtRSRadF_Change(int i);
    void txtRSFactorF_Change(int i);
    void txtRSKcalF_Change(int i);
    void txtRSSupC_Change();
    void txtRSRadC_Change();
    void txtRSFactorC_Change();
    void txtRSKcalC_Change();

    // --- Exterior walls, doors and roof ---
    // DTE of wall row i and of the roof, K: the table's figure plus the
    // correction of the location's daily range and its design difference (design
    // maximum minus inside), the same at every hour; 0 when the table has no
    // figure; nothing while the climate it needs is missing.
    std::optional<double> Calcul_DTE_Paret(int i);
    std::optional<double> Calcul_DTE_Sostre();
    // U of an enclosure (1 walls, 2 floor, 3 roof and slab, 4 doors and glazing,
    // 5 partitions); nothing while the location's zone is missing.
    std::optional<double> Calcul_Transmitancia(int cerramiento);
    void cboRTDEPa_Change(int i);
    void cboRTDEPa_Click(int i);
    void optRTSolS_Click();
    void optRTOmbraS_Click();
    void cboRTDES_Click();
    void txtRTSupPa_Change(int i);
    void txtRTDTEPa_Change(int i);
    void txtRTUPa_Change(int i);
    void txtRTKcalPa_Change(int i);
    void txtRTSupPo_Change(int i);
    void txtRTDTEPo_Change(int i);
    void txtRTUPo_Change(int i);
    void txtRTKcalPo_Change(int i);
    void txtRTSupS_Change();
    void txtRTDTES_Change();
    void txtRTUS_Change();
    void txtRTKcalS_Change();

    // --- Transmission ---
    double Calcul_Guany(int tipus, int idMaterial);
    void cboTVidre_Click();
    void cboTParet_Click();
    void cboTTabic_Click();
    void cboTForjat_Click();
    void cboTTerra_Click();
    void txtTRSup_Change(int i);
    void txtTRGu_Change(int i);
    void txtTRU_Change(int i);
    void txtTRKcal_Change(int i);

    // --- Internal and latent heat, totals ---
    // Heat of one person, kcal/h: kind "S" sensible, anything else latent;
    // nothing while the table lacks it.
    std::optional<double> Calcul_CalorEmes(int actividad, const QString& tipus);
    void Calcular_Calor_Intern();
    void Calcular_Calor_Latent();
    void cboCIPer_Click(int i);
    void cboCLPer_Click(int i);
    void txtCIPersones_Change(int i);
    void txtCLPersones_Change(int i);
    void txtCICalor_Change(int i);
    void txtCLCalor_Change(int i);
    void txtCILlums_Change();
    void txtCIForca_Change();
    void txtCIAI_Change();
    void txtCIAV_Change();
    void txtTotCI_Change();
    void txtTotCL_Change();
    void txtTotCIE_Change();
    void txtTotCLE_Change();
    void txtTotGeneradors_Change();

private:
    void defineix();
    void afegeix(int id, const char* nom, int count, TipusCamp tipus, Handler change, Handler click,
                 const QString& text);
    void notifica(int id, Aspecte aspecte);
    // Ends a procedure that goes on past failed steps: the common box titled
    // "Funciones - " and the procedure's name when a failure is pending.
    static void caixa(const char* procediment);
    void executa(int id, Handler handler, const char* sufix);

    // Field reads and writes of the procedures.
    // The field's text as a number; no value (the failure reported) when it is none.
    // A typed-number input is read by the typed-number reader within its range;
    // a refused text is no value and reports nothing.
    std::optional<double> numero(int id) const;
    // As a 16-bit whole number (halves to even); beyond it, overflow reported.
    std::optional<qint16> enter(int id) const;
    bool buit(int id) const { return text(id).isEmpty(); }
    // An emptied input becomes "0" (its change handler runs again for it).
    void buitACero(int id);
    // Writes a value as plain number text, or formatted as a load; a value that is
    // not finite is reported and nothing is written. No value, or a field that
    // stands on missing data, is written as the empty text.
    void escriuPla(int id, std::optional<double> valor);
    void escriuCarrega(int id, std::optional<double> valor);
    // Finds what the reference data lacks and which fields stand on it; true
    // when that changed.
    bool actualitzaMancances();

    // Steps shared by several handlers.
    void guanyFinestra(int i);
    void guanyClaraboia();
    void totalRSolar();
    // CorreccionDTE of mETDiaria and the design difference (mExtVerano minus
    // the interior temperature); 0 without an interior temperature.
    double correccioDTE();
    void dteIUParet(int i);
    void guanyParet(int i);
    void guanyPorta(int i);
    void guanySostre();
    void totalRTransmisio();
    void aplicaTipus(int fila);
    void filaTransmissio(int i);
    void totalTransmissio();
    void comprovaPersones(int base, int i);
    void calorGrup(int persones, int calor, int kcal, int i);
    void factorSeguretat(int total, int fs, int efectiu);
    void totalEfectiu();
    void humitatDe(int bulbSec, int humitatRelativa, int desti);
    void diferencia(int a, int b, int desti);

    ConsultesGeneradors& m_consultes;
    std::vector<Camp> m_camps;
    std::vector<ObservadorGeneradors*> m_observadors;
    quint64 m_handlers = 0;
    QString m_dadesQueFalten;
    std::vector<bool> m_senseDades;
};

} // namespace vorlu::calc
