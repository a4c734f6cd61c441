/*
 * Holds the output choices shared by the list's commands, initially zero and empty.
 */
#include "projects/SalidaProyectos.h"

namespace vorlu {

qint16 gNumCopias = 0;
QString gCarpetaPDF;
QString gRutaCroquis;
QString gRutaEmplaza;

} // namespace vorlu
