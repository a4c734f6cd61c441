#pragma once

#include <gtest/gtest.h>
#include <QList>

class QWidget;

// The way Tab goes through a window, checked against reading order.
namespace vorlu::test {

// The controls Tab stops at, in the order it visits them: the window's focus
// chain walked once round from the window, keeping the widgets that take the
// focus by Tab, are shown and enabled and have no focus proxy.
QList<QWidget*> cadenaFocus(QWidget* window);

// The shown window's chain against reading order: for every two controls, the
// one Tab reaches first must not read after the other. Two controls share a row
// when their vertical middles are no further apart than half the shorter one's
// height, or their tops a quarter of it; a row reads left to right, and
// otherwise the higher top reads first. Controls in different panels are read
// as their panels are: inside the innermost panel holding both, the panels (or
// control) holding each are compared. A closing button comes after every other
// control. fixos: controls whose order is given; they must come in that order,
// and reading order binds them only against the other controls. Pending events
// are handled first, as they are before the user presses a key.
::testing::AssertionResult enOrdreLectura(QWidget* window, const QList<QWidget*>& fixos = {});

// The window shown, then each of its sub-pages in turn, chosen by its option
// buttons optPag1, optPag2, ... (a window without them as it stands), against
// reading order with the given controls in their order.
::testing::AssertionResult subpaginesEnOrdreLectura(QWidget* window, const QList<QWidget*>& fixos = {});

// Tab pressed from the first control of the chain until the focus comes back to
// it (at most the chain's length + 1 presses): the controls the focus went
// through. The window is shown and made active first.
QList<QWidget*> recorregutTab(QWidget* window);

} // namespace vorlu::test
