#pragma once

#include <QString>

#include "platform/files/FileWriter.h"

namespace vorlu::test {

// A failure a file's writing meets: the step that fails with the system's error
// number `error` (0: none fails), for the files whose path ends with `ending`; a
// write fails after `writes` writes of the file went through. A failing close
// still closes.
struct FileFailure
{
    QString ending;
    FileWriter::Step step = FileWriter::Step::Write;
    int error = 0;
    int writes = 0;
    // Each write takes at most this many bytes (0: all it is given), for every file.
    size_t writeLimit = 0;
};

// The system's file calls, failing as `failure` says.
FileCalls failingFileCalls(const FileFailure& failure);

} // namespace vorlu::test
