// The swirl of a 4000 x 3000 picture against a plain per-pixel copy of the same picture through the
// same pixel access, in one run. Goal: the swirl takes at most 4 times the copy. Both sides use
// pictures made as the program makes them (the loaded picture and its copy).

#include "filtro/PictureMemory.h"
#include "filtro/Swirl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

const QImage& picture()
{
    static const QImage image = [] {
        QImage p = filtro::newPicture(4000, 3000);
        for (int y = 0; y < p.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x)
                line[x] = qRgb(x * 255 / p.width(), y * 255 / p.height(), (x ^ y) & 0xff);
        }
        return p;
    }();
    return image;
}

void BM_Copy(benchmark::State& state)
{
    const QImage& source = picture();
    QImage dest = filtro::copyPicture(source);
    for (auto _ : state) {
        const filtro::PixelReader in(source);
        filtro::PixelWriter out(dest);
        const int width = source.width();
        const int height = source.height();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.setPixel(x, y, in.pixel(x, y));
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// Dest starts as the second copy of the picture that the window loads. That copy is made again
// before every round, outside the timing, as the copy side pays for no such copy either. Both
// benchmarks reuse one output picture, made before the timing starts, so neither pays for fresh
// memory at every round.
void BM_Swirl(benchmark::State& state)
{
    const QImage& source = picture();
    QImage dest = filtro::copyPicture(source);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(dest.bits(), source.constBits(), source.sizeInBytes());
        state.ResumeTiming();
        filtro::swirl(source, dest, 100.0);
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Swirl)->Unit(benchmark::kMillisecond);

// Keeps the time of each benchmark to report the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the mean stands for the benchmark.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "mean")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto copy = reporter.times.find("BM_Copy");
    const auto swirl = reporter.times.find("BM_Swirl");
    if (copy != reporter.times.end() && swirl != reporter.times.end() && copy->second > 0)
        std::printf("swirl / copy: %.2f (goal <= 4)\n", swirl->second / copy->second);
    benchmark::Shutdown();
    return 0;
}
