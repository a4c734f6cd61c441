#pragma once

class QWidget;

namespace vorlu {

// Takes the close button off a window's title bar and makes the window system's
// close requests (the close box, Alt+F4) do nothing, so only the window's own
// buttons close it (through close(), hide(), accept(), reject() or done()).
// Call it in the window's constructor, before it is shown. A null window is ignored.
void QuitarBotonCerrar(QWidget* window);

} // namespace vorlu
