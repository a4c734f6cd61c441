#pragma once

#include <QtGlobal>
#include <QVariant>
#include <vector>

struct sqlite3_stmt;

namespace vorlu::db {

namespace detail {

// One stored value in 16 bytes; texts (UTF-8) and blobs point into the store.
struct Cell
{
    enum Kind : quint8
    {
        Null,
        Whole,
        Real,
        Text,
        Blob
    };
    union {
        qint64 whole;
        double real;
        const char* bytes;
    };
    quint32 size;
    Kind kind;
};

} // namespace detail

// The rows a recordset reads, each row's cells side by side. Storage comes in
// fixed blocks that never move and that the thread keeps for the next store, so
// reading a large query costs no fresh memory pages.
class RowStore
{
public:
    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Copies the current row of the statement's columns (by index) as a new row.
    void appendRow(sqlite3_stmt* stmt, const std::vector<int>& columns);
    const detail::Cell* row(size_t i) const { return m_rows[i]; }
    size_t rowCount() const { return m_rows.size(); }

    // The cell as a field value: Null invalid, qint64, double, QString, QByteArray.
    static QVariant value(const detail::Cell& cell);

private:
    char* block();
    char* large(size_t bytes);
    const char* storeBytes(const char* bytes, size_t n);

    std::vector<char*> m_blocks;
    std::vector<char*> m_large;
    std::vector<detail::Cell*> m_rows;
    detail::Cell* m_nextCell = nullptr;
    size_t m_cellsLeft = 0;
    char* m_nextByte = nullptr;
    size_t m_bytesLeft = 0;
};

} // namespace vorlu::db
