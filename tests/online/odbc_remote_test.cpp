/*
 * Runs odbc::Connection and odbc::Recordset against a live MariaDB server, checking both the
 * results and the errors left in an ErrorScope. The suite creates and fills one database up front,
 * and the tests share it, so row counts asserted in one test depend on the others leaving the data
 * unchanged. Failures are expected to surface as a closed connection or recordset plus a pending
 * error, so tests clear the scope before checking a further step. The last two tests measure
 * elapsed time to show that an unresponsive server or a locked table cannot block the caller
 * indefinitely.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "platform/odbc/OdbcConnection.h"
#include "tests/online/RemoteServer.h"

using namespace vorlu;
using test::RemoteServer;

namespace {

const QString kDb = QStringLiteral("capa_odbc");

class OdbcRemote : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RemoteServer::createDatabase(kDb);
        // The doubled quote in l''avís is SQL escaping and is stored as one quote. The Orvo row
        // supplies the NULLs for the null-handling checks, and the single Sistema row is what the
        // read-only test counts later.
        ASSERT_TRUE(RemoteServer::server().run(
            QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Nova versió 3.3 amb l''avís', 1, 0),"
                           " ('Orvo', NULL, NULL, 7);"
                           "INSERT INTO Sistema VALUES ('3.3', '2,5');"),
            kDb));
    }

    // The server argument lets a test keep the valid credentials while pointing at another
    // address.
    static QString reader(const QString& server = RemoteServer::server().address())
    {
        return CadenaConnexio(server, RemoteServer::kReader, RemoteServer::kReaderPassword, kDb);
    }
};

TEST_F(OdbcRemote, ReadsRowsByNameWithTheirKinds)
{
    ErrorScope scope;
    odbc::Connection connection;
    ASSERT_TRUE(connection.open(reader())) << scope.failure().description.toStdString();

    odbc::Recordset rs = connection.query(QStringLiteral("SELECT * FROM Missatgeria WHERE IdPrograma = ?"),
                                          {QStringLiteral("Vorlu")});
    ASSERT_TRUE(rs.isOpen()) << scope.failure().description.toStdString();
    ASSERT_EQ(rs.RecordCount(), 1);
    // The column is declared by neither this spelling nor OBLIGATORIA's below in one consistent
    // case, so these lookups also require name matching to ignore case.
    EXPECT_EQ(rs.asString("missatge"), QStringLiteral("Nova versió 3.3 amb l'avís"));
    EXPECT_EQ(rs.value("Actualitzacio"), QVariant(qint64(1)));
    EXPECT_EQ(rs.asInteger("OBLIGATORIA"), 0);
    EXPECT_FALSE(scope.pending());

    rs = connection.query(QStringLiteral("SELECT * FROM Missatgeria WHERE IdPrograma = ?"),
                          {QStringLiteral("Orvo")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.IsNull("Missatge"));
    // Reading NULL as an integer yields 0, which a real zero would also give; only the pending
    // InvalidNull error tells them apart.
    EXPECT_EQ(rs.asInteger("Actualitzacio"), 0);
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::InvalidNull);
    scope.clear();

    // The quotes must stay part of the bound value. Spliced into the SQL text, the condition would
    // become IdPrograma = 'x' OR '1'='1' and return both seeded rows instead of none.
    rs = connection.query(QStringLiteral("SELECT * FROM Missatgeria WHERE IdPrograma = ?"),
                          {QStringLiteral("x' OR '1'='1")});
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(scope.pending());
}

TEST_F(OdbcRemote, TheSessionIsReadOnlyWhateverTheAccountMayDo)
{
    ErrorScope scope;
    odbc::Connection connection;
    ASSERT_TRUE(connection.open(CadenaConnexio(RemoteServer::server().address(), RemoteServer::kWriter,
                                               RemoteServer::kWriterPassword, kDb)));
    const odbc::Recordset rs = connection.query(QStringLiteral("INSERT INTO Sistema VALUES ('9.9', '9.9')"));
    EXPECT_FALSE(rs.isOpen());
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::DbErrorsInCommand);
    // Checking the message text separates a refusal by the read-only session from other command
    // errors, such as a missing privilege.
    EXPECT_TRUE(scope.failure().description.contains(QStringLiteral("READ ONLY")))
        << scope.failure().description.toStdString();
    scope.clear();

    const odbc::Recordset all = connection.query(QStringLiteral("SELECT * FROM Sistema"));
    // A count of 1 means only the seeded row exists, and that the connection still works after the
    // rejected statement.
    EXPECT_EQ(all.RecordCount(), 1);
}

TEST_F(OdbcRemote, AWrongPasswordOrAnEmptyStringDoesNotOpen)
{
    for (const QString& cs : {CadenaConnexio(RemoteServer::server().address(), RemoteServer::kReader,
                                             QStringLiteral("wrong"), kDb),
                              QString()}) {
        // A fresh scope for each string keeps the first failure from satisfying the second check.
        ErrorScope scope;
        odbc::Connection connection;
        EXPECT_FALSE(connection.open(cs));
        EXPECT_FALSE(connection.isOpen());
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
        EXPECT_FALSE(connection.query(QStringLiteral("SELECT 1")).isOpen());
    }
}

TEST_F(OdbcRemote, ASilentServerDoesNotHoldTheCaller)
{
    const QString address = test::freeLoopbackAddress();
    test::LoopbackListener silent(address, test::kMySqlPort);
    // Without a listener the connection could be refused at once, and the time limit would never
    // be exercised.
    ASSERT_TRUE(silent.listening());

    ErrorScope scope;
    odbc::Connection connection;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(connection.open(reader(address), odbc::Timeouts{1, 1}));
    EXPECT_LT(elapsed.elapsed(), 15000);
    EXPECT_TRUE(scope.pending());
}

TEST_F(OdbcRemote, AQueryThatGetsNoAnswerEndsAtItsTimeLimit)
{
    // Another session holds the table locked for longer than the limit.
    QProcess locker;
    // Ends the client on every exit, including the early return of a failed ASSERT. Being declared
    // after locker, it is destroyed first, so its reference is still valid.
    struct Stop
    {
        QProcess& p;
        ~Stop()
        {
            p.kill();
            p.waitForFinished();
        }
    } stop{locker};
    // Both statements run in one session, because a table lock lasts only as long as the session
    // that took it; the sleep keeps that session alive.
    locker.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"),
                                             QStringLiteral("--host=") + RemoteServer::server().address(),
                                             QStringLiteral("--user=") + RemoteServer::kWriter,
                                             QStringLiteral("--password=") + RemoteServer::kWriterPassword,
                                             QStringLiteral("--database=") + kDb, QStringLiteral("-e"),
                                             QStringLiteral("LOCK TABLES Sistema WRITE; SELECT SLEEP(30);")});
    ASSERT_TRUE(locker.waitForStarted());
    QElapsedTimer waiting;
    waiting.start();
    // The statements run in order, so a visible SLEEP means the lock is already held. The polling
    // query does not count itself, since its own text begins with SELECT COUNT.
    while (RemoteServer::server().value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                       "WHERE INFO LIKE 'SELECT SLEEP%'")) !=
           QLatin1String("1")) {
        ASSERT_LT(waiting.elapsed(), 10000) << "the lock was not taken";
    }

    ErrorScope scope;
    odbc::Connection connection;
    ASSERT_TRUE(connection.open(reader(), odbc::Timeouts{5, 2}));
    QElapsedTimer elapsed;
    elapsed.start();
    const odbc::Recordset rs = connection.query(QStringLiteral("SELECT * FROM Sistema"));
    EXPECT_FALSE(rs.isOpen());
    // The bound is half the 30-second sleep, so a prompt return points to the query limit and not
    // to the lock being released.
    EXPECT_LT(elapsed.elapsed(), 15000);
    EXPECT_TRUE(scope.pending());
}

} // namespace
