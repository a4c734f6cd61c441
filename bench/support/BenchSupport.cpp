#include "bench/support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <QStringList>
#include <sqlite3.h>
#include <time.h>

namespace vorlu::bench {

double cpuMilliseconds()
{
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
    benchmark::DoNotOptimize(cells);
    return rows;
}

MsgResult CountingDialogs::message(const MessageRequest&)
{
    ++boxes;
    return MsgResult::OK;
}

} // namespace vorlu::bench
