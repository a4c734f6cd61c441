#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/Connection.h"

namespace vorlu::test {

// Another copy of the program on the same database file: its own connection,
// which never waits for a lock. What it writes goes in at once when the file is
// free, else (the test's program holds the write lock, and the other copy would
// wait for it) when the test calls afterLock().
class OtherCopy
{
public:
    // Fails the running test when the file cannot be opened.
    explicit OtherCopy(const QString& path);

    // Runs the statements (Jet SQL, "?" from params) in one transaction now, or
    // once the lock is free; true when they ran now.
    bool write(const QStringList& statements, const QList<QVariantList>& params = {});
    // The writes that met the lock, in order; fails the test when one fails.
    void afterLock();
    bool waiting() const { return !m_waiting.isEmpty(); }

    db::Connection& connection() { return m_connection; }

private:
    struct Write
    {
        QStringList statements;
        QList<QVariantList> params;
    };
    // false when the lock stopped it (nothing kept); a failure fails the test.
    bool tryWrite(const Write& w);

    db::Connection m_connection;
    QList<Write> m_waiting;
};

} // namespace vorlu::test
