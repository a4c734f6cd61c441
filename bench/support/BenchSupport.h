#pragma once

#include "platform/dialogs/DialogService.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <QVariantList>
#include <string>
#include <utility>
#include <vector>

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

// The registered benchmarks run (through the reporter when given), after
// Google Benchmark took its arguments; false on an argument it does not know.
bool runBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

// The best processor time of each side over alternating runs, each run timed by
// its own function (milliseconds).
struct BestTimes
{
    double ours = 1e300;
    double baseline = 1e300;
    double ratio() const { return ours / baseline; }
};
template <class Ours, class Baseline> BestTimes bestOfAlternating(int runs, Ours ours, Baseline baseline)
{
    BestTimes best;
    for (int i = 0; i < runs; ++i) {
        best.ours = std::min(best.ours, double(ours()));
        best.baseline = std::min(best.baseline, double(baseline()));
    }
    return best;
}

// The median of the times; 0 for none.
double median(std::vector<double> times);

// 1 after printing "<who> showed N error boxes" when the run showed any; else 0.
int boxesShown(const CountingDialogs& dialogs, const char* who);

// A benchmark of work(text), which gives the rows it found: the counter "rows".
void runRows(benchmark::State& state, int (*work)(const QString&), const QString& text);

// Prints one line for two sides that find rows for a text, each the best of
// seven alternating runs: "<name>: <ours> X ms (N rows), <baseline> Y ms (M
// rows), ratio R (goal <= G)".
void compareRows(const char* name, const char* oursName, int (*ours)(const QString&),
                 const char* baselineName, int (*baseline)(const QString&), const QString& text, double goal);

// A console reporter that keeps each benchmark's adjusted real and CPU time.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, std::pair<double, double>> times; // real, CPU
};

// Prints "<what> = R in real time, C in CPU time (goal <= G)" for the two
// benchmarks the reporter saw, ours over the baseline; nothing when either is
// missing or took no time.
void printRatio(const RatioReporter& reporter, const char* ours, const char* baseline, const char* what,
                double goal);

} // namespace vorlu::bench
