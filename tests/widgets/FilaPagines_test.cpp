// A hub's row of page buttons in a window narrower than the hub was drawn for.
#include <gtest/gtest.h>
#include <QList>
#include <QPair>
#include <QtMath>

#include "widgets/hub/FilaPagines.h"

namespace vorlu::hub {
namespace {

// 15 twips to a pixel at 96 dots an inch.
int pixels(int twips)
{
    return qRound(twips / 15.0);
}

// The ITE hub as drawn: a window of 13965 twips (931 pixels), six page buttons
// from 240 on, 2280 apart and 2055 wide (a row of 897 pixels, 34 around it),
// closing buttons 2025 wide. The maintenance hub: 13110, 180, 2140, 2055.
const FilaDibuixada kITE{13965, 240, 2280, 2055, 2025};
const FilaDibuixada kMante{13110, 180, 2140, 2055, 2025};

// Each place as the drawing's twips put it: 180 + 2140 i twips, rounded.
TEST(FilaPagines, WhereTheWindowFitsTheRowStandsAsDrawn)
{
    const LlocsFila llocs = llocsFila(kMante, 6, 1358, 90, 110, &pixels);
    EXPECT_EQ(llocs.finestra, 874);
    EXPECT_EQ(llocs.pagines, (QList<QPair<int, int>>{{12, 137}, {155, 137}, {297, 137}, {440, 137}, {583, 137},
                                                      {725, 137}}));
    EXPECT_EQ(llocs.acceptar, (QPair<int, int>{583, 135}));
    EXPECT_EQ(llocs.cancelar, (QPair<int, int>{725, 135}));
}

// An 845-pixel client area (1280 x 720 at 150 %), an 811-pixel one (1024 x 600
// at 125 %): the row narrows alike, in order, the buttons as wide as each
// other, and ends with the room the drawing kept right of it (18 pixels) inside
// the window, which is no wider than the screen leaves.
TEST(FilaPagines, InANarrowerWindowTheRowNarrowsAlikeAndFits)
{
    for (int espai : {845, 811}) {
        const LlocsFila llocs = llocsFila(kITE, 6, espai, 90, 110, &pixels);
        EXPECT_LE(llocs.finestra, espai);
        EXPECT_EQ(llocs.pagines.first().first, 16);
        const int ample = llocs.pagines.first().second;
        EXPECT_LT(ample, 137);
        for (qsizetype i = 1; i < llocs.pagines.size(); ++i) {
            EXPECT_EQ(llocs.pagines[i].second, ample);
            EXPECT_GT(llocs.pagines[i].first, llocs.pagines[i - 1].first + ample) << espai;
        }
        EXPECT_LE(llocs.pagines.last().first + ample + 18, llocs.finestra) << espai;
        EXPECT_EQ(llocs.acceptar.first, llocs.pagines[4].first);
        EXPECT_EQ(llocs.cancelar.first, llocs.pagines[5].first);
        EXPECT_LT(llocs.acceptar.first + llocs.acceptar.second, llocs.cancelar.first);
    }
}

// No page button narrower than its longest word needs: the row stays wider
// than the window, which then scrolls.
TEST(FilaPagines, NoButtonNarrowerThanItsLeastWidth)
{
    const LlocsFila llocs = llocsFila(kITE, 6, 700, 130, 110, &pixels);
    for (const auto& [x, ample] : llocs.pagines)
        EXPECT_EQ(ample, 130) << x;
    for (qsizetype i = 1; i < llocs.pagines.size(); ++i)
        EXPECT_GE(llocs.pagines[i].first, llocs.pagines[i - 1].first + 130);
    EXPECT_GT(llocs.finestra, 700);
}

} // namespace
} // namespace vorlu::hub
