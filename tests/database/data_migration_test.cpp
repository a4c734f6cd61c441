// The upgrade steps that move rows: 9 (copies into Rite2 and RiteES3), 10 (the
// person flags, empty texts, certifications and the collector) and 11 (client
// keys), and what a start that runs a block again does to rows saved since.

#include "database/modBDvorlu.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/database/DatabaseFixture.h"

using namespace vorlu;

namespace {

// Adds short forms for running a statement and reading one column on the fixture's connection. A
// test of a single step starts from the database as the step before left it, adds the rows the
// step should meet, calls the step's function and reads the tables back.
class DataMigrationTest : public test::BaseDatabaseTest
{
protected:
    // Returns void because ASSERT_TRUE needs it. A rejected statement fails with its text, so a
    // misspelt column cannot pass for a step that did nothing.
    void run(const QString& sql) { ASSERT_TRUE(cn.execute(sql)) << sql.toStdString(); }
    QVariantList column(const QString& sql) { return test::firstColumn(cn, sql); }
};

// ---------------------------------------------------------------------------
// Step 9
// ---------------------------------------------------------------------------

TEST_F(DataMigrationTest, Step9CopiesEveryProjectInAscendingNumber)
{
    startAfterStep(8);
    // Added as 3, 1, 2, so a copy that merely followed the order of insertion would show below.
    run("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (3, 'JOAN ROCA', '40000003C')");
    run("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (1, 'ANNA VIDAL', '40000001A')");
    // An empty text and a Null in one row: the copy must keep them apart, as the middle values of
    // the two lists below expect.
    run("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (2, '', NULL)");
    run("INSERT INTO Rite (IdProyecto, Cliente, Dni) VALUES (8, 'PERE COLL', '40000008H')");
    run("INSERT INTO Calefaccion (IdProyecto, TipoP, Potencia) VALUES (1, 2, 4300)");

    CrearTablasRite2RiteES3(cn);

    // _rowid_ keeps the order the rows were added in.
    EXPECT_EQ(column("SELECT IdProyecto FROM RiteES3 ORDER BY _rowid_"),
              QVariantList({qint64(1), qint64(2), qint64(3)}));
    EXPECT_EQ(column("SELECT NomRepre FROM RiteES3 ORDER BY _rowid_"),
              QVariantList({QStringLiteral("ANNA VIDAL"), QString(), QStringLiteral("JOAN ROCA")}));
    EXPECT_EQ(column("SELECT DniRepre FROM RiteES3 ORDER BY _rowid_"),
              QVariantList({QStringLiteral("40000001A"), QVariant(), QStringLiteral("40000003C")}));
    // DISTINCT gives a Null a row of its own, so a single 0 means that all three projects hold 0.
    EXPECT_EQ(column("SELECT DISTINCT EsTitulat FROM RiteES3"), QVariantList{qint64(0)});
    // A Null in any of the three columns would make the sum Null, so this also shows that they are
    // filled.
    EXPECT_EQ(column("SELECT DISTINCT Calor2 + Fred5 + NombreCentrals10 FROM RiteES3"), QVariantList{0.0});
    // These columns, by contrast, must stay Null in every copied row.
    EXPECT_EQ(column("SELECT COUNT(*) FROM RiteES3 WHERE Identificacio2 IS NOT NULL OR Model IS NOT NULL "
                     "OR Bloque IS NOT NULL OR DescVia IS NOT NULL"),
              QVariantList{qint64(0)});

    // Projects from Rite go to Rite2 and those from RiteES to RiteES3; number 8 exists only in
    // Rite.
    EXPECT_EQ(column("SELECT IdProyecto FROM Rite2"), QVariantList{qint64(8)});
    EXPECT_EQ(column("SELECT NomRepre FROM Rite2"), QVariantList({QStringLiteral("PERE COLL")}));
    // The project's Calefaccion row is not copied. The table itself must exist, because
    // firstColumn fails the test when its query cannot run.
    EXPECT_TRUE(column("SELECT IdProyecto FROM Calefaccion2").isEmpty());
}

TEST_F(DataMigrationTest, Step9IsSkippedWholeOnceRite2HasItsKey)
{
    startAfterStep(8);
    // SQLite by itself accepts neither a table without columns nor a primary key added by ALTER
    // TABLE, so these two statements depend on what cn.execute makes of them.
    run("CREATE TABLE Rite2");
    run("ALTER TABLE Rite2 ADD COLUMN IdProyecto LONG PRIMARY KEY UNIQUE DEFAULT 0");
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (1, 'ANNA VIDAL')");
    // Taken after the setup, which changes the schema itself; from here on, one table or column
    // added by the step would change the number.
    const int version = test::schemaVersion(cn);

    CrearTablasRite2RiteES3(cn);

    EXPECT_EQ(test::schemaVersion(cn), version);
    // An empty dump means that the table was never created, though RiteES has a row to copy.
    EXPECT_TRUE(test::dumpTable(cn, QStringLiteral("RiteES3")).isEmpty());
    EXPECT_TRUE(test::dumpTable(cn, QStringLiteral("Calefaccion2")).isEmpty());
}

TEST_F(DataMigrationTest, Step9CopiesOnlyTheMissingNumbersWhenItRunsAgain)
{
    // A Rite2 left without its key by an interrupted run, with RiteES3 complete.
    startAfterStep(8);
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (1, 'ANNA VIDAL')");
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (2, 'JOAN ROCA')");
    // The first run copies projects 1 and 2 and leaves Rite2 with its key, which would make a
    // second run skip everything.
    CrearTablasRite2RiteES3(cn);
    // The changed name marks the row: if the second run copied project 1 again, the name would go
    // back to ANNA VIDAL or a second row would appear.
    run("UPDATE RiteES3 SET NomRepre = 'ANNA VIDAL I PONS' WHERE IdProyecto = 1");
    // Without Rite2 the step no longer counts as done, so the next call goes through its work
    // again.
    run("DROP TABLE Rite2");
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (3, 'PERE COLL')");

    CrearTablasRite2RiteES3(cn);

    // Three names, one per project: the edited row is kept, project 2 is not doubled and only
    // project 3 is added.
    EXPECT_EQ(column("SELECT NomRepre FROM RiteES3 ORDER BY IdProyecto"),
              QVariantList({QStringLiteral("ANNA VIDAL I PONS"), QStringLiteral("JOAN ROCA"),
                            QStringLiteral("PERE COLL")}));
}

// ---------------------------------------------------------------------------
// Step 10
// ---------------------------------------------------------------------------

TEST_F(DataMigrationTest, Step10FillsTheRowsThatExist)
{
    startAfterStep(9);
    // Only the project number is given, so the values checked below come from the step or from
    // column defaults.
    run("INSERT INTO RiteES3 (IdProyecto) VALUES (1)");
    run("INSERT INTO Rite2 (IdProyecto) VALUES (2)");
    run("INSERT INTO Mante3 (IdProyecto) VALUES (3)");

    ActualizarBD_PersonaFisica(cn);

    for (const char* table : {"RiteES3", "Rite2"}) {
        db::Recordset rs;
        ASSERT_TRUE(rs.open(cn, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))));
        ASSERT_EQ(rs.RecordCount(), 1) << table;
        // The flags follow the Access habit of -1 for yes and 0 for no: existing clients become
        // natural persons, the company does not.
        EXPECT_EQ(rs.value("CliePersonaFisica"), QVariant(qint64(-1))) << table;
        EXPECT_EQ(rs.value("EmprePersonaFisica"), QVariant(qint64(0))) << table;
        EXPECT_EQ(rs.value("FontBiomassa"), QVariant(qint64(0))) << table; // a Yes/No column holds no Null
    }
    db::Recordset rite2;
    ASSERT_TRUE(rite2.open(cn, QStringLiteral("SELECT * FROM Rite2")));
    for (const char* c : {"PotEquivalent", "PotEquivalent2", "PotEquivalent3", "NumCaptadors",
                          "NumCaptadors2", "NumCaptadors3"}) {
        // Null is checked apart from the value, so the failure message tells an unfilled column
        // from one with a wrong text.
        EXPECT_FALSE(rite2.IsNull(c)) << c;
        EXPECT_EQ(rite2.value(c), QVariant(QString())) << c;
    }

    db::Recordset mante3;
    ASSERT_TRUE(mante3.open(cn, QStringLiteral("SELECT * FROM Mante3")));
    EXPECT_EQ(mante3.value("NumRegRite"), QVariant(QString()));
    EXPECT_FALSE(mante3.IsNull("NumRegRite"));
    // Element i belongs to Certifica(i + 1): 1, 2, 4 and 7 become yes, while 3, 5 and 6 become no.
    const qint64 expected[7] = {-1, -1, 0, -1, 0, 0, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(mante3.value(QStringLiteral("Certifica%1").arg(i + 1)), QVariant(expected[i])) << i + 1;
}

TEST_F(DataMigrationTest, Step10AddsTheCollectorOnce)
{
    startAfterStep(9);
    ActualizarBD_PersonaFisica(cn);

    db::Recordset rs;
    ASSERT_TRUE(rs.open(cn, QStringLiteral("SELECT * FROM Captadores WHERE Modelo = 'GHCLASS20V'")));
    // The values below are read from the first row, so there must be exactly one.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value("Marca"), QVariant(QStringLiteral("GreenHeiss")));
    EXPECT_EQ(rs.value("ganancia"), QVariant(0.78));
    EXPECT_EQ(rs.value("optico"), QVariant(4.53));
    EXPECT_EQ(rs.value("superficie"), QVariant(2.21));
}

TEST_F(DataMigrationTest, Step10KeepsACollectorOfThatModelAlreadyThere)
{
    startAfterStep(9);
    // Every value but the model differs from what the step would insert, so an overwritten row
    // could not go unnoticed.
    run("INSERT INTO Captadores (Modelo, Marca, ganancia, optico, superficie) "
        "VALUES ('GHCLASS20V', 'Una altra', 0.7, 4, 2)");
    ActualizarBD_PersonaFisica(cn);
    // One brand in the list shows both that the row was kept and that no second one was added.
    EXPECT_EQ(column("SELECT Marca FROM Captadores WHERE Modelo = 'GHCLASS20V'"),
              QVariantList({QStringLiteral("Una altra")}));
}

TEST_F(DataMigrationTest, Step10IsSkippedWholeOnceRiteES3HasFontBiomassa)
{
    startAfterStep(9);
    // This column is what the step looks for to tell whether it has run; adding it by hand makes
    // the step count as done.
    run("ALTER TABLE RiteES3 ADD COLUMN FontBiomassa LOGICAL");
    const int version = test::schemaVersion(cn);
    ActualizarBD_PersonaFisica(cn);
    EXPECT_EQ(test::schemaVersion(cn), version);
    // Inserting a row does not change the schema version, so the collector is checked separately
    // to show that the data part was skipped too.
    EXPECT_TRUE(column("SELECT Modelo FROM Captadores WHERE Modelo = 'GHCLASS20V'").isEmpty());
}

// ---------------------------------------------------------------------------
// Step 11
// ---------------------------------------------------------------------------

TEST_F(DataMigrationTest, Step11LinksEachProjectToTheClientOfExactlyItsName)
{
    startAfterStep(10);
    // Clients in the order the unsorted query gives them: 7 before 3.
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (1, 'FONTANET SL')");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (2, 'MARIA PUIG ')");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (7, 'PERE COLL')");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (3, 'PERE COLL')");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (4, '')");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (5, NULL)");
    // Guards the premise of case 4. If the query gave 3 first, for instance through a sorted
    // index, the expected 7 would no longer stand for the first namesake.
    ASSERT_EQ(column("SELECT IdCliente FROM Clientes WHERE titular = 'PERE COLL'"),
              QVariantList({qint64(7), qint64(3)}));

    struct Case
    {
        int project;
        QVariant cliente;
        QVariant expected;
    };
    // Listed by ascending project number, because the expected keys are collected in this order
    // and compared with a query sorted by IdProyecto.
    const Case cases[] = {
        {1, QStringLiteral("FONTANET SL"), qint64(1)},
        {2, QStringLiteral("Fontanet SL"), QVariant()}, // letter case counts
        {3, QStringLiteral("MARIA PUIG"), QVariant()},  // the client's trailing blank counts
        {4, QStringLiteral("PERE COLL"), qint64(7)},    // the first of two namesakes
        {5, QStringLiteral(""), qint64(4)},             // empty matches empty
        {6, QVariant(), QVariant()},                    // Null matches nothing
        {7, QStringLiteral("ANNA VIDAL"), QVariant()},  // no such client
    };
    // The client is bound as a parameter, so cases 5 and 6 store an empty text and a true Null.
    for (const Case& c : cases)
        ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO Rite (IdProyecto, Cliente) VALUES (?, ?)"),
                               {c.project, c.cliente}));
    // One row in each of the other four tables shows that they are linked by the same rule: first
    // namesake, plain match, match including the trailing blank, and no match because of letter
    // case.
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (1, 'PERE COLL')");
    run("INSERT INTO Mante (IdProyecto, Cliente) VALUES (1, 'FONTANET SL')");
    run("INSERT INTO Petroleos (IdProyecto, Cliente) VALUES (1, 'MARIA PUIG ')");
    run("INSERT INTO Siete (IdProyecto, Cliente) VALUES (1, 'pere coll')");

    ActualizarBD_IdCliente(cn);

    QVariantList expected;
    for (const Case& c : cases)
        expected.append(c.expected);
    EXPECT_EQ(column("SELECT IdCliente FROM Rite ORDER BY IdProyecto"), expected);
    EXPECT_EQ(column("SELECT IdCliente FROM RiteES"), QVariantList{qint64(7)});
    EXPECT_EQ(column("SELECT IdCliente FROM Mante"), QVariantList{qint64(1)});
    EXPECT_EQ(column("SELECT IdCliente FROM Petroleos"), QVariantList{qint64(2)});
    EXPECT_EQ(column("SELECT IdCliente FROM Siete"), QVariantList({QVariant()}));
}

TEST_F(DataMigrationTest, Step11WithoutClientsLeavesEveryKeyEmpty)
{
    startAfterStep(10);
    run("INSERT INTO Rite (IdProyecto, Cliente) VALUES (1, 'FONTANET SL')");
    // An empty name finds a client only if one with an empty titular exists, as in case 5 above;
    // here there is none, so the key stays Null.
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (1, '')");
    ActualizarBD_IdCliente(cn);
    EXPECT_EQ(column("SELECT IdCliente FROM Rite"), QVariantList({QVariant()}));
    EXPECT_EQ(column("SELECT IdCliente FROM RiteES"), QVariantList({QVariant()}));
}

TEST_F(DataMigrationTest, Step11IsSkippedWholeOnceRiteHasIdCliente)
{
    startAfterStep(10);
    run("ALTER TABLE Rite ADD COLUMN IdCliente SMALLINT");
    ActualizarBD_IdCliente(cn);
    // Looks at Siete because Rite was given the column by the test itself and would prove nothing.
    EXPECT_FALSE(test::columnNames(cn, QStringLiteral("Siete")).contains(QStringLiteral("IdCliente")));
}

// ---------------------------------------------------------------------------
// A block that runs again in a later start
// ---------------------------------------------------------------------------

TEST_F(DataMigrationTest, Step11RunAgainKeepsTheClientsChosenSince)
{
    // Without Rite the probe column of step 11 is never added, so the block runs at every start.
    run("DROP TABLE Rite");
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (1, 'FONTANET SL')");
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (1, 'FONTANET SL')");
    ActualizarBaseDatos(cn);
    // Makes sure the first run did link the project, so that the change to 9 below replaces a real
    // key.
    ASSERT_EQ(column("SELECT IdCliente FROM RiteES"), QVariantList{qint64(1)});

    // The user picks another client for the project, and a project is saved without one.
    run("INSERT INTO Clientes (IdCliente, titular) VALUES (9, 'FONTANET NOU SL')");
    run("UPDATE RiteES SET IdCliente = 9");
    // The name matches client 1, so a second run that filled every empty key would turn this Null
    // into 1.
    run("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (2, 'FONTANET SL')");

    // Opened before the second run, so that an error the run leaves to its caller is seen here.
    ErrorScope caller;
    ActualizarBaseDatos(cn);
    EXPECT_FALSE(caller.pending());
    // Both the chosen 9 and the missing key survive: rows saved after the first run are not linked
    // again by name.
    EXPECT_EQ(column("SELECT IdCliente FROM RiteES ORDER BY IdProyecto"),
              QVariantList({qint64(9), QVariant()}));
}

TEST_F(DataMigrationTest, Step10RunAgainKeepsTheValuesSavedSince)
{
    // A Rite2 keyed before step 9 ran: step 9 is skipped, RiteES3 never exists,
    // and the probe column of step 10 stays missing at every start.
    startAfterStep(8);
    run("CREATE TABLE Rite2");
    run("ALTER TABLE Rite2 ADD COLUMN IdProyecto LONG PRIMARY KEY UNIQUE DEFAULT 0");
    run("INSERT INTO Rite2 (IdProyecto) VALUES (2)");
    run("INSERT INTO Mante3 (IdProyecto) VALUES (3)");
    ActualizarBaseDatos(cn);
    // Confirms that step 10 filled the rows at the first start even though RiteES3 is missing;
    // otherwise the values kept below would prove little.
    ASSERT_EQ(column("SELECT CliePersonaFisica FROM Rite2"), QVariantList{qint64(-1)});
    ASSERT_EQ(column("SELECT Certifica3 FROM Mante3"), QVariantList{qint64(0)});

    // Each value is the opposite of what the step fills in, such as 0 for -1 or a text for an
    // empty one, so filling any of these columns again would show.
    run("UPDATE Rite2 SET CliePersonaFisica = 0, EmprePersonaFisica = -1, PotEquivalent = '12,5', "
        "NumCaptadors = '4'");
    run("UPDATE Mante3 SET NumRegRite = 'R-0077', Certifica1 = 0, Certifica3 = -1");

    ActualizarBaseDatos(cn);

    db::Recordset rite2;
    ASSERT_TRUE(rite2.open(cn, QStringLiteral("SELECT * FROM Rite2")));
    EXPECT_EQ(rite2.value("CliePersonaFisica"), QVariant(qint64(0)));
    EXPECT_EQ(rite2.value("EmprePersonaFisica"), QVariant(qint64(-1)));
    EXPECT_EQ(rite2.value("PotEquivalent"), QVariant(QStringLiteral("12,5")));
    EXPECT_EQ(rite2.value("NumCaptadors"), QVariant(QStringLiteral("4")));
    db::Recordset mante3;
    ASSERT_TRUE(mante3.open(cn, QStringLiteral("SELECT * FROM Mante3")));
    EXPECT_EQ(mante3.value("NumRegRite"), QVariant(QStringLiteral("R-0077")));
    EXPECT_EQ(mante3.value("Certifica1"), QVariant(qint64(0)));
    EXPECT_EQ(mante3.value("Certifica3"), QVariant(qint64(-1)));
    // The collector's insert is reached at both starts, yet the model must be there only once.
    EXPECT_EQ(column("SELECT COUNT(*) FROM Captadores WHERE Modelo = 'GHCLASS20V'"),
              QVariantList{qint64(1)});
}

} // namespace
