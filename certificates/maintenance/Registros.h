#pragma once

#include <array>
#include <QString>

// The open maintenance certificate's own records. Its titular, common project
// data, company and technician are the shared records (gTitular, gProyecto,
// gEmpresa, gTecnico). A member that mirrors a column bears its name; an array
// Stem mirrors the columns Stem1 .. StemN, element i column Stem(i + 1). Flags
// are qint16 holding -1 or 0.
namespace vorlu {

struct ProyectoMante
{
    // Page complete flags of the hub; not stored.
    qint16 Pagina1 = 0;
    qint16 Pagina2 = 0;
    qint16 Pagina3 = 0;
    qint16 Pagina4 = 0;
    qint16 Pagina5 = 0;
    qint16 Pagina6 = 0;
    std::array<QString, 50> ProvesPreve;  // preventive-maintenance results (Mante2)
    std::array<QString, 24> ProvesGestio; // energy-management results and remarks (Mante3)
    // Who certifies, besides gProyecto.EsInstalador.
    qint16 EsTecnic = 0;
    qint16 EsEmpreInstal = 0;
    qint16 EsEmpreTitul = 0;
    QString NumRegRite;                // the installation's RITE registry number (Mante3)
    std::array<qint16, 7> Certifica{}; // certifications a) to g) (Mante3)

    bool operator==(const ProyectoMante&) const = default;
};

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

extern ProyectoMante gMante;
extern EquiposInstalacion gEquipos;

} // namespace vorlu
