#include "masterdata/Registros.h"

namespace vorlu {

DatosEmpresa gEmpresa;
DatosTecnico gTecnico;

} // namespace vorlu
