#include "tests/masterdata/MasterdataFixture.h"

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "shell/mVariables.h"

#include <QFile>
#include <QTemporaryDir>

namespace vorlu::test {

namespace {

// The upgraded database, made once per test program.
QString upgradedFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        TempProgramFolder seeds;
        for (const char* name : {"Poblacions.txt", "TipusVia.txt"})
            QFile::copy(QStringLiteral(VORLU_SEED_DATA "/") + QLatin1String(name),
                        seeds.file(QLatin1String(name)));
        const QString p = dir.filePath(QStringLiteral("upgraded.mdb"));
        QString error;
        if (!createBaseDatabase(p, &error))
            ADD_FAILURE() << "base database: " << error.toStdString();
        db::Connection c;
        if (!c.open(p))
            ADD_FAILURE() << "cannot open " << p.toStdString();
        ActualizarBaseDatos(c);
        return p;
    }();
    return file;
}

} // namespace

void MasterdataTest::SetUp()
{
    gEmpresa = {};
    gTecnico = {};
    const QString source = upgradedFile();
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(QFile::copy(source, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(gConexion.open(path));
    dialogs.clear();
}

void MasterdataTest::TearDown()
{
    gConexion.close();
}

void MasterdataTest::exec(const QString& sql, const QVariantList& params)
{
    ErrorScope scope;
    ASSERT_TRUE(gConexion.execute(sql, params))
        << sql.toStdString() << ": " << scope.failure().description.toStdString();
}

} // namespace vorlu::test
