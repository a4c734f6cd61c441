#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "tests/support/CadenaFocus.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/TeclesPestanyes.h"

namespace vorlu {
namespace {

// A window of three views chosen by option buttons in an exclusive group, each
// view one box; the options below the views.
struct Vistes
{
    QWidget w;
    QList<QPushButton*> opcions;
    QList<QLineEdit*> caixes;
    QLineEdit* comuna = nullptr;

    Vistes()
    {
        w.setObjectName(QStringLiteral("vistes"));
        w.resize(400, 200);
        comuna = new QLineEdit(&w);
        comuna->setObjectName(QStringLiteral("comuna"));
        comuna->setGeometry(10, 10, 100, 22);
        auto* grup = new QButtonGroup(&w);
        auto* tecles = new TeclesPestanyes(&w);
        for (int i = 0; i < 3; ++i) {
            auto* c = new QLineEdit(&w);
            c->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
            c->setGeometry(10, 50, 100, 22);
            caixes.append(c);
            auto* b = new QPushButton(QStringLiteral("Pàg. %1").arg(i + 1), &w);
            b->setObjectName(QStringLiteral("optPag%1").arg(i + 1));
            b->setCheckable(true);
            b->setGeometry(10 + 90 * i, 150, 80, 30);
            grup->addButton(b);
            QObject::connect(b, &QPushButton::clicked, &w, [this, i] { mostra(i); });
            tecles->afegir(b, {c});
            opcions.append(b);
        }
        opcions.at(2)->setEnabled(false);
        mostra(0);
        ordenarTabulacio(&w);
        w.show();
        w.activateWindow();
        QCoreApplication::processEvents();
    }

    void mostra(int i)
    {
        for (int k = 0; k < caixes.size(); ++k)
            caixes.at(k)->setVisible(k == i);
        opcions.at(i)->setChecked(true);
    }

    int actual() const
    {
        for (int k = 0; k < opcions.size(); ++k)
            if (opcions.at(k)->isChecked())
                return k;
        return -1;
    }
};

struct CasTecla
{
    const char* nom;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadors;
    int despres; // the view chosen from the first, the third being disabled
};

class TeclesPestanyesCas : public ::testing::TestWithParam<CasTecla>
{
};

// From a box of the view, from the common box or from an option, the key
// switches view, going round past the disabled one, and the focus goes into the
// view shown, where the next letters are typed.
TEST_P(TeclesPestanyesCas, TheKeySwitchesTheViewAndTheFocusGoesIntoIt)
{
    const CasTecla& c = GetParam();
    Vistes v;
    v.caixes.at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.caixes.at(0), c.tecla, c.modificadors);
    EXPECT_EQ(v.actual(), c.despres) << c.nom;
    EXPECT_TRUE(v.caixes.at(c.despres)->isVisible()) << c.nom;
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(c.despres)) << c.nom;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Gas natural"));
    EXPECT_EQ(v.caixes.at(c.despres)->text(), QStringLiteral("Gas natural")) << c.nom;
    v.comuna->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.comuna, c.tecla, c.modificadors);
    EXPECT_EQ(v.actual(), 0) << c.nom;
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(0)) << c.nom;
    v.opcions.at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.opcions.at(0), c.tecla, c.modificadors);
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(c.despres)) << c.nom;
}

const CasTecla kCasosTecla[] = {
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
    {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
    // The event X delivers for Ctrl+Shift+Tab, and the key X's keymap offers the
    // shortcuts for it (the key without Shift).
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
    {"Ctrl+Shift+Tab as X's shortcut", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
    {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 1},
};

INSTANTIATE_TEST_SUITE_P(Tecles, TeclesPestanyesCas, ::testing::ValuesIn(kCasosTecla));

// A click, or Space, on an option puts the focus into its view.
TEST(TeclesPestanyes, AClickOrSpaceOnAnOptionGoesIntoItsView)
{
    Vistes v;
    v.comuna->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(v.opcions.at(1), Qt::LeftButton);
    ASSERT_EQ(v.actual(), 1);
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(1));
    v.opcions.at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.opcions.at(0), Qt::Key_Space);
    ASSERT_EQ(v.actual(), 0);
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(0));
}

// The arrows on an option choose the one beside it (past a disabled one, never
// round) and keep the focus on the options.
TEST(TeclesPestanyes, TheArrowsChooseAndStayOnTheOptions)
{
    Vistes v;
    v.opcions.at(2)->setEnabled(true);
    v.opcions.at(1)->setEnabled(false);
    v.opcions.at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.opcions.at(0), Qt::Key_Right);
    EXPECT_EQ(v.actual(), 2);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(2));
    QTest::keyClick(v.opcions.at(2), Qt::Key_Down);
    EXPECT_EQ(v.actual(), 2);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(2));
    QTest::keyClick(v.opcions.at(2), Qt::Key_Left);
    EXPECT_EQ(v.actual(), 0);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(0));
    EXPECT_TRUE(v.caixes.at(0)->isVisible());
}

// A view with nothing that takes the focus: it goes to the option, from a
// control the switch hid.
TEST(TeclesPestanyes, AViewWithoutControlsLeavesTheFocusOnItsOption)
{
    Vistes v;
    v.caixes.at(1)->setFocusPolicy(Qt::NoFocus);
    v.caixes.at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.caixes.at(0), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(v.actual(), 1);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(1));
}

// The chosen option is the group's Tab stop, in its place.
TEST(TeclesPestanyes, TheChosenOptionStaysATabStop)
{
    Vistes v;
    QTest::mouseClick(v.opcions.at(1), Qt::LeftButton);
    ASSERT_EQ(v.actual(), 1);
    QCoreApplication::processEvents(); // as between two presses
    v.comuna->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.comuna, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.caixes.at(1));
    QTest::keyClick(v.caixes.at(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(1));
    // The view switched by the keys: its option takes that place.
    QTest::keyClick(v.opcions.at(1), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(v.actual(), 0);
    QCoreApplication::processEvents();
    v.comuna->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.comuna, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.opcions.at(0));
}

} // namespace
} // namespace vorlu
