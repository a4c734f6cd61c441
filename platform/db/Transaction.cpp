/*
 * Begins a transaction in the constructor and ends it at most once, m_active telling whether a
 * commit or rollback is still owed.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

namespace vorlu::db {

Transaction::Transaction(Connection& connection, Lock lock) : m_connection(connection)
{
    m_active = lock == Lock::Write ? m_connection.BeginWriteTrans() : m_connection.BeginTrans();
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    // Cleared before either outcome, so the destructor does not roll back again.
    m_active = false;
    if (m_connection.CommitTrans())
        return true;
    m_connection.RollbackTrans();
    return false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_connection.RollbackTrans();
}

} // namespace vorlu::db
