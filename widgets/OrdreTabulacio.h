#pragma once

#include <QList>

class QWidget;

// The keyboard's way through a window: Tab moves in reading order (top to
// bottom, left to right within a row), taken from where the controls stand when
// the window is shown, so it follows any layout.
namespace vorlu {

// The controls of the window Tab stops at (those that take the focus by Tab,
// have no focus proxy and are not hidden, enabled or not) in reading order. Two
// controls share a row when their middles lie at most half the shorter one's
// height apart, or their tops a quarter of it; the rows go by their top edges,
// and a row from left to right.
QList<QWidget*> controlsEnOrdreLectura(QWidget* window);

// Keeps the window's focus chain in reading order: set when the window is
// shown, and again after a control is shown or hidden or the window's layout
// changes. fixos: controls whose order is given; they keep it, taking the places
// reading order gives them together. Calling it again replaces fixos.
void ordenarTabulacio(QWidget* window, const QList<QWidget*>& fixos = {});

// Sets the kept chain again at once (a shown window whose controls were just
// shown or hidden); nothing for a window ordenarTabulacio does not keep.
void refrescarTabulacio(QWidget* window);

} // namespace vorlu
