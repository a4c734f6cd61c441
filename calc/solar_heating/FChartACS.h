#pragma once

#include <array>
#include <optional>
#include <vector>
#include <QString>

namespace vorlu::db {
class Connection;
}

// The monthly f-chart of the solar hot-water calculation without its window:
// the period table, the period's data and the radiation on the collector plane
// from the reference tables, and the chain from the inputs to the solar
// fraction. Energies in kWh over the period, temperatures in °C, volumes in
// litres, surfaces in m², radiation in kWh/m².
namespace vorlu {

// One period of the list: a month, or the whole year.
struct PeriodeACS
{
    const char* nom;        // "Gener" .. "Desembre", "Anual"
    qint16 periode;         // 1 to 13
    double horesSol;        // mean sun hours per day
    qint16 dies;            // days in the period (February 28)
    const char* ambient;    // Temperaturas column of the ambient temperature
    const char* aiguaFreda; // Temperaturas column of the mains-water temperature
    const char* radiacio;   // RadiacionSolar column, MJ/m² per day
};

const std::array<PeriodeACS, 13>& periodesACS();
// The period whose name is exactly mes; nullptr for none.
const PeriodeACS* periodeACS(const QString& mes);

// What the reference data lacks for the location, period, azimuth and tilt
// chosen, and the one message naming it; nothing while something is not chosen yet.
struct MancancesACS
{
    bool ambient = false;    // the period's ambient temperature
    bool aiguaFreda = false; // the period's mains-water temperature
    bool radiacio = false;   // the plane's radiation of the period
    QString missatge;        // empty when nothing is missing
};

// What Calcul_DadesPeriode finds for a location and a period.
struct DadesPeriode
{
    qint16 idUbicacion = 0; // Ubicaciones.Id of the name; 0 for none
    // The ambient text for its box; empty while missing.
    QString tempAmbient = QStringLiteral("0");
    std::optional<double> tempAiguaFreda; // mains water, °C; nothing while missing
    // The location, its Temperaturas row, the period's ambient and mains-water
    // temperatures (a missing location or row lacks the radiation too). Nothing
    // while no location is chosen.
    MancancesACS falten;
};

// The location's id by its name (a bound parameter), then its Temperaturas row
// for the period (1 to 13; 0 reads nothing). A missing row or Null value is
// missing data, named in falten, with nothing reported; an unreadable value is
// a failure reported into the caller's scope. The values read before either stand.
DadesPeriode Calcul_DadesPeriode(db::Connection& cn, const QString& ubicacio, qint16 periode);

// The daily radiation on the collector plane, kWh/m² per day: the period's
// column of the one RadiacionSolar row of location, azimuth and tilt over 3,6;
// 0 with no row or several; `actual` when periode is 0. Nothing (no change)
// when the azimuth or tilt text is blank. A Null value gives nothing, with
// nothing reported (missing data); an unreadable one is a failure reported
// into the caller's scope, and gives nothing.
std::optional<double> Calcul_RadiacioMes(db::Connection& cn, qint16 idUbicacion, const QString& orientacio,
                                         const QString& inclinacio, qint16 periode, double actual);

// The inputs of the chain as the window's boxes hold them.
struct EntradaACS
{
    qint16 dies = 0;
    std::optional<double> tempAiguaFreda; // nothing while missing
    MancancesACS falten;        // what the reference data lacks for the inputs
    double radiacioMensual = 0; // days × the daily radiation as shown
    QString unitats;            // consumers
    QString consum;             // litres per consumer and day
    QString tempACS;            // use temperature
    QString tempAmbient;
    QString acumSolar;        // storage volume
    QString captadors;        // number of collectors
    QString superficie;       // m² per collector
    QString factorGuany;      // gain factor
    QString factorEficiencia; // loss coefficient, W/(m²·K)
};

struct ResultatACS
{
    double demanda = 0;
    double eAbsorbida = 0;
    double ePerdida = 0;
    double d1 = 0;
    double d2 = 0;
    double k1 = 0;
    double k2 = 0;
    double fraccio = 0; // 0 to 1
    double produccio = 0;
};

// The quantities of the calculation: the inputs, then what is computed from them.
enum ValorACS : int
{
    vUnitats,
    vConsum,
    vTempACS,
    vTempAmbient,
    vAiguaFreda,
    vAcumSolar,
    vCaptadors,
    vSuperficie,
    vFactorGuany,
    vFactorEficiencia,
    vOrientacio,
    vInclinacio,
    vRadiacio,
    vRadiacioMensual,
    vDemanda,
    vEAbsorbida,
    vD1,
    vK1,
    vK2,
    vEPerdida,
    vD2,
    vFraccio,
    vProduccio,
    kValorsACS
};

// Per quantity: true for the seeds and for every quantity computed from one of
// them (a step that runs only with a demand depends on the demand).
std::vector<bool> dependentsACS(std::vector<int> llavors);

// The chain's answer: what it computed, and what stands on missing data.
struct CalculACS
{
    ResultatACS resultat;        // a value standing on missing data holds 0
    std::vector<bool> senseDades; // per ValorACS: no value, the data it needs is missing
    QString dadesQueFalten;       // the reason; empty when nothing is missing
};

// No result on missing data: what stands on a datum the inputs lack (falten, or
// the mains water absent) has no value, and the reason is given. The rest,
// the chain: demand, absorbed energy and D1, lost energy with K1, K2 and D2,
// the fraction and the production. The collector losses run over the whole
// period (24 h a day). A step that cannot run (demand 0 or below; storage,
// collectors or surface of value 0; ambient of value 100) gives 0 for what it
// computes and the fraction 0; so does a failed step, which shows its box
// ("Funciones - Calcul_Demanda", "Funciones - Calcul_EnergiaAbsorbida",
// "Funciones - Calcul_EnergiaPerduda"). The fraction is limited to 0..1.
CalculACS Recalcular(const EntradaACS& e);

// The fraction of the f-chart correlation for D1 and D2, unlimited.
double fraccioFChart(double d1, double d2);

} // namespace vorlu
