#pragma once

#include <memory>
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace vorlu::db {

class Connection;

namespace detail {
struct Cell;
}

// The rows of one query, all read when it opens (a client-side cursor), so
// RecordCount is exact. Fields are found by name without regard to case; when a
// query gives two columns of one name (SELECT * over a join) both are named
// "Table.Column", as Jet names them. Failures are reported into the innermost
// ErrorScope and the read gives a neutral value (0, "", false, Null):
//   closed recordset 3704, no field of that name 3265, no current row 3021,
//   Null read as text, number or flag 94, a text that is no number 13,
//   a number out of the target's range 6.
// Copies share the rows and keep their own position.
class Recordset
{
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&);
    Recordset& operator=(const Recordset&);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs the query ("?" filled from params) and reads every row. On failure
    // the recordset stays closed.
    bool open(Connection& connection, const QString& sql, const QVariantList& params = {});
    void Close();
    bool isOpen() const { return m_data != nullptr; }

    int RecordCount() const;
    // EOF and BOF (the C library takes the plain names).
    bool IsEOF() const;
    bool IsBOF() const;
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();

    int fieldCount() const;
    QString fieldName(int index) const;
    // -1 when there is no such field (nothing reported).
    int fieldIndex(QAnyStringView name) const;
    bool hasField(QAnyStringView name) const { return fieldIndex(name) >= 0; }

    // The value of a field of the current row: Null as an invalid QVariant,
    // whole numbers as qint64, reals as double, texts as QString.
    QVariant value(QAnyStringView name) const;
    QVariant valueAt(int index) const;
    // true when the field is Null. A failed read gives false, so a guarded read
    // that follows fails as well and reports the same failure.
    bool IsNull(QAnyStringView name) const;

    // VB's conversions of the field's value (FieldValue.h): CStr (decimal comma),
    // CInt and CLng (halves to even), CDbl, CSng, CBool.
    QString asString(QAnyStringView name) const;
    qint16 asInteger(QAnyStringView name) const;
    qint32 asLong(QAnyStringView name) const;
    double asDouble(QAnyStringView name) const;
    float asSingle(QAnyStringView name) const;
    bool asBoolean(QAnyStringView name) const;

private:
    struct Data;
    // The current row's cell of the field, or nullptr after reporting why not.
    const detail::Cell* cell(QAnyStringView name) const;
    const detail::Cell* cellAt(int index) const;

    std::shared_ptr<const Data> m_data;
    int m_row = 0;
    mutable int m_hint = 0;
};

} // namespace vorlu::db
