#pragma once

namespace vorlu {

// The program's requests to activate its windows, kept true to the window system.
// Under Wayland, the program asks the compositor to activate a window only where
// it means to (activateWindow), not at every change of the focused control.
// Qt's wayland platform asks again for the focused window each time its focus
// moves, with a token it first has to fetch: when a new box is mapped meanwhile,
// the late request reaches the compositor after the box took the keys, and sway
// marks the older window urgent. Under X, when Qt is left with no active window
// while X's focus is on one of the program's windows (a window it activated
// closed before the window manager acted), that window is activated again. Call
// once a QApplication exists; elsewhere, or called again, it does nothing.
void InstalarActivacioDemanada();

} // namespace vorlu
