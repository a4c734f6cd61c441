// The file chooser on a laptop's screen (Pantalles.h): its list shows the type
// of each entry whole, at every scale.
#include <gtest/gtest.h>

#include "tests/support/SelectorFitxers.h"

namespace vorlu::test {
namespace {

// Seen at 125 % under a Wayland compositor: the Tipus column cut "document de
// text pla" by one letter.
TEST(SelectorPantalla, TheFileChoosersTypeColumnShowsEachTypeWhole)
{
    EXPECT_TRUE(selectorAmbTipusSencers());
}

} // namespace
} // namespace vorlu::test
