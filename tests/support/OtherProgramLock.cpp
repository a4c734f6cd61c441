#include "tests/support/OtherProgramLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/Connection.h"

namespace vorlu::test {

OtherProgramLock::OtherProgramLock(const QString& path, Kind kind)
{
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK)
        << path.toStdString();
    const char* begin = kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE";
    m_held = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    EXPECT_TRUE(m_held) << begin << ": " << sqlite3_errmsg(m_db);
}

OtherProgramLock::~OtherProgramLock()
{
    release();
    sqlite3_close_v2(m_db);
}

void OtherProgramLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

LockWaitFor::LockWaitFor(int milliseconds) : m_before(db::Connection::lockWait())
{
    db::Connection::setLockWait(milliseconds);
}

LockWaitFor::~LockWaitFor()
{
    db::Connection::setLockWait(m_before);
}

} // namespace vorlu::test
