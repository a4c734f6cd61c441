/*
 * Defines the program-wide globals; every text but gIdioma starts empty and the codes start at
 * zero.
 */
#include "core/mVariables.h"

namespace vorlu {

QString gFechaVersion;
QString gVersion;
QString gRutaIni;
QString gEsBal;
QString gRutaBD;
QString gCadenaConexion;
db::Connection gConexion;
qint16 gTipoAccion = 0;
qint16 gTipoCertificado = 0;
qint16 gIdProyecto = 0;
QString gIdioma = QStringLiteral("cat");

} // namespace vorlu
