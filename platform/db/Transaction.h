#pragma once

namespace vorlu::db {

class Connection;

// A transaction that rolls back when it goes out of scope uncommitted.
class Transaction
{
public:
    enum class Lock
    {
        OnFirstWrite, // BeginTrans
        Write,        // BeginWriteTrans: the write lock from the start
    };

    // Begins at once; active() tells whether that worked (a failure is reported).
    explicit Transaction(Connection& connection, Lock lock = Lock::OnFirstWrite);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return m_active; }
    // Commits; false when there is nothing to commit or the commit failed
    // (reported; the transaction is then rolled back).
    bool commit();
    void rollback();

private:
    Connection& m_connection;
    bool m_active = false;
};

} // namespace vorlu::db
