#pragma once

#include "shell/mPrincipal.h"

namespace vorlu {

class MainWindowHost;

// Prepares the running application (the program folder as current folder, the
// Tahoma fonts of the program folder, the window icon, Catalan for Qt's own
// texts) and runs the start-up with the given online work. False when the
// program ends during the start-up.
bool IniciarVorlu(MainWindowHost& host, const OnlineStartup& online);

} // namespace vorlu
