#pragma once

#include "platform/db/JetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlu::db {

class Connection;

// The column a table created without columns holds until its first column is
// added (SQLite needs one). Queries and the schema readers leave it out.
inline constexpr char kPlaceholderColumn[] = "__no_columns__";

// One column as Jet sees it.
struct JetColumn
{
    QString name;
    JetType type = JetType::Text;
    int size = 0;         // text width; 0 for other types
    bool notNull = false; // also set for key columns and Yes/No columns
    QString defaultSql;   // the DEFAULT literal as SQL ("0", "'x'"), empty for none

    // "TEXT(50)", "LONG", "YESNO"... (the SQLite declaration)
    QString typeText() const { return declaredType(type, size); }
};

// One index; in SQLite it is named "<table>.<name>" since index names are per
// database there and per table in Jet.
struct JetIndex
{
    QString name;
    QStringList columns;
    QList<bool> descending;
    bool unique = false;
    QString sqliteName; // as read; empty for one not made yet
};

// One table: columns in order, primary key, other indexes.
struct JetTable
{
    QString name;
    QList<JetColumn> columns;
    QString primaryKeyName; // "PrimaryKey" when the statement gave none
    QStringList primaryKey;
    QList<JetIndex> indexes;
    bool placeholder = false; // created without columns and none added yet

    int column(const QString& name) const;
    int index(const QString& name) const;
    bool inAnyKey(const QString& column) const;
};

// Reads a table's definition; false when there is no such table (nothing reported).
bool readJetTable(Connection& connection, const QString& name, JetTable& out);

// The SQLite statements that create the table: CREATE TABLE, its indexes, and
// the triggers that number COUNTER columns. sqliteName replaces the table's name
// in CREATE TABLE (for a rebuild under a temporary name).
QString createTableSql(const JetTable& table, const QString& sqliteName);
QStringList createIndexSql(const JetTable& table);
QString createIndexSql(const JetTable& table, const JetIndex& index);
QStringList createTriggerSql(const JetTable& table);

// A column's definition in CREATE TABLE or ADD COLUMN.
QString columnDefinitionSql(const JetColumn& column);

// The SQLite name of an index of a table.
QString sqliteIndexName(const QString& table, const QString& index);

// An identifier in SQLite's double quotes.
QString quoted(const QString& identifier);

} // namespace vorlu::db
