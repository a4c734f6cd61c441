// The client register's search with 10,000 clients: the search box's change runs
// the grid query and fills the register's grid (every client for the empty text,
// about one in sixteen for "puig"), against the same query stepped on the SQLite
// C API with every cell read as text, in one run on the same database file.
// Goal: the register at most 3 times the raw query; the last lines printed give
// the ratios (thread processor time, best of alternating runs).
#include "bench/support/BenchSupport.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "masterdata/Clientes.h"
#include "masterdata/gui/frmClientes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;
using bench::CountingDialogs;
using bench::readCellsAsText;
using bench::runRows;
using bench::compareRows;
using bench::runBenchmarks;
using bench::boxesShown;

namespace {

constexpr int kClients = 10000;

struct Fixture
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    sqlite3* raw = nullptr;
    frmClientes* window = nullptr;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        gConexion.open(path);
        ActualizarBaseDatos(gConexion);
        setDialogService(&dialogs);
        const char* const noms[] = {"ANNA",  "JORDI", "MONTSERRAT", "JOAN",
                                    "NÚRIA", "PERE",  "MERCÈ",      "XAVIER"};
        const char* const cognoms[] = {"PUIG",  "VIDAL", "FERRER", "SOLER", "ROCA", "SERRA",
                                       "CASAS", "MARTÍ", "FONT",   "PUJOL", "VILÀ", "BOSCH",
                                       "RIERA", "COMAS", "CORTÈS", "SALA"};
        gConexion.BeginTrans();
        for (int i = 1; i <= kClients; ++i) {
            const QString titular = QString::fromUtf8(noms[i % 8]) + QLatin1Char(' ') +
                                    QString::fromUtf8(cognoms[i * 7 % 16]) + QLatin1Char(' ') +
                                    QString::fromUtf8(cognoms[i % 16]);
            gConexion.execute(
                QStringLiteral(
                    "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, "
                    "puerta, poblacion, codigopostal, provincia, telefono, fax, movil) VALUES "
                    "(?, ?, ?, 'Carrer', 'de la Riera', ?, '2', '1a', 'GIRONA', '17001', 'GIRONA', "
                    "?, '', '')"),
                {i, titular, QString::number(10000000 + i * 7919), QString::number(i % 120),
                 QString::number(972000000 + i)});
        }
        gConexion.CommitTrans();
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        window = new frmClientes;
        window->Form_Load();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The register's search, as a change of its search box runs it.
int throughRegister(const QString& text)
{
    frmClientes* w = fixture().window;
    {
        const QSignalBlocker quiet(w->txtBusqueda);
        w->txtBusqueda->setText(text);
    }
    w->txtBusqueda_Change();
    return w->MSHFlexGrid1->rowCount() - 1;
}

// The same query and parameters, each cell read as text.
int rawSqlite(const QString& text)
{
    const auto q = ConsultaBusqueda(text);
    return readCellsAsText(fixture().raw, q.sql, q.params);
}

const QString kTodos;
const QString kPuig = QStringLiteral("puig");

void run(benchmark::State& state, int (*work)(const QString&), const QString& text)
{
    fixture();
    runRows(state, work, text);
}

void BM_RegisterEveryClient(benchmark::State& s)
{
    run(s, throughRegister, kTodos);
}
void BM_RawEveryClient(benchmark::State& s)
{
    run(s, rawSqlite, kTodos);
}
void BM_RegisterSearchPuig(benchmark::State& s)
{
    run(s, throughRegister, kPuig);
}
void BM_RawSearchPuig(benchmark::State& s)
{
    run(s, rawSqlite, kPuig);
}
BENCHMARK(BM_RegisterEveryClient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawEveryClient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterSearchPuig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSearchPuig)->Unit(benchmark::kMillisecond);

void compare(const char* name, const QString& text)
{
    compareRows(name, "register (rows in the grid)", throughRegister, "raw query", rawSqlite, text, 3);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!runBenchmarks(argc, argv))
        return 1;
    compare("every client", kTodos);
    compare("search \"puig\"", kPuig);
    return boxesShown(fixture().dialogs, "the register");
}
