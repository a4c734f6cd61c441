/*
 * Runs Jet's table definition statements against SQLite and compares what is left with expected
 * texts. A test builds a small in-memory database, executes a statement, and then has describe
 * write the schema and dump the rows, so that one string comparison covers columns, keys, indexes
 * and data. Most of the work is in one table of cases, where a statement that fails has to leave
 * schema and rows as the setup made them. The later tests cover what a single statement cannot
 * show: repeated blocks, later inserts, text comparison and rollback.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

using namespace vorlu;
using namespace vorlu::db;

namespace {

// "Id LONG NOT NULL, Nom TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom)"; "(none)" without the table.
QString describe(Connection& c, const QString& table)
{
    JetTable t;
    // A table that cannot be read gives a text of its own, so a case can expect a table to be
    // absent.
    if (!readJetTable(c, table, t))
        return QStringLiteral("(none)");
    QStringList columns;
    for (const JetColumn& col : t.columns) {
        QString s = col.name + QLatin1Char(' ') + col.typeText();
        if (col.notNull)
            s += QLatin1String(" NOT NULL");
        if (!col.defaultSql.isEmpty())
            s += QLatin1String(" DEFAULT ") + col.defaultSql;
        columns.append(s);
    }
    // SQLite cannot hold a table without columns, so an empty Jet table has a placeholder inside.
    // It is not listed among the columns, and the flag with an empty list tells this state from a
    // failed read.
    QString out = t.placeholder && columns.isEmpty() ? QStringLiteral("(no columns)")
                                                     : columns.join(QLatin1String(", "));
    // The key is written apart from the indexes; a key that also turned up as an index would show
    // twice and fail the comparison.
    if (!t.primaryKey.isEmpty())
        out += QStringLiteral(" | PK %1(%2)").arg(t.primaryKeyName, t.primaryKey.join(QLatin1Char(',')));
    for (const JetIndex& i : t.indexes) {
        QStringList cols;
        // value(k) gives false past the end of the list, so a descending list shorter than the
        // columns reads as ascending.
        for (int k = 0; k < i.columns.size(); ++k)
            cols.append(i.columns[k] + (i.descending.value(k) ? QLatin1String(" DESC") : QLatin1String()));
        out +=
            QStringLiteral(" | %1INDEX %2(%3)")
                .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), i.name, cols.join(QLatin1Char(',')));
    }
    return out;
}

// "1|Anna|12,5;2|Bernat|3" with NULL for Null, in row order.
QString dump(Connection& c, const QString& table)
{
    ErrorScope scope;
    // _rowid_ is SQLite's hidden row number. Ordering by it shows the rows as they were inserted,
    // whatever the keys are, and so also shows whether a rebuilt table kept its order.
    Recordset rs = c.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_").arg(table));
    // This separates a missing table from an empty one, which gives an empty string.
    if (!rs.isOpen())
        return QStringLiteral("(unreadable)");
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.valueAt(i);
            // Null is spelled out so that it differs from an empty text. A number prints with a
            // point and a text as it was stored, so 12.5 against 12,5 tells whether a value was
            // really converted.
            values.append(v.isValid() ? v.toString() : QStringLiteral("NULL"));
        }
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows.join(QLatin1Char(';'));
}

// The start for most cases: a named key, an index on Nom, and numbers held as text with a decimal
// comma in Calor, ready to be re-typed.
const QStringList kBase = {
    QStringLiteral(
        "CREATE TABLE T (Id LONG, Nom TEXT(50), Calor TEXT(50), CONSTRAINT PrimaryKey PRIMARY KEY (Id))"),
    QStringLiteral("CREATE INDEX ixNom ON T (Nom)"),
    QStringLiteral("INSERT INTO T VALUES (1, 'Anna', '12,5')"),
    QStringLiteral("INSERT INTO T VALUES (2, 'Bernat', '3')"),
};
// Id is NOT NULL here although the CREATE statement does not say so, because a primary key column
// takes no Null.
const char* const kBaseSchema =
    "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom)";
const char* const kBaseRows = "1|Anna|12,5;2|Bernat|3";

// The first list is taken by value, so kBase itself stays unchanged for the other cases.
QStringList with(QStringList first, const QStringList& more)
{
    first += more;
    return first;
}

// One statement with the state before and after it. The schema and rows expected are those of
// table T, even where the statement works on another table, such as an index on U.
struct DdlCase
{
    const char* what;
    QStringList setup;
    const char* statement;
    qint32 error; // 0: succeeds
    const char* schema;
    const char* rows;
};

} // namespace

TEST(DbJetDdl, StatementsGiveJetSchemaAndKeepRows)
{
    // The number for a statement that does not fit the schema: a name already in use whatever its
    // case, a missing column or index, a second primary key, an unknown type, or dropping a column
    // that an index still needs. Rows that break a new key give err::DbIntegrity instead, as with
    // "Abrera" and "ABRERA", which are equal without case, and a missing table gives
    // err::DbNoTable.
    const qint32 bad = err::DbErrorsInCommand;
    // A default given to a new column serves later rows, so rows already there get Null; a Yes/No
    // column takes no Null and gives them 0. Index names belong to their table in Jet but to the
    // whole database in SQLite, so ixNom on both T and U works only if the two are kept apart in
    // the file. Dropping the primary key leaves its column NOT NULL. Type names come back in one
    // spelling, so INTEGER reads as LONG and FLOAT as DOUBLE.
    const DdlCase cases[] = {
        {"table without columns", {}, "CREATE TABLE T", 0, "(no columns)", ""},
        {"first column replaces the placeholder",
         {"CREATE TABLE T"},
         "ALTER TABLE T ADD COLUMN IdProyecto LONG PRIMARY KEY UNIQUE DEFAULT 0",
         0,
         "IdProyecto LONG NOT NULL DEFAULT 0 | PK PrimaryKey(IdProyecto)",
         ""},
        {"text column added, rows keep Null", kBase,
         "ALTER TABLE T ADD COLUMN Fecha TEXT(50) WITH COMPRESSION", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50), Fecha TEXT(50) | PK PrimaryKey(Id) | INDEX "
         "ixNom(Nom)",
         "1|Anna|12,5|NULL;2|Bernat|3|NULL"},
        {"ADD without COLUMN; Yes/No rows hold 0", kBase, "ALTER TABLE T ADD Flag LOGICAL", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50), Flag YESNO NOT NULL DEFAULT 0 | PK PrimaryKey(Id) "
         "| "
         "INDEX ixNom(Nom)",
         "1|Anna|12,5|0;2|Bernat|3|0"},
        {"default serves new rows only", kBase, "ALTER TABLE T ADD COLUMN Calor2 DOUBLE DEFAULT 0", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50), Calor2 DOUBLE DEFAULT 0 | PK PrimaryKey(Id) | "
         "INDEX ixNom(Nom)",
         "1|Anna|12,5|NULL;2|Bernat|3|NULL"},
        {"SMALLINT and bracketed names", kBase, "ALTER TABLE [T] ADD COLUMN [IdCliente] SMALLINT", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50), IdCliente SHORT | PK PrimaryKey(Id) | INDEX "
         "ixNom(Nom)",
         "1|Anna|12,5|NULL;2|Bernat|3|NULL"},
        {"duplicate column, any case", kBase, "ALTER TABLE T ADD COLUMN NOM TEXT(50)", bad, kBaseSchema,
         kBaseRows},
        {"column to a missing table",
         {},
         "ALTER TABLE T ADD COLUMN X LONG",
         err::DbNoTable,
         "(none)",
         "(unreadable)"},
        {"key column to a table with rows",
         {"CREATE TABLE T (Nom TEXT(5))", "INSERT INTO T VALUES ('a')"},
         "ALTER TABLE T ADD COLUMN Id LONG PRIMARY KEY",
         err::DbIntegrity,
         "Nom TEXT(5)",
         "a"},
        {"second primary key", kBase, "ALTER TABLE T ADD COLUMN K LONG PRIMARY KEY", bad, kBaseSchema,
         kBaseRows},
        {"re-type text as fixed-width text", kBase, "ALTER TABLE T ALTER COLUMN Nom CHAR(10)", 0,
         "Id LONG NOT NULL, Nom CHAR(10), Calor TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom)", kBaseRows},
        {"re-type number texts as DOUBLE",
         with(kBase, {"INSERT INTO T VALUES (3, 'Carme', '')", "INSERT INTO T VALUES (4, 'Dolors', NULL)",
                      "INSERT INTO T VALUES (5, 'Enric', '1.234,5')"}),
         "ALTER TABLE T ALTER COLUMN Calor DOUBLE", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor DOUBLE | PK PrimaryKey(Id) | INDEX ixNom(Nom)",
         "1|Anna|12.5;2|Bernat|3;3|Carme|NULL;4|Dolors|NULL;5|Enric|1234.5"},
        {"a text that is no number fails the re-typing",
         with(kBase, {"INSERT INTO T VALUES (3, 'Carme', 'molt')"}),
         "ALTER TABLE T ALTER COLUMN Calor DOUBLE", err::DbCannotOpen, kBaseSchema,
         "1|Anna|12,5;2|Bernat|3;3|Carme|molt"},
        {"numbers re-typed as text take the decimal comma",
         {"CREATE TABLE T (Id LONG, Potencia DOUBLE)", "INSERT INTO T VALUES (1, 9.5)",
          "INSERT INTO T VALUES (2, 40)"},
         "ALTER TABLE T ALTER COLUMN Potencia TEXT(50)",
         0,
         "Id LONG, Potencia TEXT(50)",
         "1|9,5;2|40"},
        {"whole-number re-typing rounds halves to even",
         {"CREATE TABLE T (V DOUBLE)", "INSERT INTO T VALUES (2.5)", "INSERT INTO T VALUES (3.5)"},
         "ALTER TABLE T ALTER COLUMN V SHORT",
         0,
         "V SHORT",
         "2;4"},
        {"a number out of range fails",
         {"CREATE TABLE T (V DOUBLE)", "INSERT INTO T VALUES (40000)"},
         "ALTER TABLE T ALTER COLUMN V SHORT",
         err::DbCannotOpen,
         "V DOUBLE",
         "40000"},
        {"re-typing a key column keeps key and index", kBase, "ALTER TABLE T ALTER COLUMN Id DOUBLE", 0,
         "Id DOUBLE NOT NULL, Nom TEXT(50), Calor TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom)",
         kBaseRows},
        {"re-typing a missing column", kBase, "ALTER TABLE T ALTER COLUMN Nada DOUBLE", bad, kBaseSchema,
         kBaseRows},
        {"drop a column, keys stay", kBase, "ALTER TABLE T DROP COLUMN Calor", 0,
         "Id LONG NOT NULL, Nom TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom)", "1|Anna;2|Bernat"},
        {"drop a column of an index", kBase, "ALTER TABLE T DROP COLUMN Nom", bad, kBaseSchema, kBaseRows},
        {"drop a missing column", kBase, "ALTER TABLE T DROP COLUMN Esc", bad, kBaseSchema, kBaseRows},
        {"drop the last column", {"CREATE TABLE T (A LONG)"}, "ALTER TABLE T DROP A", 0, "(no columns)", ""},
        {"create an existing table", kBase, "CREATE TABLE t", bad, kBaseSchema, kBaseRows},
        {"create with types and a named composite key",
         {},
         "CREATE TABLE T (A INTEGER, B TEXT, C MEMO, D CURRENCY, E BYTE, F SINGLE, G DATETIME, H BIT, I "
         "VARCHAR(9), "
         "J FLOAT, CONSTRAINT pk PRIMARY KEY (A, B))",
         0,
         "A LONG NOT NULL, B TEXT(255) NOT NULL, C LONGTEXT, D CURRENCY, E BYTE, F SINGLE, G DATETIME, "
         "H YESNO NOT NULL DEFAULT 0, I TEXT(9), J DOUBLE | PK pk(A,B)",
         ""},
        {"unique column constraint",
         {},
         "CREATE TABLE T (A LONG CONSTRAINT uA UNIQUE, B TEXT(5) NOT NULL)",
         0,
         "A LONG, B TEXT(5) NOT NULL | UNIQUE INDEX uA(A)",
         ""},
        {"index then primary key",
         {"CREATE TABLE T (Id TEXT(255), Nombre TEXT(255))", "CREATE INDEX Id ON T (Id)"},
         "ALTER TABLE T ADD PRIMARY KEY (Id)",
         0,
         "Id TEXT(255) NOT NULL, Nombre TEXT(255) | PK PrimaryKey(Id) | INDEX Id(Id)",
         ""},
        {"composite primary key",
         {"CREATE TABLE T (IdProyecto LONG DEFAULT 0, TipoP SHORT DEFAULT 0)", "INSERT INTO T VALUES (1, 2)",
          "INSERT INTO T VALUES (1, -2)"},
         "ALTER TABLE T ADD PRIMARY KEY (IdProyecto,TipoP)",
         0,
         "IdProyecto LONG NOT NULL DEFAULT 0, TipoP SHORT NOT NULL DEFAULT 0 | PK "
         "PrimaryKey(IdProyecto,TipoP)",
         "1|2;1|-2"},
        {"primary key over values equal but for case",
         {"CREATE TABLE T (P TEXT(20))", "INSERT INTO T VALUES ('Abrera')",
          "INSERT INTO T VALUES ('ABRERA')"},
         "ALTER TABLE T ADD PRIMARY KEY (P)",
         err::DbIntegrity,
         "P TEXT(20)",
         "Abrera;ABRERA"},
        {"primary key over a Null",
         {"CREATE TABLE T (P LONG)", "INSERT INTO T VALUES (NULL)"},
         "ALTER TABLE T ADD PRIMARY KEY (P)",
         err::DbIntegrity,
         "P LONG",
         "NULL"},
        {"a second primary key", kBase, "ALTER TABLE T ADD PRIMARY KEY (Nom)", bad, kBaseSchema, kBaseRows},
        {"primary key on a missing column",
         {"CREATE TABLE T (A LONG)"},
         "ALTER TABLE T ADD PRIMARY KEY (B)",
         bad,
         "A LONG",
         ""},
        {"descending unique index", kBase, "CREATE UNIQUE INDEX u ON T (Nom DESC)", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom) | "
         "UNIQUE INDEX u(Nom DESC)",
         kBaseRows},
        {"index name in use on the table", kBase, "CREATE INDEX IXNOM ON T (Calor)", bad, kBaseSchema,
         kBaseRows},
        {"index of the same name on another table", with(kBase, {"CREATE TABLE U (Nom TEXT(5))"}),
         "CREATE INDEX ixNom ON U (Nom)", 0, kBaseSchema, kBaseRows},
        {"index WITH PRIMARY",
         {"CREATE TABLE T (A LONG, B LONG)"},
         "CREATE INDEX pk ON T (A) WITH PRIMARY",
         0,
         "A LONG NOT NULL, B LONG | PK pk(A)",
         ""},
        {"drop an index", kBase, "DROP INDEX ixNom ON T", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50) | PK PrimaryKey(Id)", kBaseRows},
        {"drop the primary key", kBase, "DROP INDEX PrimaryKey ON T", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50) | INDEX ixNom(Nom)", kBaseRows},
        {"drop a missing index", kBase, "DROP INDEX nada ON T", bad, kBaseSchema, kBaseRows},
        {"named unique constraint", kBase, "ALTER TABLE T ADD CONSTRAINT uq UNIQUE (Calor)", 0,
         "Id LONG NOT NULL, Nom TEXT(50), Calor TEXT(50) | PK PrimaryKey(Id) | INDEX ixNom(Nom) | "
         "UNIQUE INDEX uq(Calor)",
         kBaseRows},
        {"drop a constraint", with(kBase, {"ALTER TABLE T ADD CONSTRAINT uq UNIQUE (Calor)"}),
         "ALTER TABLE T DROP CONSTRAINT uq", 0, kBaseSchema, kBaseRows},
        {"drop a table", kBase, "DROP TABLE T", 0, "(none)", "(unreadable)"},
        {"drop a missing table", {}, "DROP TABLE T", err::DbNoTable, "(none)", "(unreadable)"},
        {"unknown type", kBase, "ALTER TABLE T ADD COLUMN X FOO", bad, kBaseSchema, kBaseRows},
        {"DDL without its table name", kBase, "ALTER TABLE T ADD COLUMN", bad, kBaseSchema, kBaseRows},
    };
    for (const DdlCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each case, so a table left by one cannot change the next.
        test::TempDatabase db(test::TempDatabase::InMemory::Yes);
        ASSERT_TRUE(db.run(c.setup));
        // The scope is opened after the setup, so the number checked below belongs to the
        // statement under test.
        ErrorScope scope;
        const bool ok = db.connection().execute(QString::fromUtf8(c.statement));
        EXPECT_EQ(ok, c.error == 0);
        // Without a failure the number is 0, which lets one comparison serve both kinds of case.
        // It is read before describe and dump run statements of their own.
        EXPECT_EQ(scope.failure().number, c.error) << scope.failure().description.toStdString();
        // Plain strings are compared so that a mismatch prints as readable text.
        EXPECT_EQ(describe(db.connection(), QStringLiteral("T")).toStdString(), std::string(c.schema));
        EXPECT_EQ(dump(db.connection(), QStringLiteral("T")).toStdString(), std::string(c.rows));
    }
}

TEST(DbJetDdl, InterruptedUpgradeBlockRunsAgain)
{
    // A block whose key column was never added runs again: the table and the
    // columns already there fail alone, the missing ones are added after them.
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    // This is the state an interrupted run leaves: the table and Fecha are there, the key column
    // is not.
    ASSERT_TRUE(
        db.run({"CREATE TABLE Mante", "ALTER TABLE Mante ADD COLUMN Fecha TEXT(50) WITH COMPRESSION"}));
    const QStringList block = {
        "CREATE TABLE Mante",
        "ALTER TABLE Mante ADD COLUMN IdProyecto LONG PRIMARY KEY UNIQUE DEFAULT 0",
        "ALTER TABLE Mante ADD COLUMN Fecha TEXT(50) WITH COMPRESSION",
        "ALTER TABLE Mante ADD COLUMN ObjAcs LOGICAL",
    };
    QList<bool> results;
    for (const QString& sql : block) {
        // A failed statement does not stop the loop, and a scope for each keeps one failure from
        // reaching the next.
        ErrorScope scope;
        results.append(db.connection().execute(sql));
    }
    // The table exists, so CREATE fails; the key column goes in; Fecha is a duplicate and fails;
    // ObjAcs goes in. The key column can still be added because Mante has no rows, which would
    // otherwise hold Null in it.
    EXPECT_EQ(results, (QList<bool>{false, true, false, true}));
    // Columns stand in the order they were added, so Fecha comes before the key, unlike in a block
    // that ran through at once.
    EXPECT_EQ(describe(db.connection(), QStringLiteral("Mante")),
              QStringLiteral(
                  "Fecha TEXT(50), IdProyecto LONG NOT NULL DEFAULT 0, ObjAcs YESNO NOT NULL DEFAULT 0 | "
                  "PK PrimaryKey(IdProyecto)"));
}

TEST(DbJetDdl, RowsAddedLaterTakeDefaultsAndCounters)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    // The statements run in order, and the order matters: "a" is there before Refrigerant1 and the
    // others come after it.
    ASSERT_TRUE(
        db.run({"CREATE TABLE T (Id COUNTER CONSTRAINT pk PRIMARY KEY, Nom TEXT(20))",
                "INSERT INTO T (Nom) VALUES ('a')", "ALTER TABLE T ADD COLUMN Refrigerant1 DOUBLE DEFAULT 0",
                "INSERT INTO T (Nom) VALUES ('b')", "INSERT INTO T (Id, Nom) VALUES (10, 'c')",
                "INSERT INTO T (Nom) VALUES ('d')"}));
    // "a" gets counter 1 and Null in the column added later; "b" gets 2 and the default 0. The row
    // with its own Id of 10 moves the counter on, so "d" gets 11 and not 3.
    EXPECT_EQ(dump(db.connection(), QStringLiteral("T")), QStringLiteral("1|a|NULL;2|b|0;10|c|0;11|d|0"));
}

TEST(DbJetDdl, RebuiltTableStillComparesTextWithoutCase)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    ASSERT_TRUE(db.run(kBase));
    // SQLite has no statement that changes a column's type, so the table is made anew and its rows
    // copied. The way text columns compare is part of their definition and has to be carried over,
    // also for Nom, which the statement does not mention.
    ASSERT_TRUE(db.run({"ALTER TABLE T ALTER COLUMN Calor DOUBLE"}));
    ErrorScope scope;
    // The stored name is "Anna". SQLite's own comparison tells upper from lower case and would
    // find no row.
    Recordset rs = db.connection().openRecordset(QStringLiteral("SELECT * FROM T WHERE Nom = ?"), {"ANNA"});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_FALSE(scope.pending());
}

TEST(DbJetDdl, DefinitionsUndoneWithTheirTransaction)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    ASSERT_TRUE(db.run(kBase));
    {
        // No commit follows, so the closing brace undoes both definitions.
        Transaction t(db.connection());
        // The statements have to succeed first; if they failed, the unchanged schema below would
        // prove nothing about the rollback.
        ASSERT_TRUE(db.run({"ALTER TABLE T DROP COLUMN Calor", "CREATE TABLE Frigo"}));
    }
    EXPECT_EQ(describe(db.connection(), QStringLiteral("T")), QString::fromUtf8(kBaseSchema));
    // The values of the dropped column have to be back as well, not just its definition.
    EXPECT_EQ(dump(db.connection(), QStringLiteral("T")), QString::fromUtf8(kBaseRows));
    // A table made inside the transaction is gone with it.
    EXPECT_EQ(describe(db.connection(), QStringLiteral("Frigo")), QStringLiteral("(none)"));
}
