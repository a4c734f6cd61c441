#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// The seed files of the address lookups, in the program folder.
inline constexpr char kPoblacionsFile[] = "\\Poblacions.txt";
inline constexpr char kTipusViaFile[] = "\\TipusVia.txt";

// The columns that the fields of a seed line fill, in field order.
QStringList poblacionesSeedColumns(); // Poblacion, Provincia, IdPoblacion, Nombre, IdCodigoPostal
QStringList viasSeedColumns();        // Id, Nombre

// The fields of one seed line: every double quote removed wherever it stands,
// then the rest split at every ";" (a ";" between quotes splits too). Fields stay
// as they stand, blanks included. A line left empty has no fields.
QStringList seedFields(const QString& line);

// The lines of a seed file, read as Windows-1252 text. A line ends at CR LF (a
// lone CR or LF ends one too); the end of the last line needs none. Empty when
// the file cannot be read.
std::optional<QStringList> readSeedFile(const QString& path);

// Fills `table` from a seed file when the table has no rows (or its rows cannot
// be counted): one new row per line, its columns set from the line's fields in
// the order of `columns`; fields beyond the last column are ignored, columns
// without a field stay Null. A row the database refuses (no key, a key stored
// already) costs its line only. A missing file stores nothing. Gives the rows
// stored. Failures stay pending in the caller's scope.
int fillFromSeedFile(db::Connection& cn, const QString& table, const QStringList& columns,
                     const QString& path);

} // namespace vorlu
