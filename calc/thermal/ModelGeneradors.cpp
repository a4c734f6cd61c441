/*
 * Models the calculation window as a flat table of fields, each with its text, state and handlers,
 * and leaves the display to observers. A write stores the value, notifies the observers and then
 * runs the field's handler, which may write further fields, so one input spreads through rows and
 * totals by nested calls. Writing a text that is already there does nothing, which is what lets
 * these cascades settle. The lists must be loaded after construction. Values resting on missing
 * data are kept as empty text and read as no value.
 */
#include "calc/thermal/ModelGeneradors.h"

#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/NumerosGeneradors.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/error/ScopeOpen.h"
#include "platform/vb/VbNumber.h"

#include <algorithm>
#include <cmath>

namespace vorlu::calc {

using namespace camp;

namespace {

// A handler that takes the element's index.
#define HI(call) [](ModelGeneradors& m, int i) { m.call(i); }
// A handler of a single field.
#define H0(call) [](ModelGeneradors& m, int) { m.call(); }

const QString kZero = QStringLiteral("0");

} // namespace

// The table must be complete before use, since other methods index it by id without a bounds
// check. m_senseDades holds one flag per field under the same ids.
ModelGeneradors::ModelGeneradors(ConsultesGeneradors& consultes) : m_consultes(consultes)
{
    defineix();
    m_senseDades.assign(size_t(kCount), false);
}

// Adds count consecutive fields that share a name, type, handlers and starting text. Three fields
// added at id 40 get ids 40 to 42 and indexes 0 to 2; a field on its own gets index -1, which is
// also what its handler receives.
void ModelGeneradors::afegeix(int id, const char* nom, int count, TipusCamp tipus, Handler change,
                              Handler click, const QString& text)
{
    // The ids of CampsGeneradors.h follow this table's order.
    if (id != int(m_camps.size()))
        qFatal("Field %s out of order", nom);
    // Fields are filled in directly, so building the table notifies nobody and runs no handler.
    for (int i = 0; i < count; ++i) {
        Camp c;
        c.nom = QString::fromUtf8(nom);
        c.index = count > 1 ? i : -1;
        c.tipus = tipus;
        c.text = text;
        c.change = change;
        c.click = click;
        m_camps.push_back(std::move(c));
    }
}

// The first handler of each row runs when setText changes the text, the second when the user picks
// or clicks. A null handler means that the event changes only the field itself. A row moved here
// must move in the id list too, or construction aborts.
void ModelGeneradors::defineix()
{
    using T = TipusCamp;
    const QString buit;
    m_camps.reserve(kCount);
    // General data
    afegeix(cboUbicacio, "cboUbicacio", 1, T::Llista, H0(cboUbicacio_Click), H0(cboUbicacio_Click), buit);
    // With no change handler, writing the month as text triggers nothing; only a pick does.
    afegeix(cboMes, "cboMes", 1, T::Llista, nullptr, H0(cboMes_Click), buit);
    afegeix(cboIDA, "cboIDA", 1, T::Llista, nullptr, H0(cboIDA_Click), buit);
    afegeix(lblIDA, "lblIDA", 1, T::Etiqueta, nullptr, nullptr, buit);
    afegeix(cboHSolar, "cboHSolar", 1, T::Llista, H0(cboHSolar_Click), H0(cboHSolar_Click), buit);
    // Emptying this field puts "0" back. That write calls the handler again, which finds text and
    // stops.
    afegeix(txtSuperficie, "txtSuperficie", 1, T::Text, [](ModelGeneradors& m, int) { m.buitACero(txtSuperficie); },
            nullptr, kZero);
    afegeix(txtVolumen, "txtVolumen", 1, T::Text, [](ModelGeneradors& m, int) { m.buitACero(txtVolumen); },
            nullptr, kZero);
    afegeix(txtPersones, "txtPersones", 1, T::Text, H0(txtPersones_Change), nullptr, kZero);
    // Recalcular_Valors also serves txtBSDif and txtGRKDif, so a change in any of these three
    // starts the same recalculation.
    afegeix(txtM3HPers, "txtM3HPers", 1, T::Text, H0(Recalcular_Valors), nullptr, kZero);
    afegeix(cboTExterior, "cboTExterior", 1, T::Llista, H0(cboTExterior_Change), H0(cboTExterior_Change), kZero);
    afegeix(txtHRExt, "txtHRExt", 1, T::Text, H0(txtHRExt_Change), nullptr, kZero);
    afegeix(txtGRKExt, "txtGRKExt", 1, T::Text, H0(txtGRKExt_Change), nullptr, kZero);
    // Unlike the exterior temperature, written text and a picked item have different handlers
    // here.
    afegeix(cboTInterior, "cboTInterior", 1, T::Llista, H0(cboTInterior_Change), H0(cboTInterior_Click), kZero);
    afegeix(cboHRInt, "cboHRInt", 1, T::Llista, H0(cboHRInt_Change), H0(cboHRInt_Change), kZero);
    afegeix(txtGRKInt, "txtGRKInt", 1, T::Text, H0(txtGRKInt_Change), nullptr, kZero);
    afegeix(txtBSDif, "txtBSDif", 1, T::Text, H0(Recalcular_Valors), nullptr, kZero);
    afegeix(txtHRDif, "txtHRDif", 1, T::Text, nullptr, nullptr, kZero);
    afegeix(txtGRKDif, "txtGRKDif", 1, T::Text, H0(Recalcular_Valors), nullptr, kZero);
    afegeix(optEstiu, "optEstiu", 1, T::Opcio, nullptr, H0(optEstiu_Click), buit);
    afegeix(optHivern, "optHivern", 1, T::Opcio, nullptr, H0(optHivern_Click), buit);
    // Solar radiation
    afegeix(chkRSMetalicF, "chkRSMetalicF", kFiles, T::Casella, nullptr, HI(chkRSMetalicF_Click), buit);
    afegeix(cboRSTVidre, "cboRSTVidre", kFiles, T::Llista, HI(cboRSTVidre_Click), HI(cboRSTVidre_Click), buit);
    afegeix(txtRSSupF, "txtRSSupF", kFiles, T::Text, HI(txtRSSupF_Change), nullptr, kZero);
    afegeix(txtRSRadF, "txtRSRadF", kFiles, T::Text, HI(txtRSRadF_Change), nullptr, kZero);
    afegeix(txtRSFactorF, "txtRSFactorF", kFiles, T::Text, HI(txtRSFactorF_Change), nullptr, kZero);
    afegeix(txtRSKcalF, "txtRSKcalF", kFiles, T::Text, HI(txtRSKcalF_Change), nullptr, kZero);
    afegeix(txtRSSupC, "txtRSSupC", 1, T::Text, H0(txtRSSupC_Change), nullptr, kZero);
    // The skylight's radiation and factor start from the constants in dades, not from 0.
    afegeix(txtRSRadC, "txtRSRadC", 1, T::Text, H0(txtRSRadC_Change), nullptr, dades::kRadiacioClaraboia);
    afegeix(txtRSFactorC, "txtRSFactorC", 1, T::Text, H0(txtRSFactorC_Change), nullptr, dades::kFactorClaraboia);
    afegeix(txtRSKcalC, "txtRSKcalC", 1, T::Text, H0(txtRSKcalC_Change), nullptr, kZero);
    // The three page totals txtTotRS, txtTotRT and txtTotT lead to Calcular_Calor_Intern, which is
    // how a change in a row reaches the internal heat.
    afegeix(txtTotRS, "txtTotRS", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    // Exterior walls, doors and roof
    afegeix(cboRTDEPa, "cboRTDEPa", kFiles, T::Llista, HI(cboRTDEPa_Change), HI(cboRTDEPa_Click), buit);
    afegeix(txtRTSupPa, "txtRTSupPa", kFiles, T::Text, HI(txtRTSupPa_Change), nullptr, kZero);
    afegeix(txtRTDTEPa, "txtRTDTEPa", kFiles, T::Text, HI(txtRTDTEPa_Change), nullptr, kZero);
    afegeix(txtRTUPa, "txtRTUPa", kFiles, T::Text, HI(txtRTUPa_Change), nullptr, kZero);
    afegeix(txtRTKcalPa, "txtRTKcalPa", kFiles, T::Text, HI(txtRTKcalPa_Change), nullptr, kZero);
    afegeix(txtRTSupPo, "txtRTSupPo", kFiles, T::Text, HI(txtRTSupPo_Change), nullptr, kZero);
    afegeix(txtRTDTEPo, "txtRTDTEPo", kFiles, T::Text, HI(txtRTDTEPo_Change), nullptr, kZero);
    afegeix(txtRTUPo, "txtRTUPo", kFiles, T::Text, HI(txtRTUPo_Change), nullptr, kZero);
    afegeix(txtRTKcalPo, "txtRTKcalPo", kFiles, T::Text, HI(txtRTKcalPo_Change), nullptr, kZero);
    afegeix(optRTSolS, "optRTSolS", 1, T::Opcio, nullptr, H0(optRTSolS_Click), buit);
    afegeix(optRTOmbraS, "optRTOmbraS", 1, T::Opcio, nullptr, H0(optRTOmbraS_Click), buit);
    afegeix(cboRTDES, "cboRTDES", 1, T::Llista, nullptr, H0(cboRTDES_Click), buit);
    afegeix(txtRTSupS, "txtRTSupS", 1, T::Text, H0(txtRTSupS_Change), nullptr, kZero);
    afegeix(txtRTDTES, "txtRTDTES", 1, T::Text, H0(txtRTDTES_Change), nullptr, kZero);
    afegeix(txtRTUS, "txtRTUS", 1, T::Text, H0(txtRTUS_Change), nullptr, kZero);
    afegeix(txtRTKcalS, "txtRTKcalS", 1, T::Text, H0(txtRTKcalS_Change), nullptr, kZero);
    afegeix(txtTotRT, "txtTotRT", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    // Transmission
    afegeix(cboTVidre, "cboTVidre", 1, T::Llista, H0(cboTVidre_Click), H0(cboTVidre_Click), buit);
    afegeix(cboTParet, "cboTParet", 1, T::Llista, H0(cboTParet_Click), H0(cboTParet_Click), buit);
    afegeix(cboTTabic, "cboTTabic", 1, T::Llista, H0(cboTTabic_Click), H0(cboTTabic_Click), buit);
    afegeix(cboTForjat, "cboTForjat", 1, T::Llista, H0(cboTForjat_Click), H0(cboTForjat_Click), buit);
    afegeix(cboTTerra, "cboTTerra", 1, T::Llista, H0(cboTTerra_Click), H0(cboTTerra_Click), buit);
    afegeix(txtTRSup, "txtTRSup", kTransmissio, T::Text, HI(txtTRSup_Change), nullptr, kZero);
    afegeix(txtTRGu, "txtTRGu", kTransmissio, T::Text, HI(txtTRGu_Change), nullptr, kZero);
    afegeix(txtTRU, "txtTRU", kTransmissio, T::Text, HI(txtTRU_Change), nullptr, kZero);
    afegeix(txtTRKcal, "txtTRKcal", kTransmissio, T::Text, HI(txtTRKcal_Change), nullptr, kZero);
    afegeix(txtTotT, "txtTotT", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    // Internal heat
    afegeix(cboCIPer, "cboCIPer", kGrups, T::Llista, HI(cboCIPer_Click), HI(cboCIPer_Click), buit);
    afegeix(txtCIPersones, "txtCIPersones", kGrups, T::Text, HI(txtCIPersones_Change), nullptr, kZero);
    afegeix(txtCICalor, "txtCICalor", kGrups, T::Text, HI(txtCICalor_Change), nullptr, kZero);
    afegeix(txtCIKcal, "txtCIKcal", kGrups, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    afegeix(txtCILlums, "txtCILlums", 1, T::Text, H0(txtCILlums_Change), nullptr, kZero);
    afegeix(txtCIKcalLlums, "txtCIKcalLlums", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    // The field name carries the ç that the id constant lacks, so a lookup by name must use
    // "txtCIForça".
    afegeix(txtCIForca, "txtCIForça", 1, T::Text, H0(txtCIForca_Change), nullptr, kZero);
    afegeix(txtCIKcalForca, "txtCIKcalForça", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    afegeix(txtCIAI, "txtCIAI", 1, T::Text, H0(txtCIAI_Change), nullptr, kZero);
    afegeix(txtCIKcalAI, "txtCIKcalAI", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    afegeix(txtCIAV, "txtCIAV", 1, T::Text, H0(txtCIAV_Change), nullptr, kZero);
    afegeix(txtCIKcalAV, "txtCIKcalAV", 1, T::Text, H0(Calcular_Calor_Intern), nullptr, kZero);
    afegeix(txtTotCI, "txtTotCI", 1, T::Text, H0(txtTotCI_Change), nullptr, kZero);
    afegeix(txtFSCI, "txtFSCI", 1, T::Text, nullptr, nullptr, kZero);
    afegeix(txtTotCIE, "txtTotCIE", 1, T::Text, H0(txtTotCIE_Change), nullptr, kZero);
    // Latent heat
    afegeix(cboCLPer, "cboCLPer", kGrups, T::Llista, HI(cboCLPer_Click), HI(cboCLPer_Click), buit);
    afegeix(txtCLPersones, "txtCLPersones", kGrups, T::Text, HI(txtCLPersones_Change), nullptr, kZero);
    afegeix(txtCLCalor, "txtCLCalor", kGrups, T::Text, HI(txtCLCalor_Change), nullptr, kZero);
    afegeix(txtCLKcal, "txtCLKcal", kGrups, T::Text, H0(Calcular_Calor_Latent), nullptr, kZero);
    // Unlike txtCIAI and txtCIAV, the two latent air flows have no handler, so writing one
    // recalculates nothing by itself.
    afegeix(txtCLAI, "txtCLAI", 1, T::Text, nullptr, nullptr, kZero);
    afegeix(txtCLKcalAI, "txtCLKcalAI", 1, T::Text, H0(Calcular_Calor_Latent), nullptr, kZero);
    afegeix(txtCLAV, "txtCLAV", 1, T::Text, nullptr, nullptr, kZero);
    afegeix(txtCLKcalAV, "txtCLKcalAV", 1, T::Text, H0(Calcular_Calor_Latent), nullptr, kZero);
    afegeix(txtTotCL, "txtTotCL", 1, T::Text, H0(txtTotCL_Change), nullptr, kZero);
    afegeix(txtFSCL, "txtFSCL", 1, T::Text, nullptr, nullptr, kZero);
    afegeix(txtTotCLE, "txtTotCLE", 1, T::Text, H0(txtTotCLE_Change), nullptr, kZero);
    // Effective total load
    afegeix(txtTotGeneradors, "txtTotGeneradors", 1, T::Text, H0(txtTotGeneradors_Change), nullptr, kZero);
    afegeix(txtTotGeneradorsKw, "txtTotGeneradorsKw", 1, T::Text, nullptr, nullptr, kZero);
    // Together with the order check in afegeix, this guarantees that ids 0 to kCount - 1 are
    // valid, which the loops over the table rely on.
    if (int(m_camps.size()) != kCount)
        qFatal("Field table incomplete");

    // The two option groups and the options selected as designed.
    m_camps[optEstiu].grup = m_camps[optHivern].grup = 0;
    m_camps[optRTSolS].grup = m_camps[optRTOmbraS].grup = 1;
    m_camps[optHivern].estat = 1;
    m_camps[optRTSolS].estat = 1;
}

// The first field with the name is the start of its run, so index is added to its id. An index
// given for a single field, or left out for a repeated one, gives -1.
int ModelGeneradors::id(const QString& nom, int index) const
{
    for (int k = 0; k < kCount; ++k) {
        const Camp& c = m_camps[size_t(k)];
        if (c.nom != nom)
            continue;
        if (c.index == -1)
            return index == -1 ? k : -1;
        // Comparing the name again catches an index past the end of the run, which would otherwise
        // land on the next field.
        return index >= 0 && k + index < kCount && m_camps[size_t(k + index)].nom == nom ? k + index : -1;
    }
    return -1;
}

void ModelGeneradors::notifica(int id, Aspecte aspecte)
{
    // Walks the list itself, so an observer must not add or remove observers from inside
    // campCanviat.
    for (ObservadorGeneradors* o : m_observadors)
        o->campCanviat(id, aspecte);
}

void ModelGeneradors::afegeixObservador(ObservadorGeneradors* observador)
{
    // Only the pointer is stored; an observer must be removed before it is destroyed.
    m_observadors.push_back(observador);
}

void ModelGeneradors::treuObservador(ObservadorGeneradors* observador)
{
    m_observadors.erase(std::remove(m_observadors.begin(), m_observadors.end(), observador), m_observadors.end());
}

void ModelGeneradors::caixa(const char* procediment)
{
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - ") + QString::fromUtf8(procediment));
}

// Runs a field's handler, if it has one, and decides who reports a failure. Inside an open scope
// the failure is left to that scope's owner, so a cascade of nested handlers does not show a box
// at each level.
void ModelGeneradors::executa(int id, Handler handler, const char* sufix)
{
    if (!handler)
        return;
    ++m_handlers;
    const int index = m_camps[size_t(id)].index;
    if (anyErrorScopeOpen()) {
        handler(*this, index);
        return;
    }
    // Set off by the user: a handler without a failure box of its own ends in
    // the common box under its own name.
    ErrorScope scope;
    handler(*this, index);
    // Must come while the scope is still open. The title is built from field and event, for
    // example "Funciones - cboMes_Click".
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - ") + m_camps[size_t(id)].nom + QLatin1String(sufix));
}

// The central write for typed and calculated text. The new text is stored before anyone is told,
// so observers and handlers already read it.
void ModelGeneradors::setText(int id, const QString& text)
{
    Camp& c = m_camps[size_t(id)];
    // Ends the cascades: a recalculation that yields the same text goes no further.
    if (c.text == text)
        return;
    c.text = text;
    if (c.tipus == TipusCamp::Llista)
        c.listIndex = int(c.items.indexOf(text));
    notifica(id, Aspecte::Text);
    executa(id, c.change, "_Change");
}

// Unlike setText, this runs the click handler and not the change handler, and does so even when
// the same item is picked again. An item out of range is ignored.
void ModelGeneradors::triaItem(int id, int item)
{
    Camp& c = m_camps[size_t(id)];
    if (item < 0 || item >= c.items.size())
        return;
    c.listIndex = item;
    if (c.text != c.items[item]) {
        c.text = c.items[item];
        notifica(id, Aspecte::Text);
    }
    executa(id, c.click, "_Click");
}

// Selecting an option that is already selected does nothing, not even its click handler.
void ModelGeneradors::selecciona(int id)
{
    Camp& c = m_camps[size_t(id)];
    if (c.estat != 0)
        return;
    // The others in the group are cleared first, so observers never see two selected. Their click
    // handlers do not run; only the new choice acts.
    for (int k = 0; k < kCount; ++k) {
        Camp& other = m_camps[size_t(k)];
        if (k != id && other.tipus == TipusCamp::Opcio && other.grup == c.grup && other.estat != 0) {
            other.estat = 0;
            notifica(k, Aspecte::Estat);
        }
    }
    c.estat = 1;
    notifica(id, Aspecte::Estat);
    executa(id, c.click, "_Click");
}

// The click handler runs whether the user or the code changed the state, but not when it stays the
// same.
void ModelGeneradors::setEstat(int id, int estat)
{
    Camp& c = m_camps[size_t(id)];
    if (c.estat == estat)
        return;
    c.estat = estat;
    notifica(id, Aspecte::Estat);
    executa(id, c.click, "_Click");
}

void ModelGeneradors::click(int id)
{
    Camp& c = m_camps[size_t(id)];
    switch (c.tipus) {
    case TipusCamp::Opcio:
        selecciona(id);
        break;
    case TipusCamp::Casella:
        // Any state other than 0 turns to 0, and 0 turns to 1.
        setEstat(id, c.estat == 0 ? 1 : 0);
        break;
    default:
        executa(id, c.click, "_Click");
        break;
    }
}

// Replaces the items without running any handler, even when buidaText empties the text, so the
// caller must start whatever recalculation is needed.
void ModelGeneradors::setItems(int id, const QStringList& items, bool buidaText)
{
    Camp& c = m_camps[size_t(id)];
    c.items = items;
    notifica(id, Aspecte::Items);
    if (buidaText && !c.text.isEmpty()) {
        c.text.clear();
        notifica(id, Aspecte::Text);
    }
    // Searched again because the old position referred to the previous items.
    c.listIndex = int(c.items.indexOf(c.text));
}

// The quiet reading: text that is no number gives no value and reports nothing, whereas numero
// reports it.
std::optional<double> ModelGeneradors::resultat(int id) const
{
    if (senseDades(id))
        return std::nullopt;
    return vb::parseNumber(text(id));
}

std::optional<double> ModelGeneradors::numero(int id) const
{
    // Standing on missing data: no value, and the message says why.
    if (senseDades(id))
        return std::nullopt;
    const QString& t = text(id);
    // A typed input the user must mend: no value and no box (its box is marked).
    if (const EntradaNumero* e = entradaNumero(id))
        return textRefusat(*e, t) ? std::nullopt : vb::llegirNumero(t);
    if (const std::optional<double> v = vb::parseNumber(t))
        return v;
    vb::CDbl(t); // reports why it is no number
    return std::nullopt;
}

// Reads a field as a 16-bit integer. Input fields go through numero first, so their typing rules
// apply before the conversion; other fields are converted straight from their text. A failed
// conversion gives no value.
std::optional<qint16> ModelGeneradors::enter(int id) const
{
    qint16 v = 0;
    const QString& t = text(id);
    if (entradaNumero(id)) {
        const std::optional<double> d = numero(id);
        if (!d || !forwardingFailure([&] { v = vb::CInt(*d); }))
            return std::nullopt;
        return v;
    }
    if (!forwardingFailure([&] { v = vb::CInt(t); }))
        return std::nullopt;
    return v;
}

// A field standing on missing data stays empty, since a 0 there would pass for a real result.
void ModelGeneradors::buitACero(int id)
{
    if (buit(id) && !senseDades(id))
        setText(id, kZero);
}

// Writes a number without a mask: 1234.5 becomes 1234,5, where escriuCarrega writes 1.234,50. No
// value, or missing data, empties the field, and that empty text spreads through its change
// handler like any other.
void ModelGeneradors::escriuPla(int id, std::optional<double> valor)
{
    if (!valor || senseDades(id)) {
        setText(id, QString());
        return;
    }
    // An infinite or undefined result raises overflow and leaves the field's previous text in
    // place.
    if (!std::isfinite(*valor)) {
        raiseRuntimeError(err::Overflow);
        return;
    }
    setText(id, vb::CStr(*valor));
}

// Follows the same rules as escriuPla but rounds to the two decimals of the load mask, so later
// steps that read this text work with the rounded load.
void ModelGeneradors::escriuCarrega(int id, std::optional<double> valor)
{
    if (!valor || senseDades(id)) {
        setText(id, QString());
        return;
    }
    if (!std::isfinite(*valor)) {
        raiseRuntimeError(err::Overflow);
        return;
    }
    setText(id, formules::textCarrega(*valor));
}

// Fills the lists and brings the model to its starting state. It returns false when there are no
// locations, whether the table is empty or could not be read, and then no list has been touched.
bool ModelGeneradors::carregaLlistes()
{
    QStringList ubicacions;
    // A location table that cannot be read ends the load; its failure goes to
    // the caller (the load's box).
    forwardingFailure([&] { ubicacions = m_consultes.llistaUbicacions(); });
    if (ubicacions.isEmpty())
        return false;
    setItems(cboUbicacio, ubicacions);
    setItems(cboMes, dades::mesos());
    setItems(cboIDA, dades::nomsIDA());
    setItems(cboHSolar, dades::horesSolars());
    setItems(cboHRInt, dades::hrInteriorsInicials());
    const QStringList vidres = dades::nomsVidre();
    for (int i = 0; i < kFiles; ++i)
        setItems(cboRSTVidre + i, vidres);
    setItems(cboTExterior, dades::temperaturesExteriors());
    for (int i = 0; i < kFiles; ++i)
        setItems(cboRTDEPa + i, dades::densitatsParet());
    for (int f = 0; f < kTransmissio; ++f)
        setItems(cboTVidre + f, dades::filesTransmissio()[size_t(f)].tipus);
    for (int i = 0; i < kGrups; ++i) {
        setItems(cboCIPer + i, dades::activitats());
        setItems(cboCLPer + i, dades::activitats());
    }
    mMes = 1;
    // Called directly because defineix already marked both options as selected, and selecciona
    // would return without running their handlers.
    optHivern_Click();
    optRTSolS_Click();
    return true;
}

} // namespace vorlu::calc
