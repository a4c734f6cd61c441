// Missing reference data: the one message naming it and the fields that stand
// on it, which hold no value while it is missing.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/Dependents.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

#include <utility>

#include <QStringList>

namespace vorlu::calc {

using namespace camp;

namespace {

// Per field, the fields computed from it.
const std::vector<std::vector<int>>& derivats()
{
    // The index is the field id, so every id used in an arc must lie below kCount. The table is
    // built on the first call and then shared. It needs only direct arcs: a missing txtHRExt
    // reaches txtGRKExt, then txtGRKDif, txtCLKcalAI and txtCLKcalAV, then txtTotCL, and so on
    // down to txtTotGeneradorsKw.
    static const std::vector<std::vector<int>> d = [] {
        std::vector<std::vector<int>> v(static_cast<size_t>(kCount));
        const auto arc = [&v](int de, std::initializer_list<int> a) {
            for (int id : a)
                v[size_t(de)].push_back(id);
        };
        arc(cboTExterior, {txtBSDif, txtGRKExt});
        arc(txtHRExt, {txtHRDif, txtGRKExt});
        arc(txtGRKExt, {txtGRKDif});
        arc(txtBSDif, {txtCIKcalAI, txtCIKcalAV});
        arc(txtGRKDif, {txtCLKcalAI, txtCLKcalAV});
        // Both the gain and the U feed the row result, so the loss of either one empties the row
        // and txtTotT.
        for (int f = 0; f < kTransmissio; ++f) {
            arc(txtBSDif, {txtTRGu + f});
            arc(txtTRGu + f, {txtTRKcal + f});
            arc(txtTRU + f, {txtTRKcal + f});
            arc(txtTRKcal + f, {txtTotT});
        }
        // Walls and doors share the DTE but not the U: there is no arc from txtRTUPa to txtRTUPo,
        // and a missing U has to be listed for each of them.
        for (int i = 0; i < kFiles; ++i) {
            // A door takes the DTE of the wall of its orientation.
            arc(txtRTDTEPa + i, {txtRTKcalPa + i, txtRTDTEPo + i});
            arc(txtRTUPa + i, {txtRTKcalPa + i});
            arc(txtRTDTEPo + i, {txtRTKcalPo + i});
            arc(txtRTUPo + i, {txtRTKcalPo + i});
            arc(txtRTKcalPa + i, {txtTotRT});
            arc(txtRTKcalPo + i, {txtTotRT});
        }
        arc(txtRTDTES, {txtRTKcalS});
        arc(txtRTUS, {txtRTKcalS});
        arc(txtRTKcalS, {txtTotRT});
        for (int g = 0; g < kGrups; ++g) {
            arc(txtCICalor + g, {txtCIKcal + g});
            arc(txtCIKcal + g, {txtTotCI});
            arc(txtCLCalor + g, {txtCLKcal + g});
            arc(txtCLKcal + g, {txtTotCL});
        }
        // The other pages' totals enter the sum in txtTotCI, so one missing row on any of them
        // empties the final totals as well.
        for (int id : {txtTotRS, txtTotRT, txtTotT, txtCIKcalAI, txtCIKcalAV})
            arc(id, {txtTotCI});
        for (int id : {txtCLKcalAI, txtCLKcalAV})
            arc(id, {txtTotCL});
        arc(txtTotCI, {txtFSCI, txtTotCIE});
        arc(txtTotCL, {txtFSCL, txtTotCLE});
        arc(txtTotCIE, {txtTotGeneradors});
        arc(txtTotCLE, {txtTotGeneradors});
        arc(txtTotGeneradors, {txtTotGeneradorsKw});
        return v;
    }();
    return d;
}

// The fields of the wall, door and roof DTE, and of every U.
void dtes(std::vector<int>& v)
{
    for (int i = 0; i < kFiles; ++i)
        v.insert(v.end(), {txtRTDTEPa + i, txtRTDTEPo + i});
    v.push_back(txtRTDTES);
}

// Appends the U fields of walls, doors, roof and transmission rows together. Calcul_Transmitancia
// relies on this when it tests txtRTUS alone on behalf of them all.
void transmitancies(std::vector<int>& v)
{
    for (int i = 0; i < kFiles; ++i)
        v.insert(v.end(), {txtRTUPa + i, txtRTUPo + i});
    v.push_back(txtRTUS);
    for (int f = 0; f < kTransmissio; ++f)
        v.push_back(txtTRU + f);
}

} // namespace

// Gathers the fields that the climate and emitted heat lookups cannot fill, extends them through
// derivats(), and then empties or restores the fields whose state changed. Returns true when the
// set of fields or the message differs from the previous call, so a new message alone counts as a
// change.
bool ModelGeneradors::actualitzaMancances()
{
    ErrorScope scope; // a lookup that cannot run is missing data, not a box
    QString missatge;
    std::vector<int> llavors; // the fields the missing data gives directly
    const QString ubicacio = text(cboUbicacio);
    // A blank location is not missing data: it adds no message and no field.
    if (!ubicacio.trimmed().isEmpty()) {
        // Id 0 with a text present means the name was not found. The query is skipped and the
        // default Clima goes through the same checks below.
        const Clima clima = mIdUbicacion != 0 ? m_consultes.temperaturas(mIdUbicacion) : Clima{};
        // The daily range affects the exterior temperature only when a solar hour is set; without
        // an hour, its absence empties just the DTE fields.
        const bool horaSolar = !buit(cboHSolar);
        QStringList falten;
        if (mIdUbicacion == 0)
            missatge = QStringLiteral("No hi ha cap ubicació «%1» a la base de dades.").arg(ubicacio);
        else if (!clima.fila)
            missatge = QStringLiteral("No hi ha dades climàtiques de la ubicació «%1».").arg(ubicacio);
        if (!clima.fila || !clima.extVerano) {
            falten << QStringLiteral("la temperatura exterior d'estiu");
            llavors.push_back(cboTExterior);
            dtes(llavors);
        }
        if (!clima.fila || !clima.etDiaria) {
            falten << QStringLiteral("l'oscil·lació tèrmica diària");
            if (horaSolar)
                llavors.push_back(cboTExterior);
            dtes(llavors);
        }
        if (clima.zonaClimatica.isEmpty()) {
            falten << QStringLiteral("la zona climàtica");
            transmitancies(llavors);
        }
        if (!clima.fila || !clima.hrExtVerano) {
            falten << QStringLiteral("la humitat relativa exterior d'estiu");
            llavors.push_back(txtHRExt);
        }
        // The messages about an unknown location or an absent climate row take precedence.
        // Otherwise the absent items are joined, as in "la zona climàtica, la humitat relativa
        // exterior d'estiu".
        if (missatge.isEmpty() && !falten.isEmpty())
            missatge = QStringLiteral("Falten dades climàtiques de la ubicació «%1»: %2.")
                           .arg(ubicacio, falten.join(QStringLiteral(", ")));
    }
    const QString interior = text(cboTInterior);
    const std::optional<double> t = vb::parseNumber(interior);
    // An interior temperature that is blank, not a number or 0 skips the emitted heat check, so no
    // activity is reported for it.
    if (t && *t != 0) {
        const double temperatura = formules::temperaturaCalorEmes(interior, *t, seleccionada(optEstiu));
        // The two passes differ in the activity list read, the heat field to empty and whether
        // sensible or latent heat is requested.
        for (const auto& [llista, calor, sensible] : {std::tuple{cboCIPer, txtCICalor, true},
                                                      std::tuple{cboCLPer, txtCLCalor, false}}) {
            for (int g = 0; g < kGrups; ++g) {
                const QString nom = text(llista + g);
                const int activitat = dades::posicio(dades::activitats(), nom);
                // Position 0 stands for a text outside the activity list, which is not reported as
                // missing data.
                if (activitat == 0 || m_consultes.calorEmitido(qint16(activitat), temperatura, sensible))
                    continue;
                // Each group without data is marked, but the message names just the first one, and
                // only if the climate left no message.
                llavors.push_back(calor + g);
                if (missatge.isEmpty())
                    missatge = QStringLiteral("No hi ha dades de calor emesa per l'activitat «%1» a %2 ºC.")
                                   .arg(nom, vb::CStr(temperatura));
            }
        }
    }

    std::vector<bool> sense = dependents(derivats(), std::move(llavors));
    // The comparison has to come before the swap, which leaves the previous flags in sense for the
    // loop below.
    const bool canvi = sense != m_senseDades || missatge != m_dadesQueFalten;
    std::swap(sense, m_senseDades);
    m_dadesQueFalten = missatge;
    // Emptied at once, without their handlers: whatever reads them is emptied
    // too. A field whose data came back holds 0 until the recalculation that follows.
    for (int id = 0; id < kCount; ++id) {
        Camp& c = m_camps[size_t(id)];
        const bool ara = m_senseDades[size_t(id)];
        // Only a change of state touches a field: one that is still missing stays as it is, and
        // one that just lost its data but is already empty sends no notification.
        if (ara == sense[size_t(id)] || (ara && c.text.isEmpty()))
            continue;
        c.text = ara ? QString() : QStringLiteral("0");
        // The index follows the new text; indexOf gives -1 when the list has no such item, which
        // leaves nothing selected.
        c.listIndex = c.tipus == TipusCamp::Llista ? int(c.items.indexOf(c.text)) : -1;
        notifica(id, Aspecte::Text);
    }
    return canvi;
}

} // namespace vorlu::calc
