// The heating calculation's record and its rows of Calefaccion and Calefaccion2.

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "tests/calc/solar_heating/SolarFixture.h"

namespace vorlu::test {
namespace {

// A value in every member, distinct from the others and from a reset record.
CalculoCalefaccion distintsCalefaccio()
{
    CalculoCalefaccion c;
    c.Zona = 3;
    c.Tipo = QStringLiteral("B2");
    // Flags in this record are -1 for set and 0 for not set; the same two values alternate in
    // Altura below.
    c.Aislamiento = -1;
    for (int i = 0; i < 15; ++i) {
        const size_t k = size_t(i);
        // Arrays count from 0 and columns from 1: Descrip[0] is "Estança 1" and is stored in
        // Descrip1, Descrip[14] in Descrip15.
        c.Descrip[k] = QStringLiteral("Estança %1").arg(i + 1);
        // Cycles through 1 to 6, so the last room, index 14, gets 14 % 6 + 1 = 3.
        c.TipoN[k] = qint16(i % 6 + 1);
        c.Necesidad[k] = 40.25 + i;
        c.Superf[k] = 10.5 + 2 * i;
        c.Altura[k] = i % 2 ? -1 : 0;
        c.PotenciaN[k] = 0.31 + i;
    }
    // Not the sum of the room powers, which is 15 * 0.31 + 105 = 109.65, so a total recomputed on
    // saving or loading would be noticed.
    c.Potencia = 12345;
    return c;
}

// The calculation and its flag are globals shared by the whole test program, so each test starts
// from an emptied pair and leaves one behind.
class StoreCalefaccio : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        gCalefaccion = {};
        gCalculCalefaccion = 0;
    }
    void TearDown() override
    {
        gCalefaccion = {};
        gCalculCalefaccion = 0;
    }
    // Counts the rows of a table. The condition is appended as it stands, so it must begin with a
    // space, as in " WHERE IdProyecto = 5".
    qint64 files(const QString& taula, const QString& where = {})
    {
        return cn().openRecordset(QStringLiteral("SELECT * FROM ") + taula + where).RecordCount();
    }
    // Saving takes its data from gCalefaccion, so the record still holds c afterwards: a test that
    // then loads must first empty or change it, or the checks could pass on leftovers. A failed
    // ASSERT_TRUE here ends only this helper, and the calling test runs on.
    void grabar(const CalculoCalefaccion& c, qint16 id, qint16 tipus = 2)
    {
        gCalefaccion = c;
        ASSERT_TRUE(GrabarCalefaccion(cn(), id, tipus));
    }
};

// The rows are checked by column name before anything is loaded back: two columns swapped alike in
// saving and loading would cancel out in a plain round trip.
TEST_F(StoreCalefaccio, EveryColumnOfBothTablesRoundTrips)
{
    const CalculoCalefaccion c = distintsCalefaccio();
    grabar(c, 7);
    // The stored row, read by column name.
    db::Recordset rs = cn().openRecordset(QStringLiteral("SELECT * FROM Calefaccion WHERE IdProyecto = 7 AND TipoP = 2"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.asInteger("Zona"), 3);
    EXPECT_EQ(rs.asString("Tipo"), QStringLiteral("B2"));
    EXPECT_EQ(rs.asInteger("Aislamiento"), -1);
    EXPECT_DOUBLE_EQ(rs.asDouble("Potencia"), 12345);
    db::Recordset rs2 =
        cn().openRecordset(QStringLiteral("SELECT * FROM Calefaccion2 WHERE IdProyecto = 7 AND TipoP = 2"));
    ASSERT_EQ(rs2.RecordCount(), 1);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i + 1);
        const QString n = QString::number(i + 1);
        EXPECT_EQ(rs.asString(QStringLiteral("Descrip") + n), QStringLiteral("Estança %1").arg(i + 1));
        // Tipo1 to Tipo15 hold the numbers of TipoN, while the unnumbered Tipo holds the text;
        // Potencia follows the same pattern, with the total in the unnumbered column.
        EXPECT_EQ(rs.asInteger(QStringLiteral("Tipo") + n), i % 6 + 1);
        EXPECT_DOUBLE_EQ(rs.asDouble(QStringLiteral("Superf") + n), 10.5 + 2 * i);
        EXPECT_EQ(rs.asInteger(QStringLiteral("Altura") + n), i % 2 ? -1 : 0);
        EXPECT_DOUBLE_EQ(rs.asDouble(QStringLiteral("Potencia") + n), 0.31 + i);
        EXPECT_DOUBLE_EQ(rs2.asDouble(QStringLiteral("Necesidad") + n), 40.25 + i);
    }

    // The save left the record full, so without this reset the comparisons below would hold even
    // if the load did nothing.
    IniciarCalculoCalefaccion();
    EXPECT_EQ(gCalefaccion.Descrip[14], QString());
    CargarCalefaccion(cn(), 7, 2);
    EXPECT_EQ(gCalculCalefaccion, -1);
    const CalculoCalefaccion& r = gCalefaccion;
    EXPECT_EQ(r.Zona, 3);
    EXPECT_EQ(r.Tipo, QStringLiteral("B2"));
    EXPECT_EQ(r.Aislamiento, -1);
    EXPECT_DOUBLE_EQ(r.Potencia, 12345);
    // The arrays are compared with ==, the doubles included, so each value must come back exactly
    // and not just within the tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_EQ(r.Descrip, c.Descrip);
    EXPECT_EQ(r.TipoN, c.TipoN);
    EXPECT_EQ(r.Necesidad, c.Necesidad);
    EXPECT_EQ(r.Superf, c.Superf);
    EXPECT_EQ(r.Altura, c.Altura);
    EXPECT_EQ(r.PotenciaN, c.PotenciaN);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreCalefaccio, TheResetEmptiesEveryMemberAndTheFlag)
{
    gCalefaccion = distintsCalefaccio();
    gCalculCalefaccion = -1;
    IniciarCalculoCalefaccion();
    EXPECT_EQ(gCalculCalefaccion, 0);
    EXPECT_EQ(gCalefaccion.Zona, 0);
    EXPECT_EQ(gCalefaccion.Tipo, QString());
    EXPECT_EQ(gCalefaccion.Aislamiento, 0);
    EXPECT_EQ(gCalefaccion.Potencia, 0);
    for (int i = 0; i < 15; ++i) {
        const size_t k = size_t(i);
        EXPECT_TRUE(gCalefaccion.Descrip[k].isEmpty());
        EXPECT_EQ(gCalefaccion.TipoN[k], 0);
        EXPECT_EQ(gCalefaccion.Necesidad[k], 0);
        EXPECT_EQ(gCalefaccion.Superf[k], 0);
        EXPECT_EQ(gCalefaccion.Altura[k], 0);
        EXPECT_EQ(gCalefaccion.PotenciaN[k], 0);
    }
}

TEST_F(StoreCalefaccio, SavingTwiceRewritesOneRowOfEachTable)
{
    CalculoCalefaccion c = distintsCalefaccio();
    grabar(c, 3);
    // One change for each table: Superf is stored in Calefaccion and Necesidad in Calefaccion2, so
    // a second save that skipped either row would show.
    c.Superf[0] = 99;
    c.Necesidad[14] = 77;
    grabar(c, 3);
    // Counted over the whole table, so a duplicate under another number or kind would be found
    // too.
    EXPECT_EQ(files(QStringLiteral("Calefaccion")), 1);
    EXPECT_EQ(files(QStringLiteral("Calefaccion2")), 1);
    CargarCalefaccion(cn(), 3, 2);
    EXPECT_EQ(gCalefaccion.Superf[0], 99);
    EXPECT_EQ(gCalefaccion.Necesidad[14], 77);
}

TEST_F(StoreCalefaccio, KindsTwoAndMinusTwoAreKeptApart)
{
    CalculoCalefaccion a = distintsCalefaccio();
    grabar(a, 5, 2);
    CalculoCalefaccion b = distintsCalefaccio();
    // Only the first room differs between the two kinds, so it is the one that tells which row was
    // loaded.
    b.Descrip[0] = QStringLiteral("sense solar");
    b.Necesidad[0] = 1.5;
    grabar(b, 5, -2);
    // A row is identified by project and kind together: the second save must add a row beside the
    // first, not replace it.
    EXPECT_EQ(files(QStringLiteral("Calefaccion"), QStringLiteral(" WHERE IdProyecto = 5")), 2);
    EXPECT_EQ(files(QStringLiteral("Calefaccion2"), QStringLiteral(" WHERE IdProyecto = 5")), 2);
    CargarCalefaccion(cn(), 5, -2);
    EXPECT_EQ(gCalefaccion.Descrip[0], QStringLiteral("sense solar"));
    EXPECT_EQ(gCalefaccion.Necesidad[0], 1.5);
    CargarCalefaccion(cn(), 5, 2);
    EXPECT_EQ(gCalefaccion.Descrip[0], QStringLiteral("Estança 1"));
    EXPECT_EQ(gCalefaccion.Necesidad[0], 40.25);
}

TEST_F(StoreCalefaccio, NullPowersOfAnOldRowLoadSilently)
{
    grabar(distintsCalefaccio(), 4);
    // Potencia5 belongs to PotenciaN[4], which was saved as 4.31.
    sembra({"UPDATE Calefaccion SET Potencia5 = NULL WHERE IdProyecto = 4"});
    gCalefaccion = {};
    CargarCalefaccion(cn(), 4, 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gCalculCalefaccion, -1);
    EXPECT_EQ(gCalefaccion.PotenciaN[4], 0);
    // The column after the null is still read: 0.31 + 5 = 5.31.
    EXPECT_DOUBLE_EQ(gCalefaccion.PotenciaN[5], 5.31);
    EXPECT_DOUBLE_EQ(gCalefaccion.Potencia, 12345);
}

// Unlike a null power, a null description is reported, but the load carries on with the remaining
// columns and with the second table.
TEST_F(StoreCalefaccio, ANullDescriptionShowsOneBoxAndLoadsTheRest)
{
    grabar(distintsCalefaccio(), 4);
    sembra({"UPDATE Calefaccion SET Descrip3 = NULL WHERE IdProyecto = 4"});
    CalculoCalefaccion abans = distintsCalefaccio();
    // Descrip3 loads into index 2. A text there that no saved row contains would reveal a value
    // left over from before the load.
    abans.Descrip[2] = QStringLiteral("del projecte d'abans");
    gCalefaccion = abans;
    CargarCalefaccion(cn(), 4, 2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CargarProyectoRite"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:")));
    // The record was reset before the load: nothing of the earlier project stays.
    EXPECT_EQ(gCalefaccion.Descrip[2], QString());
    EXPECT_EQ(gCalefaccion.Descrip[3], QStringLiteral("Estança 4"));
    EXPECT_EQ(gCalefaccion.TipoN[14], 3);
    // The last need, 40.25 + 14, comes from Calefaccion2, so the error in the first table did not
    // stop the reading of the second.
    EXPECT_DOUBLE_EQ(gCalefaccion.Necesidad[14], 54.25);
    EXPECT_DOUBLE_EQ(gCalefaccion.Potencia, 12345);
}

TEST_F(StoreCalefaccio, ARowWithoutItsNeedsLoadsNeedsZeroNotTheEarlierProjects)
{
    grabar(distintsCalefaccio(), 1);
    CalculoCalefaccion c = distintsCalefaccio();
    c.Descrip[0] = QStringLiteral("antic");
    grabar(c, 2);
    sembra({"DELETE FROM Calefaccion2 WHERE IdProyecto = 2"});
    // Project 1 is loaded first to fill the needs with values from 40.25 up; otherwise the zeros
    // expected below would prove nothing.
    CargarCalefaccion(cn(), 1, 2);
    ASSERT_DOUBLE_EQ(gCalefaccion.Necesidad[0], 40.25);
    CargarCalefaccion(cn(), 2, 2);
    // The Calefaccion row alone is enough to set the flag.
    EXPECT_EQ(gCalculCalefaccion, -1);
    EXPECT_EQ(gCalefaccion.Descrip[0], QStringLiteral("antic"));
    for (double n : gCalefaccion.Necesidad)
        EXPECT_EQ(n, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreCalefaccio, NoRowLeavesTheFlagAndResetsTheRecord)
{
    grabar(distintsCalefaccio(), 1);
    CargarCalefaccion(cn(), 1, 2);
    ASSERT_EQ(gCalculCalefaccion, -1);
    // Cleared by hand, so that a load wrongly setting it to -1 for a project without a row is
    // seen.
    gCalculCalefaccion = 0;
    CargarCalefaccion(cn(), 9, 2);
    EXPECT_EQ(gCalculCalefaccion, 0);
    // Project 1 had put 3 here, so the zero comes from the reset that precedes the search for a
    // row.
    EXPECT_EQ(gCalefaccion.Zona, 0);
    EXPECT_EQ(gCalefaccion.Descrip[0], QString());
    // Needs alone (no Calefaccion row): read, the flag untouched.
    sembra({"INSERT INTO Calefaccion2 (IdProyecto, TipoP, Necesidad1) VALUES (9, 2, 33)"});
    CargarCalefaccion(cn(), 9, 2);
    EXPECT_EQ(gCalculCalefaccion, 0);
    EXPECT_EQ(gCalefaccion.Necesidad[0], 33);
}

TEST_F(StoreCalefaccio, AFailedNeedsWriteLeavesNoRoomRows)
{
    // With its table gone, the write of the needs must fail, whatever was written to Calefaccion.
    sembra({"DROP TABLE Calefaccion2"});
    gCalefaccion = distintsCalefaccio();
    // Called directly, since grabar asserts success.
    EXPECT_FALSE(GrabarCalefaccion(cn(), 6, 2));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    // Both tables are written together or not at all: no rooms stay without their needs.
    EXPECT_EQ(files(QStringLiteral("Calefaccion")), 0);

    // Inside the hub's transaction, without a box: the failure reaches the
    // caller's scope, and the outer transaction goes on.
    ErrorScope scope;
    db::Transaction hub(cn());
    ASSERT_TRUE(hub.active());
    // A row of the outer transaction, written before the failure, to show that only the inner save
    // is undone.
    ASSERT_TRUE(cn().execute(QStringLiteral("INSERT INTO Calefaccion (IdProyecto, TipoP) VALUES (50, 2)")));
    EXPECT_FALSE(GrabarCalefaccion(cn(), 6, 2, false));
    EXPECT_TRUE(scope.pending());
    // Still the one box of the first failure: with false as the last argument the error goes to
    // the scope instead.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(files(QStringLiteral("Calefaccion"), QStringLiteral(" WHERE IdProyecto = 6")), 0);
    EXPECT_EQ(files(QStringLiteral("Calefaccion"), QStringLiteral(" WHERE IdProyecto = 50")), 1);
    // The error was expected and has been checked, so it is not left pending when the scope ends.
    scope.clear();
}

// Project number 0 gives false and one message, and neither table receives a row.
TEST_F(StoreCalefaccio, NumberZeroIsRefused)
{
    gCalefaccion = distintsCalefaccio();
    EXPECT_FALSE(GrabarCalefaccion(cn(), 0, 2));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(files(QStringLiteral("Calefaccion")), 0);
    EXPECT_EQ(files(QStringLiteral("Calefaccion2")), 0);
}

} // namespace
} // namespace vorlu::test
