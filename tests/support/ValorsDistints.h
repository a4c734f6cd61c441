#pragma once

#include "platform/db/records/RecordTable.h"

#include <QVariant>

namespace vorlu::test {

// A value of its own for the member of column `index` of a table in pass `pass`:
// texts and numbers differ from every other column's, flags follow bit `pass` of
// the index, so over seven passes any two flags differ at least once.
QVariant distinctValue(const db::records::ColumnDef& column, int index, int pass);

// Puts distinctValue into every member the table is bound to.
template <class Group> void fillDistinct(const db::records::RecordTable<Group>& table, Group& records, int pass)
{
    const auto columns = table.columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].isConstant())
            table.assign(columns[i], records, distinctValue(columns[i], int(i), pass));
}

} // namespace vorlu::test
