#pragma once

#include <cstdint>

namespace vorlu::test {

// The database library's file layer as a full or read-only disk would make it,
// for the connections opened while one of these lives (it is then the library's
// default file layer): writes fail for lack of space once a number of bytes went
// through, or every database file opens read-only. One at a time.
class FailingStorage
{
public:
    FailingStorage();
    ~FailingStorage();
    FailingStorage(const FailingStorage&) = delete;
    FailingStorage& operator=(const FailingStorage&) = delete;

    // Writes to any file (database, journal) fail with a full disk once `bytes`
    // more went through; a negative count lets every write through.
    void fullAfter(std::int64_t bytes);
    // Database files opened from now on open read-only (as a read-only file,
    // folder or disk leaves them).
    void readOnly(bool on);
    // Bytes written since the last fullAfter() or the start.
    std::int64_t written() const;
};

} // namespace vorlu::test
