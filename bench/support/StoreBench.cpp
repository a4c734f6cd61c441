/*
 * Saves and loads the same certificates in two ways, through a format's own save and load and
 * through prepared SQLite statements, and compares the processor time. Both ways share one
 * temporary database, one connection and the memory groups the format names. A load writes into
 * those groups and a save leaves rows behind, so each measured run first empties the tables and
 * fills the groups again. storeBenchMain runs the registered benchmarks, then one comparison per
 * format, and turns the dialog boxes counted on the way into the exit code.
 */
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
    // Set last, so boxes shown while the database is being built are not in this count.
    setDialogService(&dialogs);
}

void StoreDatabase::empty(const StoreFormat& format)
{
    // Each run inserts the project numbers from 1 again, so rows of an earlier run must be gone. A
    // table name cannot be a bound parameter, hence the joined text.
    for (const BenchTable& t : format.tables)
        sqlite3_exec(cn.handle(), ("DELETE FROM " + t.table.toStdString()).c_str(), nullptr, nullptr,
                     nullptr);
}

StoreDatabase& storeDatabase()
{
    // Built at the first call and kept to the end of the process. The timed paths call this before
    // their clock starts, so the building is not measured.
    static StoreDatabase d;
    return d;
}

namespace {

// The groups a table's rows bind.
std::vector<void*> groups(const BenchTable& t, void* formatGroup)
{
    // A table without rows of its own binds the format's single group.
    if (t.rows.empty())
        return {formatGroup};
    std::vector<void*> g;
    for (const BenchRow& r : t.rows)
        g.push_back(r.group);
    return g;
}

} // namespace

void fillCertificate(const StoreFormat& format)
{
    // Values depend only on the column's position: column 3 gets "Valor 3", -1 or 3.5 by its kind,
    // and column 2 as a flag gets 0. Rows of one table therefore hold equal values.
    for (const BenchTable& t : format.tables)
        for (void* group : groups(t, format.group))
            for (size_t i = 0; i < t.columns.size(); ++i) {
                const ColumnDef& c = t.columns[i];
                if (c.isConstant())
                    continue;
                switch (c.kind) {
                case Kind::Text:
                    TableCore::assign(c, group, QStringLiteral("Valor %1").arg(i));
                    break;
                case Kind::Flag:
                case Kind::Boolean:
                    TableCore::assign(c, group, qint64(i % 2 ? -1 : 0));
                    break;
                default:
                    TableCore::assign(c, group, double(i) + 0.5);
                    break;
                }
            }
    // Runs last, so what it sets replaces the values above.
    if (format.fill)
        format.fill();
}

void throughStore(const StoreFormat& format)
{
    StoreDatabase& d = storeDatabase();
    // All saves come before the first load, in the same order as in rawSqlite, so that both sides
    // do the same work. The number is narrowed to qint16, so kStoreProjects must stay within
    // 32767.
    for (int n = 1; n <= kStoreProjects; ++n) {
        if (format.before)
            format.before(n);
        format.save(d.cn, qint16(n));
    }
    for (int n = 1; n <= kStoreProjects; ++n)
        format.load(d.cn, qint16(n));
}

namespace {

// One member of one column, as hand-written code would reach it.
struct Slot
{
    // Tells which C++ type member points to; bindRow and readRow cast by it alone.
    Kind kind;
    void* member;
};

// One row's members, and its key after the project number.
struct RawRow
{
    std::vector<Slot> written; // in the INSERT's order, after the key
    std::vector<Slot> read;    // in the SELECT's order
    std::vector<QByteArray> textKey;
    QVariantList key;
};

// The rows of a table share its two statements. Copies hold the same pointers and nothing here
// frees them; rawSqlite finalizes them once at its end.
struct RawTable
{
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
    std::vector<RawRow> rows;
};

RawRow rawRow(const BenchTable& t, void* group, const QVariantList& key)
{
    RawRow row;
    row.key = key;
    for (const ColumnDef& c : t.columns) {
        // A saved constant keeps its place with a null member, so the slots still match the
        // columns of the INSERT one for one.
        if (c.saves())
            row.written.push_back({c.kind, c.isConstant() ? nullptr : c.address(group)});
        if (c.loads())
            row.read.push_back({c.kind, c.address(group)});
    }
    // Runs parallel to key, with an empty entry for a value that is not text, so that one index
    // serves both.
    for (const QVariant& k : key)
        row.textKey.push_back(k.typeId() == QMetaType::QString ? k.toString().toUtf8() : QByteArray());
    return row;
}

RawTable prepareRaw(sqlite3* db, const BenchTable& t, void* group, const std::optional<qint16>& tipoP)
{
    RawTable raw;
    QStringList key = t.key;
    if (t.rows.empty()) {
        // The row key leaves out the project number, which bindKey supplies. For tables with rows
        // the same holds: the first name in t.key is the project number, and each row gives values
        // for the names after it.
        key = {QStringLiteral("IdProyecto")};
        QVariantList rowKey;
        if (tipoP) {
            key.append(QStringLiteral("TipoP"));
            rowKey.append(*tipoP);
        }
        raw.rows.push_back(rawRow(t, group, rowKey));
    } else {
        for (const BenchRow& r : t.rows)
            raw.rows.push_back(rawRow(t, r.group, r.key));
    }
    // The order must be that of bindKey and rawRow: key first, then the saved columns as they
    // stand in t.columns. With the key IdProyecto, TipoP and the columns A, B this gives
    // (IdProyecto,TipoP,A,B) with four question marks, and a SELECT of A,B.
    QStringList insertColumns = key;
    QStringList selectColumns;
    for (const ColumnDef& c : t.columns) {
        if (c.saves())
            insertColumns.append(c.name);
        if (c.loads())
            selectColumns.append(c.name);
    }
    QStringList where;
    for (const QString& k : key)
        where.append(k + QStringLiteral(" = ?"));
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(t.table, insertColumns.join(QLatin1Char(',')),
                 QStringList(insertColumns.size(), QStringLiteral("?")).join(QLatin1Char(',')))
            .toUtf8();
    const QByteArray select =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(selectColumns.join(QLatin1Char(',')), t.table, where.join(QStringLiteral(" AND ")))
            .toUtf8();
    sqlite3_prepare_v2(db, insert.constData(), -1, &raw.insert, nullptr);
    sqlite3_prepare_v2(db, select.constData(), -1, &raw.select, nullptr);
    return raw;
}

// The key (project number, then the row's own key: the kind, a name); gives the
// next parameter's index.
int bindKey(sqlite3_stmt* st, const RawRow& row, int n)
{
    // For project 5 and a row key of 2, parameter 1 is 5, parameter 2 is 2, and the result is 3.
    sqlite3_bind_int(st, 1, n);
    int i = 2;
    for (size_t k = 0; k < size_t(row.key.size()); ++k, ++i) {
        // No copy is needed: textKey lives in the RawRow, which outlasts the steps of the
        // statement.
        if (row.key[k].typeId() == QMetaType::QString)
            sqlite3_bind_text(st, i, row.textKey[k].constData(), int(row.textKey[k].size()), SQLITE_STATIC);
        else
            sqlite3_bind_int(st, i, row.key[k].toInt());
    }
    return i;
}

void bindRow(sqlite3_stmt* st, const RawRow& raw, int n)
{
    int i = bindKey(st, raw, n);
    for (const Slot& s : raw.written) {
        switch (s.kind) {
        case Kind::Text: {
            // A constant has no member and goes in as an empty text. The other kinds read straight
            // through the pointer, so they need a real member. The bytes end with this case, hence
            // the copy by SQLite.
            const QByteArray text = s.member ? static_cast<const QString*>(s.member)->toUtf8() : QByteArray();
            sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case Kind::Integer:
            sqlite3_bind_int(st, i, *static_cast<const qint16*>(s.member));
            break;
        case Kind::Long:
            sqlite3_bind_int(st, i, *static_cast<const qint32*>(s.member));
            break;
        case Kind::Flag:
            // Whatever is not 0 is stored as -1, so a 1 in memory becomes -1 in the table.
            sqlite3_bind_int(st, i, *static_cast<const qint16*>(s.member) ? -1 : 0);
            break;
        case Kind::Single:
            sqlite3_bind_double(st, i, *static_cast<const float*>(s.member));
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
        // Moves on even for a kind that bound nothing, so later values keep their own parameters.
        ++i;
    }
}

void readRow(sqlite3_stmt* st, const RawRow& raw)
{
    // Result columns count from 0, unlike parameters. The values overwrite the group's members.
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
        case Kind::Long:
            *static_cast<qint32*>(s.member) = sqlite3_column_int(st, i);
            break;
        case Kind::Single:
            *static_cast<float*>(s.member) = float(sqlite3_column_double(st, i));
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
    // Emptying and filling stay outside the clock, and neither side meets the rows or the loaded
    // values of the other.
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
    // Preparing is part of the measured time, but happens once per table and run, not once per
    // certificate.
    for (const BenchTable& t : format.tables)
        tables.push_back(prepareRaw(db, t, format.group, format.tipoP));

    for (int n = 1; n <= kStoreProjects; ++n) {
        if (format.before)
            format.before(n);
        // One transaction covers every table and row of a certificate.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const RawTable& t : tables)
            for (const RawRow& r : t.rows) {
                bindRow(t.insert, r, n);
                sqlite3_step(t.insert);
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset.
                sqlite3_reset(t.insert);
            }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (int n = 1; n <= kStoreProjects; ++n) {
        for (const RawTable& t : tables)
            for (const RawRow& r : t.rows) {
                bindKey(t.select, r, n);
                // One step is enough when the key names a single row; when none is found, the
                // members keep their values.
                if (sqlite3_step(t.select) == SQLITE_ROW)
                    readRow(t.select, r);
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
    // One item is one certificate saved and loaded.
    state.SetItemsProcessed(state.iterations() * kStoreProjects);
}

void compareStore(const StoreFormat& format)
{
    const BestTimes best = bestOfAlternating(
        5, [&] { return milliseconds(format, throughStore); },
        [&] { return milliseconds(format, rawSqlite); });
    std::printf(
        "%s: store %.1f ms, raw %.1f ms for %d certificates saved and loaded, ratio %.2f (goal <= 3)\n",
        format.name, best.ours, best.baseline, kStoreProjects, best.ratio());
}

int storeBenchMain(int argc, char** argv, const std::vector<const StoreFormat*>& formats)
{
    QCoreApplication app(argc, argv);
    if (!runBenchmarks(argc, argv))
        return 1;
    for (const StoreFormat* f : formats)
        compareStore(*f);
    // The ratios are only printed; the exit code depends on the arguments and on the boxes,
    // counted over benchmarks and comparisons together.
    return boxesShown(storeDatabase().dialogs, "the stores");
}

} // namespace vorlu::bench
