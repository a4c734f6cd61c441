#pragma once

#include "shell/mPrincipal.h"

namespace vorlu {

class MainWindowHost;

// Prepares the running application (the program folder as current folder, the
// Tahoma fonts of the program folder, the window icon, Catalan for Qt's own
// texts) and runs the start-up with the given online work. False when the
// program ends during the start-up.
bool IniciarVorlu(MainWindowHost& host, const OnlineStartup& online);

// Ends the process with codi once the program is done with it (its event loop
// has ended, or its start has failed): the shared connection closed, the
// standard streams flushed, then the process ends at once. Every file the
// program writes is written and closed when it is saved, and its windows are
// closed before the event loop ends. The toolkit's teardown runs only on X while
// the program holds the clipboard: there it hands the clipboard to the desktop's
// clipboard manager, if one runs, so that a text copied in the program can be
// pasted after its end. Qt 6.4's Wayland teardown is never run: it can wait
// forever for an event thread of its own that stopped with a read prepared for it.
[[noreturn]] void AcabarProces(int codi);

} // namespace vorlu
