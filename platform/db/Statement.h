#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlu::db {

class Connection;

// One prepared SQLite statement with its parameters bound, finalized when it goes.
// For the layer's own classes; callers use Connection and Recordset.
class Statement
{
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares the text (SQLite dialect) and binds params to its "?" in order.
    // Reports a closed connection, a failed prepare, text after the statement
    // and a wrong count of parameters.
    bool prepare(Connection& connection, const QString& sql, const QVariantList& params = {});
    // SQLITE_ROW, SQLITE_DONE, or an error code already reported.
    int step();
    sqlite3_stmt* get() const { return m_stmt; }
    sqlite3* db() const { return m_db; }

    // The value of column i of the current row: Null as an invalid QVariant,
    // qint64, double, QString or QByteArray.
    QVariant column(int i) const;

private:
    const Connection* m_connection = nullptr;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// The value of column i of a statement's current row, as Statement::column.
QVariant columnValue(sqlite3_stmt* stmt, int i);

// Binds one value: booleans as -1/0, dates as "dd/MM/yyyy" text.
bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

} // namespace vorlu::db
