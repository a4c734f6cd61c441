#pragma once

#include "ite/store/TablasRiteES.h"
#include "platform/db/Connection.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ValorsDistints.h"

#include <gtest/gtest.h>
#include <QString>
#include <QVariant>

namespace vorlu::test {

// The ITE stores over a copy of the program's own database, brought up to date by
// the upgrade run, with fresh shared records and scripted dialogs.
class IteStoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens instead a copy of the database as a new installation brings it, before
    // any upgrade step ran.
    void openBaseDatabase();
    // Runs the upgrade on the open database.
    void upgrade();

    // Rows of the table with the project number.
    int rows(const QString& table, qint16 IdProyecto);
    // A stored value, read back by column name.
    QVariant stored(const QString& table, const QString& column, qint16 IdProyecto);
    // Runs a statement (Jet SQL) and fails the test when it fails.
    void exec(const QString& sql);
    // The error boxes shown so far.
    QList<MessageRequest> boxes() const { return dialogs.messages(); }

    TempProgramFolder folder;
    db::Connection cn;
    ScriptedDialogs dialogs;
};

// Empties every shared record, master data included.
void resetSharedRecords();


} // namespace vorlu::test
