// Saving and loading 1,000 petroleum-products certificates through the store
// (one transaction per certificate, as the hub saves), against the same row
// written and read by one prepared statement, reused, on the SQLite C API. Both
// run on the program's upgraded database. Goal: the store at most 3 times the
// raw work; the last line printed gives the ratio (thread processor time, best of
// alternating runs).
#include "bench/support/StoreBench.h"
#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/TablaPetroleos.h"

using namespace vorlu;
using namespace vorlu::bench;

namespace {

const StoreFormat& petroleos()
{
    static PetroRecords r = registrosPetroleos();
    static const StoreFormat f{
        "Petroleos", {benchTable(tablaPetroleos())}, &r, &GrabarProyectoPetroleos, &CargarProyectoPetroleos};
    return f;
}

void BM_PetroleosThroughStore(benchmark::State& s)
{
    runStore(s, petroleos(), throughStore);
}
void BM_PetroleosRawSqlite(benchmark::State& s)
{
    runStore(s, petroleos(), rawSqlite);
}
BENCHMARK(BM_PetroleosThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetroleosRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&petroleos()});
}
