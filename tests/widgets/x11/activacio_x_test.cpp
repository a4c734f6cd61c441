// The program's request to activate a window, when the window closes before the
// window manager has handled the request.
#include <functional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include "tests/support/x11/EventsX.h"
#include "tests/support/x11/ServidorX.h"

namespace vorlu::test {
namespace {

// The window manager held still for the scope, as a busy machine holds it.
class GestorAturat
{
public:
    GestorAturat() : m_servidor(ServidorX::actual())
    {
        m_aturat = m_servidor && m_servidor->aturarGestor(true);
    }
    ~GestorAturat() { reprendre(); }
    bool aturat() const { return m_aturat; }
    void reprendre()
    {
        if (m_aturat)
            m_servidor->aturarGestor(false);
        m_aturat = false;
    }

private:
    ServidorX* m_servidor;
    bool m_aturat = false;
};

// Seen on a busy machine: a window the program activated (a chooser above a hub)
// closed before the window manager got to the request. Qt, which takes a window
// for active once it sees its own request, dropped the activation a tenth of a
// second later, while X kept the focus on the window that had it: no focus event
// came, and the keys went nowhere until a click.
TEST(ActivacioX, AWindowClosedBeforeTheWindowManagerActivatedItLeavesTheKeysWhereXHasThem)
{
    const struct
    {
        const char* nom;
        std::function<void(QWidget*)> tancar;
    } casos[] = {
        {"deleted", [](QWidget* w) { delete w; }},
        {"closed", [](QWidget* w) { w->close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        QWidget a;
        a.setObjectName(QStringLiteral("a"));
        a.setGeometry(40, 60, 300, 120);
        auto* caixa = new QLineEdit(&a);
        caixa->setGeometry(10, 10, 200, 24);
        QPointer<QWidget> b = new QWidget;
        b->setObjectName(QStringLiteral("b"));
        b->setAttribute(Qt::WA_DeleteOnClose);
        b->setGeometry(400, 60, 300, 120);
        const auto esborrar = qScopeGuard([&] { delete b; });
        ASSERT_TRUE(activarX(b));
        ASSERT_TRUE(activarX(&a));
        caixa->setFocus();
        {
            GestorAturat gestor;
            ASSERT_TRUE(gestor.aturat());
            b->activateWindow();
            ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == b; }, "b taken for active by Qt"));
            c.tancar(b);
            EXPECT_TRUE(esperarX([&] { return !b; }, "b gone"));
            // Past Qt's tenth of a second, with the window manager still held.
            EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == &a && teclatX(&a); },
                                 "a active, with the keys in X"))
                << estatX();
        }
        ASSERT_TRUE(teclaX(QStringLiteral("x")));
        EXPECT_EQ(caixa->text(), QStringLiteral("x"));
    }
}

} // namespace
} // namespace vorlu::test
