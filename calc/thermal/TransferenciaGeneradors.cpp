/*
 * Moves the load calculation between the model's fields and a CalculoGeneradores record, in both
 * directions, and runs the window's load. Filling replays the fields' own Click handlers, so its
 * order counts: a choice goes in first and the stored numbers that go with it are written
 * afterwards, over anything the handler may have put there. Copying back only reads the model and
 * also takes the computed results, which the fill never writes. carregaGeneradors loads the lists
 * before it fills, since the fill chooses among them.
 */
#include "calc/thermal/TransferenciaGeneradors.h"

#include "calc/thermal_store/Generadores.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbNumber.h"

namespace vorlu::calc {

using namespace camp;

namespace {

QString pla(double valor)
{
    return vb::numeroPla(valor);
}

// 0 as the empty choice of a list.
QString opcional(double valor)
{
    // An empty text stands for "nothing chosen", so a stored 0 is not shown as a number;
    // numeroOpcional turns the empty text back into 0.
    return valor != 0 ? vb::numeroPla(valor) : QString();
}

// A list's text, then its Click.
void llista(ModelGeneradors& m, int id, const QString& text, void (ModelGeneradors::*click)())
{
    // The handler takes no text, so the field has to hold the new one before it runs.
    m.setText(id, text);
    (m.*click)();
}
void llista(ModelGeneradors& m, int id, int i, const QString& text, void (ModelGeneradors::*click)(int))
{
    // Control arrays have consecutive ids: element i of the array starting at id is field id + i,
    // while the handler receives the bare i.
    m.setText(id + i, text);
    (m.*click)(i);
}

// The option selected and its Click run once.
void opcio(ModelGeneradors& m, int id, void (ModelGeneradors::*click)())
{
    // Selecting an option that is already on would be no change and would not run its Click, so
    // the handler is called directly then. What depends on the option is worked out in both cases.
    if (m.seleccionada(id))
        (m.*click)();
    else
        m.selecciona(id);
}

// A field's text as a double; false (reported) when it is none.
bool numero(const ModelGeneradors& m, int id, double& desti)
{
    const QString& t = m.text(id);
    if (const std::optional<double> v = vb::parseNumber(t)) {
        desti = *v;
        return true;
    }
    // The call is made only for its failure, its value is dropped. desti is not touched on this
    // path, so the record keeps what it had.
    vb::CDbl(t); // reports why
    return false;
}

// 0 for an empty text, else as numero.
void numeroOpcional(const ModelGeneradors& m, int id, double& desti)
{
    // An empty optional field is a legitimate 0 and must not be reported; any other text goes
    // through the usual reading and its failure leaves desti alone.
    if (m.text(id).isEmpty())
        desti = 0;
    else
        numero(m, id, desti);
}

// A field's text rounded to 16 bits; false (reported) when it does not read or
// is out of range.
bool enter(const ModelGeneradors& m, int id, qint16& desti)
{
    qint16 v = 0;
    // The conversion goes into a local so that a failure cannot leave desti half changed. "2,5"
    // gives 2 and "3,5" gives 4, halves going to even; "40000" is above 32767, so the result is
    // false and desti keeps its value.
    if (!forwardingFailure([&] { v = vb::CInt(m.text(id)); }))
        return false;
    desti = v;
    return true;
}

// Any state other than 0 is stored as -1, a check box's third state included. The fill tests for
// exactly -1, so both sides must keep to this convention.
qint16 marcat(const ModelGeneradors& m, int id)
{
    return m.estat(id) != 0 ? -1 : 0;
}

} // namespace

void LlenarGeneradores(ModelGeneradors& m, const CalculoGeneradores& g)
{
    using M = ModelGeneradors;
    // Opened before the first field is touched, so that failures raised by any handler below are
    // gathered for the one box at the end.
    ErrorScope scope;
    // Location, month and air class come before the temperatures, humidities and air rate, so the
    // stored figures are the ones left standing if a handler fills in its own.
    llista(m, cboUbicacio, g.Ubicacion, &M::cboUbicacio_Click);
    llista(m, cboMes, g.Mes, &M::cboMes_Click);
    llista(m, cboIDA, g.CalAire, &M::cboIDA_Click);
    // The stored rate over the class's: a rate typed over the class survives.
    m.setText(txtM3HPers, pla(g.Caudal));
    llista(m, cboHSolar, g.HoraSolar != 0 ? QString::number(g.HoraSolar) : QString(), &M::cboHSolar_Click);
    m.setText(txtSuperficie, pla(g.Superficie));
    m.setText(txtVolumen, pla(g.Volumen));
    m.setText(txtPersones, QString::number(g.Personas));
    // Only -1 means summer; any other stored value selects winter. The season is set ahead of the
    // outdoor and indoor conditions written below.
    if (g.Verano == -1)
        opcio(m, optEstiu, &M::optEstiu_Click);
    else
        opcio(m, optHivern, &M::optHivern_Click);
    m.setText(cboTExterior, pla(g.TempExterior));
    m.setText(cboTInterior, pla(g.TempInterior));
    m.setText(txtHRExt, pla(g.HRExterior));
    m.setText(cboHRInt, pla(g.HRInterior));
    for (int i = 0; i < kFiles; ++i) {
        const size_t k = size_t(i);
        const int estat = g.RSMetalico[k] == -1 ? 1 : 0;
        // The frame's handler has to run in each row even when the box already shows the stored
        // state, because setEstat runs it only on a change. With -1 stored and the box at 0
        // setEstat(…, 1) does it; with the box already at 1 the else branch does.
        if (m.estat(chkRSMetalicF + i) != estat)
            m.setEstat(chkRSMetalicF + i, estat); // runs its Click
        else
            m.chkRSMetalicF_Click(i);
        // Glass type first, then area, radiation and factor: the other way round, the Click could
        // replace stored numbers. The wall density below goes ahead of its row's numbers for the
        // same reason.
        llista(m, cboRSTVidre, i, g.RSTVidrio[k], &M::cboRSTVidre_Click);
        m.setText(txtRSSupF + i, pla(g.RSSupV[k]));
        m.setText(txtRSRadF + i, pla(g.RSRadV[k]));
        m.setText(txtRSFactorF + i, pla(g.RSFactorV[k]));
        llista(m, cboRTDEPa, i, opcional(g.RTDPared[k]), &M::cboRTDEPa_Click);
        m.setText(txtRTSupPa + i, pla(g.RTSupPa[k]));
        m.setText(txtRTDTEPa + i, pla(g.RTDTEPa[k]));
        m.setText(txtRTUPa + i, pla(g.RTUPa[k]));
        m.setText(txtRTSupPo + i, pla(g.RTSupPu[k]));
        m.setText(txtRTDTEPo + i, pla(g.RTDTEPu[k]));
        m.setText(txtRTUPo + i, pla(g.RTUPu[k]));
    }
    m.setText(txtRSSupC, pla(g.RSSupClara));
    m.setText(txtRSRadC, pla(g.RSRadClara));
    m.setText(txtRSFactorC, pla(g.RSFactorClara));
    // Sun or shade on the roof is settled before the density and the roof's own numbers, which
    // keep the last word.
    if (g.RTSolTecho == -1)
        opcio(m, optRTSolS, &M::optRTSolS_Click);
    else
        opcio(m, optRTOmbraS, &M::optRTOmbraS_Click);
    llista(m, cboRTDES, opcional(g.RTDTecho), &M::cboRTDES_Click);
    m.setText(txtRTSupS, pla(g.RTSupTecho));
    m.setText(txtRTDTES, pla(g.RTDTETecho));
    m.setText(txtRTUS, pla(g.RTUTecho));
    // TT holds the construction texts in the order of these five lists, 0 for cboTVidre up to 4
    // for cboTTerra; copiaGeneradores reads them back by the same positions.
    llista(m, cboTVidre, g.TT[0], &M::cboTVidre_Click);
    llista(m, cboTParet, g.TT[1], &M::cboTParet_Click);
    llista(m, cboTTabic, g.TT[2], &M::cboTTabic_Click);
    llista(m, cboTForjat, g.TT[3], &M::cboTForjat_Click);
    llista(m, cboTTerra, g.TT[4], &M::cboTTerra_Click);
    for (int i = 0; i < kTransmissio; ++i) {
        const size_t k = size_t(i);
        m.setText(txtTRSup + i, pla(g.TSup[k]));
        m.setText(txtTRGu + i, pla(g.TGana[k]));
        m.setText(txtTRU + i, pla(g.TU[k]));
    }
    for (int i = 0; i < kGrups; ++i) {
        const size_t k = size_t(i);
        // Each activity's Click runs before its head count and heat are written, so a heat changed
        // by hand comes back as it was stored.
        llista(m, cboCIPer, i, g.CIActividad[k], &M::cboCIPer_Click);
        m.setText(txtCIPersones + i, QString::number(g.CICantidad[k]));
        m.setText(txtCICalor + i, pla(g.CICalor[k]));
        llista(m, cboCLPer, i, g.CLActividad[k], &M::cboCLPer_Click);
        m.setText(txtCLPersones + i, QString::number(g.CLCantidad[k]));
        m.setText(txtCLCalor + i, pla(g.CLCalor[k]));
    }
    m.setText(txtCILlums, pla(g.CILucesW));
    m.setText(txtCIForca, pla(g.CIFuerzaKw));
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - LlenarGeneradores"));
}

// The results of numero and enter are ignored on purpose: one unreadable field must not stop the
// rest. The record can therefore end up mixing new values with earlier ones, and a caller that
// needs to know has to look at the failures reported.
void copiaGeneradores(const ModelGeneradors& m, CalculoGeneradores& g)
{
    numero(m, txtTotGeneradors, g.CargaEfecTotal);
    g.Ubicacion = m.text(cboUbicacio);
    g.Mes = m.text(cboMes);
    g.CalAire = m.text(cboIDA);
    // The fill writes hour 0 as an empty text, so empty is read back as 0 here instead of being
    // handed to enter.
    if (m.text(cboHSolar).isEmpty())
        g.HoraSolar = 0;
    else
        enter(m, cboHSolar, g.HoraSolar);
    numero(m, txtSuperficie, g.Superficie);
    numero(m, txtVolumen, g.Volumen);
    enter(m, txtPersones, g.Personas);
    numero(m, txtM3HPers, g.Caudal);
    g.Verano = marcat(m, optEstiu);
    numero(m, cboTExterior, g.TempExterior);
    numero(m, cboTInterior, g.TempInterior);
    numero(m, txtHRExt, g.HRExterior);
    numero(m, cboHRInt, g.HRInterior);
    numero(m, txtGRKExt, g.HAExterior);
    numero(m, txtGRKInt, g.HAInterior);
    for (int i = 0; i < kFiles; ++i) {
        const size_t k = size_t(i);
        g.RSMetalico[k] = marcat(m, chkRSMetalicF + i);
        g.RSTVidrio[k] = m.text(cboRSTVidre + i);
        numero(m, txtRSSupF + i, g.RSSupV[k]);
        numero(m, txtRSRadF + i, g.RSRadV[k]);
        numero(m, txtRSFactorF + i, g.RSFactorV[k]);
        numeroOpcional(m, cboRTDEPa + i, g.RTDPared[k]);
        numero(m, txtRTSupPa + i, g.RTSupPa[k]);
        numero(m, txtRTDTEPa + i, g.RTDTEPa[k]);
        numero(m, txtRTUPa + i, g.RTUPa[k]);
        numero(m, txtRTSupPo + i, g.RTSupPu[k]);
        numero(m, txtRTDTEPo + i, g.RTDTEPu[k]);
        numero(m, txtRTUPo + i, g.RTUPu[k]);
    }
    numero(m, txtRSSupC, g.RSSupClara);
    numero(m, txtRSRadC, g.RSRadClara);
    numero(m, txtRSFactorC, g.RSFactorClara);
    g.RTSolTecho = marcat(m, optRTSolS);
    numeroOpcional(m, cboRTDES, g.RTDTecho);
    numero(m, txtRTSupS, g.RTSupTecho);
    numero(m, txtRTDTES, g.RTDTETecho);
    numero(m, txtRTUS, g.RTUTecho);
    // Depends on the five construction lists having consecutive ids from cboTVidre, in the order
    // the fill uses: f = 1 must be cboTParet and f = 4 cboTTerra.
    for (int f = 0; f < kTransmissio; ++f)
        g.TT[size_t(f)] = m.text(cboTVidre + f);
    for (int i = 0; i < kTransmissio; ++i) {
        const size_t k = size_t(i);
        numero(m, txtTRSup + i, g.TSup[k]);
        numero(m, txtTRGu + i, g.TGana[k]);
        numero(m, txtTRU + i, g.TU[k]);
    }
    for (int i = 0; i < kGrups; ++i) {
        const size_t k = size_t(i);
        g.CIActividad[k] = m.text(cboCIPer + i);
        enter(m, txtCIPersones + i, g.CICantidad[k]);
        numero(m, txtCICalor + i, g.CICalor[k]);
        g.CLActividad[k] = m.text(cboCLPer + i);
        enter(m, txtCLPersones + i, g.CLCantidad[k]);
        numero(m, txtCLCalor + i, g.CLCalor[k]);
    }
    numero(m, txtCILlums, g.CILucesW);
    numero(m, txtCIKcalLlums, g.CILucesKcal);
    numero(m, txtCIForca, g.CIFuerzaKw);
    numero(m, txtCIKcalForca, g.CIFuerzaKcal);
    numero(m, txtCIAI, g.CIAI);
    numero(m, txtCIAV, g.CIAV);
    numero(m, txtTotCI, g.CICalorSensible);
    numero(m, txtFSCI, g.CIFactSeguridad);
    numero(m, txtTotCIE, g.CICalorSensibleEf);
    numero(m, txtCLAI, g.CLAI);
    numero(m, txtCLAV, g.CLAV);
    numero(m, txtTotCL, g.CLCalorLatente);
    numero(m, txtFSCL, g.CLFactSeguridad);
    numero(m, txtTotCLE, g.CLCalorLatenteEf);
}

CarregaGeneradors carregaGeneradors(ModelGeneradors& m, qint16 tipoAccion)
{
    ErrorScope scope;
    // The pessimistic result stands unless the lists load, so every way past the block below
    // returns the right value.
    CarregaGeneradors r = CarregaGeneradors::SenseUbicacions;
    if (m.carregaLlistes()) {
        // Set before the fill, so Feta tells that the lists are in place, not that each stored
        // value was accepted.
        r = CarregaGeneradors::Feta;
        if (tipoAccion == 1 || tipoAccion == 2) {
            // With the flag at 0 there is nothing stored to show: the record is reset and the
            // fields keep the defaults the lists' load gave them. Any tipoAccion other than 1 or 2
            // leaves the record untouched.
            if (gCalculGeneradores != 0)
                LlenarGeneradores(m, gGeneradores);
            else
                IniciarCalculoGeneradores();
        }
    }
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - Generadors_Load"));
    return r;
}

} // namespace vorlu::calc
