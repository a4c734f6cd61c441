// 1,000 location changes of the solar hot-water calculation (the period data,
// the radiation on the collector plane, the f-chart chain) on the full base
// database: through our lookups and recordset layer, and with the two lookups as
// statements prepared once straight on SQLite plus the same arithmetic. Both in
// one run; the ratio is printed at the end. Goal: at most 3.

#include "bench/support/BenchSupport.h"
#include "calc/solar_heating/FChartACS.h"
#include "database/BaseDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextCompare.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;

namespace {

// Times the same July calculation along two routes that share one temporary database. The layered
// route looks up each location's climate and radiation, rounds the radiation to two decimals and
// runs the chain on text inputs, while the raw route steps two prepared statements and works on
// doubles. The raw constants are the text inputs already multiplied out, so a change to the inputs
// on one side has to be made on the other for the ratio to mean anything. The reporter must have
// collected both runs before main prints their ratio.
constexpr int kCanvis = 1000;

// Both statics are built on the first call, so the database is written once and later calls get
// the same path. Keeping the directory object static keeps the file on disk until the program
// ends.
const QString& baseFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("vorlu.mdb"));
        if (!createBaseDatabase(p))
            std::fprintf(stderr, "cannot write the base database\n");
        return p;
    }();
    return path;
}

// The 60 Spanish locations, each change the next one.
QStringList ubicacions()
{
    db::Connection cn;
    cn.open(baseFile());
    QStringList out;
    db::Recordset rs = cn.openRecordset(QStringLiteral("SELECT Ubicacion FROM Ubicaciones WHERE Id <= 60 ORDER BY Id"));
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append(rs.asString("Ubicacion"));
    return out;
}

// These inputs reappear as products in the raw chain: 10 units at 30 each give its 300, and 2
// collectors of 2 each give its 4. Decimals are typed with a comma, so "0,78" here is 0.78 there.
EntradaACS sistema(qint16 dies, const DadesPeriode& d, double radiacio)
{
    EntradaACS e;
    e.dies = dies;
    e.tempAiguaFreda = d.tempAiguaFreda;
    e.radiacioMensual = dies * radiacio;
    e.unitats = "10";
    e.consum = "30";
    e.tempACS = "50";
    e.tempAmbient = d.tempAmbient;
    e.acumSolar = "200";
    e.captadors = "2";
    e.superficie = "2";
    e.factorGuany = "0,78";
    e.factorEficiencia = "4,53";
    return e;
}

void BM_ThroughLayer(benchmark::State& state)
{
    bench::CountingDialogs dialogs;
    setDialogService(&dialogs);
    db::Connection cn;
    cn.open(baseFile());
    const QStringList noms = ubicacions();
    const PeriodeACS* p = periodeACS(QStringLiteral("Juliol"));
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCanvis; ++i) {
            const DadesPeriode d = Calcul_DadesPeriode(cn, noms.at(i % noms.size()), p->periode);
            const double r = Calcul_RadiacioMes(cn, d.idUbicacion, "0", "45", p->periode, 0).value_or(0);
            // The radiation goes through its two-decimal text and back, so the chain works on the
            // rounded figure: 6.9444 becomes 6.94. The raw side rounds to match.
            const double mostrada = vb::parseNumber(vb::Format(r, "##,##0.00")).value_or(0);
            sum += Recalcular(sistema(p->dies, d, mostrada)).resultat.fraccio;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["boxes"] = dialogs.boxes;
    // The dialog counter is a local of this function, so the service must let go of it before it
    // is destroyed.
    setDialogService(nullptr);
}

void BM_PreparedSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(baseFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite resolves functions and collations while preparing a statement, so this registration
    // has to come before the two prepares.
    db::registerTextFunctions(db);
    sqlite3_stmt* lloc = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT u.Id, t.TM_Julio, t.AF_Julio FROM Ubicaciones u LEFT JOIN Temperaturas t "
                       "ON t.IdUbicacion = u.Id WHERE u.Ubicacion = ?",
                       -1, &lloc, nullptr);
    sqlite3_stmt* rad = nullptr;
    sqlite3_prepare_v2(db, "SELECT Julio FROM RadiacionSolar WHERE IdUbicacion = ? AND Orientacion = 0 AND Inclinacion = 45",
                       -1, &rad, nullptr);
    std::vector<QByteArray> noms;
    for (const QString& n : ubicacions())
        noms.push_back(n.toUtf8());
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCanvis; ++i) {
            const QByteArray& nom = noms[std::size_t(i) % noms.size()];
            // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which works
            // because noms outlives the statement's use.
            sqlite3_bind_text(lloc, 1, nom.constData(), int(nom.size()), SQLITE_STATIC);
            // The zeros stand when the location has no row. The id found here is the key of the
            // radiation lookup below.
            int id = 0;
            double ta = 0;
            double af = 0;
            if (sqlite3_step(lloc) == SQLITE_ROW) {
                id = sqlite3_column_int(lloc, 0);
                ta = sqlite3_column_double(lloc, 1);
                af = sqlite3_column_double(lloc, 2);
            }
            sqlite3_reset(lloc);
            sqlite3_bind_int(rad, 1, id);
            double r = 0;
            if (sqlite3_step(rad) == SQLITE_ROW)
                r = std::round(sqlite3_column_double(rad, 0) / 3.6 * 100) / 100;
            sqlite3_reset(rad);
            // The same chain on doubles.
            const double dies = 31;
            // With af 15, ta 24 and r 6.94, demanda is 35 * 300 / 860 * 31, about 378.5. That
            // gives d1 about 1.62, d2 about 2.73 and a fraction f of about 0.95.
            const double demanda = (50 - af) * 300 / 860 * dies;
            const double d1 = 0.78 * 4 * 0.96 * 0.95 * dies * r / demanda;
            const double k1 = std::pow(200.0 / 300.0, -0.25);
            const double k2 = (50 * 1.18 + 11.6 + af * 3.86 - ta * 2.32) / (100 - ta);
            const double d2 = (100 - ta) * (4.53 * 4 * 0.95 / 1000) * 24 * dies * k1 * k2 / demanda;
            const double f = 1.029 * d1 - 0.065 * d2 - 0.245 * d1 * d1 + 0.0018 * d2 * d2 + 0.0215 * d1 * d1 * d1;
            // The polynomial can leave the range of a fraction, so it is held between 0 and 1
            // before it is summed.
            sum += std::clamp(f, 0.0, 1.0);
        }
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(lloc);
    sqlite3_finalize(rad);
    sqlite3_close_v2(db);
}

BENCHMARK(BM_ThroughLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreparedSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::RatioReporter reporter;
    if (!bench::runBenchmarks(argc, argv, &reporter))
        return 1;
    bench::printRatio(reporter, "BM_ThroughLayer", "BM_PreparedSqlite",
                      "1,000 location changes: ours / prepared sqlite3", 3);
    return 0;
}
