#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace vorlu::test {

// Why this system lets no test make a user and mount namespace of its own
// (`unshare -rm`); empty where it does.
QString motiuSenseEspaiPropi();

// Runs this test program's disabled test named by filtre ("Suite.DISABLED_Name")
// as root of a new user and mount namespace, in the folder punt, with
// VORLU_PROVA_MUNTATGE set to punt; passes when that test ran and passed. The
// shard variables of the run are left out, so the child runs its one test; it
// fails when the child has not ended within ms.
::testing::AssertionResult provaEnEspaiPropi(const QString& filtre, const QString& punt, int ms = 120000);

} // namespace vorlu::test
