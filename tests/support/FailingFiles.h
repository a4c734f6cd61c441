#pragma once

#include <QString>

#include "platform/files/FileCalls.h"

namespace vorlu::test {

// A failure the files whose path ends with `ending` meet: the step that fails
// with the system's error number `error` (0: none fails). Create fails the
// opening for writing, Open the opening for reading (a flush to the disk opens
// so too); a write, or the check that the file is still in place (Lost), fails
// after `writes` writes of the file went through. A failing close still closes.
struct FileFailure
{
    QString ending;
    FileStep step = FileStep::Write;
    int error = 0;
    int writes = 0;
    // Each write takes at most this many bytes (0: all it is given), for every file.
    size_t writeLimit = 0;
    // The copies a replacement (replaceFile) writes beside the file before renaming
    // them over it fail too.
    bool beside = false;
    // A read fails after this many reads of the files went through, every read
    // from then on, or only that one when `once`. A lookup (Lookup: stat or
    // lstat of the path) fails likewise, counted over the lookups of the files.
    int reads = 0;
    bool once = false;
};

// The system's file calls, failing as `failure` says.
FileCalls failingFileCalls(const FileFailure& failure);

} // namespace vorlu::test
