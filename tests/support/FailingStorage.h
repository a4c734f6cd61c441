#pragma once

#include <cstdint>

namespace vorlu::test {

// The database library's file layer as a full or read-only disk would make it,
// for the connections opened while one of these lives (it is then the library's
// default file layer): a disk with so many bytes free, whose files cannot grow
// past them while truncated and removed files give their space back, a disk
// on which every database file opens read-only, database files or journals this
// user may not read or write, a disk that fails one read, write or flush of a
// database file with the system's input/output error. It flushes nothing to the disk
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
    // The disk operations of database files (not journals) that diskErrorAt counts;
    // Delete counts the removals of files (a journal's at the end of a write).
    enum class DiskOp
    {
        Read,
        Write,
        Sync,
        Delete,
    };
    // The nth operation of that kind (1: the first) on a database file from now
    // on fails as a failing disk makes it fail: the call returns the library's
    // input/output error with EIO left for it. 0: none fails.
    void diskErrorAt(DiskOp op, int nth);
    // The same from the nth operation on: every later one fails too (a disk
    // that went bad for good).
    void diskErrorFrom(DiskOp op, int nth);
    // The most the files grew, all together, past their size at the last
    // fullAfter() or markGrowth().
    std::int64_t peakGrowth() const;
    void markGrowth();
};

} // namespace vorlu::test
