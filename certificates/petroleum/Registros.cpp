/*
 * Holds the one petroleum certificate record that hub, pages and table share.
 */
#include "certificates/petroleum/Registros.h"

namespace vorlu {

ProyectoPetroleos gPetroleos;

} // namespace vorlu
