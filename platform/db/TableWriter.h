#pragma once

#include "platform/db/JetSchema.h"

#include <QAnyStringView>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace vorlu::db {

class Connection;

// The rows of one table opened for writing, in place of an updatable recordset
// (dynamic cursor, optimistic locking): a pass that sets values row by row, or
// one row found by its key and added when absent.
//
// set() converts the value as the column's Jet type takes it (FieldValue.h:
// booleans to -1/0 in Yes/No columns, regional number texts to numbers, numbers
// to texts with a decimal comma) and reports 13 or 6 when it cannot. Update()
// writes the columns set, as bound parameters: an INSERT for a new row, an UPDATE
// by row id otherwise. A failed Update() is reported and drops the edit, so the
// row stays as it was. Moving to another row updates a pending edit first, as
// ADO does. Failures: closed 3704, no field 3265, no current row 3021, refusals
// of the database as Connection reports them.
class TableWriter
{
public:
    using KeyValues = QList<QPair<QString, QVariant>>;

    TableWriter();
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // The rows of the table where the condition holds (all when empty), "?" in it
    // filled from params, in the order they were added.
    bool open(Connection& connection, const QString& table, const QString& where = {},
              const QVariantList& params = {});
    // The first row whose key columns equal the values; when there is none, a new
    // row (isNew()) with the key values set, written by Update().
    bool openByKey(Connection& connection, const QString& table, const KeyValues& keys);
    // Drops an edit not yet written.
    void Close();
    bool isOpen() const { return m_connection != nullptr; }

    int RecordCount() const;
    bool IsEOF() const;
    void MoveNext();
    void MoveFirst();

    // Starts a new row (a pending edit is updated first).
    void AddNew();
    bool isNew() const { return m_adding; }

    // Whether the table has a column of that name (false when closed; nothing reported).
    bool hasField(QAnyStringView name) const;

    // The current row's value, with the edits not yet written.
    QVariant value(QAnyStringView name) const;
    bool IsNull(QAnyStringView name) const;
    bool set(QAnyStringView name, const QVariant& value);

    bool Update();
    void CancelUpdate();

private:
    // Whether there is a row to read or write; reports why not.
    bool current() const;
    int fieldOf(QAnyStringView name) const;
    bool load(const QString& where, const QVariantList& params);
    bool readRow(qint64 rowId, QVariantList& values);
    bool pendingEdit() const;

    Connection* m_connection = nullptr;
    JetTable m_table;
    QList<qint64> m_rowIds;
    QList<QVariantList> m_rows;
    int m_row = 0;
    bool m_adding = false;
    QVariantList m_edit;
    QList<bool> m_changed;
};

} // namespace vorlu::db
