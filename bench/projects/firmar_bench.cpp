// FirmarPDF on a three-page document (copy stamped on every page, signed, the
// signed file reopened and checked) against a bare Poppler signature of the same
// file with the same certificate and box. Each signature is timed on its own
// (thread processor time), the two ways alternating; the summary gives the
// medians and the ratio FirmarPDF / bare signature. Goal: at most 3.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <poppler-qt6.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/pdf/CertificateStore.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"

using namespace vorlu;
using bench::cpuMilliseconds;

namespace {

// The two sample vectors grow side by side, one entry in each per pair of signatures, and hold
// milliseconds. The failure count is shared by the setup and both ways of signing.
struct Fixture
{
    QTemporaryDir dir;
    QString document;
    std::vector<double> firmar;
    std::vector<double> base;
    int fallos = 0;
};

Fixture& fixture()
{
    // Built once, on the first call, so the benchmark and the summary in main work on the same
    // samples. The temporary folder lasts until the program ends.
    static Fixture f = [] {
        Fixture x;
        QStringList pagines;
        for (int p = 1; p <= 3; ++p) {
            QString text;
            for (int l = 0; l < 40; ++l)
                text += QStringLiteral("Pàgina %1, línia %2 del certificat de la instal·lació tèrmica. ").arg(p).arg(l);
            pagines << text;
        }
        x.document = x.dir.filePath(QStringLiteral("7_RiES1.pdf"));
        if (!test::escriurePDF(x.document, pagines))
            ++x.fallos;
        return x;
    }();
    return f;
}

void firmar(Fixture& f)
{
    // The clock stops before the result is looked at, so a failed signature still leaves a sample;
    // main then exits with 1.
    const double t0 = cpuMilliseconds();
    const qint16 r = FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"),
                               QStringLiteral("Instal·lacions Prova SL"), QStringLiteral("Olot"), f.document);
    f.firmar.push_back(cpuMilliseconds() - t0);
    if (r != 0)
        ++f.fallos;
}

// Opening the document is inside the timed part. The source file stays as it was, because the
// signed copy goes to base.pdf.
void signaturaBase(Fixture& f)
{
    const double t0 = cpuMilliseconds();
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(f.document);
    bool ok = doc != nullptr;
    if (ok) {
        std::unique_ptr<Poppler::Page> page(doc->page(0));
        const QSizeF s = page->pageSizeF();
        Poppler::PDFConverter::NewSignatureData data;
        data.setCertNickname(QStringLiteral("anna"));
        data.setPage(0);
        // Poppler takes the box as fractions of the page, measured from the top left. On a page
        // 595 by 842 points the top is (842 - 65) / 842 = 0.923 and the height 55 / 842 = 0.065,
        // so the box ends 10 points above the bottom edge.
        data.setBoundingRectangle(QRectF(10 / s.width(), (s.height() - 65) / s.height(), 244 / s.width(), 55 / s.height()));
        data.setSignatureText(QStringLiteral("Anna Puig Soler"));
        std::unique_ptr<Poppler::PDFConverter> c = doc->pdfConverter();
        c->setOutputFileName(f.dir.filePath(QStringLiteral("base.pdf")));
        c->setPDFOptions(Poppler::PDFConverter::WithChanges);
        ok = c->sign(data);
    }
    f.base.push_back(cpuMilliseconds() - t0);
    if (!ok)
        ++f.fallos;
}

void BM_FirmarYBase(benchmark::State& state)
{
    Fixture& f = fixture();
    // Ten pairs per iteration, with one iteration and three repetitions, give 30 samples for each
    // way.
    for (auto _ : state)
        for (int i = 0; i < 10; ++i) {
            firmar(f);
            signaturaBase(f);
        }
    state.SetItemsProcessed(state.iterations() * 10);
}

BENCHMARK(BM_FirmarYBase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the user is kept. This has to come before QGuiApplication, which loads
    // the platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (!test::CertificatsProva::base().ok()) {
        std::printf("no test certificates: %s\n", qPrintable(test::CertificatsProva::base().error()));
        return 1;
    }
    pdf::startCertificateDatabase();
    if (!bench::runBenchmarks(argc, argv))
        return 1;

    Fixture& f = fixture();
    const double m = bench::median(f.firmar);
    const double b = bench::median(f.base);
    std::printf("FirmarPDF, three pages: median %.2f ms, bare Poppler signature %.2f ms, ratio %.2f (goal <= 3)\n", m,
                b, b > 0 ? m / b : 0.0);
    // Only failures change the exit code; a ratio above the goal is just printed.
    if (f.fallos) {
        std::printf("%d signatures failed\n", f.fallos);
        return 1;
    }
    return 0;
}
