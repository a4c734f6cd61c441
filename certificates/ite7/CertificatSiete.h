#pragma once

#include "certificates/ite7/TablaSiete.h"

namespace vorlu::db {
class Connection;
}

// Reset, load and save of the open ITE-7 certificate (gSiete, rows 0 and 1 of
// gEquipos and the members of gProyecto and gTitular it uses) in table Siete,
// keyed by the project number. The loader goes on past failed columns and ends
// with one box ("S´ha produït el següent error:", titled "Funciones -
// CargarProyectoRite") when a failure is pending; the saver the same under
// "Funciones - GrabarProyectoRite".
namespace vorlu {

// The state of a new certificate: the four page flags 0 and every member the
// table stores empty or 0 (gTitular.IdCliente 0). gEmpresa, gTecnico,
// gTitular.escalera and movil, rows 2 to 6 of the equipment, element 2 of
// Familia and Forma and the maintenance-only members stay.
void IniciarProyectoSiete();

// The page flags a stored certificate gives: 1 titular's name not blank, 2
// company's name not blank, 3 heating, hot water, boiler change or fuel change
// -1, 4 observations not blank. Only raises flags.
void MarcarPaginesSiete();

// Resets, then loads the row of the number and sets the page flags; also
// overwrites gEmpresa.poblacion and gTecnico.NombreCompleto and dni. No row (or
// several): the reset state, no box.
void CargarProyectoSiete(db::Connection& cn, qint16 IdProyecto);

// Writes the records into the row of the number, adding it when absent; also
// gTecnico.carnet (Carnet) and gEmpresa.registro (Rite). True when it was
// written; false (after its box, nothing written) when it failed or the number is
// below 1. Changes no member.
bool GrabarProyectoSiete(db::Connection& cn, qint16 IdProyecto);

// The next project number of Siete; 0 when none could be had, after its box.
qint16 SiguienteNumeroSiete(db::Connection& cn);

} // namespace vorlu
