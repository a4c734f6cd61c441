// The real-X harness: typed keys reach the focused box, a key combination
// arrives in the form the X server delivers, and the window manager's stacking
// and transient marks read back.
#include <algorithm>
#include <string>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

// The key presses a box receives.
class CaixaTecles : public QLineEdit
{
public:
    QList<std::pair<int, Qt::KeyboardModifiers>> premudes;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            premudes.append({k->key(), k->modifiers()});
        }
        return QLineEdit::event(e);
    }
};

struct DuesCaixes
{
    QWidget finestra;
    CaixaTecles* primera = new CaixaTecles;
    CaixaTecles* segona = new CaixaTecles;
    DuesCaixes()
    {
        finestra.setObjectName(QStringLiteral("DuesCaixes"));
        auto* layout = new QVBoxLayout(&finestra);
        layout->addWidget(primera);
        layout->addWidget(segona);
    }
};

TEST(EventsX, TypedTextAndTabReachTheFocusedBox)
{
    DuesCaixes w;
    ASSERT_TRUE(activarX(&w.finestra));
    w.primera->setFocus();
    ASSERT_TRUE(escriureX(QStringLiteral("Gas natural, CM plus: 12.5%")));
    EXPECT_TRUE(esperarX([&] { return w.primera->text() == QStringLiteral("Gas natural, CM plus: 12.5%"); },
                         "the typed text"))
        << w.primera->text().toStdString();
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    EXPECT_TRUE(esperarX([&] { return w.segona->hasFocus(); }, "the focus on the second box"));
    ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    EXPECT_TRUE(esperarX([&] { return w.primera->hasFocus(); }, "the focus back on the first box"));
}

// What a widget receives for Ctrl+Shift+Tab under X: Backtab, with Shift and Ctrl
// held (a key handler matching Tab with Ctrl+Shift never sees it).
TEST(EventsX, CtrlShiftTabArrivesAsBacktabWithBothModifiers)
{
    DuesCaixes w;
    ASSERT_TRUE(activarX(&w.finestra));
    w.segona->setFocus();
    // A box leaves Ctrl+Tab to the window: the focus moves on.
    w.segona->installEventFilter(&w.finestra);
    ASSERT_TRUE(teclaX(QStringLiteral("ctrl+shift+Tab")));
    const auto it = std::find_if(w.segona->premudes.cbegin(), w.segona->premudes.cend(),
                                 [](const auto& p) { return p.first != Qt::Key_Control && p.first != Qt::Key_Shift; });
    ASSERT_NE(it, w.segona->premudes.cend()) << w.segona->premudes.size() << " presses, focus on the box "
                                             << w.segona->hasFocus() << ", " << estatX();
    EXPECT_EQ(it->first, int(Qt::Key_Backtab));
    EXPECT_EQ(it->second, Qt::ControlModifier | Qt::ShiftModifier);
}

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
