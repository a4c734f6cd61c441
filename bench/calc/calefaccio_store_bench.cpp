// Saving and loading 1,000 heating calculations through the store (the saver,
// both tables in one transaction, then the loader), against the same rows
// written and read by one prepared statement per table, reused, on the SQLite C
// API, each calculation committed on its own on both sides. Both run on the
// program's upgraded database. Goal: the store at most 3 times the raw work; the
// last line printed gives the ratio (thread processor time, best of alternating
// runs).
#include "bench/support/BenchSupport.h"
#include "calc/solar_heating/CalculoCalefaccion.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;
using bench::CountingDialogs;
using bench::cpuMilliseconds;
using db::records::ColumnDef;
using db::records::Kind;

namespace {

constexpr int kProjects = 1000;

constexpr qint16 kTipo = -2;

using Taula = db::records::RecordTable<CalculoCalefaccion>;

struct Format
{
    const char* name;
    std::vector<const Taula*> tables;
};

const Format& calefaccion()
{
    static const Format f{"Calefaccion", {&taulaCalefaccion(), &taulaCalefaccion2()}};
    return f;
}

// A calculation with a value in every member.
void fillCalculation(const Format& format)
{
    CalculoCalefaccion& r = gCalefaccion;
    for (const Taula* t : format.tables) {
        const auto columns = t->columns();
        for (size_t i = 0; i < columns.size(); ++i) {
            const ColumnDef& c = columns[i];
            if (c.isConstant())
                continue;
            switch (c.kind) {
            case Kind::Text:
                t->assign(c, r, QStringLiteral("Valor %1").arg(i));
                break;
            case Kind::Flag:
            case Kind::Boolean:
                t->assign(c, r, qint64(i % 2 ? -1 : 0));
                break;
            default:
                t->assign(c, r, double(i) + 0.5);
                break;
            }
        }
    }
}

struct Fixture
{
    QTemporaryDir dir;
    db::Connection cn;
    CountingDialogs dialogs;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        cn.open(path);
        ActualizarBaseDatos(cn);
        // Both sides commit once per certificate; without waiting for the disk at
        // each commit the times are those of the work itself.
        sqlite3_exec(cn.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        setDialogService(&dialogs);
    }

    void empty(const Format& format)
    {
        for (const Taula* t : format.tables)
            sqlite3_exec(cn.handle(), ("DELETE FROM " + t->table().toStdString()).c_str(), nullptr, nullptr,
                         nullptr);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void throughStores(const Format&)
{
    Fixture& f = fixture();
    for (int n = 1; n <= kProjects; ++n)
        GrabarCalefaccion(f.cn, qint16(n), kTipo);
    for (int n = 1; n <= kProjects; ++n)
        CargarCalefaccion(f.cn, qint16(n), kTipo);
}

// One member of one column, as hand-written code would reach it.
struct Slot
{
    Kind kind;
    void* member;
};

struct RawTable
{
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
    std::vector<Slot> written; // in the INSERT's order, after the key
    std::vector<Slot> read;    // in the SELECT's order
};

RawTable prepareRaw(sqlite3* db, const Taula& t, CalculoCalefaccion& r)
{
    RawTable raw;
    QStringList insertColumns{QStringLiteral("IdProyecto"), QStringLiteral("TipoP")};
    QStringList selectColumns;
    for (const ColumnDef& c : t.columns()) {
        if (c.saves()) {
            insertColumns.append(c.name);
            raw.written.push_back({c.kind, c.isConstant() ? nullptr : c.address(&r)});
        }
        if (c.loads()) {
            selectColumns.append(c.name);
            raw.read.push_back({c.kind, c.address(&r)});
        }
    }
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(t.table(), insertColumns.join(QLatin1Char(',')),
                 QStringList(insertColumns.size(), QStringLiteral("?")).join(QLatin1Char(',')))
            .toUtf8();
    const QByteArray select = QStringLiteral("SELECT %1 FROM %2 WHERE IdProyecto = ? AND TipoP = ?")
                                  .arg(selectColumns.join(QLatin1Char(',')), t.table())
                                  .toUtf8();
    sqlite3_prepare_v2(db, insert.constData(), -1, &raw.insert, nullptr);
    sqlite3_prepare_v2(db, select.constData(), -1, &raw.select, nullptr);
    return raw;
}

void bindRow(sqlite3_stmt* st, const RawTable& raw, int n)
{
    sqlite3_bind_int(st, 1, n);
    sqlite3_bind_int(st, 2, kTipo);
    int i = 3;
    for (const Slot& s : raw.written) {
        switch (s.kind) {
        case Kind::Text: {
            const QByteArray text = s.member ? static_cast<const QString*>(s.member)->toUtf8() : QByteArray();
            sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case Kind::Integer:
            sqlite3_bind_int(st, i, *static_cast<const qint16*>(s.member));
            break;
        case Kind::Flag:
            sqlite3_bind_int(st, i, *static_cast<const qint16*>(s.member) ? -1 : 0);
            break;
        case Kind::Boolean:
            sqlite3_bind_int(st, i, *static_cast<const bool*>(s.member) ? -1 : 0);
            break;
        case Kind::Double:
            sqlite3_bind_double(st, i, *static_cast<const double*>(s.member));
            break;
        default:
            break;
        }
        ++i;
    }
}

void readRow(sqlite3_stmt* st, const RawTable& raw)
{
    int i = 0;
    for (const Slot& s : raw.read) {
        switch (s.kind) {
        case Kind::Text:
            *static_cast<QString*>(s.member) = QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
            break;
        case Kind::Integer:
        case Kind::Flag:
            *static_cast<qint16*>(s.member) = qint16(sqlite3_column_int(st, i));
            break;
        case Kind::Boolean:
            *static_cast<bool*>(s.member) = sqlite3_column_int(st, i) != 0;
            break;
        case Kind::Double:
            *static_cast<double*>(s.member) = sqlite3_column_double(st, i);
            break;
        default:
            break;
        }
        ++i;
    }
}

void rawSqlite(const Format& format)
{
    Fixture& f = fixture();
    sqlite3* db = f.cn.handle();
    std::vector<RawTable> tables;
    for (const Taula* t : format.tables)
        tables.push_back(prepareRaw(db, *t, gCalefaccion));

    for (int n = 1; n <= kProjects; ++n) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const RawTable& t : tables) {
            bindRow(t.insert, t, n);
            sqlite3_step(t.insert);
            sqlite3_reset(t.insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (int n = 1; n <= kProjects; ++n) {
        for (const RawTable& t : tables) {
            sqlite3_bind_int(t.select, 1, n);
            sqlite3_bind_int(t.select, 2, kTipo);
            if (sqlite3_step(t.select) == SQLITE_ROW)
                readRow(t.select, t);
            sqlite3_reset(t.select);
        }
    }
    for (RawTable& t : tables) {
        sqlite3_finalize(t.insert);
        sqlite3_finalize(t.select);
    }
}

void run(benchmark::State& state, const Format& format, void (*work)(const Format&))
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(format);
        fillCalculation(format);
        state.ResumeTiming();
        work(format);
    }
    state.SetItemsProcessed(state.iterations() * kProjects);
}

void BM_CalefaccionThroughStore(benchmark::State& s)
{
    run(s, calefaccion(), throughStores);
}
void BM_CalefaccionRawSqlite(benchmark::State& s)
{
    run(s, calefaccion(), rawSqlite);
}
BENCHMARK(BM_CalefaccionThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalefaccionRawSqlite)->Unit(benchmark::kMillisecond);

double milliseconds(const Format& format, void (*work)(const Format&))
{
    fixture().empty(format);
    fillCalculation(format);
    const double start = cpuMilliseconds();
    work(format);
    return cpuMilliseconds() - start;
}

void compare(const Format& format)
{
    double stores = 1e300;
    double raw = 1e300;
    for (int i = 0; i < 5; ++i) {
        stores = std::min(stores, milliseconds(format, throughStores));
        raw = std::min(raw, milliseconds(format, rawSqlite));
    }
    std::printf(
        "%s: store %.1f ms, raw %.1f ms for %d calculations saved and loaded, ratio %.2f (goal <= 3)\n",
        format.name, stores, raw, kProjects, stores / raw);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    compare(calefaccion());
    if (fixture().dialogs.boxes != 0) {
        std::printf("the stores showed %d error boxes\n", fixture().dialogs.boxes);
        return 1;
    }
    return 0;
}
