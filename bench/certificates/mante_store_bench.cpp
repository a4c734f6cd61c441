// Saving and loading 1,000 maintenance certificates through the store (one
// transaction per certificate, as the hub saves; the three loaders in their
// order), against the same rows written and read by one prepared statement per
// table, reused, on the SQLite C API. Both run on the program's upgraded
// database. Goal: the store at most 3 times the raw work; the last line printed
// gives the ratio (thread processor time, best of alternating runs).
#include "bench/support/StoreBench.h"
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/TablasMante.h"

using namespace vorlu;
using namespace vorlu::bench;

namespace {

const StoreFormat& mante()
{
    static ManteRecords r = registrosMante();
    static const StoreFormat f{"Mante",
                               {benchTable(tablaMante()), benchTable(tablaMante2()), benchTable(tablaMante3())},
                               &r,
                               &GrabarCertificadoMante,
                               &CargarCertificadoMante};
    return f;
}

void BM_ManteThroughStore(benchmark::State& s)
{
    runStore(s, mante(), throughStore);
}
void BM_ManteRawSqlite(benchmark::State& s)
{
    runStore(s, mante(), rawSqlite);
}
BENCHMARK(BM_ManteThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManteRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&mante()});
}
