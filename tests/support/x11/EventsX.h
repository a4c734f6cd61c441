#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

// Real X input for tests on ServidorX's display: key and button events made by
// the X server's test extension (XTest), so that Qt receives them as the server
// delivers them to the window that has the X focus (the window manager's
// choice), after the window manager's own key bindings.
namespace vorlu::test {

// Handles events until the condition holds, for up to ms milliseconds (wide: the
// window manager and the server are other processes, a busy machine may stop
// them for seconds); what is the condition's name in the failure.
::testing::AssertionResult esperarX(const std::function<bool()>& condicio, const std::string& que,
                                    int ms = 30000);

// Every event the server made so far handled by Qt: a round trip to the server
// on the test's and on Qt's connection, then Qt's queue emptied.
void sincronitzarX();

// Presses keys together and releases them, as a keyboard does, then
// sincronitzarX. tecles: modifiers and a key joined by "+", e.g. "ctrl+shift+Tab",
// "alt+g", "F10", "Return", "space", "Down"; "alt" alone is Alt pressed and
// released alone. Key names are X's (keysym names); modifiers: ctrl, shift, alt.
::testing::AssertionResult teclaX(const QString& tecles);

// As teclaX, for the active window of another program (one this program
// started): none of this program's windows is active.
::testing::AssertionResult teclaAltreProgramaX(const QString& tecles);

// Types the text key by key (printable ASCII), with Shift where the character needs it.
::testing::AssertionResult escriureX(const QString& text);

// The left button pressed and released at a point of the screen.
::testing::AssertionResult clicX(QPoint global);

// Notches of the mouse wheel at a point of the screen: towards the user for a
// negative number, away from the user for a positive one.
::testing::AssertionResult rodaX(QPoint global, int osques);

// The window shown, raised and made active through the window manager; true
// once Qt has it as the active window.
::testing::AssertionResult activarX(QWidget* window);

// The window's frame moved to a point of the screen (its top left corner) through
// the window manager, as a pager or the user's drag asks (_NET_MOVERESIZE_WINDOW).
::testing::AssertionResult moureX(const QWidget* window, QPoint lloc);

// The top-level windows (X ids) as the window manager stacks them, the lowest first.
QList<WId> apilamentX();

// True when window a is stacked above window b (both shown).
bool damuntX(const QWidget* a, const QWidget* b);

// The window that X holds w transient for (WM_TRANSIENT_FOR), 0 when none.
WId transitoriaX(const QWidget* w);

// What the server and the window manager hold: the window with the X input focus
// and the active window, for a failure's message.
std::string estatX();

// True when w's window has the X input focus (the keys go to it).
bool teclatX(const QWidget* w);

// True when w's window asks for the user's attention: the window manager's
// demands-attention state, or the urgency hint.
bool urgentX(const QWidget* w);

// The X id of a widget's top-level window.
WId idX(const QWidget* w);

} // namespace vorlu::test
