/*
 * Runs an FTP client session against a server that the suite starts once and shares, checking file
 * names, folder changes and interrupted transfers. Files put on the server by one test stay there
 * for the next, while the session and its options are new for each test, so the current folder
 * does not carry over.
 */
#include <gtest/gtest.h>

#include "platform/ftp/FtpSession.h"
#include "tests/support/FtpServer.h"

using namespace vorlu;
using test::FtpServer;

namespace {

class FtpSessionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FtpServer;
        ASSERT_TRUE(server->start()) << server->error().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // The server is dereferenced just below, so a null one has to end the test here.
        ASSERT_NE(server, nullptr);
        ASSERT_NE(server->port(), 0);
        options.caFile = server->caFile();
        ASSERT_TRUE(session.open(server->address(), FtpServer::kUser, FtpServer::kPassword, options))
            << session.error().toStdString();
    }

    QByteArray fetch(const QString& file)
    {
        QByteArray bytes;
        // Data comes in pieces, and the sink's true asks for the next one.
        const bool done = session.fetch(file, [&](const char* data, qsizetype length) {
            bytes.append(data, length);
            return true;
        });
        // The marker keeps a failed fetch distinct from an empty file, and shows up in the
        // comparison's message.
        return done ? bytes : QByteArray("(failed)");
    }

    static inline FtpServer* server = nullptr;
    ftp::Options options;
    ftp::Session session;
};

TEST_F(FtpSessionTest, NamesWithBlanksAndUrlCharactersReachTheServerAsTheyAre)
{
    const QString folder = QStringLiteral("carpeta amb espais");
    const QString file = QStringLiteral("versió #1 100%?.bin");
    server->put(folder + QLatin1Char('/') + file, QByteArray("contingut"));
    // A decoy: a name that lost its %? on the way would find this file, whose 8 bytes differ from
    // the 9 expected below.
    server->put(folder + QStringLiteral("/versió #1 100.bin"), QByteArray("un altre"));
    ASSERT_TRUE(session.changeDirectory(folder)) << session.error().toStdString();
    qint64 bytes = 0;
    EXPECT_EQ(session.size(file, bytes), ftp::Outcome::Done) << session.error().toStdString();
    EXPECT_EQ(bytes, 9);
    EXPECT_EQ(fetch(file), QByteArray("contingut"));
}

TEST_F(FtpSessionTest, FoldersChangeRelativeToTheCurrentOneOrFromTheRoot)
{
    server->put(QStringLiteral("a/b/dins.txt"), QByteArray("ab"));
    server->put(QStringLiteral("b/dins.txt"), QByteArray("b"));
    qint64 bytes = 0;
    ASSERT_TRUE(session.changeDirectory(QStringLiteral("a")));
    // Taken from a, this is a/b, whose file holds "ab"; taken from the root it would give "b".
    ASSERT_TRUE(session.changeDirectory(QStringLiteral("b")));
    EXPECT_EQ(fetch(QStringLiteral("dins.txt")), QByteArray("ab"));
    ASSERT_TRUE(session.changeDirectory(QStringLiteral("/b")));
    EXPECT_EQ(fetch(QStringLiteral("dins.txt")), QByteArray("b"));
    // The root has a folder a but the current /b has none. The refused change must leave the
    // session in /b, where dins.txt has 1 byte and not 2.
    EXPECT_FALSE(session.changeDirectory(QStringLiteral("a")));
    EXPECT_EQ(session.size(QStringLiteral("dins.txt"), bytes), ftp::Outcome::Done);
    EXPECT_EQ(bytes, 1);
    EXPECT_EQ(session.size(QStringLiteral("fora.txt"), bytes), ftp::Outcome::Missing);
}

TEST_F(FtpSessionTest, SinkThatStopsFailsTheFetchAndTheSessionGoesOn)
{
    server->put(QStringLiteral("llarg.bin"), QByteArray(200000, 'z'));
    qsizetype seen = 0;
    EXPECT_FALSE(session.fetch(QStringLiteral("llarg.bin"), [&](const char*, qsizetype length) {
        seen += length;
        return false;
    }));
    EXPECT_GT(seen, 0);
    // Stopping at the first piece must keep the rest from the sink; the full fetch after it then
    // shows the session still works and starts again from the first byte.
    EXPECT_LT(seen, 200000);
    EXPECT_EQ(fetch(QStringLiteral("llarg.bin")).size(), 200000);
}

} // namespace
