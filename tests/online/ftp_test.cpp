/*
 * Runs cFTP downloads against FTP servers started by the tests and checks what the caller can
 * observe: return values, the error text, progress events, the local file and the commands the
 * server received. The path is always OpenConnection, then SetFTPDirectory, then FTPDownloadFile,
 * and a successful download closes the connection, so each further file needs a new login. One TLS
 * server is shared by the whole program, while tests that need a server to misbehave start their
 * own and make the client trust that one's authority through vorlu.ini. Each test works in its own
 * temporary program folder, and the fixture puts the global language back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <random>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "online/cFTP.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/FileWriter.h"
#include "tests/support/ParaulesSistema.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/FtpServer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using test::FtpServer;

namespace {

using Events = std::vector<std::pair<qint64, qint64>>;

// Remote folder that the tests put their files in. After SetFTPDirectory(kFolder) the client asks
// for files by bare name, so a size or a download that works also shows that the folder change
// took effect.
const QString kFolder = QStringLiteral("VorluCat");

// The array is allocated without being cleared, and the loop then overwrites each byte. The
// content differs from run to run, so a test that compares content has to keep the array it gave
// to the server.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with non-empty bytes therefore also fails for a missing file, but proving that a file is absent
// takes QFile::exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One TLS server for the whole program.
FtpServer* gServer = nullptr;

// Owns the shared server. GoogleTest calls SetUp before the first test and TearDown after the
// last, and runs no test when SetUp fails fatally, so test bodies can count on a started server.
class FtpEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The pointer is stored before start() is tried, so TearDown deletes the server even when
        // the start failed.
        gServer = new FtpServer;
        ASSERT_TRUE(gServer->start())
            << "The FTP test server did not start: " << gServer->error().toStdString();
    }
    void TearDown() override
    {
        delete gServer;
        gServer = nullptr;
    }
};
// The registration has to happen before RUN_ALL_TESTS, which the initialiser of a namespace-level
// variable ensures. GoogleTest takes ownership of the environment and deletes it, so nothing here
// may do so.
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new FtpEnvironment);

// Dereferences without a check, so it can be called only between the environment's SetUp and
// TearDown: from test bodies and fixtures, not from the initialiser of a global.
FtpServer& server()
{
    return *gServer;
}

// Gives each test an empty event list and a program folder of its own, whose vorlu.ini already
// names the shared server's authority. A test that talks to another server has to call trust()
// again with that server's file.
class FtpClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // connect to port 0.
        ASSERT_NE(server().port(), 0);
        trust(server().caFile());
        savedLanguage = gIdioma;
    }
    // gIdioma is global to the program. The status text test leaves it at the last language of its
    // table, and later tests expect the Catalan texts.
    void TearDown() override { gIdioma = savedLanguage; }

    // Sets the authority file that the client checks the server's certificate against. The tests
    // call it before they create the client, and a second call replaces the earlier setting.
    void trust(const QString& caFile)
    {
        EscriureIni(folder.file(QStringLiteral("vorlu.ini")), QStringLiteral("CONFIGURACION"),
                    QStringLiteral("FtpCertificados"), caFile);
    }

    // A client whose progress events land in progress.
    std::unique_ptr<cFTP> client(ftp::Limits limits = {})
    {
        // The lambda holds this, so a client must not outlive its fixture. The second member of
        // Events, the status text callback, stays empty here, and the tests that need it set it
        // themselves.
        return std::make_unique<cFTP>(
            cFTP::Events{[this](qint64 current, qint64 total) { progress.emplace_back(current, total); }, {}},
            limits);
    }

    // Logs in with the account the test server accepts. The default argument is evaluated at each
    // call, so server() is not touched before the environment has started it.
    bool connect(cFTP& ftp, const FtpServer& to = server())
    {
        return ftp.OpenConnection(to.address(), FtpServer::kUser, FtpServer::kPassword);
    }

    test::TempProgramFolder folder;
    Events progress;
    QString savedLanguage;
};

// The events the download must raise for a file of size bytes: one per full block
// of 255 bytes with the bytes so far, then one with the size.
Events expectedEvents(qint64 size)
{
    // For 300 bytes the loop adds (255, 300) and stops at 510, and the last line adds (300, 300).
    // For 510 the loop already adds (510, 510) and the last line repeats it, so a size that is a
    // multiple of 255 has its end reported twice.
    Events events;
    for (qint64 done = 255; done <= size; done += 255)
        events.emplace_back(done, size);
    events.emplace_back(size, size);
    return events;
}

TEST_F(FtpClient, DownloadRaisesOneEventPerBlockAndOneAtTheEndAndCopiesTheFile)
{
    struct Case
    {
        qint64 size;
        Events events;
    };
    // The sizes cover a file below one block (100), one with a partial last block (300), and exact
    // multiples of the block (255 and 510), where the final event appears twice. The small cases
    // are written out by hand, so they do not depend on expectedEvents being right.
    const Case cases[] = {
        {100, {{100, 100}}},
        {300, {{255, 300}, {300, 300}}},
        {510, {{255, 510}, {510, 510}, {510, 510}}},
        {255, {{255, 255}, {255, 255}}},
        // Many chunks from the server, cut into blocks whatever their lengths.
        {1000003, expectedEvents(1000003)},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("fitxer%1.bin").arg(c.size);
        const QByteArray bytes = randomBytes(c.size);
        server().put(kFolder + QLatin1Char('/') + name, bytes);
        // The events of all cases land in the same fixture member, so without this the second case
        // would be compared with the events of both.
        progress.clear();
        auto ftp = client();
        ASSERT_TRUE(connect(*ftp)) << ftp->error().toStdString();
        ASSERT_TRUE(ftp->SetFTPDirectory(kFolder)) << ftp->error().toStdString();
        // FTPDownloadFile takes both names by reference and trims them in place, so it needs
        // variables of its own rather than temporaries or the constants of the table.
        QString local = folder.file(name);
        QString remote = name;
        EXPECT_TRUE(ftp->FTPDownloadFile(local, remote)) << c.size << ": " << ftp->error().toStdString();
        EXPECT_EQ(progress, c.events) << c.size;
        EXPECT_TRUE(readFile(folder.file(name)) == bytes) << c.size;
    }
}

TEST_F(FtpClient, MissingOrEmptyRemoteFileGivesFalseAndNoLocalFile)
{
    server().put(kFolder + QStringLiteral("/buit.bin"), QByteArray());
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp)) << ftp->error().toStdString();
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    // A file the server lacks gives -1 and an empty one gives 0, so callers can tell them apart by
    // size even though the download refuses both.
    EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("noexisteix.exe")), -1);
    EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("buit.bin")), 0);

    for (const QString& name : {QStringLiteral("noexisteix.exe"), QStringLiteral("buit.bin")}) {
        QString local = folder.file(name);
        QString remote = name;
        EXPECT_FALSE(ftp->FTPDownloadFile(local, remote)) << name.toStdString();
        EXPECT_FALSE(QFile::exists(folder.file(name))) << name.toStdString();
    }
    // A refused file must raise no event at all, not even the final one, which for the empty file
    // would be (0, 0).
    EXPECT_TRUE(progress.empty());
}

TEST_F(FtpClient, FileSizeAndFolderNeedAConnection)
{
    server().put(kFolder + QStringLiteral("/mida.bin"), randomBytes(1234));
    auto ftp = client();
    // -2 means that there is no connection, as opposed to -1 for a file the server does not have.
    // The same value has to come back after CloseConnection at the end of the test.
    EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("mida.bin")), -2);
    EXPECT_FALSE(ftp->SetFTPDirectory(kFolder));
    ASSERT_TRUE(connect(*ftp));
    // This refusal comes before any folder was set, and the one below comes when kFolder is
    // already current. The second shows that a failed change does not undo a good one.
    EXPECT_FALSE(ftp->SetFTPDirectory(QStringLiteral("NoHiEs")));
    // A refused change leaves the folder as it was.
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    EXPECT_FALSE(ftp->SetFTPDirectory(QStringLiteral("NoHiEs")));
    // The name is relative, so the answer 1234 is possible only if kFolder is still the current
    // folder after the refused change.
    EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("mida.bin")), 1234);
    ftp->CloseConnection();
    EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("mida.bin")), -2);
}

TEST_F(FtpClient, DownloadEndsWithTheConnectionClosed)
{
    server().put(kFolder + QStringLiteral("/act.exe"), randomBytes(600));
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    QString local = folder.file(QStringLiteral("act.exe"));
    QString remote = QStringLiteral("act.exe");
    ASSERT_TRUE(ftp->FTPDownloadFile(local, remote));

    // The download closed the connection when it succeeded, so both calls fail as they would on a
    // client that was never opened. The same object can then be opened again, which the last two
    // lines show.
    EXPECT_FALSE(ftp->SetFTPDirectory(kFolder));
    EXPECT_FALSE(ftp->FTPDownloadFile(local, remote));
    ASSERT_TRUE(connect(*ftp));
    EXPECT_TRUE(ftp->SetFTPDirectory(kFolder));
}

TEST_F(FtpClient, BlankNamesGiveFalseAndNamesAreTrimmedInTheCallersTexts)
{
    server().put(kFolder + QStringLiteral("/nom.bin"), randomBytes(40));
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    const QString path = folder.file(QStringLiteral("nom.bin"));
    // Null, empty-looking and all-space names, tried in the local position and then in the remote
    // one while the other name is good. One blank name is enough for a refusal.
    const std::pair<QString, QString> blanks[] = {
        {QString(), QStringLiteral("nom.bin")},
        {QStringLiteral("   "), QStringLiteral("nom.bin")},
        {path, QString()},
        {path, QStringLiteral("  ")},
    };
    for (const auto& [l, r] : blanks) {
        QString local = l;
        QString remote = r;
        EXPECT_FALSE(ftp->FTPDownloadFile(local, remote)) << l.toStdString() << "|" << r.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));

    // This download uses the connection opened at the start, so the four refusals above must not
    // have closed it. The spaces are removed in the caller's own variables, which is why both are
    // compared after the call.
    QString local = QStringLiteral("  ") + path + QStringLiteral(" ");
    QString remote = QStringLiteral(" nom.bin  ");
    EXPECT_TRUE(ftp->FTPDownloadFile(local, remote)) << ftp->error().toStdString();
    EXPECT_EQ(local, path);
    EXPECT_EQ(remote, QStringLiteral("nom.bin"));
    EXPECT_EQ(readFile(path).size(), 40);
}

TEST_F(FtpClient, SecondOpenConnectionClosesTheFirst)
{
    // The server is shared, so the counts below mean something only if no connection of an earlier
    // test is still open.
    const int before = server().openConnections(0);
    ASSERT_EQ(before, 0);
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    EXPECT_EQ(server().openConnections(1), 1);
    // Opening again without closing must leave one connection and not two: the client has to drop
    // the first login itself, or the server would keep it open.
    ASSERT_TRUE(connect(*ftp));
    EXPECT_EQ(server().openConnections(1), 1);
    ftp->CloseConnection();
    EXPECT_EQ(server().openConnections(0), 0);
}

TEST_F(FtpClient, RefusedLoginGivesFalse)
{
    auto ftp = client();
    // First a good user with a wrong password, then an unknown user with a good password. Neither
    // may leave a usable connection, so the folder change that follows fails, yet the same object
    // can still log in.
    EXPECT_FALSE(ftp->OpenConnection(server().address(), FtpServer::kUser, QStringLiteral("dolenta")));
    EXPECT_FALSE(ftp->OpenConnection(server().address(), QStringLiteral("ningu"), FtpServer::kPassword));
    EXPECT_FALSE(ftp->SetFTPDirectory(kFolder));
    EXPECT_TRUE(connect(*ftp));
}

TEST_F(FtpClient, StatusTextsFollowTheLanguage)
{
    // Pins the language the program starts with. The other tests compare Catalan messages without
    // setting it, so a change of the default would show up here first.
    EXPECT_EQ(gIdioma, QStringLiteral("cat"));
    struct Case
    {
        QString language;
        QStringList texts;
    };
    // The comparison of languages is exact: "CAT" in capitals and the unknown "eng" give no texts
    // at all, rather than falling back to Catalan.
    const Case cases[] = {
        {QStringLiteral("cat"),
         {QStringLiteral(" Inicialitzant servei ..."), QStringLiteral(" Conectant al servidor ..."),
          QStringLiteral(" Preparant la descàrrega ..."), QStringLiteral(" Iniciant la descàrrega ..."),
          QStringLiteral(" Comprovant mida ..."), QStringLiteral(" Tancant connexió ...")}},
        {QStringLiteral("esp"),
         {QStringLiteral(" Inicializando servicio ..."), QStringLiteral(" Conectando al servidor ..."),
          QStringLiteral(" Preparando la descarga ..."), QStringLiteral(" Iniciando la descarga ..."),
          QStringLiteral(" Comprobando tamaño ..."), QStringLiteral(" Cerrando conexión ...")}},
        {QString(), {}},
        {QStringLiteral("CAT"), {}},
        {QStringLiteral("eng"), {}},
    };
    server().put(kFolder + QStringLiteral("/estat.bin"), randomBytes(10));
    for (const Case& c : cases) {
        gIdioma = c.language;
        QStringList texts;
        // Only the status callback is set here, so the download must also work with an empty
        // progress callback.
        cFTP ftp(cFTP::Events{{}, [&](const QString& miss) { texts << miss; }});
        ASSERT_TRUE(connect(ftp));
        ASSERT_TRUE(ftp.SetFTPDirectory(kFolder));
        QString local = folder.file(QStringLiteral("estat.bin"));
        QString remote = QStringLiteral("estat.bin");
        ASSERT_TRUE(ftp.FTPDownloadFile(local, remote));
        // The texts must come in this order and once each. The closing text is among them although
        // the test never calls CloseConnection, because the download itself closes the connection
        // before it returns.
        EXPECT_EQ(texts, c.texts) << c.language.toStdString();
    }
}

TEST_F(FtpClient, AnnouncedSizeOtherThanTheFileGivesFalse)
{
    // The server adds extra to the real size of 600 when it is asked for it, so announced is 600 +
    // extra: 600 + 100 = 700 and 600 - 100 = 500.
    struct Case
    {
        qint64 extra;
        qint64 announced;
    };
    // A file of 600 bytes announced as 700 (fewer bytes arrive) and as 500 (more
    // arrive); and as sizes beyond 31 and 32 bits: 3 GiB and 4 GiB.
    const qint64 gib = qint64(1) << 30;
    // 3 GiB is 3221225472, above the largest signed 32-bit value, and 4 GiB is 4294967296, which
    // cut to 32 bits becomes 0 and would look like an empty file. The size query below therefore
    // fails if the size passes through a 32-bit type.
    const Case cases[] = {{100, 700}, {-100, 500}, {3 * gib - 600, 3 * gib}, {4 * gib - 600, 4 * gib}};
    for (const Case& c : cases) {
        FtpServer lying;
        // The size offset is fixed when a server starts, so each case needs a server of its own,
        // and with it a new call to trust().
        ASSERT_TRUE(lying.start({.plain = false, .sizeExtra = c.extra})) << lying.error().toStdString();
        trust(lying.caFile());
        lying.put(kFolder + QStringLiteral("/mida.bin"), randomBytes(600));
        progress.clear();
        auto ftp = client();
        ASSERT_TRUE(connect(*ftp, lying)) << ftp->error().toStdString();
        ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
        EXPECT_EQ(ftp->GetFTPFileSize(QStringLiteral("mida.bin")), c.announced);
        QString local = folder.file(QStringLiteral("mida.bin"));
        QString remote = QStringLiteral("mida.bin");
        EXPECT_FALSE(ftp->FTPDownloadFile(local, remote)) << c.extra;
        // No event claims the whole file; what was written of it goes.
        for (const auto& [current, total] : progress) {
            // With 500 announced and 600 sent, the block that ends at 255 may be reported, but the
            // one that ends at 510 may not, as it would pass the total. With 700 announced, 255
            // and 510 may be reported and the final event (700, 700) may not.
            EXPECT_LT(current, total) << c.extra;
            EXPECT_EQ(total, c.announced) << c.extra;
        }
        EXPECT_FALSE(QFile::exists(local)) << c.extra;
        // Too few bytes and too many have different messages. The whole error is compared, so
        // neither may carry a detail line.
        if (c.extra > 0)
            EXPECT_EQ(ftp->error(), QStringLiteral("El servidor ha donat la descàrrega per acabada amb 600 bytes dels %1 "
                                                   "anunciats.")
                                        .arg(c.announced));
        else
            EXPECT_EQ(ftp->error(), QStringLiteral("El servidor ha enviat més bytes dels 500 anunciats."));
    }
}

// Every failed call says why, in Catalan; what the transfer library said may
// follow only on a line of its own.
TEST_F(FtpClient, EveryFailureCarriesAReason)
{
    server().put(kFolder + QStringLiteral("/raó.bin"), randomBytes(300));
    server().put(kFolder + QStringLiteral("/buit.bin"), QByteArray());
    test::LoopbackListener silent;
    ASSERT_TRUE(silent.listening());
    // Each call runs as many steps as its case needs and returns the result of the last one it
    // reached. The reason is what shows that the intended step failed and not an earlier one.
    struct Case
    {
        const char* name;
        std::function<bool(cFTP&)> call;
        QString reason; // the first line
    };
    // Returns a function that runs later, from the loop, so name is captured by value: the
    // parameter is gone by then. The && chain stops at the first step that fails, and ftp.error()
    // keeps that step's reason.
    const auto download = [&](const QString& name) {
        return [this, name](cFTP& ftp) {
            // The local name is the same for every remote name, so the single check at the end of
            // the loop covers all the download cases.
            QString local = folder.file(QStringLiteral("raó.bin"));
            QString remote = name;
            return connect(ftp) && ftp.SetFTPDirectory(kFolder) && ftp.FTPDownloadFile(local, remote);
        };
    };
    const auto openTo = [](const QString& address) {
        return [address](cFTP& ftp) { return ftp.OpenConnection(address, FtpServer::kUser, FtpServer::kPassword); };
    };
    const Case cases[] = {
        {"refused login",
         [](cFTP& ftp) { return ftp.OpenConnection(server().address(), FtpServer::kUser, QStringLiteral("no")); },
         QStringLiteral("El servidor no ha acceptat l'usuari o la contrasenya.")},
        {"no connection", [](cFTP& ftp) { return ftp.SetFTPDirectory(kFolder); },
         QStringLiteral("No hi ha connexió amb el servidor.")},
        {"missing folder", [this](cFTP& ftp) { return connect(ftp) && ftp.SetFTPDirectory(QStringLiteral("NoHiEs")); },
         QStringLiteral("El servidor no té la carpeta o no hi deixa entrar.")},
        {"missing file", download(QStringLiteral("noexisteix.bin")),
         QStringLiteral("El servidor no té el fitxer noexisteix.bin.")},
        {"empty file", download(QStringLiteral("buit.bin")), QStringLiteral("El fitxer buit.bin del servidor és buit.")},
        {"blank name", download(QStringLiteral("  ")), QStringLiteral("Falta el nom del fitxer local o del remot.")},
        {"cancelled",
         [&](cFTP& ftp) {
             // The cancel comes before the connection is even opened. It must not be forgotten by
             // the calls that follow, which end with the cancel's message instead of downloading
             // the file.
             ftp.Cancel();
             return download(QStringLiteral("raó.bin"))(ftp);
         },
         QStringLiteral("Descàrrega cancel·lada.")},
        {"nothing listening", openTo(QStringLiteral("127.0.0.1:1")),
         QStringLiteral("El servidor d'actualitzacions no existeix o no accepta connexions.")},
        {"a malformed server", openTo(QStringLiteral("127.0.0.1:abc")),
         QStringLiteral("L'adreça del servidor d'actualitzacions no és vàlida.")},
    };
    for (const Case& c : cases) {
        auto ftp = client();
        EXPECT_FALSE(c.call(*ftp)) << c.name;
        // For an error such as "A\nDetall: b", section 0 is "A", which must match exactly, and
        // everything from section 1 on is "Detall: b". Here the detail may be missing, since not
        // every failure comes from the transfer library.
        EXPECT_EQ(ftp->error().section(QLatin1Char('\n'), 0, 0), c.reason) << c.name;
        const QString detail = ftp->error().section(QLatin1Char('\n'), 1);
        EXPECT_TRUE(detail.isEmpty() || detail.startsWith(QStringLiteral("Detall: "))) << c.name;
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("raó.bin")))) << c.name;
    }
}

// A server that ends a transfer without confirming it: the connection closed,
// no reply at all, or a failure reply. Each is told in Catalan, and nothing of the
// file stays.
TEST_F(FtpClient, ATransferTheServerDoesNotConfirmIsToldInCatalan)
{
    // end selects how the server finishes the transfer. The "2 s" in the second reason is the
    // stall limit given to the client below, so the two have to change together.
    const struct
    {
        const char* end;
        QString reason;
    } cases[] = {
        {"drop", QStringLiteral("La connexió amb el servidor s'ha tallat.")},
        {"silent", QStringLiteral("El servidor ha deixat de respondre: 2 s sense resposta.")},
        {"426", QStringLiteral("El servidor no ha confirmat que la transferència hagi acabat bé.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        FtpServer faulty;
        ASSERT_TRUE(faulty.start({.transferEnd = QString::fromLatin1(c.end)})) << faulty.error().toStdString();
        trust(faulty.caFile());
        faulty.put(kFolder + QStringLiteral("/final.bin"), randomBytes(3000));
        // The stall limit is kept short because the "silent" case has to wait it out. The
        // connection limit stays at 15 s, so it does not interfere with the login.
        auto ftp = client({.connectSeconds = 15, .stallSeconds = 2});
        ASSERT_TRUE(connect(*ftp, faulty)) << ftp->error().toStdString();
        ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
        QString local = folder.file(QStringLiteral("final.bin"));
        QString remote = QStringLiteral("final.bin");
        EXPECT_FALSE(ftp->FTPDownloadFile(local, remote));
        EXPECT_EQ(ftp->error().section(QLatin1Char('\n'), 0, 0), c.reason) << ftp->error().toStdString();
        // Unlike in the table of general failures, the detail line is required here, since each of
        // these cases ends in a failure of the transfer itself.
        EXPECT_TRUE(ftp->error().section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("Detall: ")))
            << ftp->error().toStdString();
        EXPECT_FALSE(QFile::exists(local));
    }
}

TEST_F(FtpClient, CancelStopsTheRunningDownloadAndRemovesWhatItWrote)
{
    // Large enough that nearly all of the file is still to come when the cancel is asked for at
    // 2,550 bytes, so a cancel that is ignored shows up as a position near 3,000,000.
    server().put(kFolder + QStringLiteral("/gran.bin"), randomBytes(3000000));
    auto ftp = client();
    // Replaces the callback that client() installed, so this lambda has to fill progress itself.
    // The total is stored as 0 because only the position matters here.
    ftp->events.FileTransferProgress = [&](qint64 current, qint64) {
        // 255 * 10 is 2,550, the event of the tenth full block. Cancel is called from inside the
        // callback, while FTPDownloadFile is still running, and again by any later event.
        if (current >= 255 * 10)
            ftp->Cancel();
        progress.emplace_back(current, 0);
    };
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    QString local = folder.file(QStringLiteral("gran.bin"));
    QString remote = QStringLiteral("gran.bin");
    EXPECT_FALSE(ftp->FTPDownloadFile(local, remote));
    EXPECT_TRUE(ftp->Cancellat());
    EXPECT_EQ(ftp->error(), QStringLiteral("Descàrrega cancel·lada."));
    EXPECT_FALSE(QFile::exists(local));
    // Stopped near where it was asked to, not at the end of the file.
    EXPECT_LT(progress.back().first, 1000000);
}

// A server that trickles bytes: the download fails once the average over the
// window is below the floor, and a slow transfer above the floor goes through,
// even when the server or this program stops for 3 s in the middle: at 2,000
// bytes a second, any 4 s hold at least 1 s of sending, 2,000 bytes, five times
// the 400 the floor asks for.
TEST_F(FtpClient, DownloadBelowTheRateFloorFailsWithAMessage)
{
    struct Case
    {
        double serverRate;
        int fileBytes;
        bool completes;
    };
    // The floor asks for 100 * 4 = 400 bytes in each window. At 2.5 bytes a second a window holds
    // about 10, so that case fails. The stall limit of 30 s is well above the gap between bytes,
    // so it is the rate floor and not the stall that ends the download.
    const ftp::Limits limits{.connectSeconds = 15, .stallSeconds = 30, .minimumRate = 100, .rateWindowSeconds = 4};
    // The transfer that completes lasts about 6 s, so the floor is checked in it.
    const Case cases[] = {{2.5, 5000, false}, {2000, 12000, true}};
    for (const Case& c : cases) {
        FtpServer slow;
        ASSERT_TRUE(slow.start({.plain = false, .sizeExtra = 0, .bytesPerSecond = c.serverRate}))
            << slow.error().toStdString();
        trust(slow.caFile());
        const QByteArray bytes = randomBytes(c.fileBytes);
        slow.put(kFolder + QStringLiteral("/lent.bin"), bytes);
        auto ftp = client(limits);
        ASSERT_TRUE(connect(*ftp, slow)) << ftp->error().toStdString();
        ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
        QString local = folder.file(QStringLiteral("lent.bin"));
        QString remote = QStringLiteral("lent.bin");
        EXPECT_EQ(ftp->FTPDownloadFile(local, remote), c.completes) << c.serverRate;
        if (c.completes) {
            EXPECT_TRUE(readFile(local) == bytes) << c.serverRate;
        } else {
            // The 100 and the 4 in the message come from the limits above, so changing those means
            // changing this text too.
            EXPECT_EQ(ftp->error(),
                      QStringLiteral("La descàrrega és massa lenta: menys de 100 bytes per segon de mitjana en 4 s."));
            EXPECT_FALSE(QFile::exists(local));
        }
    }
}

TEST_F(FtpClient, LongerLocalFileFromBeforeEndsUpTheRemoteSize)
{
    const QByteArray bytes = randomBytes(300);
    server().put(kFolder + QStringLiteral("/vell.bin"), bytes);
    // The old file is 5,000 bytes and the remote one 300. Writing over it without cutting it would
    // leave 4,700 old bytes at the end, which the comparison of the whole content would catch.
    const QString path = folder.write(QStringLiteral("vell.bin"), QByteArray(5000, 'x'));
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    QString local = path;
    QString remote = QStringLiteral("vell.bin");
    ASSERT_TRUE(ftp->FTPDownloadFile(local, remote));
    EXPECT_TRUE(readFile(path) == bytes);
}

TEST_F(FtpClient, LocalFileThatCannotBeWrittenGivesFalseAndReportsTheFailure)
{
    server().put(kFolder + QStringLiteral("/lloc.bin"), randomBytes(300));
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    // None of these folders exists, and the download must not create them: a missing folder is
    // reported as a file that cannot be written.
    QString local = folder.file(QStringLiteral("no/hi/es/lloc.bin"));
    QString remote = QStringLiteral("lloc.bin");
    // Opened before the call so that the failure raised inside the download is kept here, where
    // its number can be read. The caller thus learns of it twice: by the false result and by the
    // pending failure.
    ErrorScope scope;
    EXPECT_FALSE(ftp->FTPDownloadFile(local, remote));
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, 75);
    scope.clear();
}

// A local file whose creation, write or close fails, or that leaves its path (the
// check after each write fails as on an unmounted disk): what could not be done
// and the cause, a full disk and a spent quota each by its name; the system's words on
// a line of their own, without a number; whatever was written goes.
TEST_F(FtpClient, ALocalFileThatCannotBeWrittenIsToldByItsCauseAndLeavesNothing)
{
    // Many chunks, so a write can fail with part of the file on the disk.
    server().put(kFolder + QStringLiteral("/ple.bin"), randomBytes(600000));
    const QString path = folder.file(QStringLiteral("ple.bin"));
    const QString saving = QStringLiteral("No s'ha pogut desar el fitxer %1: ").arg(path);
    const QString creating = QStringLiteral("No s'ha pogut crear el fitxer %1: ").arg(path);
    const QString full = QStringLiteral("no hi ha prou espai al disc.");
    const QString quota = QStringLiteral("s'ha exhaurit la quota de disc d'aquest usuari.");
    const QString failing = QStringLiteral("el disc no s'ha pogut llegir o escriure.");
    const QString gone = QStringLiteral("ha desaparegut de la seva carpeta mentre s'escrivia (la carpeta s'ha mogut, "
                                        "esborrat o desmuntat).");
    using Step = FileWriter::Step;
    // The step says which file call is made to fail and error is the errno it fails with. The
    // message depends on both, while the number depends on the error alone.
    struct Case
    {
        const char* name;
        Step step;
        int error;
        int writes; // writes that go through first
        QString reason;
        qint32 number; // the runtime's "Disk full" or "Path/File access error"
    };
    // ENOSPC and EDQUOT give 61 whether the file was being created, written or closed, and the
    // other errors give 75. The opening words follow the step: "crear" for a failed creation,
    // "desar" for a write, a close or a lost path.
    const Case cases[] = {
        {"disk full on a write", Step::Write, ENOSPC, 3, saving + full, 61},
        {"quota spent on a write", Step::Write, EDQUOT, 1, saving + quota, 61},
        {"quota spent on the close", Step::Close, EDQUOT, 0, saving + quota, 61},
        {"no room for a new file", Step::Create, ENOSPC, 0, creating + full, 61},
        {"a failing disk on a write", Step::Write, EIO, 2, saving + failing, 75},
        {"a failing disk on the close", Step::Close, EIO, 0, saving + failing, 75},
        {"a read-only disk", Step::Create, EROFS, 0, creating + QStringLiteral("el disc només és de lectura."), 75},
        {"its disk unmounted", Step::Lost, ENOENT, 2, saving + gone, 75},
        {"its network disk gone stale", Step::Lost, ESTALE, 3, saving + gone, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint64 written = 0;
        // The progress callback keeps the largest size the file reached on disk, since after the
        // call nothing is left to measure. The failure is tied to names ending in ple.bin, so the
        // connection can still be made.
        cFTP ftp({[&](qint64, qint64) { written = std::max(written, QFileInfo(path).size()); }, {}}, {},
                 test::failingFileCalls(
                     {.ending = QStringLiteral("ple.bin"), .step = c.step, .error = c.error, .writes = c.writes}));
        ASSERT_TRUE(connect(ftp));
        ASSERT_TRUE(ftp.SetFTPDirectory(kFolder));
        QString local = path;
        QString remote = QStringLiteral("ple.bin");
        ErrorScope scope;
        EXPECT_FALSE(ftp.FTPDownloadFile(local, remote));
        // The full text is compared, detail line included, so the system's words for the injected
        // errno must follow the reason and nothing may come after them.
        EXPECT_EQ(ftp.error(),
                  c.reason + QStringLiteral("\nDetall: ") + test::paraulesSistema(c.error));
        EXPECT_FALSE(ftp.error().contains(QStringLiteral("Unknown error")));
        // Part of the file was on the disk, and is gone.
        if (c.step != Step::Create) {
            // Without this, the check that the file is gone would also pass if nothing had ever
            // been written, and the removal would not be tested. A failed creation writes nothing,
            // so it is left out.
            EXPECT_GT(written, 0);
        }
        // exists() follows links and says false for a link whose target is gone, so isSymLink() is
        // asked as well to be sure that nothing remains under this name.
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().number, c.number);
        // The pending failure and error() must say the same, so a caller can show either of them.
        EXPECT_EQ(scope.failure().description, ftp.error());
        scope.clear();
    }
}

// The folder the file is downloaded into is renamed or removed while the bytes
// arrive: the download stops at the next block, says so, and leaves the file
// neither where it was nor in the folder that moved.
TEST_F(FtpClient, AFolderThatGoesDuringTheDownloadStopsItAndKeepsNothing)
{
    // 4 MiB leaves most of the transfer still to come when the folder goes at the first block, so
    // a download that carries on is told apart from one that stops.
    constexpr qint64 kSize = 4 * 1024 * 1024;
    server().put(kFolder + QStringLiteral("/marxa.bin"), randomBytes(kSize));
    const QString into = folder.file(QStringLiteral("baixades"));
    const QString moved = folder.file(QStringLiteral("moguda"));
    const QString path = into + QStringLiteral("/marxa.bin");
    const struct
    {
        const char* name;
        std::function<bool()> meanwhile;
    } cases[] = {
        {"renamed away", [&] { return QDir().rename(into, moved); }},
        {"removed", [&] { return QDir(into).removeRecursively(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rename case leaves the moved folder behind. It is cleared so that every case starts
        // without it: a rename onto an existing folder could fail, and its content would confuse
        // the last check.
        QDir(moved).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(into));
        qint64 last = 0;
        bool gone = false;
        cFTP ftp({[&](qint64 current, qint64) {
                      last = current;
                      // The folder is moved or removed at the first event, in the middle of the
                      // download. Once that has worked it is not repeated, and if it fails the
                      // next event tries again.
                      if (!gone)
                          gone = c.meanwhile();
                  },
                  {}});
        ASSERT_TRUE(connect(ftp));
        ASSERT_TRUE(ftp.SetFTPDirectory(kFolder));
        QString local = path;
        QString remote = QStringLiteral("marxa.bin");
        ErrorScope scope;
        EXPECT_FALSE(ftp.FTPDownloadFile(local, remote));
        scope.clear();
        // If the folder never went away, the checks below would be judging some other failure, so
        // the test stops here.
        ASSERT_TRUE(gone);
        // Both ways of losing the folder give the same message and the same cause, ENOENT, because
        // in both the file is no longer at its path.
        EXPECT_EQ(ftp.error(), QStringLiteral("No s'ha pogut desar el fitxer %1: ha desaparegut de la seva carpeta "
                                              "mentre s'escrivia (la carpeta s'ha mogut, esborrat o desmuntat).\n"
                                              "Detall: ")
                                       .arg(path) +
                                   test::paraulesSistema(ENOENT));
        // Stopped at the next block, far from the end.
        EXPECT_LT(last, kSize / 2);
        // After a rename the open file moves along with its folder, so removing it by its old path
        // alone would leave a partial file in the new place. Both places are checked for that
        // reason.
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/marxa.bin")));
    }
}

// A real full disk: the local file is a link to /dev/full, where every write
// fails with ENOSPC.
TEST_F(FtpClient, ADownloadOntoAFullDeviceSaysTheDiskIsFull)
{
    const QFileInfo device(QStringLiteral("/dev/full"));
    if (!device.exists())
        GTEST_SKIP() << "no /dev/full";
    server().put(kFolder + QStringLiteral("/dispositiu.bin"), randomBytes(3000));
    const QString path = folder.file(QStringLiteral("dispositiu.bin"));
    // Opening the link opens the device, so the full disk comes from the system and not from a
    // replaced file call.
    ASSERT_TRUE(QFile::link(device.filePath(), path));
    auto ftp = client();
    ASSERT_TRUE(connect(*ftp));
    ASSERT_TRUE(ftp->SetFTPDirectory(kFolder));
    QString local = path;
    QString remote = QStringLiteral("dispositiu.bin");
    ErrorScope scope;
    EXPECT_FALSE(ftp->FTPDownloadFile(local, remote));
    EXPECT_EQ(ftp->error(),
              QStringLiteral("No s'ha pogut desar el fitxer %1: no hi ha prou espai al disc.\nDetall: ").arg(path) +
                  test::paraulesSistema(ENOSPC));
    EXPECT_TRUE(scope.pending());
    scope.clear();
    // The link stays as it was, and so does the device.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), device.filePath());
    EXPECT_TRUE(QFileInfo::exists(device.filePath()));
}

TEST_F(FtpClient, ServerWithoutTlsIsRefusedBeforeTheLogin)
{
    FtpServer plain;
    // The server offers no TLS. The client has to find that out from the answer to AUTH and give
    // up before the login, because USER and PASS would otherwise travel unencrypted.
    ASSERT_TRUE(plain.start({.plain = true, .sizeExtra = 0})) << plain.error().toStdString();
    auto ftp = client();
    EXPECT_FALSE(connect(*ftp, plain));
    EXPECT_TRUE(ftp->error().startsWith(
        QStringLiteral("El servidor no admet connexions xifrades (TLS); no se li ha enviat la contrasenya.")))
        << ftp->error().toStdString();
    // The server records only the verbs, so the lists are searched for bare names. AUTH must be
    // there to show that the client did reach the server and ask for TLS.
    const QStringList commands = plain.commands();
    EXPECT_TRUE(commands.contains(QStringLiteral("AUTH"))) << commands.join(u' ').toStdString();
    EXPECT_FALSE(commands.contains(QStringLiteral("USER"))) << commands.join(u' ').toStdString();
    EXPECT_FALSE(commands.contains(QStringLiteral("PASS"))) << commands.join(u' ').toStdString();
}

TEST_F(FtpClient, CertificateFromAnotherAuthorityIsRefused)
{
    // Creates a second authority whose altra.pem is a sound certificate but did not sign the
    // server's. The refusal below is thus about trust and not about a damaged file.
    ASSERT_TRUE(test::makeCertificateAuthority(folder.path(), QStringLiteral("altra")));
    const QString trusted[] = {
        folder.file(QStringLiteral("altra.pem")), // another authority
        QString(),                                // the system's: they do not know the test's authority
    };
    for (const QString& caFile : trusted) {
        trust(caFile);
        auto ftp = client();
        EXPECT_FALSE(connect(*ftp)) << caFile.toStdString();
    }
    // The authority named relative to the program folder.
    QFile::copy(server().caFile(), folder.file(QStringLiteral("servidor.pem")));
    trust(QStringLiteral("servidor.pem"));
    // Same server as in the refusals above, with only the setting changed, so this success shows
    // that those came from the authority and not from the server.
    auto ftp = client();
    EXPECT_TRUE(connect(*ftp)) << ftp->error().toStdString();
}

// FtpCertificados naming a file that is not there, one that cannot be read, or
// one whose content holds no certificate the TLS library can take (empty,
// random bytes, a certificate's PEM text broken): the setting's file is named
// as the cause, not the server, and nothing reaches the server.
TEST_F(FtpClient, ACertificatesFileThatIsMissingUnreadableOrHoldsNoCertificateIsNamed)
{
    const QString missing = folder.file(QStringLiteral("no-hi-es.pem"));
    const QString unreadable = folder.file(QStringLiteral("tancat.pem"));
    QFile::copy(server().caFile(), unreadable);
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // Permissions do not stop root from reading, so the outcome of this open decides which cases
    // run: as root the unreadable file is skipped and the link of another user is added.
    const bool root = QFile(unreadable).open(QIODevice::ReadOnly); // root reads it all the same
    const QString buit = folder.write(QStringLiteral("buit.pem"), {});
    QByteArray soroll(3000, '\0');
    // The seed is fixed, so the noise is the same in every run and cannot by chance give a
    // different error.
    std::mt19937 generador(86);
    for (char& byte : soroll)
        byte = char(generador() & 0xFF);
    const QString aleatori = folder.write(QStringLiteral("aleatori.pem"), soroll);
    // The body of the authority's certificate with ten characters of it no base64.
    QFile pem(server().caFile());
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    QByteArray trencat = pem.readAll();
    // "-----\n" first occurs at the end of the BEGIN line, and its 6 characters lead to the first
    // one of the body. For a file that starts with the usual 27-character BEGIN line it is found
    // at 22, so cos is 22 + 6 + 200 = 228, well inside the base64 text.
    const qsizetype cos = trencat.indexOf("-----\n") + 6 + 200;
    // If the marker is missing, indexOf gives -1 and cos is 205, which fails here before the wrong
    // bytes are replaced.
    ASSERT_GT(cos, 206);
    // Ten characters replace ten, so the BEGIN and END lines and the length stay as they were and
    // only the base64 is broken. That separates "té un certificat malmès" from "no conté cap
    // certificat".
    trencat.replace(cos, 10, "!!!!!!!!!!");
    const QString malmes = folder.write(QStringLiteral("malmes.pem"), trencat);
    const QString carpeta = folder.file(QStringLiteral("rpt"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString fitxer = QStringLiteral("El fitxer de certificats %1 que nomena FtpCertificados ");
    // A sound copy of the right authority: the only thing wrong in this case is the read, which
    // the client's file calls make fail with EIO.
    const QString fallit = folder.file(QStringLiteral("disc-fallit.pem"));
    QFile::copy(server().caFile(), fallit);
    const struct
    {
        QString setting;
        QString error; // its first line
        QString detail; // a piece of the line that follows, when it has one
        test::FileFailure failure = {}; // of the client's file calls
    } cases[] = {
        {fallit,
         QStringLiteral("No s'ha pogut llegir el fitxer de certificats %1 que nomena FtpCertificados: el disc no "
                        "s'ha pogut llegir o escriure.")
             .arg(fallit),
         test::paraulesSistema(EIO),
         {.ending = QStringLiteral("disc-fallit.pem"), .step = FileStep::Read, .error = EIO}},
        {QStringLiteral("no-hi-es.pem"),
         QStringLiteral("No hi ha el fitxer de certificats %1 que nomena FtpCertificados.").arg(missing),
         test::paraulesSistema(ENOENT)},
        {unreadable,
         QStringLiteral("No s'ha pogut llegir el fitxer de certificats %1 que nomena FtpCertificados: no hi ha "
                        "permís.")
             .arg(unreadable),
         test::paraulesSistema(EACCES)},
        {carpeta, fitxer.arg(carpeta) + QStringLiteral("no és un fitxer."), {}},
        {buit, fitxer.arg(buit) + QStringLiteral("és buit."), {}},
        {aleatori, fitxer.arg(aleatori) + QStringLiteral("no conté cap certificat."),
         QStringLiteral("no certificate or crl found")},
        {malmes, fitxer.arg(malmes) + QStringLiteral("té un certificat malmès."), QStringLiteral("base64")},
    };
    // Another user's link to a sound file: the administrator does not follow it.
    const QString lligam = folder.file(QStringLiteral("lligam.pem"));
    ASSERT_TRUE(QFile::link(server().caFile(), lligam));
    // The table is constant and of fixed size, but the link case exists only for root. It is
    // copied into a vector, which cannot hold const elements, hence the const is stripped from the
    // element type.
    std::vector<std::remove_const_t<std::remove_reference_t<decltype(cases[0])>>> all(std::begin(cases),
                                                                                      std::end(cases));
    if (root) {
        // lchown changes the owner of the link itself and not of the certificate it points to.
        // Giving a file to another user takes root's rights, so the case cannot be set up
        // otherwise.
        ASSERT_EQ(::lchown(QFile::encodeName(lligam).constData(), 65534, 65534), 0);
        // The message names the path twice. QString::arg replaces every %1 at once, so a single
        // arg() fills both.
        all.push_back(
            {lligam,
             QStringLiteral("No s'ha pogut llegir el fitxer de certificats %1 que nomena FtpCertificados: "
                            "passa per l'enllaç simbòlic '%1', d'un altre usuari, i el programa no el "
                            "segueix.")
                 .arg(lligam),
             {}});
    }
    for (const auto& c : all) {
        // Root would read this file in spite of its permissions, and the connection would succeed
        // instead of failing.
        if (root && c.setting == unreadable)
            continue;
        SCOPED_TRACE(c.setting.toStdString());
        trust(c.setting);
        // The server is shared and its record keeps growing, so the list is taken before the
        // attempt and compared after it. Equal lists mean that the client gave up before sending
        // even AUTH.
        const QStringList before = server().commands();
        auto ftp = std::make_unique<cFTP>(cFTP::Events{}, ftp::Limits{}, test::failingFileCalls(c.failure));
        EXPECT_FALSE(connect(*ftp));
        const QStringList lines = ftp->error().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), c.error);
        // An empty detail means that the error is a single line: the program found the cause
        // itself. Otherwise there are exactly two lines, and the second holds the words of the
        // system or the TLS library, compared without regard to case because only a piece of them
        // is known.
        if (c.detail.isEmpty()) {
            EXPECT_EQ(lines.size(), 1) << ftp->error().toStdString();
        } else {
            ASSERT_EQ(lines.size(), 2) << ftp->error().toStdString();
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Detall: "))) << lines[1].toStdString();
            EXPECT_TRUE(lines[1].contains(c.detail, Qt::CaseInsensitive)) << lines[1].toStdString();
            EXPECT_FALSE(lines[1].contains(QStringLiteral("error:"))) << lines[1].toStdString();
        }
        EXPECT_EQ(server().commands(), before);
    }
}

TEST_F(FtpClient, SilentServerGivesFalseWithinTheLimit)
{
    test::LoopbackListener silent;
    ASSERT_TRUE(silent.listening());
    // The two limits differ so that the message shows which one acted: "1 s" is the connection
    // limit, which must also cover a server that lets the client in and then says nothing.
    auto ftp = client({.connectSeconds = 1, .stallSeconds = 2});
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(ftp->OpenConnection(QStringLiteral("127.0.0.1:%1").arg(silent.port()), FtpServer::kUser,
                                     FtpServer::kPassword));
    // Within the limit and a wide margin for a busy machine.
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_TRUE(ftp->error().startsWith(QStringLiteral("El servidor d'actualitzacions no ha respost en 1 s.\nDetall: ")))
        << ftp->error().toStdString();
}

// The commands the server received since it had received first of them, cut
// into one list per login (each starting with its AUTH).
std::vector<QStringList> loginsSince(qsizetype first)
{
    std::vector<QStringList> logins;
    for (const QString& verb : server().commands().mid(first)) {
        // AUTH, USER, QUIT, AUTH, USER becomes two lists, of three verbs and two. The empty() test
        // opens a list for verbs that come before any AUTH, since back() must not be called on an
        // empty vector.
        if (verb == QStringLiteral("AUTH") || logins.empty())
            logins.emplace_back();
        logins.back() << verb;
    }
    return logins;
}

// The update window's requests: the signature, then the package on a connection
// of its own; each file's size and then its body over one TLS login, protected
// data connections, and the login ended afterwards.
TEST_F(FtpClient, UpdateRequestsAskTheSizeAndTheBodyOverOneTlsLoginPerFile)
{
    const std::pair<QString, QByteArray> files[] = {
        {QStringLiteral("paquet.exe.sig"), randomBytes(64)},
        {QStringLiteral("paquet.exe"), randomBytes(2000003)},
    };
    for (const auto& [name, bytes] : files)
        server().put(kFolder + QLatin1Char('/') + name, bytes);
    // Besides giving a clean start for the counts, this makes sure that earlier logins have ended,
    // so that no late command of theirs falls into the part of the record examined below.
    ASSERT_EQ(server().openConnections(0), 0);
    const qsizetype first = server().commands().size();
    auto ftp = client();
    for (const auto& [name, bytes] : files) {
        // The same client connects again for the second file, because the first download closed
        // the connection.
        ASSERT_TRUE(connect(*ftp)) << ftp->error().toStdString();
        ASSERT_TRUE(ftp->SetFTPDirectory(kFolder)) << ftp->error().toStdString();
        QString local = folder.file(name);
        QString remote = name;
        ASSERT_TRUE(ftp->FTPDownloadFile(local, remote)) << name.toStdString() << ": " << ftp->error().toStdString();
        EXPECT_TRUE(readFile(local) == bytes) << name.toStdString();
    }
    EXPECT_EQ(server().openConnections(0), 0);

    const std::vector<QStringList> logins = loginsSince(first);
    ASSERT_EQ(logins.size(), 2u);
    for (const QStringList& verbs : logins) {
        const std::string seen = verbs.join(u' ').toStdString();
        EXPECT_EQ(verbs.count(QStringLiteral("USER")), 1) << seen;
        EXPECT_EQ(verbs.count(QStringLiteral("SIZE")), 1) << seen;
        EXPECT_EQ(verbs.count(QStringLiteral("RETR")), 1) << seen;
        // Either passive command will do. indexOf gives -1 for an absent one, so max picks the one
        // that was sent, or the later of the two if EPSV was followed by PASV. With neither it is
        // -1, and the comparison with SIZE below fails.
        const qsizetype passive = std::max(verbs.indexOf(QStringLiteral("EPSV")), verbs.indexOf(QStringLiteral("PASV")));
        // The chain reads USER < PROT < SIZE < passive < RETR: data protection is agreed before
        // anything opens a data connection. A missing verb has index -1, so it fails the
        // comparison in which it stands on the right.
        EXPECT_LT(verbs.indexOf(QStringLiteral("USER")), verbs.indexOf(QStringLiteral("PROT"))) << seen;
        EXPECT_LT(verbs.indexOf(QStringLiteral("PROT")), verbs.indexOf(QStringLiteral("SIZE"))) << seen;
        EXPECT_LT(verbs.indexOf(QStringLiteral("SIZE")), passive) << seen;
        EXPECT_LT(passive, verbs.indexOf(QStringLiteral("RETR"))) << seen;
        EXPECT_EQ(verbs.last(), QStringLiteral("QUIT")) << seen;
    }
}

// The window's cancel at any point of the update's requests: the run stops there
// with the cancel's message, no package is left, no connection stays open, and
// the next run gets both files.
TEST_F(FtpClient, ACancelStopsTheUpdateRequestsWhereverItComesAndTheNextRunGoesThrough)
{
    const QString signature = QStringLiteral("cancel.exe.sig");
    const QString package = QStringLiteral("cancel.exe");
    const QByteArray signatureBytes = randomBytes(64);
    const QByteArray packageBytes = randomBytes(3000000);
    server().put(kFolder + QLatin1Char('/') + signature, signatureBytes);
    server().put(kFolder + QLatin1Char('/') + package, packageBytes);
    // The first case waits for a Catalan status text, so it would never cancel in another
    // language.
    gIdioma = QStringLiteral("cat");

    struct Case
    {
        const char* when;
        // Cancels on this status text of the given file's download...
        QString file;
        QString status;
        // ...or once that many of its bytes have arrived.
        qint64 bytes;
        // The run stops in this file's download.
        QString failsAt;
    };
    // 64 is the full size of the signature, so that cancel comes with its last event: the
    // signature still completes, and the run stops at the package. 255 * 40 is 10,200, a block
    // boundary early in the package's 3,000,000 bytes. A value of -1 turns the byte trigger off.
    const Case cases[] = {
        {"before the signature's size", signature, QStringLiteral(" Comprovant mida ..."), -1, signature},
        {"once the signature is in", signature, QString(), 64, package},
        {"in the package's bytes", package, QString(), 255 * 40, package},
    };
    for (const Case& c : cases) {
        // The good run at the end of each case leaves both files in place, and without this the
        // next case would find an old package and take it for a leftover of the cancelled run.
        QFile::remove(folder.file(signature));
        QFile::remove(folder.file(package));
        ASSERT_EQ(server().openConnections(0), 0) << c.when;
        auto ftp = client();
        QString current;
        qint64 lastBytes = 0;
        // Both callbacks look at current, which the loop below sets before it connects, so a text
        // or a byte count of the other file does not set off the cancel.
        ftp->events.EstatFTP = [&](const QString& text) {
            if (current == c.file && text == c.status)
                ftp->Cancel();
        };
        ftp->events.FileTransferProgress = [&](qint64 done, qint64) {
            lastBytes = done;
            if (current == c.file && c.bytes >= 0 && done >= c.bytes)
                ftp->Cancel();
        };
        QString failed;
        for (const QString& name : {signature, package}) {
            current = name;
            QString local = folder.file(name);
            QString remote = name;
            // The steps run in order and the first that fails ends the run, so a cancel counts
            // wherever it is noticed: in the connection, the folder change or the download.
            if (!connect(*ftp) || !ftp->SetFTPDirectory(kFolder) || !ftp->FTPDownloadFile(local, remote)) {
                failed = name;
                break;
            }
        }
        EXPECT_EQ(failed, c.failsAt) << c.when;
        EXPECT_EQ(ftp->error(), QStringLiteral("Descàrrega cancel·lada.")) << c.when;
        // Only the package is checked: in two of the cases the signature was complete before the
        // cancel took effect, and it may stay.
        EXPECT_FALSE(QFile::exists(folder.file(package))) << c.when;
        EXPECT_LT(lastBytes, packageBytes.size()) << c.when;
        // The client is destroyed before the connections are counted, so one that it still held
        // would be closed and only one it had lost track of would remain.
        ftp.reset();
        EXPECT_EQ(server().openConnections(0), 0) << c.when;

        // A new client stands for the next run, with no cancel of its own. It repeats the same
        // requests to show that the cancelled run left nothing on the server or on disk that gets
        // in the way.
        auto next = client();
        for (const auto& [name, bytes] : {std::pair{signature, signatureBytes}, std::pair{package, packageBytes}}) {
            QString local = folder.file(name);
            QString remote = name;
            ASSERT_TRUE(connect(*next) && next->SetFTPDirectory(kFolder) && next->FTPDownloadFile(local, remote))
                << c.when << ": " << next->error().toStdString();
            EXPECT_TRUE(readFile(local) == bytes) << c.when;
        }
    }
}

TEST_F(FtpClient, MalformedServerTextsAreRefused)
{
    // Among these are a port that is missing, one that is not a number and one above 65535. The
    // last two name the live server's own port, so they would find someone listening: they are
    // refused for the path or the user in the text and not because nobody answers.
    const QString texts[] = {
        QString(),
        QStringLiteral("127.0.0.1:"),
        QStringLiteral("127.0.0.1:abc"),
        QStringLiteral("127.0.0.1:70000"),
        QStringLiteral("127.0.0.1/VorluCat:%1").arg(server().port()),
        QStringLiteral("altre@127.0.0.1:%1").arg(server().port()),
    };
    for (const QString& text : texts) {
        auto ftp = client();
        EXPECT_FALSE(ftp->OpenConnection(text, FtpServer::kUser, FtpServer::kPassword)) << text.toStdString();
    }
}

} // namespace
