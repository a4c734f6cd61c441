#include "certificates/common/Equipos.h"

namespace vorlu {

EquiposInstalacion gEquipos;

} // namespace vorlu
