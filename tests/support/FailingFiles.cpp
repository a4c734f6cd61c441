/*
 * Wraps the system's file calls in lambdas that fail at one chosen step for matching paths. The
 * open call picks the files out by path and records their descriptors; read, write, fsync and
 * close know them only by descriptor, while stat and lstat match the path again. The counters are
 * shared by the matching files, not kept per file.
 */
#include "tests/support/FailingFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/files/ReplaceFile.h"

namespace vorlu::test {

FileCalls failingFileCalls(const FileFailure& failure)
{
    struct State
    {
        QSet<int> failing; // descriptors of the files that fail
        int writes = 0;
        int reads = 0;
        int lookups = 0;
    };
    // Shared, because the lambdas outlive this function and copies of the FileCalls must see the
    // same descriptors and counts.
    auto state = std::make_shared<State>();
    const FileCalls real = systemFileCalls();
    const QByteArray ending = failure.ending.toLocal8Bit();
    // Every path ends with an empty text, so an empty ending has to turn the failures off.
    const bool active = failure.error != 0 && !ending.isEmpty();
    const auto fails = [state, failure](int fd, FileStep step) {
        if (step != failure.step || !state->failing.contains(fd))
            return false;
        errno = failure.error;
        return true;
    };
    FileCalls calls;
    const QRegularExpression besideName(replaceCopyPattern(QFileInfo(failure.ending).fileName()));
    const auto matches = [failure, ending, besideName](const QByteArray& path) {
        if (path.endsWith(ending))
            return true;
        return failure.beside && besideName.match(QFileInfo(QFile::decodeName(path)).fileName()).hasMatch();
    };
    calls.open = [state, failure, real, matches, active](const QByteArray& path, int flags, mode_t mode) {
        const bool failing = active && matches(path);
        // Opening for both reading and writing counts as Create.
        const bool reading = (flags & O_ACCMODE) == O_RDONLY;
        if (failing && failure.step == (reading ? FileStep::Open : FileStep::Create)) {
            errno = failure.error;
            return -1;
        }
        const int fd = real.open(path, flags, mode);
        // Recorded whatever the failing step is, as the write count also serves Lost.
        if (failing && fd >= 0)
            state->failing.insert(fd);
        return fd;
    };
    calls.read = [state, failure, real, fails](int fd, char* data, size_t length) {
        if (state->failing.contains(fd)) {
            const int nth = state->reads++;
            // With reads at 2, the first two reads pass and the third fails; with once, the fourth
            // passes again.
            const bool due = failure.once ? nth == failure.reads : nth >= failure.reads;
            if (due && fails(fd, FileStep::Read))
                return ssize_t(-1);
        }
        return real.read(fd, data, length);
    };
    calls.write = [state, failure, real, fails](int fd, const char* data, size_t length) -> ssize_t {
        if (state->failing.contains(fd) && state->writes++ >= failure.writes && fails(fd, FileStep::Write))
            return -1;
        return real.write(fd, data, failure.writeLimit > 0 ? std::min(length, failure.writeLimit) : length);
    };
    calls.fsync = [real, fails](int fd) { return fails(fd, FileStep::Sync) ? -1 : real.fsync(fd); };
    calls.close = [state, failure, real](int fd) {
        const bool failing = failure.step == FileStep::Close && state->failing.contains(fd);
        // Forgotten before the real close, after which the system may give the same number to
        // another file.
        state->failing.remove(fd);
        const int closed = real.close(fd);
        if (!failing)
            return closed;
        // Set after the real close, which could change errno itself.
        errno = failure.error;
        return -1;
    };
    // A lookup of the files that is due to fail.
    const auto lookupFails = [state, failure, matches, active](const QByteArray& path) {
        if (!active || failure.step != FileStep::Lookup || !matches(path))
            return false;
        // One count serves stat and lstat together.
        const int nth = state->lookups++;
        if (!(failure.once ? nth == failure.reads : nth >= failure.reads))
            return false;
        errno = failure.error;
        return true;
    };
    calls.stat = [state, failure, real, matches, active, lookupFails](const QByteArray& path, struct stat* info) {
        // Looks at the writes already made; with writes at 0 the first stat fails. Lost does not
        // touch lstat.
        if (active && failure.step == FileStep::Lost && matches(path) && state->writes >= failure.writes) {
            errno = failure.error;
            return -1;
        }
        return lookupFails(path) ? -1 : real.stat(path, info);
    };
    calls.lstat = [real, lookupFails](const QByteArray& path, struct stat* info) {
        return lookupFails(path) ? -1 : real.lstat(path, info);
    };
    return calls;
}

} // namespace vorlu::test
