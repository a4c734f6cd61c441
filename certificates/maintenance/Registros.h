#pragma once

#include <array>
#include <QString>

#include "certificates/common/Equipos.h"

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

extern ProyectoMante gMante;

} // namespace vorlu
