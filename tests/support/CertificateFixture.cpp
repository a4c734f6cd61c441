/*
 * Gives every test its own database and clean globals, and offers short ways to fill and query it.
 * SetUp resets the shared records, then opens a fresh copy on gConexion; the helpers all go
 * through that connection, so they work only between SetUp and TearDown. The helpers that run SQL
 * themselves hold an ErrorScope around the call, so a failure's description ends up in the test's
 * message.
 */
#include "tests/support/CertificateFixture.h"

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

namespace {

QVariant nullable(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

void CertificateTest::SetUp()
{
    // These globals outlive the fixture object, which gtest makes anew for each test; without the
    // reset a test would start from the last one's values.
    gProyecto = {};
    gTitular = {};
    gEmpresa = {};
    gTecnico = {};
    gTipoAccion = 0;
    gTipoCertificado = 0;
    gIdProyecto = 0;
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(copyUpgradedDatabase(path));
    ASSERT_TRUE(gConexion.open(path));
    for (const auto& [id, name] : {std::pair{"1", "Carrer"}, {"2", "Avinguda"}, {"3", "Plaça"}})
        exec(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES (?, ?)"),
             {QString::fromUtf8(id), QString::fromUtf8(name)});
}

void CertificateTest::TearDown()
{
    gConexion.close();
}

void CertificateTest::exec(const QString& sql, const QVariantList& params)
{
    ErrorScope scope;
    // A failed ASSERT leaves only this method: the calling test runs on, already marked as failed.
    ASSERT_TRUE(gConexion.execute(sql, params))
        << sql.toStdString() << ": " << scope.failure().description.toStdString();
}

int CertificateTest::count(const QString& table, const QString& where)
{
    ErrorScope scope;
    db::Recordset rs =
        gConexion.openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(table, where));
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    // No count can be -1, so a test expecting 0 rows also fails when the query did not open.
    return rs.isOpen() ? rs.asInteger("n") : -1;
}

QVariant CertificateTest::stored(const QString& table, const QString& column, const QString& where)
{
    ErrorScope scope;
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where));
    // Read before the check below, so that an error reported while reading the column counts too.
    const QVariant v = rs.value(column);
    EXPECT_FALSE(scope.pending()) << table.toStdString() << "." << column.toStdString() << ": "
                                  << scope.failure().description.toStdString();
    return v;
}

void CertificateTest::addClient(qint16 id, const QString& titular, const QString& dni,
                                const QVariant& tipusvia, const QString& direccion, const QString& poblacion,
                                const QString& codigopostal)
{
    // titular is bound as given; only the texts passed through nullable turn from empty to Null.
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, "
                        "puerta, poblacion, codigopostal, provincia, telefono, fax, email) "
                        "VALUES (?, ?, ?, ?, ?, '12', NULL, NULL, ?, ?, 'Barcelona', '93 111.22-33', NULL, "
                        "'client@example.com')"),
         {id, titular, nullable(dni), tipusvia, nullable(direccion), nullable(poblacion),
          nullable(codigopostal)});
}

void CertificateTest::addTown(const QString& key, const QString& name, const QString& postcode)
{
    exec(QStringLiteral("INSERT INTO Poblaciones (Poblacion, Provincia, IdPoblacion, Nombre, IdCodigoPostal) "
                        "VALUES (?, 'Barcelona', ?, ?, ?)"),
         {key, key, name, postcode});
}

} // namespace vorlu::test
