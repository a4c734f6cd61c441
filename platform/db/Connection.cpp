#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/JetDdl.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/TextCompare.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/PathKind.h"
#include "platform/files/ProgramFolder.h"

#include <atomic>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace vorlu::db {

namespace {

constexpr qint32 kNoTransaction = -2147168242; // 0x8004D00E
// How long a statement waits for another program's lock on the file.
std::atomic<int> lockWaitMs{5000};

bool lockedByAnother(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Jet's "DELETE * FROM T" and "DELETE T.* FROM T" are SQLite's "DELETE FROM T".
QString withoutDeleteStar(const QString& sql)
{
    static const QRegularExpression star(
        QStringLiteral("^(\\s*DELETE)\\s+(?:[\\w\\[\\]\"`]+\\.)?\\*\\s+(FROM\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(star, QStringLiteral("\\1 \\2"));
    return out;
}

} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

QString Connection::dataSource(const QString& connectionString)
{
    if (!connectionString.contains(QLatin1Char('=')))
        return connectionString.trimmed();
    // "name=value" parts split at ";"; a value in double or single quotes may hold
    // ";" and its own quote doubled.
    const qsizetype n = connectionString.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = connectionString.indexOf(QLatin1Char('='), i);
        if (eq < 0)
            break;
        const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), i);
        if (semicolon >= 0 && semicolon < eq) {
            i = semicolon + 1;
            continue;
        }
        const QString name = connectionString.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < n && connectionString.at(j).isSpace())
            ++j;
        QString value;
        if (j < n &&
            (connectionString.at(j) == QLatin1Char('"') || connectionString.at(j) == QLatin1Char('\''))) {
            const QChar quote = connectionString.at(j++);
            while (j < n) {
                const QChar c = connectionString.at(j++);
                if (c != quote) {
                    value += c;
                } else if (j < n && connectionString.at(j) == quote) {
                    value += c;
                    ++j;
                } else {
                    break;
                }
            }
            const qsizetype end = connectionString.indexOf(QLatin1Char(';'), j);
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = connectionString.indexOf(QLatin1Char(';'), eq + 1);
            value = connectionString.mid(eq + 1, end < 0 ? -1 : end - eq - 1).trimmed();
            i = end < 0 ? n : end + 1;
        }
        if (name.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            return value;
    }
    return QString();
}

QString Connection::jetConnectionString(const QString& path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"") + quoted + QLatin1Char('"');
}

bool Connection::open(const QString& connectionString, EmptyFile empty)
{
    close();
    const QString source = dataSource(connectionString);
    const bool memory = source == QLatin1String(":memory:");
    const QString path = memory ? source : nativePath(source);
    if (!memory) {
        const QFileInfo info(path);
        // A name that is there but is no file is named as what it is.
        const PathState state = pathState(path);
        if (state.kind == PathKind::Missing) {
            raiseError(err::DbCannotOpen, dbtext::fileNotFound(path));
            return false;
        }
        if (state.kind != PathKind::File) {
            reportNotAFile(path, state);
            return false;
        }
        // The library would take it for a new database and write one into it.
        if (empty == EmptyFile::Refuse && info.size() == 0) {
            raiseError(err::DbCannotOpen, dbtext::notADatabase(path));
            return false;
        }
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The file is there: why the library could not open it.
        reportFileNotOpened(db, rc, path);
        sqlite3_close_v2(db);
        return false;
    }
    // Another program's lock is waited for from the first statement on.
    sqlite3_busy_timeout(db, lockWaitMs.load());
    // The first read: a journal a save cut short left is undone here.
    rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reportOpenFailure(db, rc, path);
        sqlite3_close_v2(db);
        return false;
    }
    if (!registerTextFunctions(db) || !registerJetFunctions(db)) {
        reportSqlite(db, sqlite3_errcode(db));
        sqlite3_close_v2(db);
        return false;
    }
    // The whole file of a small installation stays in memory.
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    m_db = db;
    m_path = path;
    m_lockedOut = false;
    return true;
}

void Connection::setLockWait(int milliseconds)
{
    lockWaitMs.store(milliseconds);
}

int Connection::lockWait()
{
    return lockWaitMs.load();
}

void Connection::close()
{
    if (!m_db)
        return;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_path.clear();
    m_level = 0;
}

bool Connection::execute(const QString& sql, const QVariantList& params, qint64* rowsAffected)
{
    if (rowsAffected)
        *rowsAffected = 0;
    if (!m_db) {
        reportNotOpen();
        return false;
    }
    switch (executeJetDdl(*this, sql)) {
    case DdlResult::Done:
        return true;
    case DdlResult::Failed:
        return false;
    case DdlResult::NotDdl:
        break;
    }
    return executeNative(withoutDeleteStar(sql), params, rowsAffected);
}

bool Connection::executeNative(const QString& sql, const QVariantList& params, qint64* rowsAffected)
{
    if (rowsAffected)
        *rowsAffected = 0;
    Statement st;
    if (!st.prepare(*this, sql, params))
        return false;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        return false;
    if (rowsAffected)
        *rowsAffected = sqlite3_changes64(m_db);
    return true;
}

Recordset Connection::openRecordset(const QString& sql, const QVariantList& params)
{
    Recordset rs;
    rs.open(*this, sql, params);
    return rs;
}

bool Connection::runPlain(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    if (lockedByAnother(sqlite3_extended_errcode(m_db)))
        m_lockedOut = true;
    reportSqlite(m_db, rc);
    return false;
}

bool Connection::begin(const char* outermost)
{
    if (!m_db) {
        reportNotOpen();
        return false;
    }
    // Inside a transaction the library cancelled, a savepoint would begin one of its own.
    if (!mayRun())
        return false;
    const QByteArray sql =
        m_level == 0 ? QByteArray(outermost) : "SAVEPOINT vorlu_level_" + QByteArray::number(m_level);
    const quint64 faults = storageFaultCount();
    if (m_level == 0)
        noteJournalOwner(m_db);
    if (!runPlain(sql.constData()))
        return false;
    if (m_level == 0)
        m_faultsAtBegin = faults;
    ++m_level;
    return true;
}

bool Connection::transactionLost() const
{
    return m_db && m_level > 0 && sqlite3_get_autocommit(m_db);
}

bool Connection::mayRun() const
{
    if (!transactionLost())
        return true;
    reportTransactionLost(m_faultsAtBegin);
    return false;
}

bool Connection::BeginTrans()
{
    return begin("BEGIN");
}

bool Connection::BeginWriteTrans()
{
    return begin("BEGIN IMMEDIATE");
}

bool Connection::CommitTrans()
{
    if (!m_db) {
        reportNotOpen();
        return false;
    }
    if (m_level == 0) {
        raiseError(kNoTransaction, QStringLiteral("No hay ninguna transacción activa."));
        return false;
    }
    // Nothing is left to commit: the failure that cancelled it is the cause.
    if (!mayRun())
        return false;
    const QByteArray sql =
        m_level == 1 ? QByteArray("COMMIT") : "RELEASE vorlu_level_" + QByteArray::number(m_level - 1);
    if (!runPlain(sql.constData()))
        return false;
    --m_level;
    return true;
}

bool Connection::RollbackTrans()
{
    if (!m_db) {
        reportNotOpen();
        return false;
    }
    if (m_level == 0) {
        raiseError(kNoTransaction, QStringLiteral("No hay ninguna transacción activa."));
        return false;
    }
    --m_level;
    // The library already undid the whole transaction: the levels the callers
    // began unwind one by one, each as its caller rolls it back.
    if (sqlite3_get_autocommit(m_db))
        return true;
    if (m_level == 0)
        return runPlain("ROLLBACK");
    const QByteArray name = "vorlu_level_" + QByteArray::number(m_level);
    const QByteArray rollback = "ROLLBACK TO " + name;
    const QByteArray release = "RELEASE " + name;
    return runPlain(rollback.constData()) && runPlain(release.constData());
}

} // namespace vorlu::db
