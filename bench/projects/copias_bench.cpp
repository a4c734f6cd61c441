// One ITE project with its three calculations copied 200 times through the list's
// copy (the stores' loaders once, then every copy saved in its own transaction),
// against the same rows copied by bare INSERT ... SELECT statements on the
// SQLite C API, one transaction per copy. Both run on the program's upgraded
// database. Goal: the copy at most 3 times the bare statements; the last line
// gives the ratio (thread processor time, best of alternating runs).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "bench/support/BenchSupport.h"
#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "calc/thermal_store/TablasGeneradores.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "ite/store/TablasRiteES.h"
#include "ite/wizard/ProyectoITE.h"
#include "projects/CopiasCertificats.h"

using namespace vorlu;
using bench::CountingDialogs;
using bench::cpuMilliseconds;
using db::records::ColumnDef;
using db::records::Kind;

namespace {

constexpr int kCopies = 200;
// The source is saved and copied under this same type; the two calls must agree on it.
constexpr qint16 kTipo = 2;
constexpr qint16 kSource = 1;

// A value in every member a table binds.
template <class Group> void fill(const db::records::RecordTable<Group>& t, Group& records)
{
    // The value follows from the column's index, so every run stores the same data. Column 3 gets
    // "Valor 3" as a text, -1 as a flag or boolean and 3.5 as any other kind; column 4 as a flag
    // gets 0. Constant columns are skipped, as they have no member to fill.
    const auto columns = t.columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& c = columns[i];
        if (c.isConstant())
            continue;
        if (c.kind == Kind::Text)
            t.assign(c, records, QStringLiteral("Valor %1").arg(i));
        else if (c.kind == Kind::Flag || c.kind == Kind::Boolean)
            t.assign(c, records, qint64(i % 2 ? -1 : 0));
        else
            t.assign(c, records, double(i % 100) + 0.5);
    }
}

struct Fixture
{
    QTemporaryDir dir;
    // The dialog service is set to this object's address, so it must live as long as a box can be
    // shown; the static fixture sees to that.
    CountingDialogs dialogs;
    QStringList tables; // the source's tables, the calculations' keyed by TipoP too

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        gConexion.open(path);
        ActualizarBaseDatos(gConexion);
        // Commits no longer wait for the disk, which would otherwise weigh on 200 transactions a
        // run. The setting belongs to the connection, not the file, and both ways of copying use
        // this connection.
        sqlite3_exec(gConexion.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        setDialogService(&dialogs);
        IteRecords r = registrosITE();
        fill(tablaRiteES(), r);
        fill(tablaRiteES2(), r);
        fill(tablaRiteES3(), r);
        fill(tablaGeneradores(), gGeneradores);
        fill(tablaGeneradores2(), gGeneradores);
        fill(tablaGeneradores3(), gGeneradores);
        fill(taulaACSSolar(), gACSSolar);
        fill(taulaCalefaccion(), gCalefaccion);
        fill(taulaCalefaccion2(), gCalefaccion);
        // Every calculation is marked as present through its pointer before the list goes to the
        // save.
        QList<CalculITE> calculs = calculsITE();
        for (const CalculITE& c : calculs)
            *c.presente = -1;
        GrabarProyectoITE(gConexion, kSource, kTipo, calculs);
        // Must follow the save, since it counts the rows the source now has. Calculation tables
        // without any are left out, as there would be nothing to copy from them.
        for (const CalculITE& c : calculs)
            for (const QString& t : c.taules)
                if (rows(t) > 0)
                    tables.append(t);
        // Prepended from last to first, so the list starts with RiteES, RiteES2, RiteES3.
        tables.prepend(QStringLiteral("RiteES3"));
        tables.prepend(QStringLiteral("RiteES2"));
        tables.prepend(QStringLiteral("RiteES"));
    }

    // Counts the source's rows in a table. The name goes into the text because SQLite can't bind a
    // table name. A statement that fails to prepare leaves st null, and the step then gives no
    // row, so the count is 0.
    int rows(const QString& table)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdProyecto = %2").arg(table).arg(kSource).toUtf8();
        sqlite3_prepare_v2(gConexion.handle(), sql.constData(), -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        return n;
    }

    // Leaves the source alone.
    void empty()
    {
        // Removes the copies of the run before, so each run starts with the source as the only
        // project in the listed tables.
        for (const QString& t : tables)
            sqlite3_exec(gConexion.handle(),
                         QStringLiteral("DELETE FROM %1 WHERE IdProyecto <> %2").arg(t).arg(kSource).toUtf8().constData(),
                         nullptr, nullptr, nullptr);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Needs the fixture built already, as it uses gConexion without asking for it; run and
// milliseconds both call fixture().empty() first.
void throughCopy()
{
    CrearCopiasRiteES(gConexion, kTipo, kSource, kCopies, {});
}

// Every column but the key, by the table's own definition.
QStringList otherColumns(sqlite3* db, const QString& table)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    // Each row of table_info describes one column, with its name in field 1. The names are quoted
    // so that one that is also an SQL keyword still works.
    sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        if (name != QLatin1String("IdProyecto"))
            out.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    sqlite3_finalize(st);
    return out;
}

// Prepares one INSERT per table, then reuses them all for every copy. Reading the column lists and
// preparing are part of the measured work. The handle is taken before fixture() is called here, so
// the fixture must exist by then.
void bareStatements()
{
    sqlite3* db = gConexion.handle();
    std::vector<sqlite3_stmt*> inserts;
    for (const QString& t : fixture().tables) {
        const QString columns = otherColumns(db, t).join(QLatin1Char(','));
        // With columns "a","b" this gives INSERT INTO T (IdProyecto,"a","b") SELECT ?,"a","b" FROM
        // T WHERE IdProyecto = ?, so only the project number changes in the copied rows. The first
        // parameter is the new number, the second the source's.
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (IdProyecto,%2) SELECT ?,%2 FROM %1 WHERE IdProyecto = ?")
                                   .arg(t, columns)
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        inserts.push_back(st);
    }
    for (int k = 1; k <= kCopies; ++k) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* st : inserts) {
            // Copies are numbered from 1 + 1 = 2 to 1 + 200 = 201, so none takes the source's
            // number.
            sqlite3_bind_int(st, 1, kSource + k);
            sqlite3_bind_int(st, 2, kSource);
            sqlite3_step(st);
            // A statement that has been stepped must be reset before the next copy can bind new
            // values to it.
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* st : inserts)
        sqlite3_finalize(st);
}

void run(benchmark::State& state, void (*work)())
{
    for (auto _ : state) {
        // Deleting the earlier copies stays out of the time, and so does building the fixture when
        // this is its first use.
        state.PauseTiming();
        fixture().empty();
        state.ResumeTiming();
        work();
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

void BM_CopyThroughTheStores(benchmark::State& s)
{
    run(s, throughCopy);
}
void BM_CopyByBareStatements(benchmark::State& s)
{
    run(s, bareStatements);
}
BENCHMARK(BM_CopyThroughTheStores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyByBareStatements)->Unit(benchmark::kMillisecond);

double milliseconds(void (*work)())
{
    // Done before the clock is read, so the deletions aren't counted.
    fixture().empty();
    const double start = cpuMilliseconds();
    work();
    return cpuMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    const bench::BestTimes best = bench::bestOfAlternating(
        5, [] { return milliseconds(throughCopy); }, [] { return milliseconds(bareStatements); });
    // The list's size type differs in width between platforms, so it is cast to match %lld.
    std::printf("%d copies of an ITE project with %lld tables: copy %.1f ms, bare %.1f ms, ratio %.2f (goal <= 3)\n",
                kCopies, static_cast<long long>(fixture().tables.size()), best.ours, best.baseline, best.ratio());
    // The exit status depends on the dialogs the fixture collected, not on the ratio.
    return bench::boxesShown(fixture().dialogs, "the copy");
}
