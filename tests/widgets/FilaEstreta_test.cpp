// A band's controls in a band narrower than they reach: they move left
// together, none past its left side nor over another of its row, a box made
// narrower where that keeps it usable.
#include <ostream>
#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QRect>

#include "widgets/FilaEstreta.h"

using namespace vorlu;

namespace {

struct CasFila
{
    const char* nom;
    QList<PecaFila> peces;
    int amplada;
    // Each control's left side and width.
    QList<QPair<int, int>> llocs;
};

std::ostream& operator<<(std::ostream& os, const CasFila& c)
{
    return os << c.nom;
}

class FilaEstreta : public ::testing::TestWithParam<CasFila>
{
};

TEST_P(FilaEstreta, EachControlStandsWholeAndApart)
{
    EXPECT_EQ(estrenyerFila(GetParam().peces, GetParam().amplada, 8), GetParam().llocs);
}

// Two buttons of 100 at 300 and 410, 50 high.
const PecaFila kAcceptar{{300, 0, 100, 50}, true, false};
const PecaFila kSortir{{410, 0, 100, 50}, true, false};

const CasFila kCasos[] = {
    // 510 wide: as they stood.
    {"WideEnough", {kAcceptar, kSortir}, 510, {{300, 100}, {410, 100}}},
    // 400 wide: 118 to the left together, the rightmost 8 inside.
    {"Narrower", {kAcceptar, kSortir}, 400, {{182, 100}, {292, 100}}},
    // A button at the left (x 13): at the side, the next 6 right of it (their
    // room of 11 shrinks), the last where the shift puts it.
    {"AButtonAtTheLeft",
     {{{13, 0, 133, 67}, true, false}, {{157, 0, 133, 67}, true, false}, {{613, 0, 133, 67}, true, false}},
     675,
     {{0, 133}, {139, 133}, {534, 133}}},
    // A notes box at the left under its caption, page buttons beside it: the
    // box narrower from its left, the caption at the side, nothing moved aside.
    {"ABoxAtTheLeft",
     {{{8, 0, 40, 16}, true, false},
      {{8, 20, 307, 61}, true, true},
      {{343, 20, 45, 28}, true, false},
      {{600, 15, 120, 56}, true, false},
      {{728, 15, 120, 56}, true, false}},
     675,
     {{0, 40}, {0, 134}, {162, 45}, {419, 120}, {547, 120}}},
    // A box too narrow to give: at the side, and the button beside it moved aside.
    {"ABoxTooNarrowToGive",
     {{{20, 0, 60, 20}, true, true}, {{90, 0, 100, 20}, true, false}},
     150,
     {{0, 60}, {66, 100}}},
    // A hidden control neither sets the shift nor moves others aside.
    {"AHiddenControl",
     {{{13, 0, 133, 67}, false, false}, {{157, 0, 133, 67}, true, false}, {{300, 0, 100, 67}, true, false}},
     350,
     {{0, 133}, {99, 133}, {242, 100}}},
    // Controls of another row are not moved aside.
    {"AnotherRow",
     {{{0, 0, 200, 20}, true, false}, {{100, 30, 200, 20}, true, false}},
     250,
     {{0, 200}, {42, 200}}},
};

INSTANTIATE_TEST_SUITE_P(Casos, FilaEstreta, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasFila>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
