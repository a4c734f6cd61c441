#pragma once

#include <QString>

#include "calc/thermal/Calcul.h"
#include "platform/db/records/RecordTable.h"

namespace vorlu::db {
class Connection;
}

// The solar hot-water calculation of the open ITE project: its record, its
// presence flag and its row of ACSSolar, keyed by project number and kind.
namespace vorlu {

struct CalculoACSSolar
{
    QString Ubicacion;
    QString Mes;
    qint16 Orientacion = 0;
    qint16 Inclinacion = 0;
    QString Marca;
    QString Modelo;
    double Radiacion = 0;        // kWh/m² per day on the collector plane
    double RadiacionMensual = 0; // kWh/m² over the period
    double Ganancia = 0;
    double Unidades = 0;
    double Consumo = 0;     // litres per consumer
    double Temperatura = 0; // use temperature, °C
    double Captadores = 0;
    double Superficie = 0; // m² per collector
    double Eficiencia = 0; // loss coefficient, W/(m²·K)
    double TAmbiente = 0;  // °C
    double VolumAcum = 0;  // litres
    double Demanda = 0;    // kWh over the period
    double EAbsorbida = 0;
    double EPerdida = 0;
    double D1 = 0;
    double D2 = 0;
    double K1 = 0;
    double K2 = 0;
    double Fraccion = 0; // 1 = 100 %
    double Produccion = 0;

    bool operator==(const CalculoACSSolar&) const = default;
};

extern CalculoACSSolar gACSSolar;
// Its flag, gCalculACSSolar, is declared with the calculation menu (calc/thermal/Calcul.h).

// The row of ACSSolar: keys IdProyecto and TipoP, then the 26 columns in order.
const db::records::RecordTable<CalculoACSSolar>& taulaACSSolar();

// Empties the record and clears the flag.
void IniciarCalculoACS();

// Resets the record, then copies the row of the number and kind into it and
// sets the flag; with no row or several the record stays reset and the flag as
// it was. A Null column leaves its member empty. A failure ends in the
// loaders' box.
void CargarACSSolar(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);

// Adds or rewrites the row of the number and kind from the record. True when
// nothing failed; a failure ends in the savers' box. With box false, the
// failure goes to the caller's scope instead (the hub's save reports for the
// whole certificate).
bool GrabarACSSolar(db::Connection& cn, qint16 IdProyecto, qint16 TipoP, bool box = true);

} // namespace vorlu
