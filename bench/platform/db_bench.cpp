// Reading 10,000 rows of 20 columns (7 texts, 7 whole numbers, 6 doubles)
// through the recordset layer (open, walk, a typed read of every field by name)
// and through the SQLite C API into the same C++ values. The layer should cost
// at most 1.5 times the raw read; the last line printed gives the ratio.
#include "bench/support/BenchSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu::db;
using vorlu::bench::cpuMilliseconds;

namespace {

constexpr int kRows = 10000;
// Texts take columns 0 to 6, whole numbers 7 to 13 and doubles 14 to 19. The table definition, the
// inserted rows and both readers rely on this order, so another order must be changed in all of
// them.
constexpr int kTexts = 7;
constexpr int kWholes = 7;
constexpr int kReals = 6;
const QString kQuery = QStringLiteral("SELECT * FROM Bench");

struct Fixture
{
    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its file.
    QTemporaryDir dir;
    Connection connection;
    QStringList names;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("bench.mdb"));
        // Leaves a zero-length file, which SQLite takes as a new, empty database; the open below
        // is told to allow it.
        QFile(path).open(QIODevice::WriteOnly);
        connection.open(path, Connection::EmptyFile::Allow);
        QStringList columns;
        for (int i = 0; i < kTexts; ++i)
            names.append(QStringLiteral("Texto%1").arg(i + 1));
        for (int i = 0; i < kWholes; ++i)
            names.append(QStringLiteral("Entero%1").arg(i + 1));
        for (int i = 0; i < kReals; ++i)
            names.append(QStringLiteral("Real%1").arg(i + 1));
        // The index picks the type: 6 is still TEXT(50), 7 is the first LONG and 14 the first
        // DOUBLE.
        for (int i = 0; i < names.size(); ++i)
            columns.append(names[i] + (i < kTexts             ? QStringLiteral(" TEXT(50)")
                                       : i < kTexts + kWholes ? QStringLiteral(" LONG")
                                                              : QStringLiteral(" DOUBLE")));
        connection.execute(QStringLiteral("CREATE TABLE Bench (%1)").arg(columns.join(QLatin1String(", "))));
        const QString insert =
            QStringLiteral("INSERT INTO Bench VALUES (%1)")
                .arg(QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
        // One transaction holds all the inserts; without it SQLite would commit each of the 10,000
        // rows on its own.
        Transaction t(connection);
        for (int r = 0; r < kRows; ++r) {
            QVariantList values;
            for (int i = 0; i < kTexts; ++i)
                values.append(QStringLiteral("Carrer de la Riera %1, %2").arg(r).arg(i));
            // Row r holds r * 7 to r * 7 + 6, so the table has each number from 0 to 69999 exactly
            // once.
            for (int i = 0; i < kWholes; ++i)
                values.append(r * 7 + i);
            for (int i = 0; i < kReals; ++i)
                values.append(r * 0.25 + i);
            connection.execute(insert, values);
        }
        t.commit();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Totals of what a reader fetched. Adding up every value makes each field's read count, and both
// readers reach the same totals when they read the same rows.
struct Sink
{
    qint64 chars = 0;
    // The whole numbers add up to 2,449,965,000, more than a signed 32-bit integer holds.
    qint64 wholes = 0;
    double reals = 0;
};

// Each field is looked up by its name on each row, so the cost of finding the column is part of
// what is measured.
Sink readThroughLayer()
{
    Fixture& f = fixture();
    Sink s;
    Recordset rs = f.connection.openRecordset(kQuery);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < kTexts; ++i)
            s.chars += rs.asString(f.names[i]).size();
        for (int i = kTexts; i < kTexts + kWholes; ++i)
            s.wholes += rs.asLong(f.names[i]);
        for (int i = kTexts + kWholes; i < kTexts + kWholes + kReals; ++i)
            s.reals += rs.asDouble(f.names[i]);
    }
    return s;
}

// Runs on the layer's own connection, so both readers share one SQLite cache and its settings.
// Fields are read by position, which for SELECT * is the order of the table's definition.
Sink readRaw()
{
    Fixture& f = fixture();
    Sink s;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(f.connection.handle(), "SELECT * FROM Bench", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < kTexts; ++i) {
            // SQLite's text pointer holds only until the next step, so the text is copied here;
            // the conversion to QString also gives the same kind of value the layer's reader
            // counts.
            const QString text = QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)), sqlite3_column_bytes(stmt, i));
            s.chars += text.size();
        }
        // The largest stored number, 9999 * 7 + 6 = 69999, fits in qint32, so the narrowing loses
        // nothing.
        for (int i = kTexts; i < kTexts + kWholes; ++i)
            s.wholes += qint32(sqlite3_column_int64(stmt, i));
        for (int i = kTexts + kWholes; i < kTexts + kWholes + kReals; ++i)
            s.reals += sqlite3_column_double(stmt, i);
    }
    sqlite3_finalize(stmt);
    return s;
}

void BM_RecordsetRead(benchmark::State& state)
{
    // Builds the table before the timed loop starts, so that filling it isn't counted.
    fixture();
    for (auto _ : state) {
        const Sink s = readThroughLayer();
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RecordsetRead)->Unit(benchmark::kMillisecond);

void BM_RawSqliteRead(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        const Sink s = readRaw();
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

double milliseconds(Sink (*read)())
{
    const double start = cpuMilliseconds();
    const Sink s = read();
    benchmark::DoNotOptimize(s);
    return cpuMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    if (!vorlu::bench::runBenchmarks(argc, argv))
        return 1;

    // Best of alternating runs, so both see the same load on the machine.
    const vorlu::bench::BestTimes best = vorlu::bench::bestOfAlternating(
        100, [] { return milliseconds(readThroughLayer); }, [] { return milliseconds(readRaw); });
    // The ratio is only printed; missing the goal doesn't change the exit status.
    std::printf("recordset %.2f ms, raw %.2f ms, ratio %.2f (goal <= 1.50)\n", best.ours, best.baseline,
                best.ratio());
    return 0;
}
