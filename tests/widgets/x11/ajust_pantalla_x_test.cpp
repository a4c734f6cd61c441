// A window taller than the screen, placed by the placement functions and shown
// under a window manager: its frame on the screen, its closing buttons shown
// below its scrolled content, and Tab through its boxes by real X keys brings
// each box into view. The same for a window whose layout is a column and for one
// whose controls stand where it put them.
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "tests/support/x11/EventsX.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

constexpr int kCaixes = 30;
constexpr int kPas = 34; // a box and the room below it, pixels

struct FinestraAlta
{
    QWidget w;
    int alcada = 0; // the height it is made with, before it is fitted
    QList<QLineEdit*> caixes;
    QPushButton* acceptar = nullptr;
    QPushButton* cancellar = nullptr;

    // ambLayout: a column with the buttons' row at its foot; else the same
    // controls moved to their places, the buttons in a band at the foot.
    explicit FinestraAlta(bool ambLayout)
    {
        w.setObjectName(QStringLiteral("FinestraAlta"));
        for (int i = 0; i < kCaixes; ++i) {
            auto* c = new QLineEdit(&w);
            c->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
            caixes.append(c);
        }
        acceptar = new QPushButton(QStringLiteral("Acceptar"), &w);
        cancellar = new QPushButton(QStringLiteral("Cancel·lar"), &w);
        alcada = 10 + kCaixes * kPas + 50;
        if (ambLayout) {
            auto* columna = new QVBoxLayout(&w);
            columna->setContentsMargins(10, 10, 10, 10);
            columna->setSpacing(10);
            for (QLineEdit* c : caixes)
                columna->addWidget(c);
            auto* botons = new QHBoxLayout;
            botons->addStretch(1);
            botons->addWidget(acceptar);
            botons->addWidget(cancellar);
            columna->addLayout(botons);
        } else {
            for (int i = 0; i < kCaixes; ++i)
                caixes.at(i)->setGeometry(10, 10 + i * kPas, 300, 24);
            acceptar->setGeometry(120, alcada - 40, 90, 30);
            cancellar->setGeometry(220, alcada - 40, 90, 30);
        }
        w.setFixedSize(320, alcada);
        centreOnScreen(&w);
        ordenarTabulacio(&w);
    }
};

class AjustPantallaX : public ::testing::TestWithParam<bool>
{
};

TEST_P(AjustPantallaX, TheClosingButtonsShowAndTabBringsEachBoxIntoView)
{
    FinestraAlta f(GetParam());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(f.alcada, area.height()) << "the window must be made taller than the screen";
    ASSERT_TRUE(activarX(&f.w));
    ASSERT_TRUE(esperarX([&] { return area.contains(f.w.frameGeometry()); }, "the frame on the screen"))
        << "frame " << f.w.frameGeometry().y() << "+" << f.w.frameGeometry().height() << " on " << area.height()
        << ", client at " << f.w.y() << "+" << f.w.height();
    QScrollArea* desplacament = fittingScrollArea(&f.w);
    ASSERT_NE(desplacament, nullptr);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f.acceptar), static_cast<QAbstractButton*>(f.cancellar)}) {
        EXPECT_FALSE(desplacament->isAncestorOf(b)) << b->text().toStdString();
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
        EXPECT_TRUE(f.w.rect().contains(QRect(b->mapTo(&f.w, QPoint(0, 0)), b->size()))) << b->text().toStdString();
    }
    const auto visible = [&](const QWidget* c) {
        return desplacament->viewport()->rect().contains(QRect(c->mapTo(desplacament->viewport(), QPoint(0, 0)), c->size()));
    };
    f.caixes.first()->setFocus();
    ASSERT_TRUE(esperarX([&] { return f.caixes.first()->hasFocus(); }, "the first box's focus"));
    for (int i = 1; i < kCaixes; ++i) {
        ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
        QLineEdit* c = f.caixes.at(i);
        ASSERT_TRUE(esperarX([&] { return c->hasFocus(); }, c->objectName().toStdString())) << estatX();
        EXPECT_TRUE(esperarX([&] { return visible(c); }, c->objectName().toStdString() + " in view"));
    }
    // And back up with Shift+Tab to the first.
    for (int i = kCaixes - 2; i >= 0; --i)
        ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(esperarX([&] { return f.caixes.first()->hasFocus(); }, "the first box again"));
    EXPECT_TRUE(esperarX([&] { return visible(f.caixes.first()); }, "the first box in view"));
}

INSTANTIATE_TEST_SUITE_P(Finestres, AjustPantallaX, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Column" : "PlacedControls");
                         });

// A window the screen holds is left as it was: its size, and no scroll area.
TEST(AjustPantallaX, AWindowThatFitsStaysAsItWas)
{
    QWidget w;
    auto* columna = new QVBoxLayout(&w);
    columna->addWidget(new QLineEdit(&w));
    columna->addWidget(new QPushButton(QStringLiteral("Acceptar"), &w));
    w.setFixedSize(300, 500);
    centreOnScreen(&w);
    ASSERT_TRUE(activarX(&w));
    EXPECT_EQ(w.size(), QSize(300, 500));
    EXPECT_EQ(fittingScrollArea(&w), nullptr);
}

// A window placed by coordinates and set taller than the screen: list boxes from
// the top down to llistesFins, its buttons at its foot.
struct FinestraDeLlistes
{
    QWidget w;
    QList<QComboBox*> llistes;
    QPushButton* acceptar = nullptr;

    explicit FinestraDeLlistes(int llistesFins)
    {
        w.setObjectName(QStringLiteral("FinestraDeLlistes"));
        for (int y = 10; y + 24 <= llistesFins; y += kPas) {
            auto* c = new QComboBox(&w);
            c->setObjectName(QStringLiteral("llista%1").arg(llistes.size() + 1));
            c->addItems({QStringLiteral("u"), QStringLiteral("dos"), QStringLiteral("tres"), QStringLiteral("quatre")});
            c->setGeometry(10, y, 200, 24);
            llistes.append(c);
        }
        acceptar = new QPushButton(QStringLiteral("Acceptar"), &w);
        const int alcada = QGuiApplication::primaryScreen()->availableGeometry().height() + 200;
        acceptar->setGeometry(220, alcada - 40, 90, 30);
        w.setFixedSize(320, alcada);
        centreOnScreen(&w);
        ordenarTabulacio(&w);
    }
};

// Seen at 125 %: a window fitted to the screen with nothing left to scroll kept
// its lists from taking the focus with the wheel. There the wheel over a list
// without the focus changes it and gives it the focus, as in a window the screen
// holds; where the window scrolls, it scrolls the window and the list keeps its
// value and gets no focus.
TEST(AjustPantallaX, TheWheelGivesAListTheFocusOnlyWhereTheWindowDoesNotScroll)
{
    for (const bool desplaca : {false, true}) {
        const std::string cas = desplaca ? "scrolling" : "not scrolling";
        FinestraDeLlistes f(desplaca ? 1200 : 300);
        ASSERT_TRUE(activarX(&f.w)) << cas;
        QScrollArea* area = fittingScrollArea(&f.w);
        ASSERT_NE(area, nullptr) << cas;
        ASSERT_EQ(area->verticalScrollBar()->maximum() > 0, desplaca) << cas;
        f.acceptar->setFocus();
        ASSERT_TRUE(esperarX([&] { return f.acceptar->hasFocus(); }, "the button's focus")) << cas;
        QComboBox* llista = f.llistes.at(1);
        const QPoint centre = llista->mapToGlobal(llista->rect().center());
        ASSERT_TRUE(rodaX(centre, -1)) << cas;
        if (desplaca) {
            EXPECT_TRUE(esperarX([&] { return area->verticalScrollBar()->value() > 0; }, "the window scrolled"));
            EXPECT_EQ(llista->currentIndex(), 0);
            EXPECT_FALSE(llista->hasFocus()) << estatX();
        } else {
            EXPECT_TRUE(esperarX([&] { return llista->currentIndex() == 1; }, "the list changed")) << estatX();
            EXPECT_TRUE(llista->hasFocus()) << estatX();
        }
    }
}

} // namespace
} // namespace vorlu::test
