#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Edition.h"
#include "core/mSystem.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/db/Recordset.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/mPrincipal.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/UpgradedDatabase.h"

using namespace vorlu;

namespace {

// A main window that only records what the start-up asks of it.
class RecordingMain final : public MainWindowControl
{
public:
    explicit RecordingMain(QStringList& log) : m_log(log) {}
    void Mostrar() override { m_log.append(QStringLiteral("mostrar")); }
    void MarcarActualitzacio() override { m_log.append(QStringLiteral("marcar")); }
    void NomesActualitzar() override { m_log.append(QStringLiteral("obligatoria")); }

private:
    QStringList& m_log;
};

// The file's inode: the same while the file is not replaced.
ino_t inodeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The start-up's box is in Spanish, its sentence too.
QString inUse(const QString& path)
{
    return QStringLiteral("La base de datos '%1' está en uso por otro programa. Cierre ese programa y vuelva a "
                          "intentarlo.")
        .arg(path);
}

class Startup : public test::ShellFixture
{
protected:
    QString ini() const { return folder.file(QStringLiteral("vorlu.ini")); }

    // Online steps that log their call and what the start-up had done by then.
    OnlineStartup recordingOnline(qint16 driverResult = 0, bool settingsReady = true)
    {
        OnlineStartup online;
        online.InstallarDriverODBC = [this, driverResult](const QString& systemFolder) {
            log.append(QStringLiteral("driver ") + systemFolder);
            log.append(QStringLiteral("ini present: ") + (QFile::exists(ini()) ? "yes" : "no"));
            return driverResult;
        };
        online.CrearRutesOnline = [this, settingsReady] {
            log.append(QStringLiteral("rutes ") + gRutaIni);
            log.append(QStringLiteral("edition read: ") + (gEsBal.isNull() ? "no" : "yes"));
            return settingsReady;
        };
        online.IniciarPrograma = [this](const QString& programId, MainWindowControl& main) {
            log.append(QStringLiteral("iniciar ") + programId);
            log.append(QStringLiteral("connection open: ") + (gConexion.isOpen() ? "yes" : "no"));
            main.Mostrar();
        };
        return online;
    }

    QStringList log;
    RecordingMain recorder{log};
};

TEST_F(Startup, RunsItsStepsInOrderAndOpensTheSharedConnection)
{
    openBaseDatabase();
    gConexion.close();
    folder.write(QStringLiteral("Backup.exe"), "old program");

    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));

    const QStringList expected = {
        QStringLiteral("driver ") + folder.file(QStringLiteral("odbc")),
        QStringLiteral("ini present: no"),
        QStringLiteral("rutes ") + folder.file(QStringLiteral("vorlu.ini")),
        QStringLiteral("edition read: no"),
        QStringLiteral("iniciar Vorlu"),
        QStringLiteral("connection open: yes"),
        QStringLiteral("mostrar"),
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(gFechaVersion, QStringLiteral("02/05/19"));
    EXPECT_EQ(gVersion, QStringLiteral("3.24"));
    EXPECT_EQ(gRutaBD, folder.file(QStringLiteral("vorlu.mdb")));
    EXPECT_EQ(gCadenaConexion, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                   folder.file(QStringLiteral("vorlu.mdb")));
    EXPECT_EQ(gConexion.path(), folder.file(QStringLiteral("vorlu.mdb")));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Backup.exe"))));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A start stopped while it saved the settings left their copy under a name of
// its own; the next start removes it before it writes the settings. The copies a
// user made by hand beside the file stay, byte for byte.
TEST_F(Startup, RemovesWhatAStoppedSaveOfTheSettingsLeft)
{
    const QString leftover = folder.write(QStringLiteral(".vorlu.ini.desant-x7q2m0zp"), "[BASE DE DATOS]\r\n");
    const QStringList own = {QStringLiteral("vorlu.ini.backup"), QStringLiteral("vorlu.ini.antiga"),
                             QStringLiteral("vorlu.ini.BACKUP"), QStringLiteral("vorlu.ini.bak"),
                             QStringLiteral("vorlu.ini.copia")};
    for (const QString& name : own)
        folder.write(name, "[BASE DE DATOS]\r\nRuta=\\copia-" + name.toLatin1() + ".mdb\r\n");

    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));

    EXPECT_FALSE(QFile::exists(leftover));
    for (const QString& name : own) {
        QFile copy(folder.file(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(copy.readAll(), "[BASE DE DATOS]\r\nRuta=\\copia-" + name.toLatin1() + ".mdb\r\n");
    }
    EXPECT_TRUE(QFile::exists(ini()));
}

// A settings file marked read-only is left as it is and read: a start that
// finds the database path in it runs without a word; one that would have to add
// the path names the refusal and the file stays byte for byte.
TEST_F(Startup, AReadOnlySettingsFileIsLeftAsItIsAndRead)
{
    openBaseDatabase();
    gConexion.close();
    for (const QByteArray& text : {QByteArray("[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n"),
                                   QByteArray("[CONFIGURACION]\r\nTelefono=972 11 22 33\r\n")}) {
        SCOPED_TRACE(text.constData());
        const bool withPath = text.contains("Ruta");
        QFile::remove(ini());
        folder.write(QStringLiteral("vorlu.ini"), text);
        ASSERT_TRUE(QFile::setPermissions(ini(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const ino_t inode = inodeOf(ini());
        dialogs.clear();

        EXPECT_EQ(CarregaSistema(recordingOnline(), recorder), true);

        QFile file(ini());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), text);
        EXPECT_EQ(inodeOf(ini()), inode);
        if (withPath) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
            EXPECT_TRUE(gConexion.isOpen());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text,
                      QStringLiteral("Se ha producido el siguiente error:\r\n75, No se ha podido guardar el archivo "
                                     "%1: no hay permiso.\nDetalle: Permiso denegado")
                          .arg(ini()));
            EXPECT_FALSE(gConexion.isOpen());
        }
        gConexion.close();
    }
}

TEST_F(Startup, MissingDatabaseShowsOneBoxAndTheWindowStillOpens)
{
    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));

    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Se ha producido el siguiente error:\r\n") +
                                    QString::number(err::DbCannotOpen) + QStringLiteral(", ")))
        << box.text.toStdString();
    EXPECT_EQ(box.title, kTitolCarrega);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(Startup, FailedDriverInstallationEndsBeforeTheIniIsWritten)
{
    writeSetting(QStringLiteral("Telefono"), QStringLiteral("972 11 22 33"));
    const QByteArray before = [&] {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    EXPECT_FALSE(CarregaSistema(recordingOnline(-1), recorder));

    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_EQ(box.text, QStringLiteral("Atenció. S'han produït errors en la càrrega del sistema ...\n"
                                       "        Truqui al Servei Tècnic al 972 11 22 33"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Info"));
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
    EXPECT_EQ(log.size(), 2); // the driver step only
    QFile after(ini());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_TRUE(gRutaIni.isEmpty());
    EXPECT_FALSE(gConexion.isOpen());
}

TEST_F(Startup, DriverMessageUsesTheDefaultTelephoneWithoutASetting)
{
    EXPECT_FALSE(CarregaSistema(recordingOnline(-1), recorder));
    EXPECT_TRUE(dialogs.lastMessage().text.endsWith(QStringLiteral("al 93 000 00 00")));
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Startup, UnusableOnlineSettingsEndTheProgramWithoutABoxOfItsOwn)
{
    openBaseDatabase();
    gConexion.close();
    EXPECT_FALSE(CarregaSistema(recordingOnline(0, false), recorder));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_EQ(LlegirIni(ini(), QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta")), QString());
}

TEST_F(Startup, DatabasePathIsAlwaysRewrittenBeforeItIsRead)
{
    openBaseDatabase();
    gConexion.close();
    EscriureIni(ini(), QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                QStringLiteral("\\altra.mdb"));

    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));

    EXPECT_EQ(LlegirIni(ini(), QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta")),
              QStringLiteral("\\vorlu.mdb"));
    EXPECT_EQ(gRutaBD, folder.file(QStringLiteral("vorlu.mdb")));
    EXPECT_TRUE(gConexion.isOpen());
}

TEST_F(Startup, EditionFlagStates)
{
    struct Case
    {
        std::optional<QString> file; // config.ini's EsBal; nullopt: no file
        bool keyMissing;
        QString esBal;
        bool balearic;
        bool questions;
    };
    const Case cases[] = {
        {std::nullopt, false, QString(), false, false},
        {QStringLiteral("1"), true, QString(), false, false},
        {QStringLiteral("0"), false, QStringLiteral("0"), false, true},
        {QStringLiteral("1"), false, QStringLiteral("1"), true, false},
        {QStringLiteral("2"), false, QStringLiteral("2"), false, false},
    };
    for (const Case& c : cases) {
        writeEdition(c.file);
        if (c.keyMissing)
            folder.write(QStringLiteral("config.ini"), "[PLAVERDA]\r\nAltra=1\r\n");
        gEsBal = QStringLiteral("sentinel");
        ASSERT_TRUE(CarregaSistema(OnlineStartup{}, recorder));
        const std::string label = c.file.value_or(QStringLiteral("<no file>")).toStdString();
        EXPECT_EQ(gEsBal, c.esBal) << label;
        EXPECT_EQ(isBalearic(gEsBal), c.balearic) << label;
        EXPECT_EQ(asksDeclarationQuestions(gEsBal), c.questions) << label;
        dialogs.clear();
    }
}

TEST_F(Startup, MainWindowOpensMaximisedInTheEditionsLookAfterTheDatabaseBox)
{
    for (const QString& esBal : {QStringLiteral("0"), QStringLiteral("1")}) {
        writeEdition(esBal);
        dialogs.clear();
        MainWindowHost host;
        ASSERT_TRUE(CarregaSistema(OnlineStartup{}, host));
        EXPECT_EQ(dialogs.messages().size(), 1); // no vorlu.mdb in the folder
        ASSERT_NE(host.window(), nullptr);
        EXPECT_TRUE(host.window()->isVisible());
        EXPECT_TRUE(host.window()->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(host.window()->windowTitle(), esBal == QLatin1String("1")
                                                    ? QStringLiteral("Vorlu Balear   v 3.24")
                                                    : QStringLiteral("Vorlu Catalunya   v 3.24"));
    }
}

// An update's journal is dealt with before anything else, and Backup.exe goes only
// once no journal is left.
TEST_F(Startup, TheUpdatesJournalComesFirstAndBackupExeGoesOnlyWithoutOne)
{
    openBaseDatabase();
    gConexion.close();
    for (const bool journalLeft : {false, true}) {
        folder.write(QStringLiteral("Backup.exe"), "old program");
        log.clear();
        gVersion.clear();
        OnlineStartup online = recordingOnline();
        online.CompletarActualitzacio = [this, journalLeft] {
            log.append(QStringLiteral("diari"));
            log.append(QStringLiteral("version set: ") + (gVersion.isEmpty() ? "no" : "yes"));
            log.append(QStringLiteral("backup present: ") +
                       (QFile::exists(folder.file(QStringLiteral("Backup.exe"))) ? "yes" : "no"));
            return journalLeft ? EstatActualitzacio::Pendent : EstatActualitzacio::Cap;
        };
        ASSERT_TRUE(CarregaSistema(online, recorder));
        ASSERT_GE(log.size(), 4);
        EXPECT_EQ(log.mid(0, 4), (QStringList{QStringLiteral("diari"), QStringLiteral("version set: no"),
                                              QStringLiteral("backup present: yes"),
                                              QStringLiteral("driver ") + folder.file(QStringLiteral("odbc"))}));
        EXPECT_EQ(QFile::exists(folder.file(QStringLiteral("Backup.exe"))), journalLeft) << journalLeft;
        gConexion.close();
    }
    // An update this start cannot settle (it has told why) ends the start before
    // anything else: no driver, no settings, no database.
    log.clear();
    QFile::remove(ini());
    OnlineStartup online = recordingOnline();
    online.CompletarActualitzacio = [this] {
        log.append(QStringLiteral("diari"));
        return EstatActualitzacio::Aturar;
    };
    EXPECT_FALSE(CarregaSistema(online, recorder));
    EXPECT_EQ(log, QStringList{QStringLiteral("diari")});
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Backup.exe"))));
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_FALSE(gConexion.isOpen());
}

// A database another program holds locked is in use, not of an unknown format.
TEST_F(Startup, ALockedDatabaseIsReportedInUseByAnotherProgram)
{
    openBaseDatabase();
    gConexion.close();
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    {
        test::LockWaitFor shortWait(200);
        test::OtherProgramLock other(path, test::OtherProgramLock::Kind::Exclusive);
        ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
    }

    ASSERT_EQ(dialogs.messages().size(), 1);
    // The start's box is in Spanish: its sentence too.
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, La base de datos '%1' está en uso "
                             "por otro programa. Cierre ese programa y vuelva a intentarlo.")
                  .arg(path));
    EXPECT_FALSE(gConexion.isOpen());
}

// A zero-byte vorlu.mdb is no database: the box, as for a file cut short, the
// connection closed, and nothing written into the file.
TEST_F(Startup, AZeroByteDatabaseIsNoDatabase)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    {
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }

    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se reconoce el formato de la "
                             "base de datos '%1'.")
                  .arg(path));
    EXPECT_EQ(dialogs.lastMessage().title, kTitolCarrega);
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

// The schema objects of the database file and their definitions.
QStringList schemaOf(const QString& path)
{
    db::Connection cn;
    EXPECT_TRUE(cn.open(path));
    QStringList objects;
    db::Recordset rs;
    EXPECT_TRUE(rs.open(cn, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")));
    for (; !rs.IsEOF(); rs.MoveNext())
        objects << rs.value("type").toString() + QLatin1Char(' ') + rs.value("name").toString() +
                       QLatin1Char(' ') + rs.value("sql").toString();
    return objects;
}

// Another program keeps the write lock of a database that still needs its
// upgrade: the start says the database is in use and ends before any window,
// leaving the file as it was. Once the lock is gone the next start upgrades it.
TEST_F(Startup, ADatabaseLockedWhileItNeedsUpgradingEndsTheStartAndStaysAsItWas)
{
    openBaseDatabase();
    gConexion.close();
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    const QStringList before = schemaOf(path);
    ASSERT_EQ(before.size(), 42);
    {
        test::LockWaitFor shortWait(200);
        test::OtherProgramLock other(path);
        EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
    }

    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_EQ(box.text, QStringLiteral("Se ha producido el siguiente error:\r\n") +
                            QString::number(err::DbCannotOpen) + QStringLiteral(", ") + inUse(path));
    EXPECT_EQ(box.title, kTitolCarrega);
    EXPECT_FALSE(log.contains(QStringLiteral("iniciar Vorlu")));
    EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_FALSE(ErrorScope::current().pending());
    EXPECT_EQ(schemaOf(path), before);

    dialogs.clear();
    log.clear();
    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
    gConexion.close();
    EXPECT_EQ(schemaOf(path).size(), 70);
}

// A disk too full for the upgrade, or a database that takes no writes: the start
// ends with the box naming the cause and the version the database stays at, in
// the box's language, before any window, the database as it was;
// the next start, the disk freed, upgrades it and goes on.
TEST_F(Startup, AnUpgradeThatCannotWriteEndsTheStartAndTheNextOneFinishesIt)
{
    openBaseDatabase();
    gConexion.close();
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    const QStringList before = schemaOf(path);
    const struct
    {
        bool readOnly;
        QString cause;
    } cases[] = {
        {false, QStringLiteral("no hay espacio suficiente en el disco. La base de datos ha quedado como estaba, en la "
                               "versión 0 de 13; libere espacio y vuelva a abrir el programa.")},
        {true, QStringLiteral("es de solo lectura (el archivo, su carpeta o el disco no admiten cambios). La base de "
                              "datos ha quedado como estaba, en la versión 0 de 13.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readOnly);
        dialogs.clear();
        log.clear();
        {
            test::FailingStorage storage;
            storage.readOnly(c.readOnly);
            storage.fullAfter(c.readOnly ? -1 : 0);
            EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido poner al día la "
                                 "base de datos '%1': ")
                          .arg(path) +
                      c.cause);
        EXPECT_EQ(dialogs.lastMessage().title, kTitolCarrega);
        EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
        EXPECT_FALSE(gConexion.isOpen());
        EXPECT_EQ(schemaOf(path), before);
    }

    dialogs.clear();
    log.clear();
    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
    gConexion.close();
    EXPECT_EQ(schemaOf(path).size(), 70);
}

// The database at path with the hot journal of a save cut short beside it: the
// save's pages already in the file, the journal holding what they replaced.
// The journal is taken from another connection's transaction as it stands.
void leaveHotJournal(const QString& path, const QString& scratch)
{
    ASSERT_TRUE(QFile::copy(path, scratch));
    sqlite3* save = nullptr;
    ASSERT_EQ(sqlite3_open(scratch.toUtf8().constData(), &save), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(save,
                           "PRAGMA cache_size = 1; BEGIN; UPDATE Poblaciones SET Nombre = 'X'; "
                           "CREATE TABLE Desament (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO Desament SELECT randomblob(1000) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::exists(scratch + QStringLiteral("-journal")));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(scratch, path));
    ASSERT_TRUE(QFile::copy(scratch + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
    sqlite3_close(save);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save cut short left its journal, and this user may not write it (another
// user's, read-only): the start names the journal, its owner and the rights it
// needs, and ends before any window with the database and the journal as they
// were. The database is sound: a start with the rights undoes the journal.
TEST_F(Startup, AJournalThisUserCannotWriteEndsTheStartNamingIt)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(test::copyUpgradedDatabase(path, test::Seeds::Shipped));
    const QStringList sound = schemaOf(path);
    leaveHotJournal(path, folder.file(QStringLiteral("desament.mdb")));
    const QByteArray database = bytesOf(path);
    const QByteArray journalBytes = bytesOf(journal);
    ASSERT_FALSE(journalBytes.isEmpty());
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);

    {
        test::FailingStorage storage;
        storage.journalReadOnly(true);
        EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
    }
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido abrir la base de "
                             "datos '%1': el archivo de diario '%2', que dejó un guardado interrumpido, no se puede "
                             "escribir ni borrar (es del usuario %3); hace falta permiso de escritura sobre ese "
                             "archivo, la base de datos y su carpeta.\nDetalle: Permiso denegado")
                  .arg(path, journal, QString::fromLocal8Bit(user->pw_name)));
    EXPECT_EQ(dialogs.lastMessage().title, kTitolCarrega);
    EXPECT_FALSE(log.contains(QStringLiteral("iniciar Vorlu")));
    EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_TRUE(bytesOf(path) == database);
    EXPECT_TRUE(bytesOf(journal) == journalBytes);

    // With the rights the save is undone and the start goes on.
    dialogs.clear();
    log.clear();
    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
    EXPECT_FALSE(QFile::exists(journal));
    ErrorScope scope;
    db::Recordset check;
    ASSERT_TRUE(check.open(gConexion, QStringLiteral("PRAGMA integrity_check")));
    EXPECT_EQ(check.valueAt(0).toString(), QStringLiteral("ok"));
    EXPECT_EQ(gConexion.openRecordset(QStringLiteral("SELECT * FROM Poblaciones WHERE Nombre = 'X'")).RecordCount(), 0);
    gConexion.close();
    EXPECT_EQ(schemaOf(path), sound);
}

// A database this user may not read ends the start before any window, named
// so with its owner, not as a missing file; the file is left as it was.
TEST_F(Startup, ADatabaseThisUserMayNotReadEndsTheStartNamingIt)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(test::copyUpgradedDatabase(path, test::Seeds::Shipped));
    const QByteArray database = bytesOf(path);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    {
        test::FailingStorage storage;
        storage.unreadable(true);
        EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
    }
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido abrir la base de "
                             "datos '%1': este usuario no puede leerla (es del usuario %2); hace falta permiso de "
                             "lectura y escritura sobre el archivo y su carpeta.\nDetalle: Permiso denegado")
                  .arg(path, QString::fromLocal8Bit(user->pw_name)));
    EXPECT_EQ(dialogs.lastMessage().title, kTitolCarrega);
    EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_TRUE(bytesOf(path) == database);
}

// The disk fails a read of the database as the start opens it: the box names
// the disk that could not read it, not a format it does not recognise, and the
// start ends before any window; the file is left as it was.
TEST_F(Startup, ADiskThatCannotReadTheDatabaseEndsTheStartNamingTheDisk)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(test::copyUpgradedDatabase(path, test::Seeds::Shipped));
    const QByteArray database = bytesOf(path);
    for (const int read : {1, 2}) {
        SCOPED_TRACE(read);
        dialogs.clear();
        log.clear();
        {
            test::FailingStorage storage;
            storage.diskErrorAt(test::FailingStorage::DiskOp::Read, read);
            EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido abrir la base de "
                                 "datos '%1': el disco no ha podido leer el archivo (error de entrada/salida del "
                                 "disco). Compruebe el disco y vuelva a intentarlo.")
                      .arg(path));
        EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
        EXPECT_FALSE(gConexion.isOpen());
        EXPECT_TRUE(bytesOf(path) == database);
    }
}

// A disk that fails every read from the nth on, as the upgrade reads the schema
// of a database that needs nothing: the box says the disk could not read the
// file, as at the first reads, never that an upgrade failed; the file is left
// as it was. Each n is a different moment of the upgrade's checks.
TEST_F(Startup, ALastingReadErrorDuringTheUpgradesChecksIsNamedAsUnreadable)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(test::copyUpgradedDatabase(path, test::Seeds::Shipped));
    const QByteArray database = bytesOf(path);
    const QString unreadable =
        QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido abrir la base de "
                       "datos '%1': el disco no ha podido leer el archivo (error de entrada/salida del disco). "
                       "Compruebe el disco y vuelva a intentarlo.")
            .arg(path);
    for (const int read : {1, 3, 4, 10, 30}) {
        SCOPED_TRACE(read);
        dialogs.clear();
        log.clear();
        {
            test::FailingStorage storage;
            storage.diskErrorFrom(test::FailingStorage::DiskOp::Read, read);
            EXPECT_FALSE(CarregaSistema(recordingOnline(), recorder));
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, unreadable);
        EXPECT_FALSE(log.contains(QStringLiteral("mostrar")));
        EXPECT_FALSE(gConexion.isOpen());
        EXPECT_TRUE(bytesOf(path) == database);
    }
}

// A database path that is a folder or a link to nothing is named as what it is;
// the start goes on with a closed connection, as for a missing file.
TEST_F(Startup, ADatabaseNameThatIsNoFileIsNamedAndTheWindowStillOpens)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    const QString nowhere = folder.file(QStringLiteral("copia/vorlu.mdb"));
    const struct
    {
        bool folder;
        QString text;
    } cases[] = {
        {true, QStringLiteral("No se ha podido abrir la base de datos '%1': es una carpeta, no un archivo.").arg(path)},
        {false, QStringLiteral("No se ha podido abrir la base de datos '%1': es un enlace simbólico a '%2', que no "
                               "existe.")
                    .arg(path, nowhere)},
    };
    for (const auto& c : cases) {
        QDir(path).removeRecursively();
        QFile::remove(path);
        ASSERT_TRUE(c.folder ? QDir().mkdir(path) : QFile::link(nowhere, path));
        dialogs.clear();
        log.clear();
        ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, ") + c.text);
        EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
        EXPECT_FALSE(gConexion.isOpen());
    }
}

// A database already up to date needs no write lock: another program's lock on
// it does not stop the start.
TEST_F(Startup, ALockOnAnUpToDateDatabaseDoesNotStopTheStart)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(test::copyUpgradedDatabase(path));
    const QStringList before = schemaOf(path);
    test::LockWaitFor shortWait(200);
    test::OtherProgramLock other(path);

    ASSERT_TRUE(CarregaSistema(recordingOnline(), recorder));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(gConexion.isOpen());
    EXPECT_EQ(log.last(), QStringLiteral("mostrar"));
    gConexion.close();
    EXPECT_EQ(schemaOf(path), before);
}

TEST_F(Startup, WithoutOnlineWorkTheStartUpShowsTheWindow)
{
    openBaseDatabase();
    gConexion.close();
    ASSERT_TRUE(CarregaSistema(OnlineStartup{}, recorder));
    EXPECT_EQ(log, QStringList{QStringLiteral("mostrar")});
    EXPECT_TRUE(gConexion.isOpen());
}

} // namespace
