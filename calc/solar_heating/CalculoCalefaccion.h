#pragma once

#include <array>
#include <QString>

#include "calc/thermal/Calcul.h"
#include "platform/db/records/RecordTable.h"

namespace vorlu::db {
class Connection;
}

// The heating-power calculation of the open ITE project: its record, its
// presence flag and its rows of Calefaccion and Calefaccion2, keyed by project
// number and kind. Array element i is room row i + 1 (columns Stem1..Stem15).
namespace vorlu {

inline constexpr int kFilesCalefaccio = 15;

struct CalculoCalefaccion
{
    qint16 Zona = 0;     // climate zone 1..4
    QString Tipo;        // dwelling type "A1", "A2", "B1", "B2"
    qint16 Aislamiento = 0; // -1 insulated
    std::array<QString, kFilesCalefaccio> Descrip;
    std::array<qint16, kFilesCalefaccio> TipoN{};     // room type 1..6, 0 none (columns Tipo1..15)
    std::array<double, kFilesCalefaccio> Necesidad{}; // kcal/h per m² (Calefaccion2)
    std::array<double, kFilesCalefaccio> Superf{};    // m²
    std::array<qint16, kFilesCalefaccio> Altura{};    // -1 ceiling above 4 m
    std::array<double, kFilesCalefaccio> PotenciaN{}; // kW as shown (columns Potencia1..15)
    double Potencia = 0;                              // kcal/h as shown, whole
};

extern CalculoCalefaccion gCalefaccion;
// Its flag, gCalculCalefaccion, is declared with the calculation menu (calc/thermal/Calcul.h).

// Calefaccion: keys IdProyecto, TipoP, then Zona .. Potencia (Potencia1..15 guarded).
const db::records::RecordTable<CalculoCalefaccion>& taulaCalefaccion();
// Calefaccion2: keys IdProyecto, TipoP, then Necesidad1..15.
const db::records::RecordTable<CalculoCalefaccion>& taulaCalefaccion2();

// Empties the record and clears the flag.
void IniciarCalculoCalefaccion();

// Resets the record (not the flag), then reads the Calefaccion row of the number
// and kind, setting the flag when there is exactly one, and the needs of its
// Calefaccion2 row when there is exactly one. A Null in Potencia1..15 is skipped
// silently; any other Null keeps its member and ends in the loaders' box.
void CargarCalefaccion(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);

// Writes the record into both rows of the number and kind, adding them when
// absent, in one transaction (a savepoint inside the caller's): both rows or
// neither. True when nothing failed; a failure ends in the savers' box, or with
// box false goes to the caller's scope (the hub's save reports it). A number
// below 1 is refused (failure 5).
bool GrabarCalefaccion(db::Connection& cn, qint16 IdProyecto, qint16 TipoP, bool box = true);

} // namespace vorlu
