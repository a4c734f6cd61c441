// A window whose controls stand at coordinates, laid out with plecs: its look
// at its full height, what each plec gives when it is made shorter, and the
// placement fitting it whole, or scrolling it with its closing buttons below.
#include <ostream>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "widgets/AjustPantalla.h"
#include "widgets/DisposicioPlecs.h"
#include "widgets/Windows.h"

using namespace vorlu;

// A place as the failures show it.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace {

// A 300 x 400 window: a title, a list across the first plec (y 140, 60 pixels),
// a line under it, the second plec in the gap below (y 280, 20 pixels), a line
// under that and the band of its closing buttons at y 350.
class FinestraPlecs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setFixedSize(300, 400);
        titol = control<QLabel>("titol", {10, 10, 100, 20});
        llista = control<QLabel>("llista", {10, 40, 280, 200});
        sota = control<QLabel>("sota", {10, 250, 100, 20});
        mig = control<QLabel>("mig", {10, 300, 100, 20});
        peu = control<QLabel>("peu", {10, 355, 80, 20});
        acceptar = control<QPushButton>("cmdAceptar", {100, 350, 80, 30});
        acceptar->setText(QStringLiteral("Acceptar"));
        cancelar = control<QPushButton>("cmdCancelar", {190, 350, 80, 30});
        cancelar->setText(QStringLiteral("Cancel·lar"));
        disposarAmbPlecs(&window, {{280, 20}, {140, 60}});
        window.show();
        QApplication::processEvents();
    }

    template <class W> W* control(const char* nom, const QRect& lloc)
    {
        auto* w = new W(&window);
        w->setObjectName(QLatin1String(nom));
        w->setGeometry(lloc);
        return w;
    }

    // Each control's place with the first plec giving g1 and the second g2.
    QList<QRect> llocs(int g1, int g2) const
    {
        return {{10, 10, 100, 20},           {10, 40, 280, 200 - g1},       {10, 250 - g1, 100, 20},
                {10, 300 - g1 - g2, 100, 20}, {10, 355 - g1 - g2, 80, 20}, {100, 350 - g1 - g2, 80, 30},
                {190, 350 - g1 - g2, 80, 30}};
    }

    QList<QRect> ara() const
    {
        QList<QRect> r;
        for (const QWidget* w : {titol, llista, sota, mig, peu, static_cast<QWidget*>(acceptar),
                                 static_cast<QWidget*>(cancelar)})
            r << w->geometry();
        return r;
    }

    QWidget window;
    QWidget* titol = nullptr;
    QWidget* llista = nullptr;
    QWidget* sota = nullptr;
    QWidget* mig = nullptr;
    QWidget* peu = nullptr;
    QPushButton* acceptar = nullptr;
    QPushButton* cancelar = nullptr;
};

TEST_F(FinestraPlecs, AtItsFullHeightEveryControlStaysWhereItStood)
{
    EXPECT_EQ(window.layout()->totalSizeHint(), QSize(300, 400));
    // Its plecs give 80; then the room under its lowest control, "mig" (320 - 80),
    // down to a layout's margin of 12; and the band of 50.
    EXPECT_EQ(window.layout()->totalMinimumSize(), QSize(300, 240 + 12 + 50));
    EXPECT_EQ(ara(), llocs(0, 0));
}

TEST_F(FinestraPlecs, MadeShorterEachPlecGivesItsShare)
{
    const struct
    {
        int alcada;
        int g1;
        int g2;
    } casos[] = {{400, 0, 0}, {392, 6, 2}, {360, 30, 10}, {339, 46, 15}, {320, 60, 20}, {400, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.alcada);
        window.setFixedSize(300, c.alcada);
        EXPECT_EQ(ara(), llocs(c.g1, c.g2));
    }
}

TEST_F(FinestraPlecs, AControlTheProgramMovesKeepsWhereItWasPut)
{
    window.setFixedSize(300, 360);
    sota->move(200, 100);
    mig->resize(50, 10);
    window.setFixedSize(300, 320);
    EXPECT_EQ(sota->geometry(), QRect(200, 70, 100, 20));
    EXPECT_EQ(mig->geometry(), QRect(10, 220, 50, 10));
    window.setFixedSize(300, 400);
    EXPECT_EQ(sota->geometry(), QRect(200, 130, 100, 20));
    EXPECT_EQ(mig->geometry(), QRect(10, 300, 50, 10));
}

TEST_F(FinestraPlecs, ThePlacementFitsItWholeWhereItsPlecsGiveEnough)
{
    EXPECT_TRUE(ajustarAEspai(&window, QSize(500, 340)));
    EXPECT_EQ(window.size(), QSize(300, 340));
    EXPECT_EQ(fittingScrollArea(&window), nullptr);
    EXPECT_EQ(ara(), llocs(45, 15));
}

TEST_F(FinestraPlecs, TooShortForItsPlecsItScrollsWithItsClosingButtonsBelow)
{
    EXPECT_TRUE(ajustarAEspai(&window, QSize(500, 250)));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(window.height(), 250);
    const QWidget* contingut = area->widget();
    for (const QWidget* w : {titol, llista, sota, mig})
        EXPECT_TRUE(contingut->isAncestorOf(w)) << w->objectName().toStdString();
    // The band below the content's area, its controls where they stood in it.
    for (const QWidget* w : {peu, static_cast<QWidget*>(acceptar), static_cast<QWidget*>(cancelar)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(contingut->isAncestorOf(w));
        EXPECT_TRUE(w->isVisible());
        const QRect enFinestra(w->mapTo(&window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(window.rect().contains(enFinestra));
        EXPECT_GE(enFinestra.top(), area->geometry().bottom());
    }
    EXPECT_EQ(acceptar->mapTo(&window, QPoint(0, 0)).y() - peu->mapTo(&window, QPoint(0, 0)).y(), -5);
}

// A window without closing buttons is one band: every plec of it gives.
TEST(DisposicioPlecs, AWindowWithoutClosingButtonsGivesAtEveryPlec)
{
    QWidget window;
    window.setFixedSize(200, 300);
    auto* baix = new QLabel(&window);
    baix->setGeometry(10, 250, 100, 20);
    disposarAmbPlecs(&window, {{200, 40}});
    window.show();
    QApplication::processEvents();
    // The plec gives 40, then the room under the label, down to 12.
    EXPECT_EQ(window.layout()->totalMinimumSize(), QSize(200, 230 + 12));
    window.setFixedSize(200, 260);
    EXPECT_EQ(baix->geometry(), QRect(10, 210, 100, 20));
}

// The project list's case: a 300 x 400 window, a list from 40 to 240 that gives
// up to 100 at its middle, boxes under it from 260 to 330 shown in one mode
// only, the closing buttons at 350 (a band of 50). Where the boxes are hidden
// their room gives after the list: fitted to 260 it is whole, nothing scrolls;
// with the boxes it is not, and its content scrolls above the buttons.
struct CasCaixes
{
    const char* nom;
    bool caixes;
    bool desplacada;
};

std::ostream& operator<<(std::ostream& os, const CasCaixes& c)
{
    return os << c.nom;
}

class LlistaAmbCaixes : public ::testing::TestWithParam<CasCaixes>
{
};

TEST_P(LlistaAmbCaixes, TheRoomOfHiddenBoxesGivesAfterTheList)
{
    QWidget window;
    window.setFixedSize(300, 400);
    auto* llista = new QLabel(QStringLiteral("llista"), &window);
    llista->setGeometry(10, 40, 280, 200);
    auto* caixes = new QLabel(QStringLiteral("caixes"), &window);
    caixes->setGeometry(10, 260, 280, 70);
    caixes->setVisible(GetParam().caixes);
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
    acceptar->setGeometry(100, 350, 80, 30);
    disposarAmbPlecs(&window, {{140, 100}});
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(500, 260)));
    QApplication::processEvents();
    EXPECT_EQ(window.height(), 260);
    const QScrollArea* area = fittingScrollArea(&window);
    EXPECT_EQ(area != nullptr, GetParam().desplacada);
    // The list gave all it may, and no more.
    EXPECT_EQ(llista->height(), 100);
    const QRect boto(acceptar->mapTo(&window, QPoint(0, 0)), acceptar->size());
    EXPECT_TRUE(window.rect().contains(boto));
    if (area) {
        EXPECT_FALSE(area->isAncestorOf(acceptar));
    }
}

const CasCaixes kCasosCaixes[] = {
    {"BoxesHidden", false, false},
    {"BoxesShown", true, true},
};

INSTANTIATE_TEST_SUITE_P(Casos, LlistaAmbCaixes, ::testing::ValuesIn(kCasosCaixes),
                         [](const ::testing::TestParamInfo<CasCaixes>& info) {
                             return std::string(info.param.nom);
                         });

// Fitted narrower than its band reaches (the project list's print buttons at
// 150 %): the buttons stay whole in the window, none over another.
TEST(DisposicioPlecs, ANarrowBandKeepsItsButtonsWholeAndApart)
{
    QWidget window;
    window.setFixedSize(500, 300);
    auto* llista = new QLabel(QStringLiteral("llista"), &window);
    llista->setGeometry(10, 10, 480, 200);
    QList<QPushButton*> botons;
    for (const int x : {10, 120, 230, 390}) {
        auto* b = new QPushButton(QStringLiteral("Acceptar"), &window);
        b->setObjectName(QStringLiteral("cmdAceptar"));
        b->setGeometry(x, 240, 100, 40);
        botons << b;
    }
    disposarAmbPlecs(&window, {{110, 60}});
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(450, 200)));
    QApplication::processEvents();
    EXPECT_LE(window.width(), 450);
    for (qsizetype i = 0; i < botons.size(); ++i) {
        const QRect lloc(botons[i]->mapTo(&window, QPoint(0, 0)), botons[i]->size());
        EXPECT_TRUE(window.rect().contains(lloc)) << i;
        EXPECT_EQ(lloc.width(), 100) << i;
        if (i > 0) {
            EXPECT_GT(lloc.left(), botons[i - 1]->mapTo(&window, QPoint(0, 0)).x() + 100) << i;
        }
    }
}

} // namespace
