// Saving and loading 1,000 air-conditioning load calculations through the store
// (the three savers in one transaction, as the ITE hub saves them, then the three
// loaders), against the same rows written and read by one prepared statement per
// table, reused, on the SQLite C API. Both run on the program's upgraded
// database. Goal: the store at most 3 times the raw work; the last line printed
// gives the ratio (thread processor time, best of alternating runs).
#include "bench/support/StoreBench.h"
#include "calc/thermal_store/Generadores.h"
#include "calc/thermal_store/TablasGeneradores.h"
#include "platform/db/Transaction.h"

using namespace vorlu;
using namespace vorlu::bench;

namespace {

constexpr qint16 kTipo = -2;

bool grabar(db::Connection& cn, qint16 n)
{
    db::Transaction t(cn);
    return GrabarGeneradores(cn, n, kTipo) && GrabarGeneradores2(cn, n, kTipo) &&
           GrabarGeneradores3(cn, n, kTipo) && t.commit();
}

void carregar(db::Connection& cn, qint16 n)
{
    CargarGeneradores(cn, n, kTipo);
    CargarGeneradores2(cn, n, kTipo);
    CargarGeneradores3(cn, n, kTipo);
}

const StoreFormat& generadores()
{
    static const StoreFormat f{"Generadores",
                               {benchTable(tablaGeneradores()), benchTable(tablaGeneradores2()),
                                benchTable(tablaGeneradores3())},
                               &gGeneradores,
                               &grabar,
                               &carregar,
                               kTipo};
    return f;
}

void BM_GeneradoresThroughStore(benchmark::State& s)
{
    runStore(s, generadores(), throughStore);
}
void BM_GeneradoresRawSqlite(benchmark::State& s)
{
    runStore(s, generadores(), rawSqlite);
}
BENCHMARK(BM_GeneradoresThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneradoresRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&generadores()});
}
