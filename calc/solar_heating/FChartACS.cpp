/*
 * Works out by the f-chart method what share of a hot-water demand solar collectors cover, and
 * which results rest on missing reference data. Calcul_DadesPeriode and Calcul_RadiacioMes read
 * the climate and radiation of a location, taking their column names from the period table.
 * Recalcular runs the chain of formulas on an EntradaACS: demand first, then absorbed and lost
 * energy, which are divided by it, then fraction and production. Afterwards it zeroes the results
 * that dependentsACS ties to a missing input.
 */
#include "calc/solar_heating/FChartACS.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <QStringList>

#include "calc/thermal/Dependents.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

namespace {

// The order is part of the contract, since perIndex and mancancesACS reach a period as element
// number - 1. In the annual row 365 is the sum of the months' days and 8.75 the mean of their
// third figures (105 / 12).
const std::array<PeriodeACS, 13> kPeriodes{{
    {"Gener", 1, 7.5, 31, "TM_Enero", "AF_Enero", "Enero"},
    {"Febrer", 2, 8, 28, "TM_Febrero", "AF_Febrero", "Febrero"},
    {"Març", 3, 9, 31, "TM_Marzo", "AF_Marzo", "Marzo"},
    {"Abril", 4, 9.5, 30, "TM_Abril", "AF_Abril", "Abril"},
    {"Maig", 5, 9.5, 31, "TM_Mayo", "AF_Mayo", "Mayo"},
    {"Juny", 6, 9.5, 30, "TM_Junio", "AF_Junio", "Junio"},
    {"Juliol", 7, 9.5, 31, "TM_Julio", "AF_Julio", "Julio"},
    {"Agost", 8, 9.5, 31, "TM_Agosto", "AF_Agosto", "Agosto"},
    {"Setembre", 9, 9, 30, "TM_Septiembre", "AF_Septiembre", "Septiembre"},
    {"Octubre", 10, 9, 31, "TM_Octubre", "AF_Octubre", "Octubre"},
    {"Novembre", 11, 8, 30, "TM_Noviembre", "AF_Noviembre", "Noviembre"},
    {"Desembre", 12, 7, 31, "TM_Diciembre", "AF_Diciembre", "Diciembre"},
    {"Anual", 13, 8.75, 365, "TM_Anual", "AF_Anual", "Anual"},
}};

// Litres times degrees give kcal; dividing by this gives kWh.
constexpr double kKcalPerKwh = 860;
constexpr double kHoresDia = 24; // the collector loses heat day and night
constexpr double kLitresPerM2 = 75;

const PeriodeACS* perIndex(qint16 periode)
{
    return periode >= 1 && periode <= 13 ? &kPeriodes[std::size_t(periode - 1)] : nullptr;
}

// A value of a step: the number, or a failure reported into the step's scope.
std::optional<double> llegir(const QString& text)
{
    const std::optional<double> v = vb::parseNumber(text);
    if (!v)
        raiseRuntimeError(err::TypeMismatch);
    return v;
}

// A result that is no finite number fails its step.
bool finit(double v)
{
    if (std::isfinite(v))
        return true;
    raiseRuntimeError(err::Overflow);
    return false;
}

// A double of a recordset column; nothing when Null (the missing-data message
// names it), and a value that does not read reports and gives nothing.
std::optional<double> columna(const db::Recordset& rs, const char* nom)
{
    if (rs.IsNull(nom))
        return std::nullopt;
    double v = 0;
    if (!forwardingFailure([&] { v = rs.asDouble(nom); }))
        return std::nullopt; // Null (94) or no number (13), reported
    return v;
}

// Called at the end of each step's block whether or not the step failed, while its ErrorScope is
// still open, so the box speaks for that step alone.
void caixa(const QString& pas)
{
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - ") + pas);
}

} // namespace

const std::array<PeriodeACS, 13>& periodesACS()
{
    return kPeriodes;
}

const PeriodeACS* periodeACS(const QString& mes)
{
    // The match is exact, accents and case included; fromUtf8 is needed because "Març" is stored
    // as UTF-8 bytes.
    for (const PeriodeACS& p : kPeriodes)
        if (mes == QString::fromUtf8(p.nom))
            return &p;
    return nullptr;
}

DadesPeriode Calcul_DadesPeriode(db::Connection& cn, const QString& ubicacio, qint16 periode)
{
    DadesPeriode d;
    const bool triada = !ubicacio.trimmed().isEmpty();
    // Looked up before the period is checked, so the location's number comes back even with no
    // valid period.
    db::Recordset ub = cn.openRecordset(QStringLiteral("SELECT Id FROM Ubicaciones WHERE Ubicacion = ?"), {ubicacio});
    if (ub.isOpen() && ub.RecordCount() > 0)
        d.idUbicacion = ub.asInteger("Id");
    const PeriodeACS* p = perIndex(periode);
    if (!p)
        return d;
    // No location row, or no climate row: nothing of the location's climate.
    const auto senseClima = [&d](const QString& missatge, bool radiacio) {
        d.tempAmbient.clear();
        // The radiation flag is true only for an unknown location. Without a climate row the
        // location may still have radiation, so that is left for mancancesACS to check.
        d.falten = {true, true, radiacio, missatge};
        return d;
    };
    if (d.idUbicacion == 0) {
        // A blank location is not chosen yet, which is different from unknown: nothing is marked
        // as missing.
        if (!triada)
            return d;
        return senseClima(QStringLiteral("No hi ha cap ubicació «%1» a la base de dades.").arg(ubicacio), true);
    }
    // Only the period's two columns; their names come from the period table.
    db::Recordset t = cn.openRecordset(QStringLiteral("SELECT %1, %2 FROM Temperaturas WHERE IdUbicacion = ?")
                                           .arg(QLatin1String(p->ambient), QLatin1String(p->aiguaFreda)),
                                       {d.idUbicacion});
    if (!t.isOpen() || t.RecordCount() == 0)
        return senseClima(QStringLiteral("No hi ha dades climàtiques de la ubicació «%1».").arg(ubicacio), false);
    d.falten.ambient = t.IsNull(p->ambient);
    d.falten.aiguaFreda = t.IsNull(p->aiguaFreda);
    QStringList falten;
    if (d.falten.ambient)
        falten << QStringLiteral("la temperatura ambient");
    if (d.falten.aiguaFreda)
        falten << QStringLiteral("la temperatura de l'aigua de xarxa");
    // One message names one gap or both, joined with " i ".
    if (!falten.isEmpty())
        d.falten.missatge = QStringLiteral("Falten dades de la ubicació «%1» per al període %2: %3.")
                                .arg(ubicacio, QString::fromUtf8(p->nom), falten.join(QStringLiteral(" i ")));
    if (d.falten.ambient) {
        d.tempAmbient.clear();
    } else {
        QString ambient;
        // Read into a local first, so a failed read leaves d.tempAmbient untouched. Returning here
        // also skips the mains-water temperature, which then reaches the caller unset though not
        // flagged as missing.
        if (!forwardingFailure([&] { ambient = t.asString(p->ambient); }))
            return d;
        d.tempAmbient = ambient;
    }
    if (!d.falten.aiguaFreda)
        d.tempAiguaFreda = columna(t, p->aiguaFreda);
    return d;
}

// The result tells three cases apart: nothing for a blank azimuth or tilt or a radiation that is
// Null or does not read, 0 when there is no single row for the plane, and otherwise the radiation,
// or actual when the period is out of range.
std::optional<double> Calcul_RadiacioMes(db::Connection& cn, qint16 idUbicacion, const QString& orientacio,
                                         const QString& inclinacio, qint16 periode, double actual)
{
    if (orientacio.trimmed().isEmpty() || inclinacio.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> o = vb::parseNumber(orientacio);
    const std::optional<double> i = vb::parseNumber(inclinacio);
    if (!o || !i)
        return 0.0; // no row bears such an azimuth or tilt
    const PeriodeACS* p = perIndex(periode);
    // Without a valid period there is no radiation column to ask for; IdUbicacion takes its place
    // so the query can still tell whether the plane has its row.
    db::Recordset rs = cn.openRecordset(
        QStringLiteral("SELECT %1 FROM RadiacionSolar WHERE IdUbicacion = ? AND Orientacion = ? AND Inclinacion = ?")
            .arg(p ? QLatin1String(p->radiacio) : QLatin1String("IdUbicacion")),
        {idUbicacion, *o, *i});
    if (!rs.isOpen() || rs.RecordCount() != 1)
        return 0.0;
    if (!p)
        return actual;
    const std::optional<double> mj = columna(rs, p->radiacio);
    if (!mj)
        return std::nullopt;
    // From MJ to kWh: 18 MJ give 5 kWh.
    return *mj / 3.6;
}

double fraccioFChart(double d1, double d2)
{
    // The polynomial is not bounded: D1 = 1 and D2 = 2 give 0.6827, but D1 = 0 and D2 = 2 give
    // -0.1228. The caller does the clamping.
    return 1.029 * d1 - 0.065 * d2 - 0.245 * std::pow(d1, 2) + 0.0018 * std::pow(d2, 2) + 0.0215 * std::pow(d1, 3);
}

namespace {

// Runs the steps in their fixed order, each in its own ErrorScope, so a failure in the absorbed
// energy does not stop the lost energy from being worked out. What a step did obtain stays in the
// result; completa only decides whether the fraction may be calculated.
ResultatACS cadena(const EntradaACS& e, double aiguaFreda)
{
    ResultatACS r;
    bool completa = true; // every step ran

    {
        ErrorScope scope;
        const auto u = llegir(e.unitats);
        const auto l = llegir(e.consum);
        const auto t = llegir(e.tempACS);
        if (u && l && t) {
            // For example, 4 units of 30 litres heated from 10 to 60 °C over 31 days: 50 * 120 /
            // 860 * 31, about 216.3 kWh.
            const double demanda = (*t - aiguaFreda) * (*u * *l) / kKcalPerKwh * e.dies;
            if (finit(demanda))
                r.demanda = demanda;
        }
        caixa(QStringLiteral("Calcul_Demanda"));
    }
    // This also protects the divisions by r.demanda that give D1 and D2.
    if (r.demanda <= 0)
        return r; // nothing to cover: no energies, no fraction, no production

    {
        ErrorScope scope;
        const auto n = llegir(e.captadors);
        const auto s = llegir(e.superficie);
        const auto g = llegir(e.factorGuany);
        if (n && s && g) {
            // With a gain factor of 0.8, two collectors of 2 m² and 100 kWh/m² this gives 291.84
            // kWh; over a demand of 216.3, D1 is about 1.35.
            const double absorbida = *g * (*s * *n) * 0.96 * 0.95 * e.radiacioMensual;
            if (finit(absorbida)) {
                r.eAbsorbida = absorbida;
                r.d1 = absorbida / r.demanda;
            } else {
                completa = false;
            }
        } else {
            completa = false;
        }
        caixa(QStringLiteral("Calcul_EnergiaAbsorbida"));
    }

    {
        ErrorScope scope;
        const auto v = llegir(e.acumSolar);
        const auto n = llegir(e.captadors);
        const auto s = llegir(e.superficie);
        const auto ta = llegir(e.tempAmbient);
        const auto t = llegir(e.tempACS);
        const auto ef = llegir(e.factorEficiencia);
        if (!(v && n && s && ta && t && ef)) {
            // Texts that do not read have already raised their failure in llegir. The zero and 100
            // °C cases below raise nothing: they would divide by zero, so the step is left out
            // without a box.
            completa = false;
        } else if (*v == 0 || *n == 0 || *s == 0 || *ta == 100) {
            completa = false; // no storage, no collector area, or no temperature difference
        } else {
            // Storage per m² of collector relative to 75 litres: 300 litres over 4 m² give 1 and
            // K1 = 1, while 600 litres give 2 and K1 of about 0.84.
            const double base = *v / (*s * (*n * kLitresPerM2));
            if (base < 0) {
                raiseRuntimeError(err::InvalidCall); // a fractional power of a negative number
                completa = false;
            } else {
                const double k1 = std::pow(base, -0.25);
                // Water at 60 °C, mains at 10 and ambient at 15 give 86.2 / 85, about 1.014.
                const double k2 = (*t * 1.18 + 11.6 + aiguaFreda * 3.86 - *ta * 2.32) / (100 - *ta);
                // The 1000 turns W into kW. With 4 W/(m²·K), 4 m², 31 days, K1 = 1 and the K2
                // above, the loss is about 975 kWh, and D2 about 4.5 for a demand of 216.3.
                const double perduda =
                    (100 - *ta) * (*ef * (*s * *n) * 0.95 / 1000) * kHoresDia * e.dies * k1 * k2;
                if (finit(k1) && finit(k2) && finit(perduda)) {
                    r.k1 = k1;
                    r.k2 = k2;
                    r.ePerdida = perduda;
                    r.d2 = perduda / r.demanda;
                } else {
                    completa = false;
                }
            }
        }
        caixa(QStringLiteral("Calcul_EnergiaPerduda"));
    }

    if (completa) {
        const double f = fraccioFChart(r.d1, r.d2);
        // D1 = 1.35 and D2 = 4.5 give about 0.74. The finite test comes first because clamp would
        // let a NaN through.
        r.fraccio = std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
    }
    r.produccio = r.fraccio * r.demanda;
    return r;
}

} // namespace

std::vector<bool> dependentsACS(std::vector<int> llavors)
{
    // Lists for each value the ones calculated directly from it, and has to follow the formulas in
    // cadena: a link left out would let Recalcular keep a result that rests on missing data. A
    // missing ambient temperature, for instance, leads through K2 to the lost energy, D2, the
    // fraction and the production, while the demand, D1 and K1 stand.
    static const std::vector<std::vector<int>> derivats = [] {
        std::vector<std::vector<int>> d(kValorsACS);
        d[vUnitats] = {vDemanda};
        d[vConsum] = {vDemanda};
        d[vTempACS] = {vDemanda, vK2};
        d[vTempAmbient] = {vK2};
        d[vAiguaFreda] = {vDemanda, vK2};
        d[vAcumSolar] = {vK1};
        d[vCaptadors] = {vEAbsorbida, vK1, vEPerdida};
        d[vSuperficie] = {vEAbsorbida, vK1, vEPerdida};
        d[vFactorGuany] = {vEAbsorbida};
        d[vFactorEficiencia] = {vEPerdida};
        d[vOrientacio] = {vRadiacio};
        d[vInclinacio] = {vRadiacio};
        d[vRadiacio] = {vRadiacioMensual};
        d[vRadiacioMensual] = {vEAbsorbida};
        // Without a demand nothing after it runs.
        d[vDemanda] = {vEAbsorbida, vD1, vK1, vK2, vEPerdida, vD2, vFraccio, vProduccio};
        d[vEAbsorbida] = {vD1};
        d[vK1] = {vEPerdida};
        d[vK2] = {vEPerdida};
        d[vEPerdida] = {vD2};
        d[vD1] = {vFraccio};
        d[vD2] = {vFraccio};
        d[vFraccio] = {vProduccio};
        return d;
    }();
    return calc::dependents(derivats, std::move(llavors));
}

CalculACS Recalcular(const EntradaACS& e)
{
    std::vector<int> llavors;
    QString motiu = e.falten.missatge;
    EntradaACS entrada = e;
    if (e.falten.ambient) {
        llavors.push_back(vTempAmbient);
        // A text that reads as a number keeps the loss step running, so K1, which does not use the
        // ambient temperature, still comes out.
        entrada.tempAmbient = QStringLiteral("0"); // stands for nothing: its results are dropped
    }
    // The value can be unset without its flag, when the column held something that did not read;
    // it is treated as missing all the same.
    if (e.falten.aiguaFreda || !e.tempAiguaFreda) {
        llavors.push_back(vAiguaFreda);
        // Only when no earlier message exists; one from the lookup is kept as it is.
        if (motiu.isEmpty())
            motiu = QStringLiteral("Falta la temperatura de l'aigua de xarxa.");
    }
    if (e.falten.radiacio) {
        llavors.push_back(vRadiacio);
        entrada.radiacioMensual = 0;
    }
    CalculACS c;
    c.resultat = cadena(entrada, e.tempAiguaFreda.value_or(0));
    c.senseDades = dependentsACS(llavors);
    c.dadesQueFalten = motiu;
    // No value stands on missing data.
    ResultatACS& r = c.resultat;
    // Pairs each result with its place in senseDades; a result added to the chain needs its pair
    // here to be zeroed with the others.
    const std::pair<ValorACS, double*> valors[] = {
        {vDemanda, &r.demanda}, {vEAbsorbida, &r.eAbsorbida}, {vEPerdida, &r.ePerdida},
        {vD1, &r.d1},           {vD2, &r.d2},                 {vK1, &r.k1},
        {vK2, &r.k2},           {vFraccio, &r.fraccio},       {vProduccio, &r.produccio},
    };
    for (const auto& [valor, membre] : valors)
        if (c.senseDades[valor])
            *membre = 0;
    return c;
}

} // namespace vorlu
