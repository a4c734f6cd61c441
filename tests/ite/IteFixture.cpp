/*
 * Gives a test a scratch database copied from a prebuilt file, and helpers that query it over the
 * same connection. SetUp empties the shared records and opens a copy of the upgraded database;
 * openBaseDatabase swaps in the base one, which upgrade can then bring up to date. The query
 * helpers turn a database error into a test failure.
 */
#include "tests/ite/IteFixture.h"

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/UpgradedDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace vorlu::test {

namespace {

QTemporaryDir& filesDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString baseFile()
{
    // Built on first use; later calls return the same path even if the build failed, so that
    // failure is reported once.
    static const QString file = [] {
        const QString p = filesDir().filePath(QStringLiteral("base.mdb"));
        QString error;
        if (!createBaseDatabase(p, &error))
            ADD_FAILURE() << "base database: " << error.toStdString();
        return p;
    }();
    return file;
}

void openCopy(db::Connection& cn, const TempProgramFolder& folder, const QString& source)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    // Close and remove come first because QFile::copy does not overwrite an existing file.
    cn.close();
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(source, path));
    // QFile::copy carries the source's permissions over, so a read-only source would give a copy
    // that cannot be written.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(cn.open(path));
}

} // namespace

void resetSharedRecords()
{
    gITE = {};
    gProyecto = {};
    gTitular = {};
    gEmpresa = {};
    gTecnico = {};
}

void IteStoreTest::SetUp()
{
    resetSharedRecords();
    openCopy(cn, folder, upgradedDatabase());
}

void IteStoreTest::TearDown()
{
    cn.close();
}

void IteStoreTest::openBaseDatabase()
{
    openCopy(cn, folder, baseFile());
}

void IteStoreTest::upgrade()
{
    ActualizarBaseDatos(cn);
}

int IteStoreTest::rows(const QString& table, qint16 IdProyecto)
{
    ErrorScope scope;
    db::Recordset rs = cn.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IdProyecto = ?").arg(table), {IdProyecto});
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    // -1 cannot be a count, so a failed query is not mistaken for an empty table.
    return rs.isOpen() ? rs.asInteger("n") : -1;
}

QVariant IteStoreTest::stored(const QString& table, const QString& column, qint16 IdProyecto)
{
    ErrorScope scope;
    db::Recordset rs =
        cn.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE IdProyecto = ?").arg(table), {IdProyecto});
    const QVariant v = rs.value(column);
    EXPECT_FALSE(scope.pending()) << table.toStdString() << "." << column.toStdString() << ": "
                                  << scope.failure().description.toStdString();
    return v;
}

void IteStoreTest::exec(const QString& sql)
{
    ErrorScope scope;
    EXPECT_TRUE(cn.execute(sql)) << sql.toStdString() << ": " << scope.failure().description.toStdString();
}

} // namespace vorlu::test
