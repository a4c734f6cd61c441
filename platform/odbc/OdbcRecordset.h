#pragma once

#include <memory>
#include <QAnyStringView>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db/FieldNames.h"

namespace vorlu::odbc {

// The rows of one remote query, all read when it ran, so RecordCount is exact.
// Fields are found by name without regard to case. Values: Null as an invalid
// QVariant, whole numbers as qint64, reals as double, everything else as QString.
// Reads fail as the local recordset's do (db/Recordset.h): no field 3265, no
// current row 3021, Null 94, a text that is no number 13, out of range 6; the
// read then gives a neutral value.
class Recordset
{
public:
    bool isOpen() const { return m_data != nullptr; }
    void Close() { m_data.reset(); }

    int RecordCount() const;
    bool IsEOF() const;
    void MoveNext();

    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldIndex(QAnyStringView name) const;

    QVariant value(QAnyStringView name) const;
    // A failed read gives false.
    bool IsNull(QAnyStringView name) const;
    QString asString(QAnyStringView name) const; // CStr
    qint16 asInteger(QAnyStringView name) const; // CInt
    double asDouble(QAnyStringView name) const;  // CDbl

    // The layer's way in: the field names and the rows of values.
    struct Data
    {
        db::FieldNames names;
        std::vector<std::vector<QVariant>> rows;
    };
    explicit Recordset(std::shared_ptr<const Data> data = {}) : m_data(std::move(data)) {}

private:
    // The current row's value of the field, or nullptr after reporting why not.
    const QVariant* cell(QAnyStringView name) const;

    std::shared_ptr<const Data> m_data;
    int m_row = 0;
};

} // namespace vorlu::odbc
