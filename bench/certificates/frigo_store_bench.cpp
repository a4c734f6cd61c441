// Saving and loading 1,000 refrigeration certificates of three systems through
// the store (one transaction per certificate, as the hub saves; the load of the
// Frigo row and of each system's row), against the same rows written and read by
// prepared statements, reused, on the SQLite C API. Both run on the program's
// upgraded database. Goal: the store at most 3 times the raw work; the last line
// printed gives the ratio (thread processor time, best of alternating runs).
#include "bench/support/StoreBench.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/TablasFrigo.h"

#include <array>

using namespace vorlu;
using namespace vorlu::bench;

namespace {

// The three systems' rows, as the raw side binds them; the store saves them
// from gFrigo, where the fill puts them.
std::array<SistemaFrigo, kSistemesFrigo> sistemes;

// Each system with data, under its name.
void posarSistemes()
{
    for (int k = 0; k < kSistemesFrigo; ++k) {
        posarSistemaFrigo(gFrigo, k, sistemes[k]);
        nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        ambDadesSistemaFrigo(gFrigo, k) = -1;
    }
}

// Certificate n's systems take three ids of their own.
void idsSistemes(int n)
{
    for (int k = 0; k < kSistemesFrigo; ++k) {
        const qint32 id = 3 * (n - 1) + 1 + k;
        idSistemaFrigo(gFrigo, k) = id;
        sistemes[k].Id = id;
    }
}

std::vector<BenchRow> filesSistemes()
{
    std::vector<BenchRow> rows;
    for (int k = 0; k < kSistemesFrigo; ++k)
        rows.push_back({&sistemes[k], {nomSistemaFrigo(k)}});
    return rows;
}

const StoreFormat& frigo()
{
    static FrigoRecords r = registrosFrigo();
    static const StoreFormat f{
        "Frigo",
        {benchTable(tablaFrigo()),
         benchTable(tablaFrigoProves(), {QStringLiteral("IdProyectoF"), QStringLiteral("Nom_SF")},
                    filesSistemes())},
        &r,
        &GrabarProyectoFrigo,
        &CargarProyectoFrigo,
        {},
        &idsSistemes,
        &posarSistemes};
    return f;
}

void BM_FrigoThroughStore(benchmark::State& s)
{
    runStore(s, frigo(), throughStore);
}
void BM_FrigoRawSqlite(benchmark::State& s)
{
    runStore(s, frigo(), rawSqlite);
}
BENCHMARK(BM_FrigoThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrigoRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return storeBenchMain(argc, argv, {&frigo()});
}
