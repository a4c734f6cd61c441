#pragma once

#include <cstdint>

namespace vorlu::test {

// The database library's file layer as a full or read-only disk would make it,
// for the connections opened while one of these lives (it is then the library's
// default file layer): a disk with so many bytes free, whose files cannot grow
// past them while truncated and removed files give their space back, a disk
// on which every database file opens read-only, database files or journals this
// user may not read or write. It flushes nothing to the disk
// (the tests' files are thrown away). One at a time.
class FailingStorage
{
public:
    FailingStorage();
    ~FailingStorage();
    FailingStorage(const FailingStorage&) = delete;
    FailingStorage& operator=(const FailingStorage&) = delete;

    // The disk is full once the files (database, journal) grew by `bytes` in
    // all from now on: a write past it fails; a negative count: no limit.
    void fullAfter(std::int64_t bytes);
    // Database files opened from now on open read-only (as a read-only file,
    // folder or disk leaves them).
    void readOnly(bool on);
    // A journal found beside a database file opens read-only from now on, as the
    // system's layer opens one it is refused to write (another user's without
    // write permission for this one), the refusal's EACCES left for the library.
    void journalReadOnly(bool on);
    // Database files opened from now on are refused with EACCES, as the system
    // refuses a file this user may not read.
    void unreadable(bool on);
    // The most the files grew, all together, past their size at the last
    // fullAfter() or markGrowth().
    std::int64_t peakGrowth() const;
    void markGrowth();
};

} // namespace vorlu::test
