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
    // DbCannotOpen "No se pudo encontrar el archivo '<path>'.". A file another
    // program keeps locked for longer than the 5 s wait reports that it is in use;
    // a file that is no database, that its format is not recognised. An open
    // connection is closed first.
    bool open(const QString& connectionString);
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

    sqlite3* handle() const { return m_db; }

    // The Data Source of a connection string, or the string itself when it has none.
    // A value in double or single quotes may hold ";" and its quote doubled.
    static QString dataSource(const QString& connectionString);
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" and the path in double quotes.
    static QString jetConnectionString(const QString& path);

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    int m_level = 0;
};

} // namespace vorlu::db
