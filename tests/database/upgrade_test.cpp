/*
 * Runs the database upgrade on a copy of the base file and compares the schema and rows before and
 * after. Some tests run only steps 1 to 5 through upgradeThrough, and others the whole of
 * ActualizarBaseDatos. The table-driven part first damages or half upgrades the database with SQL,
 * runs the steps and then lets each case inspect the result through small schema helpers. Other
 * tests cover a closed connection, a write lock held by another program and rows that were there
 * before the run. Many tests open an ErrorScope before the run and check that no error is left in
 * it and that no dialog was shown.
 */
#include "database/modBDvorlu.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UpgradedDatabase.h"

#include <chrono>
#include <thread>

#include <functional>

using namespace vorlu;

namespace {

class UpgradeTest : public test::BaseDatabaseTest
{
protected:
    // A failed assertion here ends only this helper, not the test that called it, so the test goes
    // on with the statement missing.
    void run(const QString& sql) { ASSERT_TRUE(cn.execute(sql)) << sql.toStdString(); }

    test::ScriptedDialogs dialogs;
};

TEST_F(UpgradeTest, StepsOneToFiveBringTheBaseFileToTheExpectedSchema)
{
    ErrorScope caller;
    test::upgradeThrough(cn, 5);
    // std::string, so a mismatch prints as a diff
    EXPECT_EQ(test::dumpSchema(cn).toStdString(),
              test::testData(QStringLiteral("schema_after_step5.txt")).toStdString());
    EXPECT_FALSE(caller.pending());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(UpgradeTest, ASecondRunChangesNothing)
{
    // The database a first run made of the base file in an empty program folder.
    cn.close();
    // The file is replaced under the same path, which is why the connection is closed before the
    // copy and opened again after it.
    ASSERT_TRUE(test::copyUpgradedDatabase(path));
    ASSERT_TRUE(cn.open(path));
    const QString schema = test::dumpSchema(cn);
    const int version = test::schemaVersion(cn);
    ActualizarBaseDatos(cn);
    EXPECT_EQ(test::schemaVersion(cn), version);
    EXPECT_EQ(test::dumpSchema(cn), schema);
}

} // namespace

namespace {

// A database left in a partial state by an earlier version or an interrupted
// run: what the upgrade then does.
struct PartialState
{
    // Used as the test's name suffix, so it must be unique and free of spaces and punctuation.
    const char* name;
    QStringList before; // statements that make the state
    // Called after steps 1 to 5 have run on the altered database, with the connection still open.
    std::function<void(db::Connection&)> check;
};

// The parameter comes in through WithParamInterface because UpgradeTest already is a test fixture;
// TestWithParam would add a second one as a base.
class PartialStates : public UpgradeTest, public ::testing::WithParamInterface<PartialState>
{
};

TEST_P(PartialStates, EachBlockFollowsItsOwnProbe)
{
    for (const QString& sql : GetParam().before)
        run(sql);
    // Opened only after the preparing statements, so whatever is pending in it comes from the
    // upgrade.
    ErrorScope caller;
    test::upgradeThrough(cn, 5);
    EXPECT_FALSE(caller.pending());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    GetParam().check(cn);
}

// A table that doesn't exist gives an empty list, which the RiteMissing case relies on.
QStringList cols(db::Connection& cn, const char* table)
{
    return test::columnNames(cn, QString::fromLatin1(table));
}

QString type(db::Connection& cn, const char* table, const char* column)
{
    return test::columnType(cn, QString::fromLatin1(table), QString::fromLatin1(column));
}

// Looks for the exact text of a key on this one column. The closing parenthesis is part of the
// search, so a key of several columns doesn't match.
bool keyedBy(db::Connection& cn, const char* table, const char* column)
{
    return test::dumpTable(cn, QString::fromLatin1(table))
        .contains(QStringLiteral("PRIMARY KEY (%1)").arg(QLatin1String(column)));
}

const QStringList kRiteDropped{"Acollit1", "Acollit2", "EscalfadorI", "EscalfadorA", "TermoElectric"};

// A block of the upgrade looks for one column or table to decide whether its work is done. Each
// case makes that probe disagree with the rest of the database, then checks which changes were
// skipped and that the other blocks still ran.
const PartialState kPartialStates[] = {
    {"EmpresaHasEmail",
     {"ALTER TABLE Empresa ADD COLUMN Email TEXT(50)"},
     [](db::Connection& cn) {
         EXPECT_EQ(type(cn, "Tecnicos", "Categoria"), "TEXT(5)"); // block 1 skipped whole
         EXPECT_EQ(type(cn, "Rite", "CPostal"), "CHAR(5)");
         EXPECT_EQ(type(cn, "RiteES", "Provincia"), "CHAR(20)");
         EXPECT_EQ(cols(cn, "Mante").size(), 96);
     }},
    {"RiteHasRutaCroquisOnly",
     {"ALTER TABLE Rite ADD COLUMN RutaCroquis CHAR(100) WITH COMPRESSION"},
     [](db::Connection& cn) {
         // RutaCroquis alone makes the block for Rite count as done, so CPostal is never added
         // there. RiteES has a probe of its own and still gets its columns.
         EXPECT_FALSE(cols(cn, "Rite").contains("CPostal"));
         EXPECT_EQ(type(cn, "Rite", "ObservacionsRite"), "TEXT(100)");
         EXPECT_EQ(type(cn, "RiteES", "CPostal"), "CHAR(5)");
         EXPECT_EQ(type(cn, "Empresa", "Email"), "TEXT(50)");
     }},
    {"ManteWithoutKey",
     {"CREATE TABLE Mante", "ALTER TABLE Mante ADD COLUMN Fecha TEXT(50) WITH COMPRESSION"},
     [](db::Connection& cn) {
         const QStringList c = cols(cn, "Mante");
         EXPECT_EQ(c.size(), 96);
         // Fecha was there first and keeps its place; the missing key column comes next and the
         // others follow. The total is 96, the same as for a table made from nothing.
         EXPECT_EQ(c.mid(0, 3), QStringList({"Fecha", "IdProyecto", "Carnet"}));
         EXPECT_TRUE(keyedBy(cn, "Mante", "IdProyecto"));
     }},
    {"Mante2KeyedWithoutResults",
     {"CREATE TABLE Mante2", "ALTER TABLE Mante2 ADD COLUMN IdProyecto LONG PRIMARY KEY UNIQUE DEFAULT 0"},
     [](db::Connection& cn) { EXPECT_EQ(cols(cn, "Mante2"), QStringList{"IdProyecto"}); }},
    {"Mante3WithoutKey",
     {"CREATE TABLE Mante3", "ALTER TABLE Mante3 ADD COLUMN ProvesGestio7 TEXT(10)"},
     [](db::Connection& cn) {
         // The missing IdProyecto is what gets the table completed. Mante2 in the case above has
         // its key and nothing else, so it counts as done and stays at one column.
         EXPECT_EQ(cols(cn, "Mante3").size(), 25);
         EXPECT_EQ(type(cn, "Mante3", "ProvesGestio7"), "TEXT(10)"); // an existing column stays as it is
         EXPECT_EQ(type(cn, "Mante3", "ProvesGestio19"), "TEXT(255)");
         EXPECT_TRUE(keyedBy(cn, "Mante3", "IdProyecto"));
     }},
    {"CalefaccionHasAltura1",
     {"ALTER TABLE Calefaccion ADD COLUMN Altura1 LOGICAL"},
     [](db::Connection& cn) {
         // Altura1 stands for all the columns added to Calefaccion, so with it present neither
         // Altura2 nor Potencia1 appears. The creation of Petroleos doesn't depend on it.
         EXPECT_FALSE(cols(cn, "Calefaccion").contains("Altura2"));
         EXPECT_FALSE(cols(cn, "Calefaccion").contains("Potencia1"));
         EXPECT_EQ(type(cn, "Rite", "Calor"), "SINGLE");
         EXPECT_EQ(type(cn, "Rite", "NombreCentrals"), "LONG");
         EXPECT_EQ(cols(cn, "Petroleos").size(), 61);
     }},
    {"PetroleosWithoutKey",
     {"CREATE TABLE Petroleos", "ALTER TABLE Petroleos ADD COLUMN Fecha TEXT(50) WITH COMPRESSION"},
     [](db::Connection& cn) {
         EXPECT_EQ(cols(cn, "Petroleos").size(), 61);
         EXPECT_TRUE(keyedBy(cn, "Petroleos", "IdProyecto"));
         for (const QString& c : kRiteDropped)
             EXPECT_FALSE(cols(cn, "Rite").contains(c)) << c.toStdString();
     }},
    {"RiteLostAcollit1",
     {"ALTER TABLE Rite DROP COLUMN Acollit1"},
     [](db::Connection& cn) {
         // One column already gone must not stop the removal of the other four.
         for (const QString& c : kRiteDropped)
             EXPECT_FALSE(cols(cn, "Rite").contains(c)) << c.toStdString();
         EXPECT_EQ(cols(cn, "Rite").size(), 94);
     }},
    {"RiteMissing",
     {"DROP TABLE Rite"},
     [](db::Connection& cn) {
         // A missing Rite is not created again. The statements that would alter it have no effect,
         // and the work on the other tables goes on without an error reaching the caller.
         EXPECT_TRUE(cols(cn, "Rite").isEmpty());
         EXPECT_EQ(type(cn, "RiteES", "RutaCroquis"), "CHAR(100)");
         EXPECT_EQ(cols(cn, "Mante").size(), 96);
         EXPECT_EQ(type(cn, "Calefaccion", "Potencia15"), "DOUBLE");
         EXPECT_EQ(cols(cn, "Petroleos").size(), 61);
     }},
};

INSTANTIATE_TEST_SUITE_P(Upgrade, PartialStates, ::testing::ValuesIn(kPartialStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, AClosedConnectionChangesNothingAndShowsNothing)
{
    const QString before = test::dumpSchema(cn);
    cn.close();
    ErrorScope caller;
    ActualizarBaseDatos(cn);
    EXPECT_FALSE(caller.pending());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    // The schema can only be read through an open connection, so the file is opened again for the
    // comparison.
    ASSERT_TRUE(cn.open(path));
    EXPECT_EQ(test::dumpSchema(cn), before);
}

// Another program holding the write lock while the upgrade has work to do: the
// run waits for it as any statement does.
TEST_F(UpgradeTest, AWriteLockReleasedDuringTheWaitLetsTheRunFinish)
{
    // The lock is released after 200 ms, so a wait of at least 5000 ms leaves ample room on a slow
    // machine.
    ASSERT_GE(db::Connection::lockWait(), 5000);
    test::OtherProgramLock other(path);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.release();
    });
    ErrorScope caller;
    // This must not be a fatal assertion: leaving the test before join() would destroy a running
    // thread object, which ends the whole program.
    EXPECT_TRUE(ActualizarBaseDatos(cn));
    release.join();
    // ExisteixCamp answers -1 for a column that exists and 0 for one that doesn't, so comparing it
    // with true, which is 1, would fail.
    EXPECT_EQ(ExisteixCamp(cn, QStringLiteral("RiteES3"), QStringLiteral("TipusEnergiaCalor")), -1);
    EXPECT_FALSE(caller.pending());
}

// A lock held past the wait stops the run with the file as it was; a database
// already up to date needs no write lock, so a lock on it changes nothing.
TEST_F(UpgradeTest, AWriteLockHeldPastTheWaitStopsTheRunWithTheFileAsItWas)
{
    cn.close();
    // Set while the connection is closed, so that it is opened under the 100 ms wait and the test
    // doesn't sit through the normal one.
    test::LockWaitFor shortWait(100);
    ASSERT_TRUE(cn.open(path));
    const QString before = test::dumpSchema(cn);
    const int version = test::schemaVersion(cn);
    {
        // Held only within this block: the lock has to be gone before the second run, which must
        // succeed.
        test::OtherProgramLock other(path);
        ErrorScope caller;
        EXPECT_FALSE(ActualizarBaseDatos(cn));
        EXPECT_FALSE(caller.pending());
    }
    EXPECT_EQ(test::schemaVersion(cn), version);
    EXPECT_EQ(test::dumpSchema(cn), before);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // The same connection is used without opening it again, so a stopped run must leave it fit for
    // another try.
    ASSERT_TRUE(ActualizarBaseDatos(cn));
    const QString upgraded = test::dumpSchema(cn);
    // Makes sure the first run really had work to do; otherwise being stopped by the lock would
    // prove nothing.
    ASSERT_NE(upgraded, before);
    // Held until the test ends. The dump below is read while it is in place, as the lock keeps out
    // writers and not readers.
    test::OtherProgramLock other(path);
    EXPECT_TRUE(ActualizarBaseDatos(cn));
    EXPECT_EQ(test::dumpSchema(cn), upgraded);
}

TEST_F(UpgradeTest, ExistingRowsKeepTheirValues)
{
    // The fractions 1.25, 24.5 and 7.75 are exact in binary, so they compare equal even after
    // passing through a SINGLE column. Acollit1 is filled because the upgrade drops that column,
    // and the row must survive it.
    run("INSERT INTO Rite (IdProyecto, Cliente, NombreIndividuals, NombreCentrals, Carrega, Calor, Fred, "
        "ObservacionsRite, Acollit1) VALUES (4, 'Fontanet SL', 3, 2, 1.25, 24.5, 7.75, 'Revisada', -1)");
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (9, 'Maria Puig')");
    run("INSERT INTO Calefaccion (IdProyecto, TipoP, Zona, Potencia) VALUES (9, -2, 2, 4300)");
    ActualizarBaseDatos(cn);

    db::Recordset rite;
    ASSERT_TRUE(rite.open(cn, QStringLiteral("SELECT * FROM Rite")));
    ASSERT_EQ(rite.RecordCount(), 1);
    EXPECT_EQ(rite.value("NombreIndividuals"), QVariant(3.0));
    EXPECT_EQ(rite.value("NombreCentrals"), QVariant(2.0));
    EXPECT_EQ(rite.value("Carrega"), QVariant(1.25));
    EXPECT_EQ(rite.value("Calor"), QVariant(24.5));
    EXPECT_EQ(rite.value("Fred"), QVariant(7.75));
    EXPECT_EQ(rite.value("ObservacionsRite").toString(), QStringLiteral("Revisada"));
    EXPECT_EQ(rite.value("Cliente").toString(), QStringLiteral("Fontanet SL"));
    // A column added by the upgrade is Null in rows that already existed, and Null is read as an
    // invalid QVariant.
    EXPECT_FALSE(rite.value("RutaCroquis").isValid());

    db::Recordset es;
    ASSERT_TRUE(es.open(cn, QStringLiteral("SELECT Cliente, CPostal FROM RiteES WHERE IdProyecto = 9")));
    ASSERT_EQ(es.RecordCount(), 1);
    EXPECT_EQ(es.value("Cliente").toString(), QStringLiteral("Maria Puig"));
    EXPECT_FALSE(es.value("CPostal").isValid());

    db::Recordset cal;
    ASSERT_TRUE(cal.open(cn, QStringLiteral("SELECT * FROM Calefaccion")));
    ASSERT_EQ(cal.RecordCount(), 1);
    EXPECT_EQ(cal.value("Potencia"), QVariant(4300.0));
    EXPECT_EQ(cal.value("Altura1"), QVariant(qint64(0))); // a Yes/No column holds no Null
    // Unlike the Yes/No column, a new numeric column stays Null and isn't set to 0, while the old
    // Potencia keeps its 4300.
    EXPECT_FALSE(cal.value("Potencia1").isValid());
}

} // namespace
