#include "tests/support/OtherCopy.h"

#include <gtest/gtest.h>

#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/OtherProgramLock.h"

namespace vorlu::test {

OtherCopy::OtherCopy(const QString& path)
{
    LockWaitFor noWait(0);
    ErrorScope scope;
    EXPECT_TRUE(m_connection.open(path)) << scope.failure().description.toStdString();
}

bool OtherCopy::tryWrite(const Write& w)
{
    ErrorScope scope;
    m_connection.clearLockedOut();
    db::Transaction t(m_connection, db::Transaction::Lock::Write);
    if (!t.active()) {
        EXPECT_TRUE(m_connection.lockedOut()) << scope.failure().description.toStdString();
        return false;
    }
    for (qsizetype i = 0; i < w.statements.size(); ++i)
        EXPECT_TRUE(m_connection.execute(w.statements.at(i), w.params.value(i)))
            << w.statements.at(i).toStdString() << ": " << scope.failure().description.toStdString();
    // A reader of the test's program keeps the commit waiting as well.
    if (t.commit())
        return true;
    EXPECT_TRUE(m_connection.lockedOut()) << scope.failure().description.toStdString();
    return false;
}

bool OtherCopy::write(const QStringList& statements, const QList<QVariantList>& params)
{
    const Write w{statements, params};
    if (m_waiting.isEmpty() && tryWrite(w))
        return true;
    m_waiting.append(w);
    return false;
}

void OtherCopy::afterLock()
{
    while (!m_waiting.isEmpty()) {
        const bool ran = tryWrite(m_waiting.first());
        EXPECT_TRUE(ran) << "the file is still locked";
        if (!ran)
            return;
        m_waiting.removeFirst();
    }
}

} // namespace vorlu::test
