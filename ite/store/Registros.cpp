#include "ite/store/Registros.h"

namespace vorlu {

DatosTitular gTitular;
DatosProyecto gProyecto;
ProyectoITE gITE;

} // namespace vorlu
