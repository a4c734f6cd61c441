#pragma once

#include "ite/store/TablasRiteES.h"

// The tables of the ITE certificate of the earlier format, over the same records
// as the current format.
namespace vorlu {

// Key IdProyecto; 97 columns, of which Carnet and Rite are written, never read.
const IteTable& tablaRite();
// Key IdProyecto; 70 columns, every member column guarded; the six collector
// columns of the current format are always written empty and never read.
const IteTable& tablaRite2();

} // namespace vorlu
