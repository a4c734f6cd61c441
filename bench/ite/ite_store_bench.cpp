// Saving and loading 1,000 ITE certificates through the stores (one transaction
// per certificate, as the hub saves; the loaders in their order), against the
// same rows written and read by one prepared statement per table, reused, on the
// SQLite C API. Both run on the program's upgraded database. Goal: the stores at
// most 3 times the raw work; the last lines printed give the ratios (thread
// processor time, best of alternating runs).
#include "bench/support/StoreBench.h"
#include "ite/legacy/ProyectoRite.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/ProyectoRiteES.h"
#include "ite/store/TablasRiteES.h"

using namespace vorlu;
using namespace vorlu::bench;

namespace {

IteRecords& registres()
{
    static IteRecords r = registrosITE();
    return r;
}

const StoreFormat& currentFormat()
{
    static const StoreFormat f{
        "RiteES",
        {benchTable(tablaRiteES()), benchTable(tablaRiteES2()), benchTable(tablaRiteES3())},
        &registres(),
        &GrabarCertificadoRiteES,
        &CargarCertificadoRiteES};
    return f;
}

const StoreFormat& earlierFormat()
{
    static const StoreFormat f{"Rite",
                               {benchTable(tablaRite()), benchTable(tablaRite2())},
                               &registres(),
                               &GrabarCertificadoRite,
                               &CargarCertificadoRite};
    return f;
}

void BM_CurrentThroughStores(benchmark::State& s)
{
    runStore(s, currentFormat(), throughStore);
}
void BM_CurrentRawSqlite(benchmark::State& s)
{
    runStore(s, currentFormat(), rawSqlite);
}
void BM_EarlierThroughStores(benchmark::State& s)
{
    runStore(s, earlierFormat(), throughStore);
}
void BM_EarlierRawSqlite(benchmark::State& s)
{
    runStore(s, earlierFormat(), rawSqlite);
}
BENCHMARK(BM_CurrentThroughStores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurrentRawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EarlierThroughStores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EarlierRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&currentFormat(), &earlierFormat()});
}
