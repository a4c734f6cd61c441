/*
 * Times the report engine's PDF export against a plain QPdfWriter drawing the same text in the
 * same faces. The fixture first saves every group's projects in a temporary database and loads
 * each document once, untimed, to keep its text and fonts. The timed run then goes through
 * projects and documents, engine first and bare writer second, each adding a sample to a vector
 * indexed by document. The summary turns these into medians and adds them up per group.
 */
#include "bench/reports/InformesBench.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench/support/BenchSupport.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"

namespace vorlu::bench {

namespace {

constexpr int kProjects = 100;

// One entry of the flat list of documents of all groups; grupo is the index of the group it came
// from, by which the summary gathers them again.
struct Documento
{
    const VentanaInforme* ventana;
    qint16 tipo;
    std::size_t grupo;
};

// Samples are indexed by document, motor[d] and base[d]; texts and faces by project and then
// document, textos[n - 1][d], as projects count from 1.
struct Fixture
{
    QTemporaryDir dir;
    EntornoInforme entorno;
    std::vector<GrupoInformes> grupos;
    std::vector<Documento> documentos;
    // The text of each document of each project and the faces it is set in,
    // for the bare writer.
    std::vector<std::vector<QString>> textos;
    std::vector<std::vector<QList<QFont>>> caras;
    std::vector<std::vector<double>> motor;
    std::vector<std::vector<double>> base;
    int fallos = 0;

    explicit Fixture(std::vector<GrupoInformes> g) : grupos(std::move(g))
    {
        const QString bd = dir.filePath(QStringLiteral("vorlu.mdb"));
        if (!createBaseDatabase(bd) || !gConexion.open(bd))
            std::abort();
        ActualizarBaseDatos(gConexion);
        // All projects of a group are saved, in ascending order, before the next group starts.
        // Callbacks may fill the shared global records only at n = 1 and reuse them up to 100, so
        // swapping the loops would mix the groups' data.
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            for (int n = 1; n <= kProjects; ++n)
                grupos[i].guardar(gConexion, n);
            for (const DocumentoBench& d : grupos[i].documentos) {
                const VentanaInforme* v = ventanaInforme(QLatin1String(d.ventana));
                if (!v)
                    std::abort();
                documentos.push_back({v, d.tipo, i});
            }
        }
        entorno.cadenaConexion = bd;
        entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
        motor.resize(documentos.size());
        base.resize(documentos.size());
        textos.resize(kProjects);
        caras.resize(kProjects);
        for (int n = 1; n <= kProjects; ++n)
            for (const Documento& d : documentos) {
                auto doc = CargarDocumento(*d.ventana, qint16(n), d.tipo, entorno);
                // A document that fails to load still gets an empty entry, which keeps the indices
                // in step with documentos.
                textos[n - 1].push_back(doc ? doc->textoPlano() : QString());
                caras[n - 1].push_back(doc ? doc->fuentes() : QList<QFont>());
            }
    }
    // Both ways write to this path, so a document's file is replaced at each export and the folder
    // does not grow with the projects.
    QString ruta(std::size_t d) const { return dir.filePath(QStringLiteral("doc%1.pdf").arg(d)); }
};

// Holds fonts, so it is created after QGuiApplication and released before that goes.
std::unique_ptr<Fixture> gFixture;

// The engine: load and export, one PDF per document.
void exportarMotor(Fixture& f, int n, std::size_t d)
{
    ErrorScope scope;
    const Documento& doc = f.documentos[d];
    const double t0 = cpuMilliseconds();
    auto documento = CargarDocumento(*doc.ventana, qint16(n), doc.tipo, f.entorno);
    // A failed load skips the writing and counts once; its time is recorded all the same.
    if (!documento || !EscribirPDF(*documento, f.ruta(d), doc.ventana->titulo))
        ++f.fallos;
    f.motor[d].push_back(cpuMilliseconds() - t0);
}

// The bare writer: the same text, a line at a time, each line in the next of
// the faces the document is set in, so it embeds the same faces.
void exportarBase(Fixture& f, int n, std::size_t d)
{
    const double t0 = cpuMilliseconds();
    QPdfWriter pdf(f.ruta(d));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p(&pdf);
    // A copy, so that setting the size below leaves the fixture's faces as they were.
    QList<QFont> caras = f.caras[n - 1][d];
    // The index below is taken modulo the number of faces, which therefore must not be zero.
    if (caras.isEmpty())
        caras.append(QFont(QStringLiteral("Liberation Sans")));
    for (QFont& c : caras)
        c.setPointSize(8);
    // A line step of 11 points in device units: at 1200 dpi, 1200 * 11 / 72 = 183.3.
    const double linea = pdf.resolution() * 11.0 / 72.0;
    double y = linea;
    qsizetype cara = 0;
    for (const QString& l : f.textos[n - 1][d].split(QLatin1Char('\n'))) {
        p.setFont(caras[cara++ % caras.size()]);
        p.drawText(QPointF(0, y), l);
        y += linea;
        if (y > pdf.height()) {
            pdf.newPage();
            y = linea;
        }
    }
    // Ending the painter completes the PDF, so it belongs inside the timed part.
    p.end();
    f.base[d].push_back(cpuMilliseconds() - t0);
}

// Both ways, document by document, so a busy machine weighs on both alike.
void motorYBase(benchmark::State& state)
{
    Fixture& f = *gFixture;
    for (auto _ : state)
        for (int n = 1; n <= kProjects; ++n)
            for (std::size_t d = 0; d < f.documentos.size(); ++d) {
                exportarMotor(f, n, d);
                exportarBase(f, n, d);
            }
    state.SetItemsProcessed(state.iterations() * kProjects * qint64(f.documentos.size()));
}

// Sorts its own copy. An even count averages the two middle values: 1, 2, 3, 4 gives 2.5.
double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int informesBenchMain(int argc, char** argv, std::vector<GrupoInformes> grupos)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    gFixture = std::make_unique<Fixture>(std::move(grupos));
    benchmark::RegisterBenchmark("BM_MotorYBase", motorYBase)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Fixture& f = *gFixture;
    for (std::size_t g = 0; g < f.grupos.size(); ++g) {
        double motor = 0;
        double base = 0;
        int n = 0;
        for (std::size_t d = 0; d < f.documentos.size(); ++d) {
            if (f.documentos[d].grupo != g)
                continue;
            const double m = mediana(f.motor[d]);
            const double b = mediana(f.base[d]);
            // The group's figure is the sum of its documents' medians: 10, 20 and 30 ms give 60 ms
            // for a project.
            motor += m;
            base += b;
            ++n;
            std::printf("%s: median per document engine %.2f ms, bare QPdfWriter %.2f ms, ratio %.2f\n",
                        qPrintable(f.documentos[d].ventana->nombre), m, b, b > 0 ? m / b : 0.0);
        }
        std::printf("%s, %d document(s) of a project: engine %.2f ms, bare QPdfWriter %.2f ms, ratio %.2f "
                    "(goal <= 3)\n",
                    f.grupos[g].nombre, n, motor, base, base > 0 ? motor / base : 0.0);
    }
    // Read before the reset, which destroys the fixture that f refers to.
    const int fallos = f.fallos;
    gFixture.reset();
    if (fallos) {
        std::printf("%d documents failed\n", fallos);
        return 1;
    }
    return 0;
}

} // namespace vorlu::bench
