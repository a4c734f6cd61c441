#pragma once

#include <QString>

#include "platform/db/Connection.h"

// The program-wide settings, the one database connection and the codes of the
// current operation and certificate type. The start-up fills the settings; the
// main window, the certificate-type panel and the project list set the codes.
namespace vorlu {

// Build date of this version, "dd/mm/yy"; shown by the version window.
extern QString gFechaVersion;
// Version of the program ("3.24"): main window caption, version window, update check.
extern QString gVersion;
// Full path of the program's settings file vorlu.ini.
extern QString gRutaIni;
// Edition flag of config.ini: "1" Balearic; "0" Catalan with the project list's
// responsible-declaration questions; anything else (empty included) Catalan without.
extern QString gEsBal;
// Full path of the local database file.
extern QString gRutaBD;
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + gRutaBD; the report windows
// open their own recordsets with it.
extern QString gCadenaConexion;
// The one shared connection to the local database; closed when the start-up could
// not open it.
extern db::Connection gConexion;
// The current operation (accio:: codes) and certificate type (tipus:: codes).
extern qint16 gTipoAccion;
extern qint16 gTipoCertificado;
// The project number the project list chose; the hubs open it for modification.
extern qint16 gIdProyecto;
// Language of the FTP client's status texts: "cat" Catalan, "esp" Spanish,
// anything else none. The program sets "cat".
extern QString gIdioma;

} // namespace vorlu
