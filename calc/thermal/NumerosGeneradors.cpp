/*
 * Describes each numeric input of the generator window in one table: its accepted range, whether
 * it may be blank, its name for messages and the result it feeds. The table is built on first use
 * and then shared, and entradaNumero finds an entry by field id. textRefusat applies an entry to a
 * text, and resultatsAmagats runs it over the model's current texts to learn which computed fields
 * must not be shown. A bad row input hides its own result and the totals, while a bad general
 * input hides everything computed.
 */
#include "calc/thermal/NumerosGeneradors.h"

#include <array>

#include "calc/thermal/CampsGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"

namespace vorlu::calc {

using namespace camp;
using vb::Rang;

namespace {

// Row i of the form takes name i, so the order must agree with that of the field ids and of the
// orientations used in the lookups.
const std::array<const char*, kFiles> kOrientacions = {"N", "S", "E", "O", "NO", "SO", "NE"};
// The order is that of the rows 0 to 4 which the type handlers pass to aplicaTipus.
const std::array<const char*, kTransmissio> kFilesTransmissio = {"VIDRE", "PARET", "TABIC", "FORJAT", "TERRA"};

// Every computed field of the window.
const std::vector<int>& calculats()
{
    // A new computed field has to be added here, or it stays visible when a general input is
    // refused. Radiation, DTE, gain and U are left out because the user can type them: they are
    // inputs with entries of their own.
    static const std::vector<int> ids = [] {
        std::vector<int> v = {txtGRKExt,      txtGRKInt,   txtBSDif,    txtHRDif,   txtGRKDif,   txtRSKcalC,
                              txtTotRS,       txtRTKcalS,  txtTotRT,    txtTotT,    txtCIKcalLlums,
                              txtCIKcalForca, txtCIAI,     txtCIKcalAI, txtCIAV,    txtCIKcalAV, txtTotCI,
                              txtFSCI,        txtTotCIE,   txtCLAI,     txtCLKcalAI, txtCLAV,    txtCLKcalAV,
                              txtTotCL,       txtFSCL,     txtTotCLE,   txtTotGeneradors, txtTotGeneradorsKw};
        for (int i = 0; i < kFiles; ++i)
            for (int base : {txtRSKcalF, txtRTKcalPa, txtRTKcalPo})
                v.push_back(base + i);
        for (int f = 0; f < kTransmissio; ++f)
            v.push_back(txtTRKcal + f);
        for (int g = 0; g < kGrups; ++g)
            for (int base : {txtCIKcal, txtCLKcal})
                v.push_back(base + g);
        return v;
    }();
    return ids;
}

// Hidden together for any refused row input, whichever page it is on. All of them also appear in
// calculats(), which the early return in resultatsAmagats depends on.
const int kTotals[] = {txtTotRS, txtTotRT, txtTotT,  txtTotCI,  txtFSCI,          txtTotCIE,
                       txtTotCL, txtFSCL,  txtTotCLE, txtTotGeneradors, txtTotGeneradorsKw};

std::vector<EntradaNumero> construeix()
{
    std::vector<EntradaNumero> v;
    // The result -1 marks an input that no single row depends on; resultatsAmagats takes any
    // negative value as "hide everything computed".
    const auto general = [&v](int id, Rang rang, const char* nom, bool buida = false) {
        v.push_back({id, rang, buida, QString::fromUtf8(nom), -1});
    };
    // The hour may be blank because the radiation and DTE calculations return 0 without one.
    general(cboHSolar, Rang::Enter16NoNegatiu, "Hora Solar", true);
    // Must directly follow the hour's entry, since back() is whichever entry was added last.
    for (const QString& hora : dades::horesSolars())
        v.back().valors.append(hora.toDouble()); // the hours of the list, no other
    general(txtSuperficie, Rang::NoNegatiu, "Superficie");
    general(txtVolumen, Rang::NoNegatiu, "Volumen");
    general(txtPersones, Rang::Enter16NoNegatiu, "Persones");
    general(txtM3HPers, Rang::NoNegatiu, "Caudal Aire", true);
    general(cboTExterior, Rang::Qualsevol, "B.S.(ºC) EXT.");
    general(txtHRExt, Rang::NoNegatiu, "H.R(%) EXT.");
    general(cboTInterior, Rang::Qualsevol, "B.S.(ºC) INT.");
    general(cboHRInt, Rang::NoNegatiu, "H.R(%) INT.");

    // Builds the message name from column and row, as in "Sup. M² (Finestres N)", and links the
    // input to the one result it feeds.
    const auto fila = [&v](int id, Rang rang, const char* columna, const QString& fila, int resultat,
                           bool buida = false) {
        v.push_back({id, rang, buida, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(columna), fila), resultat});
    };
    for (int i = 0; i < kFiles; ++i) {
        const QString o = QString::fromLatin1(kOrientacions[size_t(i)]);
        const QString finestra = QStringLiteral("Finestres ") + o;
        fila(txtRSSupF + i, Rang::NoNegatiu, "Sup. M²", finestra, txtRSKcalF + i);
        fila(txtRSRadF + i, Rang::NoNegatiu, "Radiació", finestra, txtRSKcalF + i);
        fila(txtRSFactorF + i, Rang::NoNegatiu, "Factor", finestra, txtRSKcalF + i);
    }
    const QString claraboia = QStringLiteral("Claraboies");
    fila(txtRSSupC, Rang::NoNegatiu, "Sup. M²", claraboia, txtRSKcalC);
    fila(txtRSRadC, Rang::NoNegatiu, "Radiació", claraboia, txtRSKcalC);
    fila(txtRSFactorC, Rang::NoNegatiu, "Factor", claraboia, txtRSKcalC);
    for (int i = 0; i < kFiles; ++i) {
        const QString o = QString::fromLatin1(kOrientacions[size_t(i)]);
        const QString paret = QStringLiteral("Parets exteriors ") + o;
        // A wall without a density is valid, as its DTE is then 0, so this field may stay blank
        // while the area may not.
        fila(cboRTDEPa + i, Rang::NoNegatiu, "Densitat", paret, txtRTKcalPa + i, true);
        fila(txtRTSupPa + i, Rang::NoNegatiu, "Sup. M²", paret, txtRTKcalPa + i);
        // A DTE can be negative when the correction lowers it, so any sign is accepted; the area
        // and U beside it cannot be negative.
        fila(txtRTDTEPa + i, Rang::Qualsevol, "DTE", paret, txtRTKcalPa + i);
        fila(txtRTUPa + i, Rang::NoNegatiu, "U", paret, txtRTKcalPa + i);
        const QString porta = QStringLiteral("Portes ") + o;
        fila(txtRTSupPo + i, Rang::NoNegatiu, "Sup. M²", porta, txtRTKcalPo + i);
        fila(txtRTDTEPo + i, Rang::Qualsevol, "DTE", porta, txtRTKcalPo + i);
        fila(txtRTUPo + i, Rang::NoNegatiu, "U", porta, txtRTKcalPo + i);
    }
    const QString sostre = QStringLiteral("Sostre");
    fila(cboRTDES, Rang::NoNegatiu, "Densitat", sostre, txtRTKcalS, true);
    fila(txtRTSupS, Rang::NoNegatiu, "Sup. M²", sostre, txtRTKcalS);
    fila(txtRTDTES, Rang::Qualsevol, "DTE", sostre, txtRTKcalS);
    fila(txtRTUS, Rang::NoNegatiu, "U", sostre, txtRTKcalS);
    for (int f = 0; f < kTransmissio; ++f) {
        const QString nom = QString::fromLatin1(kFilesTransmissio[size_t(f)]);
        fila(txtTRSup + f, Rang::NoNegatiu, "Sup. M²", nom, txtTRKcal + f);
        fila(txtTRGu + f, Rang::Qualsevol, "Guany", nom, txtTRKcal + f);
        fila(txtTRU + f, Rang::NoNegatiu, "U", nom, txtTRKcal + f);
    }
    for (int g = 0; g < kGrups; ++g) {
        // Groups are numbered from 1 in the messages but from 0 in the field ids.
        const QString intern = QStringLiteral("Calor Intern, persones %1").arg(g + 1);
        fila(txtCIPersones + g, Rang::Enter16NoNegatiu, "Quantitat", intern, txtCIKcal + g);
        fila(txtCICalor + g, Rang::NoNegatiu, "Calor (Kcal/h)", intern, txtCIKcal + g);
        const QString latent = QStringLiteral("Calor Latent, persones %1").arg(g + 1);
        fila(txtCLPersones + g, Rang::Enter16NoNegatiu, "Quantitat", latent, txtCLKcal + g);
        fila(txtCLCalor + g, Rang::NoNegatiu, "Calor (Kcal/h)", latent, txtCLKcal + g);
    }
    // Lights and power have a single field each, so their names carry no column and the entries
    // are added without the helper.
    v.push_back({txtCILlums, Rang::NoNegatiu, false, QStringLiteral("Llums"), txtCIKcalLlums});
    v.push_back({txtCIForca, Rang::NoNegatiu, false, QStringLiteral("Força"), txtCIKcalForca});
    // What the reference data fills: empty only while that data is missing (a
    // text the user empties becomes 0), which the message names; no mark.
    const auto deLesDades = [](int id) {
        if (id == cboTExterior || id == txtHRExt || id == txtRTDTES || id == txtRTUS)
            return true;
        // The range checks take each group of fields as consecutive ids from its base, with the
        // end excluded: for kFiles of 7, base to base + 6.
        for (int base : {txtRTDTEPa, txtRTUPa, txtRTDTEPo, txtRTUPo})
            if (id >= base && id < base + kFiles)
                return true;
        for (int base : {txtTRGu, txtTRU})
            if (id >= base && id < base + kTransmissio)
                return true;
        for (int base : {txtCICalor, txtCLCalor})
            if (id >= base && id < base + kGrups)
                return true;
        return false;
    };
    // The inputs typed as whole numbers (their key filter drops the comma).
    const auto enteres = [](int id) {
        if (id == cboTExterior || id == cboTInterior || id == cboHRInt || id == cboHSolar || id == txtHRExt ||
            id == txtPersones)
            return true;
        for (int base : {txtCIPersones, txtCLPersones})
            if (id >= base && id < base + kGrups)
                return true;
        return false;
    };
    // A second pass sets what depends only on the id. The "or" keeps the permission already given
    // to the hour, the air flow and the densities.
    for (EntradaNumero& e : v) {
        e.potQuedarBuida = e.potQuedarBuida || deLesDades(e.id);
        if (enteres(e.id))
            e.tecles = vb::Tecles::Enteres;
    }
    return v;
}

} // namespace

const std::vector<EntradaNumero>& entradesNumero()
{
    static const std::vector<EntradaNumero> v = construeix();
    return v;
}

// Returns null for an id out of range or a field that is not a numeric input, so callers must
// check before using the result.
const EntradaNumero* entradaNumero(int id)
{
    // The pointers refer to elements of the shared table, which must not grow or be reordered once
    // this index is built.
    static const std::vector<const EntradaNumero*> perId = [] {
        std::vector<const EntradaNumero*> p(size_t(kCount), nullptr);
        for (const EntradaNumero& e : entradesNumero())
            p[size_t(e.id)] = &e;
        return p;
    }();
    return id >= 0 && id < kCount ? perId[size_t(id)] : nullptr;
}

// A text of spaces counts as blank and is refused only if the entry does not allow blanks. Any
// other text must be readable under the entry's range, list of values and key rule.
bool textRefusat(const EntradaNumero& e, const QString& text)
{
    if (text.trimmed().isEmpty())
        return !e.potQuedarBuida;
    return !vb::llegirQuantitat(text, e.rang, e.valors, e.tecles);
}

// Returns one flag per field id, true where the shown result would rest on a refused input.
std::vector<bool> resultatsAmagats(const ModelGeneradors& model)
{
    std::vector<bool> amagats(size_t(kCount), false);
    for (const EntradaNumero& e : entradesNumero()) {
        // Emptied for missing data: the message says why, and what stands on it is empty too.
        if (model.senseDades(e.id) || !textRefusat(e, model.text(e.id)))
            continue;
        if (e.resultat < 0) {
            for (int id : calculats())
                amagats[size_t(id)] = true;
            // Nothing is lost by stopping here: every row result and every total is in
            // calculats(), so later entries could add no field.
            return amagats;
        }
        // A refused second quantity, txtCIPersones + 1, hides txtCIKcal + 1, then txtCLKcal + 1
        // through the check below, and finally the totals.
        amagats[size_t(e.resultat)] = true;
        // The latent page's people follow the internal page's.
        if (e.id >= txtCIPersones && e.id < txtCIPersones + kGrups)
            amagats[size_t(txtCLKcal + (e.id - txtCIPersones))] = true;
        for (int id : kTotals)
            amagats[size_t(id)] = true;
    }
    return amagats;
}

} // namespace vorlu::calc
