#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/records/RecordTable.h"

// A table's columns pinned to the certificate's own layout: each column name
// with the member of the shared records it holds, written out in the test.
namespace vorlu::test {

struct ColumnaFixada
{
    QString nom;
    const void* membre;
    QString etiqueta; // the member as written, for the failure message
};

// A column and its member (an array member's element), written once.
#define COLUMNA(nom, membre)                                                                                 \
    ::vorlu::test::ColumnaFixada                                                                             \
    {                                                                                                        \
        QStringLiteral(nom), &(membre), QStringLiteral(#membre)                                              \
    }

// The layout as sorted "Column=member" texts.
QStringList columnesEsperades(const std::vector<ColumnaFixada>& fixades);

// The table's columns as sorted "Column=member" texts, each member named by the
// entry of fixades at its address ("?" when none is there; "constant" for a
// column with no member), so a column bound to another member, missing or
// added differs from columnesEsperades(fixades).
template <class Group>
QStringList columnesDe(const db::records::RecordTable<Group>& table, Group& group,
                       const std::vector<ColumnaFixada>& fixades)
{
    QStringList out;
    for (const db::records::ColumnDef& c : table.columns()) {
        QString membre = c.isConstant() ? QStringLiteral("constant") : QStringLiteral("?");
        if (!c.isConstant())
            for (const ColumnaFixada& f : fixades)
                if (f.membre == c.address(&group))
                    membre = f.etiqueta;
        out << c.name + QLatin1Char('=') + membre;
    }
    out.sort();
    return out;
}

} // namespace vorlu::test
