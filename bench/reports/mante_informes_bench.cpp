// The six maintenance documents (certificate sheets 1 to 4, the contract's
// particular and general conditions) of 100 filled certificates, one project
// after the other, exported to PDF through the report engine (template read,
// query on its own connection, the window's extra values, filling, layout, PDF
// with embedded fonts), against the same text drawn line by line with a bare
// QPdfWriter in the same fonts. Each PDF is timed on its own (thread processor
// time), the two ways alternating; the summary gives the median per document
// and the ratio engine / bare writer, per document and for the six together.
// Goal: at most 3.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "shell/mVariables.h"
#include "tests/reports/ProyectoMante.h"

using namespace vorlu;
using bench::cpuMilliseconds;

namespace {

constexpr int kProjects = 100;
const char* const kVentanas[] = {"frmRptMante",  "frmRptMante2",      "frmRptMante3",
                                 "frmRptMante4", "frmRptManteniment", "frmRptManteniment2"};
constexpr int kDocs = 6;

struct Fixture
{
    QTemporaryDir dir;
    EntornoInforme entorno;
    // The text of each document of each project, for the bare writer.
    std::vector<std::vector<QString>> textos;
    std::vector<std::vector<double>> motor{kDocs};
    std::vector<std::vector<double>> base{kDocs};
    int fallos = 0;

    Fixture()
    {
        const QString bd = dir.filePath(QStringLiteral("vorlu.mdb"));
        if (!createBaseDatabase(bd) || !gConexion.open(bd))
            std::abort();
        ActualizarBaseDatos(gConexion);
        test::omplirProyectoMante(0);
        for (int n = 1; n <= kProjects; ++n) {
            gTitular.Cliente = QStringLiteral("Comunitat de Propietaris Rambla Nova %1").arg(n);
            test::guardarMante(gConexion, qint16(n));
        }
        entorno.cadenaConexion = bd;
        entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
        textos.resize(kProjects);
        for (int n = 1; n <= kProjects; ++n)
            for (const char* v : kVentanas) {
                auto doc = CargarDocumento(*ventanaInforme(QLatin1String(v)), qint16(n), 0, entorno);
                textos[n - 1].push_back(doc ? doc->textoPlano() : QString());
            }
    }
    QString ruta(int d) const { return dir.filePath(QStringLiteral("doc%1.pdf").arg(d)); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The engine: load and export, one PDF per document.
void exportarMotor(Fixture& f, int n, int d)
{
    ErrorScope scope;
    const VentanaInforme& v = *ventanaInforme(QLatin1String(kVentanas[d]));
    const double t0 = cpuMilliseconds();
    auto doc = CargarDocumento(v, qint16(n), 0, f.entorno);
    if (!doc || !EscribirPDF(*doc, f.ruta(d), v.titulo))
        ++f.fallos;
    f.motor[d].push_back(cpuMilliseconds() - t0);
}

// The bare writer: the same text, a line at a time, in the document's fonts.
void exportarBase(Fixture& f, int n, int d)
{
    const double t0 = cpuMilliseconds();
    QPdfWriter pdf(f.ruta(d));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p(&pdf);
    QFont texto(QStringLiteral("Liberation Sans"), 8);
    QFont negreta = texto;
    negreta.setBold(true);
    const double linea = pdf.resolution() * 11.0 / 72.0;
    double y = linea;
    for (const QString& l : f.textos[n - 1][d].split(QLatin1Char('\n'))) {
        p.setFont(l.startsWith(QChar(0x2610)) || l.startsWith(QChar(0x2612)) ? negreta : texto);
        p.drawText(QPointF(0, y), l);
        y += linea;
        if (y > pdf.height()) {
            pdf.newPage();
            y = linea;
        }
    }
    p.end();
    f.base[d].push_back(cpuMilliseconds() - t0);
}

// Both ways, document by document, so a busy machine weighs on both alike.
void BM_MotorYBase(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        for (int n = 1; n <= kProjects; ++n)
            for (int d = 0; d < kDocs; ++d) {
                exportarMotor(f, n, d);
                exportarBase(f, n, d);
            }
    state.SetItemsProcessed(state.iterations() * kProjects * kDocs);
}

BENCHMARK(BM_MotorYBase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Fixture& f = fixture();
    double motor = 0;
    double base = 0;
    for (int d = 0; d < kDocs; ++d) {
        const double m = mediana(f.motor[d]);
        const double b = mediana(f.base[d]);
        motor += m;
        base += b;
        std::printf("%s: median per document engine %.2f ms, bare QPdfWriter %.2f ms, ratio %.2f\n",
                    kVentanas[d], m, b, b > 0 ? m / b : 0.0);
    }
    std::printf(
        "six documents of a project: engine %.2f ms, bare QPdfWriter %.2f ms, ratio %.2f (goal <= 3)\n",
        motor, base, base > 0 ? motor / base : 0.0);
    if (f.fallos) {
        std::printf("%d documents failed\n", f.fallos);
        return 1;
    }
    return 0;
}
