#include "tests/shell/tancar/SessioTancar.h"

#include "tests/support/x11/EventsX.h"

namespace vorlu::test::tancar {

std::string sessio()
{
    return "X11";
}

::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que)
{
    return esperarX(condicio, que);
}

::testing::AssertionResult tecla(const QString& tecles)
{
    return teclaX(tecles);
}

::testing::AssertionResult activar(QWidget* window)
{
    return activarX(window);
}

// Openbox's Alt+F4 sends the window WM_DELETE_WINDOW.
::testing::AssertionResult demanarTancar(QWidget* window)
{
    if (auto r = activarX(window); !r)
        return r;
    return teclaX(QStringLiteral("alt+F4"));
}

} // namespace vorlu::test::tancar
