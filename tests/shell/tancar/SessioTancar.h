#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QString>

class QWidget;

// What the close tests ask of the session they run on: an X server with its
// window manager (SessioTancarX.cpp) or a Wayland compositor
// (SessioTancarWayland.cpp); each test program links one of the two.
namespace vorlu::test::tancar {

// The session's name, for a failure's message.
std::string sessio();

// Handles events until the condition holds (wide margin: the window system is
// another process).
::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que);

// Keys pressed together, X's names joined by "+": "alt+c", "Escape", "Tab".
::testing::AssertionResult tecla(const QString& tecles);

// The window shown and made active by the session, as a user's choice.
::testing::AssertionResult activar(QWidget* window);

// The session asks the window to close, as its title bar's close or Alt+F4 does.
::testing::AssertionResult demanarTancar(QWidget* window);

} // namespace vorlu::test::tancar
