#pragma once

#include <gtest/gtest.h>
#include <QtGlobal>

// The session's close request on the window of a program the test started, as
// its title bar's close button or Alt+F4 asks (X: the window manager's Alt+F4 to
// the active window, which must be that program's; Wayland: the compositor's
// kill of the program's windows).
namespace vorlu::test {

::testing::AssertionResult demanarTancarPrograma(qint64 pid);

} // namespace vorlu::test
