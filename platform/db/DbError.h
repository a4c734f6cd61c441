#pragma once

#include <QString>

#include "platform/error/ErrorScope.h"
#include "platform/files/PathKind.h"

struct sqlite3;

namespace vorlu::db {

// Failure numbers of the database layer beyond the provider codes of ErrorScope.h.
namespace dberr {
constexpr qint32 ItemNotFound = 3265;        // no field of that name
constexpr qint32 ObjectClosed = 3704;        // recordset or connection closed
constexpr qint32 MissingValue = -2147217904; // an unknown name in a query, as Jet takes it for a parameter
} // namespace dberr

// Jet's wording of the failures the layer reports.
namespace dbtext {
QString fileNotFound(const QString& path);
QString notADatabase(const QString& path);
// Another program holds the file locked (busy past the wait).
QString inUse(const QString& path);
QString objectClosed();
QString itemNotFound();
QString noTable(const QString& table);
QString tableExists(const QString& table);
QString fieldExists(const QString& field, const QString& table);
QString noField(const QString& field, const QString& table);
QString noIndex();
QString indexExists(const QString& index);
QString primaryKeyExists();
QString fieldInIndex();
QString duplicateValues();
QString nullInKey();
QString requiredNull(const QString& tableDotField);
QString conversionFailed();
QString syntaxError(const QString& statementKind);
QString textAfterEnd();
QString missingValue();
} // namespace dbtext

// Why the database file could not be written or read: the storage failures the
// program words itself instead of the library.
enum class StorageCause
{
    None,
    DiskFull, // no space left on the disk (or the user's quota spent)
    ReadOnly, // the file, its folder or the disk takes no writes
    InUse,    // another program (another copy of this one) holds the file locked past the wait
    Journal,  // the journal beside the file (left by a save cut short) cannot be written, undone or removed
    Unreadable, // this user may not read the file
    DiskError,  // the disk could not read or write the file (an input/output error)
    NoEntries,  // the disk has no free entry for a new file (its journal), though it may have room
    Moved,      // the file was replaced or removed since it was opened
};

// The cause of the last SQLite failure on db (extended result code), None for
// the failures that are not about the file.
StorageCause storageCause(sqlite3* db, int extendedCode);

// The failure the layer reports for a storage cause on the database at path:
// DbCannotOpen with a sentence naming the cause, in Catalan and in Spanish.
// A journal's sentence names the journal, its owner and the rights it needs,
// with the system's reason (error, an errno value; 0: none) on a "Detall:" line
// in each language.
Failure storageFailure(StorageCause cause, const QString& path, int error = 0);
// The same as met while the database at path was being opened ("could not open").
Failure openingFailure(StorageCause cause, const QString& path, int error = 0);

// Notes the storage failures (a cause other than None) that this thread reports
// while it lives: whether one came, and the last one.
class StorageFaultWatch
{
public:
    StorageFaultWatch();
    StorageFaultWatch(const StorageFaultWatch&) = delete;
    StorageFaultWatch& operator=(const StorageFaultWatch&) = delete;

    bool seen() const;
    // The last one's cause (None when none came).
    StorageCause cause() const;
    // The last one as it was reported (empty when none came).
    Failure failure() const;
    // The last one came from reading the file (opening it or a statement's read),
    // not from writing it.
    bool whileReading() const;

private:
    quint64 m_start;
};

// Reports the failure of the last SQLite call on db (result code rc) into the
// innermost error scope: a storage failure as storageFailure() words it, else
// with the number and text Jet gives for the same failure where one is known,
// else a provider code and SQLite's message.
void reportSqlite(sqlite3* db, int rc);

// Reports why the file at path, just opened on db, could not be read (result
// code rc): another program's lock, a journal that cannot be undone and the
// other storage causes as storageFailure() words them for an opening (counted
// as storage failures), a file that is no database as one whose format is not
// recognised, anything else with the library's words.
void reportOpenFailure(sqlite3* db, int rc, const QString& path);

// Reports why the library could not open the file at path, which is there
// (result code rc, db the handle it gave, if any): a file this user may not
// read named so, with its owner (a storage failure); anything else as
// reportOpenFailure().
void reportFileNotOpened(sqlite3* db, int rc, const QString& path);

// Notes whose the journal beside db's database file is, when one lies there,
// before a write that may lead the library to remove it: a journal failure's
// sentence then names that owner though the journal is gone.
void noteJournalOwner(sqlite3* db);

// How many storage failures this thread has reported so far.
quint64 storageFaultCount();

// Reports a write refused because the library cancelled its transaction after
// an earlier failure: that failure again when it was a storage one reported
// since the transaction began (faultsAtBegin, storageFaultCount() then), the
// cause of the loss; else a sentence saying the transaction was undone.
void reportTransactionLost(quint64 faultsAtBegin);

// Reports that the database at path is a name but no file the library can open
// (a folder, a link to nothing, a loop of links): DbCannotOpen, naming what it
// is, in Catalan and in Spanish. Not a storage failure.
void reportNotAFile(const QString& path, const PathState& state);

// Reports a closed connection or recordset (DbNotOpen for a connection).
void reportNotOpen();

} // namespace vorlu::db
