#pragma once

#include "certificates/petroleum/TablaPetroleos.h"

namespace vorlu::db {
class Connection;
}

// Reset, load and save of the open petroleum-products certificate (gPetroleos and
// the members of gProyecto and gTitular it uses) in table Petroleos, keyed by the
// project number. The loader goes on past failed columns and ends with one box
// ("Se ha producido el siguiente error:", titled "Funciones - CargarProyectoRite")
// when a failure is pending; the saver the same under "Funciones -
// GrabarProyectoRite".
namespace vorlu {

// The state of a new certificate: the six page flags 0 and every member the table
// stores empty or 0 (gTitular.IdCliente 0). gEmpresa, gTecnico and
// gTitular.escalera and movil stay.
void IniciarProyectoPetroleos();

// The page flags a stored certificate gives: 1 titular's name not blank, 2
// company's name not blank, 3 a destination -1, 4 tanks not 0, 5 tests or a
// certification -1, 6 observations not empty (blanks count). Only raises flags.
void MarcarPaginesPetroleos();

// Resets, then loads the row of the number and sets the page flags; also
// overwrites gEmpresa.poblacion and gTecnico.NombreCompleto and dni. No row (or
// several): the reset state, no box.
void CargarProyectoPetroleos(db::Connection& cn, qint16 IdProyecto);

// Writes the records into the row of the number, adding it when absent; also
// gTecnico.carnet (Carnet) and gEmpresa.registro (Rite). True when it was
// written; false (after its box, nothing written) when it failed or the number is
// below 1. Changes no member.
bool GrabarProyectoPetroleos(db::Connection& cn, qint16 IdProyecto);

// The next project number of Petroleos; 0 when none could be had, after its box.
qint16 SiguienteNumeroPetroleos(db::Connection& cn);

} // namespace vorlu
