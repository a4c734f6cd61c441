/*
 * Copies the rows of a running SQLite statement into memory, so that they outlive the step that
 * produced them. appendRow lays a row's cells next to each other and has storeBytes copy its texts
 * and blobs into blocks of their own, while value turns a stored cell back into a QVariant. Blocks
 * come from a cache kept per thread and return to it with the destructor; oversized pieces are
 * allocated and freed singly. Cells point straight into this memory, so they hold good only while
 * their store lives.
 */
#include "platform/db/RowStore.h"

#include <cstring>
#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace vorlu::db {

using detail::Cell;

namespace {

constexpr size_t kBlockBytes = 64 * 1024;
constexpr size_t kCellsPerBlock = kBlockBytes / sizeof(Cell);

// Blocks given back by the stores of a thread, up to 8 MB.
class BlockCache
{
public:
    ~BlockCache()
    {
        for (char* b : m_free)
            delete[] b;
    }
    char* take()
    {
        if (m_free.empty())
            return new char[kBlockBytes];
        char* b = m_free.back();
        m_free.pop_back();
        return b;
    }
    void give(char* b)
    {
        if (m_free.size() < 128)
            m_free.push_back(b);
        else
            delete[] b;
    }

private:
    std::vector<char*> m_free;
};

BlockCache& cache()
{
    thread_local BlockCache c;
    return c;
}

} // namespace

RowStore::~RowStore()
{
    // The blocks go to the cache of the thread that destroys the store, whichever thread filled
    // them. Large pieces are freed instead, since take() promises blocks of exactly kBlockBytes.
    for (char* b : m_blocks)
        cache().give(b);
    for (char* b : m_large)
        delete[] b;
}

char* RowStore::block()
{
    m_blocks.push_back(cache().take());
    return m_blocks.back();
}

char* RowStore::large(size_t bytes)
{
    m_large.push_back(new char[bytes]);
    return m_large.back();
}

const char* RowStore::storeBytes(const char* bytes, size_t n)
{
    if (n == 0)
        return nullptr;
    char* at;
    // A piece over 16384 bytes gets memory of its own, so starting a new block abandons fewer than
    // 16384 bytes of the old one.
    if (n > kBlockBytes / 4) {
        at = large(n);
    } else {
        if (n > m_bytesLeft) {
            m_nextByte = block();
            m_bytesLeft = kBlockBytes;
        }
        at = m_nextByte;
        m_nextByte += n;
        m_bytesLeft -= n;
    }
    std::memcpy(at, bytes, n);
    return at;
}

void RowStore::appendRow(sqlite3_stmt* stmt, const std::vector<int>& columns)
{
    const size_t n = columns.size();
    Cell* row;
    if (n > kCellsPerBlock) {
        row = reinterpret_cast<Cell*>(large(n * sizeof(Cell)));
    } else {
        // A row is not split over two blocks: with 10 columns a block of 4096 cells holds 409 rows
        // and its last 6 cells stay unused.
        if (m_cellsLeft < n) {
            m_nextCell = reinterpret_cast<Cell*>(block());
            m_cellsLeft = kCellsPerBlock;
        }
        row = m_nextCell;
        m_nextCell += n;
        m_cellsLeft -= n;
    }
    m_rows.push_back(row);
    // The connection runs without mutexes, so a column's value object may be read
    // directly: one call per cell fewer than with the sqlite3_column_* family.
    for (const int i : columns) {
        Cell& c = *row++;
        sqlite3_value* v = sqlite3_column_value(stmt, i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            c.kind = Cell::Whole;
            c.whole = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = Cell::Real;
            c.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            // The text is fetched before its size, because the fetch may convert the value and the
            // size must be that of the UTF-8 form.
            const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            c.kind = Cell::Text;
            c.size = quint32(sqlite3_value_bytes(v));
            c.bytes = storeBytes(t, c.size);
            break;
        }
        case SQLITE_BLOB: {
            const char* b = static_cast<const char*>(sqlite3_value_blob(v));
            c.kind = Cell::Blob;
            c.size = quint32(sqlite3_value_bytes(v));
            c.bytes = storeBytes(b, c.size);
            break;
        }
        default:
            c.kind = Cell::Null;
            break;
        }
    }
}

QVariant RowStore::value(const Cell& c)
{
    switch (c.kind) {
    case Cell::Whole:
        return QVariant(c.whole);
    case Cell::Real:
        return QVariant(c.real);
    case Cell::Text:
        return QVariant(QString::fromUtf8(c.bytes, qsizetype(c.size)));
    case Cell::Blob:
        return QVariant(QByteArray(c.bytes, qsizetype(c.size)));
    case Cell::Null:
        break;
    }
    return QVariant();
}

} // namespace vorlu::db
