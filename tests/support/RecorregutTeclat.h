#pragma once

#include <gtest/gtest.h>

class QWidget;

// A walk through windows by key events alone, as a user without a mouse goes.
namespace vorlu::test {

// Tab pressed (QTest key clicks on the focused control) from where the focus
// stands in the active window until it comes back there. At every step the
// focus must be in that window, which stays the active one, and must have
// moved, never to a read-only box; from a list or grid Shift+Tab leaves it too and Tab comes back. At the
// end every control a user can change (an editable box, a list, a box to tick,
// a button; of an exclusive group, one button) must have been reached.
::testing::AssertionResult recorregutAmbTab(QWidget* window);

// Tab pressed until the focus is on the control (at most once round the window).
::testing::AssertionResult tabFins(QWidget* control);

// The window shown and made the active one, the focus on its first control;
// false when the window system does not make it active.
::testing::AssertionResult activar(QWidget* window);

} // namespace vorlu::test
