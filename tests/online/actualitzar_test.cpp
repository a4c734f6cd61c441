#include <gtest/gtest.h>

#include <functional>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "online/cFTP.h"
#include "online/gui/frmActualizar.h"
#include "online/mActualitzar.h"
#include "online/RutesOnline.h"
#include "shell/gui/MDIfrmMain.h"
#include "shell/gui/Windows.h"
#include "shell/mSystem.h"
#include "shell/mVariables.h"
#include "tests/support/FtpServer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using test::FtpServer;
using test::TempProgramFolder;

namespace {

const QString kPassword = QStringLiteral("Zp4tR8wq");
const QByteArray kOldProgram = "#!/bin/sh\necho old\n";
const QByteArray kNewProgram = "#!/bin/sh\necho new\n";
const QByteArray kOldReport = "old report";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Runs a tool of the system; its standard output, and its exit status in status.
QByteArray run(const QString& program, const QStringList& arguments, const QString& folder = {},
               int* status = nullptr)
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// An Ed25519 key pair made with openssl, as the README tells the maker to.
struct KeyPair
{
    QString privateKey; // PEM file
    QString publicHex;  // 64 hexadecimal digits

    void make(const QString& folder, const QString& name)
    {
        privateKey = folder + QLatin1Char('/') + name + QStringLiteral(".pem");
        int status = -1;
        run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                        QStringLiteral("ed25519"), QStringLiteral("-out"), privateKey},
            {}, &status);
        ASSERT_EQ(status, 0);
        const QByteArray der = run(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"),
                                                               privateKey, QStringLiteral("-pubout"),
                                                               QStringLiteral("-outform"), QStringLiteral("DER")});
        ASSERT_GE(der.size(), 32);
        publicHex = QString::fromLatin1(der.right(32).toHex());
    }

    QByteArray sign(const QByteArray& bytes, const QString& folder) const
    {
        const QString in = folder + QStringLiteral("/to-sign");
        const QString out = folder + QStringLiteral("/to-sign.sig");
        writeFile(in, bytes);
        int status = -1;
        run(QStringLiteral("openssl"),
            {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
             privateKey, QStringLiteral("-in"), in, QStringLiteral("-out"), out},
            {}, &status);
        EXPECT_EQ(status, 0);
        return readFile(out);
    }
};

// What the environment makes once: the server, the maker's key and another one.
FtpServer* gServer = nullptr;
QTemporaryDir* gKeys = nullptr;
KeyPair gMaker;
KeyPair gOther;

class UpdateEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        gKeys = new QTemporaryDir;
        gMaker.make(gKeys->path(), QStringLiteral("maker"));
        gOther.make(gKeys->path(), QStringLiteral("other"));
        gServer = new FtpServer;
        ASSERT_TRUE(gServer->start()) << "The FTP test server did not start: " << gServer->error().toStdString();
    }
    void TearDown() override
    {
        delete gServer;
        gServer = nullptr;
        delete gKeys;
        gKeys = nullptr;
    }
};
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new UpdateEnvironment);

FtpServer& server()
{
    return *gServer;
}

struct Entry
{
    QString path;
    QByteArray bytes;
    bool executable = false;
};

// A 7z package (under its ".exe" name) holding the entries, made with 7z itself.
QByteArray makePackage(const QList<Entry>& entries, const QString& password = kPassword,
                       const std::function<void(const QString&)>& extra = {})
{
    QTemporaryDir staging;
    QTemporaryDir output;
    for (const Entry& e : entries)
        writeFile(staging.filePath(e.path), e.bytes, e.executable);
    if (extra)
        extra(staging.path());
    const QStringList top =
        QDir(staging.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    const QString out = output.filePath(QStringLiteral("package.exe"));
    int status = -1;
    run(QStringLiteral("7z"),
        QStringList{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-p") + password,
                    QStringLiteral("-mhe=on"), out} +
            top,
        staging.path(), &status);
    EXPECT_EQ(status, 0);
    return readFile(out);
}

// The package of a new version: the executable, a replaced report and a new one
// in a new folder.
QByteArray newVersion()
{
    return makePackage({{QStringLiteral("vorlu"), kNewProgram, true},
                        {QStringLiteral("rpt/x.rpt"), QByteArrayLiteral("new report")},
                        {QStringLiteral("plantilles/nova.rpt"), QByteArrayLiteral("added")}});
}

// Every file and folder under root: a file by its relative path with its bytes
// (and "*" after the path when executable), a folder with "/" after it.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isDir() && !info.isSymLink())
            all.insert(relative + QLatin1Char('/'), {});
        else
            all.insert(relative + (info.isExecutable() ? QStringLiteral("*") : QString()), readFile(path));
    }
    return all;
}

QString uniqueFolder()
{
    static int n = 0;
    return QStringLiteral("carpeta%1").arg(++n);
}

// Puts a package and its signature into a remote folder of the server.
void publish(const QString& remote, const QString& name, const QByteArray& package, const QByteArray& signature)
{
    if (!package.isNull())
        server().put(remote + QLatin1Char('/') + name, package);
    if (!signature.isNull())
        server().put(remote + QLatin1Char('/') + name + QStringLiteral(".sig"), signature);
}

class Update : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server().port(), 0);
        saved = {gFtpRuta, gFtpUsuario, gFtpPassword};
        savedEdition = gEsBal;
        login(FtpServer::kUser, FtpServer::kUser);
        prepare(folder);
    }
    void TearDown() override
    {
        gFtpRuta = saved[0];
        gFtpUsuario = saved[1];
        gFtpPassword = saved[2];
        gEsBal = savedEdition;
    }

    // The update server's two alternatives: the same server, these two users.
    static void login(const QString& first, const QString& second)
    {
        gFtpRuta = {server().address(), server().address()};
        gFtpUsuario = {first, second};
        gFtpPassword = {FtpServer::kPassword, FtpServer::kPassword};
    }

    static void setting(const TempProgramFolder& f, const QString& key, const QString& value)
    {
        EscriureIni(f.file(QStringLiteral("vorlu.ini")), QStringLiteral("CONFIGURACION"), key, value);
    }

    // An installed program: the old executable, a report, the extractor of the
    // build's program folder and the settings.
    static void prepare(const TempProgramFolder& f)
    {
        writeFile(f.file(QStringLiteral("vorlu")), kOldProgram, true);
        writeFile(f.file(QStringLiteral("rpt/x.rpt")), kOldReport);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/kmodcomp"), f.file(QStringLiteral("kmodcomp"))));
        setting(f, QStringLiteral("FtpCertificados"), server().caFile());
        setting(f, QStringLiteral("ClavePublica"), gMaker.publicHex);
        setting(f, QStringLiteral("ClaveArchivo"), kPassword);
    }

    static qint16 update(const QString& remote, const QString& package = QStringLiteral("actVorluCat.exe"))
    {
        cFTP ftp;
        return ActualitzarPrograma(QStringLiteral("vorlu"), package, kPassword, remote, ftp);
    }

    static QByteArray sign(const QByteArray& package, const KeyPair& key = gMaker)
    {
        return key.sign(package, gKeys->path());
    }

    TempProgramFolder folder;
    std::array<DuesAlternatives, 3> saved;
    QString savedEdition;
};

TEST_F(Update, PutsTheNewVersionInPlaceAndKeepsTheOldExecutableAsBackup)
{
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    // An earlier package and signature are replaced, not reused.
    writeFile(folder.file(QStringLiteral("actVorluCat.exe")), "an earlier package");
    writeFile(folder.file(QStringLiteral("actVorluCat.exe.sig")), "an earlier signature");

    EXPECT_EQ(update(remote), 0);

    QMap<QString, QByteArray> expected = {
        {QStringLiteral("vorlu*"), kNewProgram},
        {QStringLiteral("Backup.exe*"), kOldProgram},
        {QStringLiteral("kmodcomp*"), readFile(QStringLiteral(VORLU_PROGRAM_DIR "/kmodcomp"))},
        {QStringLiteral("vorlu.ini"), readFile(folder.file(QStringLiteral("vorlu.ini")))},
        {QStringLiteral("rpt/"), {}},
        {QStringLiteral("rpt/x.rpt"), QByteArrayLiteral("new report")},
        {QStringLiteral("plantilles/"), {}},
        {QStringLiteral("plantilles/nova.rpt"), QByteArrayLiteral("added")},
    };
    EXPECT_EQ(snapshot(folder.path()), expected);
}

TEST_F(Update, GoesOnThroughTheSecondAlternativeWhenTheFirstIsRefused)
{
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    login(QStringLiteral("ningu"), FtpServer::kUser);

    EXPECT_EQ(update(remote), 0);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kNewProgram);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("Backup.exe"))), kOldProgram);
}

// Every failure leaves the program folder exactly as it was.
TEST_F(Update, AFailedUpdateLeavesEveryFileAsItWas)
{
    struct Case
    {
        const char* name;
        // Prepares the server and the program folder; gives the remote folder.
        std::function<QString(const TempProgramFolder&)> arrange;
    };
    const auto published = [](const QByteArray& package, const QByteArray& signature) {
        const QString remote = uniqueFolder();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, signature);
        return remote;
    };
    const auto signedNewVersion = [&] {
        const QByteArray package = newVersion();
        return published(package, sign(package));
    };
    const Case cases[] = {
        {"both alternatives refused",
         [&](const TempProgramFolder&) {
             login(QStringLiteral("ningu"), QStringLiteral("tampoc"));
             return signedNewVersion();
         }},
        {"no remote folder", [](const TempProgramFolder&) { return QStringLiteral("NoExisteix"); }},
        {"no package",
         [&](const TempProgramFolder&) { return published({}, sign(newVersion())); }},
        {"no signature", [&](const TempProgramFolder&) { return published(newVersion(), {}); }},
        {"signature of another key",
         [&](const TempProgramFolder&) {
             const QByteArray package = newVersion();
             return published(package, sign(package, gOther));
         }},
        {"package changed after signing",
         [&](const TempProgramFolder&) {
             QByteArray package = newVersion();
             const QByteArray signature = sign(package);
             package[package.size() / 2] = char(package[package.size() / 2] ^ 0x01);
             return published(package, signature);
         }},
        {"signature cut short",
         [&](const TempProgramFolder&) {
             const QByteArray package = newVersion();
             return published(package, sign(package).left(63));
         }},
        {"no key",
         [&](const TempProgramFolder& f) {
             setting(f, QStringLiteral("ClavePublica"), QString());
             return signedNewVersion();
         }},
        {"malformed key",
         [&](const TempProgramFolder& f) {
             setting(f, QStringLiteral("ClavePublica"), gMaker.publicHex.left(62) + QStringLiteral("zz"));
             return signedNewVersion();
         }},
        {"no extractor",
         [&](const TempProgramFolder& f) {
             QFile::remove(f.file(QStringLiteral("kmodcomp")));
             return signedNewVersion();
         }},
        {"another archive password",
         [&](const TempProgramFolder&) {
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true}},
                                                    QStringLiteral("altra-cl"));
             return published(package, sign(package));
         }},
        {"a package without the executable",
         [&](const TempProgramFolder&) {
             const QByteArray package =
                 makePackage({{QStringLiteral("rpt/x.rpt"), QByteArrayLiteral("new report")},
                              {QStringLiteral("plantilles/nova.rpt"), QByteArrayLiteral("added")}});
             return published(package, sign(package));
         }},
        {"an extractor that writes the executable and fails",
         [&](const TempProgramFolder& f) {
             writeFile(f.file(QStringLiteral("kmodcomp")),
                       "#!/bin/sh\n"
                       "if [ \"$1\" = l ]; then exec 7z \"$@\"; fi\n"
                       "echo partial > vorlu\n"
                       "echo partial > rpt/x.rpt\n"
                       "mkdir -p plantilles && echo partial > plantilles/nova.rpt\n"
                       "exit 2\n",
                       true);
             return signedNewVersion();
         }},
        {"the executable cannot be set aside",
         [&](const TempProgramFolder& f) {
             writeFile(f.file(QStringLiteral("Backup.exe/dins.txt")), "kept");
             return signedNewVersion();
         }},
        {"a link in the package",
         [&](const TempProgramFolder&) {
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true}}, kPassword,
                                                    [](const QString& staging) {
                                                        QFile::link(QStringLiteral("/tmp"), staging + QStringLiteral("/rpt"));
                                                    });
             return published(package, sign(package));
         }},
        {"a package named Backup.exe inside",
         [&](const TempProgramFolder&) {
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                                     {QStringLiteral("Backup.exe"), QByteArrayLiteral("x")}});
             return published(package, sign(package));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder f;
        prepare(f);
        login(FtpServer::kUser, FtpServer::kUser);
        const QString remote = c.arrange(f);
        const QMap<QString, QByteArray> before = snapshot(f.path());
        ASSERT_TRUE(before.contains(QStringLiteral("vorlu*")));

        EXPECT_EQ(update(remote), -1);
        EXPECT_EQ(snapshot(f.path()), before);
    }
}

TEST_F(Update, EditionsFetchTheirOwnPackageFromTheirOwnFolder)
{
    EXPECT_EQ(paquetEdicio(QStringLiteral("1")).carpeta, QStringLiteral("VorluBalear"));
    EXPECT_EQ(paquetEdicio(QStringLiteral("1")).paquet, QStringLiteral("actVorluBalear.exe"));
    for (const QString& esBal : {QString(), QStringLiteral("0"), QStringLiteral("2")}) {
        EXPECT_EQ(paquetEdicio(esBal).carpeta, QStringLiteral("VorluCat"));
        EXPECT_EQ(paquetEdicio(esBal).paquet, QStringLiteral("actVorluCat.exe"));
    }
}

TEST(UpdatePackage, ListingGivesEntriesFoldersAndLinks)
{
    // The extractor's technical listing of a package with a folder, a link and files.
    const QByteArray listing = "Path = rpt\n"
                               "Size = 0\n"
                               "Attributes = D drwxr-xr-x\n"
                               "CRC = \n"
                               "\n"
                               "Path = lnk\n"
                               "Size = 4\n"
                               "Attributes = A lrwxrwxrwx\n"
                               "\n"
                               "Path = rpt/x.rpt\n"
                               "Attributes = A -rw-r--r--\n"
                               "\n"
                               "Path = vorlu\r\n"
                               "Attributes = A -rwxr-xr-x\r\n"
                               "\r\n"
                               "Path = sistema\n"
                               "Folder = +\n"
                               "\n"
                               "Path = windows\n"
                               "Attributes = D\n";
    const QList<EntradaPaquet> entries = LlegirLlistaPaquet(listing);
    ASSERT_EQ(entries.size(), 6);
    const struct
    {
        const char* path;
        bool folder;
        bool link;
    } expected[] = {{"rpt", true, false},   {"lnk", false, true},    {"rpt/x.rpt", false, false},
                    {"vorlu", false, false}, {"sistema", true, false}, {"windows", true, false}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(entries[i].cami, QLatin1String(expected[i].path)) << i;
        EXPECT_EQ(entries[i].carpeta, expected[i].folder) << i;
        EXPECT_EQ(entries[i].enllac, expected[i].link) << i;
    }
}

TEST(UpdatePackage, OnlyPathsInsideTheFolderAreAccepted)
{
    const struct
    {
        const char* path;
        bool inside;
    } cases[] = {
        {"vorlu", true},          {"rpt/x.rpt", true},   {"a/./b", true},     {"..x/y", true},
        {"", false},              {"/etc/passwd", false}, {"../fora", false}, {"rpt/../../fora", false},
        {"rpt\\..\\fora", false}, {"..", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CamiDinsCarpeta(QString::fromLatin1(c.path)), c.inside) << c.path;
}

TEST(UpdatePackage, CommandLinesOfTheExtractor)
{
    EXPECT_EQ(OrdreExtreure(QStringLiteral("abcdefgh"), QStringLiteral("actVorluCat.exe")),
              QStringLiteral("kmodcomp x -pabcdefgh -r -y actVorluCat.exe"));
}

// --- The window ---

class UpdateWindow : public Update
{
protected:
    void SetUp() override
    {
        Update::SetUp();
        internet(true);
        setFiPrograma([this] { ++ends; });
        window = new frmActualizar;
        window->show();
    }
    void TearDown() override
    {
        setFiPrograma({});
        delete window;
        Update::TearDown();
    }
    void internet(bool reachable)
    {
        const quint16 port = reachable ? listener.port() : 1;
        setting(folder, QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(port));
    }

    test::ScriptedDialogs dialogs;
    test::LoopbackListener listener;
    frmActualizar* window = nullptr;
    int ends = 0;
};

TEST_F(UpdateWindow, WithoutInternetOnlyTellsTheUser)
{
    internet(false);
    const int commands = server().commands().size();
    window->cmdIniciar->click();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Atenció, per poder actualitzar és necessari tenir conexió a Internet ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(server().commands().size(), commands);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
    EXPECT_EQ(ends, 0);
}

TEST_F(UpdateWindow, SuccessTellsTheUserAndEndsTheProgram)
{
    const QByteArray package = newVersion();
    publish(QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe"), package, sign(package));
    gEsBal = QStringLiteral("0");

    // While the update runs: "Iniciar" disabled, the window refuses to close.
    bool enabledDuring = true;
    bool closedDuring = true;
    QTimer::singleShot(0, window, [&] {
        enabledDuring = window->cmdIniciar->isEnabled();
        closedDuring = window->close();
        window->reject();
        closedDuring = closedDuring || !window->isVisible();
    });
    window->cmdIniciar->click();

    EXPECT_FALSE(enabledDuring);
    EXPECT_FALSE(closedDuring);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" Actualització finalitzada correctament ... "));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Actualització finalitzada correctament ...\nEs necessari tornar a executar "
                             "l'aplicació ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kNewProgram);
}

TEST_F(UpdateWindow, TheBalearicEditionFetchesItsOwnPackage)
{
    const QByteArray package = makePackage({{QStringLiteral("vorlu"), QByteArrayLiteral("balear"), true}});
    publish(QStringLiteral("VorluBalear"), QStringLiteral("actVorluBalear.exe"), package, sign(package));
    gEsBal = QStringLiteral("1");

    window->cmdIniciar->click();

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), QByteArrayLiteral("balear"));
}

TEST_F(UpdateWindow, FailureTellsTheUserAndLeavesTheWindowReadyAgain)
{
    login(QStringLiteral("ningu"), QStringLiteral("tampoc"));
    window->cmdIniciar->click();

    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" ERROR! "));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Hi ha hagut errors en el procés ...\nTorni a executar l'actualització ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->cmdIniciar->isEnabled());

    window->cmdIniciar->click();
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
    // Closing works again once nothing runs.
    EXPECT_TRUE(window->close());
    window = nullptr; // deleted on close
}

TEST_F(UpdateWindow, PanelShowsTheCountsGroupedByThousands)
{
    window->mFTP_FileTransferProgress(1234567, 2000000);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 1.234.567 Bytes / 2.000.000 Bytes "));
    EXPECT_EQ(window->pb->maximum(), 2000000);
    EXPECT_EQ(window->pb->minimum(), 0);
    EXPECT_EQ(window->pb->value(), 1234567);

    // A count above the total: only the bar's range follows.
    window->mFTP_FileTransferProgress(1900000, 1500000);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 1.234.567 Bytes / 2.000.000 Bytes "));
    EXPECT_EQ(window->pb->maximum(), 1500000);
    EXPECT_EQ(window->pb->value(), 1234567);

    window->mFTP_FileTransferProgress(0, 999);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 0 Bytes / 999 Bytes "));

    window->mFTP_EstatFTP(QStringLiteral("Connectant"));
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral("Connectant"));
}

TEST_F(UpdateWindow, TheMainWindowOpensItWithTheEditionsHeading)
{
    registrarFrmActualizar();
    struct Restore
    {
        ~Restore()
        {
            setWindowFactory(QStringLiteral("frmActualizar"), {});
            setMainWindow(nullptr);
        }
    } restore;
    for (const QString& esBal : {QStringLiteral("0"), QStringLiteral("1")}) {
        gEsBal = esBal;
        MDIfrmMain mainWindow;
        setMainWindow(&mainWindow);
        QString heading;
        bool updateWindow = false;
        dialogs.onModal([&](QWidget* w) {
            updateWindow = dynamic_cast<frmActualizar*>(w) != nullptr;
            heading = w->findChild<QLabel*>(QStringLiteral("lblActu"))->text();
            return 0;
        });
        mainWindow.Toolbar1_ButtonClick(QStringLiteral("Actualitzar"));
        EXPECT_TRUE(updateWindow) << esBal.toStdString();
        EXPECT_EQ(heading, esBal == QLatin1String("1") ? QStringLiteral("ACTUALITZACIÓ VORLU BALEAR")
                                                       : QStringLiteral("ACTUALITZACIÓ VORLU CATALUNYA"))
            << esBal.toStdString();
    }
}

} // namespace
