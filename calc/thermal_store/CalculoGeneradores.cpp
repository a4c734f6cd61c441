/*
 * Defines the shared calculation record and its presence flag, initially reset and 0.
 */
#include "calc/thermal_store/CalculoGeneradores.h"

namespace vorlu {

CalculoGeneradores gGeneradores;
qint16 gCalculGeneradores = 0;

} // namespace vorlu
