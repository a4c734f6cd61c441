#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <vector>

namespace vorlu::db {

// The field names of a query, found without regard to case in constant time.
class FieldNames
{
public:
    void assign(const QStringList& names);
    int size() const { return int(m_names.size()); }
    const QString& at(int i) const { return m_names[i]; }
    // -1 when there is no such field.
    int find(QAnyStringView name) const;

    // Equality without regard to case, quick for ASCII names.
    static bool same(const QString& stored, QAnyStringView name);

private:
    QStringList m_names;
    std::vector<int> m_slots; // open addressing: field index + 1, 0 when free
    quint32 m_mask = 0;
};

} // namespace vorlu::db
