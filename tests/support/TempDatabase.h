#pragma once

#include "platform/db/Connection.h"

#include <memory>
#include <set>
#include <string>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlu::test {

// A temporary database with an open connection: an empty database file made in a
// fresh temporary folder (removed afterwards) or in a given folder, or a private
// in-memory database.
class TempDatabase
{
public:
    enum class InMemory
    {
        Yes
    };

    // "vorlu.mdb" in a fresh temporary folder.
    TempDatabase();
    // The file in the folder, made empty when missing (an existing one is kept).
    explicit TempDatabase(const QString& folder, const QString& fileName = QStringLiteral("vorlu.mdb"));
    explicit TempDatabase(InMemory);
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    db::Connection& connection() { return m_connection; }
    // Empty for the in-memory database.
    QString path() const { return m_path; }
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>" (":memory:" in memory).
    QString connectionString() const;

    // Runs each statement (Jet SQL) and fails the running test at the first that fails.
    bool run(const QStringList& statements);

private:
    void openFile(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    db::Connection m_connection;
};

// Column names of a table as the schema has them, in lower case.
std::set<std::string> schemaColumns(db::Connection& cn, const QString& table);

} // namespace vorlu::test
