/*
 * Runs a kept prepared statement with new parameters and reads either its first row or the first
 * column of all rows. Both methods get the statement from bound, step it, and leave it reset with
 * its bindings cleared on every way out. They share one statement, so a run has to be over before
 * the next begins.
 */
#include "platform/db/KeptQuery.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/error/ErrorScope.h"

#include <sqlite3.h>

namespace vorlu::db {

namespace {

// Leaves the kept statement ready for its next run, holding no lock.
struct ResetOnExit
{
    sqlite3_stmt* stmt;
    ~ResetOnExit()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

sqlite3_stmt* bound(records::detail::CachedStatement& kept, Connection& cn, const QString& sql,
                    const QVariantList& params)
{
    sqlite3_stmt* st = kept.get(cn, sql);
    if (!st)
        return nullptr;
    // The count must match exactly, because SQLite would silently treat an unbound parameter as
    // Null.
    if (sqlite3_bind_parameter_count(st) != params.size()) {
        raiseError(dberr::MissingValue, dbtext::missingValue());
        return nullptr;
    }
    for (int i = 0; i < params.size(); ++i) {
        if (!bindValue(st, i + 1, params[i])) {
            // The error code is read before the reset, which can replace it. No ResetOnExit exists
            // yet at this point, so the values already bound are cleared by hand.
            reportSqlite(cn.handle(), sqlite3_errcode(cn.handle()));
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return nullptr;
        }
    }
    return st;
}

} // namespace

KeptQuery::Result KeptQuery::first(Connection& connection, const QVariantList& params, QVariantList& row)
{
    row.clear();
    sqlite3_stmt* st = bound(m_statement, connection, m_sql, params);
    if (!st)
        return Result::Failed;
    // A single step leaves the query open on its row; the reset on return ends it.
    ResetOnExit reset{st};
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE)
        return Result::None;
    if (rc != SQLITE_ROW) {
        reportSqlite(connection.handle(), rc);
        return Result::Failed;
    }
    const int n = sqlite3_column_count(st);
    row.reserve(n);
    for (int i = 0; i < n; ++i)
        row.append(columnValue(st, i));
    return Result::Row;
}

// After a failure partway through, values still holds what was read before it, so check the result
// first.
bool KeptQuery::firstColumn(Connection& connection, const QVariantList& params, QVariantList& values)
{
    values.clear();
    sqlite3_stmt* st = bound(m_statement, connection, m_sql, params);
    if (!st)
        return false;
    ResetOnExit reset{st};
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            reportSqlite(connection.handle(), rc);
            return false;
        }
        values.append(columnValue(st, 0));
    }
}

} // namespace vorlu::db
