/*
 * Finds a query's field names through a small open-addressing hash table. assign() keeps the names
 * and fills the slots; find() walks from the slot nameHash() picks until it meets an equal name or
 * a free slot. This relies on the hash and same() treating ASCII case alike, and on free slots
 * remaining.
 */
#include "platform/db/FieldNames.h"

#include <cstring>
#include <type_traits>

namespace vorlu::db {

namespace {

// The cast through unsigned char matters: a signed char from 0x80 up would widen to a huge number
// and pass for no byte value.
template <typename P> unsigned codeAt(const P* p, qsizetype i)
{
    if constexpr (std::is_same_v<std::remove_cv_t<P>, QChar>)
        return p[i].unicode();
    else
        return static_cast<unsigned char>(p[i]);
}

// A hash that ignores case: ASCII letters are folded, other characters left
// out, so names equal under the case-blind compare hash alike.
quint32 nameHash(QAnyStringView name)
{
    return name.visit([](auto s) {
        quint32 h = 2166136261u;
        const auto* p = s.data();
        for (qsizetype i = 0; i < s.size(); ++i) {
            unsigned u = codeAt(p, i);
            if (u >= 0x80)
                continue;
            if (u >= 'A' && u <= 'Z')
                u += 32;
            h = (h ^ u) * 16777619u;
        }
        return h;
    });
}

unsigned asciiLower(unsigned c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

} // namespace

bool FieldNames::same(const QString& stored, QAnyStringView name)
{
    // A false here is not final: an accented UTF-8 name has more units than the stored one, so the
    // full compare below decides.
    const bool quick = name.visit([&](auto v) {
        if (v.size() != stored.size())
            return false;
        const auto* p = v.data();
        const QChar* q = stored.constData();
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(p)>>, QChar>) {
            if (std::memcmp(p, q, size_t(v.size()) * sizeof(QChar)) == 0)
                return true;
        }
        for (qsizetype i = 0; i < v.size(); ++i) {
            const unsigned a = codeAt(p, i);
            const unsigned b = q[i].unicode();
            if (a == b)
                continue;
            if (a >= 0x80 || b >= 0x80 || asciiLower(a) != asciiLower(b))
                return false;
        }
        return true;
    });
    return quick || QAnyStringView::compare(stored, name, Qt::CaseInsensitive) == 0;
}

void FieldNames::assign(const QStringList& names)
{
    m_names = names;
    // The table stays at most half full, so a probe ends at a free slot: 4 names take 8 slots, 5
    // take 16.
    quint32 size = 8;
    while (size < quint32(names.size()) * 2)
        size *= 2;
    m_slots.assign(size, 0);
    m_mask = size - 1;
    for (int i = 0; i < names.size(); ++i) {
        quint32 s = nameHash(names[i]) & m_mask;
        while (m_slots[s])
            s = (s + 1) & m_mask;
        m_slots[s] = i + 1;
    }
}

int FieldNames::find(QAnyStringView name) const
{
    if (m_slots.empty())
        return -1;
    // Of duplicate names the lowest index is found, having been placed first.
    for (quint32 s = nameHash(name) & m_mask; m_slots[s]; s = (s + 1) & m_mask) {
        const int i = m_slots[s] - 1;
        if (same(m_names[i], name))
            return i;
    }
    return -1;
}

} // namespace vorlu::db
