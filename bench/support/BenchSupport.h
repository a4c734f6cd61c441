#pragma once

#include "platform/dialogs/DialogService.h"

#include <QVariantList>

struct sqlite3;

// What the benchmarks share: the thread's processor time and a dialog service
// that counts the boxes a run shows.
namespace vorlu::bench {

// Processor time of the calling thread in milliseconds, less disturbed than wall
// time on a busy machine.
double cpuMilliseconds();

// Processor time of one run of work(text), in milliseconds.
double cpuMilliseconds(int (*work)(const QString&), const QString& text);

// Runs sql on db with params bound as texts and reads every cell as text, as the
// bare baseline a benchmark sets beside our layer. Returns the rows read.
int readCellsAsText(sqlite3* db, const QString& sql, const QVariantList& params);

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
