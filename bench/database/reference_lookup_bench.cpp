// The reference-table lookups of one recalculation of the thermal-load window
// (71 queries: location, climate, outdoor correction, seven window radiations,
// seven wall DTEs, twenty transmittances each with its correction, the roof DTE,
// five gain factors and eight heats per person) on the full base database:
// through the recordset layer, one query per lookup as the window runs them, and
// as statements prepared once straight on SQLite. Both in one run; the ratio is
// printed at the end. Goal: at most 3.

#include "bench/support/BenchSupport.h"
#include "database/BaseDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextCompare.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;

namespace {

// Times one fixed list of lookups in two ways on the same file. recalculation() builds the list
// for each benchmark and baseFile() writes the shared database on its first call, both before the
// timed loops start. Each loop adds the last field of what it finds to a sum, which keeps the
// reads from being optimised away. main checks the length of the list, runs both benchmarks and
// prints their ratio.
struct Lookup
{
    // Doubles as the cache key in BM_PreparedSqlite, which compares the pointer and not the text;
    // each query is written at one place in recalculation(), so its repeats share one pointer.
    const char* sql;
    // In the order of the question marks. The C++ type matters: bind() sends 14.0 as a real and 15
    // as an integer.
    QVariantList params;
};

const char* const kCodes[] = {"N", "S", "E", "O", "NO", "SO", "NE"};

// Madrid in July at 15 h: exterior 34, interior 24, a 10 K difference.
QList<Lookup> recalculation()
{
    QList<Lookup> out;
    out.append({"SELECT * FROM Ubicaciones WHERE Ubicacion = ?", {QStringLiteral("Madrid")}});
    out.append({"SELECT * FROM Temperaturas WHERE IdUbicacion = ?", {29}});
    out.append({"SELECT * FROM CorreccionTE WHERE ETDiaria = ? AND HoraSolar = ?", {14.0, 15}});
    auto transmittance = [&out](int code) {
        out.append({"SELECT * FROM Transmitancias WHERE Cerramiento = ? AND ZonaClimatica = ?",
                    {code, QStringLiteral("D3")}});
        out.append({"SELECT * FROM CorreccionDTE WHERE ETDiaria = ? AND DifTemp = ?", {14.0, 10.0}});
    };
    for (const char* code : kCodes) {
        out.append({"SELECT * FROM RSolarVidrio WHERE Mes = ? AND Orientacion = ? AND HoraSolar = ?",
                    {7, QString::fromLatin1(code), 15}});
        out.append({"SELECT * FROM DTEMuros WHERE Orientacion = ? AND DE = ? AND HoraSolar = ?",
                    {QString::fromLatin1(code), 300, 15}});
        transmittance(1);
        transmittance(4);
    }
    out.append({"SELECT * FROM DTETechos WHERE Tipo = ? AND DE = ? AND HoraSolar = ?", {QStringLiteral("Sol"), 200, 15}});
    transmittance(3);
    // Each pair is the Tipo of Ganancias, then the Cerramiento code passed to transmittance(): {1,
    // 4} asks for gain type 1 and then for transmittance 4.
    const int kinds[][2] = {{1, 4}, {2, 1}, {3, 5}, {4, 3}, {5, 2}};
    for (const auto& k : kinds) {
        out.append({"SELECT * FROM Ganancias WHERE Tipo = ? AND IdMaterial = ? AND DTE = ?", {k[0], 1, 10.0}});
        transmittance(k[1]);
    }
    // kind takes no part in the query; it only asks for each Actividad from 1 to 4 twice, which
    // gives the eight lookups.
    for (int group = 0; group < 4; ++group)
        for (int kind = 0; kind < 2; ++kind)
            out.append({"SELECT * FROM CalorEmitido WHERE Actividad = ? AND TempInterior = ?", {group + 1, 24.0}});
    return out;
}

const QString& baseFile()
{
    static QTemporaryDir dir;
    // Runs once, on the first call. dir comes before it because the file lies inside that folder,
    // which is deleted with its contents when the program ends.
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("vorlu.mdb"));
        if (!createBaseDatabase(p))
            std::fprintf(stderr, "cannot write the base database\n");
        return p;
    }();
    return path;
}

void BM_ThroughLayer(benchmark::State& state)
{
    db::Connection cn;
    cn.open(baseFile());
    const QList<Lookup> lookups = recalculation();
    double sum = 0;
    for (auto _ : state) {
        for (const Lookup& l : lookups) {
            db::Recordset rs;
            rs.open(cn, QString::fromLatin1(l.sql), l.params);
            if (rs.RecordCount() > 0)
                sum += rs.valueAt(rs.fieldCount() - 1).toDouble();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["lookups"] = lookups.size();
}

void bind(sqlite3_stmt* st, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        if (v.typeId() == QMetaType::QString) {
            const QByteArray text = v.toString().toUtf8();
            // SQLite must take its own copy, since text is destroyed at the end of this block,
            // before the statement is stepped.
            sqlite3_bind_text(st, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
}

void BM_PreparedSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(baseFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Must come before the statements are prepared, because comparisons on the text columns use
    // the collation registered here.
    db::registerTextFunctions(db);
    const QList<Lookup> lookups = recalculation();
    std::map<const char*, sqlite3_stmt*> prepared;
    for (const Lookup& l : lookups) {
        if (!prepared.count(l.sql)) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, l.sql, -1, &st, nullptr);
            prepared[l.sql] = st;
        }
    }
    double sum = 0;
    for (auto _ : state) {
        for (const Lookup& l : lookups) {
            sqlite3_stmt* st = prepared[l.sql];
            bind(st, l.params);
            while (sqlite3_step(st) == SQLITE_ROW)
                sum += sqlite3_column_double(st, sqlite3_column_count(st) - 1);
            // A statement that has been stepped refuses new values until it is reset; the next
            // bind() then overwrites every parameter.
            sqlite3_reset(st);
        }
    }
    benchmark::DoNotOptimize(sum);
    for (auto& [sql, st] : prepared)
        sqlite3_finalize(st);
    sqlite3_close_v2(db);
}

BENCHMARK(BM_ThroughLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreparedSqlite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // 3 opening lookups, 7 orientations of 6, 3 for the roof, 5 gains of 3 and 8 heats: 3 + 42 + 3
    // + 15 + 8 = 71.
    if (recalculation().size() != 71) {
        std::fprintf(stderr, "expected the 71 lookups of one recalculation\n");
        return 1;
    }
    bench::RatioReporter reporter;
    if (!bench::runBenchmarks(argc, argv, &reporter))
        return 1;
    bench::printRatio(reporter, "BM_ThroughLayer", "BM_PreparedSqlite",
                      "one recalculation's lookups: layer / prepared sqlite3", 3);
    return 0;
}
