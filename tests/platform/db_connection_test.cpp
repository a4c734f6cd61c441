/*
 * Exercises a database connection that takes Jet connection strings and works on SQLite files:
 * opening, reading the path out of the string, running statements with parameters, and nested
 * transactions. A call that fails returns false or a closed recordset, and the test then reads the
 * number and the text of the failure from an ErrorScope declared before the call. The tests work
 * on temporary folders and databases of their own, so they share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <sqlite3.h>
#include <thread>

using namespace vorlu;
using namespace vorlu::db;

namespace {

// Counts through the connection it is given, so rows of a transaction still open on that
// connection are included. The table name goes into the SQL unquoted and has to be a plain name.
qint64 count(Connection& c, const QString& table)
{
    ErrorScope scope;
    return c.openRecordset(QStringLiteral("SELECT * FROM ") + table).RecordCount();
}

} // namespace

TEST(DbConnection, MissingFileIsReportedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
    Connection c;
    ErrorScope scope;
    EXPECT_FALSE(c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path));
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
    EXPECT_EQ(scope.failure().description, QStringLiteral("No se pudo encontrar el archivo '%1'.").arg(path));
    // SQLite can create a file that is missing when it opens it, which would hide a wrong path
    // behind an empty database.
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A name that is there but is no file the library can open is named as what it
// is, in Catalan and in Spanish, not called missing; nothing is made in its place.
TEST(DbConnection, ANameThatIsNoFileIsNamedAsWhatItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
    // The folder "desada" is not created either, so a link to this name has no target.
    const QString nowhere = dir.filePath(QStringLiteral("desada/vorlu.mdb"));
    const struct
    {
        const char* what;
        // Puts the object at path and returns whether that worked; without it the case would test
        // a missing file instead.
        std::function<bool()> make;
        QString catalan;
        QString spanish;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(path); },
         QStringLiteral("No s'ha pogut obrir la base de dades '%1': és una carpeta, no un fitxer.").arg(path),
         QStringLiteral("No se ha podido abrir la base de datos '%1': es una carpeta, no un archivo.").arg(path)},
        {"a link to nothing", [&] { return QFile::link(nowhere, path); },
         QStringLiteral("No s'ha pogut obrir la base de dades '%1': és un enllaç simbòlic a '%2', que no hi és.")
             .arg(path, nowhere),
         QStringLiteral("No se ha podido abrir la base de datos '%1': es un enlace simbólico a '%2', que no existe.")
             .arg(path, nowhere)},
        {"a loop of links",
         [&] {
             // The two links point at each other: path leads to b.mdb and b.mdb leads back to
             // path.
             return QFile::link(dir.filePath(QStringLiteral("b.mdb")), path) &&
                    QFile::link(path, dir.filePath(QStringLiteral("b.mdb")));
         },
         QStringLiteral("No s'ha pogut obrir la base de dades '%1': és un enllaç simbòlic que, d'enllaç en enllaç, "
                        "torna a si mateix i no porta a cap fitxer.")
             .arg(path),
         QStringLiteral("No se ha podido abrir la base de datos '%1': es un enlace simbólico que, de enlace en "
                        "enlace, vuelve a sí mismo y no lleva a ningún archivo.")
             .arg(path)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so what the last one left has to go first. Both calls are
        // needed: removeRecursively takes away the folder, and QFile::remove takes away a link
        // itself, even one whose target does not exist.
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile::remove(dir.filePath(QStringLiteral("b.mdb")));
        ASSERT_TRUE(c.make());
        Connection cn;
        ErrorScope scope;
        EXPECT_FALSE(cn.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path));
        EXPECT_FALSE(cn.isOpen());
        EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
        EXPECT_EQ(scope.failure().description, c.catalan);
        EXPECT_EQ(scope.failure().spanish, c.spanish);
        // With a link in the way, a file made by mistake would appear at the target and not at
        // path, so the target is looked at.
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
    // A link to a database opens it.
    QFile::remove(dir.filePath(QStringLiteral("b.mdb")));
    // The loop of links from the last case still holds this name, and QFile::link does not replace
    // an existing one.
    QFile::remove(path);
    test::TempDatabase real(dir.path(), QStringLiteral("real.mdb"));
    // The first argument is the target and the second the name of the new link.
    ASSERT_TRUE(QFile::link(real.path(), path));
    Connection cn;
    ErrorScope scope;
    EXPECT_TRUE(cn.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path));
    EXPECT_FALSE(scope.pending());
}

TEST(DbConnection, TheJetConnectionStringCarriesAnyPath)
{
    // The third path has a semicolon and both kinds of quote mark, so wrapping it in either kind
    // is not enough: quotes inside the value have to be doubled as well.
    for (const char* path : {"/x/vorlu.mdb", "/x/a;b/orvo.mdb", "/x/\"1\"; 'y'/tundo.mdb"}) {
        const QString cs = Connection::jetConnectionString(QString::fromUtf8(path));
        EXPECT_TRUE(cs.startsWith(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source="))) << path;
        // The round trip is what counts here; how the string quotes the path is left open.
        EXPECT_EQ(Connection::dataSource(cs), QString::fromUtf8(path));
    }
}

TEST(DbConnection, ReadsTheDataSourceOfTheConnectionString)
{
    // The keyword is found in any case and with blanks around its "=", and the text after the
    // value is not part of it. A text with no keyword at all is taken as the path itself, while a
    // string that has a provider but no data source gives an empty path.
    const struct
    {
        const char* text;
        const char* source;
    } cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/x/vorlu.mdb", "/x/vorlu.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0; data source = \"/x/a b.mdb\" ;Persist Security Info=False",
         "/x/a b.mdb"},
        {"/x/vorlu.mdb", "/x/vorlu.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0", ""},
        // A quoted value keeps its ";" and its doubled quote.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/x/a;b/orvo.mdb\";Mode=Share Deny None",
         "/x/a;b/orvo.mdb"},
        {"Data Source='/x/l''Estany/tundo.mdb'", "/x/l'Estany/tundo.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/x/\"\"1\"\"/vorlu.mdb\"", "/x/\"1\"/vorlu.mdb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Connection::dataSource(QString::fromUtf8(c.text)), QString::fromUtf8(c.source)) << c.text;

    // Windows separators in a stored path are read as "/".
    test::TempDatabase db;
    const QString folder = QFileInfo(db.path()).path();
    Connection c;
    ErrorScope scope;
    // Outside Windows a backslash is an ordinary character in a file name, so without the
    // conversion this would ask for a file with a backslash in its name.
    EXPECT_TRUE(c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + folder +
                       QStringLiteral("\\vorlu.mdb")));
    // The connection reports the path after the conversion, not as it was written.
    EXPECT_EQ(c.path(), db.path());
}

// Garbage and a zero-byte file alike: refused, and the file left as it was.
TEST(DbConnection, AFileThatIsNoDatabaseIsRefused)
{
    // The two contents need different checks. SQLite finds no header of its own in 4096 times "x",
    // but it takes a zero-byte file for a new, empty database, so that one has to be refused
    // before SQLite accepts it.
    for (const QByteArray& content : {QByteArray(4096, 'x'), QByteArray()}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing writes out what is buffered, so the connection finds the whole content on disk.
        f.close();
        Connection c;
        ErrorScope scope;
        EXPECT_FALSE(c.open(path)) << content.size();
        EXPECT_FALSE(c.isOpen());
        EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
        EXPECT_EQ(scope.failure().description,
                  QStringLiteral("No se reconoce el formato de la base de datos '%1'.").arg(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), content);
        // No journal or other side file may stay behind in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("vorlu.mdb")}));
    }
}

// Another program holding the file locked: its lock is waited for from the first
// statement, and one held past the wait is reported as the file being in use.
TEST(DbConnection, AFileLockedByAnotherProgramIsInUseNotUnrecognised)
{
    test::TempDatabase db;
    // The helper's own connection is closed so that the lock taken below is the one thing in the
    // way.
    db.connection().close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // An exclusive transaction keeps out readers too in SQLite's rollback-journal mode, so even
    // the first read of a new connection has to wait. A failed ASSERT leaves this lambda and not
    // the whole test.
    const auto lock = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); };
    const auto unlock = [&] { sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr); };

    {
        lock();
        // The lock goes after 300 ms while open is still waiting, so the wait must be longer than
        // that. The main thread leaves the other handle alone until the join.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            unlock();
        });
        Connection c;
        ErrorScope scope;
        EXPECT_TRUE(c.open(db.connectionString()));
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        // A std::thread that is destroyed before it is joined ends the whole program.
        release.join();
    }
    {
        // Nobody releases this lock during the call, so open runs through its whole wait and then
        // fails.
        lock();
        Connection c;
        ErrorScope scope;
        EXPECT_FALSE(c.open(db.connectionString()));
        EXPECT_FALSE(c.isOpen());
        EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
        EXPECT_EQ(scope.failure().description,
                  QStringLiteral("La base de dades '%1' està en ús per un altre programa. Tanqui aquest programa i "
                                 "torni-ho a provar.")
                      .arg(db.path()));
        // A box in Spanish says it in Spanish.
        EXPECT_EQ(scope.failure().describedIn(true),
                  QStringLiteral("La base de datos '%1' está en uso por otro programa. Cierre ese programa y vuelva a "
                                 "intentarlo.")
                      .arg(db.path()));
        unlock();
    }
    // The lock is released and the handle closed before db goes out of scope and its file is
    // removed.
    sqlite3_close_v2(other);
}

TEST(DbConnection, ClosedConnectionReportsEveryUse)
{
    Connection c;
    ErrorScope scope;
    EXPECT_FALSE(c.execute(QStringLiteral("DELETE FROM T")));
    EXPECT_EQ(scope.failure().number, err::DbNotOpen);
    // Clearing makes sure the next number comes from the next call; all four calls fail with the
    // same one, so a leftover would go unnoticed.
    scope.clear();
    EXPECT_FALSE(c.execute(QStringLiteral("ALTER TABLE T ADD COLUMN A LONG")));
    EXPECT_EQ(scope.failure().number, err::DbNotOpen);
    scope.clear();
    EXPECT_FALSE(c.openRecordset(QStringLiteral("SELECT * FROM T")).isOpen());
    EXPECT_EQ(scope.failure().number, err::DbNotOpen);
    scope.clear();
    EXPECT_FALSE(c.BeginTrans());
    EXPECT_EQ(scope.failure().number, err::DbNotOpen);
}

TEST(DbConnection, ExecuteBindsParametersAndCountsRows)
{
    test::TempDatabase db;
    ASSERT_TRUE(db.run({"CREATE TABLE Tecnicos (IdTecnico SHORT, nombre TEXT(50), Actiu LOGICAL)"}));
    Connection& c = db.connection();
    ErrorScope scope;
    qint64 rows = 0;
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(c.execute(QStringLiteral("INSERT INTO Tecnicos VALUES (?, ?, ?)"),
                              {i, QStringLiteral("O'Brien %1").arg(i), i != 2}, &rows));
    // The count is that of the last statement and not a sum: three inserts of one row leave 1.
    EXPECT_EQ(rows, 1);
    // An empty QVariant is bound as Null, and the bound true has to match the stored -1. Rows 1
    // and 3 are active, hence two rows changed.
    EXPECT_TRUE(c.execute(QStringLiteral("UPDATE Tecnicos SET nombre = ? WHERE Actiu = ?"),
                          {QVariant(), true}, &rows));
    EXPECT_EQ(rows, 2);
    // "DELETE *" is Jet's form, which SQLite itself does not accept, so it has to be translated on
    // the way.
    EXPECT_TRUE(c.execute(QStringLiteral("DELETE * FROM Tecnicos WHERE IdTecnico=3"), {}, &rows));
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(scope.pending());

    Recordset rs = c.openRecordset(QStringLiteral("SELECT * FROM Tecnicos ORDER BY IdTecnico"));
    ASSERT_EQ(rs.RecordCount(), 2);
    // A new recordset stands on its first row, here number 1, whose name the update set to Null.
    EXPECT_TRUE(rs.IsNull("nombre"));
    // Yes/No values come back as Jet's numbers, -1 for true and 0 for false, and not as bool.
    EXPECT_EQ(rs.value("Actiu"), QVariant(qint64(-1)));
    rs.MoveNext();
    EXPECT_EQ(rs.asString("nombre"), QStringLiteral("O'Brien 2"));
    EXPECT_EQ(rs.value("Actiu"), QVariant(qint64(0)));
}

TEST(DbConnection, FailuresCarryProviderNumbers)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    ASSERT_TRUE(db.run({"CREATE TABLE T (Id LONG CONSTRAINT pk PRIMARY KEY, Nom TEXT(10) NOT NULL)",
                        "INSERT INTO T VALUES (1, 'a')"}));
    // An unknown column such as Nada counts as a parameter without a value, as in Jet, and so gets
    // the same number as an INSERT with two marks and one value. Two statements in one text are
    // refused as a whole.
    const struct
    {
        const char* sql;
        QVariantList params;
        qint32 number;
    } cases[] = {
        {"SELECT * FROM Nowhere", {}, err::DbNoTable},
        {"SELECT Nada FROM T", {}, dberr::MissingValue},
        {"SELEC * FROM T", {}, err::DbErrorsInCommand},
        {"DELETE FROM T; DROP TABLE T", {}, err::DbErrorsInCommand},
        {"INSERT INTO T VALUES (1, 'b')", {}, err::DbIntegrity},
        {"INSERT INTO T VALUES (2, NULL)", {}, err::DbIntegrity},
        {"INSERT INTO T VALUES (?, ?)", {3}, dberr::MissingValue},
    };
    for (const auto& c : cases) {
        ErrorScope scope;
        EXPECT_FALSE(db.connection().execute(QString::fromUtf8(c.sql), c.params)) << c.sql;
        EXPECT_EQ(scope.failure().number, c.number) << c.sql;
    }
    // The one row of the setup is still there: the DELETE in front of the second statement did not
    // run, and no INSERT got through.
    EXPECT_EQ(count(db.connection(), QStringLiteral("T")), 1);
}

TEST(DbTransaction, GuardRollsBackUnlessCommitted)
{
    test::TempDatabase db;
    ASSERT_TRUE(db.run({"CREATE TABLE T (Id LONG)"}));
    Connection& c = db.connection();
    ErrorScope scope;
    {
        // The guard begins the transaction when it is made and, without a commit, undoes it at the
        // closing brace.
        Transaction t(c);
        ASSERT_TRUE(t.active());
        c.execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    }
    EXPECT_EQ(count(c, QStringLiteral("T")), 0);
    {
        Transaction outer(c);
        c.execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        {
            // The inner guard works at level 2. Its end undoes row 3 alone and goes back to level
            // 1, with row 2 still pending in the outer transaction.
            Transaction inner(c);
            c.execute(QStringLiteral("INSERT INTO T VALUES (3)"));
        }
        EXPECT_EQ(c.transactionLevel(), 1);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(c.transactionLevel(), 0);
    EXPECT_FALSE(scope.pending());

    // What a committed transaction wrote is in the file for the next connection.
    Connection other;
    // The first connection would see its own rows even before a commit, so a second one is needed
    // to show that they reached the file.
    ASSERT_TRUE(other.open(db.path()));
    Recordset rs = other.openRecordset(QStringLiteral("SELECT * FROM T"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.asLong("Id"), 2);
}
