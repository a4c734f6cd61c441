#pragma once

#include "ite/store/Registros.h"

namespace vorlu {

// The page complete flags a main row (RiteES or Rite) decides, right after it was
// loaded: page 1 when the titular's name is not blank; page 2 when Subclase1,
// Subclase2 or SolAlternativa is -1; page 4 when the company's name is not blank;
// page 5 when any test date or the tests' remarks is not blank; page 6 when the
// remarks are not blank ("blank": empty once trimmed). A flag is only ever set to
// -1 here, never cleared; a flag member counts when it holds exactly -1.
void marcarPaginasCompletas(ProyectoITE& ite, const DatosTitular& titular, const DatosProyecto& proyecto);

// Clears the six page complete flags: no page visited.
void netejarPaginas(ProyectoITE& ite);

} // namespace vorlu
