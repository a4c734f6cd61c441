#pragma once

#include <QString>

struct sqlite3;

namespace vorlu::test {

// Another program's connection to a database file holding a lock on it until
// release() or the end of its life: the write lock (others may still read) or
// the whole file (nobody else may read either).
class OtherProgramLock
{
public:
    enum class Kind
    {
        Write,    // BEGIN IMMEDIATE
        Exclusive // BEGIN EXCLUSIVE
    };

    // Fails the running test when the lock cannot be taken.
    explicit OtherProgramLock(const QString& path, Kind kind = Kind::Write);
    ~OtherProgramLock();
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    // Ends the transaction; may run on another thread than the one that locked.
    void release();

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

// How long the program's connections wait for another program's lock while it
// lives (Connection::setLockWait), the earlier wait restored at its end.
class LockWaitFor
{
public:
    explicit LockWaitFor(int milliseconds);
    ~LockWaitFor();
    LockWaitFor(const LockWaitFor&) = delete;
    LockWaitFor& operator=(const LockWaitFor&) = delete;

private:
    int m_before;
};

} // namespace vorlu::test
