// The project list's search with 5,000 ITE projects: the list query of the
// "Solar" kind and the fill of the list's rows (the window not shown, so nothing
// is painted), for the empty search (about two thirds of the projects) and for
// "puig" (one in eight of those), against the same statement with the same bound
// pattern stepped on the SQLite C API of the same connection, every cell read as
// text, in one run. Goal: the list at most 4 times the bare statement; the last
// lines printed give the ratios (thread processor time, best of alternating runs).
// Then typing a search into the window's box with 50,000 projects, key by key
// through "montserrat puig" and back: goal, every key within 100 ms.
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
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <vector>

using namespace vorlu;
using bench::CountingDialogs;
using bench::readCellsAsText;
using bench::runRows;
using bench::compareRows;
using bench::runBenchmarks;
using bench::boxesShown;

namespace {

constexpr int kProjects = 5000;
constexpr int kTypingProjects = 50000;
constexpr double kGoalKeyMs = 100;

// ITE projects from..to, two in three with solar collectors, their clients
// made of common names (one in eight "puig").
void afegirProjectes(int from, int to)
{
    const char* const noms[] = {"ANNA", "JORDI", "MONTSERRAT", "JOAN", "NÚRIA", "PERE", "MERCÈ", "XAVIER"};
    const char* const cognoms[] = {"PUIG", "VIDAL", "FERRER", "SOLER", "ROCA",  "SERRA", "CASAS",  "MARTÍ",
                                   "FONT", "PUJOL", "VILÀ",   "BOSCH", "RIERA", "COMAS", "CORTÈS", "SALA"};
    gConexion.BeginTrans();
    for (int i = from; i <= to; ++i) {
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
}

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
        afegirProjectes(1, kProjects);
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

// The searches a user types key by key, then takes back to the empty one.
QStringList keys()
{
    const QString typed = QStringLiteral("montserrat puig");
    QStringList texts;
    for (qsizetype n = 1; n <= typed.size(); ++n)
        texts << typed.left(n);
    for (qsizetype n = typed.size() - 1; n >= 0; --n)
        texts << typed.left(n);
    return texts;
}

// Typing into the window's search box with kTypingProjects projects: each
// key's processor time (best of three typings), the slowest and the median
// printed, and the check of the rows against the query after a pause.
void typing()
{
    afegirProjectes(kProjects + 1, kTypingProjects);
    gTipoAccion = accio::Modificar;
    gTipoCertificado = tipus::ITE;
    auto* window = new frmListaProyectos;
    const QStringList texts = keys();
    std::vector<double> best(size_t(texts.size()), 1e300);
    std::vector<int> rows(size_t(texts.size()), 0);
    for (int run = 0; run < 3; ++run)
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const double start = bench::cpuMilliseconds();
            window->txtBusqueda->setText(texts[k]);
            best[size_t(k)] = std::min(best[size_t(k)], bench::cpuMilliseconds() - start);
            rows[size_t(k)] = window->ListView1->topLevelItemCount();
        }
    size_t slowest = 0;
    for (size_t k = 0; k < best.size(); ++k)
        if (best[k] > best[slowest])
            slowest = k;
    double check = 1e300;
    for (int run = 0; run < 3; ++run) {
        const double start = bench::cpuMilliseconds();
        window->comprovarLlista();
        check = std::min(check, bench::cpuMilliseconds() - start);
    }
    std::printf("typing with %d projects: slowest key \"%s\" %.1f ms (%d rows), median key %.1f ms "
                "(goal <= %.0f ms a key); the check after a pause %.1f ms\n",
                kTypingProjects, qPrintable(texts[qsizetype(slowest)]), best[slowest], rows[slowest],
                bench::median(best), kGoalKeyMs, check);
    delete window;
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
    typing();
    return boxesShown(fixture().dialogs, "the list");
}
