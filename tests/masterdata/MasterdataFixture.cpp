/*
 * Opens the shared connection on a fresh copy for each test and closes it afterwards, so that no
 * test meets the rows or records of another.
 */
#include "tests/masterdata/MasterdataFixture.h"

#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

void MasterdataTest::SetUp()
{
    gEmpresa = {};
    gTecnico = {};
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(copyUpgradedDatabase(path, Seeds::Shipped));
    ASSERT_TRUE(gConexion.open(path));
    dialogs.clear();
}

void MasterdataTest::TearDown()
{
    gConexion.close();
}

void MasterdataTest::exec(const QString& sql, const QVariantList& params)
{
    // Holds the failure, so that its description can be printed beside the statement.
    ErrorScope scope;
    ASSERT_TRUE(gConexion.execute(sql, params))
        << sql.toStdString() << ": " << scope.failure().description.toStdString();
}

} // namespace vorlu::test
