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
    cn.close();
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(source, path));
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

QVariant distinctValue(const db::records::ColumnDef& column, int index, int pass)
{
    using db::records::Kind;
    const bool bit = (index >> pass) & 1;
    switch (column.kind) {
    case Kind::Text:
        // Short enough for the narrowest column (5 characters).
        return QString(QString(QChar(u'a' + pass)) + QString::number(index));
    case Kind::Integer:
    case Kind::Long:
        return qint64(index + 1 + 100 * pass);
    case Kind::Single:
    case Kind::Double:
        return index + 0.25 + 1000.5 * pass;
    case Kind::Flag:
    case Kind::Boolean:
        return qint64(bit ? -1 : 0);
    }
    return {};
}

void fillDistinct(const IteTable& table, IteRecords& records, int pass)
{
    const auto columns = table.columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].isConstant())
            table.assign(columns[i], records, distinctValue(columns[i], int(i), pass));
}

} // namespace vorlu::test
