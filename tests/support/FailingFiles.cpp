#include "tests/support/FailingFiles.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <QSet>

namespace vorlu::test {

FileCalls failingFileCalls(const FileFailure& failure)
{
    struct State
    {
        QSet<int> failing; // descriptors of the files that fail
        int writes = 0;
    };
    auto state = std::make_shared<State>();
    const FileCalls real = systemFileCalls();
    const auto fails = [state, failure](int fd, FileWriter::Step step) {
        if (step != failure.step || !state->failing.contains(fd))
            return false;
        errno = failure.error;
        return true;
    };
    FileCalls calls;
    calls.open = [state, failure, real](const QByteArray& path) {
        const bool failing =
            failure.error != 0 && !failure.ending.isEmpty() && path.endsWith(failure.ending.toLocal8Bit());
        if (failing && failure.step == FileWriter::Step::Create) {
            errno = failure.error;
            return -1;
        }
        const int fd = real.open(path);
        if (failing && fd >= 0)
            state->failing.insert(fd);
        return fd;
    };
    calls.write = [state, failure, real, fails](int fd, const char* data, size_t length) -> ssize_t {
        if (state->failing.contains(fd) && state->writes++ >= failure.writes && fails(fd, FileWriter::Step::Write))
            return -1;
        return real.write(fd, data, failure.writeLimit > 0 ? std::min(length, failure.writeLimit) : length);
    };
    calls.fsync = [real, fails](int fd) { return fails(fd, FileWriter::Step::Sync) ? -1 : real.fsync(fd); };
    calls.close = [state, failure, real](int fd) {
        const bool failing = failure.step == FileWriter::Step::Close && state->failing.contains(fd);
        state->failing.remove(fd);
        const int closed = real.close(fd);
        if (!failing)
            return closed;
        errno = failure.error;
        return -1;
    };
    return calls;
}

} // namespace vorlu::test
