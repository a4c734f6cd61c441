#pragma once

#include <QtGlobal>

// What tests see of this process's memory and of other processes, from /proc.
namespace vorlu::test {

// Starts a new measure of this process's peak resident memory.
void resetPeakMemory();
// The peak resident memory since the last reset, in KiB; -1 when unknown.
qint64 peakMemoryKib();
// The resident memory now, in KiB; -1 when unknown.
qint64 residentMemoryKib();

// True once no process of the group is left but zombies waiting for their
// parent; false when one still runs after waitMs.
bool groupGone(qint64 group, int waitMs = 10000);

} // namespace vorlu::test
