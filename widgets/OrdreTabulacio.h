#pragma once

#include <QList>

class QKeyEvent;
class QWidget;

// The keyboard's way through a window: Tab moves in reading order (top to
// bottom, left to right within a row), a framed panel read whole, the closing
// buttons last, taken from where the controls stand when the window is shown, so
// it follows any layout.
namespace vorlu {

// Whether a widget is a panel read whole: a group box, a frame drawn with a
// border, or a widget marked with marcarPanell (a sub-page).
bool esPanell(const QWidget* w);
void marcarPanell(QWidget* w);

// Whether a button closes its window (Acceptar, Cancel·lar, Tancar, Sortir and
// the like, by its caption): it comes after every other control.
bool esBotoTancament(const QWidget* w);

// The controls of the window Tab stops at (those that take the focus by Tab,
// have no focus proxy and are not hidden, enabled or not, and the buttons of an
// exclusive group) in reading order. Two controls share a row when their middles
// lie at most half the shorter one's height apart, or their tops a quarter of it;
// a row holds controls that all share it, taken by their top edges, and reads
// from left to right, so a control wholly above another comes first. A panel is
// read whole, in its place among the controls and panels beside it; the closing
// buttons come last.
QList<QWidget*> controlsEnOrdreLectura(QWidget* window);

// Keeps the window's focus chain in reading order: set when the window is
// shown, and again after a control is shown or hidden, made read-only or not, or
// the window's layout changes. Boxes the user cannot change (read-only) are no
// Tab stops; Tab leaves every list and grid, the arrows move inside it; of an
// exclusive group Tab stops at the checked button, the arrows choose. fixos:
// controls whose order is given; they keep it, taking the places reading order
// gives them together. Calling it again replaces fixos.
void ordenarTabulacio(QWidget* window, const QList<QWidget*>& fixos = {});

// The step an arrow key without modifiers takes among options side by side:
// -1 for Left and Up, 1 for Right and Down, 0 for any other key.
int pasDeFletxa(const QKeyEvent* tecla);

// Sets the kept chain again at once (a shown window whose controls were just
// shown or hidden); nothing for a window ordenarTabulacio does not keep.
void refrescarTabulacio(QWidget* window);

} // namespace vorlu
