// The table descriptors on their own, with what the ITE tables do not exercise:
// a key of two columns, several rows for one key, the other member kinds.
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

// One member for each kind under test: text, integer, single and flag. The key columns and Versio
// have no member here; the key is passed with each load and save.
struct Calcul
{
    QString Nom;
    qint32 Superficie = 0;
    float Factor = 0;
    bool Activa = false;
};

const RecordTable<Calcul>& taula()
{
    // Built once, at the first call, and shared by the tests. Factor is guarded, so a Null in its
    // column leaves the member as it was. Versio is a constant: a save writes 2 to it although no
    // member holds that value.
    static const RecordTable<Calcul> t{QStringLiteral("Calcul"),
                                       {QStringLiteral("IdProyecto"), QStringLiteral("TipoP")},
                                       {
                                           Column<Calcul>{"Nom", &Calcul::Nom},
                                           Column<Calcul>{"Superficie", &Calcul::Superficie},
                                           Column<Calcul>{"Factor", &Calcul::Factor, Use::Guarded},
                                           Column<Calcul>{"Activa", &Calcul::Activa},
                                           Column<Calcul>::constant("Versio", QStringLiteral("2")),
                                       }};
    return t;
}

class RecordTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table has no primary key or unique index, which is what lets a test insert two rows
        // with the same key.
        ASSERT_TRUE(
            db.run({QStringLiteral("CREATE TABLE Calcul (IdProyecto LONG, TipoP SHORT, Nom TEXT(50), "
                                   "Superficie LONG, Factor SINGLE, Activa YESNO, Versio TEXT(5))")}));
    }
    // Reads the first column of the result through a plain recordset, so what a save wrote is
    // checked without relying on the descriptor's own load.
    QVariant value(const QString& sql)
    {
        db::Recordset rs = db.connection().openRecordset(sql);
        return rs.valueAt(0);
    }

    TempDatabase db{TempDatabase::InMemory::Yes};
    // Gathers what is reported during a test; pending() tells the tests whether anything was.
    ErrorScope scope;
};

TEST_F(RecordTableTest, KeysOfTwoColumnsKeepTheirRowsApart)
{
    // The keys {1, 2} and {1, -2} share their first column and differ only by the sign of the
    // second. A save or load that matched on IdProyecto alone would mix the two rows.
    Calcul a{QStringLiteral("dos"), 120, 0.75f, true};
    Calcul b{QStringLiteral("menys dos"), 80, 1.5f, false};
    ASSERT_TRUE(taula().save(db.connection(), a, {1, 2}));
    ASSERT_TRUE(taula().save(db.connection(), b, {1, -2}));

    Calcul read;
    EXPECT_EQ(taula().load(db.connection(), read, {1, -2}), RowLoad::One);
    EXPECT_EQ(read.Nom, QStringLiteral("menys dos"));
    EXPECT_EQ(read.Superficie, 80);
    EXPECT_EQ(read.Factor, 1.5f);
    EXPECT_FALSE(read.Activa);
    // Loads into the same record as before, so Activa has to go from false to true and Nom has to
    // be replaced.
    EXPECT_EQ(taula().load(db.connection(), read, {1, 2}), RowLoad::One);
    EXPECT_EQ(read.Nom, QStringLiteral("dos"));
    EXPECT_TRUE(read.Activa);
    // A true member is stored as -1, not 1.
    EXPECT_EQ(value(QStringLiteral("SELECT Activa FROM Calcul WHERE TipoP = 2")), qint64(-1));
    EXPECT_EQ(value(QStringLiteral("SELECT Versio FROM Calcul WHERE TipoP = 2")), QStringLiteral("2"));
    EXPECT_FALSE(scope.pending());
}

TEST_F(RecordTableTest, SeveralRowsForAKeyLoadNothingAndTheSaveWritesTheFirst)
{
    ASSERT_TRUE(
        db.run({QStringLiteral("INSERT INTO Calcul (IdProyecto, TipoP, Nom) VALUES (4, 2, 'primera')"),
                QStringLiteral("INSERT INTO Calcul (IdProyecto, TipoP, Nom) VALUES (4, 2, 'segona')")}));
    // Filled beforehand, so a load that copied either row would show: Nom would become primera or
    // segona.
    Calcul read{QStringLiteral("intacte"), 1, 1, true};
    EXPECT_EQ(taula().load(db.connection(), read, {4, 2}), RowLoad::Several);
    EXPECT_EQ(read.Nom, QStringLiteral("intacte"));

    // With two rows for the key, the save changes one of them and adds none in its place: primera
    // becomes nova, while the count below still finds segona once.
    ASSERT_TRUE(taula().save(db.connection(), Calcul{QStringLiteral("nova")}, {4, 2}));
    EXPECT_EQ(value(QStringLiteral("SELECT Nom FROM Calcul WHERE IdProyecto = 4 ORDER BY _rowid_")),
              QStringLiteral("nova"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Calcul WHERE Nom = 'segona'")), qint64(1));
    EXPECT_FALSE(scope.pending());
}

TEST_F(RecordTableTest, AValueThatDoesNotConvertKeepsItsMemberAndIsReported)
{
    // The LONG column is given the text molt, and Factor a Null, so one row holds both an
    // unreadable value and a guarded one.
    ASSERT_TRUE(db.run({QStringLiteral("INSERT INTO Calcul (IdProyecto, TipoP, Nom, Superficie, Factor) "
                                       "VALUES (5, 2, 'x', 'molt', NULL)")}));
    Calcul read{QStringLiteral("abans"), 7, 2.5f, false};
    // The row still counts as loaded: Nom is copied, Superficie keeps its 7 and Factor its 2.5.
    // Only the text is an error, reported as a type mismatch; the guarded Null is an accepted
    // value.
    EXPECT_EQ(taula().load(db.connection(), read, {5, 2}), RowLoad::One);
    EXPECT_EQ(read.Nom, QStringLiteral("x"));
    EXPECT_EQ(read.Superficie, 7);
    EXPECT_EQ(read.Factor, 2.5f); // guarded Null
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
}

TEST_F(RecordTableTest, ClearGivesEveryBoundMemberItsEmptyValue)
{
    Calcul c{QStringLiteral("nom"), 3, 1.25f, true};
    // Every member starts with a value other than its empty one, so any that clear skipped would
    // show. Factor is emptied too, as its guard concerns only a Null met on loading.
    taula().clear<Calcul>(c);
    EXPECT_EQ(c.Nom, QString());
    EXPECT_EQ(c.Superficie, 0);
    EXPECT_EQ(c.Factor, 0.0f);
    EXPECT_FALSE(c.Activa);
}

} // namespace
} // namespace vorlu::test
