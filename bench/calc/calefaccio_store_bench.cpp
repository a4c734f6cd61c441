// Saving and loading 1,000 heating calculations through the store (its two
// tables in one transaction), against the same rows written and read by one
// prepared statement per table, reused, on the SQLite C API. Both run on the
// program's upgraded database. Goal: the store at most 3 times the raw work; the
// last line printed gives the ratio (thread processor time, best of alternating
// runs).
#include "bench/support/StoreBench.h"
#include "calc/solar_heating/CalculoCalefaccion.h"

using namespace vorlu;
using namespace vorlu::bench;

namespace {

constexpr qint16 kTipo = -2;

bool grabar(db::Connection& cn, qint16 n)
{
    return GrabarCalefaccion(cn, n, kTipo);
}

void carregar(db::Connection& cn, qint16 n)
{
    CargarCalefaccion(cn, n, kTipo);
}

const StoreFormat& calefaccion()
{
    static const StoreFormat f{"Calefaccion",
                               {benchTable(taulaCalefaccion()), benchTable(taulaCalefaccion2())},
                               &gCalefaccion,
                               &grabar,
                               &carregar,
                               kTipo};
    return f;
}

void BM_CalefaccionThroughStore(benchmark::State& s)
{
    runStore(s, calefaccion(), throughStore);
}
void BM_CalefaccionRawSqlite(benchmark::State& s)
{
    runStore(s, calefaccion(), rawSqlite);
}
BENCHMARK(BM_CalefaccionThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalefaccionRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&calefaccion()});
}
