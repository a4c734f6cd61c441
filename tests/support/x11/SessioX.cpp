#include "tests/support/sessio/Sessio.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include "tests/support/x11/EventsX.h"

namespace vorlu::test::sessio {

std::string nom()
{
    return "X11";
}

::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que, int ms)
{
    return esperarX(condicio, que, ms);
}

void sincronitzar()
{
    sincronitzarX();
}

::testing::AssertionResult tecla(const QString& tecles)
{
    return teclaX(tecles);
}

::testing::AssertionResult escriure(const QString& text)
{
    return escriureX(text);
}

QPoint aPantalla(const QWidget* w, QPoint local)
{
    return w->mapToGlobal(local);
}

QString motiuSenseClics()
{
    return {};
}

::testing::AssertionResult clic(QPoint global)
{
    return clicX(global);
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

::testing::AssertionResult botoTancarDelTitol(QWidget* window)
{
    const QRect marc = window->frameGeometry();
    const int titol = window->geometry().top() - marc.top();
    if (titol <= 0)
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " has no title bar";
    // The close button ends the title bar, about as wide as the bar is tall.
    return clicX(QPoint(marc.right() - titol / 2, marc.top() + titol / 2));
}

::testing::AssertionResult triar(const QWidget* window)
{
    const QRect marc = window->frameGeometry();
    const int titol = window->geometry().top() - marc.top();
    if (titol <= 0)
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " has no title bar";
    // The title bar's middle, away from its buttons.
    return clicX(QPoint(marc.center().x(), marc.top() + titol / 2));
}

::testing::AssertionResult enfocarEnActivar(bool enfocar)
{
    if (!enfocar)
        return ::testing::AssertionFailure() << "openbox focuses a window the program activates";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult moure(const QWidget* window, QPoint lloc)
{
    if (auto r = moureX(window, lloc); !r)
        return r;
    return esperar([&] { return marc(window).topLeft() == lloc; },
                   window->objectName().toStdString() + " shown where it was moved");
}

bool teclat(const QWidget* w)
{
    return teclatX(w);
}

bool urgent(const QWidget* w)
{
    return urgentX(w);
}

bool damunt(const QWidget* a, const QWidget* b)
{
    return damuntX(a, b);
}

const QWidget* transitoria(const QWidget* w)
{
    const WId pare = transitoriaX(w);
    for (QWidget* altra : QApplication::topLevelWidgets())
        if (pare && idX(altra) == pare)
            return altra;
    return nullptr;
}

QRect marc(const QWidget* w)
{
    return w->window()->frameGeometry();
}

std::string estat()
{
    return estatX();
}

} // namespace vorlu::test::sessio
