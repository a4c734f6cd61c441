#include "ite/store/Registros.h"

namespace vorlu {

ProyectoITE gITE;

} // namespace vorlu
