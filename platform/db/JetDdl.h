#pragma once

#include <QString>

struct sqlite3;

namespace vorlu::db {

class Connection;

enum class DdlResult
{
    NotDdl, // none of the Jet forms: run the text as it stands
    Done,
    Failed, // reported
};

// Runs one Jet data-definition statement (the forms of JetDdlParser.h) on SQLite,
// inside a savepoint, so a failed statement changes nothing:
// - CREATE TABLE T without columns makes a table with a placeholder column that
//   queries do not show; the first ADD COLUMN replaces it.
// - ADD COLUMN of a plain column is SQLite's own; rows already there hold Null in
//   it, as in Jet, whatever its DEFAULT (which serves rows added later), and 0 in
//   a Yes/No column. A key column, a key or an ALTER COLUMN rebuild the table:
//   a new table, every row copied (values converted to the new type as Jet
//   converts them; a value Jet refuses fails the statement), the old table
//   dropped, the new renamed, indexes and keys made again.
// - Key columns become NOT NULL. Jet refusals fail here too: a table or column
//   that exists already or is missing, a second primary key, an index name in
//   use, duplicate or Null key values, dropping a column of an index.
DdlResult executeJetDdl(Connection& connection, const QString& sql);

// Registers jet_convert(value, declared type), the conversion ALTER COLUMN
// copies rows with.
bool registerJetFunctions(sqlite3* db);

} // namespace vorlu::db
