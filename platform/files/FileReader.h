#pragma once

#include <QByteArray>
#include <QString>

#include "platform/files/FileCalls.h"

namespace vorlu {

// Reads a whole file through calls into bytes. False when it cannot be opened or
// read, or holds more than limit bytes: step says which (Open or Read) and error
// the system's error number (EFBIG past the limit). A pipe is never waited on:
// one without a writer reads as empty.
bool readWholeFile(const QString& path, const FileCalls& calls, qint64 limit, QByteArray& bytes, FileStep& step,
                   int& error);

} // namespace vorlu
