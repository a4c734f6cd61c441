#include "certificates/maintenance/Registros.h"

namespace vorlu {

ProyectoMante gMante;

} // namespace vorlu
