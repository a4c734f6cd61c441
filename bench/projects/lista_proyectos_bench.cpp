// The project list's search with 5,000 ITE projects: the list query of the
// "Solar" kind and the fill of the list's rows (the window not shown, so nothing
// is painted), for the empty search (about two thirds of the projects) and for
// "puig" (one in eight of those), against the same statement with the same bound
// pattern stepped on the SQLite C API of the same connection, every cell read as
// text, in one run. Goal: the list at most 4 times the bare statement; the last
// lines printed give the ratios (thread processor time, best of alternating runs).
#include "bench/support/BenchSupport.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/ListaProyectos.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vorlu;
using bench::CountingDialogs;
using bench::readCellsAsText;
using bench::runRows;
using bench::compareRows;
using bench::runBenchmarks;
using bench::boxesShown;

namespace {

constexpr int kProjects = 5000;

struct Fixture
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    QTreeWidget* list = nullptr;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        gConexion.open(path);
        ActualizarBaseDatos(gConexion);
        setDialogService(&dialogs);
        const char* const noms[] = {"ANNA", "JORDI", "MONTSERRAT", "JOAN", "NÚRIA", "PERE", "MERCÈ", "XAVIER"};
        const char* const cognoms[] = {"PUIG",  "VIDAL", "FERRER", "SOLER", "ROCA", "SERRA",
                                       "CASAS", "MARTÍ", "FONT",   "PUJOL", "VILÀ", "BOSCH",
                                       "RIERA", "COMAS", "CORTÈS", "SALA"};
        gConexion.BeginTrans();
        for (int i = 1; i <= kProjects; ++i) {
            const QString cliente = QString::fromUtf8(noms[i % 8]) + QLatin1Char(' ') +
                                    QString::fromUtf8(cognoms[i * 7 % 16]) + QLatin1Char(' ') +
                                    QString::fromUtf8(cognoms[i % 16]);
            gConexion.execute(QStringLiteral("INSERT INTO RiteES (IdProyecto, Cliente, Direccion, Num, Piso, "
                                             "Puerta, Poblacion) VALUES (?, ?, 'de la Riera', ?, '2', '1a', "
                                             "'GIRONA')"),
                              {i, cliente, QString::number(i % 120)});
            gConexion.execute(QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, ?)"),
                              {i, i % 3 != 0});
        }
        gConexion.CommitTrans();
        list = new QTreeWidget;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The list's query and fill, as a search runs them.
int throughList(const QString& text)
{
    QTreeWidget* list = fixture().list;
    frmListaProyectos::CargarListView(gConexion, ConsultaListaProyectos(tipus::ITE, text, true), list);
    return list->topLevelItemCount();
}

// The same statement and pattern, each cell read as text.
int bareStatement(const QString& text)
{
    const auto q = ConsultaListaProyectos(tipus::ITE, text, true);
    return readCellsAsText(gConexion.handle(), q.sql, q.params);
}

const QString kTots;
const QString kPuig = QStringLiteral("puig");

void run(benchmark::State& state, int (*work)(const QString&), const QString& text)
{
    fixture();
    runRows(state, work, text);
}

void BM_ListEveryProject(benchmark::State& s)
{
    run(s, throughList, kTots);
}
void BM_BareEveryProject(benchmark::State& s)
{
    run(s, bareStatement, kTots);
}
void BM_ListSearchPuig(benchmark::State& s)
{
    run(s, throughList, kPuig);
}
void BM_BareSearchPuig(benchmark::State& s)
{
    run(s, bareStatement, kPuig);
}
BENCHMARK(BM_ListEveryProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEveryProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSearchPuig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSearchPuig)->Unit(benchmark::kMillisecond);

void compare(const char* name, const QString& text)
{
    compareRows(name, "list", throughList, "bare statement", bareStatement, text, 4);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!runBenchmarks(argc, argv))
        return 1;
    compare("every project", kTots);
    compare("search \"puig\"", kPuig);
    return boxesShown(fixture().dialogs, "the list");
}
