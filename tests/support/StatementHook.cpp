/*
 * Uses SQLite's statement trace as a one-shot trigger: onTrace compares each starting statement's
 * text until m_seen is set, and runs the action when m_ran is set.
 */
#include "tests/support/StatementHook.h"

#include <sqlite3.h>
#include <QByteArray>

#include "platform/db/Connection.h"

namespace vorlu::test {

StatementHook::StatementHook(db::Connection& connection, const QString& contains, std::function<void()> action,
                             When when)
    : m_connection(connection), m_contains(contains.toUtf8()), m_action(std::move(action)), m_when(when)
{
    // SQLite keeps one trace callback per connection, so a second hook on the same connection
    // replaces this one.
    sqlite3_trace_v2(m_connection.handle(), SQLITE_TRACE_STMT, &StatementHook::onTrace, this);
}

StatementHook::~StatementHook()
{
    // The handle is null once the connection is closed, but the Connection object itself must
    // outlive the hook.
    if (m_connection.handle())
        sqlite3_trace_v2(m_connection.handle(), 0, nullptr, nullptr);
}

int StatementHook::onTrace(unsigned type, void* context, void*, void* text)
{
    auto* self = static_cast<StatementHook*>(context);
    if (type != SQLITE_TRACE_STMT || self->m_ran || !text)
        return 0;
    // The statement's text as prepared (a trigger's comment starts with "--").
    const bool match = QByteArray(static_cast<const char*>(text)).contains(self->m_contains);
    // With Next, the matching statement only sets m_seen; the following one skips this block,
    // whatever its text.
    if (!self->m_seen) {
        self->m_seen = match;
        if (!match || self->m_when == When::Next)
            return 0;
    }
    // Set before the action, so statements it runs on this same connection do not start it again.
    self->m_ran = true;
    self->m_action();
    return 0;
}

} // namespace vorlu::test
