#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// One reference table as shipped: its name and its rows as CSV text (a header of
// column names, "," between fields, "\n" line ends, an empty field for Null).
// data/reference/ holds the files; the build compiles them in.
struct ReferenceTable
{
    const char* name;
    std::string_view csv; // UTF-8
};

// The shipped tables, in a fixed order.
const QList<ReferenceTable>& referenceTables();

// Reads CSV text row by row: fields split at ",", quoted fields as RFC 4180
// writes them, "\n" or "\r\n" line ends, empty lines skipped. The fields point
// into the text (or into the reader, for a quoted field) until the reader goes.
class CsvReader
{
public:
    explicit CsvReader(std::string_view text) : m_text(text) {}
    // The next row's fields; false at the end of the text.
    bool next(std::vector<std::string_view>& fields);

private:
    std::string_view m_text;
    size_t m_pos = 0;
    std::deque<std::string> m_unquoted;
};

// Every row of CSV text as texts (the header first).
QList<QStringList> parseReferenceCsv(std::string_view text);

// Inserts the rows of every shipped table into its table of the base schema.
// An empty field inserts Null; a figure goes in as text and takes the column's
// type. false when a table or a row cannot be inserted; the failure stays
// pending in the caller's error scope. Runs in the caller's transaction.
bool insertReferenceData(db::Connection& cn);

} // namespace vorlu
