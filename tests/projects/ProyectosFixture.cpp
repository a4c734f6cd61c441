/*
 * Gives each test a fresh copy of the upgraded database and fills it with project rows. SetUp
 * copies the file, opens the shared gConexion on it and resets the globals that outlive a test;
 * TearDown closes the connection. Between the two, the add helpers build INSERT statements and run
 * them through exec on that same connection, and count reads the outcome back. A failed statement
 * marks the test as failed but lets the helper go on.
 */
#include "tests/projects/ProyectosFixture.h"

#include <QFile>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "projects/SalidaProyectos.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

void ProyectosTest::SetUp()
{
    const QString base = folder.file(QStringLiteral("vorlu.mdb"));
    // A failed ASSERT ends SetUp here; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(copyUpgradedDatabase(base));
    gRutaBD = base;
    gCadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + base;
    ASSERT_TRUE(gConexion.open(gCadenaConexion));
    // These globals outlive a test, so values left by one would otherwise reach the next in the
    // same process.
    gITE = {};
    gProyecto = {};
    gTitular = {};
    gEmpresa = {};
    gTecnico = {};
    gTipoAccion = 0;
    gTipoCertificado = 0;
    gIdProyecto = 0;
    gNumCopias = 0;
    gEsBal = QStringLiteral("0");
}

void ProyectosTest::TearDown()
{
    // The folder member is destroyed after TearDown, so the connection lets go of the database
    // file before that happens.
    gConexion.close();
}

void ProyectosTest::exec(const QString& sql, const QVariantList& params)
{
    ErrorScope scope;
    EXPECT_TRUE(gConexion.execute(sql, params)) << sql.toStdString() << ": "
                                                << scope.failure().description.toStdString();
}

int ProyectosTest::count(const QString& table, const QString& where)
{
    ErrorScope scope;
    db::Recordset rs;
    rs.open(gConexion, QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(table, where));
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    // -1 when the query did not open, so that a failure cannot pass for the 0 of no matching rows.
    return rs.isOpen() ? int(rs.value("n").toLongLong()) : -1;
}

void ProyectosTest::addProject(const QString& table, int id, const QVariant& cliente, const QString& direccion,
                               const QString& num, const QString& piso, const QString& puerta,
                               const QString& poblacion)
{
    exec(QStringLiteral("INSERT INTO %1 (IdProyecto, Cliente, Direccion, Num, Piso, Puerta, Poblacion) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)")
             .arg(table),
         {id, cliente, direccion, num, piso, puerta, poblacion});
}

void ProyectosTest::addITE(int id, const QString& cliente, bool captador, bool withRiteES3)
{
    addProject(QStringLiteral("RiteES"), id, cliente, QStringLiteral("Major"), QStringLiteral("1"));
    exec(QStringLiteral("INSERT INTO RiteES2 (IdProyecto) VALUES (?)"), {id});
    if (withRiteES3)
        exec(QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, ?)"), {id, captador});
}

void ProyectosTest::addFrigo(int id, const QString& cliente, const QString& calle, const QString& num,
                             const QString& poblacion, const QStringList& sistemas)
{
    exec(QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente, CalleCliente, NumCliente, PobCliente) "
                        "VALUES (?, ?, ?, ?, ?)"),
         {id, cliente, calle, num, poblacion});
    // Static, so the Ids go on rising across calls: two systems take 1 and 2, and the next
    // project's first takes 3, with no clash between projects of one database.
    static int nextSystem = 1;
    for (const QString& s : sistemas)
        exec(QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF) VALUES (?, ?, ?)"),
             {nextSystem++, id, s});
}

void ProyectosTest::addCalculation(const QString& table, int id, int tipoP)
{
    exec(QStringLiteral("INSERT INTO %1 (IdProyecto, TipoP) VALUES (?, ?)").arg(table), {id, tipoP});
}

void ProyectosTest::addCalculations(int id, int tipoP)
{
    for (const char* t : {"ACSSolar", "Calefaccion", "Calefaccion2", "Generadores", "Generadores2", "Generadores3"})
        addCalculation(QLatin1String(t), id, tipoP);
}

} // namespace vorlu::test
