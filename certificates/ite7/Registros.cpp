#include "certificates/ite7/Registros.h"

namespace vorlu {

ProyectoSiete gSiete;

} // namespace vorlu
