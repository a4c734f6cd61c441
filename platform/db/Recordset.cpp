/*
 * Reads a query's whole result into memory and lets the caller move through it row by row and read
 * fields by name or position. open fills a Data block, the Move methods change only the row
 * number, and the typed getters go through cell, which finds the field and checks the position.
 * The row number runs from -1, before the first row, to the row count, past the last. Using a
 * closed recordset, an unknown field or a missing row raises an error and returns a neutral value.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNames.h"
#include "platform/db/FieldValue.h"
#include "platform/db/JetSchema.h"
#include "platform/db/RowStore.h"
#include "platform/db/Statement.h"
#include "platform/error/ErrorScope.h"

#include <limits>
#include <sqlite3.h>
#include <vector>

namespace vorlu::db {

using detail::Cell;

// Field i in names belongs to cell i of each row; open keeps the two in step by skipping the same
// columns in both.
struct Recordset::Data
{
    FieldNames names;
    RowStore rows;
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
// A copy shares the rows through the pointer but has its own position, so moving or closing one
// does not affect the other.
Recordset::Recordset(const Recordset&) = default;
Recordset& Recordset::operator=(const Recordset&) = default;
// The source of a move loses its rows and then behaves as closed.
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

bool Recordset::open(Connection& connection, const QString& sql, const QVariantList& params)
{
    // Closing first means that a failed open leaves the recordset closed, not still showing the
    // previous result.
    Close();
    Statement st;
    if (!st.prepare(connection, sql, params))
        return false;
    sqlite3_stmt* stmt = st.get();
    auto data = std::make_shared<Data>();

    // Columns to keep (the placeholder of a table without columns is not one) and their names.
    std::vector<int> source;
    const int count = sqlite3_column_count(stmt);
    QStringList plain;
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        if (name == QLatin1String(kPlaceholderColumn))
            continue;
        // Remembers the statement's column number for each kept field, since the two differ after
        // a skipped placeholder.
        source.push_back(i);
        plain.append(name);
    }
    QStringList names;
    for (int k = 0; k < plain.size(); ++k) {
        bool repeated = false;
        // Compares the plain names, not the finished ones, so every field sharing a name is
        // qualified and not just the later ones. Selecting Id from both Orders and Lines gives
        // "Orders.Id" and "Lines.Id". An expression has no table and keeps its plain name.
        for (int j = 0; j < plain.size() && !repeated; ++j)
            repeated = j != k && FieldNames::same(plain[j], plain[k]);
        const char* table = repeated ? sqlite3_column_table_name(stmt, source[k]) : nullptr;
        names.append(table ? QString::fromUtf8(table) + QLatin1Char('.') + plain[k] : plain[k]);
    }
    data->names.assign(names);

    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        data->rows.appendRow(stmt, source);
    // The rows read so far are dropped with the local data, so a partial result is never visible.
    if (rc != SQLITE_DONE)
        return false;
    m_data = std::move(data);
    // Without rows, position 0 already equals the row count, so IsEOF and IsBOF are both true at
    // once.
    m_row = 0;
    m_hint = 0;
    return true;
}

void Recordset::Close()
{
    m_data.reset();
    m_row = 0;
    m_hint = 0;
}

// Exact straight after open, since all rows have been read by then.
int Recordset::RecordCount() const
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return 0;
    }
    return int(m_data->rows.rowCount());
}

bool Recordset::IsEOF() const
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        // True ends a loop that runs until EOF, even though the recordset is closed.
        return true;
    }
    return m_row >= int(m_data->rows.rowCount());
}

bool Recordset::IsBOF() const
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return true;
    }
    return m_row < 0 || m_data->rows.rowCount() == 0;
}

void Recordset::MoveNext()
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    // Stepping off the last row is allowed, and only the next call fails. With 3 rows, moving from
    // 2 to 3 reaches EOF and a further MoveNext raises the error.
    if (m_row >= int(m_data->rows.rowCount())) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    ++m_row;
}

void Recordset::MovePrevious()
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    // The mirror of MoveNext: from row 0 it goes to -1, which is BOF, and fails from there. From
    // EOF it returns to the last row.
    if (m_row < 0 || m_data->rows.rowCount() == 0) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    --m_row;
}

void Recordset::MoveFirst()
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    if (m_data->rows.rowCount() == 0) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    m_row = 0;
}

void Recordset::MoveLast()
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return;
    }
    if (m_data->rows.rowCount() == 0) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    m_row = int(m_data->rows.rowCount()) - 1;
}

// Unlike the row methods, this and fieldName raise nothing when closed; they return 0 and an empty
// name.
int Recordset::fieldCount() const
{
    return m_data ? m_data->names.size() : 0;
}

QString Recordset::fieldName(int index) const
{
    return m_data && index >= 0 && index < m_data->names.size() ? m_data->names.at(index) : QString();
}

namespace {

// Loaders read fields in column order, row after row: the field after the last
// one read is tried first.
inline int lookup(const FieldNames& names, int& hint, QAnyStringView name)
{
    const int count = names.size();
    // With the fields Id, Name and City, reading Name sets the hint to 2, so City matches on the
    // first comparison. The hint is then 3, past the end, and wraps to 0, where Id of the next row
    // is found at once. A failed lookup leaves the hint unchanged.
    int i = hint < count ? hint : 0;
    if (i >= count || !FieldNames::same(names.at(i), name)) {
        i = names.find(name);
        if (i < 0)
            return -1;
    }
    hint = i + 1;
    return i;
}

} // namespace

// Returns -1 without an error, which suits testing whether a field exists. Although const, it
// updates m_hint, as every read by name does, so two threads must not read through the same
// object.
int Recordset::fieldIndex(QAnyStringView name) const
{
    return m_data ? lookup(m_data->names, m_hint, name) : -1;
}

// Checks for closed, then the field, then the row, so a wrong index is reported even at EOF. The
// pointer leads into the stored rows and must not be used after they are released by Close or a
// new open.
const Cell* Recordset::cellAt(int index) const
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return nullptr;
    }
    if (index < 0 || index >= m_data->names.size()) {
        raiseError(dberr::ItemNotFound, dbtext::itemNotFound());
        return nullptr;
    }
    if (m_row < 0 || m_row >= int(m_data->rows.rowCount())) {
        raiseRuntimeError(err::NoCurrentRecord);
        return nullptr;
    }
    return m_data->rows.row(size_t(m_row)) + index;
}

const Cell* Recordset::cell(QAnyStringView name) const
{
    if (!m_data) {
        raiseError(dberr::ObjectClosed, dbtext::objectClosed());
        return nullptr;
    }
    const int i = lookup(m_data->names, m_hint, name);
    if (i < 0) {
        raiseError(dberr::ItemNotFound, dbtext::itemNotFound());
        return nullptr;
    }
    if (m_row < 0 || m_row >= int(m_data->rows.rowCount())) {
        raiseRuntimeError(err::NoCurrentRecord);
        return nullptr;
    }
    return m_data->rows.row(size_t(m_row)) + i;
}

QVariant Recordset::value(QAnyStringView name) const
{
    const Cell* c = cell(name);
    return c ? RowStore::value(*c) : QVariant();
}

QVariant Recordset::valueAt(int index) const
{
    const Cell* c = cellAt(index);
    return c ? RowStore::value(*c) : QVariant();
}

// Also false when the cell could not be read, so false alone does not prove that there is a value.
bool Recordset::IsNull(QAnyStringView name) const
{
    const Cell* c = cell(name);
    return c && c->kind == Cell::Null;
}

QString Recordset::asString(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return QString();
    // Stored text is already UTF-8 and is decoded directly with its length. Other kinds, Null
    // among them, go through toText.
    if (c->kind == Cell::Text)
        return QString::fromUtf8(c->bytes, qsizetype(c->size));
    QString out;
    if (const Conversion r = toText(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return QString();
    }
    return out;
}

qint16 Recordset::asInteger(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return 0;
    // The range test must come before the cast: 40000 cut to 16 bits would become -25536. Values
    // outside the range go to toInteger, and its result decides what is reported.
    if (c->kind == Cell::Whole && c->whole >= -32768 && c->whole <= 32767)
        return qint16(c->whole);
    qint16 out = 0;
    if (const Conversion r = toInteger(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return 0;
    }
    return out;
}

qint32 Recordset::asLong(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return 0;
    // Same shortcut for 32 bits; without the limits 3000000000 would turn into -1294967296.
    if (c->kind == Cell::Whole && c->whole >= std::numeric_limits<qint32>::min() &&
        c->whole <= std::numeric_limits<qint32>::max())
        return qint32(c->whole);
    qint32 out = 0;
    if (const Conversion r = toLong(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return 0;
    }
    return out;
}

double Recordset::asDouble(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return 0;
    if (c->kind == Cell::Real)
        return c->real;
    // Exact up to 2^53; larger whole numbers are rounded to the nearest double.
    if (c->kind == Cell::Whole)
        return double(c->whole);
    double out = 0;
    if (const Conversion r = toDouble(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return 0;
    }
    return out;
}

// No shortcut here or in asBoolean: every kind of cell goes through the conversion. A 0 or false
// may stand for a failure, which only the reported error tells apart.
float Recordset::asSingle(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return 0;
    float out = 0;
    if (const Conversion r = toSingle(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return 0;
    }
    return out;
}

bool Recordset::asBoolean(QAnyStringView name) const
{
    const Cell* c = cell(name);
    if (!c)
        return false;
    bool out = false;
    if (const Conversion r = toBoolean(RowStore::value(*c), out); r != Conversion::Ok) {
        reportConversion(r);
        return false;
    }
    return out;
}

} // namespace vorlu::db
