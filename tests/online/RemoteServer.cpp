/*
 * Sets up, once per test program, what the remote tests share: a program folder with the ODBC
 * driver installed in it and a running MariaDB server with two accounts. The environment fills the
 * two globals before the first test and frees them after the last, and the RemoteServer functions
 * hand them out. A fatal failure in the set-up keeps GoogleTest from running the tests, so
 * server() and programFolder() need no null check while a test runs. Each test then makes its own
 * database with createDatabase().
 */
#include "tests/online/RemoteServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "online/DriverODBC.h"
#include "platform/files/KnownFolders.h"
#include "tests/support/TempProgramFolder.h"

namespace vorlu::test {

namespace {

MariaDbServer* gServer = nullptr;
TempProgramFolder* gFolder = nullptr;

class RemoteEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        gFolder = new TempProgramFolder;
        const QString home = gFolder->path();
        QDir().mkpath(home + QStringLiteral("/System"));
        // The driver and its installer have to be in the folder before InstallarDriverODBC() is
        // called.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/System/kmoodbc5.so"),
                                home + QStringLiteral("/System/kmoodbc5.so")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/kmoinstaller"),
                                home + QStringLiteral("/kmoinstaller")));
        ASSERT_EQ(InstallarDriverODBC(specialFolder(csidl::System)), 0);

        gServer = new MariaDbServer;
        ASSERT_TRUE(gServer->start())
            << "The MariaDB test server did not start: " << gServer->error().toStdString();
        const QString accounts =
            QStringLiteral(
                "CREATE USER '%1'@'%' IDENTIFIED BY '%2';\nCREATE USER '%3'@'%' IDENTIFIED BY '%4';\n")
                .arg(RemoteServer::kReader, RemoteServer::kReaderPassword, RemoteServer::kWriter,
                     RemoteServer::kWriterPassword);
        ASSERT_TRUE(gServer->run(accounts)) << gServer->error().toStdString();
    }

    void TearDown() override
    {
        delete gServer;
        gServer = nullptr;
        delete gFolder;
        gFolder = nullptr;
    }
};

// Registered before main() runs; GoogleTest owns the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new RemoteEnvironment);

} // namespace

MariaDbServer& RemoteServer::server()
{
    return *gServer;
}

QString RemoteServer::programFolder()
{
    return gFolder->path();
}

void RemoteServer::createDatabase(const QString& name)
{
    MariaDbServer& s = server();
    // Dropping first lets a name be used again. Each ASSERT returns from this function only, so
    // the caller goes on after a failure.
    ASSERT_TRUE(s.run(QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1`;").arg(name)))
        << s.error().toStdString();
    ASSERT_TRUE(s.runFile(QStringLiteral(VORLU_TEST_DATA "/remot.sql"), name)) << s.error().toStdString();
    ASSERT_TRUE(s.run(QStringLiteral("GRANT SELECT ON `%1`.* TO '%2'@'%';\nGRANT ALL ON `%1`.* TO '%3'@'%';")
                          .arg(name, kReader, kWriter)))
        << s.error().toStdString();
}

} // namespace vorlu::test
