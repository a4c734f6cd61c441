// The upgrade run (steps 1 to 5) on a base database holding 5,000 projects in
// each project table: through the database layer, and as the same statements run
// straight on SQLite (what a hand-written SQLite upgrade would run: probes,
// ADD COLUMN, a table rebuild for each ALTER COLUMN, DROP COLUMN, one transaction
// per block). Both in one run; the ratio is printed at the end. Goal: at most 1.5.

#include "bench/support/BenchSupport.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "database/UpgradeBlocks.h"
#include "platform/db/Connection.h"
#include "platform/db/TextCompare.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;

namespace {

// Measures the same upgrade done in two ways, on a base file and on one already upgraded. files()
// prepares everything once: it writes and fills the base file, has rawBlocks() translate the
// upgrade blocks into SQLite statements, and upgrades a copy through the layer. Each iteration
// then works on a fresh copy of one of those files, made while the timer is paused. main first
// compares the schemas that both ways produce and stops if they differ, so ratios are printed only
// for matching results.
constexpr int kProjects = 5000;

// Steps 1 to 5, the part both sides run.
void upgradeFirstFive(db::Connection& cn)
{
    // The five steps must be the ones whose blocks rawBlocks() translates, in the same order, or
    // the two sides do different work.
    for (const UpgradeStep& step : upgradeSteps().first(5))
        step.run(cn);
}

const char* const kProjectTables[] = {"Rite",         "RiteES",       "RiteES2",  "Generadores",
                                      "Generadores2", "Generadores3", "ACSSolar", "Calefaccion"};

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Runs one statement straight on SQLite; failures are passed over, as the upgrade does.
bool exec(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    // Without the create flag a missing file is not made. The caller closes the handle.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The tables' text columns use the layer's collation; SQLite needs it registered.
    db::registerTextFunctions(db);
    return db;
}

// ---------------------------------------------------------------------------
// The base file with its projects
// ---------------------------------------------------------------------------

struct ColumnInfo
{
    QString name;
    QString type;
    bool notNull = false;
    // SQL text exactly as SQLite reports it, so rawBlocks() can put it straight after DEFAULT;
    // empty means no default.
    QString defaultValue;
    // True for each column of a key that spans several.
    bool key = false;
};

QList<ColumnInfo> tableInfo(sqlite3* db, const QString& table)
{
    QList<ColumnInfo> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)).toUtf8().constData(),
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ColumnInfo c;
        c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        c.type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        c.notNull = sqlite3_column_int(st, 3) != 0;
        if (sqlite3_column_type(st, 4) != SQLITE_NULL)
            c.defaultValue = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)));
        c.key = sqlite3_column_int(st, 5) != 0;
        out.append(c);
    }
    sqlite3_finalize(st);
    return out;
}

bool isText(const QString& declared)
{
    // Matches by prefix, so a sized type such as TEXT(50) counts as well.
    return declared.startsWith(QLatin1String("TEXT")) || declared.startsWith(QLatin1String("CHAR"));
}

// Fills every project table with kProjects rows, each column with a value of its type.
void addProjects(const QString& path)
{
    sqlite3* db = openRaw(path);
    // One transaction for all the tables; otherwise each insert would be committed, and written to
    // disk, by itself.
    exec(db, QStringLiteral("BEGIN"));
    for (const char* name : kProjectTables) {
        const QString table = QString::fromLatin1(name);
        const QList<ColumnInfo> columns = tableInfo(db, table);
        QStringList names, marks;
        for (const ColumnInfo& c : columns) {
            names.append(quoted(c.name));
            marks.append(QStringLiteral("?"));
        }
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                               .toUtf8()
                               .constData(),
                           -1, &st, nullptr);
        for (int project = 1; project <= kProjects; ++project) {
            for (int i = 0; i < columns.size(); ++i) {
                const ColumnInfo& c = columns[i];
                // The two named columns come before the tests by type. Project 3 gets 3 and 2 in
                // them, the column's name followed by 3 in a text column, -1 in YESNO (0 for even
                // projects), 0.75 in DOUBLE or SINGLE, and 3 elsewhere, where project 137 would
                // get 37.
                if (c.name == QLatin1String("IdProyecto"))
                    sqlite3_bind_int(st, i + 1, project);
                else if (c.name == QLatin1String("TipoP"))
                    sqlite3_bind_int(st, i + 1, 2);
                else if (isText(c.type))
                    sqlite3_bind_text(st, i + 1,
                                      QStringLiteral("%1 %2").arg(c.name).arg(project).toUtf8().constData(),
                                      -1, SQLITE_TRANSIENT);
                else if (c.type == QLatin1String("YESNO"))
                    sqlite3_bind_int(st, i + 1, project % 2 ? -1 : 0);
                else if (c.type == QLatin1String("DOUBLE") || c.type == QLatin1String("SINGLE"))
                    sqlite3_bind_double(st, i + 1, project * 0.25);
                else
                    sqlite3_bind_int(st, i + 1, project % 100);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    exec(db, QStringLiteral("COMMIT"));
    sqlite3_close_v2(db);
}

// ---------------------------------------------------------------------------
// The same statements in SQLite's own terms
// ---------------------------------------------------------------------------

struct RawBlock
{
    // table and column are what rawProbe() looks for; the statements run only when that column is
    // not there.
    QString table;
    QString column;
    QStringList statements;
};

// The SQLite column definition of a Jet type phrase, as the layer declares it.
QString declaration(const QString& jetType, bool& key)
{
    // Not anchored at the end, so whatever follows the size is dropped: TEXT(50) NOT NULL would
    // become TEXT(50) COLLATE JETTEXT.
    static const QRegularExpression sized(QStringLiteral("^(TEXT|CHAR)\\((\\d+)\\)"));
    // Set on every call and tested first, so a key column becomes LONG whatever type its phrase
    // names. The key itself is left to the caller, as createSql() writes it as a clause of the
    // table.
    key = jetType.contains(QLatin1String("PRIMARY KEY"));
    if (key)
        return QStringLiteral("LONG NOT NULL DEFAULT 0");
    const QRegularExpressionMatch m = sized.match(jetType);
    if (m.hasMatch())
        return m.captured(0) + QStringLiteral(" COLLATE JETTEXT");
    if (jetType == QLatin1String("LOGICAL"))
        return QStringLiteral("YESNO NOT NULL DEFAULT 0");
    return jetType; // DOUBLE
}

struct TableModel
{
    QList<QPair<QString, QString>> columns; // name, definition
    QStringList key;
    bool pending = false; // CREATE TABLE seen, no column yet
};

QString createSql(const QString& name, const TableModel& t)
{
    QStringList parts;
    for (const auto& c : t.columns)
        parts.append(quoted(c.first) + QLatin1Char(' ') + c.second);
    if (!t.key.isEmpty()) {
        QStringList k;
        for (const QString& c : t.key)
            k.append(quoted(c));
        parts.append(QStringLiteral("PRIMARY KEY (%1)").arg(k.join(QLatin1Char(','))));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(name), parts.join(QLatin1String(", ")));
}

// Turns the blocks of steps 1 to 5 into SQLite statements, following the schema
// of the base file as the statements change it.
QList<RawBlock> rawBlocks(const QString& basePath)
{
    QMap<QString, TableModel> tables;
    sqlite3* db = openRaw(basePath);
    // An existing table that a step rebuilds must be listed here. Otherwise its model would start
    // out empty at the first tables[...] access, and the rebuild would lose the columns the model
    // does not know.
    for (const char* name : {"Empresa", "Tecnicos", "Rite", "RiteES", "Calefaccion"}) {
        TableModel t;
        for (const ColumnInfo& c : tableInfo(db, QString::fromLatin1(name))) {
            QString def = c.type;
            // The column information carries no collation, so it is put back by type; a rebuilt
            // table would otherwise compare text differently.
            if (isText(c.type))
                def += QStringLiteral(" COLLATE JETTEXT");
            if (c.notNull)
                def += QStringLiteral(" NOT NULL");
            if (!c.defaultValue.isEmpty())
                def += QStringLiteral(" DEFAULT ") + c.defaultValue;
            t.columns.append({c.name, def});
            if (c.key)
                t.key.append(c.name);
        }
        tables.insert(QString::fromLatin1(name), t);
    }
    sqlite3_close_v2(db);

    // The patterns cover a whole statement, from ^ to $. One that fits none of the four ends in
    // the message at the bottom of the loop.
    static const QRegularExpression addColumn(QStringLiteral("^ALTER TABLE (\\w+) ADD COLUMN (\\w+) (.+)$"));
    static const QRegularExpression alterColumn(
        QStringLiteral("^ALTER TABLE (\\w+) ALTER COLUMN (\\w+) (.+)$"));
    static const QRegularExpression dropColumn(QStringLiteral("^ALTER TABLE (\\w+) DROP COLUMN (\\w+)$"));
    static const QRegularExpression createTable(QStringLiteral("^CREATE TABLE (\\w+)$"));

    // The order must be that of the steps, because each statement is translated against the schema
    // its predecessors leave.
    QList<UpgradeBlock> blocks;
    blocks += blocksActualizarBD_Mante();
    blocks += blocksCrearTablaMante2();
    blocks += blocksCrearTablaMante3();
    blocks += blocksActualizarBD_Calefaccion();
    blocks += blocksCrearTablaPetroleos();

    QList<RawBlock> out;
    for (const UpgradeBlock& block : blocks) {
        RawBlock raw{block.table, block.column, {}};
        for (const QString& sql : block.statements) {
            QRegularExpressionMatch m;
            if ((m = createTable.match(sql)).hasMatch()) {
                // SQLite cannot create a table without columns, so nothing is emitted until the
                // first ADD COLUMN arrives.
                tables[m.captured(1)].pending = true;
            } else if ((m = addColumn.match(sql)).hasMatch()) {
                TableModel& t = tables[m.captured(1)];
                bool key = false;
                const QString def = declaration(m.captured(3), key);
                t.columns.append({m.captured(2), def});
                if (key)
                    t.key = {m.captured(2)};
                // CREATE TABLE Demo followed by ADD COLUMN Id with a PRIMARY KEY phrase gives the
                // single statement CREATE TABLE "Demo" ("Id" LONG NOT NULL DEFAULT 0, PRIMARY KEY
                // ("Id")). Later columns take the other branch and become ALTER TABLE statements.
                if (t.pending) {
                    raw.statements.append(createSql(m.captured(1), t));
                    t.pending = false;
                } else {
                    raw.statements.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                              .arg(quoted(m.captured(1)), quoted(m.captured(2)), def));
                }
            } else if ((m = alterColumn.match(sql)).hasMatch()) {
                const QString name = m.captured(1);
                TableModel& t = tables[name];
                bool key = false;
                const QString def = declaration(m.captured(3), key);
                QStringList select;
                for (auto& c : t.columns) {
                    if (c.first == m.captured(2)) {
                        // The model is changed before createSql() runs below, so the new table is
                        // created with the new definition while the other columns keep theirs.
                        c.second = def;
                        // The cast makes numbers of stored text: 'Nota 7' becomes 0.0, while a
                        // plain copy would leave it as text in the new column. For other target
                        // types the values are copied as they are.
                        select.append(def.startsWith(QLatin1String("DOUBLE"))
                                          ? QStringLiteral("CAST(%1 AS REAL)").arg(quoted(c.first))
                                          : quoted(c.first));
                    } else {
                        select.append(quoted(c.first));
                    }
                }
                const QString temp = name + QStringLiteral("__new");
                // Create, copy, drop, rename, in this order: the old table must exist for the copy
                // and be gone before its name is taken over. The insert names no columns, so it
                // depends on the select list following the model's column order, as createSql()
                // does.
                raw.statements +=
                    {createSql(temp, t),
                     QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3")
                         .arg(quoted(temp), select.join(QLatin1Char(',')), quoted(name)),
                     QStringLiteral("DROP TABLE %1").arg(quoted(name)),
                     QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(name))};
            } else if ((m = dropColumn.match(sql)).hasMatch()) {
                TableModel& t = tables[m.captured(1)];
                // Later rebuilds of this table must no longer select the column.
                t.columns.removeIf([&](const auto& c) { return c.first == m.captured(2); });
                raw.statements.append(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                          .arg(quoted(m.captured(1)), quoted(m.captured(2))));
            } else {
                // The statement is left out of the block; the schema comparison in main shows
                // whether that changes the schema.
                std::fprintf(stderr, "no SQLite form for: %s\n", qPrintable(sql));
            }
        }
        out.append(raw);
    }
    return out;
}

// The probe in SQLite's terms: the table's field list, no row read.
bool rawProbe(sqlite3* db, const QString& table, const QString& column)
{
    sqlite3_stmt* st = nullptr;
    bool found = false;
    // On a missing table this fails and the answer stays false, so the block that creates the
    // table runs. Finalizing the null statement is then a no-op.
    if (sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table).toUtf8().constData(),
                           -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_step(st);
        for (int i = 0; i < sqlite3_column_count(st) && !found; ++i)
            found = QString::fromUtf8(sqlite3_column_name(st, i)).compare(column, Qt::CaseInsensitive) == 0;
    }
    sqlite3_finalize(st);
    return found;
}

void rawUpgrade(sqlite3* db, const QList<RawBlock>& blocks)
{
    for (const RawBlock& b : blocks) {
        // A block whose column exists is skipped whole, without opening a transaction, so a
        // current file is only read.
        if (rawProbe(db, b.table, b.column))
            continue;
        exec(db, QStringLiteral("BEGIN"));
        for (const QString& sql : b.statements)
            exec(db, sql);
        exec(db, QStringLiteral("COMMIT"));
    }
}

// ---------------------------------------------------------------------------

struct Files
{
    QTemporaryDir dir;
    QString base;    // the base file with its projects
    QString current; // the same, already upgraded
    QString work;    // the copy each iteration upgrades
    QList<RawBlock> raw;
};

Files& files()
{
    static Files f;
    static bool ready = false;
    if (!ready) {
        ready = true;
        f.base = f.dir.filePath(QStringLiteral("base.mdb"));
        f.current = f.dir.filePath(QStringLiteral("current.mdb"));
        f.work = f.dir.filePath(QStringLiteral("work.mdb"));
        QString error;
        if (!createBaseDatabase(f.base, &error))
            std::fprintf(stderr, "base database: %s\n", qPrintable(error));
        // The projects must be in before the copy below is taken, so that both files hold the same
        // rows.
        addProjects(f.base);
        f.raw = rawBlocks(f.base);
        QFile::copy(f.base, f.current);
        db::Connection cn;
        cn.open(f.current);
        upgradeFirstFive(cn);
    }
    return f;
}

void freshCopy(const QString& from)
{
    // QFile::copy does not overwrite an existing file; without the removal, every iteration after
    // the first would get the already upgraded copy.
    QFile::remove(files().work);
    QFile::copy(from, files().work);
}

void upgradeThroughLayer(benchmark::State& state, const QString& from)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(from);
        // A new connection per iteration, since the file under it is replaced each time. Opening
        // and closing stay outside the timing, here as on the SQLite side.
        db::Connection cn;
        cn.open(files().work);
        state.ResumeTiming();
        upgradeFirstFive(cn);
        state.PauseTiming();
        cn.close();
        state.ResumeTiming();
    }
}

void upgradeStraightOnSqlite(benchmark::State& state, const QString& from)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(from);
        sqlite3* db = openRaw(files().work);
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr,
                     nullptr); // reads the schema, as opening does
        state.ResumeTiming();
        rawUpgrade(db, files().raw);
        state.PauseTiming();
        sqlite3_close_v2(db);
        state.ResumeTiming();
    }
}

// The base file: every block runs.
void BM_BaseThroughLayer(benchmark::State& state)
{
    upgradeThroughLayer(state, files().base);
}
void BM_BaseStraightOnSqlite(benchmark::State& state)
{
    upgradeStraightOnSqlite(state, files().base);
}
// A current file: only the probes.
void BM_CurrentThroughLayer(benchmark::State& state)
{
    upgradeThroughLayer(state, files().current);
}
void BM_CurrentStraightOnSqlite(benchmark::State& state)
{
    upgradeStraightOnSqlite(state, files().current);
}

// Real time includes waits for the disk, which CPU time leaves out. Each iteration also copies a
// whole file untimed, and the fixed counts bound that work; the current file, where only probes
// run, gets 100 iterations instead of 8.
BENCHMARK(BM_BaseThroughLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_BaseStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_CurrentThroughLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(BM_CurrentStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

// The schema of a file as text: tables, columns with type, NOT NULL, default, key.
QString schemaText(const QString& path)
{
    sqlite3* db = openRaw(path);
    QString out;
    sqlite3_stmt* st = nullptr;
    // Sorted by name, so the order in which tables were created or rebuilt does not count. The
    // order of columns does count; collations are not compared.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        out += table + QLatin1Char('\n');
        for (const ColumnInfo& c : tableInfo(db, table))
            out += QStringLiteral("  %1 %2 %3 %4 %5\n")
                       .arg(c.name, c.type)
                       .arg(c.notNull)
                       .arg(c.defaultValue)
                       .arg(c.key);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // Both ways must end with the same schema, or the comparison means nothing.
    freshCopy(files().base);
    sqlite3* db = openRaw(files().work);
    rawUpgrade(db, files().raw);
    sqlite3_close_v2(db);
    if (schemaText(files().work) != schemaText(files().current)) {
        std::fprintf(stderr, "the SQLite statements do not give the layer's schema\n");
        return 1;
    }

    bench::RatioReporter reporter;
    if (!bench::runBenchmarks(argc, argv, &reporter))
        return 1;
    for (const char* kind : {"Base", "Current"}) {
        // Gives BM_BaseThroughLayer and so on, so a benchmark function renamed above must be
        // renamed here too.
        const std::string layer = std::string("BM_") + kind + "ThroughLayer";
        const std::string raw = std::string("BM_") + kind + "StraightOnSqlite";
        const std::string what = std::string(kind) + " database: layer / sqlite3";
        bench::printRatio(reporter, layer.c_str(), raw.c_str(), what.c_str(), 1.5);
    }
    return 0;
}
