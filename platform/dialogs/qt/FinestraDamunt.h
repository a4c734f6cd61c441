#pragma once

#include <QWidget>

namespace vorlu {

// Keeps a top-level window above the window that owns it, under any window
// manager: a click on the owner never buries it. The window system holds a
// window transient for its owner only when it is dialog-like, so a plain window
// not yet shown becomes one first, its title bar buttons and place kept. When a
// window that takes no input (greyed, or blocked by a modal window) is activated
// by a click, the activation goes back to the window kept above it that takes
// input, over any greyed one between them, as the user's own request: an X
// window manager gives it the keys; a Wayland compositor follows its own policy,
// which may mark it urgent instead and leave the keys in the greyed window (which
// takes none). Every window above alike, the program's and Qt's own boxes; none
// is hidden and shown again, so none moves. A null window or owner, the same
// window twice, or a child widget, is left alone.
void mantenirDamunt(QWidget* window, QWidget* owner);

} // namespace vorlu
