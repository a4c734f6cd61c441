// The database file that cannot be written: a full disk, a read-only file and
// another program's lock reach the common box as a sentence naming the cause,
// in the box's language, under the box's usual number.

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDatabase.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QString>
#include <sqlite3.h>

using namespace vorlu;

namespace {

enum class Fault
{
    DiskFull,
    ReadOnly,
    Locked,
    Journal,   // a journal left beside the file that this user may not write
    DiskWrite, // the disk fails the write of the file
    DiskSync,  // the disk fails the flush of the file
    JournalDelete, // the disk fails the removal of the journal as the write ends
    JournalNotMade, // the journal cannot be made, and the library is left without the system's reason
};

// The path as the library names the open file.
QString libraryPath(db::Connection& cn)
{
    return QString::fromUtf8(sqlite3_db_filename(cn.handle(), "main"));
}

struct StorageCase
{
    const char* name;
    Fault fault;
    Wording wording;
    // The description the box shows after the number, %1 the file's path,
    // {usuari} the journal's owner.
    QString description;
};

const StorageCase kStorageCases[] = {
    {"full, Catalan box", Fault::DiskFull, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': no hi ha prou espai al disc. "
                    "Alliberi espai i torni-ho a provar.")},
    {"full, Spanish box", Fault::DiskFull, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': no hay espacio suficiente en "
                    "el disco. Libere espacio y vuelva a intentarlo.")},
    {"read-only, Catalan box", Fault::ReadOnly, Wording::CatalanPlain,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': és només de lectura (el fitxer, "
                    "la seva carpeta o el disc no admeten canvis).")},
    {"read-only, Spanish box", Fault::ReadOnly, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': es de solo lectura (el "
                    "archivo, su carpeta o el disco no admiten cambios).")},
    {"locked, Catalan box", Fault::Locked, Wording::Catalan,
     QStringLiteral("La base de dades '%1' està en ús per un altre programa. Tanqui aquest programa i "
                    "torni-ho a provar.")},
    {"locked, Spanish box", Fault::Locked, Wording::Spanish,
     QStringLiteral("La base de datos '%1' está en uso por otro programa. Cierre ese programa y vuelva "
                    "a intentarlo.")},
    {"journal, Catalan box", Fault::Journal, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el fitxer de diari '%1-journal', que "
                    "va deixar un desament interromput, no es pot escriure ni esborrar (és de l'usuari "
                    "{usuari}); cal permís "
                    "d'escriptura sobre aquest fitxer, la base de dades i la seva carpeta.")},
    {"journal, Spanish box", Fault::Journal, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': el archivo de diario '%1-journal', "
                    "que dejó un guardado interrumpido, no se puede escribir ni borrar (es del usuario "
                    "{usuari}); hace falta permiso "
                    "de escritura sobre ese archivo, la base de datos y su carpeta.")},
    {"disk write, Catalan box", Fault::DiskWrite, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el disc no ha pogut escriure el fitxer "
                    "(error d'entrada/sortida del disc). Comprovi el disc i torni-ho a provar.")},
    {"disk write, Spanish box", Fault::DiskWrite, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': el disco no ha podido escribir el "
                    "archivo (error de entrada/salida del disco). Compruebe el disco y vuelva a intentarlo.")},
    {"journal removal, Catalan box", Fault::JournalDelete, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el disc no ha pogut escriure el fitxer "
                    "(error d'entrada/sortida del disc). Comprovi el disc i torni-ho a provar.")},
    {"journal removal, Spanish box", Fault::JournalDelete, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': el disco no ha podido escribir el "
                    "archivo (error de entrada/salida del disco). Compruebe el disco y vuelva a intentarlo.")},
    {"journal not made, Catalan box", Fault::JournalNotMade, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': no s'ha pogut crear el seu fitxer de diari "
                    "'%1-journal' (el disc o la carpeta no l'han admès). Comprovi el disc i torni-ho a provar.")},
    {"journal not made, Spanish box", Fault::JournalNotMade, Wording::Spanish,
     QStringLiteral("No se ha podido escribir en la base de datos '%1': no se ha podido crear su archivo de diario "
                    "'%1-journal' (el disco o la carpeta no lo han admitido). Compruebe el disco y vuelva a "
                    "intentarlo.")},
    {"disk flush, Catalan box", Fault::DiskSync, Wording::Catalan,
     QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el disc no ha pogut escriure el fitxer "
                    "(error d'entrada/sortida del disc). Comprovi el disc i torni-ho a provar.")},
};

const QString kWordingCa = QStringLiteral("S\u00B4ha produït el següent error:");
const QString kWordingCaPlain = QStringLiteral("S'ha produit el seguent error:");
const QString kWordingEs = QStringLiteral("Se ha producido el siguiente error:");

} // namespace

TEST(DbStorage, AFailedWriteNamesItsCauseInTheBoxsLanguage)
{
    for (const StorageCase& c : kStorageCases) {
        SCOPED_TRACE(c.name);
        test::TempDatabase made;
        ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Clientes (IdCliente LONG, titular TEXT(255))"),
                              QStringLiteral("INSERT INTO Clientes VALUES (1, 'Primer')")}));
        made.connection().close();

        test::FailingStorage storage;
        test::LockWaitFor shortWait(50);
        storage.readOnly(c.fault == Fault::ReadOnly);
        db::Connection cn;
        ASSERT_TRUE(cn.open(made.connectionString()));
        std::optional<test::OtherProgramLock> other;
        if (c.fault == Fault::Locked)
            other.emplace(made.path());
        if (c.fault == Fault::DiskFull)
            storage.fullAfter(0);
        if (c.fault == Fault::Journal) {
            QFile stale(made.path() + QStringLiteral("-journal"));
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            storage.journalReadOnly(true);
        }
        if (c.fault == Fault::DiskWrite)
            storage.diskErrorAt(test::FailingStorage::DiskOp::Write, 1);
        if (c.fault == Fault::DiskSync)
            storage.diskErrorAt(test::FailingStorage::DiskOp::Sync, 1);
        if (c.fault == Fault::JournalDelete)
            storage.diskErrorAt(test::FailingStorage::DiskOp::Delete, 1);
        if (c.fault == Fault::JournalNotMade)
            storage.journalNotMade(true);

        test::ScriptedDialogs dialogs;
        {
            ErrorScope scope;
            EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Clientes VALUES (2, ?)"),
                                    {QString(QByteArray(20000, 'x'))}));
            MostrarError(c.wording, QStringLiteral("Clients"));
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        const QString wording = c.wording == Wording::Spanish  ? kWordingEs
                                : c.wording == Wording::Catalan ? kWordingCa
                                                                : kWordingCaPlain;
        // The journal's owner, though the library removed the journal it could not
        // use before the box was worded (the test's journal is this user's).
        const passwd* user = ::getpwuid(::geteuid());
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(dialogs.lastMessage().text,
                  wording + QStringLiteral("\r\n-2147467259, ") +
                      c.description.arg(libraryPath(cn))
                          .replace(QStringLiteral("{usuari}"), QString::fromLocal8Bit(user->pw_name)));
        other.reset();
        storage.fullAfter(-1);
        storage.readOnly(false);
        storage.journalReadOnly(false);
        storage.diskErrorAt(test::FailingStorage::DiskOp::Read, 0);
        storage.journalNotMade(false);

        // Nothing of the refused row reached the file.
        db::Connection check;
        ASSERT_TRUE(check.open(made.connectionString()));
        ErrorScope scope;
        EXPECT_EQ(check.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount(), 1);
    }
}

// The database file replaced by another or removed while the program has it
// open: a write is refused naming that, in both languages, and neither file
// takes the row.
TEST(DbStorage, AFileReplacedOrRemovedSinceItWasOpenedIsNamedSo)
{
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        test::TempDatabase made;
        ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Clientes (IdCliente LONG, titular TEXT(255))"),
                              QStringLiteral("INSERT INTO Clientes VALUES (1, 'Primer')")}));
        made.connection().close();
        db::Connection cn;
        ASSERT_TRUE(cn.open(made.connectionString()));
        {
            ErrorScope scope;
            ASSERT_EQ(cn.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount(), 1);
        }
        const QString aside = made.path() + QStringLiteral(".apart");
        ASSERT_TRUE(QFile::rename(made.path(), aside));
        if (replaced) {
            ASSERT_TRUE(QFile::copy(aside, made.path()));
        }

        ErrorScope scope;
        EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Clientes VALUES (2, 'Segon')")));
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().number, -2147467259);
        EXPECT_EQ(scope.failure().description,
                  QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el fitxer s'ha substituït o esborrat "
                                 "des que el programa el va obrir. Tanqui el programa i torni'l a obrir.")
                      .arg(libraryPath(cn)));
        EXPECT_EQ(scope.failure().spanish,
                  QStringLiteral("No se ha podido escribir en la base de datos '%1': el archivo se ha sustituido o "
                                 "borrado desde que el programa lo abrió. Cierre el programa y vuelva a abrirlo.")
                      .arg(libraryPath(cn)));
        scope.clear();
        cn.close();
        for (const QString& file : {aside, made.path()}) {
            if (!QFile::exists(file))
                continue;
            db::Connection check;
            ASSERT_TRUE(check.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file));
            EXPECT_EQ(check.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount(), 1) << file.toStdString();
        }
    }
}

// A disk with room but no free entry for the journal is named so, in a mount
// namespace of the test's own where the system allows one (a real tmpfs with
// few entries).
TEST(DbStorage, ADiskWithoutFreeEntriesIsNamedSo)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_TRUE(
        test::provaEnEspaiPropi(QStringLiteral("DbStorageChild.DISABLED_NoFreeEntries"), home.path()));
}

// The child's side, as root of its own namespaces.
TEST(DbStorageChild, DISABLED_NoFreeEntries)
{
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=8m,nr_inodes=16"), 0) << std::strerror(errno);
    const QString folder = QFile::decodeName(punt);
    const QString path = folder + QStringLiteral("/vorlu.mdb");
    {
        test::TempDatabase made(folder);
        ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Clientes (IdCliente LONG, titular TEXT(255))"),
                              QStringLiteral("INSERT INTO Clientes VALUES (1, 'Primer')")}));
    }
    db::Connection cn;
    ASSERT_TRUE(cn.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path));
    // Every entry taken, megabytes still free.
    QStringList fillers;
    for (int i = 0; i < 64; ++i) {
        const QString filler = folder + QStringLiteral("/ple%1").arg(i);
        QFile f(filler);
        if (!f.open(QIODevice::WriteOnly))
            break;
        fillers << filler;
    }
    struct statvfs disk;
    ASSERT_EQ(::statvfs(punt.constData(), &disk), 0);
    ASSERT_EQ(disk.f_favail, 0u);
    ASSERT_GT(disk.f_bavail, 0u);
    const auto refused = [&cn](const QString& catalan, const QString& spanish) {
        ErrorScope scope;
        EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Clientes VALUES (2, 'Segon')")));
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().description, catalan.arg(libraryPath(cn)));
        EXPECT_EQ(scope.failure().spanish, spanish.arg(libraryPath(cn)));
        scope.clear();
    };
    refused(QStringLiteral("No s'ha pogut escriure a la base de dades '%1': el disc no té cap entrada lliure per a un "
                           "fitxer nou, encara que li quedi espai. Esborri fitxers que no calguin i torni-ho a "
                           "provar."),
            QStringLiteral("No se ha podido escribir en la base de datos '%1': el disco no tiene ninguna entrada "
                           "libre para un archivo nuevo, aunque le quede espacio. Borre archivos que no necesite y "
                           "vuelva a intentarlo."));
    for (const QString& filler : fillers)
        QFile::remove(filler);
    // With entries free again the row goes in: nothing of the refusal stayed in the way.
    ErrorScope scope;
    EXPECT_TRUE(cn.execute(QStringLiteral("INSERT INTO Clientes VALUES (2, 'Segon')")));
    EXPECT_EQ(cn.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount(), 2);
    cn.close();
}

// A database file this user may not read is named so, with its owner, in the
// box's language; it is not called missing, and it is left as it was.
TEST(DbStorage, AFileThisUserMayNotReadIsNamedSoAndNotMissing)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Empresa (IdEmpresa LONG)")}));
    made.connection().close();
    QFile file(made.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString owner = QString::fromLocal8Bit(user->pw_name);
    const struct
    {
        Wording wording;
        QString text;
    } cases[] = {
        {Wording::Catalan,
         kWordingCa + QStringLiteral("\r\n-2147467259, No s'ha pogut obrir la base de dades '%1': aquest usuari no "
                                     "la pot llegir (és de l'usuari %2); cal permís de lectura i escriptura sobre el "
                                     "fitxer i la seva carpeta.\nDetall: Permís denegat")},
        {Wording::Spanish,
         kWordingEs + QStringLiteral("\r\n-2147467259, No se ha podido abrir la base de datos '%1': este usuario no "
                                     "puede leerla (es del usuario %2); hace falta permiso de lectura y escritura "
                                     "sobre el archivo y su carpeta.\nDetalle: Permiso denegado")},
    };
    for (const auto& c : cases) {
        test::FailingStorage storage;
        storage.unreadable(true);
        test::ScriptedDialogs dialogs;
        db::Connection cn;
        {
            ErrorScope scope;
            EXPECT_FALSE(cn.open(made.connectionString()));
            MostrarError(c.wording, QStringLiteral("Empresa"));
        }
        EXPECT_FALSE(cn.isOpen());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, c.text.arg(made.path(), owner));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes);
}

// The disk fails a read of the file as it is opened, at the first read or a
// later one: the box names the disk that could not read it, in the box's
// language, not a format it does not recognise; the file is left as it was.
TEST(DbStorage, ADiskThatCannotReadTheFileIsNamedSoAndTheFileNotCalledUnknown)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Empresa (IdEmpresa LONG)")}));
    made.connection().close();
    QFile file(made.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QString catalan = kWordingCa + QStringLiteral("\r\n-2147467259, No s'ha pogut obrir la base de dades '%1': el "
                                                        "disc no ha pogut llegir el fitxer (error d'entrada/sortida "
                                                        "del disc). Comprovi el disc i torni-ho a provar.");
    const QString spanish = kWordingEs + QStringLiteral("\r\n-2147467259, No se ha podido abrir la base de datos '%1': "
                                                        "el disco no ha podido leer el archivo (error de "
                                                        "entrada/salida del disco). Compruebe el disco y vuelva a "
                                                        "intentarlo.");
    const struct
    {
        int read;
        Wording wording;
        QString text;
    } cases[] = {
        {1, Wording::Spanish, spanish},
        {2, Wording::Spanish, spanish},
        {2, Wording::Catalan, catalan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        test::FailingStorage storage;
        storage.diskErrorAt(test::FailingStorage::DiskOp::Read, c.read);
        test::ScriptedDialogs dialogs;
        db::Connection cn;
        {
            ErrorScope scope;
            EXPECT_FALSE(cn.open(made.connectionString()));
            MostrarError(c.wording, QStringLiteral("Empresa"));
        }
        EXPECT_FALSE(cn.isOpen());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, c.text.arg(made.path()));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes);

    // Once the disk reads it again, the file opens as it is; a read a query
    // makes later is named the same way.
    test::FailingStorage storage;
    db::Connection cn;
    {
        ErrorScope scope;
        ASSERT_TRUE(cn.open(made.connectionString()));
        EXPECT_FALSE(scope.pending());
    }
    storage.diskErrorAt(test::FailingStorage::DiskOp::Read, 1);
    test::ScriptedDialogs dialogs;
    {
        ErrorScope scope;
        cn.openRecordset(QStringLiteral("SELECT * FROM Empresa"));
        MostrarError(Wording::Catalan, QStringLiteral("Empresa"));
    }
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              kWordingCa + QStringLiteral("\r\n-2147467259, No s'ha pogut llegir la base de dades '%1': el disc no ha "
                                          "pogut llegir el fitxer (error d'entrada/sortida del disc). Comprovi el "
                                          "disc i torni-ho a provar.")
                               .arg(made.path()));
    ErrorScope scope;
    EXPECT_EQ(cn.openRecordset(QStringLiteral("SELECT * FROM Empresa")).RecordCount(), 0);
    EXPECT_FALSE(scope.pending());
}

// The lock of a transaction that takes the write lock first is waited for and
// named the same way when it outlasts the wait.
TEST(DbStorage, AWriteTransactionLockedOutNamesTheOtherProgram)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Empresa (IdEmpresa LONG)")}));
    test::LockWaitFor shortWait(50);
    db::Connection cn;
    ASSERT_TRUE(cn.open(made.connectionString()));
    test::OtherProgramLock other(made.path());
    ErrorScope scope;
    EXPECT_FALSE(cn.BeginWriteTrans());
    EXPECT_TRUE(cn.lockedOut());
    EXPECT_EQ(scope.failure().number, err::DbCannotOpen);
    EXPECT_TRUE(scope.failure().description.contains(QStringLiteral("està en ús per un altre programa")))
        << scope.failure().description.toStdString();
    EXPECT_TRUE(scope.failure().spanish.contains(QStringLiteral("está en uso por otro programa")));
}

// The disk fills inside a statement of a transaction: whatever the library
// undoes, nothing the caller runs after it commits on its own; the rollback
// leaves the file as it was.
TEST(DbStorage, AfterAFullDiskInsideATransactionNothingCommitsOnItsOwn)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Mante (IdProyecto LONG, Obs TEXT(255))")}));
    made.connection().close();
    test::FailingStorage storage;
    db::Connection cn;
    ASSERT_TRUE(cn.open(made.connectionString()));
    ASSERT_TRUE(cn.executeNative(QStringLiteral("PRAGMA cache_size = 4")));
    ErrorScope scope;
    ASSERT_TRUE(cn.BeginTrans());
    storage.fullAfter(64 * 1024);
    bool full = false;
    for (int i = 0; i < 200 && !full; ++i)
        full = !cn.execute(QStringLiteral("INSERT INTO Mante VALUES (?, ?)"), {i, QString(QByteArray(4000, 'x'))});
    ASSERT_TRUE(full);
    // The library cancels the whole transaction here.
    storage.fullAfter(-1);
    scope.clear();
    EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (-1, 'after')")));
    EXPECT_TRUE(scope.failure().description.contains(QStringLiteral("no hi ha prou espai al disc")))
        << scope.failure().description.toStdString();
    cn.RollbackTrans();
    db::Connection check;
    ASSERT_TRUE(check.open(made.connectionString()));
    EXPECT_EQ(check.openRecordset(QStringLiteral("SELECT * FROM Mante")).RecordCount(), 0);
}

// A transaction the library cancels for another cause is not blamed on a full
// disk met in an earlier one.
TEST(DbStorage, ALostTransactionNamesOnlyAFullDiskOfItsOwn)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Mante (IdProyecto LONG, Obs TEXT(255))")}));
    made.connection().close();
    test::FailingStorage storage;
    db::Connection cn;
    ASSERT_TRUE(cn.open(made.connectionString()));
    ErrorScope scope;
    ASSERT_TRUE(cn.BeginTrans());
    storage.fullAfter(0);
    EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (1, 'x')")));
    ASSERT_TRUE(scope.failure().description.contains(QStringLiteral("no hi ha prou espai al disc")));
    cn.RollbackTrans();
    storage.fullAfter(-1);
    scope.clear();

    ASSERT_TRUE(cn.BeginTrans());
    ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (2, 'y')")));
    // An interrupted write: the library cancels the whole transaction.
    sqlite3_progress_handler(cn.handle(), 1, [](void*) { return 1; }, nullptr);
    EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (3, 'z')")));
    sqlite3_progress_handler(cn.handle(), 0, nullptr, nullptr);
    ASSERT_TRUE(cn.transactionLost());
    scope.clear();
    EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (4, 'w')")));
    EXPECT_EQ(scope.failure().description,
              QStringLiteral("La transacció s'ha desfet per un error anterior: no s'ha desat res."));
    cn.RollbackTrans();
}

// The library cancels the whole transaction under a nested level: the levels
// unwind one by one as their callers roll them back, none with a failure of its
// own ("no transaction is active"); nothing begins or commits inside what was
// cancelled, and a new transaction afterwards works.
TEST(DbStorage, ACancelledTransactionUnwindsLevelByLevel)
{
    test::TempDatabase made;
    ASSERT_TRUE(made.run({QStringLiteral("CREATE TABLE Mante (IdProyecto LONG, Obs TEXT(255))")}));
    db::Connection& cn = made.connection();
    const QString lost = QStringLiteral("La transacció s'ha desfet per un error anterior: no s'ha desat res.");
    ErrorScope scope;
    {
        db::Transaction outer(cn, db::Transaction::Lock::Write);
        ASSERT_TRUE(outer.active());
        {
            db::Transaction inner(cn);
            ASSERT_TRUE(inner.active());
            ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (1, 'x')")));
            sqlite3_progress_handler(cn.handle(), 1, [](void*) { return 1; }, nullptr);
            EXPECT_FALSE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (2, 'y')")));
            sqlite3_progress_handler(cn.handle(), 0, nullptr, nullptr);
            ASSERT_TRUE(cn.transactionLost());
            scope.clear();
            db::Transaction nested(cn);
            EXPECT_FALSE(nested.active());
            EXPECT_EQ(scope.failure().description, lost);
            scope.clear();
        }
        EXPECT_EQ(cn.transactionLevel(), 1);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        EXPECT_FALSE(outer.commit());
        EXPECT_EQ(scope.failure().description, lost);
        scope.clear();
    }
    EXPECT_EQ(cn.transactionLevel(), 0);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();

    db::Transaction again(cn);
    ASSERT_TRUE(again.active());
    EXPECT_TRUE(cn.execute(QStringLiteral("INSERT INTO Mante VALUES (3, 'z')")));
    EXPECT_TRUE(again.commit());
    EXPECT_EQ(cn.openRecordset(QStringLiteral("SELECT * FROM Mante")).RecordCount(), 1);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
}
