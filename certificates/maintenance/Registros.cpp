#include "certificates/maintenance/Registros.h"

namespace vorlu {

ProyectoMante gMante;
EquiposInstalacion gEquipos;

} // namespace vorlu
