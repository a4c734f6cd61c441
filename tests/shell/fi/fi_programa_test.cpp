// The program ended, over and over, by each way a user ends it, on the tests'
// session (an X server with its window manager, or a Wayland compositor): each
// time its process ends, with status 0, none of its windows is still shown when
// its event loop ends, and what it saved just before is in its files.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QtGlobal>
#include <QThread>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "tests/shell/fi/AcabarUnCop.h"

namespace vorlu::test {
namespace {

// Two ends of each way, one in each test (every end checks both: what was saved
// read back, no window left); the long run is FiSotaCarrega.
class FiDelPrograma : public ::testing::TestWithParam<ManeraDAcabar>
{
};

TEST_P(FiDelPrograma, EndsKeepingWhatItSaved)
{
    acabarUnCop(GetParam(), 1);
}

TEST_P(FiDelPrograma, EndsWithItsWindowsClosedFirst)
{
    acabarUnCop(GetParam(), 2);
}

INSTANTIATE_TEST_SUITE_P(CadaManera, FiDelPrograma, ::testing::ValuesIn(kManeres), nomDeManera);

// The long run, left out of the default entries (label soak): a hang at the end
// was seen about once in a few hundred ends on a busy machine, so each way is
// taken many times beside two busy loops a core. VORLU_SOAK_ENDS sets how many
// (a hundred when unset; CI takes fewer to keep within its time).
int vegadesSotaCarrega()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VORLU_SOAK_ENDS", &ok);
    return ok && n > 0 ? n : 100;
}

class FiSotaCarrega : public ::testing::TestWithParam<ManeraDAcabar>
{
};

TEST_P(FiSotaCarrega, EndsEveryTimeBesideBusyLoops)
{
    const int kBucles = 2 * std::max(1, QThread::idealThreadCount());
    const int kVegadesSotaCarrega = vegadesSotaCarrega();
    std::vector<std::unique_ptr<QProcess>> bucles;
    for (int i = 0; i < kBucles; ++i) {
        auto bucle = std::make_unique<QProcess>();
        bucle->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        ASSERT_TRUE(bucle->waitForStarted());
        bucles.push_back(std::move(bucle));
    }
    qint64 total = 0;
    qint64 maxim = 0;
    int fets = 0;
    for (int vegada = 1; vegada <= kVegadesSotaCarrega && !HasFailure(); ++vegada) {
        qint64 ms = 0;
        acabarUnCop(GetParam(), vegada, {}, &ms);
        if (HasFailure())
            break;
        // Each end told as it comes: a run cut short still says how far it went.
        std::cout << GetParam().nom << ": end " << vegada << " in " << ms << " ms" << std::endl;
        ++fets;
        total += ms;
        maxim = std::max(maxim, ms);
    }
    std::cout << GetParam().nom << ": " << fets << " ends beside " << kBucles << " busy loops on "
              << QThread::idealThreadCount() << " cores, " << (fets ? total / fets : 0)
              << " ms each on average, " << maxim << " ms the longest" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(CadaManera, FiSotaCarrega, ::testing::ValuesIn(kManeres), nomDeManera);

} // namespace
} // namespace vorlu::test
