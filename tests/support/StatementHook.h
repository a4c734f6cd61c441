#pragma once

#include <functional>
#include <QString>

namespace vorlu::db {
class Connection;
}

namespace vorlu::test {

// Runs an action once, on the connection's thread, as the connection starts the
// first statement whose text contains a given text (At), or the statement after
// that one (Next): before that statement takes any lock, after everything the
// connection ran before it. So a test puts another program's work between two
// statements of a save.
class StatementHook
{
public:
    enum class When
    {
        At,
        Next,
    };

    StatementHook(db::Connection& connection, const QString& contains, std::function<void()> action,
                  When when = When::At);
    ~StatementHook();
    StatementHook(const StatementHook&) = delete;
    StatementHook& operator=(const StatementHook&) = delete;

    bool ran() const { return m_ran; }

private:
    static int onTrace(unsigned type, void* context, void* statement, void* text);

    db::Connection& m_connection;
    QByteArray m_contains;
    std::function<void()> m_action;
    When m_when;
    bool m_seen = false;
    bool m_ran = false;
};

} // namespace vorlu::test
