/*
 * Checks the database file a new installation starts from, both through createBaseDatabase and
 * through the command line tool the build uses. The table names come from the schema dump and are
 * compared with one fixed list, and a file that already exists must come through both ways
 * unchanged.
 */
#include "database/BaseDatabase.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <QProcess>

using namespace vorlu;

namespace {

// Compared as a whole list, so the order matters: it is dumpSchema's, without regard to letter
// case, which puts RSolarVidrio after RiteES2.
const QStringList kShippedTables{
    "ACSSolar",     "Calefaccion",  "CalorEmitido", "Captadores",     "Clientes",       "CorreccionDTE",
    "CorreccionTE", "DTEMuros",     "DTETechos",    "Empresa",        "Ganancias",      "Generadores",
    "Generadores2", "Generadores3", "NCalorificas", "RadiacionSolar", "Rite",           "RiteES",
    "RiteES2",      "RSolarVidrio", "Tecnicos",     "Temperaturas",   "Transmitancias", "Ubicaciones"};

// Each block of the dump starts with a line such as "TABLE Rite"; skipping its first 6 characters
// leaves the name.
QStringList tables(db::Connection& cn)
{
    QStringList out;
    for (const QString& block : test::dumpSchema(cn).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        out.append(block.section(QLatin1Char('\n'), 0, 0).mid(6));
    return out;
}

// The build tool, run as the build runs it.
int runTool(const QString& target)
{
    QProcess p;
    p.start(QStringLiteral(VORLU_MKDB), {target});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(BaseDatabase, HoldsTheTablesThatComeWithTheFileAndNoOther)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    QString error;
    ASSERT_TRUE(createBaseDatabase(path, &error)) << error.toStdString();
    db::Connection cn;
    ASSERT_TRUE(cn.open(path));
    EXPECT_EQ(tables(cn), kShippedTables);
    EXPECT_EQ(test::columnNames(cn, QStringLiteral("Captadores")),
              QStringList({"Modelo", "Marca", "ganancia", "optico", "superficie"}));
    // Nothing named like the database with .new added may be left beside it.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
}

TEST(BaseDatabase, IsNeverWrittenOverAnExistingFile)
{
    test::TempProgramFolder folder;
    const QString path = folder.write(QStringLiteral("vorlu.mdb"), QByteArrayLiteral("the user's data"));
    QString error;
    EXPECT_FALSE(createBaseDatabase(path, &error));
    EXPECT_FALSE(error.isEmpty());

    // For the tool an existing file is no error: it exits with 0, where createBaseDatabase returns
    // false, and leaves the bytes alone.
    EXPECT_EQ(runTool(path), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("the user's data"));
}

TEST(BaseDatabase, TheBuildToolWritesItWhereThereIsNone)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_EQ(runTool(path), 0);
    db::Connection cn;
    ASSERT_TRUE(cn.open(path));
    EXPECT_EQ(tables(cn), kShippedTables);
}

} // namespace
