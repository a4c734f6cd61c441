// A window fitted to a screen too short for it: one whose sub-pages take turns
// in one place is sized for the tallest and scrolls only the one shown, as far as
// its last control; what stands in the band of the closing buttons and what is
// scrolled; the room a column kept above its buttons.
#include <gtest/gtest.h>
#include <ostream>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QStringList>
#include <QWidget>

#include "widgets/AjustAmplada.h"
#include "widgets/AjustPantalla.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

// The bottom of the lowest control the scrolled content shows now.
int baixMostrat(const QWidget* contingut)
{
    int baix = 0;
    for (const QWidget* c : contingut->findChildren<QLabel*>())
        if (c->isVisibleTo(contingut))
            baix = std::max(baix, c->mapTo(contingut, QPoint(0, c->height())).y());
    return baix;
}

// A page of two sub-pages in one place, of 3 and of 9 rows 40 pixels high, one
// shown at a time, over the row of its closing buttons.
class PaginaDeVistes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(10, 10, 10, 10);
        columna->setSpacing(6);
        auto* capes = new QGridLayout;
        capes->addWidget(vista(3), 0, 0);
        capes->addWidget(vista(9), 0, 0);
        columna->addLayout(capes);
        auto* botons = new QHBoxLayout;
        for (const char* text : {"Acceptar", "Cancel·lar"})
            botons->addWidget(new QPushButton(QString::fromUtf8(text)));
        columna->addLayout(botons);
        vistes.at(1)->hide();
        // As tall as the taller sub-page needs, as a page makes itself.
        QSize mida;
        {
            const VistesReservades totes(&window);
            mida = window.sizeHint();
        }
        window.setFixedSize(mida);
        window.show();
        QApplication::processEvents();
    }

    QWidget* vista(int files)
    {
        auto* v = new QWidget(&window);
        auto* l = new QVBoxLayout(v);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        for (int f = 0; f < files; ++f) {
            auto* fila = new QLabel(QStringLiteral("fila %1").arg(f));
            fila->setFixedHeight(40);
            l->addWidget(fila);
        }
        l->addStretch(1);
        marcarVista(v);
        vistes << v;
        return v;
    }

    // Shows sub-page n (from 1), as its option does.
    void mostrar(int n)
    {
        vistes.at(2 - n)->hide();
        vistes.at(n - 1)->show();
        QApplication::processEvents();
    }

    QWidget window;
    QList<QWidget*> vistes;
};

TEST_F(PaginaDeVistes, TooShortForTheTallerSubPageItScrollsThatOneOnlyAndNoFurtherThanItsLastRow)
{
    // 9 rows of 40, the margins and the buttons.
    EXPECT_GT(window.height(), 9 * 40 + 20);
    // Fitted while the shorter sub-page shows, yet sized for the taller.
    EXPECT_TRUE(ajustarAEspai(&window, QSize(600, 300)));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(window.height(), 300);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "the shorter sub-page, 3 rows, fits";

    mostrar(2);
    EXPECT_EQ(window.height(), 300);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // 9 rows of 40 and the column's margin of 10 under them.
    EXPECT_EQ(baixMostrat(area->widget()), 10 + 9 * 40);
    EXPECT_LE(area->widget()->height(), 10 + 9 * 40 + 10);

    mostrar(1);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(PaginaDeVistes, WhereTheTallerSubPageFitsItIsWholeOnBoth)
{
    ajustarAEspai(&window, QSize(600, 2000));
    mostrar(2);
    EXPECT_EQ(fittingScrollArea(&window), nullptr);
    for (QWidget* v : vistes)
        for (const QLabel* fila : v->findChildren<QLabel*>())
            EXPECT_EQ(fila->height(), 40);
}

// A window of controls at coordinates, 400 x 300: a panel down to y 200, the
// closing buttons at y 250 and, hidden, a caption at `caption` (another view's).
struct CasBanda
{
    const char* nom;
    QRect caption;
    // Whether the caption stands in the band below the scrolled content.
    bool alPeu;
};

class BandaDeBotons : public ::testing::TestWithParam<CasBanda>
{
};

TEST_P(BandaDeBotons, AHiddenCaptionJustAboveTheButtonsStandsInTheirBand)
{
    QWidget window;
    window.setFixedSize(400, 300);
    auto* panell = new QLabel(QStringLiteral("panell"), &window);
    panell->setGeometry(10, 10, 380, 190);
    auto* caption = new QLabel(QStringLiteral("Notes:"), &window);
    caption->setGeometry(GetParam().caption);
    caption->hide();
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
    acceptar->setGeometry(200, 250, 80, 30);
    auto* cancelar = new QPushButton(QStringLiteral("Cancel·lar"), &window);
    cancelar->setGeometry(300, 250, 80, 30);
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(600, 200)));
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    const QWidget* contingut = area->widget();
    EXPECT_FALSE(contingut->isAncestorOf(acceptar));
    EXPECT_EQ(contingut->isAncestorOf(caption), !GetParam().alPeu);
    if (!GetParam().alPeu)
        return;
    EXPECT_LE(contingut->minimumHeight(), 200 + 3) << "the content ends under the panel";
    // Shown with its view, over the buttons, below the content's area.
    caption->show();
    QApplication::processEvents();
    const QRect lloc(caption->mapTo(&window, QPoint(0, 0)), caption->size());
    EXPECT_TRUE(window.rect().contains(lloc));
    EXPECT_GE(lloc.top(), area->geometry().bottom());
    EXPECT_EQ(acceptar->mapTo(&window, QPoint(0, 0)).y() - lloc.top(), 12);
}

const CasBanda kCasosBanda[] = {
    // Across the buttons' top, 12 pixels above it: with the band.
    {"JustAboveTheButtons", {10, 238, 60, 17}, true},
    // Across it from higher up than the band is tall: scrolled with the panel.
    {"FromHigherUp", {10, 120, 60, 140}, false},
};

INSTANTIATE_TEST_SUITE_P(Casos, BandaDeBotons, ::testing::ValuesIn(kCasosBanda),
                         [](const ::testing::TestParamInfo<CasBanda>& info) {
                             return std::string(info.param.nom);
                         });

// A window of controls at coordinates, 400 x 300: a panel down to y 200 and the
// closing buttons at y 250, x 200 and 300, with `costat` beside them (or nothing).
struct CasCostat
{
    const char* nom;
    QRect costat;
    // The room the window is fitted to.
    QSize espai;
    // Whether the control beside the buttons stays below the content with them.
    bool costatAlPeu;
};

class BotonsAlPeu : public ::testing::TestWithParam<CasCostat>
{
};

// Seen on a 1280 x 720 screen at 125 %: the closing buttons of a window with a
// box or a frame beside them scrolled with the content. They stay below it,
// whole in the window, however narrow.
TEST_P(BotonsAlPeu, TheClosingButtonsStayWholeBelowTheContent)
{
    QWidget window;
    window.setFixedSize(400, 300);
    auto* panell = new QLabel(QStringLiteral("panell"), &window);
    panell->setGeometry(10, 10, 380, 190);
    QLabel* costat = nullptr;
    if (!GetParam().costat.isEmpty()) {
        costat = new QLabel(QStringLiteral("Notes"), &window);
        costat->setGeometry(GetParam().costat);
    }
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
    acceptar->setGeometry(200, 250, 80, 30);
    auto* cancelar = new QPushButton(QStringLiteral("Cancel·lar"), &window);
    cancelar->setGeometry(300, 250, 80, 30);
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, GetParam().espai));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_LE(window.width(), GetParam().espai.width());
    EXPECT_LE(window.height(), GetParam().espai.height());
    for (const QPushButton* b : {acceptar, cancelar}) {
        const QRect lloc(b->mapTo(&window, QPoint(0, 0)), b->size());
        EXPECT_FALSE(area->isAncestorOf(b)) << b->text().toStdString();
        EXPECT_TRUE(window.rect().contains(lloc)) << b->text().toStdString();
        EXPECT_GE(lloc.top(), area->geometry().bottom()) << b->text().toStdString();
    }
    // Side by side, apart.
    EXPECT_EQ(acceptar->y(), cancelar->y());
    EXPECT_GE(cancelar->x(), acceptar->x() + acceptar->width());
    if (costat) {
        EXPECT_EQ(area->isAncestorOf(costat), !GetParam().costatAlPeu);
    }
}

const CasCostat kCasosCostat[] = {
    // A box beside the buttons, from just above them: it stays with them.
    {"ABoxBesideTheButtons", {10, 235, 150, 60}, {600, 200}, true},
    // A frame from the top down beside them: the buttons alone go below.
    {"AFrameDownBesideTheButtons", {10, 10, 150, 285}, {600, 200}, false},
    // Nothing beside them, the window narrower than they reach.
    {"ANarrowWindow", {}, {250, 200}, true},
};

INSTANTIATE_TEST_SUITE_P(Casos, BotonsAlPeu, ::testing::ValuesIn(kCasosCostat),
                         [](const ::testing::TestParamInfo<CasCostat>& info) {
                             return std::string(info.param.nom);
                         });

// The room a column keeps above its closing buttons leaves with them; the room
// between its controls stays.
TEST(ColumnaAjustada, TheRoomKeptAboveTheButtonsLeavesWithThemAndTheRoomBetweenControlsStays)
{
    QWidget window;
    auto* columna = new QVBoxLayout(&window);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->setSpacing(0);
    auto* dalt = new QLabel(QStringLiteral("dalt"));
    auto* baix = new QLabel(QStringLiteral("baix"));
    for (QLabel* l : {dalt, baix})
        l->setFixedHeight(200);
    columna->addWidget(dalt);
    columna->addSpacing(20);
    columna->addWidget(baix);
    columna->addSpacing(30);
    columna->addStretch(1);
    auto* botons = new QHBoxLayout;
    for (const char* text : {"Acceptar", "Cancel·lar"})
        botons->addWidget(new QPushButton(QString::fromUtf8(text)));
    columna->addLayout(botons);
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(600, 300)));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(baix->y() - (dalt->y() + dalt->height()), 20);
    // The column's bottom margin, no more, under the lowest control.
    EXPECT_EQ(area->widget()->height() - (baix->y() + baix->height()), 10);
}

// A list over a panel of 4 rows of 40 pixels shown at times (hidden, its room
// kept), over the closing buttons, as a register with its edit panel.
class PanellAVegades : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(10, 10, 10, 10);
        columna->setSpacing(6);
        llista->setMinimumHeight(120);
        columna->addWidget(llista, 1);
        auto* files = new QVBoxLayout(panell);
        files->setContentsMargins(0, 0, 0, 0);
        files->setSpacing(0);
        for (int f = 0; f < 4; ++f) {
            auto* fila = new QLabel(QStringLiteral("camp %1").arg(f));
            fila->setFixedHeight(40);
            files->addWidget(fila);
        }
        QSizePolicy p = panell->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        panell->setSizePolicy(p);
        marcarVista(panell);
        columna->addWidget(panell);
        auto* botons = new QHBoxLayout;
        for (const char* text : {"Acceptar", "Cancel·lar"})
            botons->addWidget(new QPushButton(QString::fromUtf8(text)));
        columna->addLayout(botons);
        window.setFixedSize(window.sizeHint());
        window.show();
        panell->hide();
        QApplication::processEvents();
    }

    void mostrarPanell(bool mostra)
    {
        panell->setVisible(mostra);
        QApplication::processEvents();
    }

    QWidget window;
    QLabel* llista = new QLabel(QStringLiteral("llista"), &window);
    QWidget* panell = new QWidget(&window);
};

TEST_F(PanellAVegades, WhereTheWindowIsWholeTheHiddenPanelKeepsItsRoom)
{
    const int alcada = llista->height();
    EXPECT_FALSE(ajustarAEspai(&window, QSize(2000, 2000)));
    mostrarPanell(true);
    EXPECT_EQ(llista->height(), alcada);
    mostrarPanell(false);
    EXPECT_EQ(llista->height(), alcada);
    EXPECT_EQ(fittingScrollArea(&window), nullptr);
}

TEST_F(PanellAVegades, WhereTheWindowScrollsTheHiddenPanelsRoomGoesAndComesBackWithIt)
{
    // The list at its least (120), the panel (160) and the margins need more than
    // 300; the list alone fits.
    EXPECT_TRUE(ajustarAEspai(&window, QSize(600, 300)));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(window.height(), 300);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "the list alone fits: nothing to scroll";

    mostrarPanell(true);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // The list, the spacing, the panel's 4 rows and the column's margin of 10 under them.
    EXPECT_EQ(area->widget()->height(), 10 + 120 + 6 + 4 * 40 + 10);
    EXPECT_EQ(baixMostrat(area->widget()), 10 + 120 + 6 + 4 * 40);

    mostrarPanell(false);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->widget()->height(), area->viewport()->height());
}

// Seen on 1024 x 600 at 125 %: a caption at coordinates wrapped to three lines
// ran into the option under it. Content at coordinates, narrowed: the caption
// that wraps pushes what stands under it down by as much as it grew, the ruled
// box around them grows with it, and what stands above stays.
TEST(CaptionQueCreix, TheControlsUnderACaptionThatWrapsMoveDownAndItsBoxGrows)
{
    QWidget contingut;
    contingut.resize(400, 160);
    auto* dalt = new QLineEdit(&contingut);
    dalt->setGeometry(20, 0, 100, 8);
    auto* marc = new QFrame(&contingut);
    marc->setFrameShape(QFrame::Box);
    marc->setGeometry(10, 10, 380, 90);
    auto* casella = new QCheckBox(
        QStringLiteral("Instal·lació de subministrament a motors fixos i a motors mòbils"), &contingut);
    casella->setGeometry(20, 20, 360, 20);
    auto* sota = new QLineEdit(&contingut);
    sota->setGeometry(20, 50, 100, 22);
    auto* fora = new QLineEdit(&contingut);
    fora->setGeometry(20, 110, 100, 22);
    marc->lower();

    EXPECT_TRUE(estrenyerAAmplada(&contingut, 250));
    const int creix = casella->height() - 20;
    ASSERT_GT(creix, 0) << casella->text().toStdString();
    EXPECT_EQ(sota->geometry(), QRect(20, 50 + creix, 100, 22));
    EXPECT_GT(sota->y(), casella->geometry().bottom());
    EXPECT_EQ(marc->geometry(), QRect(10, 10, marc->width(), 90 + creix));
    EXPECT_EQ(fora->geometry(), QRect(20, 110 + creix, 100, 22));
    EXPECT_EQ(dalt->geometry(), QRect(20, 0, 100, 8));
}

// Seen on 1024 x 600 at 125 %: petroleum page 4's "Sí" of "Dipòsit de doble
// paret" (a one-word option) and a short box of numbers kept their places past
// their narrowed frame. Content at coordinates, narrowed: the control that
// cannot narrow moves left in its row by what the caption on its left gives
// wrapping, the controls between with it, and ends inside its frame; its row
// keeps its order.
TEST(FilaAlMarc, AControlThatCannotNarrowMovesLeftByWhatItsRowGivesAndStaysInItsFrame)
{
    QWidget contingut;
    contingut.resize(560, 120);
    auto* marc = new QFrame(&contingut);
    marc->setFrameShape(QFrame::Box);
    marc->setGeometry(10, 10, 540, 90);
    auto* rotul = new QLabel(QStringLiteral("Dipòsit de doble paret amb certificat:"), &contingut);
    rotul->setGeometry(20, 30, 300, 20);
    auto* no = new QCheckBox(QStringLiteral("No"), &contingut);
    no->setGeometry(330, 30, no->sizeHint().width(), 20);
    auto* si = new QCheckBox(QStringLiteral("Sí"), &contingut);
    si->setGeometry(480, 30, si->sizeHint().width(), 20);
    marc->lower();

    EXPECT_TRUE(estrenyerAAmplada(&contingut, 460));
    const QRect dins = marc->geometry().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(dins.contains(si->geometry())) << si->x() << " in " << dins.right();
    EXPECT_TRUE(dins.contains(no->geometry())) << no->x() << " in " << dins.right();
    EXPECT_LT(marc->geometry().right(), 460);
    // In order, none over another.
    EXPECT_LE(rotul->geometry().right(), no->x());
    EXPECT_LT(no->geometry().right(), si->x());
    EXPECT_GT(rotul->height(), 20) << "the caption gave its room by wrapping";
}

// A window 800 wide drawn for a wider screen, its controls at coordinates or in
// a column: a notes box 760 wide, a check box whose caption runs 760 wide and a
// small box, over Acceptar.
struct CasAmple
{
    const char* nom;
    bool columna;
    // The room the window is fitted to.
    QSize espai;
    // Whether the wide controls are narrowed into the view.
    bool estrets;
};

class ControlsAmples : public ::testing::TestWithParam<CasAmple>
{
};

// Seen at 125 % and 150 % on a 1024-wide screen: a notes box, a grid, a check
// box wider than the view could never be brought whole into view. Where the
// view is narrower than they reach they end inside it, a caption wrapped whole;
// the small box keeps its place and width; where the window is as wide as
// before nothing changes.
TEST_P(ControlsAmples, AControlPastTheViewsEdgeEndsInsideItAndOneThatFitsStays)
{
    const QString caption = QStringLiteral(
        "Comprovació del correcte funcionament de les vàlvules de seguretat dels equips de pressió i dels "
        "limitadors de pressió");
    QWidget window;
    auto* notes = new QPlainTextEdit(&window);
    auto* casella = new QCheckBox(caption, &window);
    auto* petita = new QLineEdit(&window);
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
    QFrame* marc = nullptr;
    if (GetParam().columna) {
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(20, 20, 20, 20);
        notes->setFixedSize(760, 200);
        petita->setFixedWidth(150);
        columna->addWidget(notes);
        columna->addWidget(casella);
        columna->addWidget(petita);
        columna->addWidget(acceptar, 0, Qt::AlignRight);
        window.setFixedSize(800, 400);
    } else {
        window.setFixedSize(800, 400);
        // A ruled box drawn around the notes, 10 wider on the right.
        marc = new QFrame(&window);
        marc->setFrameShape(QFrame::Box);
        marc->setGeometry(10, 10, 780, 220);
        marc->lower();
        notes->setGeometry(20, 20, 760, 200);
        casella->setGeometry(20, 240, 760, 20);
        petita->setGeometry(20, 280, 150, 22);
        acceptar->setGeometry(680, 350, 100, 30);
    }
    window.show();
    QApplication::processEvents();
    const QRect llocPetita = petita->geometry();
    const int alcadaCasella = casella->height();

    EXPECT_TRUE(ajustarAEspai(&window, GetParam().espai));
    QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    const auto dreta = [area](const QWidget* w) {
        return w->mapTo(area->viewport(), QPoint(w->width(), 0)).x();
    };
    // A column lays its rows out again; controls at coordinates stay where they
    // stood, but for those under a caption that wrapped: they move down by as
    // much as it grew.
    if (GetParam().columna) {
        EXPECT_EQ(petita->x(), llocPetita.x());
        EXPECT_EQ(petita->width(), llocPetita.width());
    } else {
        EXPECT_EQ(petita->geometry(), llocPetita.translated(0, casella->height() - alcadaCasella));
        EXPECT_GT(petita->y(), casella->geometry().bottom());
    }
    if (GetParam().estrets) {
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        for (const QWidget* w : {static_cast<QWidget*>(notes), static_cast<QWidget*>(casella)}) {
            EXPECT_LE(dreta(w), area->viewport()->width()) << w->metaObject()->className();
            EXPECT_EQ(w->x(), 20) << w->metaObject()->className();
        }
        // The caption whole, its lines inside the check box, which is as tall as they need.
        EXPECT_EQ(QString(casella->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
        EXPECT_GT(casella->text().count(QLatin1Char('\n')), 0);
        EXPECT_LE(casella->sizeHint().width(), casella->width());
        EXPECT_GE(casella->height(), casella->sizeHint().height());
        EXPECT_GT(casella->height(), alcadaCasella);
        // The box around the notes ends inside the view, the notes 10 before its side.
        if (marc) {
            EXPECT_LE(dreta(marc), area->viewport()->width());
            EXPECT_EQ(dreta(marc) - dreta(notes), 10);
        }
    } else {
        EXPECT_EQ(notes->width(), 760);
        EXPECT_EQ(casella->text(), caption);
        EXPECT_EQ(casella->height(), alcadaCasella);
    }
}

const CasAmple kCasosAmples[] = {
    {"AtCoordinatesNarrowerThanTheWindow", false, {500, 300}, true},
    {"AtCoordinatesOnlyShorter", false, {900, 300}, false},
    {"InAColumnNarrowerThanTheWindow", true, {500, 300}, true},
    {"InAColumnOnlyShorter", true, {900, 300}, false},
};

INSTANTIATE_TEST_SUITE_P(Casos, ControlsAmples, ::testing::ValuesIn(kCasosAmples),
                         [](const ::testing::TestParamInfo<CasAmple>& info) {
                             return std::string(info.param.nom);
                         });

// Seen at 125 % on a 1024-wide screen: maintenance page 4's notes box, at the
// left of the band of its closing buttons, stopped at the window's edge as the
// band moved left and its right side lay under the next button. It starts at
// the edge, narrower, and ends where it would have; where the window is wide
// enough it keeps its place and width.
TEST(BandaEstreta, ABoxAtTheBandsLeftNarrowsInsteadOfRunningUnderTheNextButton)
{
    for (const int ample : {330, 600}) {
        QWidget window;
        window.setFixedSize(400, 300);
        auto* panell = new QLabel(QStringLiteral("panell"), &window);
        panell->setGeometry(10, 10, 380, 190);
        auto* notes = new QPlainTextEdit(&window);
        notes->setGeometry(10, 235, 150, 60);
        auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
        acceptar->setGeometry(200, 250, 80, 30);
        auto* cancelar = new QPushButton(QStringLiteral("Cancel·lar"), &window);
        cancelar->setGeometry(300, 250, 80, 30);
        window.show();
        QApplication::processEvents();

        EXPECT_TRUE(ajustarAEspai(&window, QSize(ample, 200)));
        QApplication::processEvents();
        const QScrollArea* area = fittingScrollArea(&window);
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->isAncestorOf(notes));
        // The band is moved left by its reach (380) less the window's width, with 8 to spare.
        const int esquerra = ample < 400 ? 380 - ample + 8 : 0;
        EXPECT_EQ(acceptar->x(), 200 - esquerra) << ample;
        EXPECT_EQ(notes->x(), std::max(0, 10 - esquerra)) << ample;
        EXPECT_EQ(notes->x() + notes->width(), 160 - esquerra) << ample;
        EXPECT_LE(notes->x() + notes->width(), acceptar->x()) << ample;
    }
}

// Seen at 150 % on a 1024-wide screen: the client register's list, at least
// 300 high, in a view 290 high, could never show whole. Made no taller than the
// view, its own scroll bar takes over; in a view tall enough it keeps its height.
TEST(LlistaAlta, AListTallerThanTheViewIsMadeNoTallerThanItAndOneThatFitsKeepsItsHeight)
{
    for (const int alt : {250, 420}) {
        QWidget window;
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(10, 10, 10, 10);
        auto* llista = new QListWidget;
        llista->setMinimumSize(200, 300);
        for (int f = 0; f < 40; ++f)
            llista->addItem(QStringLiteral("client %1").arg(f));
        columna->addWidget(llista, 1);
        auto* camp = new QLabel(QStringLiteral("camp"));
        camp->setFixedHeight(100);
        columna->addWidget(camp);
        auto* botons = new QHBoxLayout;
        botons->addWidget(new QPushButton(QStringLiteral("Acceptar")));
        columna->addLayout(botons);
        window.show();
        QApplication::processEvents();

        EXPECT_TRUE(ajustarAEspai(&window, QSize(600, alt)));
        QApplication::processEvents();
        const QScrollArea* area = fittingScrollArea(&window);
        ASSERT_NE(area, nullptr);
        ASSERT_GT(area->verticalScrollBar()->maximum(), 0) << alt;
        if (alt < 300) {
            EXPECT_LE(llista->height(), area->viewport()->height()) << alt;
        } else {
            EXPECT_EQ(llista->height(), 300) << alt;
        }
    }
}

// Seen at 150 % on a 1024-wide screen: ITE page 2's panel of characteristics
// stayed wider than its view, held by headings and boxes that did not reach past
// it themselves. The captions its window lets give way wrap, rank by rank, until
// the panel fits, each whole and as tall as its lines; a caption not let give
// way stays on its line; where the room is as wide as the window nothing wraps.
TEST(CaptionsQueCedeixen, TheCaptionsLetGiveWayWrapUntilThePanelFitsAndNoneWhereItFits)
{
    const QStringList capcaleres = {QStringLiteral("TIPUS D'INSTAL·LACIÓ"),
                                    QStringLiteral("TIPUS D'ÚS D'EDIFICI")};
    const QString reforma = QStringLiteral("Reforma d'instal·lació");
    const QString nova = QStringLiteral("Calefacció");
    // Narrower than the window by a third of the widest heading (the headings
    // give that), by that and a quarter of the check box (both ranks), or wider.
    for (const int rangs : {1, 2, 0}) {
        const bool estret = rangs > 0;
        QWidget window;
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(10, 10, 10, 10);
        auto* panell = new QFrame;
        panell->setFrameShape(QFrame::Box);
        auto* graella = new QGridLayout(panell);
        graella->setContentsMargins(8, 4, 8, 4);
        QList<QLabel*> caps;
        for (int f = 0; f < capcaleres.size(); ++f) {
            auto* cap = new QLabel(capcaleres[f]);
            // A heading keeps room over its line.
            cap->setMinimumHeight(cap->sizeHint().height() + 4);
            cedirSiNoHiCap(cap, 0);
            graella->addWidget(cap, f, 0);
            caps << cap;
        }
        auto* casellaReforma = new QCheckBox(reforma);
        cedirSiNoHiCap(casellaReforma, 1);
        graella->addWidget(casellaReforma, 0, 1);
        auto* casellaNova = new QCheckBox(nova);
        graella->addWidget(casellaNova, 1, 1);
        auto* altres = new QLineEdit;
        altres->setMinimumWidth(120);
        graella->addWidget(altres, 0, 2);
        columna->addWidget(panell);
        auto* botons = new QHBoxLayout;
        botons->addStretch(1);
        botons->addWidget(new QPushButton(QStringLiteral("Acceptar")));
        columna->addLayout(botons);
        window.show();
        QApplication::processEvents();
        const int ample = window.width();
        const int minim = columna->totalMinimumSize().width();
        const int room = rangs == 0   ? ample + 100
                         : rangs == 1 ? minim - caps[0]->width() / 3
                                      : minim - caps[0]->width() / 3 - casellaReforma->width() / 4;
        const int alcadaNova = casellaNova->height();

        ajustarAEspai(&window, QSize(room, 80));
        QApplication::processEvents();
        const QScrollArea* area = fittingScrollArea(&window);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << room;
        EXPECT_LE(panell->mapTo(area->viewport(), QPoint(panell->width(), 0)).x(), area->viewport()->width())
            << room;
        for (int f = 0; f < caps.size(); ++f) {
            EXPECT_EQ(QString(caps[f]->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), capcaleres[f]);
            EXPECT_EQ(caps[f]->text().contains(QLatin1Char('\n')), estret) << room;
            EXPECT_GE(caps[f]->height(), caps[f]->sizeHint().height() + 4) << room;
        }
        EXPECT_EQ(casellaReforma->text().contains(QLatin1Char('\n')), rangs == 2) << room;
        EXPECT_EQ(QString(casellaReforma->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), reforma);
        EXPECT_GE(casellaReforma->height(), casellaReforma->sizeHint().height()) << room;
        EXPECT_EQ(casellaNova->text(), nova) << room;
        EXPECT_EQ(casellaNova->height(), alcadaNova) << room;
    }
}

// A row in a framed box, in a window laid out in a column, fitted to a room
// narrower than the row: a unit after a box, or the box's own margins, hold the
// row wide though the box can give the room, and the view then has no
// horizontal bar; a button whose caption cannot give keeps the bar and is cut
// at its left.
TEST(FilaEnMarc, ARowThatCanGiveTheRoomEndsInsideTheViewAndOneThatCannotKeepsItsBar)
{
    struct Cas
    {
        const char* nom;
        int margeMarc; // the framed box's margins on either side
        bool boto;     // a button with a caption in place of the box
        int sobra;     // how much narrower than the column's least width the room is
        bool barra;    // a horizontal bar is left
    };
    const Cas casos[] = {
        {"unit after a box", 11, false, 30, false},
        {"the box's margins", 40, false, 20, false},
        {"a button that cannot give", 11, true, 30, true},
    };
    for (const Cas& cas : casos) {
        QWidget window;
        auto* columna = new QVBoxLayout(&window);
        columna->setContentsMargins(12, 12, 12, 12);
        auto* marc = new QFrame;
        marc->setFrameShape(QFrame::Box);
        auto* fila = new QHBoxLayout(marc);
        fila->setContentsMargins(cas.margeMarc, 6, cas.margeMarc, 6);
        fila->addWidget(new QLabel(QStringLiteral("Inclinació")));
        QWidget* gran = nullptr;
        if (cas.boto) {
            gran = new QPushButton(QStringLiteral("Calcular la inclinació dels captadors"));
        } else {
            auto* caixa = new QLineEdit;
            caixa->setMinimumWidth(240);
            gran = caixa;
        }
        fila->addWidget(gran);
        auto* unitat = new QLabel(QStringLiteral("º"));
        fila->addWidget(unitat);
        columna->addWidget(marc);
        auto* botons = new QHBoxLayout;
        botons->addStretch(1);
        botons->addWidget(new QPushButton(QStringLiteral("Acceptar")));
        columna->addLayout(botons);
        window.show();
        QApplication::processEvents();
        const int room = columna->totalMinimumSize().width() - cas.sobra;
        ASSERT_LT(room, window.width()) << cas.nom;

        ASSERT_TRUE(ajustarAEspai(&window, QSize(room, 400))) << cas.nom;
        QApplication::processEvents();
        const QScrollArea* area = fittingScrollArea(&window);
        ASSERT_NE(area, nullptr) << cas.nom;
        area->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        const int vista = area->viewport()->width();
        const auto dreta = [&](const QWidget* w) {
            return w->mapTo(area->viewport(), QPoint(w->width(), 0)).x();
        };
        if (cas.barra) {
            EXPECT_GT(area->horizontalScrollBar()->maximum(), 0) << cas.nom;
            EXPECT_GT(dreta(unitat), vista) << cas.nom;
        } else {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << cas.nom;
            EXPECT_LE(dreta(marc), vista) << cas.nom;
            EXPECT_LE(dreta(unitat), vista) << cas.nom;
            EXPECT_EQ(unitat->text(), QStringLiteral("º")) << cas.nom;
            EXPECT_GE(unitat->width(), unitat->sizeHint().width()) << cas.nom;
        }
        // The box or button keeps at least its caption's or ¾ of its width.
        EXPECT_GE(gran->width(), cas.boto ? gran->sizeHint().width() : 240 * 3 / 4) << cas.nom;
    }
}

// A window whose controls stand at coordinates, with two sub-pages in one
// place: a narrow one and one with a button reaching far right. Fitted to a
// narrower room, only the wide sub-page scrolls sideways, and there the button
// is cut at the view's left end; the narrow one has no horizontal bar.
TEST(VistesAmples, OnlyTheSubPageThatReachesPastTheViewScrollsSideways)
{
    QWidget window;
    window.resize(700, 300);
    auto* estreta = new QWidget(&window);
    estreta->setGeometry(10, 10, 300, 200);
    new QLabel(QStringLiteral("Potència nominal"), estreta);
    marcarVista(estreta);
    auto* ampla = new QWidget(&window);
    ampla->setGeometry(10, 10, 680, 200);
    auto* boto = new QPushButton(QStringLiteral("Calcular la potència dels captadors"), ampla);
    boto->setGeometry(680 - boto->sizeHint().width(), 20, boto->sizeHint().width(), 30);
    marcarVista(ampla);
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &window);
    acceptar->setGeometry(600, 260, 90, 30);
    ampla->hide();
    window.show();
    QApplication::processEvents();

    const int room = 680 - boto->width() / 2;
    ASSERT_TRUE(ajustarAEspai(&window, QSize(room, 400)));
    QApplication::processEvents();
    QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the narrow sub-page shows";

    estreta->hide();
    ampla->show();
    QApplication::processEvents();
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    area->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_GT(boto->mapTo(area->viewport(), QPoint(boto->width(), 0)).x(), area->viewport()->width());

    ampla->hide();
    estreta->show();
    QApplication::processEvents();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "back on the narrow sub-page";
}

} // namespace

namespace {

// A page of text laid out in a column (margins 20, 16, 20, 20): a heading of
// 22, 14 apart, a box (its line 1, margins 12 and 16 under its rows) of 10 rows
// of 20. Whole it is 16 + 22 + 14 + 1 + 12 + 200 + 16 + 1 + 20 = 302 tall;
// fitted, its bottom margin is 3: 285.
struct CasMarges
{
    const char* nom;
    int alcada;
    // Whether it scrolls, and the box's margin under its rows then.
    bool desplaca;
    int margeCaixa;
};

std::ostream& operator<<(std::ostream& os, const CasMarges& c)
{
    return os << c.nom;
}

class MargesAlPeu : public ::testing::TestWithParam<CasMarges>
{
};

TEST_P(MargesAlPeu, TheMarginsUnderTheLastRowGiveWhereScrollingWouldUncoverOnlyThem)
{
    QWidget window;
    auto* columna = new QVBoxLayout(&window);
    columna->setContentsMargins(20, 16, 20, 20);
    columna->setSpacing(14);
    auto* titol = new QLabel(QStringLiteral("Passos"));
    titol->setFixedHeight(22);
    columna->addWidget(titol);
    auto* caixa = new QFrame;
    caixa->setFrameShape(QFrame::Box);
    auto* files = new QVBoxLayout(caixa);
    files->setContentsMargins(18, 12, 24, 16);
    files->setSpacing(0);
    QLabel* darrera = nullptr;
    for (int f = 0; f < 10; ++f) {
        darrera = new QLabel(QStringLiteral("pas %1").arg(f));
        darrera->setFixedHeight(20);
        files->addWidget(darrera);
    }
    columna->addWidget(caixa);
    window.setFixedSize(window.sizeHint());
    ASSERT_EQ(window.height(), 302);
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(600, GetParam().alcada)));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, GetParam().desplaca);
    EXPECT_EQ(files->contentsMargins().bottom(), GetParam().margeCaixa);
    // The last row whole at the top.
    if (!GetParam().desplaca) {
        const QRect fila(darrera->mapTo(area->viewport(), QPoint(0, 0)), darrera->size());
        EXPECT_TRUE(area->viewport()->rect().contains(fila));
    }
}

const CasMarges kCasosMarges[] = {
    // 8 short of 285: the 3 under the box and 5 of the box's 16 give.
    {"ShortByLessThanTheMargins", 277, false, 11},
    // 35 short, more than the 19 of both: it scrolls, the margins as they were.
    {"ShortByMore", 250, true, 16},
};

INSTANTIATE_TEST_SUITE_P(Casos, MargesAlPeu, ::testing::ValuesIn(kCasosMarges),
                         [](const ::testing::TestParamInfo<CasMarges>& info) {
                             return std::string(info.param.nom);
                         });

// A window of captions at coordinates, 300 x 200, nothing that takes the Tab
// (with a box that does, at times): the last caption ends at 170.
struct CasRotuls
{
    const char* nom;
    int alcada;
    bool caixa;
    bool desplaca;
    // Whether the content's area takes the Tab, so the keys scroll it.
    bool areaAmbFocus;
};

std::ostream& operator<<(std::ostream& os, const CasRotuls& c)
{
    return os << c.nom;
}

class FinestraDeRotuls : public ::testing::TestWithParam<CasRotuls>
{
};

TEST_P(FinestraDeRotuls, ScrollsOnlyWhereACaptionIsCutAndThenTheKeysScrollIt)
{
    QWidget window;
    window.setFixedSize(300, 200);
    for (int y = 30; y <= 150; y += 30)
        (new QLabel(QStringLiteral("opció"), &window))->setGeometry(20, y, 200, 20);
    if (GetParam().caixa)
        (new QLineEdit(&window))->setGeometry(230, 20, 60, 20);
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(ajustarAEspai(&window, QSize(400, GetParam().alcada)));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QScrollArea* area = fittingScrollArea(&window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, GetParam().desplaca);
    EXPECT_EQ(bool(area->focusPolicy() & Qt::TabFocus), GetParam().areaAmbFocus);
}

const CasRotuls kCasosRotuls[] = {
    // Room for the last caption, not for the 3 under it: the margin gives.
    {"RoomForTheLastCaption", 171, false, false, false},
    {"TheLastCaptionCut", 160, false, true, true},
    // A box takes the Tab: the area does not.
    {"TheLastCaptionCutBesideABox", 160, true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Casos, FinestraDeRotuls, ::testing::ValuesIn(kCasosRotuls),
                         [](const ::testing::TestParamInfo<CasRotuls>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
