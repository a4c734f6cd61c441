/*
 * Gives a test an open database connection, on a file or in memory. The file constructors settle
 * the path and go through openFile, which creates the file if needed, connects and makes sure it
 * has a header; the in-memory one connects directly and leaves m_path empty. Failures are reported
 * to the running test without stopping it, so a fixture may exist with no open connection.
 */
#include "tests/support/TempDatabase.h"

#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlu::test {

TempDatabase::TempDatabase() : m_dir(std::make_unique<QTemporaryDir>())
{
    openFile(m_dir->filePath(QStringLiteral("vorlu.mdb")));
}

TempDatabase::TempDatabase(const QString& folder, const QString& fileName)
{
    QDir().mkpath(folder);
    openFile(QDir(folder).filePath(fileName));
}

TempDatabase::TempDatabase(InMemory)
{
    ErrorScope scope;
    if (!m_connection.open(QStringLiteral(":memory:")))
        ADD_FAILURE() << "in-memory database: " << scope.failure().description.toStdString();
}

void TempDatabase::openFile(const QString& path)
{
    m_path = path;
    QFile file(path);
    // Opening for writing would truncate the file, so the exists() test is what keeps an existing
    // database's contents.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    // Begun before the attempt to connect, so that the failure's description can be read from it
    // below.
    ErrorScope scope;
    if (!m_connection.open(connectionString(), db::Connection::EmptyFile::Allow))
        ADD_FAILURE() << path.toStdString() << ": " << scope.failure().description.toStdString();
    // The header written, so the file opens again as a database.
    else if (QFileInfo(path).size() == 0 && !m_connection.executeNative(QStringLiteral("PRAGMA user_version = 0")))
        ADD_FAILURE() << path.toStdString() << ": " << scope.failure().description.toStdString();
}

QString TempDatabase::connectionString() const
{
    // For an in-memory database the string does not lead back to this one: each connection to
    // ":memory:" gets a database of its own.
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
           (m_path.isEmpty() ? QStringLiteral(":memory:") : m_path);
}

bool TempDatabase::run(const QStringList& statements)
{
    for (const QString& sql : statements) {
        // A scope for each statement, so the number and description reported belong to the one
        // that failed. Statements run before it are not rolled back here.
        ErrorScope scope;
        if (!m_connection.execute(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << scope.failure().number << ", "
                          << scope.failure().description.toStdString();
            return false;
        }
    }
    return true;
}

std::set<std::string> schemaColumns(db::Connection& cn, const QString& table)
{
    std::set<std::string> names;
    // SQLite gives no rows for a table it does not have, so a missing table yields an empty set.
    db::Recordset rs = cn.openRecordset(QStringLiteral("PRAGMA table_info('%1')").arg(table));
    for (; !rs.IsEOF(); rs.MoveNext())
        names.insert(rs.asString("name").toLower().toStdString());
    return names;
}

} // namespace vorlu::test
