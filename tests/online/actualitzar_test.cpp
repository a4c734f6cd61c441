/*
 * Exercises the update from the download to the start check against a real FTP server, real 7z
 * packages and openssl signatures. A typical test publishes a package and its signature in a
 * remote folder, runs the update on a temporary program folder and compares snapshots of that
 * folder, so an unexpected file shows as much as a lost one. The Update fixture sets the
 * connection globals and restores them; UpdateWindow adds the window, scripted dialogs and an
 * internet check on loopback. Tests that mount file systems run their body in a child process: the
 * DISABLED_ tests here are that child's side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/mount.h>
#include <unistd.h>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "online/cFTP.h"
#include "online/DiariActualitzacio.h"
#include "online/gui/frmActualizar.h"
#include "online/mActualitzar.h"
#include "online/PaquetActualitzacio.h"
#include "online/RitmeProgres.h"
#include "online/RutesOnline.h"
#include "platform/files/FileWriter.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/process/Process.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/online/PaquetsProva.h"
#include "tests/support/ArbresLlargs.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/FtpServer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ParaulesSistema.h"
#include "tests/support/ProcessProbes.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"
#include "widgets/FiPrograma.h"
#include "widgets/Windows.h"

using namespace vorlu;
using test::FtpServer;
using test::TempProgramFolder;

namespace {

const QString kPassword = test::kPackagePassword;
// Made while the program starts, before main(). Both are /bin/true with three bytes more, so
// either one runs and exits with 0, and a comparison of bytes tells which version a folder holds.
const QByteArray kOldProgram = test::oldProgram();
const QByteArray kNewProgram = test::newProgram();
using test::kOldReport;
using test::makePackage;
using test::newVersion;
using test::readFile;
using test::run;
using test::snapshot;

// ASSERT_TRUE returns from this helper only: the test is marked as failed but goes on after the
// call. Where the following steps would make no sense without the file, the tests call
// test::writeFile() inside an ASSERT of their own.
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    ASSERT_TRUE(test::writeFile(path, bytes, executable)) << path.toStdString();
}

// An Ed25519 key pair made with openssl, as the README tells the maker to.
struct KeyPair
{
    QString privateKey; // PEM file
    QString publicHex;  // 64 hexadecimal digits

    // Returns nothing because the ASSERT macros need a void function. After a failure publicHex
    // stays empty, and the error of openssl is what the test run shows first.
    void make(const QString& folder, const QString& name)
    {
        privateKey = folder + QLatin1Char('/') + name + QStringLiteral(".pem");
        int status = -1;
        run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                        QStringLiteral("ed25519"), QStringLiteral("-out"), privateKey},
            {}, &status);
        ASSERT_EQ(status, 0);
        // The DER form of an Ed25519 public key is a short fixed header followed by the 32 raw
        // bytes of the key, so the last 32 bytes are the key itself. As hexadecimal they give the
        // 64 digits that the setting ClavePublica takes.
        const QByteArray der = run(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"),
                                                               privateKey, QStringLiteral("-pubout"),
                                                               QStringLiteral("-outform"), QStringLiteral("DER")});
        ASSERT_GE(der.size(), 32);
        publicHex = QString::fromLatin1(der.right(32).toHex());
    }

    // An Ed25519 signature is the same for the same bytes: each is made once.
    QByteArray sign(const QByteArray& bytes, const QString& folder) const
    {
        // Shared by all key pairs, which is why the public key is part of the map's key: the same
        // package signed by gMaker and by gOther must give two different entries. The hash stands
        // in the key instead of the package, so the map does not hold whole packages.
        static QMap<QByteArray, QByteArray> made;
        const QByteArray key =
            publicHex.toLatin1() + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        if (const auto found = made.constFind(key); found != made.cend())
            return *found;
        // The two files have fixed names and are written again for each new signature, so two
        // signatures must not be made at the same time in one folder. openssl reads the bytes from
        // a file, as -rawin signs the message itself and not a digest made beforehand.
        const QString in = folder + QStringLiteral("/to-sign");
        const QString out = folder + QStringLiteral("/to-sign.sig");
        writeFile(in, bytes);
        int status = -1;
        run(QStringLiteral("openssl"),
            {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
             privateKey, QStringLiteral("-in"), in, QStringLiteral("-out"), out},
            {}, &status);
        EXPECT_EQ(status, 0);
        const QByteArray signature = readFile(out);
        // Only a signature that openssl made is kept; after a failure the next call with the same
        // bytes tries again.
        if (status == 0)
            made.insert(key, signature);
        return signature;
    }
};

// What the environment makes once: the maker's key and another one; and the
// server, started by the first test that asks for it (the journal's tests and
// their children need none).
FtpServer* gServer = nullptr;
// Tells a server that was never asked for from one whose start failed. Without it every test after
// a failed start would try again and make another FtpServer.
bool gServerTried = false;
QTemporaryDir* gKeys = nullptr;
KeyPair gMaker;
KeyPair gOther;

// Makes the two key pairs before the first test and takes down the server and the key folder after
// the last one. The server is not started here but in server(), so that a run which needs none
// does not pay for it.
class UpdateEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A child of the journal's tests needs no keys.
        if (qEnvironmentVariableIsSet("VORLU_PROVA_ATURAR"))
            return;
        gKeys = new QTemporaryDir;
        gMaker.make(gKeys->path(), QStringLiteral("maker"));
        gOther.make(gKeys->path(), QStringLiteral("other"));
    }
    // Goes back to the state before the first test, with gServerTried cleared too, so that a
    // repeated run in the same process starts a new server instead of using a deleted one.
    // Deleting a null pointer does nothing, which covers a run where no test asked for the server.
    void TearDown() override
    {
        delete gServer;
        gServer = nullptr;
        gServerTried = false;
        delete gKeys;
        gKeys = nullptr;
    }
};
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new UpdateEnvironment);

// The one server of the program; a start that fails is told once, and leaves
// its port 0 for every test that needs it.
FtpServer& server()
{
    // The flag is set before the start is tried, so a failure is reported once. The object is kept
    // even then, and the reference given back is valid either way; the fixture looks at the port
    // to learn whether the server is there.
    if (!gServerTried) {
        gServerTried = true;
        gServer = new FtpServer;
        if (!gServer->start())
            ADD_FAILURE() << "The FTP test server did not start: " << gServer->error().toStdString();
    }
    return *gServer;
}

// A shared library of this machine the test program has loaded, bytes and all:
// an ELF of this machine that is no program.
QByteArray sharedLibrary()
{
    for (const QByteArray& line : readFile(QStringLiteral("/proc/self/maps")).split('\n')) {
        // A line of the maps file ends with the path of the mapped file. The columns before it
        // hold no slash, so the first slash of the line is where the path begins.
        const qsizetype at = line.indexOf("/libstdc++.so");
        if (at > 0)
            return readFile(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    }
    ADD_FAILURE() << "no libstdc++ among the loaded libraries";
    return {};
}

// An extractor in the program folder that finds its output folder (-o) in $out,
// then runs the body.
void fakeExtractor(const TempProgramFolder& f, const QByteArray& body)
{
    // The listing command goes on to the real 7z, so the update gets a true list of the package
    // and reaches the unpacking, where the body takes over. With the argument -o.actualitzacio/nou
    // the loop leaves .actualitzacio/nou in $out. The body may call 7z "$@" itself when it wants
    // the files unpacked first.
    writeFile(f.file(QStringLiteral("kmodcomp")),
              "#!/bin/sh\n"
              "for a in \"$@\"; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\n"
              "if [ \"$1\" = l ]; then exec 7z \"$@\"; fi\n" +
                  body,
              true);
}

QString uniqueFolder()
{
    // The server lives through the whole run, so each test or case publishes in a folder of its
    // own: carpeta1, carpeta2 and so on. A package of an earlier case can then not be found by a
    // later one that means to have none.
    static int n = 0;
    return QStringLiteral("carpeta%1").arg(++n);
}

// Puts a package and its signature into a remote folder of the server.
void publish(const QString& remote, const QString& name, const QByteArray& package, const QByteArray& signature)
{
    // Null and empty differ here: a default QByteArray leaves the file out, which is how the cases
    // without a package or without a signature are made, while an empty but not null one would be
    // put as a file of no bytes.
    if (!package.isNull())
        server().put(remote + QLatin1Char('/') + name, package);
    if (!signature.isNull())
        server().put(remote + QLatin1Char('/') + name + QStringLiteral(".sig"), signature);
}

// Gives each test an installed old version in a temporary program folder and the connection
// globals pointing to the test server. What a test does to those globals or to gEsBal is undone in
// TearDown(), so no test depends on the one before it. The helpers are static because they work on
// the globals or on the folder they are given, not on the fixture's own one.
class Update : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A server that did not start has port 0. The fatal failure here keeps the test's body
        // from running, so each test that needs the server fails at this point instead of in the
        // middle of a download.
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
        // Both alternatives lead to one address, so the users alone decide which of them is
        // accepted: a name the server does not know makes that alternative fail, and the other one
        // can still succeed.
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
        // The settings are written after the old version, into the same folder. Three of them are
        // needed for a sound update: the certificate file for the server's connection, the public
        // key that checks the signature and the password of the archive. Cases that want a failure
        // change one of them afterwards.
        ASSERT_TRUE(test::installOldVersion(f.path()));
        setting(f, QStringLiteral("FtpCertificados"), server().caFile());
        setting(f, QStringLiteral("ClavePublica"), gMaker.publicHex);
        setting(f, QStringLiteral("ClaveArchivo"), kPassword);
    }

    // Runs a whole update as a program would, with a new cFTP each time, so that nothing of one
    // connection passes to the next. It takes no folder: the update works on the current program
    // folder. The result is 0 when the new version went in and -1 when it did not, with the cause
    // in informe where one is given.
    static qint16 update(const QString& remote, InformeActualitzacio* informe = nullptr,
                         const QString& password = kPassword)
    {
        cFTP ftp;
        return ActualitzarPrograma(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), password, remote, ftp,
                                   informe);
    }

    // Signs with the maker's key unless told otherwise. The files that openssl needs go to the key
    // folder and not to the program folder, where they would show up in the snapshots.
    static QByteArray sign(const QByteArray& package, const KeyPair& key = gMaker)
    {
        return key.sign(package, gKeys->path());
    }

    TempProgramFolder folder;
    // The address, user and password pairs, in that order; TearDown() puts them back by the same
    // positions.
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

    // The comparison is of the whole folder, so it also proves what is not there: neither the
    // package, its signature nor the folder .actualitzacio may remain. The star after a name asks
    // for the execute bit, on the new program as on the backup. The settings are read again here,
    // so their entry shows only that the file is still there and not executable.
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
    // The first alternative has a user the server refuses and the second a good one; a result of 0
    // therefore needs the update to have gone on to the second.
    login(QStringLiteral("ningu"), FtpServer::kUser);

    EXPECT_EQ(update(remote), 0);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kNewProgram);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("Backup.exe"))), kOldProgram);
}

// Every failure leaves the program folder exactly as it was.
// A program folder shared through ACL entries: the program and the reports an
// update puts in place keep every entry, so the user of one still runs the
// program and reads the reports.
TEST_F(Update, TheFilesPutInPlaceKeepTheirAclEntries)
{
    if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        GTEST_SKIP() << "setfacl and getfacl (package acl) are not installed";
    // The ids are asked for as numbers and the header with the file's name is left out, so the
    // text holds the entries alone. It can then be compared as a whole before and after the
    // update.
    const auto acl = [](const QString& path) {
        QProcess p;
        p.start(QStringLiteral("getfacl"), {QStringLiteral("-n"), QStringLiteral("--omit-header"),
                                            QStringLiteral("--absolute-names"), path});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    };
    const QStringList shared = {folder.file(QStringLiteral("vorlu")),
                                folder.file(QStringLiteral("rpt/x.rpt"))};
    for (const QString& file : shared)
        ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"),
                                    {QStringLiteral("-m"), QStringLiteral("u:65534:rx"), file}),
                  0);
    const QByteArray program = acl(shared[0]);
    const QByteArray report = acl(shared[1]);
    // Shows that the entry was really set and is effective before the update runs. On a file
    // system that dropped it, the comparisons below would hold with nothing to keep.
    ASSERT_TRUE(program.contains("user:65534:r-x")) << program.constData();
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));

    EXPECT_EQ(update(remote), 0);
    EXPECT_EQ(readFile(shared[0]), kNewProgram);
    EXPECT_EQ(acl(shared[0]), program);
    EXPECT_EQ(readFile(shared[1]), QByteArrayLiteral("new report"));
    EXPECT_EQ(acl(shared[1]), report);
}

TEST_F(Update, AFailedUpdateLeavesEveryFileAsItWas)
{
    // One way to make an update fail. arrange changes the server's side, the program folder or
    // both, and gives the remote folder to update from. Where error is empty the test asks just
    // for some reason; where it is filled, the whole text has to match.
    struct Case
    {
        const char* name;
        // Prepares the server and the program folder; gives the remote folder.
        std::function<QString(const TempProgramFolder&)> arrange;
        QString error = {}; // the reason, where the case names it
    };
    const auto published = [](const QByteArray& package, const QByteArray& signature) {
        const QString remote = uniqueFolder();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, signature);
        return remote;
    };
    // For the cases where the package itself is good and something around it is not: the signature
    // is right, so the failure has to come from what the case changed.
    const auto signedNewVersion = [&] {
        const QByteArray package = newVersion();
        return published(package, sign(package));
    };
    // For the cases where the contents are at fault. The package is signed with the maker's key,
    // so the signature check passes and the entries are what stops the update.
    const auto signedPackage = [&](const QList<test::PackageEntry>& entries) {
        const QByteArray package = makePackage(entries);
        return published(package, sign(package));
    };
    const Case cases[] = {
        {"both alternatives refused",
         [&](const TempProgramFolder&) {
             // The loop logs in with good users before it calls arrange, so this change of users
             // holds for the update of this case and is undone before the next one.
             login(QStringLiteral("ningu"), QStringLiteral("tampoc"));
             return signedNewVersion();
         }},
        {"no remote folder", [](const TempProgramFolder&) { return QStringLiteral("NoExisteix"); }},
        {"no package", [&](const TempProgramFolder&) { return published({}, sign(newVersion())); }},
        {"no signature", [&](const TempProgramFolder&) { return published(newVersion(), {}); }},
        {"signature of another key",
         [&](const TempProgramFolder&) {
             const QByteArray package = newVersion();
             return published(package, sign(package, gOther));
         }},
        {"package changed after signing",
         [&](const TempProgramFolder&) {
             QByteArray package = newVersion();
             // Signed first and changed afterwards: one bit in the middle of the package is
             // flipped, so the size stays the same and the signature alone can tell.
             const QByteArray signature = sign(package);
             package[package.size() / 2] = char(package[package.size() / 2] ^ 0x01);
             return published(package, signature);
         }},
        {"signature cut short",
         [&](const TempProgramFolder&) {
             const QByteArray package = newVersion();
             // An Ed25519 signature has 64 bytes, so this one lacks its last byte and all the
             // others are right.
             return published(package, sign(package).left(63));
         }},
        {"no key",
         [&](const TempProgramFolder& f) {
             setting(f, QStringLiteral("ClavePublica"), QString());
             return signedNewVersion();
         }},
        {"malformed key",
         [&](const TempProgramFolder& f) {
             // Still 64 characters long, but the last two are not hexadecimal digits, so a check
             // of the length alone would accept it.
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
        {"an extractor that writes part of the package and fails",
         [&](const TempProgramFolder& f) {
             // Leaves a broken program and a broken report in the output folder before it ends
             // with 2. If the update moved files into place without looking at the exit status,
             // the snapshot would show them.
             fakeExtractor(f, "mkdir -p \"$out/rpt\"\n"
                              "echo partial > \"$out/vorlu\"\n"
                              "echo partial > \"$out/rpt/x.rpt\"\n"
                              "exit 2\n");
             return signedNewVersion();
         }},
        {"an extractor killed while it unpacks",
         [&](const TempProgramFolder& f) {
             // 7z unpacks everything and then the shell kills itself, so the files are complete
             // while the extractor ended by a signal. The update has to fail on how the process
             // ended, as the files would look right.
             fakeExtractor(f, "7z \"$@\" > /dev/null\nkill -9 $$\n");
             return signedNewVersion();
         }},
        {"an extractor that writes more than the package lists",
         [&](const TempProgramFolder& f) {
             // This extractor ends well, and the extra file is the single thing wrong: what was
             // unpacked has to be compared with the listing, not just the exit status.
             fakeExtractor(f, "7z \"$@\" > /dev/null\necho extra > \"$out/rpt/extra.rpt\"\n");
             return signedNewVersion();
         }},
        {"an entry whose name holds a newline",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("rpt/a\nb.rpt"), QByteArrayLiteral("x")}});
         }},
        {"an entry whose name holds a bell",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("rpt/b\a.rpt"), QByteArrayLiteral("x")}});
         }},
        {"a new executable without its execute bit",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, false}});
         }},
        {"a new executable for another machine",
         [&](const TempProgramFolder&) {
             // On an x86-64 machine that byte is 62 and becomes 63. The rest of the file is a good
             // program with its execute bit, so the machine in the header is the one reason to
             // refuse it.
             QByteArray other = kNewProgram;
             other[18] = char(other[18] ^ 0x01); // the ELF header's machine
             return signedPackage({{QStringLiteral("vorlu"), other, true}});
         }},
        {"a new executable that is a script",
         [&](const TempProgramFolder&) {
             // The script would run and end with 0, so a start check alone would take it; the test
             // expects an executable that is no ELF to be refused.
             return signedPackage({{QStringLiteral("vorlu"), QByteArrayLiteral("#!/bin/sh\necho new\n"), true}});
         }},
        {"a file where the program has a folder",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("rpt"), QByteArrayLiteral("x")}});
         }},
        {"a folder where the program has a file",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("kmodcomp/x"), QByteArrayLiteral("x")}});
         },
         QStringLiteral(
             "El paquet no encaixa amb la carpeta del programa: «kmodcomp» no és una carpeta, i el paquet "
             "hi porta una carpeta.")},
        {"a link where the program has a file of the package",
         [&](const TempProgramFolder& f) {
             // QFile::link() does not replace an existing file, so the report is removed first.
             // The link leads to the extractor: an update that wrote through it would change
             // kmodcomp, and the snapshot would show it.
             QFile::remove(f.file(QStringLiteral("rpt/x.rpt")));
             QFile::link(f.file(QStringLiteral("kmodcomp")), f.file(QStringLiteral("rpt/x.rpt")));
             return signedNewVersion();
         },
         QStringLiteral(
             "El paquet no encaixa amb la carpeta del programa: «rpt/x.rpt» és un enllaç simbòlic, i no "
             "se substitueix a través d'ell.")},
        {"a link where the program has a folder of the package",
         [&](const TempProgramFolder& f) {
             QDir().mkpath(f.file(QStringLiteral("altres/plantilles")));
             QFile::link(f.file(QStringLiteral("altres/plantilles")), f.file(QStringLiteral("plantilles")));
             return signedNewVersion();
         },
         QStringLiteral(
             "El paquet no encaixa amb la carpeta del programa: «plantilles» és un enllaç simbòlic, i el "
             "paquet no hi escriu a través d'ell.")},
        {"a folder where the package has a file",
         [&](const TempProgramFolder& f) {
             QDir().mkpath(f.file(QStringLiteral("plantilles/nova.rpt")));
             return signedNewVersion();
         },
         QStringLiteral(
             "El paquet no encaixa amb la carpeta del programa: «plantilles/nova.rpt» és una carpeta, i el "
             "paquet hi porta un fitxer.")},
        {"the executable cannot be set aside",
         [&](const TempProgramFolder& f) {
             // Writing this file makes Backup.exe a folder that is not empty. The old program
             // cannot be renamed over it, so the update fails at the point where it sets the
             // executable aside.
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
        {"a new executable that is a shared library",
         [&](const TempProgramFolder&) {
             // Passes the look at the ELF header's machine, as the library comes from this very
             // computer, and has its execute bit. What it is not is a program.
             return signedPackage({{QStringLiteral("vorlu"), sharedLibrary(), true}});
         }},
        {"a new executable that fails its start check",
         [&](const TempProgramFolder&) {
             // /bin/false is a sound program for this machine, which ends with a status other than
             // 0. It passes the checks of the file itself and fails when it is run.
             return signedPackage({{QStringLiteral("vorlu"), readFile(QStringLiteral("/bin/false")) + "new", true}});
         }},
        {"a pipe in the package",
         [&](const TempProgramFolder&) {
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true}}, kPassword,
                                                    [](const QString& staging) {
                                                        run(QStringLiteral("mkfifo"), {staging + QStringLiteral("/tub")});
                                                    });
             return published(package, sign(package));
         }},
        {"a package named Backup.exe inside",
         [&](const TempProgramFolder&) {
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                                     {QStringLiteral("Backup.exe"), QByteArrayLiteral("x")}});
             return published(package, sign(package));
         }},
        {"a file under a folder named as the old executable, in another case, without the folder's entry",
         [&](const TempProgramFolder&) {
             // Without folder entries the archive names only BACKUP.EXE/x, so the reserved name
             // never appears as an entry of its own. It has to be found as a step of a longer
             // path, and without regard to case.
             const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                                     {QStringLiteral("BACKUP.EXE/x"), QByteArrayLiteral("x")}},
                                                    kPassword, {}, false);
             return published(package, sign(package));
         },
         QStringLiteral("El paquet conté una entrada que no es pot instal·lar: «BACKUP.EXE/x».")},
        {"an entry whose name starts with a byte-order mark",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("\uFEFFa.rpt"), QByteArrayLiteral("x")}});
         },
         QStringLiteral("El paquet conté una entrada que no es pot instal·lar: «?a.rpt».")},
        {"an entry whose name turns right to left",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("a\u202Etxt.exe"), QByteArrayLiteral("x")}});
         },
         QStringLiteral("El paquet conté una entrada que no es pot instal·lar: «a?txt.exe».")},
        {"the package's own name inside a folder",
         [&](const TempProgramFolder&) {
             return signedPackage({{QStringLiteral("vorlu"), kNewProgram, true},
                                   {QStringLiteral("rpt/actvorlucat.exe"), QByteArrayLiteral("x")}});
         },
         QStringLiteral("El paquet conté una entrada que no es pot instal·lar: «rpt/actvorlucat.exe».")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program folder for each case, so that what one case leaves or spoils does not
        // reach the next. The login is set again too, as the first case changes it.
        TempProgramFolder f;
        prepare(f);
        login(FtpServer::kUser, FtpServer::kUser);
        const QString remote = c.arrange(f);
        // Taken after arrange(), which may itself change the folder: what counts is that the
        // update adds nothing to that. The check for the executable makes sure there is an old
        // version to lose, as two empty snapshots would also be equal.
        const QMap<QString, QByteArray> before = snapshot(f.path());
        ASSERT_TRUE(before.contains(QStringLiteral("vorlu*")));

        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), -1);
        EXPECT_EQ(snapshot(f.path()), before);
        EXPECT_NE(informe.fi, FiActualitzacio::Feta);
        EXPECT_FALSE(informe.error.isEmpty());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(informe.error, c.error);
        }
    }
}

// A file of the update that cannot be written, stays not in place while it is
// written, or cannot be read back: the user is told what failed and why (never a
// forged package), the system's words on a line without a number, and the
// program folder is as it was, without the package or its signature.
TEST_F(Update, AFileOfTheUpdateThatFailsIsToldByItsCauseAndLeavesEveryFileAsItWas)
{
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    const QString paquet = folder.file(QStringLiteral("actVorluCat.exe"));
    const QString download = QStringLiteral("No s'ha pogut descarregar actVorluCat.exe: ");
    const QString readBack = QStringLiteral("No s'ha pogut llegir el paquet descarregat %1: ").arg(paquet);
    const QString journal =
        QStringLiteral("No s'ha pogut escriure el diari de l'actualització «.actualitzacio/diari»: ");
    const QString flush = QStringLiteral("No s'ha pogut desar al disc el paquet desempaquetat: ");
    const QString full = QStringLiteral("no hi ha prou espai al disc.");
    const QString failing = QStringLiteral("el disc no s'ha pogut llegir o escriure.");
    using Step = FileWriter::Step;
    // Each row lets one step on one file fail with a given system error. The ending picks the file
    // by the end of its path, and the reason is the text expected before the detail line. The rows
    // go through the update in order: writing the package, reading it and its signature back,
    // unpacking and the journal.
    const struct
    {
        const char* name;
        const char* ending;
        Step step;
        int error;
        int writes;
        QString reason;
    } cases[] = {
        {"the disk fills as the package is closed", "/actVorluCat.exe", Step::Close, ENOSPC, 0,
         download + QStringLiteral("No s'ha pogut desar el fitxer %1: ").arg(paquet) + full},
        {"the program folder's disk unmounted during the download", "/actVorluCat.exe", Step::Lost, ENOENT, 0,
         download + QStringLiteral("No s'ha pogut desar el fitxer %1: ha desaparegut de la seva carpeta mentre "
                                   "s'escrivia (la carpeta s'ha mogut, esborrat o desmuntat).")
                        .arg(paquet)},
        {"reading the package back refused", "/actVorluCat.exe", Step::Open, EACCES, 0,
         readBack + QStringLiteral("no hi ha permís.")},
        {"reading the package back fails", "/actVorluCat.exe", Step::Read, EIO, 0, readBack + failing},
        {"reading the signature back fails", "/actVorluCat.exe.sig", Step::Read, EIO, 0,
         QStringLiteral("No s'ha pogut llegir la signatura descarregada %1.sig: ").arg(paquet) + failing},
        {"no room for the journal", "/diari.nou", Step::Create, ENOSPC, 0, journal + full},
        {"the journal's flush fails", "/diari.nou", Step::Sync, EIO, 0, journal + failing},
        {"no room as the unpacked program is flushed", "/nou/vorlu", Step::Sync, ENOSPC, 0, flush + full},
        {"the unpacked program's flush fails", "/nou/vorlu", Step::Sync, EIO, 0, flush + failing},
    };
    // Taken once for all the rows. Each row has to leave the folder as it was, and so the next row
    // starts from the same state without a new folder.
    const auto before = snapshot(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The failing calls are given to this cFTP alone, and the object lives for one row. Each
        // row has its own, so a failure set for one file cannot strike in the next row.
        cFTP ftp({}, {},
                 test::failingFileCalls({.ending = QString::fromLatin1(c.ending),
                                         .step = c.step,
                                         .error = c.error,
                                         .writes = c.writes}));
        InformeActualitzacio informe;
        EXPECT_EQ(ActualitzarPrograma(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword, remote,
                                      ftp, &informe),
                  -1);
        EXPECT_EQ(informe.fi, FiActualitzacio::Error);
        EXPECT_EQ(informe.error,
                  c.reason + QStringLiteral("\nDetall: ") + test::paraulesSistema(c.error));
        EXPECT_FALSE(informe.error.contains(QStringLiteral("signatura del paquet")));
        EXPECT_EQ(snapshot(folder.path()), before);
    }
}

// The administrator's update reads the key of the packages as a save of the
// settings would reach them: through another user's link at the settings'
// place, nothing is read (that user's key would pass that user's package), the
// update says why, and nothing is downloaded or changed.
TEST_F(Update, TheAdministratorsUpdateReadsNoKeyThroughAnotherUsersLink)
{
    // Giving the link to another user needs the rights of root, and the rule tested is the
    // administrator's.
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need a test run by the administrator";
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    const QString elsewhere = folder.file(QStringLiteral("altre.ini"));
    // The settings are moved and a link put in their place, so they could still be read in full by
    // following it. That no key is found is therefore the update's choice and not the lack of a
    // file.
    ASSERT_TRUE(QFile::rename(ini, elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, ini));
    // lchown() changes the owner of the link itself; chown() would follow it and change the
    // settings file instead, and the link would still be root's.
    ASSERT_EQ(::lchown(QFile::encodeName(ini).constData(), 65534, 65534), 0);
    const auto before = snapshot(folder.path());
    // The server keeps the commands of the whole run, so the count before the update is compared
    // with the count after it: equal counts mean that nothing was asked of the server.
    const int commands = server().commands().size();

    InformeActualitzacio informe;
    EXPECT_EQ(update(remote, &informe), -1);
    EXPECT_EQ(informe.fi, FiActualitzacio::Error);
    EXPECT_EQ(informe.error,
              QStringLiteral("No s'ha pogut llegir el fitxer %1: passa per l'enllaç simbòlic '%1', "
                             "d'un altre usuari, i el programa no el segueix.")
                  .arg(ini));
    EXPECT_EQ(server().commands().size(), commands);
    EXPECT_EQ(snapshot(folder.path()), before);
}

// The program folder renamed away while the package arrives, or moved where no
// path reaches it (deeper than the system takes as one path, as a lazy unmount
// of its file system leaves it): the download stops at once and says why, and
// the folder where it went keeps neither the package nor its signature. So too
// when it goes once the last byte is written: the package cannot be read back.
TEST_F(Update, AProgramFolderRenamedDuringTheDownloadKeepsNoPackageWhereItWent)
{
    const QString remote = uniqueFolder();
    // The two megabytes at the end make the download last long enough for the folder to go in the
    // middle of it. They are signed with the rest, and this package never gets as far as being
    // unpacked.
    const QByteArray package = newVersion() + QByteArray(2 * 1024 * 1024, 'x');
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    QTemporaryDir scratch;
    const QString fons = scratch.filePath(QStringLiteral("fons"));
    const QString llarg = QString(250, QLatin1Char('n'));
    ASSERT_TRUE(test::ferArbreLlarg(fons, llarg, 20));
    // Twenty names of 250 letters, each with its slash, make 5,020 characters before the last
    // name, more than the 4,096 bytes Linux takes as one path. Reaching this place needs the
    // helpers, which get the folder at its top and the rest apart.
    const QString perduda = QString(llarg + QLatin1Char('/')).repeated(20) + QStringLiteral("programa");
    const QString moved = folder.path() + QStringLiteral("-mogut");
    // The two ways the folder can go. away moves it, back returns it for the next round, and
    // leftThere looks for an entry in the place where it went, which for the second way cannot be
    // asked for by a plain path.
    const struct
    {
        const char* name;
        std::function<bool()> away;
        std::function<bool()> back;
        std::function<bool(const QString&)> leftThere; // an entry of the folder where it went
    } cases[] = {
        {"renamed", [&] { return QDir().rename(folder.path(), moved); },
         [&] { return QDir().rename(moved, folder.path()); },
         [&](const QString& name) { return QFileInfo::exists(moved + QLatin1Char('/') + name); }},
        {"moved where no path reaches it", [&] { return test::moureDins(folder.path(), fons, perduda); },
         [&] { return test::moureFora(fons, perduda, folder.path()); },
         [&](const QString& name) { return test::existeix(fons, perduda + QLatin1Char('/') + name); }},
    };
    const QString paquet = folder.file(QStringLiteral("actVorluCat.exe"));
    for (const auto& c : cases) {
        for (const bool atTheEnd : {false, true}) {
            SCOPED_TRACE(c.name + std::string(atTheEnd ? ", once written" : ", while it arrives"));
            bool away = false;
            qint64 last = 0;
            // Called with the progress of each file. The total tells the package from its
            // signature, and the flag keeps the folder from being moved twice. For the first round
            // it goes at the first event of the package, for the second when all its bytes have
            // arrived.
            cFTP ftp({[&](qint64 current, qint64 total) {
                          last = current;
                          if (total == package.size() && !away && (!atTheEnd || current == total))
                              away = c.away();
                      },
                      {}});
            InformeActualitzacio informe;
            EXPECT_EQ(ActualitzarPrograma(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword,
                                          remote, ftp, &informe),
                      -1);
            // Without this the checks below could pass or fail for an update that never saw the
            // folder go.
            ASSERT_TRUE(away);
            if (atTheEnd) {
                EXPECT_EQ(informe.error,
                          QStringLiteral("No s'ha pogut llegir el paquet descarregat %1: el fitxer o la seva carpeta no "
                                         "hi és.\nDetall: ")
                                  .arg(paquet) +
                              test::paraulesSistema(ENOENT));
                EXPECT_EQ(last, package.size());
            } else {
                EXPECT_TRUE(informe.error.startsWith(
                    QStringLiteral(
                        "No s'ha pogut descarregar actVorluCat.exe: No s'ha pogut desar el fitxer %1: ha desaparegut")
                        .arg(paquet)))
                    << informe.error.toStdString();
                // Shows that the download was broken off early and did not run to its end before
                // the loss was noticed.
                EXPECT_LT(last, package.size() / 2);
            }
            EXPECT_FALSE(c.leftThere(QStringLiteral("actVorluCat.exe")));
            EXPECT_FALSE(c.leftThere(QStringLiteral("actVorluCat.exe.sig")));
            // The old program must be found by the same probe that did not find the package: this
            // proves that the probe looks in the right place.
            EXPECT_TRUE(c.leftThere(QStringLiteral("vorlu")));
            ASSERT_TRUE(c.back());
            EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
            EXPECT_FALSE(QFileInfo::exists(paquet));
        }
    }
}

// What an earlier update left in its folder, deeper than a path can name
// (10.000 levels of one letter, 20 of 250 letters), goes before the package is
// unpacked, and at the start: the update goes through. (Removing 10.000
// folders takes seconds on some disks: the start is shown with the other.)
TEST_F(Update, ALeftoverTreeDeeperThanAPathGoesAndTheUpdateGoesThrough)
{
    // Both trees go beyond the 4,096 bytes of a path in different ways: 10,000 levels of d/ make
    // 20,000 characters with many folders, and 20 levels of 251 make 5,020 with few. The first
    // would also exhaust a removal that calls itself or keeps a folder open for each level.
    const struct
    {
        QString nom;
        int nivells;
    } arbres[] = {{QStringLiteral("d"), 10000}, {QString(250, QLatin1Char('n')), 20}};
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    for (const auto& a : arbres) {
        SCOPED_TRACE(a.nivells);
        TempProgramFolder f;
        prepare(f);
        const QString actualitzacio = f.file(QStringLiteral(".actualitzacio"));
        // Placed where the update unpacks its package, so the tree is in the way unless it is
        // removed first.
        ASSERT_TRUE(test::ferArbreLlarg(actualitzacio + QStringLiteral("/nou"), a.nom, a.nivells, "vell"));
        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), 0) << informe.error.toStdString();
        EXPECT_EQ(readFile(f.file(QStringLiteral("vorlu"))), kNewProgram);
        EXPECT_FALSE(test::existeix(actualitzacio));

        if (a.nivells > 20)
            continue;
        ASSERT_TRUE(test::ferArbreLlarg(actualitzacio + QStringLiteral("/nou"), a.nom, a.nivells, "vell"));
        // The same leftover, now met by the call made at the program's start. There is no journal,
        // so there is nothing to finish or undo: the tree goes and the state is Cap.
        EXPECT_EQ(CompletarActualitzacio(), EstatActualitzacio::Cap);
        EXPECT_FALSE(test::existeix(actualitzacio));
    }
}

// An entry an earlier update left that cannot be removed stops the update
// before the extractor runs, named with its cause; nothing else changes.
TEST_F(Update, ALeftoverEntryThatCannotGoStopsTheUpdateBeforeTheExtractor)
{
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    // This extractor leaves a file in the program folder as soon as it is called, and then works
    // as the real one. If the file is not there afterwards, the update stopped before it ran any
    // command of the extractor.
    writeFile(folder.file(QStringLiteral("kmodcomp")), "#!/bin/sh\ntouch extractor-cridat\nexec 7z \"$@\"\n", true);
    const QString nou = folder.file(QStringLiteral(".actualitzacio/nou"));
    ASSERT_TRUE(test::ferArbreLlarg(nou, QStringLiteral("d"), 3, "vell"));
    const auto before = snapshot(folder.path());
    {
        // Holds one entry at the bottom of the leftover tree so that it cannot be removed, for as
        // long as this block lasts. The fixture removes the folder after the block, when the entry
        // can go again.
        const test::EntradaFixada fixada(nou, QStringLiteral("d/d/d/f"));
        if (!fixada.ok())
            GTEST_SKIP() << "this file system keeps no entry from root's removal";
        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), -1);
        EXPECT_EQ(informe.fi, FiActualitzacio::Error);
        // The system refuses the removal with a different error for root than for another user.
        // Both give the same sentence in Catalan, and only the detail line differs.
        const int error = ::geteuid() == 0 ? EPERM : EACCES;
        EXPECT_EQ(informe.error, QStringLiteral("No s'ha pogut esborrar el que va deixar una actualització anterior "
                                                "«.actualitzacio/nou/d/d/d/f»: no hi ha permís.\nDetall: ") +
                                     test::paraulesSistema(error));
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("extractor-cridat"))));
        EXPECT_EQ(snapshot(folder.path()), before);
    }
}

// The staged program's start check, passed or failed: of what it writes only the
// last lines are kept (a few KB, whatever it writes), and nothing it started is
// left running.
TEST_F(Update, TheStartCheckKeepsOnlyItsLastLinesAndLeavesNoProcess)
{
    // A program built for this test, put in the package as the new version. What it does at its
    // start check is told through environment variables, which it inherits from the test through
    // the update.
    const QByteArray checker = readFile(QStringLiteral(VORLU_PROVA_COMPROVACIO));
    ASSERT_FALSE(checker.isEmpty());
    QTemporaryDir scratch;
    const QString groupFile = scratch.filePath(QStringLiteral("grup"));
    const struct
    {
        const char* mode;
        const char* status;
        bool installed;
    } cases[] = {
        {"escriu fill", "3", false}, // 100 MB, a child left behind, then a failure
        {"fill", "0", true},         // a child left behind by a check that passes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TempProgramFolder f;
        prepare(f);
        QFile::remove(groupFile);
        qputenv("VORLU_PROVA_COMPROVACIO", c.mode);
        qputenv("VORLU_PROVA_ESTAT", c.status);
        qputenv("VORLU_PROVA_GRUP", groupFile.toLocal8Bit());
        const QByteArray package = makePackage({{QStringLiteral("vorlu"), checker, true}});
        const QString remote = uniqueFolder();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
        // Reset after the package is made and published, so that the packing does not count. What
        // is measured is the growth of this process during the update alone.
        test::resetPeakMemory();
        const qint64 before = test::peakMemoryKib();

        InformeActualitzacio informe;
        const qint16 result = update(remote, &informe);

        const qint64 grown = test::peakMemoryKib() - before;
        // Taken away before the first check, as an ASSERT below leaves the test at once and would
        // leave the variables set for the tests after it.
        qunsetenv("VORLU_PROVA_COMPROVACIO");
        qunsetenv("VORLU_PROVA_ESTAT");
        qunsetenv("VORLU_PROVA_GRUP");
        // The first case writes 100 MB. Growth below 48 MiB means that the output was not gathered
        // whole and cut down afterwards, but dropped while it came in.
        EXPECT_LT(grown, 48 * 1024);
        // The checker writes its process group to this file. A file that is not there or empty
        // gives 0, and the next line stops on it, so the question whether the group is gone is
        // asked of a real one.
        const qint64 group = readFile(groupFile).trimmed().toLongLong();
        ASSERT_GT(group, 0);
        EXPECT_TRUE(test::groupGone(group));
        if (c.installed) {
            EXPECT_EQ(result, 0) << informe.error.toStdString();
            EXPECT_EQ(readFile(f.file(QStringLiteral("vorlu"))), checker);
            continue;
        }
        EXPECT_EQ(result, -1);
        EXPECT_EQ(readFile(f.file(QStringLiteral("vorlu"))), kOldProgram);
        // Two lines are expected: the sentence and one detail line. The detail has to end with the
        // very last line the checker wrote, which shows that the end of the output is kept and not
        // its beginning.
        const QStringList lines = informe.error.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << informe.error.left(300).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("El programa «vorlu» del paquet ha acabat amb l'estat 3 en la comprovació "
                                           "d'inici."));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Detall: x"))) << lines[1].left(100).toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("x darrera linia"))) << lines[1].right(100).toStdString();
        EXPECT_LT(informe.error.size(), 8 * 1024);
    }
}

// The extractor's failures are told in Catalan; what it wrote follows only as a
// detail line.
TEST_F(Update, ExtractorFailuresAreToldInCatalan)
{
    // Each of these packages is signed as it is, cut or wrong, so the signature holds and the
    // extractor is the first to meet the problem. The half package keeps its 7z beginning, and the
    // bare program has none: the two must give different reasons.
    const QByteArray whole = newVersion();
    const struct
    {
        const char* name;
        QByteArray package;
        QString reason;
    } cases[] = {
        {"another archive password", makePackage({{QStringLiteral("vorlu"), kNewProgram, true}}, QStringLiteral("altra-cl")),
         QStringLiteral("La contrasenya del paquet (ClaveArchivo) no és la correcta.")},
        {"a package cut short", whole.left(whole.size() / 2),
         QStringLiteral("El paquet és incomplet o està malmès.")},
        {"a program instead of a package", kNewProgram,
         QStringLiteral("El paquet no és un arxiu que l'extractor sàpiga obrir.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString remote = uniqueFolder();
        publish(remote, QStringLiteral("actVorluCat.exe"), c.package, sign(c.package));
        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), -1);
        const QStringList lines = informe.error.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), c.reason) << informe.error.toStdString();
        for (const QString& line : lines.mid(1))
            EXPECT_TRUE(line.startsWith(QStringLiteral("Detall: "))) << line.toStdString();
        EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
    }
}

// An extractor that cannot start is told why, as the main window's outside
// programs are; one whose 7z is not installed is told so in Catalan. Nothing of
// the program changes, and the extractor mended, the same package goes in.
TEST_F(Update, AnExtractorThatCannotStartOrFindSevenZipIsToldWhy)
{
    // These cases call InstallarPaquet() directly with a package already in the folder, so no
    // server, signature or settings take part: what fails is the extractor. Its path is kept in a
    // variable because each case breaks that one file and puts it back.
    const QString extractor = folder.file(QStringLiteral("kmodcomp"));
    const QByteArray working = readFile(extractor);
    const QString interpreter = folder.file(QStringLiteral("interp"));
    const QString start = QStringLiteral("No s'ha pogut iniciar l'extractor kmodcomp: ");
    // make breaks the extractor in one way and told is the complete text expected. The cases
    // differ in what the system reports: a file that is not there, one without its run permission,
    // a script whose first line names an interpreter that is gone or may not run, and a script
    // that starts but does not find 7z.
    const struct
    {
        const char* name;
        std::function<void()> make;
        QString told;
    } cases[] = {
        {"not there", [&] { QFile::remove(extractor); }, start + QStringLiteral("el fitxer %1 no hi és.").arg(extractor)},
        {"without its run permission",
         [&] { QFile::setPermissions(extractor, QFile::ReadOwner | QFile::WriteOwner); },
         start + QStringLiteral("el fitxer hi és, però no té permís d'execució.\nDetall: ") +
             test::paraulesSistema(EACCES)},
        {"a script whose interpreter is not there",
         [&] { writeFile(extractor, "#!/no/such/vorlu-sh\nexec 7z \"$@\"\n", true); },
         start + QStringLiteral("el fitxer hi és, però l'intèrpret que nomena la seva primera línia, "
                                "/no/such/vorlu-sh, no hi és.\nDetall: ") +
             test::paraulesSistema(ENOENT)},
        {"a script whose interpreter may not run",
         [&] {
             writeFile(interpreter, "#!/bin/sh\nexec /bin/sh \"$@\"\n");
             writeFile(extractor, "#!" + QFile::encodeName(interpreter) + "\nexec 7z \"$@\"\n", true);
         },
         start + QStringLiteral("el fitxer hi és, però l'intèrpret que nomena la seva primera línia, %1, no es pot "
                                "executar: no té permís d'execució.\nDetall: ")
                     .arg(interpreter) +
             test::paraulesSistema(EACCES)},
        {"7z not installed", [&] { writeFile(extractor, "#!/bin/sh\nPATH=/no/such\nexec 7z \"$@\"\n", true); },
         QStringLiteral("No s'ha pogut desempaquetar el paquet: el programa 7z, que fa servir l'extractor kmodcomp, no "
                        "està instal·lat en aquest ordinador (cal el paquet p7zip-full).")},
    };
    const QByteArray package = newVersion();
    const auto before = test::snapshot(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // Taken with the extractor already broken and before the package is written. After the
        // failed installation and the removal of the package, the folder has to be the same again.
        const auto broken = test::snapshot(folder.path());
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("actVorluCat.exe")), package));
        QString error;
        EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword, {}, error),
                  FiInstallacio::Error);
        EXPECT_EQ(error, c.told);
        QFile::remove(folder.file(QStringLiteral("actVorluCat.exe")));
        EXPECT_EQ(test::snapshot(folder.path()), broken);
        // Puts everything back for the next case; removing an interpreter that was not made does
        // nothing. The comparison with the first snapshot proves that each case starts from the
        // same folder.
        QFile::remove(interpreter);
        ASSERT_TRUE(test::writeFile(extractor, working, true));
        ASSERT_EQ(test::snapshot(folder.path()), before);
    }
    // After all the failures the same package goes in with the extractor restored, so none of them
    // left anything behind that stands in the way.
    ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("actVorluCat.exe")), package));
    QString error;
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword, {}, error),
              FiInstallacio::Feta)
        << error.toStdString();
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kNewProgram);
}

// The extractor, or the interpreter its first line names, on a disk that lets
// no program run: the disk is named, not the permission; in a mount namespace
// of the test's own where the system allows one (a real tmpfs).
TEST(UpdateNoExec, AnExtractorOnADiskThatLetsNoProgramRunIsToldSo)
{
    // Skips with the reason where the system gives a test no namespaces of its own. The work is
    // done by the child test named below, which gets the mount point; its result comes back as
    // true or false.
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir point;
    ASSERT_TRUE(point.isValid());
    EXPECT_TRUE(test::provaEnEspaiPropi(QStringLiteral("UpdateNoExecChild.DISABLED_Extractors"), point.path()));
}

// The child's side, as root of its own namespaces: the program folder on a
// tmpfs that lets programs run, with another mounted noexec in it; then the
// program folder itself mounted noexec.
TEST(UpdateNoExecChild, DISABLED_Extractors)
{
    // Set by the parent side. The DISABLED_ prefix keeps this test out of a normal run, where it
    // would have neither the mount point nor the right to mount.
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=64m"), 0) << std::strerror(errno);
    const QString folder = QFile::decodeName(punt);
    const QByteArray savedHome = qgetenv("VORLU_HOME");
    // The program folder has to be set after the tmpfs is mounted, and the old version installed
    // after both: files written earlier would lie hidden under the mount.
    qputenv("VORLU_HOME", punt);
    ASSERT_TRUE(test::installOldVersion(folder));
    const QString noExec = folder + QStringLiteral("/sense-execucio");
    ASSERT_TRUE(QDir().mkdir(noExec));
    // A second file system inside the first, with programs forbidden. The interpreter placed on it
    // has its execute bits, so the mount alone keeps it from running.
    ASSERT_EQ(::mount("vorlu-prova", QFile::encodeName(noExec).constData(), "tmpfs", MS_NOEXEC, "size=1m"), 0)
        << std::strerror(errno);
    const QString interpreter = noExec + QStringLiteral("/interp");
    ASSERT_TRUE(test::writeFile(interpreter, "#!/bin/sh\nexec /bin/sh \"$@\"\n", true));
    const QString extractor = folder + QStringLiteral("/kmodcomp");
    const QByteArray working = readFile(extractor);
    const QString package = folder + QStringLiteral("/actVorluCat.exe");
    // Writes the package, expects the installation to fail and gives back the text. The package is
    // removed after each attempt, so the second one starts with a new copy.
    const auto install = [&] {
        EXPECT_TRUE(test::writeFile(package, newVersion()));
        QString error;
        EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword, {}, error),
                  FiInstallacio::Error);
        QFile::remove(package);
        return error;
    };
    const QString start = QStringLiteral("No s'ha pogut iniciar l'extractor kmodcomp: el fitxer hi és, però ");
    ASSERT_TRUE(test::writeFile(extractor, "#!" + QFile::encodeName(interpreter) + "\nexec 7z \"$@\"\n", true));
    EXPECT_EQ(install(), start + QStringLiteral("l'intèrpret que nomena la seva primera línia, %1, no es pot executar: "
                                                "el disc on és no deixa executar-hi programes (està muntat sense permís "
                                                "d'execució).\nDetall: ")
                                     .arg(interpreter) +
                             test::paraulesSistema(EACCES));
    ASSERT_TRUE(test::writeFile(extractor, working, true));
    // The inner file system has done its part and goes before the outer one is changed. The
    // remount then forbids programs on the whole program folder, with the real extractor back in
    // place and its execute bits set.
    ASSERT_EQ(::umount(QFile::encodeName(noExec).constData()), 0) << std::strerror(errno);
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", MS_REMOUNT | MS_NOEXEC, nullptr), 0)
        << std::strerror(errno);
    EXPECT_EQ(install(), start + QStringLiteral("el disc on és no deixa executar-hi programes (està muntat sense "
                                                "permís d'execució), encara que el fitxer en tingui.\nDetall: ") +
                             test::paraulesSistema(EACCES));
    EXPECT_EQ(readFile(folder + QStringLiteral("/vorlu")), kOldProgram);
    qputenv("VORLU_HOME", savedHome);
}

// The system failing the extractor's opening of the package (7z itself, the
// failure made under it): the package is named as what cannot be read, with the
// cause, and nothing changes.
TEST_F(Update, TheExtractorsFailedReadOfThePackageIsNamedByItsCause)
{
    const QByteArray package = newVersion();
    const QString remote = uniqueFolder();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    // The library named by the macro is loaded into 7z before all others and makes its opening of
    // the package fail. The file and the error come from the two variables set below, so one
    // script serves every row.
    writeFile(folder.file(QStringLiteral("kmodcomp")),
              "#!/bin/sh\nLD_PRELOAD=" VORLU_PROVA_FALLADA " exec 7z \"$@\"\n", true);
    const QString llegir = QStringLiteral("No s'ha pogut llegir el paquet actVorluCat.exe: ");
    const struct
    {
        int error;
        QString reason;
    } cases[] = {
        {EACCES, llegir + QStringLiteral("no hi ha permís.")},
        {EIO, llegir + QStringLiteral("el disc no s'ha pogut llegir o escriure.")},
        {EROFS, llegir + QStringLiteral("el disc només és de lectura.")},
    };
    const auto before = snapshot(folder.path());
    // The name limits the failure to the package, so the other files 7z opens are not touched. The
    // update's own reading of the package runs in this process, without that library, and
    // succeeds.
    qputenv("VORLU_PROVA_FALLADA_FITXER", "actVorluCat.exe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        qputenv("VORLU_PROVA_FALLADA_ERRNO", QByteArray::number(c.error));
        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), -1);
        const QStringList lines = informe.error.split(QLatin1Char('\n'));
        // One sentence for the user and one detail line with what 7z wrote. The detail has no
        // error number, though the text of 7z carries one.
        ASSERT_EQ(lines.size(), 2) << informe.error.toStdString();
        EXPECT_EQ(lines[0], c.reason);
        // The extractor's own words.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Detall: ERROR: actVorluCat.exe : opening : ") +
                                        QString::fromLocal8Bit(std::strerror(c.error))))
            << lines[1].toStdString();
        EXPECT_EQ(snapshot(folder.path()), before);
    }
    qunsetenv("VORLU_PROVA_FALLADA_FITXER");
    qunsetenv("VORLU_PROVA_FALLADA_ERRNO");
}

// The password reaches 7z on its standard input: a password with blanks and a
// dash splits into no options, and no argument the extractor gets holds it.
TEST_F(Update, ThePasswordNeverReachesTheExtractorsArguments)
{
    // Split at its blank, this password would hand 7z a second option that sends the output to
    // /tmp/vorlu-fora. The test looks for traces of it in the arguments and for that folder.
    const QString password = QStringLiteral("secret -o/tmp/vorlu-fora");
    // Writes each argument on a line of its own into the folder the extractor runs in, the program
    // folder, and goes on as 7z. Both calls of the update add to the same log, the listing first.
    writeFile(folder.file(QStringLiteral("kmodcomp")),
              "#!/bin/sh\nprintf '%s\\n' \"$@\" >> arguments.log\nexec 7z \"$@\"\n", true);
    const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true}}, password);
    const QString remote = uniqueFolder();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    // A folder left there by something else would make the last check fail for no reason of this
    // update.
    QDir(QStringLiteral("/tmp/vorlu-fora")).removeRecursively();

    InformeActualitzacio informe;
    EXPECT_EQ(update(remote, &informe, password), 0) << informe.error.toStdString();
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kNewProgram);
    const QString arguments = QString::fromUtf8(readFile(folder.file(QStringLiteral("arguments.log"))));
    // A first line with l shows that the log begins with the listing, so the checks that follow do
    // not pass on an empty log.
    EXPECT_TRUE(arguments.startsWith(QStringLiteral("l\n"))) << arguments.toStdString();
    EXPECT_FALSE(arguments.contains(QStringLiteral("secret"))) << arguments.toStdString();
    for (const QString& argument : arguments.split(QLatin1Char('\n')))
        EXPECT_FALSE(argument.startsWith(QStringLiteral("-p"))) << argument.toStdString();
    // The update's folder, relative to the program folder the extractor runs in.
    EXPECT_TRUE(arguments.contains(QStringLiteral("\n-o.actualitzacio/nou\n")))
        << arguments.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/vorlu-fora")));
}

TEST_F(Update, WithoutAPublicKeyNothingIsTriedAndTheReasonIsThatUpdatesAreNotConfigured)
{
    const QString remote = uniqueFolder();
    const QByteArray package = newVersion();
    publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
    // Everything else is in order, the package and its signature included, so the empty key is the
    // single reason to stop. The report must say NoConfigurada and not Error, which the window
    // tells the user in another way.
    setting(folder, QStringLiteral("ClavePublica"), QString());
    const qsizetype commands = server().commands().size();

    InformeActualitzacio informe;
    EXPECT_EQ(update(remote, &informe), -1);
    EXPECT_EQ(informe.fi, FiActualitzacio::NoConfigurada);
    EXPECT_EQ(informe.error, QStringLiteral("Les actualitzacions no estan configurades en aquesta instal·lació ...\n"
                                            "Falta la clau pública dels paquets (ClavePublica) ..."));
    EXPECT_EQ(server().commands().size(), commands);
}

TEST_F(Update, EditionsFetchTheirOwnPackageFromTheirOwnFolder)
{
    EXPECT_EQ(paquetEdicio(QStringLiteral("1")).carpeta, QStringLiteral("VorluBalear"));
    EXPECT_EQ(paquetEdicio(QStringLiteral("1")).paquet, QStringLiteral("actVorluBalear.exe"));
    // Every value other than 1 that is tried here, the empty one included, leads to the Catalan
    // package, so a setting that was never written does not leave the program without an update.
    for (const QString& esBal : {QString(), QStringLiteral("0"), QStringLiteral("2")}) {
        EXPECT_EQ(paquetEdicio(esBal).carpeta, QStringLiteral("VorluCat"));
        EXPECT_EQ(paquetEdicio(esBal).paquet, QStringLiteral("actVorluCat.exe"));
    }
}

// The program asked only to check that it starts ends at once with status 0,
// before any window (no display here), setting or database (its folder stays empty).
TEST(UpdatePackage, TheProgramAnswersTheStartCheckBeforeAnyWindowOrFile)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORLU_HOME"), home.path());
    // With this platform and no display, opening a window would end the program with an error. An
    // exit status of 0 therefore shows that the check was answered before any window was tried.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORLU_PROGRAM_DIR "/vorlu"), {QStringLiteral("--comprovar-inici")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The folder was made empty for this run and given as the program folder, so a settings file,
    // log or database made on the way would show here, hidden ones included.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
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
                               "Attributes = D\n"
                               "\n"
                               "Path = tub\n"
                               "Attributes = A prw-r--r--\n"
                               "\n"
                               "Path = dev/tty\n"
                               "Attributes = A crw-r--r--\n"
                               "\n"
                               "Path = dev/sda\n"
                               "Attributes = A brw-rw----\n"
                               "\n"
                               "Path = sock\n"
                               "Attributes = A srwxr-xr-x\n";
    // The listing above covers the forms an entry can take: a blank line ends each one, line ends
    // may carry a carriage return, and the last has no blank line after it. A folder shows by D at
    // the start of Attributes or by Folder = +. After the A, the first letter of the mode tells
    // the rest: l is a link, and p, c, b and s are special files.
    const QList<EntradaPaquet> entries = LlegirLlistaPaquet(listing);
    const struct
    {
        const char* path;
        bool folder;
        bool link;
        bool special;
    } expected[] = {{"rpt", true, false, false},     {"lnk", false, true, false},     {"rpt/x.rpt", false, false, false},
                    {"vorlu", false, false, false},  {"sistema", true, false, false}, {"windows", true, false, false},
                    {"tub", false, false, true},     {"dev/tty", false, false, true}, {"dev/sda", false, false, true},
                    {"sock", false, false, true}};
    // Stops here when the counts differ, as the loop below reads the entries by position.
    ASSERT_EQ(entries.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].cami, QLatin1String(expected[i].path)) << i;
        EXPECT_EQ(entries[i].carpeta, expected[i].folder) << i;
        EXPECT_EQ(entries[i].enllac, expected[i].link) << i;
        EXPECT_EQ(entries[i].especial, expected[i].special) << i;
    }
}

TEST(UpdatePackage, OnlyPathsInsideTheFolderAreAccepted)
{
    // What counts is each step of the path, not its characters: ..x/y is accepted because ..x is
    // an ordinary name, and rpt/../../fora is not because it climbs out. Backslashes are taken as
    // separators too. a/./b passes here, while CamiDeProgramaAdmes(), tested further down, refuses
    // it.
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

TEST(UpdatePackage, NamesWithControlCharactersAreTold)
{
    // The rows stand on both sides of each limit. 0x85 is a control and 0xA0 is not; the invisible
    // characters from U+200B to U+200F and the line and direction marks from U+2028 to U+202E are
    // refused, while the hyphen U+2010 and the per mille sign U+2030 next to them are allowed.
    // Accented letters and characters outside the first plane must pass.
    const struct
    {
        QString name;
        bool control;
    } cases[] = {
        {QStringLiteral("rpt/x.rpt"), false},
        {QStringLiteral("emplaçaments/plànol ü.rpt"), false},
        {QStringLiteral("a\nb"), true},
        {QStringLiteral("b\a"), true},
        {QStringLiteral("tab\tx"), true},
        {QStringLiteral("del\x7f"), true},
        {QString(QChar(0x85)), true},        // NEL, a C1 control
        {QString(QChar(0xFFFD)), true},      // a name that could not be decoded
        {QString(QChar(0xA0)), false},       // no-break space
        {QStringLiteral("\uFEFFrpt/x.rpt"), true}, // byte-order mark
        {QStringLiteral("a\u200Bb"), true},         // zero-width space
        {QStringLiteral("a\u200Cb"), true},         // zero-width non-joiner
        {QStringLiteral("a\u200Db"), true},         // zero-width joiner
        {QStringLiteral("a\u200Eb"), true},         // left-to-right mark
        {QStringLiteral("a\u200Fb"), true},         // right-to-left mark
        {QStringLiteral("a\u202Ab"), true},         // left-to-right embedding
        {QStringLiteral("a\u202Eb"), true},         // right-to-left override
        {QStringLiteral("a\u2028b"), true},         // line separator
        {QStringLiteral("a\u2029b"), true},         // paragraph separator
        {QStringLiteral("a\u2010b"), false},        // hyphen
        {QStringLiteral("a\u2030b"), false},        // per mille sign
        {QStringLiteral("\U0001F600.rpt"), false},  // beyond the first plane
    };
    for (const auto& c : cases)
        EXPECT_EQ(TeCaracterControl(c.name), c.control) << c.name.toStdString();
    // Shown with "?" for each, the rest as it is.
    EXPECT_EQ(NomVisible(QStringLiteral("\uFEFFa\tb\u202Ec\U0001F600\u00E7")),
              QStringLiteral("?a?b?c\U0001F600\u00E7"));
}

// Paths a package or a journal may name: the update's own names are refused in
// any step and any case.
TEST(UpdatePackage, PathsTheProgramFolderMayReceive)
{
    // A reserved name is compared as a whole step, so Backup.exe.txt passes and Backup.exe/x does
    // not. For .actualitzacio a name that only begins so is refused too, as the dated one shows,
    // while the same word without its dot is free. The last two rows stand on both sides of the
    // system's 4,096 bytes for a path.
    const struct
    {
        QString path;
        bool accepted;
    } cases[] = {
        {QStringLiteral("rpt/x.rpt"), true},
        {QStringLiteral("emplaçaments/plànol.rpt"), true},
        {QStringLiteral("Backup.exe.txt"), true},
        {QStringLiteral("rpt/actVorluCat.exe.txt"), true},
        {QStringLiteral("actualitzacio"), true},
        {QStringLiteral("Backup.exe"), false},
        {QStringLiteral("Backup.exe/x"), false},
        {QStringLiteral("BACKUP.EXE/x"), false},
        {QStringLiteral("rpt/backup.exe"), false},
        {QStringLiteral("actVorluCat.exe"), false},
        {QStringLiteral("a/ACTVORLUBALEAR.EXE.SIG"), false},
        {QStringLiteral("actVorluCat.exe.sig/x"), false},
        {QStringLiteral(".actualitzacio/nou/vorlu"), false},
        {QStringLiteral(".Actualitzacio-20260101-101010"), false},
        {QStringLiteral("rpt/.actualitzacio"), false},
        {QStringLiteral("\uFEFFrpt/x.rpt"), false},
        {QStringLiteral("rpt/\u200Bx.rpt"), false},
        {QStringLiteral("a/./b"), false},
        {QStringLiteral("a//b"), false},
        {QStringLiteral("a/"), false},
        {QStringLiteral("../a"), false},
        {QStringLiteral("a/").repeated(1000) + QStringLiteral("x"), true},   // 2,001 bytes
        {QStringLiteral("a/").repeated(2048) + QStringLiteral("x"), false},  // 4,097 bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(CamiDeProgramaAdmes(c.path), c.accepted) << c.path.left(60).toStdString();
}

// The extractor's failures, as 7z writes them, told in Catalan first; its own text
// stays on the detail line.
TEST(UpdatePackage, ExtractorTextsAreToldInCatalanFirst)
{
    // Each row gives the exit status and error text of 7z, the reason expected in Catalan and the
    // detail line. The detail joins the lines of 7z with blanks, leaves out the error numbers and
    // shows a control character as a question mark. Texts that begin alike need different reasons:
    // Cannot open the file as [7z] archive is no archive at all or a damaged one, according to
    // what stands under ERRORS.
    const struct
    {
        const char* name;
        int status;
        QByteArray errors;
        QString reason;
        QString detail;
    } cases[] = {
        {"wrong password", 2,
         "\nERROR: actVorluCat.exe : Cannot open encrypted archive. Wrong password?\n\nERRORS:\nHeaders Error\n\n",
         QStringLiteral("La contrasenya del paquet (ClaveArchivo) no és la correcta."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe : Cannot open encrypted archive. Wrong password? ERRORS: "
                        "Headers Error")},
        {"not an archive", 2,
         "\nERROR: actVorluCat.exe : actVorluCat.exe\nOpen ERROR: Cannot open the file as [7z] archive\n\n\nERRORS:\n"
         "Is not archive\n\n",
         QStringLiteral("El paquet no és un arxiu que l'extractor sàpiga obrir."),
         QStringLiteral("Detall: Open ERROR: Cannot open the file as [7z] archive ERRORS: Is not archive")},
        {"not an archive of the type its name says", 2,
         "\nERROR: actVorluCat.exe : actVorluCat.exe\nOpen ERROR: Cannot open the file as [PE] archive\n\n\n\n",
         QStringLiteral("El paquet no és un arxiu que l'extractor sàpiga obrir."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe : actVorluCat.exe Open ERROR: Cannot open the file as [PE] "
                        "archive")},
        {"cut short", 2,
         "ERROR: actVorluCat.exe\nactVorluCat.exe\nOpen ERROR: Cannot open the file as [7z] archive\n\n\nERRORS:\n"
         "Unexpected end of archive\n",
         QStringLiteral("El paquet és incomplet o està malmès."),
         QStringLiteral("Detall: Open ERROR: Cannot open the file as [7z] archive ERRORS: Unexpected end of archive")},
        {"damaged data of an encrypted file", 2, "ERROR: CRC Failed in encrypted file. Wrong password? : vorlu\n",
         QStringLiteral("El paquet està malmès, o la contrasenya del paquet (ClaveArchivo) no és la correcta."),
         QStringLiteral("Detall: ERROR: CRC Failed in encrypted file. Wrong password? : vorlu")},
        {"disk full", 2, "ERROR: No space left on device : vorlu\n",
         QStringLiteral("No s'ha pogut desempaquetar el paquet: no hi ha prou espai al disc."),
         QStringLiteral("Detall: ERROR: No space left on device : vorlu")},
        {"disk full, as a system error with its number", 2, "\nSystem ERROR:\nerrno=28 : No space left on device\n",
         QStringLiteral("No s'ha pogut desempaquetar el paquet: no hi ha prou espai al disc."),
         QStringLiteral("Detall: System ERROR: No space left on device")},
        {"a file too large, with its number", 2, "ERROR: errno=27 : File too large : vorlu\n",
         QStringLiteral("L'extractor ha acabat amb l'estat 2."), QStringLiteral("Detall: ERROR: File too large : vorlu")},
        {"something else", 7, "ERROR: \x01odd\n", QStringLiteral("L'extractor ha acabat amb l'estat 7."),
         QStringLiteral("Detall: ERROR: ?odd")},
    };
    // The exit status matters only where the text tells nothing known: in the last rows it becomes
    // part of the sentence, and in the others it must not decide the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MotiuExtractor(c.status, c.errors, QStringLiteral("actVorluCat.exe")),
                  c.reason + QLatin1Char('\n') + c.detail);
    }
    // An extractor that does not start beside its package; a package gone from
    // its folder by then (the folder unmounted late in the download) is named so.
    QTemporaryDir carpeta;
    const QString paquet = carpeta.filePath(QStringLiteral("actVorluCat.exe"));
    // An empty file is enough, as the question is only whether the package is there. With it in
    // place the extractor is what failed; once it is removed, the same call has to name the loss
    // of the package.
    QFile fet(paquet);
    ASSERT_TRUE(fet.open(QIODevice::WriteOnly));
    fet.close();
    EXPECT_EQ(MotiuExtractor(kNotStarted, {}, paquet), QStringLiteral("No s'ha pogut iniciar l'extractor kmodcomp."));
    ASSERT_TRUE(QFile::remove(paquet));
    EXPECT_EQ(MotiuExtractor(kNotStarted, {}, paquet),
              QStringLiteral("No s'ha pogut desempaquetar el paquet %1: ha desaparegut de la seva carpeta (la carpeta "
                             "s'ha mogut, esborrat o desmuntat).")
                  .arg(paquet));
}

// What 7z writes when the system fails its reads of the package (no
// permission, a read error of the disk, a read-only file system), at its
// opening or as it reads the archive's headers, and when it fails while it
// unpacks: the cause is named, the package when it is its read, and no exit
// status. (7z's own texts, with the system's failure made to happen under it.)
TEST(UpdatePackage, TheExtractorsReadAndWriteFailuresAreNamedByTheirCause)
{
    const QString llegir = QStringLiteral("No s'ha pogut llegir el paquet actVorluCat.exe: ");
    const QString desempaquetar = QStringLiteral("No s'ha pogut desempaquetar el paquet: ");
    // The rows tell apart three moments. An error at the opening, or after a failed look at the
    // headers, is a failed read of the package; one without the package's name comes from the
    // unpacking. In the header rows 7z itself guesses at a wrong password or another kind of file,
    // and the system error after it has to win over that guess.
    const struct
    {
        const char* name;
        QByteArray errors;
        QString reason;
        QString detail;
    } cases[] = {
        {"no permission to open the package",
         "\nERROR: actVorluCat.exe : opening : errno=13 : Permission denied\n\n\nSystem ERROR:\nerrno=13 : "
         "Permission denied\n",
         llegir + QStringLiteral("no hi ha permís."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe : opening : Permission denied System ERROR: Permission denied")},
        {"a read error of the disk at the opening",
         "\nERROR: actVorluCat.exe : opening : errno=5 : Input/output error\n\n\nSystem ERROR:\nerrno=5 : "
         "Input/output error\n",
         llegir + QStringLiteral("el disc no s'ha pogut llegir o escriure."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe : opening : Input/output error System ERROR: Input/output "
                        "error")},
        {"a read-only file system at the opening",
         "\nERROR: actVorluCat.exe : opening : errno=30 : Read-only file system\n\n\nSystem ERROR:\nerrno=30 : "
         "Read-only file system\n",
         llegir + QStringLiteral("el disc només és de lectura."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe : opening : Read-only file system System ERROR: Read-only "
                        "file system")},
        {"a read error of the headers, not a wrong password",
         "ERROR: actVorluCat.exe\nCannot open encrypted archive. Wrong password?\n\nerrno=5 : Input/output error\n",
         llegir + QStringLiteral("el disc no s'ha pogut llegir o escriure."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe Cannot open encrypted archive. Wrong password? Input/output error")},
        {"a read error of the headers, not another kind of file",
         "ERROR: actVorluCat.exe\nCannot open the file as archive\n\nerrno=5 : Input/output error\n",
         llegir + QStringLiteral("el disc no s'ha pogut llegir o escriure."),
         QStringLiteral("Detall: ERROR: actVorluCat.exe Cannot open the file as archive Input/output error")},
        {"a read or write error while it unpacks", "\nERROR: errno=5 : Input/output error\n",
         desempaquetar + QStringLiteral("el disc no s'ha pogut llegir o escriure."),
         QStringLiteral("Detall: ERROR: Input/output error")},
        {"a read-only file system while it unpacks", "\nERROR: errno=30 : Read-only file system\n",
         desempaquetar + QStringLiteral("el disc només és de lectura."),
         QStringLiteral("Detall: ERROR: Read-only file system")},
        {"no permission to write a file it unpacks",
         "ERROR: Cannot open output file : errno=13 : Permission denied : /p/.actualitzacio/nou/vorlu\n",
         desempaquetar + QStringLiteral("no hi ha permís."),
         QStringLiteral("Detall: ERROR: Cannot open output file : Permission denied : /p/.actualitzacio/nou/vorlu")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString motiu = MotiuExtractor(2, c.errors, QStringLiteral("actVorluCat.exe"));
        EXPECT_EQ(motiu, c.reason + QLatin1Char('\n') + c.detail);
        // The status given is 2, and no expected text holds that digit, so its presence would mean
        // that the status or an error number had slipped into the message.
        EXPECT_FALSE(motiu.contains(QLatin1Char('2'))) << motiu.toStdString();
    }
}

// The window's progress is handled by time: the first event, then one each 50 ms
// at most, and always the last and one with another size.
TEST(UpdateProgress, HandledByTimeNotByBlock)
{
    // A clock the test moves by hand, read by the rhythm through the function it is given. The
    // results then depend on the numbers here and not on the speed of the machine.
    qint64 now = 1000;
    RitmeProgres rhythm(50, [&] { return now; });
    const qint64 total = 10000000;
    EXPECT_TRUE(rhythm.toca(255, total));
    int handled = 0;
    // 10,000 blocks within 49 ms: none.
    for (qint64 block = 2; block <= 10001; ++block)
        handled += rhythm.toca(block * 255, total);
    EXPECT_EQ(handled, 0);
    // The clock goes to 1049, 49 ms after the event that passed, which is too early; one more
    // makes 1050 and the next call passes. The call after that finds the count of 50 ms begun
    // again.
    now += 49;
    EXPECT_FALSE(rhythm.toca(10002 * 255, total));
    now += 1;
    EXPECT_TRUE(rhythm.toca(10003 * 255, total));
    EXPECT_FALSE(rhythm.toca(10004 * 255, total));
    EXPECT_TRUE(rhythm.toca(total, total)); // the last always
    // The total is no longer the one before, which marks another file: its first event passes at
    // once, though no time has gone by, and the second waits as usual.
    EXPECT_TRUE(rhythm.toca(255, 2 * total)); // another file
    EXPECT_FALSE(rhythm.toca(510, 2 * total));
    // A stop of seconds between two events: the next passes.
    now += 3000;
    EXPECT_TRUE(rhythm.toca(765, 2 * total));
}

// --- The window ---

class UpdateWindow : public Update
{
protected:
    // The order matters: the base fixture makes the program folder and the settings first, then
    // the address for the internet check is written into them, and the window comes last. The end
    // of the program is replaced by a counter, as the real one would end the test run.
    void SetUp() override
    {
        Update::SetUp();
        internet(true);
        setFiPrograma([this](int) { ++ends; });
        window = new frmActualizar;
        window->show();
    }
    // The counter is taken off first, as it refers to this fixture. A test whose window deleted
    // itself on closing has set the pointer to null, and deleting null does nothing.
    void TearDown() override
    {
        setFiPrograma({});
        delete window;
        Update::TearDown();
    }
    void internet(bool reachable)
    {
        // The listener answers on its own port, so the check finds a connection. Port 1 of the
        // loopback address stands for no internet, as nothing is expected to listen there.
        const quint16 port = reachable ? listener.port() : 1;
        setting(folder, QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(port));
    }

    test::ScriptedDialogs dialogs;
    test::LoopbackListener listener;
    // Owned by the fixture until a test closes it; the window deletes itself then, and the test
    // has to set this to null.
    frmActualizar* window = nullptr;
    int ends = 0;
};

TEST_F(UpdateWindow, WithoutInternetOnlyTellsTheUser)
{
    internet(false);
    const int commands = server().commands().size();
    // click() runs the whole handler and comes back when it has ended, so the checks can follow
    // directly.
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

    // While the update runs: "Cancel·lar" in the place of a disabled "Iniciar".
    bool iniciarDuring = true;
    // Both flags begin with the value that fails the test, so a timer that never fired during the
    // update would not pass unnoticed.
    bool cancelarDuring = false;
    // Fires from the event loop that runs while the update works inside click(), so it sees the
    // window in the middle of the update. The values are kept and checked afterwards.
    QTimer::singleShot(0, window, [&] {
        iniciarDuring = window->cmdIniciar->isEnabled() || window->cmdIniciar->isVisible();
        cancelarDuring = window->cmdCancelar->isVisible() && window->cmdCancelar->isEnabled() &&
                         window->cmdCancelar->text() == QStringLiteral("Cancel·lar");
    });
    EXPECT_FALSE(window->cmdCancelar->isVisible());
    window->cmdIniciar->click();

    EXPECT_FALSE(iniciarDuring);
    EXPECT_TRUE(cancelarDuring);
    EXPECT_FALSE(window->cmdCancelar->isVisible());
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
    // Has a mark of its own, so the program found afterwards can come from this package alone and
    // not from the Catalan one that other tests leave in its folder on the server.
    const QByteArray package = makePackage({{QStringLiteral("vorlu"), test::nativeProgram("balear"), true}});
    publish(QStringLiteral("VorluBalear"), QStringLiteral("actVorluBalear.exe"), package, sign(package));
    gEsBal = QStringLiteral("1");

    window->cmdIniciar->click();

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), test::nativeProgram("balear"));
}

TEST_F(UpdateWindow, FailureTellsTheUserAndLeavesTheWindowReadyAgain)
{
    login(QStringLiteral("ningu"), QStringLiteral("tampoc"));
    window->cmdIniciar->click();

    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" ERROR! "));
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The box says why after the usual text.
    const QString head = QStringLiteral("Hi ha hagut errors en el procés ...\nTorni a executar l'actualització ...\n\n");
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(head)) << dialogs.lastMessage().text.toStdString();
    // The reason goes on with what the server or the system said, so only its beginning is fixed
    // here.
    EXPECT_TRUE(dialogs.lastMessage().text.mid(head.size()).startsWith(
        QStringLiteral("No s'ha pogut connectar amb el servidor d'actualitzacions: ")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->cmdIniciar->isEnabled());

    // A second click has to run the whole thing again and show a second box; a window left busy by
    // the first failure would show none.
    window->cmdIniciar->click();
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
    // Closing works again once nothing runs.
    EXPECT_TRUE(window->close());
    window = nullptr; // deleted on close
}

// A failure that leaves the journal for the next start (here an earlier update's,
// which could not end): the box asks for the program to start again, which
// finishes or undoes it, not for the update to run again, which stops at it.
TEST_F(UpdateWindow, AFailureThatKeepsTheJournalAsksForTheProgramToStartAgain)
{
    const QByteArray package = newVersion();
    publish(QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe"), package, sign(package));
    gEsBal = QStringLiteral("0");
    const QString journal = folder.file(QStringLiteral(".actualitzacio/diari"));
    // A text no journal has, so the start could neither finish nor undo it. The update finds the
    // file there and must stop without touching it, though the server has a good package.
    writeFile(journal, "a journal");

    window->cmdIniciar->click();

    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" ERROR! "));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral(
                  "Hi ha hagut errors en el procés ...\nTorni a iniciar el programa: en iniciar-se acabarà "
                  "o desfarà l'actualització ...\n\nUna actualització anterior no s'ha pogut acabar ni "
                  "desfer (%1).")
                  .arg(journal));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
}

TEST_F(UpdateWindow, WithoutAPublicKeyTellsThatUpdatesAreNotConfigured)
{
    setting(folder, QStringLiteral("ClavePublica"), QString());
    const qsizetype commands = server().commands().size();
    window->cmdIniciar->click();

    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" Actualitzacions no configurades ... "));
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The box repeats the report's text alone, without the head that asks to run the update again,
    // which would not help here. The icon is a warning and not an error.
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Les actualitzacions no estan configurades en aquesta instal·lació ...\n"
                             "Falta la clau pública dels paquets (ClavePublica) ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(server().commands().size(), commands);
    EXPECT_EQ(ends, 0);
}

// The settings file the disk cannot read while the update reads its keys: the
// disk is named as the start names it, never "not configured" nor a wrong package
// password (the keys are in the file), and nothing is asked of the server. Every
// read after the internet check's failing, only the second (the package
// password's), only the third (the public key's), or from the fourth on (the
// server's certificates file's, the last the update reads).
TEST_F(UpdateWindow, ASettingsFileTheDiskCannotReadIsNamedNotTakenForAMissingKey)
{
    const QByteArray package = newVersion();
    publish(QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe"), package, sign(package));
    gEsBal = QStringLiteral("0");
    // Each reading of the file reads it to its end: two reads of a small file.
    const struct
    {
        const char* name;
        int reads;
        bool once;
    } cases[] = {
        {"every one after the first", 2, false},
        {"the second alone", 2, true},
        {"the third alone", 4, true},
        {"every one from the fourth on", 6, false},
        {"the fourth alone", 6, true},
    };
    for (const auto& [name, reads, once] : cases) {
        SCOPED_TRACE(name);
        dialogs.clear();
        const qsizetype commands = server().commands().size();
        {
            // Holds for this block only, so the checks after it and the next row read the settings
            // without failures. The count of reads begins anew in each row.
            const ProfileFileCalls failing(test::failingFileCalls({.ending = QStringLiteral("vorlu.ini"),
                                                                   .step = FileStep::Read,
                                                                   .error = EIO,
                                                                   .reads = reads,
                                                                   .once = once}));
            window->cmdIniciar->click();
        }
        EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" ERROR! "));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Hi ha hagut errors en el procés ...\nTorni a executar l'actualització ...\n\n"
                                 "No s'ha pogut llegir el fitxer %1/vorlu.ini: el disc no s'ha pogut llegir o "
                                 "escriure.\nDetall: ")
                          .arg(folder.path()) +
                      test::paraulesSistema(EIO));
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
        EXPECT_EQ(server().commands().size(), commands);
        EXPECT_EQ(readFile(folder.file(QStringLiteral("vorlu"))), kOldProgram);
    }
}

// The package is opened with the settings' password (ClaveArchivo), and with the
// default one when the key is not in the file; a package of the other password
// is not.
TEST_F(UpdateWindow, ThePackagePasswordIsTheSettingsOneOrTheDefaultWithoutTheKey)
{
    // The password the program falls back on. The next line makes sure that the test's own differs
    // from it, as otherwise the four rows could not tell which of the two was used.
    const QString defaultPassword = QStringLiteral("qR7kM2vX");
    ASSERT_NE(kPassword, defaultPassword);
    gEsBal = QStringLiteral("0");
    const struct
    {
        const char* name;
        bool keyInFile;
        QString packagePassword;
        bool updated;
    } cases[] = {
        {"the key, a package of the default password", true, defaultPassword, false},
        {"no key, a package of the settings' password", false, kPassword, false},
        {"the key, a package of its password", true, kPassword, true},
        {"no key, a package of the default password", false, defaultPassword, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        ends = 0;
        // A program folder for the row, set up by hand and not with prepare(), which would write
        // ClaveArchivo in every case. The window is the fixture's, so it has to look up the folder
        // and its settings at the click and not when it was made.
        const TempProgramFolder row;
        ASSERT_TRUE(test::installOldVersion(row.path()));
        setting(row, QStringLiteral("FtpCertificados"), server().caFile());
        setting(row, QStringLiteral("ClavePublica"), gMaker.publicHex);
        setting(row, QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(listener.port()));
        if (c.keyInFile)
            setting(row, QStringLiteral("ClaveArchivo"), kPassword);
        const QByteArray package = makePackage({{QStringLiteral("vorlu"), kNewProgram, true}}, c.packagePassword);
        publish(QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe"), package, sign(package));

        window->cmdIniciar->click();

        ASSERT_EQ(dialogs.messages().size(), 1);
        if (c.updated) {
            EXPECT_EQ(dialogs.lastMessage().text,
                      QStringLiteral("Actualització finalitzada correctament ...\nEs necessari tornar a executar "
                                     "l'aplicació ..."));
            EXPECT_EQ(ends, 1);
            EXPECT_EQ(readFile(row.file(QStringLiteral("vorlu"))), kNewProgram);
        } else {
            // The first four lines are the two of the usual text, the blank one and the reason.
            // The detail of 7z that follows is left out.
            EXPECT_EQ(dialogs.lastMessage().text.section(QLatin1Char('\n'), 0, 3),
                      QStringLiteral("Hi ha hagut errors en el procés ...\nTorni a executar l'actualització ...\n\n"
                                     "La contrasenya del paquet (ClaveArchivo) no és la correcta."));
            EXPECT_EQ(ends, 0);
            EXPECT_EQ(readFile(row.file(QStringLiteral("vorlu"))), kOldProgram);
        }
    }
}

// "Cancel·lar" while a slow server sends the package: the download stops, nothing
// of it stays, no box, and the window is ready again.
TEST_F(UpdateWindow, CancelStopsTheDownloadAndLeavesEverythingAsItWas)
{
    FtpServer slow;
    // So slow that the package is still on its way when the timer below clicks. It is a server
    // apart, with a certificate file of its own, so the setting and the addresses have to be
    // changed to it.
    ASSERT_TRUE(slow.start({.plain = false, .sizeExtra = 0, .bytesPerSecond = 2.5})) << slow.error().toStdString();
    setting(folder, QStringLiteral("FtpCertificados"), slow.caFile());
    gFtpRuta = {slow.address(), slow.address()};
    const QByteArray package = newVersion();
    slow.put(QStringLiteral("VorluCat/actVorluCat.exe"), package);
    slow.put(QStringLiteral("VorluCat/actVorluCat.exe.sig"), sign(package));
    gEsBal = QStringLiteral("0");
    const QMap<QString, QByteArray> before = snapshot(folder.path());

    // Clicks half a second into the update, from the event loop that runs during the download. The
    // click on cmdIniciar below comes back once the update has stopped.
    QTimer::singleShot(500, window, [&] { window->cmdCancelar->click(); });
    window->cmdIniciar->click();

    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" Actualització cancel·lada ... "));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->cmdIniciar->isVisible() && window->cmdIniciar->isEnabled());
    EXPECT_EQ(ends, 0);
}

// Closing the window or Escape while the extractor runs: the extractor is
// stopped, the update rolled back, and then the window goes.
TEST_F(UpdateWindow, CloseOrEscapeDuringTheExtractionCancelsAndThenCloses)
{
    const QByteArray package = newVersion();
    publish(QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe"), package, sign(package));
    gEsBal = QStringLiteral("0");
    // Puts down a sign that it is running and then waits a minute, far longer than the test needs.
    // $out is .actualitzacio/nou, so the sign lies beside the folder of the unpacked files, in
    // .actualitzacio, and goes with it when the update is rolled back.
    fakeExtractor(folder, "touch \"$out/../extraient\"\nsleep 60\nexec 7z \"$@\"\n");
    const QMap<QString, QByteArray> before = snapshot(folder.path());
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close");
        // A window for each round, as it deletes itself once closed; the fixture's own stays
        // untouched. The guarded pointer turns null when that happens.
        auto* w = new frmActualizar;
        w->show();
        QPointer<frmActualizar> alive(w);
        bool closedAtOnce = true;
        QTimer poll;
        // Looks every 20 ms for the extractor's sign, so the window is asked to close while the
        // extractor surely runs. The timer stops first, so this happens once.
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (!QFileInfo::exists(folder.file(QStringLiteral(".actualitzacio/extraient"))))
                return;
            poll.stop();
            if (escape)
                w->reject();
            else
                w->close();
            // Right after the request the window must still be there, as the update has yet to
            // stop the extractor and restore the folder; it goes when that is done.
            closedAtOnce = !w->isVisible();
        });
        poll.start(20);
        w->cmdIniciar->click();

        EXPECT_FALSE(closedAtOnce);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->txtPanel->text(), QStringLiteral(" Actualització cancel·lada ... "));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(ends, 0);
        // A deletion put off until later needs an event loop, and none runs here after the click,
        // so the pending ones are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()); // deleted on close
    }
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
    // The count above its total leaves the panel and the bar's value as they were, and just the
    // maximum follows to 1,500,000. The value kept, 1,234,567, still fits below it.
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 1.234.567 Bytes / 2.000.000 Bytes "));
    EXPECT_EQ(window->pb->maximum(), 1500000);
    EXPECT_EQ(window->pb->value(), 1234567);

    window->mFTP_FileTransferProgress(0, 999);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 0 Bytes / 999 Bytes "));

    // Sizes beyond the bar's ints: the panel keeps the bytes, the bar its proportion.
    const qint64 gib = qint64(1) << 30;
    // Three GiB are 3,221,225,472 bytes, more than the 2,147,483,647 an int holds. The bar needs a
    // smaller scale, so the test checks the relation of value to maximum, one half here, and not
    // the numbers.
    window->mFTP_FileTransferProgress(3 * gib / 2, 3 * gib);
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral(" 1.610.612.736 Bytes / 3.221.225.472 Bytes "));
    EXPECT_GT(window->pb->maximum(), 0);
    EXPECT_NEAR(double(window->pb->value()) / window->pb->maximum(), 0.5, 1e-6);

    window->mFTP_EstatFTP(QStringLiteral("Connectant"));
    EXPECT_EQ(window->txtPanel->text(), QStringLiteral("Connectant"));
}

TEST_F(UpdateWindow, TheMainWindowOpensItWithTheEditionsHeading)
{
    registrarFrmActualizar();
    // Takes the factory and the main window's pointer back however the test ends, an early return
    // included, so that no later test meets a window that no longer exists.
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
        // Called in place of showing the modal window, so the test can look at it while it is
        // open. The result 0 lets the button's handler go on.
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

// The program folder's file system unmounted lazily (umount -l) late in an
// update, for real, in a user and mount namespace of the test's own where the
// system allows one: the user is told the folder is gone, never that the
// extractor could not start, and nothing of the update is left, neither where
// the folder's path now leads nor on the file system taken away.
TEST(UpdateUnmounted, AFolderUnmountedLateInTheUpdateIsNamedGoneAndNothingIsLeft)
{
    // As with the disk that forbids programs: the child test does the work in its own namespaces,
    // and here it is only started and its result checked.
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir points;
    ASSERT_TRUE(points.isValid());
    EXPECT_TRUE(test::provaEnEspaiPropi(
        QStringLiteral("UpdateUnmountedChild.DISABLED_UpdatesWhileTheFolderIsUnmounted"), points.path(),
        240000));
}

// The same moments with the program folder moved aside and an empty one made in
// its place, which needs no namespace: the folder is told gone, the moved one
// keeps the old version whole, and nothing lands in the new one.
TEST_F(Update, AProgramFolderMovedLateInTheUpdateIsNamedGone)
{
    const QString carpeta = folder.path();
    const QString moguda = carpeta + QStringLiteral("-moguda");
    // The extractor moves the folder as it starts on the command given.
    const QByteArray extractor = "#!/bin/sh\n"
                                 "if [ \"$1\" = \"$VORLU_PROVA_ORDRE\" ]; then mv \"$VORLU_HOME\" \"$VORLU_HOME-moguda\" && "
                                 "mkdir \"$VORLU_HOME\" || exit 99; fi\nexec " VORLU_PROGRAM_DIR "/kmodcomp \"$@\"\n";
    const struct
    {
        const char* name;
        const char* step;
        const char* command;
    } moments[] = {
        {"downloaded and checked", "descarregat", ""},
        {"as the extractor starts to list the package", "", "l"},
        {"listed", "llistat", ""},
        {"as the extractor starts to unpack it", "", "x"},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        if (*moment.command)
            writeFile(folder.file(QStringLiteral("kmodcomp")), extractor, true);
        qputenv("VORLU_PROVA_ORDRE", moment.command);
        const QMap<QString, QByteArray> before = snapshot(carpeta);
        const QString remote = uniqueFolder();
        const QByteArray package = newVersion();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
        bool moved = false;
        // Called at each named step of the update. It moves the folder once, at the row's step; in
        // the rows with a command the extractor script does it, and this only looks on.
        setPuntDeControlActualitzacio([&](const QString& pas) {
            if (!moved && pas == QLatin1String(moment.step)) {
                moved = true;
                ASSERT_TRUE(QDir().rename(carpeta, moguda));
                ASSERT_TRUE(QDir().mkdir(carpeta));
            }
        });
        InformeActualitzacio informe;
        EXPECT_EQ(update(remote, &informe), -1);
        setPuntDeControlActualitzacio({});
        EXPECT_EQ(informe.error,
                  QStringLiteral("No s'ha pogut desempaquetar el paquet %1/actVorluCat.exe: ha desaparegut de la seva "
                                 "carpeta (la carpeta s'ha mogut, esborrat o desmuntat).")
                      .arg(carpeta));
        // An update that wrote by path after the move would leave its files here, in the new empty
        // folder.
        EXPECT_TRUE(snapshot(carpeta).isEmpty()) << snapshot(carpeta).keys().join(u' ').toStdString();
        EXPECT_EQ(snapshot(moguda), before);
        // The folder back in its place for the next moment.
        ASSERT_TRUE(QDir(carpeta).removeRecursively());
        ASSERT_TRUE(QDir().rename(moguda, carpeta));
    }
    qunsetenv("VORLU_PROVA_ORDRE");
}

// The program folder moved aside, an empty one made in its place, at each step
// of the update after the listing, down to the last removal: the update is told
// the folder is gone (but after the journal's removal, when it had wholly
// finished), nothing is made at the path, and the folder moved holds the old
// version exactly or, with the journal written, what the next start there makes
// of it: the new version.
TEST_F(Update, AProgramFolderMovedAtAnyLaterStepIsNamedGoneAndKeptOldOrNew)
{
    const QString carpeta = folder.path();
    const QString moguda = carpeta + QStringLiteral("-moguda");
    const QString paquet = folder.file(QStringLiteral("actVorluCat.exe"));
    // Drops the package and its signature from a snapshot. A folder finished by the next start may
    // still hold them, and they say nothing about which version is in place.
    const auto senseDescarrega = [](QMap<QString, QByteArray> files) {
        files.removeIf([](const auto& f) { return f.key().startsWith(QStringLiteral("actVorluCat.exe")); });
        return files;
    };
    // The steps, and the folder as a sound update leaves it.
    QStringList steps;
    const QMap<QString, QByteArray> before = snapshot(carpeta);
    {
        const QString remote = uniqueFolder();
        const QByteArray package = newVersion();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
        // A sound update writes down the names of its steps, so the test follows the update's own
        // list: a step added later is tried without a change here.
        setPuntDeControlActualitzacio([&](const QString& pas) { steps << pas; });
        ASSERT_EQ(update(remote), 0);
        setPuntDeControlActualitzacio({});
    }
    const QMap<QString, QByteArray> after = senseDescarrega(snapshot(carpeta));
    ASSERT_EQ(after.value(QStringLiteral("vorlu*")), test::newProgram());
    // Cuts the list after llistat; the moments up to there belong to the test before this one. At
    // least ten steps must be left, so that a list that broke off early does not make the loop
    // pass with little to try.
    steps.erase(steps.begin(), std::find(steps.begin(), steps.end(), QStringLiteral("llistat")) + 1);
    ASSERT_GE(steps.size(), 10) << steps.join(u',').toStdString();
    bool journalSeen = false;
    for (const QString& step : steps) {
        SCOPED_TRACE(step.toStdString());
        // The run before, and the sound update at the beginning, changed the folder, so the old
        // version is installed anew. The comparison with the first snapshot makes sure that every
        // step starts from the same state.
        ASSERT_TRUE(QDir(carpeta).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(carpeta));
        prepare(folder);
        ASSERT_EQ(snapshot(carpeta), before);
        const QString remote = uniqueFolder();
        const QByteArray package = newVersion();
        publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
        bool moved = false;
        setPuntDeControlActualitzacio([&](const QString& pas) {
            if (!moved && pas == step) {
                moved = true;
                ASSERT_TRUE(QDir().rename(carpeta, moguda));
                ASSERT_TRUE(QDir().mkdir(carpeta));
            }
        });
        InformeActualitzacio informe;
        // Once the journal is gone the update has wholly finished, wherever the folder went.
        const bool finished = step == QStringLiteral("diari esborrat");
        EXPECT_EQ(update(remote, &informe), finished ? 0 : -1);
        setPuntDeControlActualitzacio({});
        ASSERT_TRUE(moved);
        // Stays true from the step diari on, as the steps come in the order of the update. It
        // divides the loop: before the journal the old version must remain and the text speaks of
        // the package; after it the update can be finished and the text says so.
        journalSeen = journalSeen || step == QStringLiteral("diari");
        EXPECT_EQ(informe.error,
                  finished      ? QString()
                  : journalSeen
                      ? QStringLiteral("No s'ha pogut acabar l'actualització de la carpeta del programa %1: ha "
                                       "desaparegut (la carpeta s'ha mogut, esborrat o desmuntat). El programa "
                                       "d'aquesta carpeta, on sigui ara, l'acabarà en tornar-se a iniciar.")
                            .arg(carpeta)
                      : QStringLiteral("No s'ha pogut desempaquetar el paquet %1: ha desaparegut de la seva carpeta "
                                       "(la carpeta s'ha mogut, esborrat o desmuntat).")
                            .arg(paquet));
        EXPECT_TRUE(snapshot(carpeta).isEmpty()) << snapshot(carpeta).keys().join(u' ').toStdString();
        if (!journalSeen) {
            EXPECT_EQ(snapshot(moguda), before);
        } else {
            // The program started where the folder went finishes what its journal says.
            const QByteArray home = qgetenv("VORLU_HOME");
            // Stands for a start of the program in the place the folder was moved to. The journal
            // found there has to lead to the new version, exactly as the sound update left it,
            // whichever step was the last one done.
            qputenv("VORLU_HOME", QFile::encodeName(moguda));
            EXPECT_EQ(CompletarActualitzacio(), EstatActualitzacio::Cap);
            qputenv("VORLU_HOME", home);
            EXPECT_EQ(senseDescarrega(snapshot(moguda)), after);
        }
        // Room for the next move: a rename onto a folder with files in it would fail.
        ASSERT_TRUE(QDir(moguda).removeRecursively());
    }
    // Without a step named diari the whole second half of the loop would never have been tried.
    EXPECT_TRUE(journalSeen);
}

// A suite of its own name with the set-up of Update, so the parent side can ask for exactly this
// test by its full name.
class UpdateUnmountedChild : public Update
{
};

// The child's side, as root of its own namespaces. For each moment, with the
// program folder the file system's root or a folder in it: a tmpfs mounted, the
// old version installed on it, then detached at that moment of the update.
TEST_F(UpdateUnmountedChild, DISABLED_UpdatesWhileTheFolderIsUnmounted)
{
    const QString points = qEnvironmentVariable("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(points.isEmpty());
    const QByteArray savedHome = qgetenv("VORLU_HOME");
    // The extractor of the build's program folder, which the folder's own calls
    // at its start once the file system is detached.
    const QByteArray extractor = "#!/bin/sh\n"
                                 "if [ \"$1\" = \"$VORLU_PROVA_ORDRE\" ]; then umount -l \"$VORLU_PROVA_PUNT\" || exit 99; "
                                 "fi\nexec " VORLU_PROGRAM_DIR "/kmodcomp \"$@\"\n";
    // Six moments in the order of the update, all before the journal is written. At each of them
    // the old version must stay whole and the same text is expected.
    const struct
    {
        const char* name;
        const char* step;    // the update's step after which the folder goes
        const char* command; // or the extractor's command at whose start it goes
    } moments[] = {
        {"downloaded and checked, before the extractor lists the package", "descarregat", ""},
        {"as the extractor starts to list the package", "", "l"},
        {"listed, before the extractor unpacks it", "llistat", ""},
        {"as the extractor starts to unpack it", "", "x"},
        {"unpacked, before its files are checked", "extret", ""},
        {"checked, before the journal is written", "comprovat", ""},
    };
    int n = 0;
    for (const auto& moment : moments) {
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::string(moment.name) + (inside ? ", a folder in the file system" : ", its root"));
            // A mount point for each case, numbered through both loops, so a case never mounts
            // over what another left.
            const QString point = points + QStringLiteral("/punt%1").arg(++n);
            ASSERT_TRUE(QDir().mkpath(point));
            ASSERT_EQ(::mount("vorlu-prova", QFile::encodeName(point).constData(), "tmpfs", 0, "size=64m"), 0)
                << std::strerror(errno);
            // With the folder at the root of the file system the path still exists after the
            // unmount, as the empty mount point; with a folder inside it, the path is gone
            // altogether. The update has to tell both as a folder that is gone.
            const QString carpeta = inside ? point + QStringLiteral("/Vorlu") : point;
            ASSERT_TRUE(QDir().mkpath(carpeta));
            // Set before the installation and the update: the program reads the first to find its
            // folder, and the script reads the other two to know what to detach and when.
            qputenv("VORLU_HOME", QFile::encodeName(carpeta));
            qputenv("VORLU_PROVA_PUNT", QFile::encodeName(point));
            qputenv("VORLU_PROVA_ORDRE", moment.command);
            ASSERT_TRUE(test::installOldVersion(carpeta));
            if (*moment.command)
                writeFile(carpeta + QStringLiteral("/kmodcomp"), extractor, true);
            const QString ini = carpeta + QStringLiteral("/vorlu.ini");
            EscriureIni(ini, QStringLiteral("CONFIGURACION"), QStringLiteral("FtpCertificados"), server().caFile());
            EscriureIni(ini, QStringLiteral("CONFIGURACION"), QStringLiteral("ClavePublica"), gMaker.publicHex);
            EscriureIni(ini, QStringLiteral("CONFIGURACION"), QStringLiteral("ClaveArchivo"), kPassword);
            const QMap<QString, QByteArray> before = snapshot(carpeta);
            // The folder as the detached file system keeps it.
            const int handle = ::open(QFile::encodeName(carpeta).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(handle, 0);
            const QString kept = QStringLiteral("/proc/self/fd/%1").arg(handle);

            const QString remote = uniqueFolder();
            const QByteArray package = newVersion();
            publish(remote, QStringLiteral("actVorluCat.exe"), package, sign(package));
            bool detached = false;
            setPuntDeControlActualitzacio([&](const QString& pas) {
                if (!detached && pas == QLatin1String(moment.step)) {
                    detached = true;
                    // MNT_DETACH takes the file system out of the tree at once even though it is
                    // in use; a plain unmount would be refused while the update has files open on
                    // it.
                    EXPECT_EQ(::umount2(QFile::encodeName(point).constData(), MNT_DETACH), 0) << std::strerror(errno);
                }
            });
            InformeActualitzacio informe;
            {
                // The connection ends with this block, before the folders are looked at.
                cFTP ftp;
                EXPECT_EQ(ActualitzarPrograma(QStringLiteral("vorlu"), QStringLiteral("actVorluCat.exe"), kPassword,
                                              remote, ftp, &informe),
                          -1);
            }
            setPuntDeControlActualitzacio({});
            EXPECT_EQ(informe.fi, FiActualitzacio::Error);
            EXPECT_EQ(informe.error,
                      QStringLiteral("No s'ha pogut desempaquetar el paquet %1: ha desaparegut de la seva carpeta (la "
                                     "carpeta s'ha mogut, esborrat o desmuntat).")
                          .arg(carpeta + QStringLiteral("/actVorluCat.exe")));
            // Where the path now leads: the empty folder under the mount point.
            EXPECT_TRUE(QDir(point).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                << QDir(point).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
            // On the file system taken away: the old version as it was.
            EXPECT_EQ(snapshot(kept), before);
            ::close(handle);
            // What is left of the detached file system goes with its last handle;
            // the point is left for the next case.
            ASSERT_TRUE(QDir(point).removeRecursively());
        }
    }
    // An unset variable and an empty one are not the same, so one that was not there before is
    // removed again and not set to nothing.
    if (savedHome.isNull())
        qunsetenv("VORLU_HOME");
    else
        qputenv("VORLU_HOME", savedHome);
}

} // namespace
