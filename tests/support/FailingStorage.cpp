#include "tests/support/FailingStorage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vorlu::test {

namespace {

// Growth of the files past their size at the mark: now, the most, and what the
// disk allows (negative: no limit).
std::atomic<std::int64_t> gGrowth{0};
std::atomic<std::int64_t> gPeak{0};
std::atomic<std::int64_t> gFree{-1};
std::atomic<bool> gReadOnly{false};
std::atomic<bool> gJournalReadOnly{false};
std::atomic<bool> gUnreadable{false};
// The operation on a database file that fails as a failing disk: which kind, and
// how many of them are still to pass before it (negative: none fails).
std::atomic<int> gDiskOp{0};
std::atomic<int> gDiskOpsLeft{-1};
// Every such operation from the first that fails on fails too.
std::atomic<bool> gDiskLasting{false};
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gShim;
sqlite3_io_methods gMethods;
bool gMethodsSet = false;

// A file of the shim: its own header, then the real layer's file.
struct ShimFile
{
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_int64 size;
    bool mainDb;
    int lastErrno; // the system's number of the last failure made here, as the system's layer keeps it
};

// True when this operation on f is the one the disk fails: errno is then EIO.
bool diskFails(sqlite3_file* f, FailingStorage::DiskOp op)
{
    if (!reinterpret_cast<ShimFile*>(f)->mainDb || gDiskOp.load() != int(op) || gDiskOpsLeft.load() < 0)
        return false;
    if (gDiskOpsLeft.fetch_sub(1) != 0)
        return false;
    if (gDiskLasting.load())
        gDiskOpsLeft = 0;
    errno = EIO;
    reinterpret_cast<ShimFile*>(f)->lastErrno = EIO;
    return true;
}

void grow(std::int64_t bytes)
{
    gGrowth += bytes;
    if (gGrowth.load() > gPeak.load())
        gPeak = gGrowth.load();
}

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<ShimFile*>(f)->real;
}

int shimClose(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}

int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    // The system's layer tells a read the disk failed (EIO) as a damaged file system.
    if (diskFails(f, FailingStorage::DiskOp::Read))
        return SQLITE_IOERR_CORRUPTFS;
    sqlite3_file* r = realOf(f);
    return r->pMethods->xRead(r, buffer, amount, offset);
}

int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    auto* shim = reinterpret_cast<ShimFile*>(f);
    const sqlite3_int64 growth = std::max<sqlite3_int64>(0, offset + amount - shim->size);
    const std::int64_t free = gFree.load();
    if (growth > 0 && free >= 0 && gGrowth.load() + growth > free)
        return SQLITE_FULL;
    if (diskFails(f, FailingStorage::DiskOp::Write))
        return SQLITE_IOERR_WRITE;
    sqlite3_file* r = realOf(f);
    const int rc = r->pMethods->xWrite(r, buffer, amount, offset);
    if (rc == SQLITE_OK && growth > 0) {
        shim->size += growth;
        grow(growth);
    }
    return rc;
}

int shimTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    auto* shim = reinterpret_cast<ShimFile*>(f);
    sqlite3_file* r = realOf(f);
    const int rc = r->pMethods->xTruncate(r, size);
    if (rc == SQLITE_OK && size < shim->size) {
        grow(size - shim->size);
        shim->size = size;
    }
    return rc;
}

// Nothing reaches the disk any sooner in a test: the files are thrown away.
int shimSync(sqlite3_file* f, int)
{
    return diskFails(f, FailingStorage::DiskOp::Sync) ? SQLITE_IOERR_FSYNC : SQLITE_OK;
}

int shimFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xFileSize(r, size);
}

int shimLock(sqlite3_file* f, int level)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xLock(r, level);
}

int shimUnlock(sqlite3_file* f, int level)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xUnlock(r, level);
}

int shimCheckReservedLock(sqlite3_file* f, int* out)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xCheckReservedLock(r, out);
}

int shimFileControl(sqlite3_file* f, int op, void* arg)
{
    if (op == SQLITE_FCNTL_LAST_ERRNO && reinterpret_cast<ShimFile*>(f)->lastErrno != 0) {
        *static_cast<int*>(arg) = reinterpret_cast<ShimFile*>(f)->lastErrno;
        return SQLITE_OK;
    }
    sqlite3_file* r = realOf(f);
    return r->pMethods->xFileControl(r, op, arg);
}

int shimSectorSize(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xSectorSize(r);
}

int shimDeviceCharacteristics(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods->xDeviceCharacteristics(r);
}

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    shim->lastErrno = 0;
    if (gUnreadable.load() && (flags & SQLITE_OPEN_MAIN_DB)) {
        errno = EACCES;
        return SQLITE_CANTOPEN;
    }
    if (gReadOnly.load() && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const bool refused = gJournalReadOnly.load() && (flags & SQLITE_OPEN_MAIN_JOURNAL) &&
                         (flags & SQLITE_OPEN_READWRITE) && name && ::access(name, F_OK) == 0;
    if (refused)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
    if (refused)
        errno = EACCES;
    shim->size = 0;
    if (rc == SQLITE_OK && shim->real->pMethods) {
        shim->base.pMethods = &gMethods;
        shim->real->pMethods->xFileSize(shim->real, &shim->size);
    }
    return rc;
}

// A removed file gives its space back.
int shimDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (gDiskOp.load() == int(FailingStorage::DiskOp::Delete) && gDiskOpsLeft.load() >= 0 &&
        gDiskOpsLeft.fetch_sub(1) == 0) {
        if (gDiskLasting.load())
            gDiskOpsLeft = 0;
        errno = EIO;
        return SQLITE_IOERR_DELETE;
    }
    struct stat info;
    const bool had = ::stat(name, &info) == 0;
    const int rc = gReal->xDelete(gReal, name, syncDir);
    if (rc == SQLITE_OK && had)
        grow(-std::int64_t(info.st_size));
    return rc;
}

// The real layer's methods at the version it has, each call passed through the
// shim's file; the shared-memory and mapping calls, which the rollback journal
// does not use, stay out.
void setMethods()
{
    if (gMethodsSet)
        return;
    gMethods = {};
    gMethods.iVersion = 1;
    gMethods.xClose = shimClose;
    gMethods.xRead = shimRead;
    gMethods.xWrite = shimWrite;
    gMethods.xTruncate = shimTruncate;
    gMethods.xSync = shimSync;
    gMethods.xFileSize = shimFileSize;
    gMethods.xLock = shimLock;
    gMethods.xUnlock = shimUnlock;
    gMethods.xCheckReservedLock = shimCheckReservedLock;
    gMethods.xFileControl = shimFileControl;
    gMethods.xSectorSize = shimSectorSize;
    gMethods.xDeviceCharacteristics = shimDeviceCharacteristics;
    gMethodsSet = true;
}

} // namespace

FailingStorage::FailingStorage()
{
    gReal = sqlite3_vfs_find(nullptr);
    EXPECT_NE(gReal, nullptr);
    setMethods();
    gShim = *gReal;
    gShim.zName = "vorlu-failing-storage";
    gShim.szOsFile = int(sizeof(ShimFile)) + gReal->szOsFile;
    gShim.xOpen = shimOpen;
    gShim.xDelete = shimDelete;
    gShim.pNext = nullptr;
    gFree = -1;
    gReadOnly = false;
    gJournalReadOnly = false;
    gUnreadable = false;
    markGrowth();
    EXPECT_EQ(sqlite3_vfs_register(&gShim, 1), SQLITE_OK);
}

FailingStorage::~FailingStorage()
{
    sqlite3_vfs_unregister(&gShim);
    sqlite3_vfs_register(gReal, 1);
    gFree = -1;
    gReadOnly = false;
    gJournalReadOnly = false;
    gUnreadable = false;
    gDiskOpsLeft = -1;
    gDiskLasting = false;
}

void FailingStorage::fullAfter(std::int64_t bytes)
{
    markGrowth();
    gFree = bytes;
}

void FailingStorage::readOnly(bool on)
{
    gReadOnly = on;
}

void FailingStorage::journalReadOnly(bool on)
{
    gJournalReadOnly = on;
}

void FailingStorage::unreadable(bool on)
{
    gUnreadable = on;
}

void FailingStorage::diskErrorAt(DiskOp op, int nth)
{
    gDiskLasting = false;
    gDiskOp = int(op);
    gDiskOpsLeft = nth - 1;
}

void FailingStorage::diskErrorFrom(DiskOp op, int nth)
{
    gDiskLasting = true;
    gDiskOp = int(op);
    gDiskOpsLeft = nth - 1;
}

std::int64_t FailingStorage::peakGrowth() const
{
    return gPeak.load();
}

void FailingStorage::markGrowth()
{
    gGrowth = 0;
    gPeak = 0;
}

} // namespace vorlu::test
