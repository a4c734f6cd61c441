#pragma once

#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// The base schema script: Jet SQL, one statement per ";", "--" comments.
QString baseSchemaText();

// The script's statements in order, without comments and the closing ";".
QStringList baseSchemaStatements();

// Runs the base schema on an open connection to an empty database and fills the
// reference tables of the calculations (ReferenceData.h), in one transaction:
// all of it or nothing. false when a statement fails; the failure
// stays pending in the caller's error scope.
bool createBaseSchema(db::Connection& cn);

// Writes a new base database file at `path`, the file a new installation brings.
// Refuses an existing file. The file is built beside the target and moved into
// place only when complete. false with `error` set when it fails.
bool createBaseDatabase(const QString& path, QString* error = nullptr);

} // namespace vorlu
