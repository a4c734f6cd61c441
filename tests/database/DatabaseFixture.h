#pragma once

#include "platform/db/Connection.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <QString>

namespace vorlu::test {

// A fresh program folder holding a copy of the base database, opened.
class BaseDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // The base database file, built once per test program.
    static QString baseFile();

    // Replaces the fixture's database with the base database brought through
    // upgrade steps 1 to lastStep in an empty program folder, opened: what
    // upgradeThrough(cn, lastStep) makes of a fresh copy. For tests that start
    // there; the test program runs each step once for all of them (see
    // fileAfterStep). A test whose check is the steps themselves runs them.
    void startAfterStep(int lastStep);

    // The base database brought through upgrade steps 1 to lastStep in an empty
    // program folder, made once per test program from the one a step short of
    // it. Never open it: copy it.
    static QString fileAfterStep(int lastStep);

    TempProgramFolder folder;
    db::Connection cn;
    QString path;
};

// The schema of an SQLite database as text, tables in name order: each column
// with its declared type, NOT NULL and DEFAULT, then the primary key and the
// other indexes with their columns.
QString dumpSchema(db::Connection& cn);
// One table in the same form; empty when there is no such table.
QString dumpTable(db::Connection& cn, const QString& table);

// The rows of every table, table by table in name order: each table's name, its
// row count and a digest of its rows in their stored order.
QString dumpContents(db::Connection& cn);

// The column names of a table in order.
QStringList columnNames(db::Connection& cn, const QString& table);
// The declared type of one column; empty when missing.
QString columnType(db::Connection& cn, const QString& table, const QString& column);

// SQLite's schema version: any change to the schema changes it.
int schemaVersion(db::Connection& cn);

// The rows the connection has inserted, changed or deleted since it opened.
qint64 totalChanges(db::Connection& cn);

// The first column of every row of a query, in the query's order; Null as an
// invalid QVariant. Fails the test when the query cannot run.
QVariantList firstColumn(db::Connection& cn, const QString& sql, const QVariantList& params = {});

// Runs the upgrade steps 1 to lastStep in order, as the upgrade run does.
void upgradeThrough(db::Connection& cn, int lastStep);

// A text file of the test data folder.
QString testData(const QString& name);

} // namespace vorlu::test
