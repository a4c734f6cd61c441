// One full recalculation of the air-conditioning load model with every page
// filled, alternating two locations, against the same lookups as bare prepared
// statements on the SQLite C API plus the same arithmetic on doubles. Both run
// on the program's upgraded database seeded with two locations' reference rows.
// Goal: the model at most 8 times the raw work (it recomputes the totals after
// every write, by design); the last lines printed give the ratio (thread
// processor time, best of alternating runs) and the handlers and lookups a
// recalculation runs.
#include "bench/support/BenchSupport.h"
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"
#include "platform/error/ErrorScope.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;
using namespace vorlu::calc::camp;
using bench::CountingDialogs;
using bench::cpuMilliseconds;

namespace {

// Seeds two locations' reference rows, fills one air-conditioning load model and then recalculates
// it repeatedly, taking the locations in turn. The model reaches the database through a wrapper
// that counts its lookups, while the raw side runs prepared statements on the same connection and
// sums on doubles. Both sides share one fixture, which must exist before any timing starts. The
// seeded keys, the filled fields and the constants of the raw sums describe the same case, so they
// have to change together. After the timed comparison, main runs one more recalculation to report
// how many handlers and lookups it takes.
constexpr int kRecalculs = 200;

// The position in this list is part of the data: seed derives its values from it, and the raw side
// reads row i under entry i.
const char* const kOrientacions[] = {"N", "S", "E", "O", "NO", "SO", "NE"};

struct Lloc
{
    qint16 id;
    double etDiaria;
    const char* zona;
};
// These repeat the ids, daily ranges and zones that seed inserts. They are written straight into
// the model, so a value without seeded rows, such as a range other than 10 or 14, would make the
// correction lookup miss.
const std::array<Lloc, 2> kLlocs{{{1, 10, "B3"}, {2, 14, "D3"}}};

void exec(sqlite3* db, const QString& sql)
{
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// Reference rows of both locations for every key the filled model looks up.
void seed(sqlite3* db)
{
    // One transaction around all the inserts spares a separate commit for each row.
    exec(db, "BEGIN");
    exec(db, "INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (1, 'Girona'), (2, 'Lleida')");
    exec(db, "INSERT INTO Temperaturas (IdUbicacion, ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano) "
             "VALUES (1, 30, 10, 'B3', 40), (2, 35, 14, 'D3', 30)");
    // Each key gets its own value, so different rows give different terms. East (o = 2) at hour 15
    // gets radiation 100 + 20 + 15 = 135 and a wall DTE of 2.5 + 2 + 3.75 = 8.25.
    for (int o = 0; o < 7; ++o)
        for (int hora = 12; hora <= 16; ++hora) {
            exec(db, QStringLiteral("INSERT INTO RSolarVidrio VALUES (7, '%1', %2, %3)")
                         .arg(kOrientacions[o]).arg(hora).arg(100 + 10 * o + hora));
            exec(db, QStringLiteral("INSERT INTO DTEMuros VALUES ('%1', 300, %2, %3)")
                         .arg(kOrientacions[o]).arg(hora).arg(2.5 + o + hora / 4.0));
        }
    for (int hora = 12; hora <= 16; ++hora)
        exec(db, QStringLiteral("INSERT INTO DTETechos VALUES ('Sol', 200, %1, %2)").arg(hora).arg(hora + 0.3));
    // The second zone is 0.15 above the first, so changing location changes the result: enclosure
    // 3 gets 1.2 in B3 and 1.35 in D3.
    for (int c = 1; c <= 5; ++c) {
        exec(db, QStringLiteral("INSERT INTO Transmitancias VALUES (%1, 'B3', %2)").arg(c).arg(0.4 * c));
        exec(db, QStringLiteral("INSERT INTO Transmitancias VALUES (%1, 'D3', %2)").arg(c).arg(0.4 * c + 0.15));
    }
    // The differences are whole numbers from 0 to 40, and a lookup by equality finds nothing
    // between them. In the first insert one arg call fills both uses of %1, so each difference
    // gets a row for both daily ranges.
    for (int dif = 0; dif <= 40; ++dif) {
        exec(db, QStringLiteral("INSERT INTO CorreccionDTE VALUES (10, %1, 0.05), (14, %1, 0.1)").arg(dif));
        for (int tipus = 1; tipus <= 5; ++tipus)
            exec(db, QStringLiteral("INSERT INTO Ganancias VALUES (%1, 1, %2, %3)").arg(tipus).arg(dif).arg(0.1 * dif + tipus));
    }
    for (int t : {0, 21, 22, 23, 24, 25})
        for (int a = 1; a <= 10; ++a)
            exec(db, QStringLiteral("INSERT INTO CalorEmitido VALUES (%1, %2, %3, %4)")
                         .arg(a).arg(t).arg(50 + 3 * a + 0.5 * t).arg(30 + 4 * a - 0.5 * t));
    exec(db, "COMMIT");
}

// The lookups, counted on their way to the database.
class Comptades final : public calc::ConsultesGeneradors
{
public:
    // Only a reference is kept, so the wrapped object has to outlive this one. Each override
    // raises n before forwarding, through the comma operator, so a lookup counts whatever it
    // returns.
    explicit Comptades(calc::ConsultesGeneradors& inner) : m(inner) {}
    QStringList llistaUbicacions() override { return ++n, m.llistaUbicacions(); }
    qint16 ubicacion(const QString& a) override { return ++n, m.ubicacion(a); }
    calc::Clima temperaturas(qint16 a) override { return ++n, m.temperaturas(a); }
    double correccionTE(double a, double b) override { return ++n, m.correccionTE(a, b); }
    double rSolarVidrio(qint16 a, const QString& b, double c) override { return ++n, m.rSolarVidrio(a, b, c); }
    double dteMuros(const QString& a, double b, double c) override { return ++n, m.dteMuros(a, b, c); }
    double dteTechos(const QString& a, double b, double c) override { return ++n, m.dteTechos(a, b, c); }
    double transmitancia(qint16 a, const QString& b) override { return ++n, m.transmitancia(a, b); }
    double correccionDTE(double a, double b) override { return ++n, m.correccionDTE(a, b); }
    double ganancia(qint16 a, qint16 b, double c) override { return ++n, m.ganancia(a, b, c); }
    std::optional<double> calorEmitido(qint16 a, double b, bool c) override
    {
        return ++n, m.calorEmitido(a, b, c);
    }
    quint64 n = 0;

private:
    calc::ConsultesGeneradors& m;
};

// Members are destroyed in reverse order: the model goes before the lookups it refers to, those
// before the connection, and the connection before the directory that holds its file.
struct Fixture
{
    QTemporaryDir dir;
    db::Connection cn;
    CountingDialogs dialogs;
    std::unique_ptr<calc::ConsultesGeneradorsSql> sql;
    std::unique_ptr<Comptades> consultes;
    std::unique_ptr<calc::ModelGeneradors> model;
    // Counts the location changes across calls. Because kRecalculs is even, each throughModel call
    // starts at the first location again, as rawSqlite does.
    int torn = 0;

    // The order matters: the database is created and upgraded before seeding, and the rows are
    // there before fill picks from the lists.
    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        cn.open(path);
        ActualizarBaseDatos(cn);
        seed(cn.handle());
        setDialogService(&dialogs);
        sql = std::make_unique<calc::ConsultesGeneradorsSql>(cn);
        consultes = std::make_unique<Comptades>(*sql);
        model = std::make_unique<calc::ModelGeneradors>(*consultes);
        fill();
    }

    void escriu(int id, const char* text) { model->setText(id, QString::fromUtf8(text)); }
    void tria(int id, int item) { model->triaItem(id, item); }

    // Something on every page, as a user fills them.
    void fill()
    {
        ErrorScope scope;
        // The lists must be loaded first, because the selections below are made by item index.
        model->carregaLlistes();
        tria(cboUbicacio, 0);
        tria(cboMes, 6);
        tria(cboHSolar, 3);
        tria(cboIDA, 2);
        escriu(txtPersones, "20");
        tria(cboTInterior, 2);
        tria(cboHRInt, 2);
        // Each row's control id is the first row's id plus i. The raw side writes the numbers of
        // rows, transmission lines and groups as 7, 5 and 4, so those loops must follow any change
        // to these constants.
        for (int i = 0; i < kFiles; ++i) {
            tria(cboRSTVidre + i, i);
            escriu(txtRSSupF + i, "2,5");
            tria(cboRTDEPa + i, 1);
            escriu(txtRTSupPa + i, "12");
            escriu(txtRTSupPo + i, "2");
        }
        escriu(txtRSSupC, "1,5");
        tria(cboRTDES, 2);
        escriu(txtRTSupS, "80");
        for (int f = 0; f < kTransmissio; ++f) {
            tria(cboTVidre + f, 0);
            escriu(txtTRSup + f, "15");
        }
        for (int g = 0; g < kGrups; ++g) {
            tria(cboCIPer + g, g + 2);
            escriu(txtCIPersones + g, "5");
        }
        escriu(txtCILlums, "1200");
        escriu(txtCIForca, "2");
    }

    // The next location's climate, as the location's lookup leaves it.
    const Lloc& alterna()
    {
        // Writing the three members directly leaves the location's own lookup out of the measured
        // work; only the recalculation that follows is compared.
        const Lloc& l = kLlocs[size_t(torn++ % 2)];
        model->mIdUbicacion = l.id;
        model->mETDiaria = l.etDiaria;
        model->mZonaClimatica = QString::fromLatin1(l.zona);
        return l;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void throughModel()
{
    Fixture& f = fixture();
    for (int n = 0; n < kRecalculs; ++n) {
        f.alterna();
        f.model->Recalcular_Valors();
    }
}

// The same lookups on kept statements, and the same sums on doubles.
struct Raw
{
    // The null start values let the destructor run even if a prepare yields no statement, since
    // finalizing a null pointer does nothing.
    sqlite3_stmt* radiacio = nullptr;
    sqlite3_stmt* dteParet = nullptr;
    sqlite3_stmt* dteSostre = nullptr;
    sqlite3_stmt* transmitancia = nullptr;
    sqlite3_stmt* correccio = nullptr;
    sqlite3_stmt* guany = nullptr;
    sqlite3_stmt* calor = nullptr;

    explicit Raw(sqlite3* db)
    {
        sqlite3_prepare_v2(db, "SELECT Radiacion FROM RSolarVidrio WHERE Mes = ? AND Orientacion = ? AND HoraSolar = ?", -1, &radiacio, nullptr);
        sqlite3_prepare_v2(db, "SELECT DTE FROM DTEMuros WHERE Orientacion = ? AND DE = ? AND HoraSolar = ?", -1, &dteParet, nullptr);
        sqlite3_prepare_v2(db, "SELECT DTE FROM DTETechos WHERE Tipo = ? AND DE = ? AND HoraSolar = ?", -1, &dteSostre, nullptr);
        sqlite3_prepare_v2(db, "SELECT Transmitancia FROM Transmitancias WHERE Cerramiento = ? AND ZonaClimatica = ?", -1, &transmitancia, nullptr);
        sqlite3_prepare_v2(db, "SELECT Correccion FROM CorreccionDTE WHERE ETDiaria = ? AND DifTemp = ?", -1, &correccio, nullptr);
        sqlite3_prepare_v2(db, "SELECT Ganancia FROM Ganancias WHERE Tipo = ? AND IdMaterial = ? AND DTE = ?", -1, &guany, nullptr);
        sqlite3_prepare_v2(db, "SELECT CSensible, CLatente FROM CalorEmitido WHERE Actividad = ? AND TempInterior = ?", -1, &calor, nullptr);
    }
    ~Raw()
    {
        for (sqlite3_stmt* s : {radiacio, dteParet, dteSostre, transmitancia, correccio, guany, calor})
            sqlite3_finalize(s);
    }

    // Takes one column of the first row, or 0 when there is none. The value is read before the
    // reset, which ends the read and makes the statement ready to run again; bindings survive a
    // reset.
    static double first(sqlite3_stmt* s, int column = 0)
    {
        const double v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_double(s, column) : 0;
        sqlite3_reset(s);
        return v;
    }
    // Adds the location's correction to the zone's transmittance. For enclosure 1 and a difference
    // of 6, the first location gives 0.4 + 0.05 = 0.45 and the second 0.55 + 0.1 = 0.65.
    double u(int cerramiento, const Lloc& l, double dif)
    {
        sqlite3_bind_int(transmitancia, 1, cerramiento);
        sqlite3_bind_text(transmitancia, 2, l.zona, -1, SQLITE_STATIC);
        double v = first(transmitancia);
        sqlite3_bind_double(correccio, 1, l.etDiaria);
        sqlite3_bind_double(correccio, 2, dif);
        return v + first(correccio);
    }
    double heat(int activitat, double t, int column)
    {
        sqlite3_bind_int(calor, 1, activitat);
        sqlite3_bind_double(calor, 2, t);
        return first(calor, column);
    }

    // One recalculation: every lookup the model makes, and the gains and totals.
    double recalcula(const Lloc& l)
    {
        // These fixed inputs have to hit seeded keys: hour 15 lies within 12 to 16 and the
        // difference 6 within 0 to 40. The 20 people are those typed by fill.
        const double hora = 15, dif = 6, difHumitat = 4.31, persones = 20, m3h = 28.8;
        double rs = 0, rt = 0, tr = 0, ci = 0, cl = 0;
        // For the first location and N, the radiation is 115, so the glass adds 2.5 * 115 * 0.9 =
        // 258.75. The wall DTE is 6.25, so wall and door add 12 * 6.25 * 0.45 + 2 * 6.25 * 1.65 =
        // 54.375.
        for (int i = 0; i < 7; ++i) {
            sqlite3_bind_int(radiacio, 1, 7);
            sqlite3_bind_text(radiacio, 2, kOrientacions[i], -1, SQLITE_STATIC);
            sqlite3_bind_double(radiacio, 3, hora);
            rs += 2.5 * first(radiacio) * 0.9;
            sqlite3_bind_text(dteParet, 1, kOrientacions[i], -1, SQLITE_STATIC);
            sqlite3_bind_double(dteParet, 2, 300);
            sqlite3_bind_double(dteParet, 3, hora);
            const double dte = first(dteParet);
            rt += 12 * dte * u(1, l, dif) + 2 * dte * u(4, l, dif);
        }
        sqlite3_bind_text(dteSostre, 1, "Sol", -1, SQLITE_STATIC);
        sqlite3_bind_double(dteSostre, 2, 200);
        sqlite3_bind_double(dteSostre, 3, hora);
        rt += 80 * first(dteSostre) * u(3, l, dif);
        // Pairs each gain type, f + 1, with its enclosure key. Type 1 takes enclosure 4, so the
        // first location adds 15 * 1.6 * 1.65 = 39.6.
        const int cerramientos[] = {4, 1, 5, 3, 2};
        for (int f = 0; f < 5; ++f) {
            sqlite3_bind_int(guany, 1, f + 1);
            sqlite3_bind_int(guany, 2, 1);
            sqlite3_bind_double(guany, 3, dif);
            tr += 15 * first(guany) * u(cerramientos[f], l, dif);
        }
        // Groups use activities 3 to 6, the one-based form of the items g + 2 picked in fill.
        // Activity 3 at 24 degrees gives 71 sensible and 30 latent, so its five people add 355 and
        // 150.
        for (int g = 0; g < 4; ++g) {
            ci += 5 * heat(g + 3, 24, 0);
            // The latent heat is looked up twice, as in the model: when the
            // sensible group's activity is copied and by the latent list itself.
            double latent = 0;
            for (int k = 0; k < 2; ++k)
                latent = heat(g + 3, 24, 1);
            cl += 5 * latent;
        }
        // The air flow is 20 * 28.8 = 576. It enters each sum twice, once in full and once at 30
        // percent: the sensible part is 576 * 6 * 0.29 = 1002.24 plus 300.67.
        const double aire = persones * m3h;
        ci += rs + rt + tr + 1200 * 0.86 + 2 * 860 + aire * dif * 0.29 + aire * dif * 0.3 * 0.29;
        cl += aire * difHumitat * 0.72 + aire * difHumitat * 0.3 * 0.72;
        const double total = ci * 1.04 + cl * 1.04;
        return total / 860;
    }
};

// The statements are prepared and finalized inside the measured call, so their cost is spread over
// its 200 recalculations.
void rawSqlite()
{
    Fixture& f = fixture();
    Raw raw(f.cn.handle());
    double sink = 0;
    for (int n = 0; n < kRecalculs; ++n)
        sink += raw.recalcula(kLlocs[size_t(n % 2)]);
    benchmark::DoNotOptimize(sink);
}

// Counting items per recalculation rather than per batch keeps the reported rate independent of
// kRecalculs.
void BM_RecalcularValors(benchmark::State& state)
{
    for (auto _ : state)
        throughModel();
    state.SetItemsProcessed(state.iterations() * kRecalculs);
}
void BM_RawSqlite(benchmark::State& state)
{
    for (auto _ : state)
        rawSqlite();
    state.SetItemsProcessed(state.iterations() * kRecalculs);
}
BENCHMARK(BM_RecalcularValors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond);

double milliseconds(void (*work)())
{
    const double start = cpuMilliseconds();
    work();
    return cpuMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    fixture(); // seeded and filled before anything is timed
    if (!bench::runBenchmarks(argc, argv))
        return 1;

    Fixture& f = fixture();
    // The first function is the one reported as ours and the second the baseline, so swapping them
    // would invert the ratio.
    const bench::BestTimes best =
        bench::bestOfAlternating(5, [] { return milliseconds(throughModel); }, [] { return milliseconds(rawSqlite); });
    // Both counters run on from the fixture's setup and the timed runs, so they are noted here and
    // subtracted after one more recalculation.
    const quint64 handlers = f.model->handlersExecutats();
    const quint64 lookups = f.consultes->n;
    f.alterna();
    f.model->Recalcular_Valors();
    std::printf("one recalculation runs %llu handlers and %llu lookups\n",
                static_cast<unsigned long long>(f.model->handlersExecutats() - handlers),
                static_cast<unsigned long long>(f.consultes->n - lookups));
    std::printf("model %.1f ms, raw %.1f ms for %d recalculations, ratio %.2f (goal <= 8)\n", best.ours,
                best.baseline, kRecalculs, best.ratio());
    return bench::boxesShown(f.dialogs, "the model");
}
