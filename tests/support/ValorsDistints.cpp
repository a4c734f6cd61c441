/*
 * Computes test values from a column's position and the pass number: column 5 (binary 101) gets
 * "a5", 6, 5.25 or -1 in pass 0, and "b5", 106, 1005.75 or 0 in pass 1.
 */
#include "tests/support/ValorsDistints.h"

namespace vorlu::test {

QVariant distinctValue(const db::records::ColumnDef& column, int index, int pass)
{
    using db::records::Kind;
    const bool bit = (index >> pass) & 1;
    switch (column.kind) {
    case Kind::Text:
        // Short enough for the narrowest column (5 characters).
        return QString(QString(QChar(u'a' + pass)) + QString::number(index));
    case Kind::Integer:
    case Kind::Long:
        // The + 1 keeps column 0 from getting 0 in pass 0.
        return qint64(index + 1 + 100 * pass);
    case Kind::Single:
    case Kind::Double:
        return index + 0.25 + 1000.5 * pass;
    case Kind::Flag:
    case Kind::Boolean:
        return qint64(bit ? -1 : 0);
    }
    return {};
}

} // namespace vorlu::test
