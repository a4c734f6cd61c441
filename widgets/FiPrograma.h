#pragma once

#include <functional>

// The end of the program: whichever way it ends (the main window's Sortir or its
// closing, a save or an update that asks for a new start), its windows close
// before the event loop is left, so that no window is still on screen while the
// application and its window system connection are taken down.
namespace vorlu {

// Closes every open window of the program but the main window, each as its own
// buttons close it (its closeEvent is asked). True when none is left open.
bool TancarAltresFinestres();

// Ends the program as the main window's Sortir does: the other windows closed,
// then the main window (which closes the shared connection), then the event
// loops left with codi. A window whose closing is refused is hidden all the
// same: the program ends with none of its windows shown.
void AcabarPrograma(int codi = 0);

// What AcabarPrograma does instead (tests); an empty function puts the program's
// end back.
void setFiPrograma(std::function<void(int codi)> fi);

} // namespace vorlu
