/*
 * Loads the shipped CSV tables into the database through prepared SQLite statements.
 * insertReferenceData walks the tables and stops at the first failure; insertTable builds its
 * INSERT from the header row, then binds and runs it for each later row that CsvReader yields.
 * parseReferenceCsv uses the same reader but copies the rows into lists.
 */
#include "database/ReferenceData.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/error/ErrorScope.h"

#include <algorithm>
#include <sqlite3.h>

namespace vorlu {

bool CsvReader::next(std::vector<std::string_view>& fields)
{
    fields.clear();
    // Drops the storage behind the previous row's quoted fields, so their views must be used
    // before the next call.
    m_unquoted.clear();
    const size_t n = m_text.size();
    while (m_pos < n && (m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
        ++m_pos; // empty lines
    if (m_pos >= n)
        return false;
    while (true) {
        if (m_pos < n && m_text[m_pos] == '"') {
            // A deque does not move its elements when it grows at the end, so views of earlier
            // quoted fields in this row stay valid.
            std::string& field = m_unquoted.emplace_back();
            ++m_pos;
            while (m_pos < n) {
                const char c = m_text[m_pos++];
                if (c != '"') {
                    field += c;
                } else if (m_pos < n && m_text[m_pos] == '"') {
                    // A doubled quote stands for one: "a""b" reads as a"b.
                    field += '"';
                    ++m_pos;
                } else {
                    break;
                }
            }
            // Anything between the closing quote and the next separator belongs to the field.
            const size_t rest = m_text.find_first_of(",\r\n", m_pos);
            const size_t stop = rest == std::string_view::npos ? n : rest;
            field.append(m_text.substr(m_pos, stop - m_pos));
            m_pos = stop;
            fields.emplace_back(field);
        } else {
            // With no separator left the search gives npos, the largest size_t, and min brings it
            // down to the end of the text.
            const size_t stop = std::min(m_text.find_first_of(",\r\n", m_pos), n);
            fields.emplace_back(m_text.substr(m_pos, stop - m_pos));
            m_pos = stop;
        }
        if (m_pos < n && m_text[m_pos] == ',') {
            // Goes round again even at the end of the text, so a row "a," has two fields, the
            // second empty.
            ++m_pos;
            continue;
        }
        if (m_pos < n && m_text[m_pos] == '\r')
            ++m_pos;
        if (m_pos < n && m_text[m_pos] == '\n')
            ++m_pos;
        return true;
    }
}

QList<QStringList> parseReferenceCsv(std::string_view text)
{
    QList<QStringList> rows;
    CsvReader reader(text);
    std::vector<std::string_view> fields;
    while (reader.next(fields)) {
        QStringList row;
        for (std::string_view f : fields)
            row.append(QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size())));
        rows.append(row);
    }
    return rows;
}

namespace {

bool insertTable(db::Connection& cn, const ReferenceTable& table)
{
    const QString name = QString::fromLatin1(table.name);
    CsvReader reader(table.csv);
    std::vector<std::string_view> fields;
    // Takes the header off the reader, so the loop below starts at the first data row.
    if (!reader.next(fields)) {
        raiseError(err::TypeMismatch, QStringLiteral("%1: no header").arg(name));
        return false;
    }
    QStringList columns;
    QStringList marks;
    for (std::string_view f : fields) {
        columns.append(QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size())));
        marks.append(QStringLiteral("?"));
    }
    // Table and column names are put into the text because SQL parameters can stand only for
    // values; there is one "?" per column.
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(name, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                               .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(cn.handle(), sql.constData(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        db::reportSqlite(cn.handle(), rc);
        return false;
    }
    bool ok = true;
    // row counts data rows from 1, leaving out the header, and serves the error message.
    for (int row = 1; ok && reader.next(fields); ++row) {
        if (fields.size() != static_cast<size_t>(columns.size())) {
            raiseError(err::TypeMismatch, QStringLiteral("%1: row %2 has %3 fields, not %4")
                                              .arg(name).arg(row).arg(fields.size()).arg(columns.size()));
            ok = false;
            break;
        }
        for (size_t i = 0; i < fields.size(); ++i) {
            // SQLite numbers parameters from 1.
            const int index = static_cast<int>(i + 1);
            // A quoted empty field is Null too, since the quotes are already gone.
            // SQLITE_TRANSIENT has SQLite copy the text, so the binding does not depend on the
            // reader's storage.
            if (fields[i].empty())
                sqlite3_bind_null(stmt, index);
            else
                sqlite3_bind_text(stmt, index, fields[i].data(), static_cast<int>(fields[i].size()),
                                  SQLITE_TRANSIENT);
        }
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            db::reportSqlite(cn.handle(), rc);
            ok = false;
        }
        // Needed before the statement can be bound and run again. Old bindings survive a reset,
        // but the field count check ensures every one is replaced.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return ok;
}

} // namespace

bool insertReferenceData(db::Connection& cn)
{
    // Checked before insertTable asks for the raw handle.
    if (!cn.isOpen()) {
        db::reportNotOpen();
        return false;
    }
    for (const ReferenceTable& table : referenceTables()) {
        if (!insertTable(cn, table))
            return false;
    }
    return true;
}

} // namespace vorlu
