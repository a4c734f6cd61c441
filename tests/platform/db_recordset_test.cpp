/*
 * Checks what a recordset returns for stored values and which failure it leaves when it cannot
 * deliver one, using an in-memory database made anew for each test. A failing read does not throw:
 * it returns an empty or zero value and leaves its number in the surrounding ErrorScope. The tests
 * therefore look at both the result and the scope, and clear the scope between one expected
 * failure and the next. A table of cases covers the conversions over a single row, and the
 * remaining tests cover field lookup, movement, failed queries, joins and a table without columns.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

#include <functional>

using namespace vorlu;
using namespace vorlu::db;

namespace {

// One row holding the values the typed reads are tried on.
class DbRecordset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts with digits use a dot for grouping and a comma for decimals. Big fits a LONG
        // but not a 16-bit integer, whose limit is 32767, and Huge is past the 32-bit limit of
        // 2147483647.
        ASSERT_TRUE(db.run({
            "CREATE TABLE V (Nul TEXT(5), Abc TEXT(5), Empty TEXT(5), Grouped TEXT(20), Half TEXT(5), Big "
            "LONG, "
            "Huge DOUBLE, Third DOUBLE, NineHalf DOUBLE, TwoHalf DOUBLE, ThreeHalf DOUBLE, MinusHalf DOUBLE, "
            "Eleven LONG, Flag YESNO, Large DOUBLE)",
            "INSERT INTO V VALUES (NULL, 'abc', '', '1.234,5', '12,5', 40000, 3e9, 1.0/3, 9.5, 2.5, 3.5, "
            "-2.5, 11, "
            "-1, 1e15)",
        }));
    }
    test::TempDatabase db{test::TempDatabase::InMemory::Yes};
};

using Read = std::function<QVariant(const Recordset&, const char*)>;
// These wrappers give the typed reads one signature with a QVariant result, so that a single table
// of cases can hold them.
const Read asString = [](const Recordset& r, const char* f) { return QVariant(r.asString(f)); };
// Widened to int so that the QVariant compares with the plain int literals of the cases.
const Read asInteger = [](const Recordset& r, const char* f) { return QVariant(int(r.asInteger(f))); };
const Read asLong = [](const Recordset& r, const char* f) { return QVariant(r.asLong(f)); };
const Read asDouble = [](const Recordset& r, const char* f) { return QVariant(r.asDouble(f)); };
// Widening to double is exact, and 9.5 has an exact single form, so the comparison needs no
// tolerance.
const Read asSingle = [](const Recordset& r, const char* f) { return QVariant(double(r.asSingle(f))); };
const Read asBoolean = [](const Recordset& r, const char* f) { return QVariant(r.asBoolean(f)); };

TEST_F(DbRecordset, TypedReadsConvertAsVbAndReportWhatFails)
{
    struct Case
    {
        const char* field;
        // Only a label for the trace message; fn decides which read is made.
        const char* read;
        Read fn;
        // Zero means that the read must leave no failure. The result is compared in either case,
        // so a failing read must also return its type's empty value.
        qint32 error;
        QVariant result;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The text
    // '12,5' is read as 12.5 first and then rounds to 12. Numbers turned into text take a decimal
    // comma and at most 15 significant digits, as one third shows.
    const Case cases[] = {
        {"Nul", "text", asString, err::InvalidNull, QString()},
        {"Nul", "integer", asInteger, err::InvalidNull, 0},
        {"Nul", "double", asDouble, err::InvalidNull, 0.0},
        {"Nul", "boolean", asBoolean, err::InvalidNull, false},
        {"Abc", "integer", asInteger, err::TypeMismatch, 0},
        {"Empty", "double", asDouble, err::TypeMismatch, 0.0},
        {"Abc", "boolean", asBoolean, err::TypeMismatch, false},
        {"Big", "integer", asInteger, err::Overflow, 0},
        {"Huge", "long", asLong, err::Overflow, 0},
        {"Large", "long", asLong, err::Overflow, 0},
        {"Grouped", "double", asDouble, 0, 1234.5},
        {"Half", "integer", asInteger, 0, 12},
        {"TwoHalf", "integer", asInteger, 0, 2},
        {"ThreeHalf", "integer", asInteger, 0, 4},
        {"MinusHalf", "integer", asInteger, 0, -2},
        {"TwoHalf", "long", asLong, 0, 2},
        {"Big", "long", asLong, 0, 40000},
        {"NineHalf", "single", asSingle, 0, 9.5},
        {"NineHalf", "text", asString, 0, QStringLiteral("9,5")},
        {"Third", "text", asString, 0, QStringLiteral("0,333333333333333")},
        {"Large", "text", asString, 0, QStringLiteral("1E+15")},
        {"Eleven", "text", asString, 0, QStringLiteral("11")},
        {"Eleven", "double", asDouble, 0, 11.0},
        {"Flag", "integer", asInteger, 0, -1},
        {"Flag", "boolean", asBoolean, 0, true},
    };
    ErrorScope scope;
    Recordset rs = db.connection().openRecordset(QStringLiteral("SELECT * FROM V"));
    // Stops here if the query failed, since each case below would otherwise fail for that one
    // reason.
    ASSERT_TRUE(rs.isOpen());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " as " + c.read);
        // Without this, a case that expects no error would still see the number left by the case
        // before it.
        scope.clear();
        EXPECT_EQ(c.fn(rs, c.field), c.result);
        EXPECT_EQ(scope.failure().number, c.error);
    }
}

TEST_F(DbRecordset, FieldsByNameWithoutRegardToCase)
{
    ErrorScope scope;
    Recordset rs = db.connection().openRecordset(QStringLiteral("SELECT Eleven, Abc FROM V"));
    EXPECT_EQ(rs.asLong("ELEVEN"), 11);
    // A UTF-16 literal is accepted as a name too, and matches Abc despite the lower case.
    EXPECT_EQ(rs.asString(u"abc"), QStringLiteral("abc"));
    EXPECT_FALSE(scope.pending());

    EXPECT_EQ(rs.asString("Nothing"), QString());
    EXPECT_EQ(scope.failure().number, dberr::ItemNotFound);
    EXPECT_EQ(scope.failure().description,
              QStringLiteral("No se encontró el elemento en la colección correspondiente al nombre o número "
                             "solicitado."));
    // Cleared so that the next check can only see a failure left by IsNull.
    scope.clear();
    // A failed read inside a Null test lets the guarded read run, which fails alike.
    EXPECT_FALSE(rs.IsNull("Nothing"));
    EXPECT_EQ(scope.failure().number, dberr::ItemNotFound);
}

TEST_F(DbRecordset, CountIsExactAndReadsPastTheEndFail)
{
    ASSERT_TRUE(db.run({"CREATE TABLE N (Id LONG)", "INSERT INTO N VALUES (1)", "INSERT INTO N VALUES (2)",
                        "INSERT INTO N VALUES (3)"}));
    ErrorScope scope;
    // The parameter 1 leaves the rows 2 and 3, in that order.
    Recordset rs =
        db.connection().openRecordset(QStringLiteral("SELECT * FROM N WHERE Id > ? ORDER BY Id"), {1});
    // The count is already complete before any move through the rows.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.asLong("Id"), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.asLong("Id"), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(scope.pending());

    // The position is past the last row, so the read returns 0 and reports that there is no
    // current record.
    EXPECT_EQ(rs.asLong("Id"), 0);
    EXPECT_EQ(scope.failure().number, err::NoCurrentRecord);
    scope.clear();
    // Moving on from the end is a failure as well, not a silent no-op.
    rs.MoveNext();
    EXPECT_EQ(scope.failure().number, err::NoCurrentRecord);
    // Reaching the end is not final: the first row, with Id 2, can be read again.
    rs.MoveFirst();
    EXPECT_EQ(rs.asLong("Id"), 2);

    // With no rows, both ends are true at once, which tells an empty result from one that was read
    // to its end.
    Recordset none = db.connection().openRecordset(QStringLiteral("SELECT * FROM N WHERE Id > 9"));
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_TRUE(none.IsEOF());
    EXPECT_TRUE(none.IsBOF());
}

TEST_F(DbRecordset, FailedQueryLeavesItClosed)
{
    ErrorScope scope;
    Recordset rs = db.connection().openRecordset(QStringLiteral("SELECT * FROM Nowhere"));
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(scope.failure().number, err::DbNoTable);
    EXPECT_EQ(scope.failure().description,
              QStringLiteral("No se encuentra la tabla o consulta de entrada 'Nowhere'."));
    scope.clear();
    // The query's own failure names the missing table. Later use of the recordset that stayed
    // closed gives a different number and a count of 0.
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(scope.failure().number, dberr::ObjectClosed);
}

TEST_F(DbRecordset, RepeatedNamesOfAJoinAreQualified)
{
    // IdProyecto is in both tables, Cliente in only one, so the join shows a repeated name next to
    // a unique one.
    ASSERT_TRUE(db.run({"CREATE TABLE A (IdProyecto LONG, Cliente TEXT(20))",
                        "CREATE TABLE B (IdProyecto LONG, X LONG)", "INSERT INTO A VALUES (7, 'Anna')",
                        "INSERT INTO B VALUES (7, 1)"}));
    ErrorScope scope;
    Recordset rs = db.connection().openRecordset(QStringLiteral(
        "SELECT * FROM (A LEFT JOIN B ON A.IdProyecto = B.IdProyecto) WHERE A.IdProyecto = 7"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("A.IdProyecto"));
    // The qualified name is also matched without regard to case.
    EXPECT_EQ(rs.asLong("b.idproyecto"), 7);
    EXPECT_EQ(rs.asString("Cliente"), QStringLiteral("Anna"));
    EXPECT_FALSE(scope.pending());
    // The value is ignored; only the failure matters. The bare name fits neither A.IdProyecto nor
    // B.IdProyecto, so it is reported as not found instead of picking one of them.
    rs.value("IdProyecto");
    EXPECT_EQ(scope.failure().number, dberr::ItemNotFound);
}

TEST_F(DbRecordset, TableWithoutColumnsShowsNone)
{
    // SQLite's own syntax does not accept a CREATE TABLE without a column list, yet this statement
    // has to succeed.
    ASSERT_TRUE(db.run({"CREATE TABLE Mante"}));
    ErrorScope scope;
    Recordset rs = db.connection().openRecordset(QStringLiteral("SELECT * FROM Mante"));
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.fieldCount(), 0);
    // A column of this name must not show through to callers, either by name or in the field
    // count.
    EXPECT_FALSE(rs.hasField("__no_columns__"));
}

} // namespace
