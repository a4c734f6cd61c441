// Table descriptors over array members: a column bound to one element, numbered
// runs whose stem is not the member's name, and a column list built by code.
#include "platform/db/Connection.h"
#include "platform/db/records/RecordTable.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace vorlu::test {
namespace {

using db::records::Column;
using db::records::RecordTable;
using db::records::RowLoad;
using db::records::Use;

// Tipus and Marca end with one element that no column reaches, and Pot begins with one. The tests
// fill these spare elements to see that save, load and clear leave them alone.
struct Equips
{
    QString Nom;
    std::array<QString, 4> Tipus; // 3 stored
    // A plain C array, where the other two are std::array, so both kinds of array member are bound
    // to columns.
    qint16 Marca[3] = {};         // 2 stored, as Yes/No
    std::array<double, 3> Pot{};  // elements 1 and 2 stored
};

// The descriptor is built on the first call and shared by the tests after that. A numbered run
// starts at element 0 unless its last argument says otherwise: Tipo1 to Tipo3 take Tipus[0] to
// Tipus[2], while Pot1 and Pot2 take Pot[1] and Pot[2].
const RecordTable<Equips>& equips()
{
    using C = Column<Equips>;
    // IdProyecto is a key column with no member in Equips, so the caller passes its value to save
    // and load, as in {7}.
    static const RecordTable<Equips> t{QStringLiteral("Equips"),
                                       {QStringLiteral("IdProyecto")},
                                       {
                                           C{"Nom", &Equips::Nom},
                                           C::numbered("Tipo", &Equips::Tipus, 3),
                                           C{"Marca1", &Equips::Marca, 0, Use::Flag},
                                           C{"Marca2", &Equips::Marca, 1, Use::Flag},
                                           C::numbered("Pot", &Equips::Pot, 2, Use::Guarded, 1),
                                       }};
    return t;
}

// Interleaved blocks: RSA1, RSB1, RSA2, RSB2, built by loops.
struct Blocs
{
    std::array<QString, 2> A;
    // The braces zero the numbers, which a default-initialised Blocs would otherwise leave
    // indeterminate. The QString elements of A start empty without them.
    std::array<qint32, 2> B{};
};

const RecordTable<Blocs>& blocs()
{
    // The lambda runs once, when the static is first initialised, which lets a loop fill the list
    // of a const table.
    static const RecordTable<Blocs> t = [] {
        std::vector<Column<Blocs>> columns;
        for (int i = 0; i < 2; ++i) {
            // Names count from one and elements from zero: i = 1 binds RSA2 to A[1] and RSB2 to
            // B[1].
            columns.emplace_back(QStringLiteral("RSA%1").arg(i + 1), &Blocs::A, i);
            columns.emplace_back(QStringLiteral("RSB%1").arg(i + 1), &Blocs::B, i);
        }
        return RecordTable<Blocs>(QStringLiteral("Blocs"), {QStringLiteral("IdProyecto")}, columns);
    }();
    return t;
}

// GoogleTest makes a new fixture for each test, so each one starts from its own empty tables and
// its own error scope.
class RecordArraysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            db.run({QStringLiteral("CREATE TABLE Equips (IdProyecto LONG, Nom TEXT(50), Tipo1 TEXT(50), "
                                   "Tipo2 TEXT(50), Tipo3 TEXT(50), Marca1 YESNO, Marca2 YESNO, "
                                   "Pot1 DOUBLE, Pot2 DOUBLE)"),
                    QStringLiteral("CREATE TABLE Blocs (IdProyecto LONG, RSA1 TEXT(50), RSB1 LONG, "
                                   "RSA2 TEXT(50), RSB2 LONG)")}));
    }
    // Reads the first column of the row the query opens on, so it suits tables holding a single
    // row. Going through plain SQL checks what save wrote without relying on load.
    QVariant value(const QString& sql)
    {
        db::Recordset rs = db.connection().openRecordset(sql);
        return rs.valueAt(0);
    }

    TempDatabase db{TempDatabase::InMemory::Yes};
    ErrorScope scope;
};

TEST_F(RecordArraysTest, RunsAreLaidOutWhereTheyStandWithTheirStemsNumberedFromOne)
{
    QStringList names;
    for (const auto& c : equips().columns())
        names.append(c.name);
    EXPECT_EQ(names, (QStringList{"Nom", "Tipo1", "Tipo2", "Tipo3", "Marca1", "Marca2", "Pot1", "Pot2"}));

    // The order of the emplace_back calls is the order of the columns, so each pair stays together
    // instead of all the RSA columns coming first.
    QStringList built;
    for (const auto& c : blocs().columns())
        built.append(c.name);
    EXPECT_EQ(built, (QStringList{"RSA1", "RSB1", "RSA2", "RSB2"}));
}

TEST_F(RecordArraysTest, EachColumnMovesItsOwnElementAndSpareElementsStayUntouched)
{
    Equips e;
    e.Nom = QStringLiteral("sala");
    e.Tipus = {QStringLiteral("caldera"), QStringLiteral("bomba"), QStringLiteral("split"),
               QStringLiteral("sobrant")};
    e.Marca[0] = -1;
    e.Marca[1] = 0;
    e.Marca[2] = -1;
    // The spare 9.5 comes first, so a run that wrongly began at element 0 would store 9.5 in Pot1
    // and 24.0 in Pot2, and both checks below would fail.
    e.Pot = {9.5, 24.0, 3.5};
    ASSERT_TRUE(equips().save(db.connection(), e, {7}));

    // Column k of a run holds element k - 1 (Pot: from element 1).
    EXPECT_EQ(value(QStringLiteral("SELECT Tipo1 || '/' || Tipo2 || '/' || Tipo3 FROM Equips")),
              QStringLiteral("caldera/bomba/split"));
    EXPECT_EQ(value(QStringLiteral("SELECT Marca1 FROM Equips")), qint64(-1));
    EXPECT_EQ(value(QStringLiteral("SELECT Marca2 FROM Equips")), qint64(0));
    EXPECT_EQ(value(QStringLiteral("SELECT Pot1 FROM Equips")).toDouble(), 24.0);
    EXPECT_EQ(value(QStringLiteral("SELECT Pot2 FROM Equips")).toDouble(), 3.5);

    // The spare elements get values that differ both from the defaults and from those in e, so a
    // load that wrote or cleared them would show.
    Equips read;
    read.Tipus[3] = QStringLiteral("meu");
    read.Marca[2] = 5;
    read.Pot[0] = 1.25;
    EXPECT_EQ(equips().load(db.connection(), read, {7}), RowLoad::One);
    EXPECT_EQ(read.Tipus[0], QStringLiteral("caldera"));
    EXPECT_EQ(read.Tipus[1], QStringLiteral("bomba"));
    EXPECT_EQ(read.Tipus[2], QStringLiteral("split"));
    EXPECT_EQ(read.Marca[0], -1);
    EXPECT_EQ(read.Marca[1], 0);
    EXPECT_EQ(read.Pot[1], 24.0);
    EXPECT_EQ(read.Pot[2], 3.5);
    // Elements no column is bound to.
    EXPECT_EQ(read.Tipus[3], QStringLiteral("meu"));
    EXPECT_EQ(read.Marca[2], 5);
    EXPECT_EQ(read.Pot[0], 1.25);
    EXPECT_FALSE(scope.pending());
}

TEST_F(RecordArraysTest, AGuardedRunSkipsANullElementAndAPlainOneReportsIt)
{
    // Written by SQL to place a NULL in one column of each kind: Tipo2 belongs to a plain run,
    // Pot1 to a guarded one.
    ASSERT_TRUE(
        db.run({QStringLiteral("INSERT INTO Equips (IdProyecto, Nom, Tipo1, Tipo2, Tipo3, Marca1, "
                               "Marca2, Pot1, Pot2) VALUES (3, 'x', 'a', NULL, 'c', -1, 0, NULL, 2)")}));
    Equips read;
    // Values set before the load tell an element that was kept from one that was emptied. Pot1 is
    // bound to Pot[1], hence the 8 goes there.
    read.Tipus[1] = QStringLiteral("abans");
    read.Pot[1] = 8;
    // The result still says that one row was found. A column that could not be read shows in the
    // error scope, not here, and the columns after it are still loaded.
    EXPECT_EQ(equips().load(db.connection(), read, {3}), RowLoad::One);
    EXPECT_EQ(read.Pot[1], 8.0); // guarded: silent
    EXPECT_EQ(read.Pot[2], 2.0);
    EXPECT_EQ(read.Tipus[0], QStringLiteral("a"));
    EXPECT_EQ(read.Tipus[1], QStringLiteral("abans")); // plain: kept, reported
    EXPECT_EQ(read.Tipus[2], QStringLiteral("c"));
    // Tipo2 is the only NULL in an unguarded column, so the pending failure comes from it.
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, 94);
}

TEST_F(RecordArraysTest, ClearEmptiesOnlyTheBoundElements)
{
    Equips e;
    e.Nom = QStringLiteral("n");
    e.Tipus = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    e.Marca[0] = e.Marca[1] = e.Marca[2] = -1;
    e.Pot = {1, 2, 3};
    equips().clear<Equips>(e);
    EXPECT_EQ(e.Nom, QString());
    // The run covers three of the four elements, so "4" survives.
    EXPECT_EQ(e.Tipus, (std::array<QString, 4>{QString(), QString(), QString(), QStringLiteral("4")}));
    EXPECT_EQ(e.Marca[0], 0);
    EXPECT_EQ(e.Marca[1], 0);
    EXPECT_EQ(e.Marca[2], -1);
    // The run starts at element 1, so {1, 2, 3} becomes {1, 0, 0}.
    EXPECT_EQ(e.Pot, (std::array<double, 3>{1, 0, 0}));
}

TEST_F(RecordArraysTest, AListBuiltByCodeRoundTrips)
{
    Blocs b{{QStringLiteral("vidre"), QStringLiteral("metall")}, {12, -4}};
    ASSERT_TRUE(blocs().save(db.connection(), b, {2}));
    // One column from each block, at different positions: RSA2 must hold A[1] and RSB1 must hold
    // B[0]. Mixing up the blocks or the indexes would change one of them.
    EXPECT_EQ(value(QStringLiteral("SELECT RSA2 FROM Blocs")), QStringLiteral("metall"));
    EXPECT_EQ(value(QStringLiteral("SELECT RSB1 FROM Blocs")), qint64(12));
    Blocs read;
    EXPECT_EQ(blocs().load(db.connection(), read, {2}), RowLoad::One);
    EXPECT_EQ(read.A, b.A);
    EXPECT_EQ(read.B, b.B);
    EXPECT_FALSE(scope.pending());
}

// The statements kept from the first save no longer fit once the table is gone:
// the next save fails and says so, and a table made again is written once more.
TEST_F(RecordArraysTest, ATableDroppedAfterASaveFailsTheNextSave)
{
    Blocs b{{QStringLiteral("a"), QStringLiteral("b")}, {1, 2}};
    ASSERT_TRUE(blocs().save(db.connection(), b, {1}));
    ASSERT_TRUE(db.run({QStringLiteral("DROP TABLE Blocs")}));
    EXPECT_FALSE(blocs().save(db.connection(), b, {1}));
    EXPECT_TRUE(scope.pending());
    // Drops the expected failure before the table is made again.
    scope.clear();
    ASSERT_TRUE(db.run({QStringLiteral("CREATE TABLE Blocs (IdProyecto LONG, RSA1 TEXT(50), RSB1 LONG, "
                                       "RSA2 TEXT(50), RSB2 LONG)")}));
    // The same descriptor and connection are used as for the failed save, so the earlier failure
    // must not keep later saves from working.
    EXPECT_TRUE(blocs().save(db.connection(), b, {1}));
    EXPECT_EQ(value(QStringLiteral("SELECT RSA2 FROM Blocs")), QStringLiteral("b"));
}

// No fixture is needed, since the refusal comes while the column is being built, before any
// database is involved. EXPECT_DEATH runs the statement in a child process and looks for the given
// text in its error output, so the message has to carry the column's name or stem.
TEST(RecordArraysDeathTest, AColumnPastItsArrayIsRefused)
{
    // A has two elements, so the last valid index is 1.
    EXPECT_DEATH(Column<Blocs>(QStringLiteral("RSA3"), &Blocs::A, 2), "RSA3");
    // Tipus has four elements, and a run of five from element 0 would need Tipus[4].
    EXPECT_DEATH(Column<Equips>::numbered("Tipo", &Equips::Tipus, 5), "Tipo");
}

} // namespace
} // namespace vorlu::test
