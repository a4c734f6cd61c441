/*
 * Moves values between one table row and the members of a group through a list of column
 * descriptors. The constructor lays out the list and builds the SELECT, UPDATE and INSERT texts
 * from it, so placeholder order follows list order. A load steps the kept SELECT, gathers the
 * values and assigns them only once the row proves to be the sole match. A save tries the kept
 * UPDATE, then the INSERT, and goes column by column when the UPDATE does not fit the table. The
 * kept statements are shared state of the table, changed even by its const methods.
 */
#include "platform/db/records/RecordTable.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Statement.h"
#include "platform/db/TableWriter.h"
#include "platform/error/ErrorScope.h"

#include <algorithm>
#include <sqlite3.h>
#include <strings.h>

namespace vorlu::db::records {

namespace {

// Placeholders follow the order of the keys, so key values must be bound in that order. A Null key
// value matches no row, since "= NULL" is never true in SQL.
QString keyCondition(const QStringList& keys)
{
    QStringList parts;
    for (const QString& k : keys)
        parts.append(quoted(k) + QStringLiteral(" = ?"));
    return parts.join(QStringLiteral(" AND "));
}

// The columns with every numbered run laid out in its place: stem1 .. stemN.
std::vector<ColumnDef> layOut(std::vector<ColumnDef> columns)
{
    std::vector<ColumnDef> out;
    out.reserve(columns.size());
    for (ColumnDef& c : columns) {
        if (c.runCount <= 0) {
            out.push_back(std::move(c));
            continue;
        }
        for (int k = 1; k <= c.runCount; ++k) {
            ColumnDef one = c;
            one.name = c.name + QString::number(k);
            // Numbers start at 1 but elements at the run's first: with first element 0, column k =
            // 3 is stem3 on element 2.
            one.element = c.element + k - 1;
            // Marks the copy as a plain column, no longer a run.
            one.runCount = 0;
            out.push_back(std::move(one));
        }
    }
    return out;
}

} // namespace

namespace detail {

// Valid elements run from 0 to size - 1: an array of 7 takes 0 to 6.
void checkElement(const QString& column, int element, int size)
{
    if (element < 0 || element >= size)
        qFatal("Column %s bound to element %d of an array of %d", qPrintable(column), element, size);
}

} // namespace detail

TableCore::TableCore(QString table, QStringList keys, std::vector<ColumnDef> columns)
    : m_table(std::move(table)), m_keys(std::move(keys)), m_columns(layOut(std::move(columns)))
{
    // Built after the runs are laid out, so m_names[i] belongs to m_columns[i]; load relies on the
    // shared index.
    m_names.reserve(m_columns.size());
    for (const ColumnDef& c : m_columns)
        m_names.push_back(c.name.toUtf8());

    const QString t = quoted(m_table);
    const QString where = keyCondition(m_keys);
    // Naming no columns keeps the SELECT valid when the table lacks one; load then finds the lack
    // by name.
    m_select = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(t, where);

    QStringList sets;
    QStringList insertColumns;
    // The keys lead the INSERT's columns but are absent from the UPDATE's SET, where they only
    // pick the row. The two statements therefore take the same values in different orders, which
    // saveFast rearranges.
    for (const QString& k : m_keys)
        insertColumns.append(quoted(k));
    for (const ColumnDef& c : m_columns) {
        if (!c.saves())
            continue;
        sets.append(quoted(c.name) + QStringLiteral(" = ?"));
        insertColumns.append(quoted(c.name));
    }
    // The first row of the key, as an updatable recordset would find it.
    m_update = QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = (SELECT _rowid_ FROM %1 WHERE %3 "
                              "ORDER BY _rowid_ LIMIT 1)")
                   .arg(t, sets.join(QStringLiteral(", ")), where);
    m_insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(t, insertColumns.join(QStringLiteral(", ")),
                        QStringList(insertColumns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QVariant TableCore::savedValue(const ColumnDef& column, const void* group)
{
    // Must come before address(), as a constant has no locate function to call.
    if (column.isConstant())
        return column.constantValue;
    // The cast only satisfies the signature of locate; the member is read, not changed.
    const void* p = column.address(const_cast<void*>(group));
    switch (column.kind) {
    case Kind::Text:
        return *static_cast<const QString*>(p);
    case Kind::Integer:
        return qint64(*static_cast<const qint16*>(p));
    case Kind::Flag:
        // Any nonzero becomes -1, so a member holding 5 is saved as -1, unlike Kind::Integer,
        // which would write 5.
        return qint64(*static_cast<const qint16*>(p) != 0 ? -1 : 0);
    case Kind::Long:
        return qint64(*static_cast<const qint32*>(p));
    case Kind::Single:
        return double(*static_cast<const float*>(p));
    case Kind::Double:
        return *static_cast<const double*>(p);
    case Kind::Boolean:
        return qint64(*static_cast<const bool*>(p) ? -1 : 0);
    }
    return {};
}

// Each case converts into a local and stores it only on success, which is how a failed conversion
// leaves the member untouched. The pointer casts must agree with the kind that Column derived from
// the member's type.
bool TableCore::assign(const ColumnDef& column, void* group, const QVariant& value)
{
    if (column.isConstant())
        return true;
    void* p = column.address(group);
    Conversion c = Conversion::Ok;
    switch (column.kind) {
    case Kind::Text: {
        QString v;
        if ((c = toText(value, v)) == Conversion::Ok)
            *static_cast<QString*>(p) = std::move(v);
        break;
    }
    case Kind::Integer:
    // A flag loads through the same conversion as an integer; the reduction to -1 or 0 happens in
    // savedValue.
    case Kind::Flag: {
        qint16 v = 0;
        if ((c = toInteger(value, v)) == Conversion::Ok)
            *static_cast<qint16*>(p) = v;
        break;
    }
    case Kind::Long: {
        qint32 v = 0;
        if ((c = toLong(value, v)) == Conversion::Ok)
            *static_cast<qint32*>(p) = v;
        break;
    }
    case Kind::Single: {
        float v = 0;
        if ((c = toSingle(value, v)) == Conversion::Ok)
            *static_cast<float*>(p) = v;
        break;
    }
    case Kind::Double: {
        double v = 0;
        if ((c = toDouble(value, v)) == Conversion::Ok)
            *static_cast<double*>(p) = v;
        break;
    }
    case Kind::Boolean: {
        bool v = false;
        if ((c = toBoolean(value, v)) == Conversion::Ok)
            *static_cast<bool*>(p) = v;
        break;
    }
    }
    reportConversion(c);
    return c == Conversion::Ok;
}

namespace detail {

CachedStatement::~CachedStatement()
{
    drop();
}

void CachedStatement::drop()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_db = nullptr;
}

// The kept statement is matched by connection handle alone, not by its text, so one object must be
// given the same SQL on every call.
sqlite3_stmt* CachedStatement::get(Connection& cn, const QString& sql)
{
    if (!cn.isOpen()) {
        reportNotOpen();
        return nullptr;
    }
    if (m_stmt && m_db == cn.handle())
        return m_stmt;
    // Finalizes the statement of the former connection before preparing for this one; if the
    // preparation fails the cache stays empty and the next call tries again.
    drop();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(cn.handle(), text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        reportSqlite(cn.handle(), rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_db = cn.handle();
    m_stmt = stmt;
    return m_stmt;
}

} // namespace detail

namespace {

// Binds the values to the statement's parameters in order; reports a failure.
bool bindAll(sqlite3_stmt* stmt, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        if (!bindValue(stmt, i + 1, values[i])) {
            reportSqlite(sqlite3_db_handle(stmt), sqlite3_errcode(sqlite3_db_handle(stmt)));
            return false;
        }
    }
    return true;
}

// Leaves a kept statement ready for its next use, holding no lock.
struct ResetOnExit
{
    sqlite3_stmt* stmt; // nullptr once the statement was finalized
    ~ResetOnExit()
    {
        if (!stmt)
            return;
        // A reset ends the execution but keeps the bound values, so they are cleared separately.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Copies the cell by its storage class, not the column's declared type. The copy matters because
// SQLite's text and blob pointers stop being valid at the next step or reset.
QVariant cellValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

} // namespace

RowLoad TableCore::load(Connection& cn, void* group, const QVariantList& key) const
{
    sqlite3_stmt* st = m_selectStatement.get(cn, m_select);
    if (!st)
        return RowLoad::Failed;
    // Set up before binding, so every return below leaves the statement reset.
    ResetOnExit reset{st};
    if (!bindAll(st, key))
        return RowLoad::Failed;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE)
        return RowLoad::None;
    if (rc != SQLITE_ROW) {
        reportSqlite(cn.handle(), rc);
        return RowLoad::Failed;
    }

    // The row's value of every loaded column, found by name without regard to case
    // (the columns of "SELECT *" change with the table); -1 marks a column the
    // table lacks.
    const int count = sqlite3_column_count(st);
    std::vector<int> at(m_columns.size(), -1);
    std::vector<QVariant> values(m_columns.size());
    // The search starts just after the last match and wraps round, so a list in table order finds
    // each column at once. With 5 columns and the last match at index 4, hint is 5 and the search
    // begins again at 0.
    int hint = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_columns[i].loads())
            continue;
        for (int n = 0; n < count; ++n) {
            const int j = (hint + n) % count;
            if (strcasecmp(sqlite3_column_name(st, j), m_names[i].constData()) == 0) {
                at[i] = j;
                hint = j + 1;
                break;
            }
        }
        if (at[i] >= 0)
            values[i] = cellValue(st, at[i]);
    }
    // A second step tells one row from several. It has to follow the reading of the cells, which
    // it invalidates, and precede the assignments, so that several rows change no member.
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return RowLoad::Several;
    if (rc != SQLITE_DONE) {
        reportSqlite(cn.handle(), rc);
        return RowLoad::Failed;
    }

    for (size_t i = 0; i < m_columns.size(); ++i) {
        const ColumnDef& c = m_columns[i];
        if (!c.loads())
            continue;
        // A missing column is reported but does not stop the others, and the result is still
        // RowLoad::One.
        if (at[i] < 0) {
            raiseError(dberr::ItemNotFound, dbtext::itemNotFound());
            continue;
        }
        if (c.guarded() && isNullValue(values[i]))
            continue;
        assign(c, group, values[i]);
    }
    return RowLoad::One;
}

// Builds one UPDATE in which each such column takes its value from a subquery on the source row,
// so the values never pass through the members.
bool TableCore::carrySaveOnly(Connection& cn, const QVariantList& from, const QVariantList& to) const
{
    const QString t = quoted(m_table);
    const QString where = keyCondition(m_keys);
    QStringList sets;
    for (const ColumnDef& c : m_columns)
        if (!c.isConstant() && !c.loads() && c.saves())
            sets.append(QStringLiteral("%1 = (SELECT %1 FROM %2 WHERE %3)").arg(quoted(c.name), t, where));
    if (sets.isEmpty())
        return true;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(t, sets.join(QStringLiteral(", ")), where);
    QVariantList params;
    // Each subquery has its own key placeholders, and the target's come last: two columns and one
    // key bind from, from, to.
    for (int i = 0; i < sets.size(); ++i)
        params += from;
    params += to;
    return cn.executeNative(sql, params);
}

bool TableCore::save(Connection& cn, const void* group, const QVariantList& key) const
{
    // Checked here because saveFast prepares inside its own error scope, where a closed connection
    // would look like a statement that does not fit.
    if (!cn.isOpen()) {
        reportNotOpen();
        return false;
    }
    // saveFast splits the values by the number of key columns, so a short key would shift them:
    // three saved values and one key value for two key columns would make the third value the
    // first key.
    if (key.size() != m_keys.size()) {
        raiseRuntimeError(err::InvalidCall);
        return false;
    }
    // Saved values in list order, then the key, which is the placeholder order of the UPDATE.
    QVariantList values;
    values.reserve(qsizetype(m_columns.size() + m_keys.size()));
    for (const ColumnDef& c : m_columns)
        if (c.saves())
            values.append(savedValue(c, group));
    values.append(key);

    // Only a statement that does not fit leads to the slower save; a failed write is not tried a
    // second time.
    switch (saveFast(cn, values)) {
    case Fast::Done:
        return true;
    case Fast::Failed:
        return false;
    case Fast::FallBack:
        break;
    }
    return saveByColumn(cn, group, key);
}

// One UPDATE of the first row of the key, or one INSERT when it has none. When the
// statements do not fit the table (a table or column missing from an old
// database), nothing is written or reported and the column-by-column save writes
// what it can.
TableCore::Fast TableCore::saveFast(Connection& cn, const QVariantList& values) const
{
    sqlite3_stmt* update = nullptr;
    {
        // Takes the report of a failed preparation, so the caller's scope does not see it.
        ErrorScope probe;
        update = m_updateStatement.get(cn, m_update);
    }
    if (!update)
        return Fast::FallBack;
    {
        // The block ends before the INSERT is run, so the UPDATE has been reset by then.
        ResetOnExit reset{update};
        if (!bindAll(update, values) || !cn.mayRun())
            return Fast::Failed;
        const int rc = sqlite3_step(update);
        if (rc == SQLITE_ERROR) {
            // Prepared before the table changed, and no longer valid for it.
            reset.stmt = nullptr;
            m_updateStatement.drop();
            m_insertStatement.drop();
            return Fast::FallBack;
        }
        if (rc != SQLITE_DONE) {
            reportSqlite(cn.handle(), rc);
            return Fast::Failed;
        }
        // SQLite counts a matched row as changed even when its values stay the same, so zero means
        // that no row has the key.
        if (sqlite3_changes(cn.handle()) > 0)
            return Fast::Done;
    }

    sqlite3_stmt* insert = m_insertStatement.get(cn, m_insert);
    if (!insert)
        return Fast::Failed;
    ResetOnExit reset{insert};
    // The keys first, as INSERT names them.
    const qsizetype saved = values.size() - m_keys.size();
    QVariantList row = values.mid(saved);
    row.append(values.mid(0, saved));
    if (!bindAll(insert, row) || !cn.mayRun())
        return Fast::Failed;
    const int rc = sqlite3_step(insert);
    if (rc != SQLITE_DONE) {
        reportSqlite(cn.handle(), rc);
        return Fast::Failed;
    }
    return Fast::Done;
}

// The open-by-key, set each column, update of an updatable recordset: a column the
// table lacks fails alone.
bool TableCore::saveByColumn(Connection& cn, const void* group, const QVariantList& key) const
{
    // The returns inside the lambda only end the attempt; the result comes from forwardingFailure.
    return forwardingFailure([&] {
        TableWriter w;
        TableWriter::KeyValues keys;
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            keys.append({m_keys[i], key[i]});
        if (!w.openByKey(cn, m_table, keys))
            return;
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            w.set(m_keys[i], key[i]);
        for (const ColumnDef& c : m_columns)
            if (c.saves())
                w.set(c.name, savedValue(c, group));
        w.Update();
    });
}

// Entries are chosen by the record type's tag, whatever their use, so members that are only saved
// or only loaded are emptied too. Constants are passed over because they have no member to
// address.
void TableCore::clear(void* group, std::initializer_list<const void*> records) const
{
    for (const ColumnDef& c : m_columns) {
        if (c.isConstant() || std::find(records.begin(), records.end(), c.record) == records.end())
            continue;
        void* p = c.address(group);
        switch (c.kind) {
        case Kind::Text:
            static_cast<QString*>(p)->clear();
            break;
        case Kind::Integer:
        case Kind::Flag:
            *static_cast<qint16*>(p) = 0;
            break;
        case Kind::Long:
            *static_cast<qint32*>(p) = 0;
            break;
        case Kind::Single:
            *static_cast<float*>(p) = 0;
            break;
        case Kind::Double:
            *static_cast<double*>(p) = 0;
            break;
        case Kind::Boolean:
            *static_cast<bool*>(p) = false;
            break;
        }
    }
}

} // namespace vorlu::db::records
