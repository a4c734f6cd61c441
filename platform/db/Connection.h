#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;

namespace vorlu::db {

class Recordset;

// A connection to one database file, in place of an ADO connection to a Jet
// database. Every failure is reported into the innermost ErrorScope; nothing
// throws. Texts compare without regard to case on every connection (TextCompare.h).
// A connection and what it opens serve one thread at a time (SQLite runs it
// without mutexes).
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>" (only the data
    // source counts; "\" separators become "/") or a plain path; ":memory:" opens
    // a private in-memory database. Never creates a file: a missing file reports
    // DbCannotOpen "No se pudo encontrar el archivo '<path>'."; a file this user
    // may not read, that (reportFileNotOpened). A file another
    // program keeps locked for longer than the wait (setLockWait) reports that it is in use;
    // a file that is no database, that its format is not recognised. An open
    // connection is closed first. A file of zero bytes is no database either
    // (reported as one whose format is not recognised, and left as it is),
    // unless `empty` allows it: the file a new database is built in.
    enum class EmptyFile
    {
        Refuse,
        Allow,
    };
    bool open(const QString& connectionString, EmptyFile empty = EmptyFile::Refuse);
    // How long connections opened from now on wait for another program's lock
    // before a statement gives up: 5000 ms unless set.
    static void setLockWait(int milliseconds);
    static int lockWait();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The path opened, empty when closed.
    QString path() const { return m_path; }

    // Runs one statement of Jet SQL: data definition (CREATE TABLE, ALTER TABLE,
    // CREATE INDEX, DROP ...) through the Jet translator (JetDdl.h), anything else
    // as SQLite text with "DELETE * FROM" read as "DELETE FROM". params fill the
    // "?" in order. rowsAffected, when given, receives the rows the statement
    // changed (0 for data definition). false when it failed (reported).
    bool execute(const QString& sql, const QVariantList& params = {}, qint64* rowsAffected = nullptr);

    // Runs one statement as SQLite text, untranslated.
    bool executeNative(const QString& sql, const QVariantList& params = {}, qint64* rowsAffected = nullptr);

    // Runs a query and reads all of its rows (Recordset::open).
    Recordset openRecordset(const QString& sql, const QVariantList& params = {});

    // Transactions, nested through savepoints; the level is 0 outside any.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();
    int transactionLevel() const { return m_level; }

    // As BeginTrans, but the outermost level takes the write lock at once, waiting
    // for another program's lock as a statement does. (A plain transaction that
    // has read gives up at once when its first write meets another's lock.)
    bool BeginWriteTrans();

    // Whether a transaction could not begin or commit because another program's
    // lock outlasted the wait, since the connection opened or the last
    // clearLockedOut().
    bool lockedOut() const { return m_lockedOut; }
    void clearLockedOut() { m_lockedOut = false; }

    // Whether the library cancelled the transaction begun here after a failure
    // (a full disk, an I/O error) while the levels are still counted.
    bool transactionLost() const;
    // False, with the failure reported, when the transaction was lost: a
    // statement run now would commit on its own (or begin a transaction of its
    // own), outside what the caller undoes.
    bool mayRun() const;

    sqlite3* handle() const { return m_db; }

    // The Data Source of a connection string, or the string itself when it has none.
    // A value in double or single quotes may hold ";" and its quote doubled.
    static QString dataSource(const QString& connectionString);
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" and the path in double quotes.
    static QString jetConnectionString(const QString& path);

private:
    bool begin(const char* outermost);
    bool runPlain(const char* sql);

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_level = 0;
    // The storage failures reported before the outermost transaction began.
    quint64 m_faultsAtBegin = 0;
    bool m_lockedOut = false;
};

} // namespace vorlu::db
