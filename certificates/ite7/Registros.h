#pragma once

#include <array>
#include <QString>

// The open ITE-7 installation-changes certificate's own record. Its titular,
// common project data, equipment rows 0 and 1, company and technician are the
// shared records (gTitular, gProyecto, gEquipos, gEmpresa, gTecnico). A member
// that mirrors a column bears its name; an array Stem mirrors Stem1 and Stem2.
// Flags are qint16 holding -1 or 0.
namespace vorlu {

struct ProyectoSiete
{
    // Page complete flags of the hub; not stored.
    qint16 Pagina1 = 0;
    qint16 Pagina2 = 0;
    qint16 Pagina3 = 0;
    qint16 Pagina4 = 0;
    QString NumRite; // the installation's RITE registration number
    // Gas family and form of supply: 0 the fuel replaced, 1 the new fuel; element
    // 2 is never read or written.
    std::array<QString, 3> Familia;
    std::array<QString, 3> Forma;
    qint16 CanviCaldera = 0;     // the certificate covers a change of boilers
    qint16 CanviCombustible = 0; // ... a change of gaseous fuel in boilers

    bool operator==(const ProyectoSiete&) const = default;
};

extern ProyectoSiete gSiete;

} // namespace vorlu
