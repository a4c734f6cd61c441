#pragma once

#include "platform/db/records/RecordTable.h"

#include <QString>
#include <QVariantList>

namespace vorlu::db {

class Connection;

// A query run often with new parameters: prepared once per connection and kept,
// each run reading only its first row. Failures are reported into the innermost
// ErrorScope. Serves one thread.
class KeptQuery
{
public:
    enum class Result
    {
        Row,    // the first row's columns are in `row`
        None,   // no row matched
        Failed, // reported
    };

    // sql in the SQLite dialect, "?" for each parameter.
    explicit KeptQuery(QString sql) : m_sql(std::move(sql)) {}

    // Binds params in order and reads the first row into row (values as
    // Statement::column gives them: Null as an invalid QVariant).
    Result first(Connection& connection, const QVariantList& params, QVariantList& row);

    // Every row's first column, in the query's order; false when it failed (reported).
    bool firstColumn(Connection& connection, const QVariantList& params, QVariantList& values);

private:
    QString m_sql;
    records::detail::CachedStatement m_statement;
};

} // namespace vorlu::db
