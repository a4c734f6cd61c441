#pragma once

#include <array>
#include <QString>

// The air-conditioning load calculation of the open ITE project, as its three
// tables store it. A member bears its column's name; an array Stem mirrors the
// columns Stem1 .. StemN, element i column Stem(i + 1). Window and wall rows 0
// to 6 are the orientations N, S, E, O, NO, SO, NE; transmission rows 0 to 4
// glazing, wall, partition, slab and floor; occupant rows 0 to 3. Flags are
// qint16 holding -1 or 0. A default record is the reset state.
namespace vorlu {

struct CalculoGeneradores
{
    // --- Generadores: general data, conditions, radiation ---
    double CargaEfecTotal = 0; // effective total load, kcal/h
    QString Ubicacion;
    QString Mes;               // "Gener" .. "Desembre"
    QString CalAire;           // "IDA 1" .. "IDA 4"
    qint16 HoraSolar = 0;      // 12 .. 16, 0 for none
    double Superficie = 0;     // m²
    double Volumen = 0;        // m³
    qint16 Personas = 0;
    double Caudal = 0;         // m³/h per person
    qint16 Verano = 0;         // -1 summer, 0 winter
    double TempExterior = 0;   // ºC
    double TempInterior = 0;   // ºC
    double HRExterior = 0;     // %
    double HRInterior = 0;     // %
    double HAExterior = 0;     // g/kg
    double HAInterior = 0;     // g/kg
    std::array<QString, 7> RSTVidrio;    // glass type
    std::array<qint16, 7> RSMetalico{};  // metal frame, -1/0
    std::array<double, 7> RSSupV{};      // m²
    std::array<double, 7> RSRadV{};      // kcal/h per m²
    std::array<double, 7> RSFactorV{};
    double RSSupClara = 0;
    double RSRadClara = 0;
    double RSFactorClara = 0;

    // --- Generadores2: exterior walls, doors, roof, transmission ---
    std::array<double, 7> RTDPared{}; // density, 0 for none
    std::array<double, 7> RTSupPa{};
    std::array<double, 7> RTDTEPa{};
    std::array<double, 7> RTUPa{};
    std::array<double, 7> RTSupPu{};
    std::array<double, 7> RTDTEPu{};
    std::array<double, 7> RTUPu{};
    qint16 RTSolTecho = 0; // -1 roof in the sun, 0 in the shade
    double RTDTecho = 0;   // density, 0 for none
    double RTSupTecho = 0;
    double RTDTETecho = 0;
    double RTUTecho = 0;
    std::array<QString, 5> TT; // construction type, by text
    std::array<double, 5> TSup{};
    std::array<double, 5> TGana{};
    std::array<double, 5> TU{};

    // --- Generadores3: internal and latent heat ---
    std::array<QString, 4> CIActividad;
    std::array<qint16, 4> CICantidad{};
    std::array<double, 4> CICalor{}; // kcal/h per person
    double CILucesW = 0;
    double CILucesKcal = 0;
    double CIFuerzaKw = 0;
    double CIFuerzaKcal = 0;
    double CIAI = 0; // m³/h
    double CIAV = 0; // m³/h
    double CICalorSensible = 0;
    double CIFactSeguridad = 0;
    double CICalorSensibleEf = 0;
    std::array<QString, 4> CLActividad;
    std::array<qint16, 4> CLCantidad{};
    std::array<double, 4> CLCalor{};
    double CLAI = 0;
    double CLAV = 0;
    double CLCalorLatente = 0;
    double CLFactSeguridad = 0;
    double CLCalorLatenteEf = 0;

    bool operator==(const CalculoGeneradores&) const = default;
};

extern CalculoGeneradores gGeneradores;
// Whether the open project carries the calculation: -1 yes, 0 no.
extern qint16 gCalculGeneradores;

} // namespace vorlu
