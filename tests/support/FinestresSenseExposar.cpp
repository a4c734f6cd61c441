#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QString>

#include "tests/support/SenseExposar.h"

// Linked into a test program (vorlu_test(... UNEXPOSED)): on the offscreen
// platform its windows are never exposed (SenseExposar.h), from the first test
// on, once the test program's main has made the application. On a real window
// system they are exposed as ever.
namespace vorlu::test {

namespace {

class FinestresSenseExposar : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            noExposarFinestres();
    }
};

// Registered before main, as googletest allows for a global environment.
[[maybe_unused]] ::testing::Environment* const kFinestresSenseExposar =
    ::testing::AddGlobalTestEnvironment(new FinestresSenseExposar);

} // namespace

} // namespace vorlu::test
