#pragma once

class QWidget;

namespace vorlu {

// Takes the close button off a window's title bar and makes the window system's
// close requests (the close box, Alt+F4, a compositor's close) do nothing, so only
// the window's own buttons close it: through TancarFinestra, hide(), accept(),
// reject() or done(). A plain close() is refused like the window system's.
// Call it in the window's constructor, before it is shown. A null window is ignored.
void QuitarBotonCerrar(QWidget* window);

// Closes the window as its own buttons do: close() with the window marked as
// closed by the program for that call, so a window of QuitarBotonCerrar lets it
// through; its closeEvent is asked as usual. True when the window closed (or is
// null).
bool TancarFinestra(QWidget* window);

// True while TancarFinestra closes the window: its closeEvent tells the program's
// own close from a window system's request, which look alike on some sessions.
bool TancamentPropi(const QWidget* window);

} // namespace vorlu
