/*
 * Moves forward over rows already in memory and gives the current row's fields by name. value,
 * IsNull and the typed readers all go through cell, which reports a failure and returns nullptr;
 * the typed readers then convert and report a failed conversion. Copies share the rows, but each
 * keeps its own position.
 */
#include "platform/odbc/OdbcRecordset.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::odbc {

int Recordset::RecordCount() const
{
    if (!m_data) {
        db::reportNotOpen();
        return 0;
    }
    return int(m_data->rows.size());
}

bool Recordset::IsEOF() const
{
    // A closed recordset counts as ended and reports nothing, so a loop on IsEOF stops at once.
    return !m_data || m_row >= int(m_data->rows.size());
}

void Recordset::MoveNext()
{
    // Keeps m_row from passing the row count: with 3 rows it goes from 0 to 3, and a further call
    // raises the error.
    if (IsEOF()) {
        raiseRuntimeError(err::NoCurrentRecord);
        return;
    }
    ++m_row;
}

int Recordset::fieldCount() const
{
    return m_data ? m_data->names.size() : 0;
}

QString Recordset::fieldName(int index) const
{
    return m_data && index >= 0 && index < m_data->names.size() ? m_data->names.at(index) : QString();
}

int Recordset::fieldIndex(QAnyStringView name) const
{
    return m_data ? m_data->names.find(name) : -1;
}

const QVariant* Recordset::cell(QAnyStringView name) const
{
    if (!m_data) {
        db::reportNotOpen();
        return nullptr;
    }
    const int index = m_data->names.find(name);
    // The name is checked before the row, so an unknown field is reported as such even when there
    // are no rows.
    if (index < 0) {
        raiseError(db::dberr::ItemNotFound, db::dbtext::itemNotFound());
        return nullptr;
    }
    if (IsEOF()) {
        raiseRuntimeError(err::NoCurrentRecord);
        return nullptr;
    }
    return &m_data->rows[m_row][index];
}

QVariant Recordset::value(QAnyStringView name) const
{
    const QVariant* v = cell(name);
    return v ? *v : QVariant();
}

bool Recordset::IsNull(QAnyStringView name) const
{
    const QVariant* v = cell(name);
    return v && db::isNullValue(*v);
}

QString Recordset::asString(QAnyStringView name) const
{
    QString out;
    if (const QVariant* v = cell(name))
        db::reportConversion(db::toText(*v, out));
    return out;
}

qint16 Recordset::asInteger(QAnyStringView name) const
{
    qint16 out = 0;
    if (const QVariant* v = cell(name)) {
        const db::Conversion c = db::toInteger(*v, out);
        db::reportConversion(c);
        // Gives 0 after a failed conversion, whatever toInteger left in out.
        if (c != db::Conversion::Ok)
            out = 0;
    }
    return out;
}

double Recordset::asDouble(QAnyStringView name) const
{
    double out = 0;
    if (const QVariant* v = cell(name)) {
        const db::Conversion c = db::toDouble(*v, out);
        db::reportConversion(c);
        if (c != db::Conversion::Ok)
            out = 0;
    }
    return out;
}

} // namespace vorlu::odbc
