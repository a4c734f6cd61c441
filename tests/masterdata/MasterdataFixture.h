#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <QString>

namespace vorlu::test {

// The shared connection open on a copy of a new database brought up to date by
// the upgrade with the shipped towns and street types; empty master records and
// scripted dialogs.
class MasterdataTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement (Jet SQL) on the shared connection; fails the test when it fails.
    void exec(const QString& sql, const QVariantList& params = {});

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

} // namespace vorlu::test
