/*
 * Times work in the calling thread's processor time and prints how our side compares with a
 * baseline. Ratios come by two paths: compareRows runs both sides itself and keeps their best
 * times, while runBenchmarks hands over to Google Benchmark, whose RatioReporter notes the times
 * that printRatio divides. So printRatio comes after the run, with the same reporter.
 */
#include "bench/support/BenchSupport.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QStringList>
#include <sqlite3.h>
#include <time.h>

namespace vorlu::bench {

double cpuMilliseconds()
{
    // Work on other threads and time spent waiting are not counted. 2 s and 500,000,000 ns give
    // 2500 ms.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cpuMilliseconds(int (*work)(const QString&), const QString& text)
{
    const double start = cpuMilliseconds();
    work(text);
    return cpuMilliseconds() - start;
}

int readCellsAsText(sqlite3* db, const QString& sql, const QVariantList& params)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params.at(i).toString().toUtf8();
        // SQLite numbers parameters from 1. p ends with this pass of the loop, before the
        // statement is stepped, so SQLite has to take its own copy.
        sqlite3_bind_text(st, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    QStringList cells;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           sqlite3_column_bytes(st, c)));
        ++rows;
    }
    sqlite3_finalize(st);
    // Keeps the compiler from dropping the strings, whose making is part of the cost measured.
    benchmark::DoNotOptimize(cells);
    return rows;
}

MsgResult CountingDialogs::message(const MessageRequest&)
{
    ++boxes;
    return MsgResult::OK;
}

bool runBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter)
{
    // Initialize takes out the flags it knows, so it has to run before the check for leftovers.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    // times is a copy, so the caller's order stays. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

int boxesShown(const CountingDialogs& dialogs, const char* who)
{
    if (dialogs.boxes == 0)
        return 0;
    std::printf("%s showed %d error boxes\n", who, dialogs.boxes);
    return 1;
}

void runRows(benchmark::State& state, int (*work)(const QString&), const QString& text)
{
    int rows = 0;
    for (auto _ : state)
        rows = work(text);
    state.counters["rows"] = rows;
}

void compareRows(const char* name, const char* oursName, int (*ours)(const QString&),
                 const char* baselineName, int (*baseline)(const QString&), const QString& text, double goal)
{
    // The row counts printed below come from one more, untimed call of each side; different counts
    // show that the two sides disagree.
    const BestTimes best = bestOfAlternating(
        7, [&] { return cpuMilliseconds(ours, text); }, [&] { return cpuMilliseconds(baseline, text); });
    std::printf("%s: %s %.1f ms (%d rows), %s %.1f ms (%d rows), ratio %.2f (goal <= %g)\n", name, oursName,
                best.ours, ours(text), baselineName, best.baseline, baseline(text), best.ratio(), goal);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // The key is the function name without its arguments, so a later run of the same function
    // replaces the earlier one.
    for (const Run& r : runs)
        times[r.run_name.function_name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    ConsoleReporter::ReportRuns(runs);
}

void printRatio(const RatioReporter& reporter, const char* ours, const char* baseline, const char* what,
                double goal)
{
    const auto o = reporter.times.find(ours);
    const auto b = reporter.times.find(baseline);
    if (o == reporter.times.end() || b == reporter.times.end() || b->second.first <= 0 ||
        b->second.second <= 0)
        return;
    std::printf("%s = %.2f in real time, %.2f in CPU time (goal <= %g)\n", what,
                o->second.first / b->second.first, o->second.second / b->second.second, goal);
}

} // namespace vorlu::bench
