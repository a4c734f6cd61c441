/*
 * Holds the single instances of the shared records, each starting with its members' defaults.
 */
#include "masterdata/Registros.h"

namespace vorlu {

DatosEmpresa gEmpresa;
DatosTecnico gTecnico;
DatosTitular gTitular;
DatosProyecto gProyecto;

} // namespace vorlu
