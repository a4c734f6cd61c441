#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "online/DriverODBC.h"
#include "online/OnlineStartup.h"
#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/KnownFolders.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/odbc/OdbcConnection.h"
#include "shell/MainLoad.h"
#include "shell/mPrincipal.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/MariaDbServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

const QString kBuiltFolder = QStringLiteral(VORLU_PROGRAM_DIR);

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test is a process of its own, so the driver manager reads the
// configuration of this test's folder.
class Driver : public ::testing::Test
{
protected:
    QString system() const { return specialFolder(csidl::System); }
    QString installed() const { return system() + QStringLiteral("/kmoodbc5.so"); }
    QString shipped() const { return folder.file(QStringLiteral("System/kmoodbc5.so")); }
    QString log() const { return folder.file(QStringLiteral("installer.log")); }

    void shipDriver() { QFile::copy(kBuiltFolder + QStringLiteral("/System/kmoodbc5.so"), shipped()); }
    void shipInstaller()
    {
        QFile::remove(folder.file(QStringLiteral("kmoinstaller")));
        ASSERT_TRUE(QFile::copy(kBuiltFolder + QStringLiteral("/kmoinstaller"),
                                folder.file(QStringLiteral("kmoinstaller"))));
    }
    // An installer that only writes down its arguments, one run a line, and ends
    // with the given status.
    void recordingInstaller(int status = 0)
    {
        const QString path = folder.write(
            QStringLiteral("kmoinstaller"),
            QStringLiteral(
                "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '%1'\necho >> '%1'\nexit %2\n")
                .arg(log())
                .arg(status)
                .toLocal8Bit());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList runs() const
    {
        const QString text = QString::fromLocal8Bit(contents(log()));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString registered(const QString& key) const
    {
        return LlegirIni(system() + QStringLiteral("/odbcinst.ini"), kNomDriverODBC, key);
    }

    void SetUp() override { QDir().mkpath(folder.file(QStringLiteral("System"))); }

    test::TempProgramFolder folder;
};

QString addRun(const QString& library)
{
    return QStringLiteral("[-d][-a][-n][ZEVURO ODBC 5.1 Driver][-t][DRIVER=") + library + QStringLiteral("]");
}
const QString kRemoveRun = QStringLiteral("[-d][-r][-n][ZEVURO ODBC 5.1 Driver]");

TEST_F(Driver, FirstStartCopiesTheDriverAndRegistersItOnce)
{
    shipDriver();
    recordingInstaller();

    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_EQ(contents(installed()), contents(shipped()));
    EXPECT_EQ(runs(), QStringList{addRun(installed())});
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(Driver, LaterStartsRemoveAndRegisterAgain)
{
    shipDriver();
    recordingInstaller();
    ASSERT_EQ(InstallarDriverODBC(system()), 0);
    // A stale library in the system folder gives way to the shipped one.
    folder.write(QStringLiteral("odbc/kmoodbc5.so"), "old driver");

    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_EQ(runs(), (QStringList{addRun(installed()), kRemoveRun, addRun(installed())}));
    EXPECT_EQ(contents(installed()), contents(shipped()));
}

TEST_F(Driver, TheDriverManagerFindsTheRegisteredDriver)
{
    shipDriver();
    shipInstaller();
    ASSERT_EQ(InstallarDriverODBC(system()), 0);
    ASSERT_EQ(InstallarDriverODBC(system()), 0);
    ASSERT_EQ(InstallarDriverODBC(system()), 0);

    // Registered once, whatever the number of starts, in the program's own file.
    EXPECT_EQ(registered(QStringLiteral("DRIVER")), installed());
    EXPECT_EQ(registered(QStringLiteral("UsageCount")), QStringLiteral("1"));

    // Nothing listens there: the driver itself, not the driver manager, refuses.
    const QString nowhere = test::freeLoopbackAddress();
    ASSERT_FALSE(nowhere.isEmpty());
    ErrorScope scope;
    odbc::Connection connection;
    EXPECT_FALSE(connection.open(
        CadenaConnexio(nowhere, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("bd")),
        odbc::Timeouts{2, 2}));
    ASSERT_TRUE(scope.pending());
    const QString message = scope.failure().description;
    EXPECT_TRUE(message.contains(nowhere)) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Driver Manager"))) << message.toStdString();
}

TEST_F(Driver, OnlyTheProgramsOwnRegistrationsCount)
{
    shipDriver();
    shipInstaller();
    ASSERT_EQ(InstallarDriverODBC(system()), 0);

    ErrorScope scope;
    odbc::Connection connection;
    // Registered in /etc by the driver's package, unknown to the program's own file.
    EXPECT_FALSE(
        connection.open(QStringLiteral("DRIVER={MariaDB Unicode};SERVER=127.0.0.1;"), odbc::Timeouts{2, 2}));
    ASSERT_TRUE(scope.pending());
    EXPECT_TRUE(scope.failure().description.startsWith(QStringLiteral("[unixODBC][Driver Manager]")))
        << scope.failure().description.toStdString();
}

TEST_F(Driver, AProgramFolderWithBlanksInItsPath)
{
    QTemporaryDir parent;
    const QString home = parent.filePath(QStringLiteral("Vorlu Catalunya"));
    QDir().mkpath(home + QStringLiteral("/System"));
    qputenv("VORLU_HOME", home.toLocal8Bit());
    QFile::copy(kBuiltFolder + QStringLiteral("/System/kmoodbc5.so"),
                home + QStringLiteral("/System/kmoodbc5.so"));
    QFile::copy(kBuiltFolder + QStringLiteral("/kmoinstaller"), home + QStringLiteral("/kmoinstaller"));

    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_EQ(registered(QStringLiteral("DRIVER")), home + QStringLiteral("/odbc/kmoodbc5.so"));
}

// A program folder named through a link (on a second disk): the first start and
// every later one, which removes the driver's copy, make it again.
TEST_F(Driver, AProgramFolderNamedThroughALink)
{
    QTemporaryDir parent;
    const QString real = parent.filePath(QStringLiteral("disc2/Vorlu"));
    const QString home = parent.filePath(QStringLiteral("Vorlu"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/System")));
    ASSERT_TRUE(QFile::link(real, home));
    qputenv("VORLU_HOME", home.toLocal8Bit());
    ASSERT_TRUE(QFile::copy(kBuiltFolder + QStringLiteral("/System/kmoodbc5.so"),
                            home + QStringLiteral("/System/kmoodbc5.so")));
    ASSERT_TRUE(
        QFile::copy(kBuiltFolder + QStringLiteral("/kmoinstaller"), home + QStringLiteral("/kmoinstaller")));

    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_FALSE(ErrorScope::current().pending());
    EXPECT_EQ(contents(real + QStringLiteral("/odbc/kmoodbc5.so")),
              contents(kBuiltFolder + QStringLiteral("/System/kmoodbc5.so")));
    EXPECT_EQ(registered(QStringLiteral("DRIVER")), home + QStringLiteral("/odbc/kmoodbc5.so"));
}

TEST_F(Driver, AFileMissingFromTheSystemFolderFailsWithoutRunningTheInstaller)
{
    recordingInstaller();

    EXPECT_EQ(InstallarDriverODBC(system()), -1);
    EXPECT_TRUE(runs().isEmpty());
    EXPECT_FALSE(QFile::exists(installed()));
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(Driver, AMissingInstallerFailsEveryStartUntilItIsBack)
{
    shipDriver();
    recordingInstaller();
    ASSERT_EQ(InstallarDriverODBC(system()), 0);
    QFile::remove(folder.file(QStringLiteral("kmoinstaller")));

    // The removal cannot start: the files go all the same, nothing is copied.
    EXPECT_EQ(InstallarDriverODBC(system()), -1);
    EXPECT_FALSE(QFile::exists(installed()));
    // Next start: copied, but the registration cannot start.
    EXPECT_EQ(InstallarDriverODBC(system()), -1);
    EXPECT_TRUE(QFile::exists(installed()));

    recordingInstaller();
    EXPECT_EQ(InstallarDriverODBC(system()), 0);
}

// The start itself does not stop for a registration the installer refuses: it
// goes on as if the driver were registered, the installer run once (the box that
// tells it: ARegistrationTheInstallerRefusesIsToldAndTheStartGoesOn).
TEST_F(Driver, ARegistrationTheInstallerRefusesGoesUnnoticed)
{
    shipDriver();
    recordingInstaller(1);
    const ErrorScope scope;
    EXPECT_EQ(InstallarDriverODBC(system()), 0);
    EXPECT_EQ(runs().size(), 1);
}

// A file the disk refuses: where (the step) and why (the system's error), and the
// sentence the box says, %1 the file.
struct DiskRefusal
{
    FileStep step;
    int error;
    QString sentence;
};

const DiskRefusal kDiskFull{
    FileStep::Write, ENOSPC,
    QStringLiteral("No s'ha pogut desar el fitxer %1: no hi ha prou espai al disc.\nDetall: No queda espai al dispositiu")};
const DiskRefusal kReadOnlyDisk{
    FileStep::Create, EROFS,
    QStringLiteral("No s'ha pogut crear el fitxer %1: el disc només és de lectura.\nDetall: Sistema de fitxers de només lectura")};

// A main window that only notes that it was shown.
class NoWindow final : public MainWindowControl
{
public:
    void Mostrar() override { shown = true; }
    void MarcarActualitzacio() override {}
    void NomesActualitzar() override {}
    bool shown = false;
};

// An installer that ran and could not register the driver: what it said on its
// error output is told in a box after the start's own words, and the start goes
// on; one that said nothing is told so.
TEST_F(Driver, ARegistrationTheInstallerRefusesIsToldAndTheStartGoesOn)
{
    shipDriver();
    const QString lead =
        QStringLiteral("El controlador de la base de dades remota no s'ha pogut registrar.\n");
    // An installer that only ends with status 1: run once, the start goes on, told.
    recordingInstaller(1);
    {
        ErrorScope scope;
        EXPECT_EQ(InstallarDriverODBC(system()), 0);
        EXPECT_EQ(runs().size(), 1);
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().description,
                  lead + QStringLiteral(
                             "L'instal·lador de controladors ha acabat amb un error sense dir-ne la causa."));
        scope.clear();
    }
    QFile::remove(log());
    const struct
    {
        const char* said;
        QString box;
    } cases[] = {
        {"No s'ha pogut desar el fitxer x: no hi ha permís.\nDetall: Permís denegat",
         lead + QStringLiteral("No s'ha pogut desar el fitxer x: no hi ha permís.\nDetall: Permís denegat")},
        {"", lead + QStringLiteral(
                        "L'instal·lador de controladors ha acabat amb un error sense dir-ne la causa.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const QString path =
            folder.write(QStringLiteral("kmoinstaller"),
                         QStringLiteral("#!/bin/sh\necho >> '%1'\nprintf '%s' \"%2\" >&2\nexit 1\n")
                             .arg(log(), QString::fromUtf8(c.said))
                             .toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            ErrorScope scope;
            EXPECT_EQ(InstallarDriverODBC(system()), 0);
            ASSERT_TRUE(scope.pending());
            EXPECT_EQ(scope.failure().description, c.box);
            scope.clear();
        }
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
        EXPECT_TRUE(CarregaSistema(online, main));
        EXPECT_TRUE(main.shown);
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().first().text, c.box);
        EXPECT_EQ(dialogs.messages().first().icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.messages().first().title, QStringLiteral("Info"));
        gConexion.close();
    }
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

TEST_F(Driver, AFailedInstallationEndsTheStartUpBeforeTheSettingsFile)
{
    test::ScriptedDialogs dialogs;
    NoWindow main;

    EXPECT_FALSE(CarregaSistema(onlineStartup(), main));
    EXPECT_FALSE(main.shown);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.lastMessage().text.startsWith(QStringLiteral("Atenció. S'han produït errors en la càrrega")));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("vorlu.ini"))));
    gFechaVersion.clear();
    gVersion.clear();
}

// A driver copy the disk refuses (no room, a read-only disk, a folder this
// user may not write): the box names the file and the cause, with the system's
// words, and the start ends there, before the settings file.
TEST_F(Driver, ADriverCopyTheDiskRefusesIsNamedAndEndsTheStart)
{
    const DiskRefusal cases[] = {
        kDiskFull,
        kReadOnlyDisk,
        {FileStep::Create, EACCES,
         QStringLiteral("No s'ha pogut crear el fitxer %1: no hi ha permís.\nDetall: Permís denegat")},
    };
    shipDriver();
    recordingInstaller();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.InstallarDriverODBC = [&c](const QString& systemFolder) {
            return InstallarDriverODBC(systemFolder,
                                       test::failingFileCalls({.ending = QStringLiteral("odbc/kmoodbc5.so"),
                                                               .step = c.step,
                                                               .error = c.error,
                                                               .beside = true}));
        };

        EXPECT_FALSE(CarregaSistema(online, main));
        EXPECT_FALSE(main.shown);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, c.sentence.arg(installed()));
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
        EXPECT_FALSE(QFile::exists(installed()));
        EXPECT_TRUE(runs().isEmpty());
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("vorlu.ini"))));
        EXPECT_FALSE(ErrorScope::current().pending());
    }
    gFechaVersion.clear();
    gVersion.clear();
}

// The settings file the disk refuses: the online settings' box names the file
// and the cause, not what reading the values back then found.
TEST_F(Driver, ASettingsFileTheDiskRefusesIsNamedAndEndsTheStart)
{
    const DiskRefusal cases[] = {
        kDiskFull,
        {FileStep::Sync, EDQUOT,
         QStringLiteral("No s'ha pogut desar el fitxer %1: s'ha exhaurit la quota de disc d'aquest usuari.\nDetall: "
                        "S'ha exhaurit la quota de disc")},
        kReadOnlyDisk,
    };
    shipDriver();
    recordingInstaller();
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.CrearRutesOnline = [&c] {
            return CrearRutesOnline(test::failingFileCalls(
                {.ending = QStringLiteral("vorlu.ini"), .step = c.step, .error = c.error, .beside = true}));
        };

        EXPECT_FALSE(CarregaSistema(online, main));
        EXPECT_FALSE(main.shown);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("S\u00B4ha produït el següent error:\r\n75, ") + c.sentence.arg(ini));
        EXPECT_EQ(dialogs.lastMessage().title, kTitolErrorRutes);
        EXPECT_FALSE(QFile::exists(ini));
        EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*vorlu.ini*")}, QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(ErrorScope::current().pending());
    }
    gFechaVersion.clear();
    gVersion.clear();

    // A file that already holds the values serves, though the disk takes no writes.
    gRutaIni = ini;
    ASSERT_TRUE(CrearRutesOnline());
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(CrearRutesOnline(test::failingFileCalls(
        {.ending = QStringLiteral("vorlu.ini"), .step = FileStep::Create, .error = EROFS, .beside = true})));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(gMysqlConexion[0].isEmpty());
    gRutaIni.clear();
}

// The installation's own settings, and the online values a sound start wrote:
// a settings file without the database path, so the start writes it.
QByteArray settingsOfAnInstallation(const QString& ini)
{
    QFile file(ini);
    file.open(QIODevice::WriteOnly);
    file.write("[CONFIGURACION]\r\nTelefono=972 11 22 33\r\nFtpCertificados=certs/ftp.pem\r\n"
               "ClavePublica=3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c\r\n");
    file.close();
    gRutaIni = ini;
    EXPECT_TRUE(CrearRutesOnline());
    gRutaIni.clear();
    return contents(ini);
}

// A read of the settings file the disk fails, whichever read of the start it
// is: the box names the file and the disk's error, the start ends and the file
// is left byte for byte as it was; once no read fails, the start writes the
// database path and keeps every other line.
TEST_F(Driver, ASettingsFileTheDiskCannotReadIsNamedAndLeftAsItWas)
{
    shipDriver();
    recordingInstaller();
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    const QByteArray before = settingsOfAnInstallation(ini);
    ASSERT_TRUE(before.contains("ClavePublica="));
    ASSERT_FALSE(before.contains("BASE DE DATOS"));
    const QString catalan = QStringLiteral("S\u00B4ha produït el següent error:\r\n75, No s'ha pogut llegir el fitxer "
                                           "%1: el disc no s'ha pogut llegir o escriure.\nDetall: Error "
                                           "d'entrada/sortida del disc")
                                .arg(ini);
    const QString spanish = QStringLiteral("Se ha producido el siguiente error:\r\n75, No se ha podido leer el "
                                           "archivo %1: el disco no se ha podido leer o escribir.\nDetalle: Error de "
                                           "entrada/salida del disco")
                                .arg(ini);
    const QByteArray withPath("\r\n[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n");
    OnlineStartup online = onlineStartup();
    online.IniciarPrograma = [](const QString&, MainWindowControl& main) { main.Mostrar(); };

    // Every read failing (-1), then the first, second ... read alone.
    int refused = 0;
    bool started = false;
    for (int n = -1; n < 200 && !started; ++n) {
        const bool all = n < 0;
        SCOPED_TRACE(all ? -1 : n);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        ProfileFileCalls disk(test::failingFileCalls({.ending = QStringLiteral("vorlu.ini"),
                                                      .step = FileStep::Read,
                                                      .error = EIO,
                                                      .reads = all ? 0 : n,
                                                      .once = !all}));
        started = CarregaSistema(online, main);
        EXPECT_EQ(main.shown, started);
        if (started)
            break;
        ++refused;
        ASSERT_EQ(dialogs.messages().size(), 1);
        const MessageRequest box = dialogs.lastMessage();
        EXPECT_TRUE(box.text == catalan || box.text == spanish) << box.text.toStdString();
        EXPECT_EQ(box.title, box.text == catalan ? kTitolErrorRutes : kTitolCarrega);
        // As it was, or with the path a sound read let the start write before
        // the read that failed.
        const QByteArray now = contents(ini);
        EXPECT_TRUE(now == before || now == before + withPath) << now.toStdString();
        EXPECT_FALSE(gConexion.isOpen());
        EXPECT_FALSE(ErrorScope::current().pending());
    }
    EXPECT_TRUE(started);
    // The online values' reads and the database path's: many moments, each refused.
    EXPECT_GT(refused, 20);
    const QByteArray after = contents(ini);
    EXPECT_EQ(after, before + withPath);
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// A full disk as the database path is added: the box names the disk, not the
// program folder the empty path would leave, and the file stays whole; the
// connection is not tried. A file that already holds the path serves.
TEST_F(Driver, ADatabasePathTheDiskRefusesIsNamedAndTheFileKeptWhole)
{
    shipDriver();
    recordingInstaller();
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    const QByteArray before = settingsOfAnInstallation(ini);
    OnlineStartup online = onlineStartup();
    online.IniciarPrograma = [](const QString&, MainWindowControl& main) { main.Mostrar(); };
    // A spent quota is named so.
    for (const auto& [error, cause] :
         {std::pair{ENOSPC, "no hay espacio suficiente en el disco.\nDetalle: No queda espacio en el dispositivo"},
          std::pair{EDQUOT, "se ha agotado la cuota de disco de este usuario.\nDetalle: Se ha agotado la cuota de "
                            "disco"}}) {
        SCOPED_TRACE(error);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        ProfileFileCalls disk(test::failingFileCalls(
            {.ending = QStringLiteral("vorlu.ini"), .step = FileStep::Write, .error = error, .beside = true}));
        CarregaSistema(online, main);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Se ha producido el siguiente error:\r\n75, No se ha podido guardar el archivo %1: ")
                          .arg(ini) +
                      QString::fromUtf8(cause));
        EXPECT_EQ(dialogs.lastMessage().title, kTitolCarrega);
        EXPECT_EQ(contents(ini), before);
        EXPECT_FALSE(gConexion.isOpen());
        EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*vorlu.ini.*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
    // Written once, the path serves a start on the full disk: the box is the
    // database's own (there is none in the folder), not the disk's.
    ProfileFault fault;
    ASSERT_TRUE(EscriureIni(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"), QStringLiteral("\\vorlu.mdb"),
                            fault));
    {
        test::ScriptedDialogs dialogs;
        NoWindow main;
        ProfileFileCalls disk(test::failingFileCalls(
            {.ending = QStringLiteral("vorlu.ini"), .step = FileStep::Write, .error = ENOSPC, .beside = true}));
        EXPECT_TRUE(CarregaSistema(online, main));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_FALSE(dialogs.lastMessage().text.contains(QStringLiteral("espacio"))) << dialogs.lastMessage().text.toStdString();
        EXPECT_EQ(gRutaBD, folder.file(QStringLiteral("vorlu.mdb")));
    }
    gConexion.close();
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// A disk with room but no free entry for a new file, as the settings file must
// be written (its [FTP] section or the database path missing): worded as the
// database words the same disk, not as a full one; in a mount namespace of the
// test's own where the system allows one (a real tmpfs with few entries).
TEST_F(Driver, ASettingsFileOnADiskWithoutFreeEntriesIsNamedSo)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_TRUE(test::provaEnEspaiPropi(QStringLiteral("DriverChild.DISABLED_NoFreeEntries"), home.path()));
}

// The child's side, as root of its own namespaces.
TEST(DriverChild, DISABLED_NoFreeEntries)
{
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=8m,nr_inodes=16"), 0) << std::strerror(errno);
    const QString folder = QFile::decodeName(punt);
    qputenv("VORLU_HOME", punt);
    const QString ini = folder + QStringLiteral("/vorlu.ini");
    const QByteArray withoutFtp = "[MYSQL]\r\nRuta=x\r\n[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(withoutFtp) == withoutFtp.size());
    }
    // Every entry taken, megabytes still free.
    for (int i = 0; i < 64; ++i) {
        QFile f(folder + QStringLiteral("/ple%1").arg(i));
        if (!f.open(QIODevice::WriteOnly))
            break;
    }
    struct statvfs disk;
    ASSERT_EQ(::statvfs(punt.constData(), &disk), 0);
    ASSERT_EQ(disk.f_favail, 0u);
    ASSERT_GT(disk.f_bavail, 0u);

    {
        test::ScriptedDialogs dialogs;
        gRutaIni = ini;
        EXPECT_FALSE(CrearRutesOnline());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("S\u00B4ha produït el següent error:\r\n75, No s'ha pogut crear el fitxer %1: el disc "
                                 "no té cap entrada lliure per a un fitxer nou, encara que li quedi espai.\n"
                                 "Detall: No queda espai al dispositiu")
                      .arg(ini));
        EXPECT_EQ(contents(ini), withoutFtp);
        gRutaIni.clear();
    }
    // The database path missing: the start's box, in its two languages' Spanish.
    const QByteArray withoutPath = "[CONFIGURACION]\r\nTelefono=972 11 22 33\r\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(withoutPath) == withoutPath.size());
    }
    {
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online;
        online.IniciarPrograma = [](const QString&, MainWindowControl& window) { window.Mostrar(); };
        CarregaSistema(online, main);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Se ha producido el siguiente error:\r\n75, No se ha podido crear el archivo %1: el "
                                 "disco no tiene ninguna entrada libre para un archivo nuevo, aunque le quede "
                                 "espacio.\nDetalle: No queda espacio en el dispositivo")
                      .arg(ini));
        EXPECT_EQ(contents(ini), withoutPath);
        EXPECT_FALSE(gConexion.isOpen());
    }
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// A settings file whose name is a folder or a link to nothing is named as
// what it is, not as a disk that failed; the start ends as for any settings
// file that cannot be written.
TEST_F(Driver, ASettingsFileNameThatIsNoFileIsNamedAsWhatItIs)
{
    shipDriver();
    recordingInstaller();
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    const QString nowhere = folder.file(QStringLiteral("config/vorlu.ini"));
    const struct
    {
        bool folder;
        QString sentence;
    } cases[] = {
        {true, QStringLiteral("No s'ha pogut llegir el fitxer %1: és una carpeta, no un fitxer.").arg(ini)},
        {false,
         QStringLiteral("No s'ha pogut desar el fitxer %1: és un enllaç simbòlic a '%2', que no hi és.")
             .arg(ini, nowhere)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QDir(ini).removeRecursively();
        QFile::remove(ini);
        ASSERT_TRUE(c.folder ? QDir().mkdir(ini) : QFile::link(nowhere, ini));
        test::ScriptedDialogs dialogs;
        NoWindow main;
        EXPECT_FALSE(CarregaSistema(onlineStartup(), main));
        EXPECT_FALSE(main.shown);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("S\u00B4ha produït el següent error:\r\n75, ") + c.sentence);
        EXPECT_EQ(dialogs.lastMessage().title, kTitolErrorRutes);
    }
    gFechaVersion.clear();
    gVersion.clear();
}

// A first start in a fresh folder shared through a group (0770, the office's
// group, its files 0660 and its programs 0770), by a member whose own group is
// private, under a umask of 077: the settings, the working folders and the
// driver's copy take the folder's access and the office's group, so the next
// member starts; that start changes nothing and writes nothing.
TEST_F(Driver, AFirstStartInASharedFolderLeavesWhatItMakesToEveryMember)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    constexpr uid_t kMember = 65534;
    constexpr uid_t kSecondMember = 65533;
    constexpr gid_t kOffice = 4242;
    shipDriver();
    recordingInstaller();
    const QString top = folder.path();
    // The files of an installed program, and the installer's log every member adds to.
    QStringList paths = {top, folder.file(QStringLiteral("System")), shipped(),
                         folder.file(QStringLiteral("kmoinstaller"))};
    for (const char* name : {"vorlu.mdb", "config.ini", "Poblacions.txt", "installer.log"})
        paths << folder.write(QString::fromLatin1(name), name);
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, kOffice), 0);
        ASSERT_EQ(
            ::chmod(QFile::encodeName(path).constData(), info.isDir() || info.isExecutable() ? 0770 : 0660),
            0);
    }
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    // A start as a member: 0 when it made the settings.
    const auto startAs = [&](uid_t member) {
        const pid_t child = ::fork();
        if (child == 0) {
            const gid_t groups[] = {member, kOffice};
            if (::setgroups(2, groups) != 0 || ::setgid(member) != 0 || ::setuid(member) != 0)
                ::_exit(2);
            ::umask(077);
            test::ScriptedDialogs dialogs;
            NoWindow main;
            CrearCarpetesTreball(programFolder());
            OnlineStartup online = onlineStartup();
            online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
            CarregaSistema(online, main);
            gConexion.close();
            ::_exit(QFile::exists(ini) ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                                       : -1;
    };
    ASSERT_EQ(startAs(kMember), 0);
    struct stat info;
    const struct
    {
        const char* name;
        mode_t mode;
    } made[] = {{"vorlu.ini", S_IFREG | 0660},
                {"Butlletins", S_IFDIR | 0770},
                {"emplaçaments", S_IFDIR | 0770},
                {"odbc", S_IFDIR | 0770},
                {"odbc/kmoodbc5.so", S_IFREG | 0660}};
    for (const auto& m : made) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(::lstat(QFile::encodeName(folder.file(QString::fromUtf8(m.name))).constData(), &info), 0);
        EXPECT_EQ(info.st_mode, m.mode);
        EXPECT_EQ(info.st_gid, kOffice);
    }
    ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &info), 0);
    const QByteArray settings = contents(ini);
    ASSERT_TRUE(settings.contains("Ruta=\\vorlu.mdb"));

    // The next member's start: the same settings, not written again.
    EXPECT_EQ(startAs(kSecondMember), 0);
    struct stat again;
    ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &again), 0);
    EXPECT_EQ(again.st_ino, info.st_ino);
    EXPECT_EQ(again.st_ctim.tv_sec, info.st_ctim.tv_sec);
    EXPECT_EQ(again.st_ctim.tv_nsec, info.st_ctim.tv_nsec);
    EXPECT_EQ(again.st_gid, kOffice);
    EXPECT_EQ(contents(ini), settings);
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// Settings that lead to what is no plain file (a device, a pipe): a start
// replaces nothing, says why and ends. Settings that lead, link after link, to a
// plain file are written there, every link kept.
TEST_F(Driver, AStartReplacesNoSettingsThatLeadToNoPlainFile)
{
    shipDriver();
    recordingInstaller();
    const QString ini = folder.file(QStringLiteral("vorlu.ini"));
    const QString device = folder.file(QStringLiteral("null"));
    const QString pipe = folder.file(QStringLiteral("canonada"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const bool administrator = ::geteuid() == 0;
    if (administrator)
        ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    else
        std::printf("a device needs the administrator (mknod): only the pipe\n");
    for (const QString& target : administrator ? QStringList{device, pipe} : QStringList{pipe}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(ini);
        ASSERT_TRUE(QFile::link(target, ini));
        struct stat before;
        ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &before), 0);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
        EXPECT_FALSE(CarregaSistema(online, main));
        EXPECT_FALSE(main.shown);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().text.endsWith(
            QStringLiteral(
                "No s'ha pogut desar el fitxer %1: no és un fitxer, sinó un dispositiu, una canonada o un "
                "sòcol, i no se substitueix.")
                .arg(ini)))
            << dialogs.lastMessage().text.toStdString();
        struct stat after;
        ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QFileInfo(ini).symLinkTarget(), target);
    }
    gFechaVersion.clear();
    gVersion.clear();

    // vorlu.ini -> a.ini -> shared/b.ini: the start writes b.ini.
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("shared"))));
    const QString shared =
        folder.write(QStringLiteral("shared/b.ini"), "[CONFIGURACION]\r\nWeb=example.org\r\n");
    QFile::remove(ini);
    ASSERT_TRUE(QFile::link(QStringLiteral("a.ini"), ini));
    ASSERT_TRUE(QFile::link(QStringLiteral("shared/b.ini"), folder.file(QStringLiteral("a.ini"))));
    {
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
        CarregaSistema(online, main);
        gConexion.close();
    }
    EXPECT_TRUE(contents(shared).contains("Ruta=\\vorlu.mdb"));
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("a.ini"))).isSymLink());
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("a.ini"))).symLinkTarget(), shared);
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// A start of a member of the office's group, with its umask, from the driver
// installer of the program folder: 0 when no box was shown and the driver
// manager's file names the driver copy, 1 when not, 2 when it could not become
// the member.
int startAsMember(uid_t member, gid_t office, mode_t umask, const QString& driver,
                  const QString& registration)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {member, office};
        if (::setgroups(2, groups) != 0 || ::setgid(member) != 0 || ::setuid(member) != 0)
            ::_exit(2);
        ::umask(umask);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
        CarregaSistema(online, main);
        gConexion.close();
        const QStringList boxes = dialogs.messageTexts();
        const bool boxed = !boxes.filter(QStringLiteral("controlador")).isEmpty();
        if (boxed)
            std::fprintf(stderr, "%s\n", boxes.join(QLatin1Char('\n')).toUtf8().constData());
        ::_exit(!boxed && LlegirIni(registration, kNomDriverODBC, QStringLiteral("DRIVER")) == driver ? 0
                                                                                                      : 1);
    }
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder shared through a group (set-group-ID, 02770, its files 0660), started
// in turn by three members whose umasks are 077, 022 and 027, with the real
// installer: the driver manager's file and the driver copy made again at every
// start take the folder's access whoever starts, so every member's start
// registers the driver, and nothing is private to whoever started last.
TEST_F(Driver, EveryMemberOfASharedFolderRegistersTheDriver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    constexpr gid_t kOffice = 4243;
    shipDriver();
    shipInstaller();
    QStringList paths = {folder.path(), folder.file(QStringLiteral("System")), shipped(),
                         folder.file(QStringLiteral("kmoinstaller"))};
    for (const char* name : {"vorlu.mdb", "config.ini"})
        paths << folder.write(QString::fromLatin1(name), name);
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, kOffice), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), info.isDir()          ? 02770
                                                               : info.isExecutable() ? 0770
                                                                                     : 0660),
                  0);
    }
    const QString registration = system() + QStringLiteral("/odbcinst.ini");
    const struct
    {
        uid_t member;
        mode_t umask;
    } starts[] = {{65534, 077}, {65533, 022}, {65532, 027}, {65534, 077}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.member);
        EXPECT_EQ(startAsMember(start.member, kOffice, start.umask, installed(), registration), 0);
        for (const QString& made : {registration, installed()}) {
            SCOPED_TRACE(made.toStdString());
            struct stat info;
            ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &info), 0);
            EXPECT_EQ(info.st_mode, mode_t(S_IFREG | 0660));
            EXPECT_EQ(info.st_gid, kOffice);
        }
    }
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// What stands at the driver manager's file and is no file it may write: a pipe
// (never waited on: the start would hang for good) and a link to nothing outside
// the program folder (nothing made there). The real installer refuses it, the
// start tells why in a box and goes on, and the pipe and the link stay.
TEST_F(Driver, TheInstallerWritesNoRegistrationThatIsNoFile)
{
    shipDriver();
    shipInstaller();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString nowhere = outside.filePath(QStringLiteral("odbcinst.ini"));
    const QString registration = system() + QStringLiteral("/odbcinst.ini");
    const QString lead =
        QStringLiteral("El controlador de la base de dades remota no s'ha pogut registrar.\n");
    const struct
    {
        const char* name;
        std::function<bool()> make;
        QString box;
    } cases[] = {
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(registration).constData(), 0666) == 0; },
         lead + QStringLiteral(
                    "No s'ha pogut desar el fitxer %1: no és un fitxer, sinó un dispositiu, una canonada o "
                    "un sòcol, i no se substitueix.")
                    .arg(registration)},
        {"a link to nothing outside", [&] { return QFile::link(nowhere, registration); },
         lead +
             QStringLiteral("No s'ha pogut desar el fitxer %1: és un enllaç simbòlic a '%2', que no hi és.")
                 .arg(registration, nowhere)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(system()));
        QFile::remove(registration);
        ASSERT_TRUE(c.make());
        struct stat before;
        ASSERT_EQ(::lstat(QFile::encodeName(registration).constData(), &before), 0);
        // A start held by the pipe is let go (a reader and a writer come and go),
        // and fails.
        std::atomic<bool> done = false;
        std::atomic<bool> held = false;
        std::thread release([&] {
            for (int i = 0; i < 600 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            while (!done) {
                held = true;
                const int fd = ::open(QFile::encodeName(registration).constData(), O_RDWR | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (fd >= 0)
                    ::close(fd);
            }
        });
        test::ScriptedDialogs dialogs;
        NoWindow main;
        OnlineStartup online = onlineStartup();
        online.IniciarPrograma = [](const QString&, MainWindowControl& shown) { shown.Mostrar(); };
        EXPECT_TRUE(CarregaSistema(online, main));
        done = true;
        release.join();
        EXPECT_FALSE(held);
        EXPECT_TRUE(main.shown);
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().first().text, c.box);
        EXPECT_EQ(dialogs.messages().first().icon, MsgIcon::Exclamation);
        struct stat after;
        ASSERT_EQ(::lstat(QFile::encodeName(registration).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        EXPECT_TRUE(QDir(outside.path()).isEmpty());
        gConexion.close();
    }
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
}

// The settings of a user who owns them but is not of their group (0660, the
// office's): a start that must write them refuses to lose the group, and the
// box says so, never with an empty cause.
TEST_F(Driver, ASettingsFileWhoseGroupASaveWouldLoseIsToldWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    constexpr uid_t kOwner = 65531;
    constexpr gid_t kOffice = 4245;
    shipDriver();
    recordingInstaller();
    const QString ini =
        folder.write(QStringLiteral("vorlu.ini"), "[CONFIGURACION]\r\nTelefono=972 11 22 33\r\n");
    for (const QString& path : {folder.path(), ini})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOwner, kOffice), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0775), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0660), 0);
    for (const char* name : {"System", "System/kmoodbc5.so", "kmoinstaller", "installer.log"})
        ::chown(QFile::encodeName(folder.file(QString::fromLatin1(name))).constData(), kOwner, kOwner);
    const QByteArray before = contents(ini);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const gid_t groups[] = {kOwner};
        if (::setgroups(1, groups) != 0 || ::setgid(kOwner) != 0 || ::setuid(kOwner) != 0)
            ::_exit(2);
        test::ScriptedDialogs dialogs;
        NoWindow main;
        CarregaSistema(onlineStartup(), main);
        const QByteArray said = dialogs.messageTexts().join(QLatin1Char('|')).toUtf8();
        ::_exit(::write(pipe[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray said;
    char block[4096];
    for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) > 0;)
        said.append(block, n);
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(QString::fromUtf8(said),
              QStringLiteral(
                  "S\u00B4ha produït el següent error:\r\n75, No s'ha pogut desar el fitxer %1: és d'un grup "
                  "del qual aquest usuari no forma part, i desat perdria aquest grup.")
                  .arg(ini));
    EXPECT_EQ(contents(ini), before);
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &info), 0);
    EXPECT_EQ(info.st_gid, kOffice);
}

} // namespace
