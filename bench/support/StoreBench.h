#pragma once

#include "bench/support/BenchSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/records/RecordTable.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <span>
#include <vector>

// The store benchmarks of the certificates: a certificate with a value in every
// member saved (one transaction per certificate, as the hub saves) and loaded
// 1,000 times through the store, against the same rows written and read by one
// prepared statement per table, reused, on the SQLite C API. Both run on the
// program's upgraded database.
namespace vorlu::bench {

constexpr int kStoreProjects = 1000;

// One row a certificate writes in a table of several rows per certificate: its
// members (a group the caller keeps alive) and its key after the project number.
struct BenchRow
{
    void* group;
    QVariantList key;
};

// One table of a certificate, as its descriptor lists it. Without rows, one row
// per certificate over the format's group, keyed by IdProyecto (and TipoP when
// the format has one); with rows, those rows under the key columns given.
struct BenchTable
{
    QString table;
    std::span<const db::records::ColumnDef> columns;
    QStringList key = {};
    std::vector<BenchRow> rows = {};
};
template <class Group> BenchTable benchTable(const db::records::RecordTable<Group>& t)
{
    return {t.table(), t.columns()};
}
// A table of several rows per certificate, each over its own group.
template <class Group>
BenchTable benchTable(const db::records::RecordTable<Group>& t, const QStringList& key,
                      std::vector<BenchRow> rows)
{
    return {t.table(), t.columns(), key, std::move(rows)};
}

// A certificate's tables in the saver's order over its records (a group the
// caller keeps alive), and its store.
struct StoreFormat
{
    const char* name;
    std::vector<BenchTable> tables;
    void* group;
    bool (*save)(db::Connection&, qint16);
    void (*load)(db::Connection&, qint16);
    // Tables keyed by the certificate kind too (the calculations): its TipoP.
    std::optional<qint16> tipoP = {};
    // What changes from one certificate to the next (n from 1), set before each
    // certificate is saved on both sides.
    void (*before)(int n) = nullptr;
    // Members the fill of every bound member leaves, filled after it.
    void (*fill)() = nullptr;
};

// The upgraded database both sides use, made once; the dialog service counts the
// boxes the stores show.
struct StoreDatabase
{
    StoreDatabase();
    void empty(const StoreFormat& format);

    QTemporaryDir dir;
    db::Connection cn;
    CountingDialogs dialogs;
};
StoreDatabase& storeDatabase();

// A value in every member the tables bind.
void fillCertificate(const StoreFormat& format);
// The 1,000 certificates saved, then loaded, through the store.
void throughStore(const StoreFormat& format);
// The same rows written and read straight on SQLite.
void rawSqlite(const StoreFormat& format);

// One benchmark iteration loop over work, the tables emptied and the
// certificate filled outside the timing.
void runStore(benchmark::State& state, const StoreFormat& format, void (*work)(const StoreFormat&));

// Prints the store's and the raw side's best processor time of alternating runs
// and their ratio against the goal (the store at most 3 times the raw work).
void compareStore(const StoreFormat& format);

// A store benchmark program: the registered benchmarks, then the comparison of
// each format; 1 when a store showed a box.
int storeBenchMain(int argc, char** argv, const std::vector<const StoreFormat*>& formats);

} // namespace vorlu::bench
