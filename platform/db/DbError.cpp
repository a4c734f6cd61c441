/*
 * Turns SQLite and file-system failures into numbered errors with sentences for the user. A
 * failing call's extended code goes first through storageCause(), which picks out trouble with the
 * disk or the file; wordedFailure() puts that cause into Catalan and Spanish, and reportStorage()
 * notes it for the thread before raising it. Codes without a storage cause become constraint,
 * missing-name, syntax or general errors. The thread's fault count lets StorageFaultWatch and
 * reportTransactionLost() tell whether a storage failure came after an earlier point. The reports
 * read the connection's last error, so they must run before another call on it.
 */
#include "platform/db/DbError.h"

#include "platform/error/ErrorScope.h"
#include "platform/error/ErrorWords.h"
#include "platform/files/DiskEntries.h"

#include <cerrno>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>
#include <sys/statvfs.h>

namespace vorlu::db {

namespace dbtext {

QString fileNotFound(const QString& path)
{
    return QStringLiteral("No se pudo encontrar el archivo '%1'.").arg(path);
}

QString notADatabase(const QString& path)
{
    return QStringLiteral("No se reconoce el formato de la base de datos '%1'.").arg(path);
}

// Serves as the Catalan half of the InUse failure; wordedFailure() puts the Spanish half beside
// it.
QString inUse(const QString& path)
{
    return QStringLiteral("La base de dades '%1' està en ús per un altre programa. Tanqui aquest programa i "
                          "torni-ho a provar.")
        .arg(path);
}

QString objectClosed()
{
    return QStringLiteral("La operación no está permitida si el objeto está cerrado.");
}

QString itemNotFound()
{
    return QStringLiteral(
        "No se encontró el elemento en la colección correspondiente al nombre o número solicitado.");
}

QString noTable(const QString& table)
{
    return QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(table);
}

QString tableExists(const QString& table)
{
    return QStringLiteral("La tabla '%1' ya existe.").arg(table);
}

QString fieldExists(const QString& field, const QString& table)
{
    // The two-argument arg() fills both places in one pass, so a field whose name holds "%2" is
    // not filled in again with the table.
    return QStringLiteral("El campo '%1' ya existe en la tabla '%2'.").arg(field, table);
}

QString noField(const QString& field, const QString& table)
{
    return QStringLiteral("No se encuentra el campo '%1' en la tabla '%2'.").arg(field, table);
}

QString noIndex()
{
    return QStringLiteral("No se encuentra la tabla o la restricción.");
}

QString indexExists(const QString& index)
{
    return QStringLiteral("Ya existe el índice '%1'.").arg(index);
}

QString primaryKeyExists()
{
    return QStringLiteral("Ya existe la clave principal.");
}

QString fieldInIndex()
{
    return QStringLiteral(
        "No se puede eliminar un campo que forma parte de un índice o que es necesario para "
        "las relaciones del sistema.");
}

QString duplicateValues()
{
    return QStringLiteral(
        "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
        "duplicados "
        "en el índice, clave principal o relación. Cambie los datos en el campo o los campos que contienen "
        "datos duplicados, quite el índice o vuelva a definirlo para permitir entradas duplicadas e "
        "inténtelo "
        "de nuevo.");
}

QString nullInKey()
{
    return QStringLiteral("El índice o la clave principal no puede contener un valor Null.");
}

QString requiredNull(const QString& tableDotField)
{
    return QStringLiteral("El campo '%1' no puede contener un valor Null porque la propiedad Requerido para "
                          "este campo está establecida a True. Escriba un valor en este campo.")
        .arg(tableDotField);
}

QString conversionFailed()
{
    return QStringLiteral("Error de conversión de tipo de datos.");
}

QString syntaxError(const QString& statementKind)
{
    return QStringLiteral("Error de sintaxis en la instrucción %1.").arg(statementKind);
}

QString textAfterEnd()
{
    return QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL.");
}

QString missingValue()
{
    return QStringLiteral("No se han especificado valores para algunos de los parámetros requeridos.");
}

} // namespace dbtext

namespace {

// SQLite keeps its rollback journal beside the database: /d/a.db has /d/a.db-journal.
QString journalOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

// Empty for a null db and for a database in memory, which has no file; folderCause() relies on
// this to stop early.
QString mainFile(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString();
}

// The journal noteJournalOwner() last found, and whose it was.
thread_local QString tNotedJournal;
thread_local QString tNotedOwner;

} // namespace

// Keeps the journal's owner while the file can still be asked, since the journal may be gone by
// the time ownerOf() words the failure. Connection::begin() calls this just before it starts an
// outermost transaction. The note is per thread and holds one journal at a time, so noting a
// second database's journal replaces the first.
void noteJournalOwner(sqlite3* db)
{
    const QString journal = journalOf(mainFile(db));
    const QFileInfo info(journal);
    if (info.exists()) {
        tNotedJournal = journal;
        tNotedOwner = info.owner();
    } else if (journal == tNotedJournal) {
        // The journal is gone, so an old note for this same path no longer holds; a note for
        // another database's journal stays.
        tNotedJournal.clear();
        tNotedOwner.clear();
    }
}

namespace {

// The system's number of the last failed read or write of the open file, as the
// system's layer keeps it; 0 when none failed.
int lastFileError(sqlite3* db)
{
    int error = 0;
    // A file layer that does not know this request returns another code, which counts here as no
    // error.
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK)
        return 0;
    return error;
}

} // namespace

namespace {

// What the file system of the database's folder says when the system's number
// was lost on the way (the library makes other calls before it asks for it): a
// read-only file system, a disk without room or without free entries for a new
// file. None when it says nothing of these.
StorageCause folderCause(sqlite3* db)
{
    const QString file = mainFile(db);
    if (file.isEmpty())
        return StorageCause::None;
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &disk) != 0)
        return StorageCause::None;
    // Asked before the free space: a read-only image usually reports no free blocks either and
    // would be called full.
    if (disk.f_flag & ST_RDONLY)
        return StorageCause::ReadOnly;
    // f_bavail counts the blocks open to ordinary users, so a disk whose only free blocks are
    // reserved for the superuser counts as full.
    if (disk.f_bavail == 0)
        return StorageCause::DiskFull;
    if (noFreeEntries(QFileInfo(file).absolutePath()))
        return StorageCause::NoEntries;
    return StorageCause::None;
}

} // namespace

// Sorts a result code into a storage cause, asking the system's error number and then the
// database's folder where the code alone is too vague. None means that the caller has to word the
// failure some other way.
StorageCause storageCause(sqlite3* db, int extendedCode)
{
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10,
    // SQLITE_IOERR. Every kind of input/output error therefore reaches the same case.
    switch (extendedCode & 0xff) {
    // The system's layer tells a read the disk failed as a damaged file.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // Only a stored EIO makes this a disk error. Otherwise None lets reportOpenFailure() say
        // that the format is not recognised.
        return lastFileError(db) == EIO ? StorageCause::DiskError : StorageCause::None;
    case SQLITE_FULL:
        return StorageCause::DiskFull;
    case SQLITE_BUSY:
        return StorageCause::InUse;
    case SQLITE_READONLY:
        // The full code is compared here, because the moved file and the pending journal share
        // their low byte with plain SQLITE_READONLY.
        switch (extendedCode) {
        // A file moved or removed while open is not a read-only one.
        case SQLITE_READONLY_DBMOVED:
            return StorageCause::Moved;
        // A journal to undo on a file that takes no writes.
        case SQLITE_READONLY_ROLLBACK:
            return StorageCause::Journal;
        default:
            return StorageCause::ReadOnly;
        }
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // The system's own number tells a full disk or a refused write.
        switch (db ? sqlite3_system_errno(db) : 0) {
        case ENOSPC:
            // A disk with room may still have no entry left for a new file.
            return folderCause(db) == StorageCause::NoEntries ? StorageCause::NoEntries : StorageCause::DiskFull;
        // A used-up quota is told as a full disk without asking the folder, whose file system may
        // still show free space.
        case EDQUOT:
            return StorageCause::DiskFull;
        case EROFS:
            return StorageCause::ReadOnly;
        // Written through a journal the library could open only for reading.
        case EBADF:
            return StorageCause::Journal;
        case EACCES:
        case EPERM:
            // With a journal present the refusal is put down to it, since a leftover journal must
            // be played back and removed before the database can be used. Without one, the file or
            // its folder is taken to refuse writes.
            return QFileInfo::exists(journalOf(mainFile(db))) ? StorageCause::Journal : StorageCause::ReadOnly;
        case EIO:
            return StorageCause::DiskError;
        default:
            break;
        }
        // Reached when the number is missing or is none of those above. With a null db there is no
        // folder to ask either, so an input/output code ends as DiskError and a cannot-open code
        // as None.
        if (const StorageCause disk = folderCause(db); disk != StorageCause::None)
            return disk;
        // Any other failure of the disk's calls is its input/output error, whatever
        // the system said of it; a journal the library could not make on a sound
        // disk is not.
        if ((extendedCode & 0xff) == SQLITE_IOERR)
            return StorageCause::DiskError;
        // None here still leads to a sentence: reportSqlite() turns a plain SQLITE_CANTOPEN into
        // NoJournal, and reportOpenFailure() adds the words of failureDetail().
        return StorageCause::None;
    default:
        return StorageCause::None;
    }
}

namespace {

// A storage sentence's words, in Catalan and in Spanish.
struct StorageWords
{
    QString catalan;
    QString spanish;
};

// What could not be done with the database: opened, read by a statement, written.
enum class Doing
{
    Opening,
    Reading,
    Writing,
};

// Gives the start of a sentence without its full stop, because the causes in wordedFailure() go on
// from it with a colon.
StorageWords couldNot(Doing doing, const QString& path)
{
    switch (doing) {
    case Doing::Opening:
        return {QStringLiteral("No s'ha pogut obrir la base de dades '%1'").arg(path),
                QStringLiteral("No se ha podido abrir la base de datos '%1'").arg(path)};
    case Doing::Reading:
        return {QStringLiteral("No s'ha pogut llegir la base de dades '%1'").arg(path),
                QStringLiteral("No se ha podido leer la base de datos '%1'").arg(path)};
    case Doing::Writing:
        break;
    }
    return {QStringLiteral("No s'ha pogut escriure a la base de dades '%1'").arg(path),
            QStringLiteral("No se ha podido escribir en la base de datos '%1'").arg(path)};
}

// Whose the file is, " (és de l'usuari X)", to follow its name; empty when unknown.
StorageWords ownerOf(const QString& file)
{
    QString owner = QFileInfo(file).owner();
    // A journal the library removed after its failure: whose it was before.
    if (owner.isEmpty() && file == tNotedJournal)
        owner = tNotedOwner;
    // Empty words make the placeholder vanish from the sentence. The texts below bring their own
    // leading space, so they fit straight after the closing quote of a name.
    if (owner.isEmpty())
        return {};
    return {QStringLiteral(" (és de l'usuari %1)").arg(owner), QStringLiteral(" (es del usuario %1)").arg(owner)};
}

// The words under a storage sentence: the system's reason (an errno value) in
// each language, else the library's own words.
struct Detail
{
    int error = 0;
    QString library;

    QString line(bool inSpanish) const
    {
        // An errno value is preferred because systemWords() can put it in the language asked for,
        // while the library's text is the same for both.
        return detailLine(error != 0 ? systemWords(error, inSpanish) : library, inSpanish);
    }
};

// Builds the failure without raising or counting it. Every cause gets the same number, so code
// that must tell causes apart needs StorageFaultWatch::cause(). The detail is added only for
// Journal and Unreadable; the other sentences already carry their reason.
Failure wordedFailure(StorageCause cause, const QString& path, const Detail& detail, Doing doing)
{
    Failure f;
    f.number = err::DbCannotOpen;
    const StorageWords start = couldNot(doing, path);
    switch (cause) {
    case StorageCause::DiskFull:
        f.description = start.catalan + QStringLiteral(": no hi ha prou espai al disc. Alliberi espai i torni-ho a "
                                                       "provar.");
        f.spanish = start.spanish + QStringLiteral(": no hay espacio suficiente en el disco. Libere espacio y "
                                                   "vuelva a intentarlo.");
        break;
    case StorageCause::ReadOnly:
        f.description = start.catalan + QStringLiteral(": és només de lectura (el fitxer, la seva carpeta o el disc "
                                                       "no admeten canvis).");
        f.spanish = start.spanish + QStringLiteral(": es de solo lectura (el archivo, su carpeta o el disco no "
                                                   "admiten cambios).");
        break;
    case StorageCause::InUse:
        // A whole sentence of its own that does not use the start from couldNot(), so it reads the
        // same for opening, reading and writing.
        f.description = dbtext::inUse(path);
        f.spanish = QStringLiteral("La base de datos '%1' está en uso por otro programa. Cierre ese programa y "
                                   "vuelva a intentarlo.")
                        .arg(path);
        break;
    case StorageCause::Journal: {
        const QString journal = journalOf(path);
        const StorageWords owner = ownerOf(journal);
        // arg() binds to the literal before the parts are joined, so a "%1" inside the database
        // path or the detail is left as it is. The same holds for the Spanish text below.
        f.description = start.catalan +
                        QStringLiteral(": el fitxer de diari '%1', que va deixar un desament interromput, no es pot "
                                       "escriure ni esborrar%2; cal permís d'escriptura sobre aquest fitxer, la base "
                                       "de dades i la seva carpeta.")
                            .arg(journal, owner.catalan) +
                        detail.line(false);
        f.spanish = start.spanish +
                    QStringLiteral(": el archivo de diario '%1', que dejó un guardado interrumpido, no se puede "
                                   "escribir ni borrar%2; hace falta permiso de escritura sobre ese archivo, la base "
                                   "de datos y su carpeta.")
                        .arg(journal, owner.spanish) +
                    detail.line(true);
        break;
    }
    case StorageCause::Unreadable: {
        const StorageWords owner = ownerOf(path);
        f.description = start.catalan +
                        QStringLiteral(": aquest usuari no la pot llegir%1; cal permís de lectura i escriptura sobre "
                                       "el fitxer i la seva carpeta.")
                            .arg(owner.catalan) +
                        detail.line(false);
        f.spanish = start.spanish +
                    QStringLiteral(": este usuario no puede leerla%1; hace falta permiso de lectura y escritura sobre "
                                   "el archivo y su carpeta.")
                        .arg(owner.spanish) +
                    detail.line(true);
        break;
    }
    case StorageCause::DiskError: {
        // Opening counts as reading here: both say that the disk could not read the file.
        const bool writing = doing == Doing::Writing;
        f.description = start.catalan + QStringLiteral(": el disc no ha pogut %1 el fitxer (error d'entrada/sortida "
                                                       "del disc). Comprovi el disc i torni-ho a provar.")
                                            .arg(writing ? QStringLiteral("escriure") : QStringLiteral("llegir"));
        f.spanish = start.spanish + QStringLiteral(": el disco no ha podido %1 el archivo (error de entrada/salida "
                                                   "del disco). Compruebe el disco y vuelva a intentarlo.")
                                        .arg(writing ? QStringLiteral("escribir") : QStringLiteral("leer"));
        break;
    }
    case StorageCause::NoEntries:
        f.description = start.catalan + QStringLiteral(": ") + noFreeEntriesWords() +
                        QStringLiteral(". Esborri fitxers que no calguin i torni-ho a provar.");
        f.spanish = start.spanish + QStringLiteral(": ") + noFreeEntriesWords(true) +
                    QStringLiteral(". Borre archivos que no necesite y vuelva a intentarlo.");
        break;
    case StorageCause::Moved:
        f.description = start.catalan + QStringLiteral(": el fitxer s'ha substituït o esborrat des que el programa "
                                                       "el va obrir. Tanqui el programa i torni'l a obrir.");
        f.spanish = start.spanish + QStringLiteral(": el archivo se ha sustituido o borrado desde que el programa lo "
                                                   "abrió. Cierre el programa y vuelva a abrirlo.");
        break;
    case StorageCause::NoJournal:
        f.description = start.catalan + QStringLiteral(": no s'ha pogut crear el seu fitxer de diari '%1' (el disc o "
                                                       "la carpeta no l'han admès). Comprovi el disc i torni-ho a "
                                                       "provar.")
                                            .arg(journalOf(path));
        f.spanish = start.spanish + QStringLiteral(": no se ha podido crear su archivo de diario '%1' (el disco o la "
                                                   "carpeta no lo han admitido). Compruebe el disco y vuelva a "
                                                   "intentarlo.")
                                        .arg(journalOf(path));
        break;
    // No sentence belongs to None, so the result carries only its number. Both report functions
    // test for None before they ask for words.
    case StorageCause::None:
        break;
    }
    return f;
}

// The system's reason for the failure of the last call on db, or else the library's words.
Detail failureDetail(sqlite3* db, int extended)
{
    const int error = db ? sqlite3_system_errno(db) : 0;
    // SQLite keeps the system's number for its last input/output or open failure. For any other
    // code that number may come from an earlier failure, so it is not used.
    const bool fileError = (extended & 0xff) == SQLITE_IOERR || (extended & 0xff) == SQLITE_CANTOPEN;
    // A write refused on a descriptor opened for reading says nothing to a user.
    if (fileError && error == EBADF)
        return {};
    if (fileError && error != 0)
        return {error, {}};
    // The library's "disk I/O error" is the disk's input/output error.
    if ((extended & 0xff) == SQLITE_IOERR)
        return {EIO, {}};
    // Any other code gets the library's own message, or its general text for the code when there
    // is no connection to ask.
    return {0, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(extended))};
}

// What a failing statement was doing with the file when the disk failed it.
Doing statementDoing(int extended)
{
    switch (extended & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Doing::Reading;
    default:
        // Reads and writes share one low byte, so the full codes are compared:
        // SQLITE_IOERR_SHORT_READ is 522 and SQLITE_IOERR_WRITE 778, both with low byte 10.
        // Whatever is not listed counts as writing, a busy file included.
        return extended == SQLITE_IOERR_READ || extended == SQLITE_IOERR_SHORT_READ ||
                       extended == SQLITE_IOERR_CORRUPTFS
                   ? Doing::Reading
                   : Doing::Writing;
    }
}

} // namespace

// Only builds the failure: the caller has to raise it, and the thread's fault count does not move.
// The errno value shows up in the text just for Journal and Unreadable.
Failure storageFailure(StorageCause cause, const QString& path, int error)
{
    return wordedFailure(cause, path, {error, {}}, Doing::Writing);
}

// The same as storageFailure(), worded as a failed opening instead of a failed write.
Failure openingFailure(StorageCause cause, const QString& path, int error)
{
    return wordedFailure(cause, path, {error, {}}, Doing::Opening);
}

namespace {

// The storage failures this thread reported: how many, and the last one's cause.
thread_local quint64 tStorageFaults = 0;
// This and the two records below are set only by reportStorage() and are not cleared afterwards.
// They mean something only once the count has moved from a value read earlier, which their readers
// check first.
thread_local StorageCause tLastCause = StorageCause::None;
thread_local Failure tLastFault;
thread_local bool tLastWhileReading = false;

// The one place where a storage failure is counted. Code that calls raiseError() directly leaves
// the count and the last cause as they were, so a StorageFaultWatch does not see it.
void reportStorage(StorageCause cause, const Failure& failure, Doing doing)
{
    ++tStorageFaults;
    tLastCause = cause;
    tLastFault = failure;
    // Opening is noted as reading, in line with the wording of DiskError.
    tLastWhileReading = doing != Doing::Writing;
    raiseError(tLastFault);
}

} // namespace

// A watch only remembers the count at its start, so several can overlap without disturbing each
// other. Made at count 3, it answers seen() with true once a failure brings the count to 4. The
// count belongs to the thread, so a watch must be asked on the thread that made it.
StorageFaultWatch::StorageFaultWatch() : m_start(storageFaultCount()) {}

bool StorageFaultWatch::seen() const
{
    return tStorageFaults != m_start;
}

StorageCause StorageFaultWatch::cause() const
{
    // After several failures this is the cause of the last one, not of the first.
    return seen() ? tLastCause : StorageCause::None;
}

Failure StorageFaultWatch::failure() const
{
    return seen() ? tLastFault : Failure();
}

bool StorageFaultWatch::whileReading() const
{
    return seen() && tLastWhileReading;
}

// Reports the failure of a statement on an open connection. Storage causes come first, then the
// constraint codes, and last the message text, because SQLite gives a missing table, a missing
// column and a syntax error the same general code.
void reportSqlite(sqlite3* db, int rc)
{
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    // An optional schema name is left out of the capture: "no such table: main.Clients" and "no
    // such table: Clients" both give "Clients".
    static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (?:\\w+\\.)?(.+)$"));
    static const QRegularExpression noSuchColumn(QStringLiteral("^no such column: "));
    static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (.+)$"));

    if (const StorageCause cause = storageCause(db, extended); cause != StorageCause::None) {
        const Doing doing = statementDoing(extended);
        // The path comes from the connection itself, since a statement's caller passes none.
        reportStorage(cause, wordedFailure(cause, mainFile(db), failureDetail(db, extended), doing), doing);
        return;
    }
    // A statement on an open file that cannot open a file could not make its
    // journal: the library's own retry of it, read-only, leaves no word of why.
    if (extended == SQLITE_CANTOPEN && db) {
        reportStorage(StorageCause::NoJournal,
                      wordedFailure(StorageCause::NoJournal, mainFile(db), {}, Doing::Writing), Doing::Writing);
        return;
    }
    switch (extended) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        raiseError(err::DbIntegrity, dbtext::duplicateValues());
        return;
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QRegularExpressionMatch m = notNull.match(message);
        // The message ends in table and field, so "NOT NULL constraint failed: Clients.Nom" gives
        // "Clients.Nom". If it does not match, the sentence keeps an empty name.
        raiseError(err::DbIntegrity, dbtext::requiredNull(m.hasMatch() ? m.captured(1) : QString()));
        return;
    }
    default:
        break;
    }
    if ((extended & 0xff) == SQLITE_NOTADB) {
        // Told in SQLite's own words; the sentence about an unrecognised format is used by
        // reportOpenFailure().
        raiseError(err::DbCannotOpen, message);
        return;
    }
    if (const QRegularExpressionMatch m = noSuchTable.match(message); m.hasMatch()) {
        raiseError(err::DbNoTable, dbtext::noTable(m.captured(1)));
        return;
    }
    if (noSuchColumn.match(message).hasMatch()) {
        // Jet takes an unknown name in a query for a parameter, so a missing column is reported as
        // a parameter without a value.
        raiseError(dberr::MissingValue, dbtext::missingValue());
        return;
    }
    // SQLite says "incomplete input" when the text ends too early, without the words "syntax
    // error", so both are looked for.
    if (message.contains(QLatin1String("syntax error")) ||
        message.contains(QLatin1String("incomplete input"))) {
        raiseError(err::DbErrorsInCommand, message);
        return;
    }
    // Whatever was not recognised keeps SQLite's message under the general number, so no failure
    // goes unreported.
    raiseError(err::DbCannotOpen, message);
}

// Reports a failure while a database is being opened. The caller passes the path because a failed
// open may leave db null, and mainFile() would then have no name to give.
void reportOpenFailure(sqlite3* db, int rc, const QString& path)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const StorageCause cause = storageCause(db, extended);
    if (cause != StorageCause::None) {
        reportStorage(cause, wordedFailure(cause, path, failureDetail(db, extended), Doing::Opening), Doing::Opening);
        return;
    }
    switch (extended & 0xff) {
    case SQLITE_LOCKED:
        // SQLITE_BUSY does not get this far, as storageCause() already calls it InUse;
        // SQLITE_LOCKED gets None there and is given the same sentence here.
        raiseError(storageFailure(StorageCause::InUse, path));
        return;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        // These codes arrive here only when no EIO was stored for the file, so its content is at
        // fault and not the disk.
        raiseError(err::DbCannotOpen, dbtext::notADatabase(path));
        return;
    default:
        break;
    }
    // For a cannot-open code this is the system's reason if there is one, otherwise the library's
    // message.
    const Detail detail = failureDetail(db, extended);
    Failure f;
    f.number = err::DbCannotOpen;
    f.description = QStringLiteral("No s'ha pogut obrir la base de dades '%1'.").arg(path) + detail.line(false);
    f.spanish = QStringLiteral("No se ha podido abrir la base de datos '%1'.").arg(path) + detail.line(true);
    raiseError(f);
}

void reportFileNotOpened(sqlite3* db, int rc, const QString& path)
{
    const int error = db ? sqlite3_system_errno(db) : 0;
    // SQLite falls back to opening read-only when writing is refused, so a refusal that remains
    // means this user may not even read the file. In reportOpenFailure() the same number would end
    // as ReadOnly or Journal.
    if ((rc & 0xff) == SQLITE_CANTOPEN && (error == EACCES || error == EPERM))
        reportStorage(StorageCause::Unreadable,
                      wordedFailure(StorageCause::Unreadable, path, {error, {}}, Doing::Opening), Doing::Opening);
    else
        reportOpenFailure(db, rc, path);
}

quint64 storageFaultCount()
{
    // The count only goes up, so callers compare it with an earlier reading: Connection::begin()
    // takes one before its outermost BEGIN and hands it to reportTransactionLost().
    return tStorageFaults;
}

void reportTransactionLost(quint64 faultsAtBegin)
{
    // Begun at count 2, a transaction cancelled by a full disk finds the count at 3, and the
    // full-disk sentence is raised again as the cause. Raising it directly keeps the count at 3,
    // so the repeat is not taken for a new failure.
    if (tStorageFaults != faultsAtBegin) {
        raiseError(tLastFault);
        return;
    }
    Failure f;
    f.number = err::DbCannotOpen;
    // No storage failure was counted since the transaction began, so the cause is unknown here and
    // the text says only that nothing was saved.
    f.description = QStringLiteral("La transacció s'ha desfet per un error anterior: no s'ha desat res.");
    f.spanish = QStringLiteral("La transacción se ha deshecho por un error anterior: no se ha guardado nada.");
    raiseError(f);
}

void reportNotAFile(const QString& path, const PathState& state)
{
    Failure f;
    f.number = err::DbCannotOpen;
    // Path and kind are filled in together, so a "%2" in the path stays as it is. The failure is
    // raised directly and does not count as a storage fault.
    f.description = QStringLiteral("No s'ha pogut obrir la base de dades '%1': %2.").arg(path, pathKindWords(state));
    f.spanish = QStringLiteral("No se ha podido abrir la base de datos '%1': %2.").arg(path, pathKindWords(state, true));
    raiseError(f);
}

void reportNotOpen()
{
    raiseError(err::DbNotOpen, dbtext::objectClosed());
}

} // namespace vorlu::db
