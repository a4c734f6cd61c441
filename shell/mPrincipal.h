#pragma once

#include <QString>

#include "core/Startup.h"

// The start-up: settings, the shared connection and the hand-over to the main window.
namespace vorlu {

// The message of a failed driver installation, for the support telephone phone.
QString missatgeErrorCarrega(const QString& phone);

// The title of the start-up's error box.
inline const QString kTitolCarrega = QStringLiteral("Funciones - CarregaSistema");

// Runs the start-up once, before any window exists: an update's journal completed
// or rolled back, version and date, removal of "Backup.exe" (only once no journal
// is left), driver installation, gRutaIni, online settings, edition, database
// path and connection, one error box for a failure of those last steps (Spanish
// wording), the schema upgrade, then IniciarPrograma. False when the program
// must end there (failed driver installation or online settings, a settings
// file that could not be read, a database that cannot be read for its storage's
// sake, such as a journal a save cut short left that this user may not write, or
// an upgrade that could not be done, which the box names): no window has been
// shown. A settings file that could not be read is never written; one that would
// not take the database path, where it holds none, is named in the box and the
// connection stays closed.
bool CarregaSistema(const OnlineStartup& online, MainWindowControl& main);

} // namespace vorlu
