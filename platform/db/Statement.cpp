/*
 * Wraps SQLite's prepare, bind and step, and translates values between SQLite's storage classes
 * and QVariant. prepare must succeed before step, and a column may be read once step has returned
 * SQLITE_ROW. The two conversions, columnValue and bindValue, are free functions, so code that
 * holds a bare sqlite3_stmt can share them.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/error/ErrorScope.h"

#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

namespace vorlu::db {

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

bool Statement::prepare(Connection& connection, const QString& sql, const QVariantList& params)
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_db = connection.handle();
    m_connection = &connection;
    if (!m_db) {
        reportNotOpen();
        return false;
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        reportSqlite(m_db, rc);
        return false;
    }
    // SQLite compiles just the first statement and leaves tail at what follows it. "SELECT 1; "
    // passes, since blanks and semicolons may follow, while "SELECT 1; SELECT 2" is refused at the
    // second S instead of losing its second half unnoticed.
    for (const char* p = tail; p && *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
            raiseError(err::DbErrorsInCommand, dbtext::textAfterEnd());
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return false;
        }
    }
    // Empty text or a lone comment prepares with SQLITE_OK but yields no statement, so the return
    // code alone does not prove there is one to run.
    if (!m_stmt) {
        raiseError(err::DbErrorsInCommand, dbtext::syntaxError(QStringLiteral("SQL")));
        return false;
    }
    if (sqlite3_bind_parameter_count(m_stmt) != params.size()) {
        raiseError(dberr::MissingValue, dbtext::missingValue());
        return false;
    }
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < params.size(); ++i) {
        if (!bindValue(m_stmt, i + 1, params[i])) {
            reportSqlite(m_db, sqlite3_errcode(m_db));
            return false;
        }
    }
    return true;
}

int Statement::step()
{
    if (!m_stmt)
        return SQLITE_MISUSE;
    // Asked before each step, so a read under way can also be stopped between two rows.
    if (m_connection && !m_connection->mayRun())
        return SQLITE_ABORT;
    // A write outside a write transaction opens the journal: whose one left there is.
    if (sqlite3_stmt_readonly(m_stmt) == 0 && sqlite3_txn_state(m_db, "main") != SQLITE_TXN_WRITE)
        noteJournalOwner(m_db);
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        reportSqlite(m_db, rc);
    return rc;
}

QVariant Statement::column(int i) const
{
    return columnValue(m_stmt, i);
}

QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    // The type is asked first, because fetching a column in another form may convert it and leave
    // its type undefined.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const char* b = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return QVariant();
    }
}

bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case QMetaType::Bool:
        rc = sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::ULongLong:
        // An unsigned 64-bit number can exceed 9223372036854775807, the largest integer SQLite
        // stores, so it is bound as a real; above 2^53 it may be rounded.
        rc = sqlite3_bind_double(stmt, index, double(value.toULongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which it must because b is
        // destroyed before the statement runs. The texts below rely on the same.
        rc = sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDate: {
        // 5 March 2024 is bound as "05/03/2024". Compared as text, such values order by day first,
        // not by date.
        const QByteArray t = value.toDate().toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
        rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    return rc == SQLITE_OK;
}

} // namespace vorlu::db
