// The signed bundles of 10 ITE projects without pictures (every document exported
// and signed, the declaration's two pages merged and the merge signed, each bundle
// checked) against the same documents exported and signed by direct calls of
// their report windows, in one run. The two ways alternate; the last line gives
// the medians (thread processor time) and the ratio bundles / direct exports.
// Goal: at most 1.5.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/pdf/CertificateStore.h"
#include "projects/LotesFirmats.h"
#include "projects/PlanDocumentos.h"
#include "projects/SalidaProyectos.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/frmRpt.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/support/CertificatsProva.h"

using namespace vorlu;
using bench::CountingDialogs;
using bench::cpuMilliseconds;

namespace {

// The numbers 1 to 10 serve as project keys in the database and as the list given to both ways.
constexpr int kProjectes = 10;

// Sets up a whole program folder in a temporary directory: templates, database, projects and the
// signing globals. Each round adds one sample to both vectors, a sample covering all ten projects.
struct Fixture
{
    QTemporaryDir home;
    CountingDialogs dialogs;
    QList<qint16> numeros;
    std::vector<double> lotes;
    std::vector<double> directes;
    int fallos = 0;

    Fixture()
    {
        qputenv("VORLU_HOME", home.path().toLocal8Bit());
        QDir().mkpath(home.filePath(QStringLiteral("rpt")));
        QDir().mkpath(home.filePath(QStringLiteral("directe")));
        QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), home.filePath(QStringLiteral("Tahoma.ttf")));
        // One small page stands in for every template: a heading with the project number to fill
        // in and 30 numbered paragraphs, without pictures.
        QByteArray pagina = "<page><h2>Certificat {{NumProjecte}}</h2>";
        for (int i = 0; i < 30; ++i)
            pagina += "<p>Instal·lació tèrmica de l'edifici, apartat " + QByteArray::number(i) + ".</p>";
        pagina += "</page>";
        // Every window of the catalogue gets the page under its own template name, so whichever
        // report a bundle asks for has a file to load.
        for (const VentanaInforme& v : catalogoInformes()) {
            QFile f(home.filePath(QStringLiteral("rpt/") + v.plantilla));
            if (f.open(QIODevice::WriteOnly))
                f.write(pagina);
        }
        const QString base = home.filePath(QStringLiteral("vorlu.mdb"));
        // The order matters: the file is created, opened and upgraded before the inserts below use
        // its tables.
        createBaseDatabase(base);
        gCadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + base;
        gConexion.open(gCadenaConexion);
        ActualizarBaseDatos(gConexion);
        // Message boxes are counted from here on, and a single one makes main return 1.
        setDialogService(&dialogs);
        for (int i = 1; i <= kProjectes; ++i) {
            // Each project has a row in all three tables under the same IdProyecto.
            gConexion.execute(QStringLiteral("INSERT INTO RiteES (IdProyecto, Cliente) VALUES (?, 'CLIENT')"), {i});
            gConexion.execute(QStringLiteral("INSERT INTO RiteES2 (IdProyecto) VALUES (?)"), {i});
            gConexion.execute(QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, 1)"), {i});
            numeros.append(qint16(i));
        }
        // The signer's details are program globals, so they are set here once and not passed along
        // with the exports of either way.
        gCertIdentificador = QStringLiteral("anna");
        gCertSubjecte = QStringLiteral("Anna Puig Soler");
        gFirmaEmpresa = QStringLiteral("Instal·lacions Prova SL");
        gFirmaPoblacio = QStringLiteral("Olot");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The export step FirmarLotes is given. The plan's document decides which overload of
// ImprimirReport applies, with or without the certificate kind. The result is not used here;
// perLotes counts what FirmarLotes lists in falten.
void exportar(qint16 numero, const DocumentoPlan& d)
{
    frmRpt* w = frmRpt::instancia(d.nombre());
    if (d.conTipo)
        w->ImprimirReport(numero, tipus::ITE, 1, gCarpetaPDF);
    else
        w->ImprimirReport(numero, 1, gCarpetaPDF);
}

void perLotes(Fixture& f)
{
    PasosFirma passos;
    // The question is answered yes in code, so it needs no user.
    passos.preguntar = [] { return true; };
    passos.exportar = exportar;
    const double t0 = cpuMilliseconds();
    const int falten = int(FirmarLotes(gConexion, tipus::ITE, f.numeros, passos).falten.size());
    f.lotes.push_back(cpuMilliseconds() - t0);
    f.fallos += falten;
}

// Exports five windows for each of the ten projects, 50 documents a round, into a folder of its
// own. Nothing is merged here, so the ratio shows what the bundles add to the plain signed
// exports.
void directe(Fixture& f)
{
    const char* const finestres[] = {"frmRptRiteES", "frmRptRiteES2", "frmRptRiteES3", "frmRptResponsable",
                                     "frmRptResponsable2"};
    const QString carpeta = f.home.filePath(QStringLiteral("directe"));
    const double t0 = cpuMilliseconds();
    for (qint16 numero : f.numeros)
        for (const char* nom : finestres) {
            frmRpt* w = frmRpt::instancia(QLatin1String(nom));
            const bool ok = w->ventana().conTipo ? w->ImprimirReport(numero, tipus::ITE, 1, carpeta)
                                                 : w->ImprimirReport(numero, 1, carpeta);
            // Each failed export counts as one, in the same total as the missing files of the
            // bundles.
            f.fallos += ok ? 0 : 1;
        }
    f.directes.push_back(cpuMilliseconds() - t0);
}

void BM_LotesIDirecte(benchmark::State& state)
{
    // The first call builds the fixture, before the loop, so the setup stays out of the times.
    Fixture& f = fixture();
    for (auto _ : state) {
        perLotes(f);
        directe(f);
    }
}

// Three repetitions of one iteration give three samples for each way, and the median is the middle
// one.
BENCHMARK(BM_LotesIDirecte)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication, which picks its platform when constructed; a value the user has set
    // is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (!test::CertificatsProva::base().ok()) {
        std::printf("no test certificates: %s\n", qPrintable(test::CertificatsProva::base().error()));
        return 1;
    }
    pdf::startCertificateDatabase();
    if (!bench::runBenchmarks(argc, argv))
        return 1;

    Fixture& f = fixture();
    const double l = bench::median(f.lotes);
    const double d = bench::median(f.directes);
    // A median of 300 ms against 200 ms prints 1.50, just within the goal. The ratio is only
    // reported and does not affect the exit code.
    std::printf("Signed bundles of %d ITE projects: median %.1f ms, direct signed exports %.1f ms, ratio %.2f "
                "(goal <= 1.5)\n",
                kProjectes, l, d, d > 0 ? l / d : 0.0);
    if (f.fallos || f.dialogs.boxes) {
        std::printf("%d missing files or failed exports, %d boxes\n", f.fallos, f.dialogs.boxes);
        return 1;
    }
    return 0;
}
