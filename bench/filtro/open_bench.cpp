// Opening a 12- and a 50-megapixel photo (4000 x 3000 and 8660 x 5774, grain over a gradient, as a
// camera's detail) coded baseline and progressive, against what opening it cost before the decode
// judged its data: Qt's reader reading the file and the copy of its picture into picture memory, in
// one run. Goal: each opening takes at most 1.2 times its baseline.

#include "filtro/PictureFile.h"
#include "filtro/PictureMemory.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

QImage grainyPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 26) - 32;
            line[x] = qRgb(std::clamp(x * 255 / width + grain, 0, 255),
                           std::clamp(y * 255 / height + grain, 0, 255),
                           std::clamp(((x ^ y) & 0xff) + grain, 0, 255));
        }
    }
    return picture;
}

// The photo's file of about so many megapixels (12 or 50), written once: progressive or baseline.
QString photo(bool progressive, int megapixels)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("%1-%2.jpg")
                                          .arg(progressive ? QStringLiteral("progresiva") : QStringLiteral("base"))
                                          .arg(megapixels));
    if (!QFile::exists(path)) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        writer.setProgressiveScanWrite(progressive);
        writer.write(megapixels >= 50 ? grainyPicture(8660, 5774) : grainyPicture(4000, 3000));
    }
    return path;
}

void open(benchmark::State& state, bool progressive)
{
    const QString path = photo(progressive, int(state.range(0)));
    for (auto _ : state) {
        const filtro::LoadedPicture loaded = filtro::loadPicture(path);
        if (loaded.failure != filtro::LoadFailure::None) {
            state.SkipWithError("not opened");
            break;
        }
        benchmark::DoNotOptimize(loaded.image.constBits());
    }
}

void readAndCopy(benchmark::State& state, bool progressive)
{
    const QString path = photo(progressive, int(state.range(0)));
    QImageReader::setAllocationLimit(0);
    for (auto _ : state) {
        QImageReader reader(path);
        const QImage copy = filtro::copyPicture(reader.read());
        if (copy.isNull()) {
            state.SkipWithError("not read");
            break;
        }
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_OpenBaseline(benchmark::State& state)
{
    open(state, false);
}
BENCHMARK(BM_OpenBaseline)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReadBaseline(benchmark::State& state)
{
    readAndCopy(state, false);
}
BENCHMARK(BM_ReadBaseline)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_OpenProgressive(benchmark::State& state)
{
    open(state, true);
}
BENCHMARK(BM_OpenProgressive)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReadProgressive(benchmark::State& state)
{
    readAndCopy(state, true);
}
BENCHMARK(BM_ReadProgressive)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time by name to report the ratios at the end.
class OpenRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    OpenRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* coding : {"Baseline", "Progressive"}) {
        for (const char* megapixels : {"12", "50"}) {
            const auto opening = reporter.times.find(std::string("BM_Open") + coding + "/" + megapixels);
            const auto reading = reporter.times.find(std::string("BM_Read") + coding + "/" + megapixels);
            if (opening != reporter.times.end() && reading != reporter.times.end() && reading->second > 0)
                std::printf("%s %s MP: open / read and copy: %.2f (goal <= 1.2)\n", coding, megapixels,
                            opening->second / reading->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
