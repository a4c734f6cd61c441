// The real-X harness: the window manager's stacking and transient marks read
// back (keys and clicks: tests/widgets/sessio/entrada_test.cpp).
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

// A click on a maximised window's backdrop raises it over a window that X does
// not hold transient for it. Qt marks a window transient for its transient parent
// only when it is dialog-like: a plain window with a transient parent is buried
// too; a dialog stays on top.
TEST(EventsX, ClickOnTheBackdropBuriesOnlyAWindowTransientForIt)
{
    QMainWindow principal;
    principal.setObjectName(QStringLiteral("Principal"));
    principal.setCentralWidget(new QWidget);
    principal.showMaximized();
    ASSERT_TRUE(activarX(&principal));
    ASSERT_TRUE(esperarX([&] { return principal.width() > 1000; }, "the main window maximised"));

    struct Cas
    {
        Qt::WindowType tipus;
        bool ambPare;
        bool damunt;
    };
    for (const Cas c : {Cas{Qt::Window, false, false}, Cas{Qt::Window, true, false}, Cas{Qt::Dialog, true, true}}) {
        const std::string nom = std::to_string(int(c.tipus)) + (c.ambPare ? " with parent" : "");
        QWidget oberta(nullptr, c.tipus);
        oberta.setObjectName(QStringLiteral("Oberta"));
        oberta.resize(300, 200);
        oberta.move(50, 300);
        if (c.ambPare) {
            oberta.winId();
            oberta.windowHandle()->setTransientParent(principal.windowHandle());
        }
        ASSERT_TRUE(activarX(&oberta)) << nom;
        ASSERT_TRUE(esperarX([&] { return damuntX(&oberta, &principal); }, "the window over the main window"));
        EXPECT_EQ(transitoriaX(&oberta), c.damunt ? idX(&principal) : WId(0)) << nom;

        const QPoint fons = principal.mapToGlobal(QPoint(principal.width() - 100, principal.height() - 100));
        ASSERT_FALSE(oberta.frameGeometry().contains(fons));
        ASSERT_TRUE(clicX(fons));
        ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == &principal; }, "the click handled"))
            << nom;
        if (c.damunt)
            EXPECT_TRUE(damuntX(&oberta, &principal)) << nom;
        else
            EXPECT_TRUE(esperarX([&] { return damuntX(&principal, &oberta); }, "the main window raised")) << nom;
    }
}

} // namespace
} // namespace vorlu::test
