#pragma once

#include "platform/dialogs/DialogService.h"

// What the benchmarks share: the thread's processor time and a dialog service
// that counts the boxes a run shows.
namespace vorlu::bench {

// Processor time of the calling thread in milliseconds, less disturbed than wall
// time on a busy machine.
double cpuMilliseconds();

// Counts the boxes shown and answers every question with OK; a run must show none.
class CountingDialogs final : public DialogService
{
public:
    MsgResult message(const MessageRequest&) override;
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileRequest&) override { return {}; }
    QString browseFolder(const QString&, const QString&) override { return {}; }
    int runModal(QWidget*) override { return 0; }

    int boxes = 0;
};

} // namespace vorlu::bench
