#pragma once

#include "platform/db/JetSchema.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlu::db {

// A column as a statement defines it, with its column-level constraints.
struct JetColumnDef
{
    JetColumn column;
    bool primaryKey = false;
    bool unique = false;
    QString constraintName;
};

// One Jet data-definition statement, parsed.
struct JetDdlStatement
{
    enum class Kind
    {
        CreateTable,    // table, columns, primaryKey/primaryKeyName, uniques
        AddColumn,      // table, columns[0]
        AlterColumn,    // table, columns[0]
        DropColumn,     // table, name
        AddPrimaryKey,  // table, name (may be empty), keyColumns
        AddUnique,      // table, name (may be empty), keyColumns
        DropConstraint, // table, name
        CreateIndex,    // table, name, keyColumns, descending, unique, primary
        DropIndex,      // table, name
        DropTable,      // table
    };
    Kind kind = Kind::CreateTable;
    QString table;
    QString name;
    QList<JetColumnDef> columns;
    QStringList keyColumns;
    QList<bool> descending;
    bool unique = false;
    bool primary = false;
    QString primaryKeyName;
    QStringList primaryKey;
    QList<JetIndex> uniques;
};

enum class ParseResult
{
    NotDdl, // not one of the forms below: the caller runs the text as it stands
    Ok,
    SyntaxError, // one of the forms, written wrongly
};

// Parses CREATE TABLE, ALTER TABLE (ADD [COLUMN], ALTER [COLUMN], DROP [COLUMN],
// ADD [CONSTRAINT n] PRIMARY KEY/UNIQUE, DROP CONSTRAINT), CREATE [UNIQUE] INDEX
// ... ON ... [WITH PRIMARY|DISALLOW NULL|IGNORE NULL], DROP TABLE and DROP INDEX
// ... ON .... Names may stand in [brackets], "quotes" or `backquotes`. On a syntax
// error statementKind names the form for the message ("CREATE TABLE"...).
ParseResult parseJetDdl(const QString& sql, JetDdlStatement& out, QString& statementKind);

} // namespace vorlu::db
