#pragma once

#include <array>
#include <QString>

// The equipment record the maintenance and the ITE-7 certificates share.
namespace vorlu {

// The installation's power summary and its production equipment, rows 0 to 6,
// every member as typed. The ITE-7 certificate shares Calor, Solar,
// AnyInstalacio and rows 0 and 1 of Tipus, MarcaModel, PotCalor and FontEnergia.
struct EquiposInstalacion
{
    QString Calor; // kW
    QString Fred;  // kW
    QString Solar; // kW
    QString AnyInstalacio;
    QString SupCaptacio; // m²
    QString NumCaptadors;
    std::array<QString, 7> Unitats;
    std::array<QString, 7> Tipus;
    std::array<QString, 7> MarcaModel;
    std::array<QString, 7> PotCalor; // kW
    std::array<QString, 7> PotFred;  // kW
    std::array<QString, 7> FontEnergia;
    std::array<QString, 7> Refrigerant; // identification and charge in kg

    bool operator==(const EquiposInstalacion&) const = default;
};

extern EquiposInstalacion gEquipos;

} // namespace vorlu
