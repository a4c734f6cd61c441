/*
 * Exercises TableWriter on a Calc table built afresh for each test in an in-memory database and
 * keyed on IdProyecto and TipoP together. A writer opens one row by its key, adding it when
 * absent, or opens the rows of a table or condition; values go in through set and reach the table
 * on Update or on moving on. What was stored is mostly read back through a separate Recordset, and
 * refusals are looked for in the ErrorScope open around the writer.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableWriter.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

using namespace vorlu;
using namespace vorlu::db;

namespace {

class DbTableWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            db.run({"CREATE TABLE Calc (IdProyecto LONG DEFAULT 0, TipoP SHORT DEFAULT 0, Zona TEXT(20), "
                    "Superf DOUBLE, Altura1 LOGICAL, Unitats SHORT)",
                    "ALTER TABLE Calc ADD PRIMARY KEY (IdProyecto,TipoP)"}));
    }
    // The condition is pasted into the SQL as it stands; the default only keeps the WHERE valid
    // and lets every row through.
    Recordset rows(const QString& where = QStringLiteral("1 = 1"))
    {
        return db.connection().openRecordset(QStringLiteral("SELECT * FROM Calc WHERE ") + where +
                                             QStringLiteral(" ORDER BY IdProyecto, TipoP"));
    }
    test::TempDatabase db{test::TempDatabase::InMemory::Yes};
};

TEST_F(DbTableWriter, OpenByKeyAddsWhenAbsentThenUpdates)
{
    ErrorScope scope;
    {
        TableWriter w;
        ASSERT_TRUE(w.openByKey(db.connection(), QStringLiteral("Calc"), {{"IdProyecto", 4}, {"TipoP", -2}}));
        EXPECT_TRUE(w.isNew());
        w.set("Zona", QStringLiteral("C2"));
        // The name differs in case from the column Superf, and the text has a point for thousands
        // and a comma for decimals: it reads back below as 1234.5.
        w.set("superf", QStringLiteral("1.234,5"));
        w.set("Altura1", true);
        EXPECT_TRUE(w.Update());
        EXPECT_FALSE(w.isNew());
        EXPECT_EQ(w.value("IdProyecto"), QVariant(qint64(4)));
    }
    {
        TableWriter w;
        ASSERT_TRUE(w.openByKey(db.connection(), QStringLiteral("Calc"), {{"IdProyecto", 4}, {"TipoP", -2}}));
        EXPECT_FALSE(w.isNew());
        EXPECT_EQ(w.value("Zona"), QVariant(QStringLiteral("C2")));
        w.set("Zona", QStringLiteral("D1"));
        w.set("Altura1", false);
        EXPECT_TRUE(w.Update());
    }
    EXPECT_FALSE(scope.pending());
    Recordset rs = rows();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.asString("Zona"), QStringLiteral("D1"));
    EXPECT_EQ(rs.asDouble("Superf"), 1234.5);
    EXPECT_EQ(rs.value("Altura1"), QVariant(qint64(0)));
}

TEST_F(DbTableWriter, ValuesConvertToTheColumnTypeOrAreRefused)
{
    // The stored value is compared only when error is 0; otherwise set must return false and leave
    // that number in the scope. 40000 overflows because a SHORT ends at 32767, and 5 becomes -1
    // just as true does.
    const struct
    {
        const char* column;
        QVariant given;
        qint32 error;
        QVariant stored;
    } cases[] = {
        {"Altura1", true, 0, qint64(-1)},
        {"Altura1", 5, 0, qint64(-1)},
        {"Superf", QStringLiteral("12,5"), 0, 12.5},
        {"Zona", 9.5, 0, QStringLiteral("9,5")},
        {"Unitats", 2.5, 0, qint64(2)},
        {"Unitats", QStringLiteral("abc"), err::TypeMismatch, QVariant()},
        {"Unitats", 40000, err::Overflow, QVariant()},
        {"Unitats", QVariant(), 0, QVariant()},
        {"Nada", 1, dberr::ItemNotFound, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ErrorScope scope;
        TableWriter w;
        ASSERT_TRUE(w.openByKey(db.connection(), QStringLiteral("Calc"), {{"IdProyecto", 1}, {"TipoP", 2}}));
        EXPECT_EQ(w.set(c.column, c.given), c.error == 0);
        EXPECT_EQ(scope.failure().number, c.error);
        if (c.error == 0) {
            EXPECT_EQ(w.value(c.column), c.stored);
        }
    }
}

TEST_F(DbTableWriter, RefusedRowIsDroppedAndTheNextOneStored)
{
    ErrorScope scope;
    TableWriter w;
    ASSERT_TRUE(w.open(db.connection(), QStringLiteral("Calc")));
    // The second 1 repeats the key (1, 2) and is refused; the 2 after it must still go in, which
    // leaves two rows and the integrity failure pending.
    const int ids[] = {1, 1, 2};
    for (int id : ids) {
        w.AddNew();
        w.set("IdProyecto", id);
        w.set("TipoP", 2);
        w.Update();
    }
    EXPECT_EQ(scope.failure().number, err::DbIntegrity);
    EXPECT_EQ(rows().RecordCount(), 2);
}

TEST_F(DbTableWriter, RowPassSetsEveryRow)
{
    ASSERT_TRUE(db.run({"INSERT INTO Calc (IdProyecto, TipoP) VALUES (1, 2)",
                        "INSERT INTO Calc (IdProyecto, TipoP) VALUES (1, -2)",
                        "INSERT INTO Calc (IdProyecto, TipoP, Zona) VALUES (2, 1, 'x')"}));
    ErrorScope scope;
    TableWriter w;
    ASSERT_TRUE(w.open(db.connection(), QStringLiteral("Calc"), QStringLiteral("IdProyecto = ?"), {1}));
    EXPECT_EQ(w.RecordCount(), 2);
    for (; !w.IsEOF(); w.MoveNext()) // moving on writes the edit, as ADO does
        w.set("Zona", QString());
    EXPECT_FALSE(scope.pending());
    // A null QString has to arrive as empty text: in SQL, Null = '' is not true, so rows holding
    // Null would not be counted here.
    EXPECT_EQ(rows(QStringLiteral("Zona = ''")).RecordCount(), 2);
    EXPECT_EQ(rows(QStringLiteral("Zona = 'x'")).RecordCount(), 1);

    // The loop left the writer past its last row, so there is no row to edit.
    w.set("Zona", QStringLiteral("y"));
    EXPECT_EQ(scope.failure().number, err::NoCurrentRecord);
}

} // namespace
