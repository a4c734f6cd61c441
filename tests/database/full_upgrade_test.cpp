// The whole upgrade run, steps 1 to 13, from the base database.

#include "database/modBDvorlu.h"
#include "platform/error/ErrorScope.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace vorlu;

namespace {

class FullUpgradeTest : public test::BaseDatabaseTest
{
protected:
    // Returns void because ASSERT_TRUE leaves the function with a plain return. The statement is
    // streamed so that a failing insert names itself in the output.
    void run(const char* sql) { ASSERT_TRUE(cn.execute(QString::fromUtf8(sql))) << sql; }

    // A database in use: clients, projects of every table the base file has,
    // and the seed files in the program folder.
    void addUserData()
    {
        // The fourth field of this line, Salt, is what the import is expected to put in
        // Poblaciones.Nombre.
        folder.write(QStringLiteral("Poblacions.txt"), "SALT-17190;Girona;171550001;Salt;17190\r\n");
        folder.write(QStringLiteral("TipusVia.txt"), "C;Carrer\r\nAV;Avinguda\r\n");
        // The single client. Rite 2 and RiteES 4 below carry its name and dni and end up linked to
        // IdCliente 1; RiteES 5 matches no client and keeps a null IdCliente.
        run("INSERT INTO Clientes (IdCliente, titular, dni) VALUES (1, 'FONTANET SL', 'B17000000')");
        run("INSERT INTO Rite (IdProyecto, Cliente, Dni) VALUES (2, 'FONTANET SL', 'B17000000')");
        // Project 5 goes in before project 4, so that the _rowid_ query on RiteES3 shows the copy
        // arriving in project order, 4 and then 5.
        run("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (5, 'MARIA PUIG', '40000000A')");
        run("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (4, 'FONTANET SL', 'B17000000')");
        run("INSERT INTO Calefaccion (IdProyecto, TipoP, Potencia) VALUES (4, 2, 5100)");
    }

    test::ScriptedDialogs dialogs;
};

TEST_F(FullUpgradeTest, BringsTheBaseFileToTheCurrentSchema)
{
    ErrorScope caller;
    ActualizarBaseDatos(cn);
    // std::string, so a mismatch prints as a diff
    EXPECT_EQ(test::dumpSchema(cn).toStdString(),
              test::testData(QStringLiteral("schema_after_step13.txt")).toStdString());
    EXPECT_FALSE(caller.pending());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FullUpgradeTest, LaterStartsChangeNothingAndRewriteNoRow)
{
    addUserData();
    ActualizarBaseDatos(cn);
    // Ordered by project, the values belong to 4 (client 1) and 5 (null). This is an ASSERT
    // because the comparisons below mean little unless the first upgrade did its work on the data.
    ASSERT_EQ(test::firstColumn(cn, QStringLiteral("SELECT IdCliente FROM RiteES ORDER BY IdProyecto")),
              QVariantList({qint64(1), QVariant()}));
    const QString schema = test::dumpSchema(cn);
    const int version = test::schemaVersion(cn);
    // The baseline is taken after the first upgrade. Equal schema and version alone would not
    // reveal rows that were written again.
    const qint64 changes = test::totalChanges(cn);

    // Counting begins at 2 because the call above was the first start. Both passes compare with
    // the same baseline, so a change made in either one shows.
    for (int start = 2; start <= 3; ++start) {
        ErrorScope caller;
        ActualizarBaseDatos(cn);
        EXPECT_EQ(test::totalChanges(cn), changes) << "start " << start;
        EXPECT_EQ(test::schemaVersion(cn), version) << "start " << start;
        EXPECT_FALSE(caller.pending());
    }
    EXPECT_EQ(test::dumpSchema(cn), schema);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FullUpgradeTest, CarriesTheProjectsIntoTheNewTables)
{
    addUserData();
    ActualizarBaseDatos(cn);

    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT IdProyecto FROM RiteES3 ORDER BY _rowid_")),
              QVariantList({qint64(4), qint64(5)}));
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT NomRepre FROM RiteES3 ORDER BY IdProyecto")),
              QVariantList({QStringLiteral("FONTANET SL"), QStringLiteral("MARIA PUIG")}));
    // Both copied rows get -1, the company's as well as the person's.
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT CliePersonaFisica FROM RiteES3")),
              QVariantList({qint64(-1), qint64(-1)}));
    // Step 13 leaves the rows that exist without a charge; only rows added later start at 0.
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT Refrigerant1 FROM Rite2")),
              QVariantList({QVariant()}));
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT IdCliente FROM Rite")), QVariantList{qint64(1)});
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT Nombre FROM Poblaciones")),
              QVariantList({QStringLiteral("Salt")}));
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT Nombre FROM Vias ORDER BY Nombre")),
              QVariantList({QStringLiteral("Avinguda"), QStringLiteral("Carrer")}));
    // addUserData stored project 4 in Calefaccion, so the empty result shows that heating rows are
    // not carried over.
    EXPECT_TRUE(test::firstColumn(cn, QStringLiteral("SELECT IdProyecto FROM Calefaccion2")).isEmpty());

    // The statement names IdProyecto alone, so the 0.0 read back is supplied by the database and
    // not by the insert.
    run("INSERT INTO Rite2 (IdProyecto) VALUES (9)");
    EXPECT_EQ(test::firstColumn(cn, QStringLiteral("SELECT Refrigerant5 FROM Rite2 WHERE IdProyecto = 9")),
              QVariantList{0.0});
}

} // namespace
