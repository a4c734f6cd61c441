#include "bench/support/StoreBench.h"

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QStringList>
#include <sqlite3.h>

namespace vorlu::bench {

using db::records::ColumnDef;
using db::records::Kind;
using db::records::TableCore;

StoreDatabase::StoreDatabase()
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

void StoreDatabase::empty(const StoreFormat& format)
{
    for (const BenchTable& t : format.tables)
        sqlite3_exec(cn.handle(), ("DELETE FROM " + t.table.toStdString()).c_str(), nullptr, nullptr, nullptr);
}

StoreDatabase& storeDatabase()
{
    static StoreDatabase d;
    return d;
}

void fillCertificate(const StoreFormat& format)
{
    for (const BenchTable& t : format.tables)
        for (size_t i = 0; i < t.columns.size(); ++i) {
            const ColumnDef& c = t.columns[i];
            if (c.isConstant())
                continue;
            switch (c.kind) {
            case Kind::Text:
                TableCore::assign(c, format.group, QStringLiteral("Valor %1").arg(i));
                break;
            case Kind::Flag:
            case Kind::Boolean:
                TableCore::assign(c, format.group, qint64(i % 2 ? -1 : 0));
                break;
            default:
                TableCore::assign(c, format.group, double(i) + 0.5);
                break;
            }
        }
}

void throughStore(const StoreFormat& format)
{
    StoreDatabase& d = storeDatabase();
    for (int n = 1; n <= kStoreProjects; ++n)
        format.save(d.cn, qint16(n));
    for (int n = 1; n <= kStoreProjects; ++n)
        format.load(d.cn, qint16(n));
}

namespace {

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
    std::optional<qint16> tipoP;
};

RawTable prepareRaw(sqlite3* db, const BenchTable& t, void* group, const std::optional<qint16>& tipoP)
{
    RawTable raw;
    raw.tipoP = tipoP;
    QStringList insertColumns{QStringLiteral("IdProyecto")};
    if (tipoP)
        insertColumns.append(QStringLiteral("TipoP"));
    QStringList selectColumns;
    for (const ColumnDef& c : t.columns) {
        if (c.saves()) {
            insertColumns.append(c.name);
            raw.written.push_back({c.kind, c.isConstant() ? nullptr : c.address(group)});
        }
        if (c.loads()) {
            selectColumns.append(c.name);
            raw.read.push_back({c.kind, c.address(group)});
        }
    }
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(t.table, insertColumns.join(QLatin1Char(',')),
                 QStringList(insertColumns.size(), QStringLiteral("?")).join(QLatin1Char(',')))
            .toUtf8();
    const QByteArray select = QStringLiteral("SELECT %1 FROM %2 WHERE IdProyecto = ?%3")
                                  .arg(selectColumns.join(QLatin1Char(',')), t.table,
                                       tipoP ? QStringLiteral(" AND TipoP = ?") : QString())
                                  .toUtf8();
    sqlite3_prepare_v2(db, insert.constData(), -1, &raw.insert, nullptr);
    sqlite3_prepare_v2(db, select.constData(), -1, &raw.select, nullptr);
    return raw;
}

// The key (project number, then the kind when the tables take it); gives the
// next parameter's index.
int bindKey(sqlite3_stmt* st, const RawTable& raw, int n)
{
    sqlite3_bind_int(st, 1, n);
    if (!raw.tipoP)
        return 2;
    sqlite3_bind_int(st, 2, *raw.tipoP);
    return 3;
}

void bindRow(sqlite3_stmt* st, const RawTable& raw, int n)
{
    int i = bindKey(st, raw, n);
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

double milliseconds(const StoreFormat& format, void (*work)(const StoreFormat&))
{
    storeDatabase().empty(format);
    fillCertificate(format);
    const double start = cpuMilliseconds();
    work(format);
    return cpuMilliseconds() - start;
}

} // namespace

void rawSqlite(const StoreFormat& format)
{
    sqlite3* db = storeDatabase().cn.handle();
    std::vector<RawTable> tables;
    for (const BenchTable& t : format.tables)
        tables.push_back(prepareRaw(db, t, format.group, format.tipoP));

    for (int n = 1; n <= kStoreProjects; ++n) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const RawTable& t : tables) {
            bindRow(t.insert, t, n);
            sqlite3_step(t.insert);
            sqlite3_reset(t.insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (int n = 1; n <= kStoreProjects; ++n) {
        for (const RawTable& t : tables) {
            bindKey(t.select, t, n);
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

void runStore(benchmark::State& state, const StoreFormat& format, void (*work)(const StoreFormat&))
{
    StoreDatabase& d = storeDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        d.empty(format);
        fillCertificate(format);
        state.ResumeTiming();
        work(format);
    }
    state.SetItemsProcessed(state.iterations() * kStoreProjects);
}

void compareStore(const StoreFormat& format)
{
    double store = 1e300;
    double raw = 1e300;
    for (int i = 0; i < 5; ++i) {
        store = std::min(store, milliseconds(format, throughStore));
        raw = std::min(raw, milliseconds(format, rawSqlite));
    }
    std::printf(
        "%s: store %.1f ms, raw %.1f ms for %d certificates saved and loaded, ratio %.2f (goal <= 3)\n",
        format.name, store, raw, kStoreProjects, store / raw);
}

int storeBenchMain(int argc, char** argv, const std::vector<const StoreFormat*>& formats)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const StoreFormat* f : formats)
        compareStore(*f);
    if (storeDatabase().dialogs.boxes != 0) {
        std::printf("the stores showed %d error boxes\n", storeDatabase().dialogs.boxes);
        return 1;
    }
    return 0;
}

} // namespace vorlu::bench
