// The session's input harness (tests/support/sessio), on X and on Wayland: typed
// keys reach the focused box, a key combination arrives in the form X delivers
// it, a click lands where it was aimed, and the window activated last is on top.
#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "tests/support/sessio/Sessio.h"
#include "widgets/EntradaText.h"
#include "widgets/FiltreTecles.h"

// The X program keeps the suite's first name; the Wayland program runs the
// same cases under its own.
#ifdef VORLU_SESSIO_WAYLAND
#define SUITE_ENTRADA EntradaSessio
#else
#define SUITE_ENTRADA EventsX
#endif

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

TEST(SUITE_ENTRADA, TypedTextAndTabReachTheFocusedBox)
{
    DuesCaixes w;
    ASSERT_TRUE(sessio::activar(&w.finestra));
    w.primera->setFocus();
    ASSERT_TRUE(sessio::escriure(QStringLiteral("Gas natural, CM plus: 12.5%")));
    EXPECT_TRUE(sessio::esperar(
        [&] { return w.primera->text() == QStringLiteral("Gas natural, CM plus: 12.5%"); }, "the typed text"))
        << w.primera->text().toStdString();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Tab")));
    EXPECT_TRUE(sessio::esperar([&] { return w.segona->hasFocus(); }, "the focus on the second box"));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("shift+Tab")));
    EXPECT_TRUE(sessio::esperar([&] { return w.primera->hasFocus(); }, "the focus back on the first box"));
}

// What a widget receives for Ctrl+Shift+Tab on either session: Backtab, as X delivers it, with Shift and Ctrl
// held (a key handler matching Tab with Ctrl+Shift never sees it).
TEST(SUITE_ENTRADA, CtrlShiftTabArrivesAsBacktabWithBothModifiers)
{
    DuesCaixes w;
    ASSERT_TRUE(sessio::activar(&w.finestra));
    w.segona->setFocus();
    // A box leaves Ctrl+Tab to the window: the focus moves on.
    w.segona->installEventFilter(&w.finestra);
    ASSERT_TRUE(sessio::tecla(QStringLiteral("ctrl+shift+Tab")));
    const auto it = std::find_if(w.segona->premudes.cbegin(), w.segona->premudes.cend(), [](const auto& p) {
        return p.first != Qt::Key_Control && p.first != Qt::Key_Shift;
    });
    ASSERT_NE(it, w.segona->premudes.cend()) << w.segona->premudes.size() << " presses, focus on the box "
                                             << w.segona->hasFocus() << ", " << sessio::estat();
    EXPECT_EQ(it->first, int(Qt::Key_Backtab));
    EXPECT_EQ(it->second, Qt::ControlModifier | Qt::ShiftModifier);
}

// A click at a button's point presses it, and the window clicked is raised
// above one activated before it and takes the keyboard.
TEST(SUITE_ENTRADA, AClickLandsOnTheButtonAimedAtAndRaisesItsWindow)
{
    if (const QString motiu = sessio::motiuSenseClics(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    DuesCaixes baix;
    QPushButton boto(QStringLiteral("Premer"));
    boto.setObjectName(QStringLiteral("Boto"));
    boto.setWindowTitle(QStringLiteral("Boto"));
    // Wide, so that a point near its corner is outside the boxes' window wherever
    // the session places the two (sway centres both).
    boto.resize(600, 400);
    baix.finestra.setWindowTitle(QStringLiteral("Caixes"));
    int premut = 0;
    QObject::connect(&boto, &QPushButton::clicked, [&premut] { ++premut; });
    ASSERT_TRUE(sessio::activar(&boto));
    ASSERT_TRUE(sessio::activar(&baix.finestra));
    ASSERT_TRUE(sessio::esperar([&] { return sessio::damunt(&baix.finestra, &boto); }, "the boxes on top"))
        << sessio::estat();
    const QPoint punt = sessio::aPantalla(&boto, QPoint(30, 30));
    ASSERT_FALSE(sessio::marc(&baix.finestra).contains(punt)) << "the boxes' window over the button";
    ASSERT_TRUE(sessio::clic(punt));
    EXPECT_TRUE(sessio::esperar([&] { return premut == 1; }, "the button pressed")) << sessio::estat();
    EXPECT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == &boto; }, "the button's window active"));
    EXPECT_TRUE(sessio::damunt(&boto, &baix.finestra)) << sessio::estat();
}

// The box's context menu by the Menu key, left by Escape or its Paste chosen by
// Return (clipboard "7"), or another window activated and closed:
// the focus comes back to the box, which takes "8" typed then. Entered by Tab,
// the cursor then taken to its end.
QString despresDeTornar(bool selecciona, const QString& pas)
{
    DuesCaixes w;
    w.segona->setText(QStringLiteral("0123"));
    if (selecciona) {
        InstallarFiltreEnter(w.segona);
        SeleccionarEnEntrar(w.segona);
    }
    QWidget altra;
    altra.setObjectName(QStringLiteral("Altra"));
    altra.resize(200, 100);
    EXPECT_TRUE(sessio::activar(&w.finestra));
    w.primera->setFocus();
    EXPECT_TRUE(sessio::tecla(QStringLiteral("Tab")));
    EXPECT_TRUE(sessio::esperar([&] { return w.segona->hasFocus(); }, "the focus on the box"));
    EXPECT_TRUE(sessio::tecla(QStringLiteral("End")));
    if (pas == QLatin1String("another window")) {
        EXPECT_TRUE(sessio::activar(&altra));
        altra.close();
        EXPECT_TRUE(
            sessio::esperar([&] { return w.finestra.isActiveWindow(); }, "the box's window active again"));
    } else {
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Menu")));
        EXPECT_TRUE(sessio::esperar([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                                    "the box's menu"));
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu && pas == QLatin1String("Paste")) {
            const QString enganxar = QCoreApplication::translate("QLineEdit", "&Paste");
            for (QAction* a : menu->actions())
                if (a->text().startsWith(enganxar))
                    menu->setActiveAction(a);
            EXPECT_NE(menu->activeAction(), nullptr);
            EXPECT_TRUE(
                sessio::tecla(menu->activeAction() ? QStringLiteral("Return") : QStringLiteral("Escape")));
        } else {
            EXPECT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        }
        EXPECT_TRUE(sessio::esperar([] { return !QApplication::activePopupWidget(); }, "the menu closed"));
    }
    EXPECT_TRUE(sessio::esperar([&] { return w.segona->hasFocus(); }, "the focus back on the box"))
        << sessio::estat();
    EXPECT_TRUE(sessio::escriure(QStringLiteral("8")));
    EXPECT_TRUE(
        sessio::esperar([&] { return w.segona->text().endsWith(QLatin1Char('8')); }, "the digit typed"));
    return w.segona->text();
}

// Seen: "0123", the menu's Paste of "7", then "8" gave "8" in a box that selects
// its text as the user enters it. The truth is a plain Qt box fed the same steps.
TEST(SUITE_ENTRADA, TheFocusComingBackToABoxKeepsItsTextAsAPlainBoxDoes)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    const bool ambPortaretalls = QGuiApplication::clipboard()->text() == QStringLiteral("7");
    for (const QString& pas :
         {QStringLiteral("Escape"), QStringLiteral("Paste"), QStringLiteral("another window")}) {
        if (pas == QLatin1String("Paste") && !ambPortaretalls)
            continue;
        SCOPED_TRACE(pas.toStdString());
        const QString pla = despresDeTornar(false, pas);
        EXPECT_EQ(pla, pas == QLatin1String("Paste") ? QStringLiteral("012378") : QStringLiteral("01238"));
        EXPECT_EQ(despresDeTornar(true, pas), pla);
    }
}

// A value stored longer than its box's limit takes a typo's mend by real keys:
// Backspace or Delete, then the right letter; a letter more is still refused.
TEST(SUITE_ENTRADA, AStoredValuePastItsLimitTakesATyposMendByKeys)
{
    const QString bo = QStringLiteral("Refredadora condensada per aire");
    DuesCaixes w;
    regularEntrada(w.primera, 17);
    w.primera->setText(QStringLiteral("Refredadora condensada per aira"));
    ASSERT_TRUE(sessio::activar(&w.finestra));
    w.primera->setFocus();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("End")));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("BackSpace")));
    ASSERT_TRUE(sessio::escriure(QStringLiteral("e")));
    EXPECT_TRUE(sessio::esperar([&] { return w.primera->text() == bo; }, "the mended value"))
        << w.primera->text().toStdString();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Home")));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Delete")));
    ASSERT_TRUE(sessio::escriure(QStringLiteral("R")));
    EXPECT_TRUE(sessio::esperar([&] { return w.primera->text() == bo; }, "the first letter typed again"))
        << w.primera->text().toStdString();
    ASSERT_TRUE(sessio::escriure(QStringLiteral("x")));
    EXPECT_EQ(w.primera->text(), bo);
}

// A paste the limit cuts, by real keys: Ctrl+Z takes it back whole, a second
// Ctrl+Z the letters typed before it, and Ctrl+Shift+Z brings both back.
TEST(SUITE_ENTRADA, ACutPasteIsOneUndoStepByKeys)
{
    const QString model = QStringLiteral("Caldera mural Vaillant ecoTEC plus VMW 32 CS/1");
    DuesCaixes w;
    regularEntrada(w.primera, 50);
    w.primera->setText(model);
    ASSERT_TRUE(sessio::activar(&w.finestra));
    w.primera->setFocus();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("End")));
    ASSERT_TRUE(sessio::escriure(QStringLiteral("-5")));
    ASSERT_TRUE(
        sessio::esperar([&] { return w.primera->text() == model + QStringLiteral("-5"); }, "the typed text"));
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("XYZ"))
        GTEST_SKIP() << "no clipboard on " << sessio::nom();
    struct Pas
    {
        const char* tecles;
        QString text;
    };
    const Pas passos[] = {
        {"ctrl+v", model + QStringLiteral("-5XY")},
        {"ctrl+z", model + QStringLiteral("-5")},
        {"ctrl+z", model},
        {"ctrl+shift+z", model + QStringLiteral("-5")},
        {"ctrl+shift+z", model + QStringLiteral("-5XY")},
    };
    for (const Pas& p : passos) {
        ASSERT_TRUE(sessio::tecla(QString::fromLatin1(p.tecles)));
        EXPECT_TRUE(sessio::esperar([&] { return w.primera->text() == p.text; }, p.tecles))
            << w.primera->text().toStdString();
    }
}

// By real keys: a full box of several lines refuses a letter and still takes
// back the typing with Ctrl+Z and brings it back with Ctrl+Shift+Z; a paste the
// limit cuts into an emptied box undoes to the empty box, then to its text.
TEST(SUITE_ENTRADA, UndoAfterARefusedKeyAndAfterEmptyingByKeys)
{
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("Desfer"));
    auto* layout = new QVBoxLayout(&finestra);
    auto* obs = new QPlainTextEdit;
    auto* linia = new QLineEdit;
    layout->addWidget(obs);
    layout->addWidget(linia);
    regularEntrada(obs, 12);
    posarTextSencer(obs, QStringLiteral("Revisat ok"));
    regularEntrada(linia, 5);
    linia->setText(QStringLiteral("abc"));
    ASSERT_TRUE(sessio::activar(&finestra));
    obs->setFocus();
    obs->moveCursor(QTextCursor::End);
    ASSERT_TRUE(sessio::escriure(QStringLiteral("abc")));
    ASSERT_TRUE(sessio::esperar([&] { return obs->toPlainText() == QStringLiteral("Revisat okab"); }, "the full box"))
        << obs->toPlainText().toStdString();
    struct Pas
    {
        const char* tecles;
        QString text;
    };
    const Pas passos[] = {
        {"x", QStringLiteral("Revisat okab")},
        {"ctrl+z", QStringLiteral("Revisat ok")},
        {"ctrl+z", QStringLiteral("Revisat ok")},
        {"ctrl+shift+z", QStringLiteral("Revisat okab")},
    };
    for (const Pas& p : passos) {
        ASSERT_TRUE(sessio::tecla(QString::fromLatin1(p.tecles)));
        sessio::sincronitzar();
        EXPECT_TRUE(sessio::esperar([&] { return obs->toPlainText() == p.text; }, p.tecles))
            << obs->toPlainText().toStdString();
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("123456789"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("123456789"))
        GTEST_SKIP() << "no clipboard on " << sessio::nom();
    linia->setFocus();
    const Pas buidada[] = {
        {"ctrl+a", QStringLiteral("abc")},     {"Delete", QString()},
        {"ctrl+v", QStringLiteral("12345")},   {"ctrl+z", QString()},
        {"ctrl+z", QStringLiteral("abc")},     {"ctrl+shift+z", QString()},
        {"ctrl+shift+z", QStringLiteral("12345")},
    };
    for (const Pas& p : buidada) {
        ASSERT_TRUE(sessio::tecla(QString::fromLatin1(p.tecles)));
        EXPECT_TRUE(sessio::esperar([&] { return linia->text() == p.text; }, p.tecles))
            << linia->text().toStdString();
    }
}

} // namespace
} // namespace vorlu::test
