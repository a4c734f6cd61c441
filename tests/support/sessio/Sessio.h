#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// A user's input and what the window system holds, the same for a test program on
// an X server with a window manager (tests/support/x11) and for one on a Wayland
// compositor (tests/support/wayland): the program links one of the two, so one
// test's code runs on either session.
namespace vorlu::test::sessio {

// The session's name, for a failure's message: "X11" or "Wayland".
std::string nom();

// Handles events until the condition holds, for up to ms milliseconds (wide: the
// window system is another process, a busy machine may stop it for seconds).
::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que,
                                   int ms = 30000);

// Every event the session made so far handled by the program.
void sincronitzar();

// Presses keys together and releases them, as a keyboard does, and waits until
// the program has handled them. tecles: modifiers and a key joined by "+", e.g.
// "ctrl+shift+Tab", "alt+g", "F10", "Return", "space", "Down" (X's key names;
// modifiers ctrl, shift, alt).
::testing::AssertionResult tecla(const QString& tecles);

// Types the text (printable ASCII) and waits until the program has handled it.
::testing::AssertionResult escriure(const QString& text);

// Where the session shows a point of the widget, in the screen's pixels.
QPoint aPantalla(const QWidget* w, QPoint local);

// Why the session cannot click, empty when it can.
QString motiuSenseClics();

// The left button pressed and released at a point of the screen.
::testing::AssertionResult clic(QPoint global);

// The window shown and made active, asked of the window system as a user's
// choice; true once the program has it as the active window.
::testing::AssertionResult activar(QWidget* window);

// The session asks the window to close, as its title bar's close button or
// Alt+F4 asks (X: the window manager's Alt+F4; Wayland: the compositor's kill).
::testing::AssertionResult demanarTancar(QWidget* window);

// The close button of the window's title bar pressed by the user, the window not
// made active first (X: a click through the test extension on the frame's close
// button, at the right end of the title bar in openbox's theme; Wayland: the
// compositor's kill, the headless compositor having no pointer).
::testing::AssertionResult botoTancarDelTitol(QWidget* window);

// The user's pick of a window, made whatever the program does with it (the
// greyed main window under a chooser): X: a click on its title bar, which the
// window manager focuses; Wayland: the compositor's focus (the headless
// compositor has no pointer). Done once the session has handled it.
::testing::AssertionResult triar(const QWidget* window);

// The session's answer to the program's request to activate one of its windows
// while another of them has the keys: focus it (enfocar), or only mark it as
// asking for attention. X: openbox focuses it (false is refused); Wayland:
// sway's focus_on_window_activation, focus or urgent (sway's default), which the
// user sets.
::testing::AssertionResult enfocarEnActivar(bool enfocar);

// The window moved by the user to a point of the screen (its frame's top left
// corner), as a drag of its title bar leaves it; true once the session shows it
// there. X: the window manager's move; Wayland: the compositor's move.
::testing::AssertionResult moure(const QWidget* window, QPoint lloc);

// True when the session gives the keys to w's window (X: the input focus;
// Wayland: the compositor's focused window).
bool teclat(const QWidget* w);

// True when the session marks w's window as asking for the user's attention
// (X: demands attention or the urgency hint; Wayland: sway's urgent mark).
bool urgent(const QWidget* w);

// True when the session stacks window a above window b (both shown).
bool damunt(const QWidget* a, const QWidget* b);

// The window the session holds w's window transient for (its parent), null when none.
const QWidget* transitoria(const QWidget* w);

// Where the session shows w's window with its frame, in the screen's pixels.
QRect marc(const QWidget* w);

// What the session holds (the focused and active windows), for a failure's message.
std::string estat();

} // namespace vorlu::test::sessio
