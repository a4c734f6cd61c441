// The program's end when the toolkit's Wayland event thread is slow to wake (a
// busy machine): Qt 6.4's event thread, woken with a read prepared for it just
// before the end, leaves without reading when it sees the end first, and the
// other event thread, reading the same connection, then waits for it for ever;
// the toolkit's teardown waits for that thread. vorlu_fil_lent, preloaded into the
// program, makes the event threads wake late every time, so the program meets
// that end at once rather than once in hundreds of ends on a busy machine. The
// program holds the clipboard then (a copy just before the end), which on X has
// the toolkit's teardown run.
#include <gtest/gtest.h>

#include <QString>

#include "tests/shell/fi/AcabarUnCop.h"

namespace vorlu::test {
namespace {

class FiAmbFilLent : public ::testing::TestWithParam<ManeraDAcabar>
{
};

TEST_P(FiAmbFilLent, EndsThoughTheEventThreadWakesLate)
{
    acabarUnCop(GetParam(), 1, {QStringLiteral("LD_PRELOAD=" FIL_LENT), QStringLiteral("VORLU_FI_COPIAR=1")});
}

INSTANTIATE_TEST_SUITE_P(CadaManera, FiAmbFilLent, ::testing::ValuesIn(kManeres), nomDeManera);

} // namespace
} // namespace vorlu::test
