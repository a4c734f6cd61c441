#include "tests/shell/tancar/SessioTancar.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "tests/support/wayland/ServidorWayland.h"

namespace vorlu::test::tancar {

std::string sessio()
{
    return "Wayland";
}

::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que)
{
    return esperarWayland(condicio, que);
}

// wtype: modifiers held (-M) around the key (-k), released (-m) after it.
::testing::AssertionResult tecla(const QString& tecles)
{
    QStringList parts = tecles.split(QLatin1Char('+'));
    const QString clau = parts.takeLast();
    QStringList arguments;
    for (const QString& m : parts)
        arguments << QStringLiteral("-M") << m;
    arguments << QStringLiteral("-k") << clau;
    for (const QString& m : parts)
        arguments << QStringLiteral("-m") << m;
    if (!wtype(arguments))
        return ::testing::AssertionFailure() << "wtype failed for " << tecles.toStdString();
    return ::testing::AssertionSuccess();
}

// Asked again until the compositor has mapped the window.
::testing::AssertionResult activar(QWidget* window)
{
    return esperarWayland(
        [window] {
            if (QApplication::activeWindow() == window)
                return true;
            if (window->isVisible())
                enfocarPerCompositor(window);
            return false;
        },
        window->objectName().toStdString() + " active");
}

::testing::AssertionResult demanarTancar(QWidget* window)
{
    if (auto r = activar(window); !r)
        return r;
    return tancarPerCompositor(window);
}

} // namespace vorlu::test::tancar
