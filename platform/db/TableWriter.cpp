/*
 * Edits a table through a copy of its rows held in memory. open reads the table's columns and
 * then, through load, the matching rows with their row ids; set collects changes in m_edit and
 * flags them in m_changed, and Update turns the flagged columns into one INSERT or UPDATE and
 * reads the row back. m_rowIds and m_rows run in parallel, with m_row as the position in both. An
 * empty m_changed means that no edit buffer exists, and m_adding that the buffer stands for a row
 * not yet in the lists.
 */
#include "platform/db/TableWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Statement.h"
#include "platform/error/ErrorScope.h"

#include <sqlite3.h>

namespace vorlu::db {

namespace {

QString selectList(const JetTable& t)
{
    // The row id comes first, so table column i is result column i + 1 in load and readRow.
    QString s = QStringLiteral("_rowid_");
    for (const JetColumn& c : t.columns)
        s += QLatin1String(", ") + quoted(c.name);
    return s;
}

} // namespace

TableWriter::TableWriter() = default;
TableWriter::~TableWriter() = default;

bool TableWriter::open(Connection& connection, const QString& table, const QString& where,
                       const QVariantList& params)
{
    Close();
    if (!connection.isOpen()) {
        reportNotOpen();
        return false;
    }
    if (!readJetTable(connection, table, m_table)) {
        raiseError(err::DbNoTable, dbtext::noTable(table));
        return false;
    }
    // Set only once the table is known, because a connection here is what makes the writer count
    // as open. load needs it already, so a failed load undoes it with Close(), which also drops
    // the rows read so far.
    m_connection = &connection;
    if (!load(where, params)) {
        Close();
        return false;
    }
    return true;
}

bool TableWriter::openByKey(Connection& connection, const QString& table, const KeyValues& keys)
{
    QStringList conditions;
    QVariantList params;
    for (const auto& [column, value] : keys) {
        // Keys A = 5 and B = 7 become the condition A = ? AND B = ? with the parameters 5 and 7,
        // the names quoted. If several rows match, the one with the lowest row id is current, as
        // load sorts by it.
        conditions.append(quoted(column) + QLatin1String(" = ?"));
        params.append(value);
    }
    if (!open(connection, table, conditions.join(QLatin1String(" AND ")), params))
        return false;
    if (!m_rows.isEmpty())
        return true;
    AddNew();
    for (const auto& [column, value] : keys)
        if (!set(column, value))
            return false;
    return true;
}

bool TableWriter::load(const QString& where, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList(m_table), quoted(m_table.name));
    // The condition goes into the SQL as it stands, without the word WHERE; its values belong in
    // params.
    if (!where.trimmed().isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    sql += QLatin1String(" ORDER BY _rowid_");
    Statement st;
    if (!st.prepare(*m_connection, sql, params))
        return false;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        m_rowIds.append(sqlite3_column_int64(st.get(), 0));
        QVariantList values;
        for (int i = 0; i < m_table.columns.size(); ++i)
            values.append(st.column(i + 1));
        m_rows.append(values);
    }
    m_row = 0;
    // The loop also ends on an error, and then the rows read are just a part of the result; only
    // SQLITE_DONE means all were read.
    return rc == SQLITE_DONE;
}

bool TableWriter::readRow(qint64 rowId, QVariantList& values)
{
    Statement st;
    if (!st.prepare(*m_connection,
                    QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                        .arg(selectList(m_table), quoted(m_table.name)),
                    {rowId}))
        return false;
    if (st.step() != SQLITE_ROW)
        return false;
    values.clear();
    for (int i = 0; i < m_table.columns.size(); ++i)
        values.append(st.column(i + 1));
    return true;
}

void TableWriter::Close()
{
    m_connection = nullptr;
    m_table = JetTable();
    m_rowIds.clear();
    m_rows.clear();
    m_row = 0;
    m_adding = false;
    m_edit.clear();
    m_changed.clear();
}

int TableWriter::RecordCount() const
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return 0;
    }
    // A row begun with AddNew counts only after Update: with 3 rows read it is 3 before and 4
    // after.
    return int(m_rows.size());
}

bool TableWriter::IsEOF() const
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        // true lets a loop that runs until IsEOF end on a closed writer.
        return true;
    }
    return !m_adding && m_row >= m_rows.size();
}

bool TableWriter::pendingEdit() const
{
    // A new row is pending even with no column set, so leaving it by a move still inserts it.
    return m_adding || m_changed.contains(true);
}

void TableWriter::MoveNext()
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    if (pendingEdit())
        Update();
    // One step past the last row is allowed and is EOF: with 3 rows m_row may go from 2 to 3, and
    // the next call raises the error.
    if (m_row >= m_rows.size()) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    ++m_row;
    // The buffer belongs to the row just left; with m_changed empty, set copies the new row
    // afresh.
    m_edit.clear();
    m_changed.clear();
}

void TableWriter::MoveFirst()
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    // Written before the test for rows, so a new row added to an empty table is there to move to.
    if (pendingEdit())
        Update();
    if (m_rows.isEmpty()) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    m_row = 0;
}

void TableWriter::AddNew()
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    if (pendingEdit())
        Update();
    // m_row stays where it is, so CancelUpdate returns to the row that was current before.
    m_adding = true;
    m_edit.clear();
    for (int i = 0; i < m_table.columns.size(); ++i)
        m_edit.append(QVariant());
    m_changed = QList<bool>(m_table.columns.size(), false);
}

bool TableWriter::current() const
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return false;
    }
    if (!m_adding && (m_row < 0 || m_row >= m_rows.size())) {
        raiseRuntimeError(err::NoCurrentRecord);
        return false;
    }
    return true;
}

bool TableWriter::hasField(QAnyStringView name) const
{
    return m_connection && m_table.column(name.toString()) >= 0;
}

int TableWriter::fieldOf(QAnyStringView name) const
{
    const int i = m_table.column(name.toString());
    if (i < 0)
        raiseError(dberr::ItemNotFound, dbtext::itemNotFound());
    return i;
}

QVariant TableWriter::value(QAnyStringView name) const
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return QVariant();
    }
    const int i = fieldOf(name);
    // The checks run in the order closed, unknown field, no row, and the first that fails is the
    // one reported.
    if (i < 0 || !current())
        return QVariant();
    if (i < m_changed.size() && m_changed[i])
        return m_edit[i];
    return m_adding ? QVariant() : m_rows[m_row][i];
}

bool TableWriter::IsNull(QAnyStringView name) const
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return false;
    }
    const int i = fieldOf(name);
    if (i < 0 || !current())
        return false;
    if (i < m_changed.size() && m_changed[i])
        return isNullValue(m_edit[i]);
    // A column of a new row that was not set has no stored value to look up and counts as Null.
    return m_adding || isNullValue(m_rows[m_row][i]);
}

bool TableWriter::set(QAnyStringView name, const QVariant& value)
{
    if (!m_connection) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return false;
    }
    const int i = fieldOf(name);
    if (i < 0 || !current())
        return false;
    QVariant stored;
    // Converted before the buffer is touched, so a refused value leaves earlier edits of the row
    // intact.
    if (const Conversion c = toColumnValue(value, m_table.columns[i].type, stored); c != Conversion::Ok) {
        reportConversion(c);
        return false;
    }
    // The first change to an existing row copies its values. For a new row AddNew has already
    // filled m_changed, so m_rows is not read at a position that may not exist.
    if (m_changed.isEmpty()) {
        m_edit = m_rows[m_row];
        m_changed = QList<bool>(m_table.columns.size(), false);
    }
    m_edit[i] = stored;
    m_changed[i] = true;
    return true;
}

void TableWriter::CancelUpdate()
{
    m_adding = false;
    m_edit.clear();
    m_changed.clear();
}

bool TableWriter::Update()
{
    if (!current())
        return false;
    if (!pendingEdit())
        return true;
    QStringList columns;
    QVariantList params;
    for (int i = 0; i < m_changed.size(); ++i) {
        if (!m_changed[i])
            continue;
        columns.append(quoted(m_table.columns[i].name));
        params.append(m_edit[i]);
    }
    QString sql;
    if (m_adding) {
        sql = columns.isEmpty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table.name))
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(quoted(m_table.name), columns.join(QLatin1String(", ")),
                             QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    } else {
        // For columns A and B this gives SET A = ?, B = ? WHERE _rowid_ = ?: the join supplies
        // each "= ?" but the last. The row id is appended last to match the final mark.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE _rowid_ = ?")
                  .arg(quoted(m_table.name), columns.join(QLatin1String(" = ?, ")));
        params.append(m_rowIds[m_row]);
    }
    // Kept aside because CancelUpdate clears it. The edit is dropped before the statement runs, so
    // it is gone whether that succeeds or fails; the SQL and params already hold what is needed.
    const bool adding = m_adding;
    CancelUpdate();
    if (!m_connection->executeNative(sql, params))
        return false;
    if (adding) {
        // Read straight after the INSERT, since a later insert on the same connection would
        // replace it.
        const qint64 id = sqlite3_last_insert_rowid(m_connection->handle());
        QVariantList values;
        readRow(id, values);
        m_rowIds.append(id);
        m_rows.append(values);
        m_row = int(m_rows.size()) - 1;
    } else {
        // Read back rather than copied from the edit, so the row shows what the database stored.
        readRow(m_rowIds[m_row], m_rows[m_row]);
    }
    return true;
}

} // namespace vorlu::db
