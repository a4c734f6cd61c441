// The swirl of a 4000 x 3000 picture and of a 48-megapixel photo (8000 x 6000) against a plain
// per-pixel copy of the same picture through the same pixel access, in one run. Goal: at each size the
// swirl takes at most 4 times the copy. Both sides use pictures made as the program makes them (the
// loaded picture and its copy).

#include "filtro/PictureMemory.h"
#include "filtro/Swirl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The picture of the size the benchmark's arguments give (width, height), made once.
const QImage& picture(const benchmark::State& state)
{
    static std::map<std::pair<int, int>, QImage> pictures;
    QImage& p = pictures[{int(state.range(0)), int(state.range(1))}];
    if (p.isNull()) {
        p = filtro::newPicture(int(state.range(0)), int(state.range(1)));
        for (int y = 0; y < p.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x)
                line[x] = qRgb(x * 255 / p.width(), y * 255 / p.height(), (x ^ y) & 0xff);
        }
    }
    return p;
}

void BM_Copy(benchmark::State& state)
{
    const QImage& source = picture(state);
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
BENCHMARK(BM_Copy)->Args({4000, 3000})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

// Dest starts as the second copy of the picture that the window loads. That copy is made again
// before every round, outside the timing, as the copy side pays for no such copy either. Both
// benchmarks reuse one output picture, made before the timing starts, so neither pays for fresh
// memory at every round.
void BM_Swirl(benchmark::State& state)
{
    const QImage& source = picture(state);
    QImage dest = filtro::copyPicture(source);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(dest.bits(), source.constBits(), source.sizeInBytes());
        state.ResumeTiming();
        filtro::swirl(source, dest, 100.0);
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Swirl)->Args({4000, 3000})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

// Keeps the time of each benchmark, by function and arguments, to report the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the mean stands for the benchmark.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                times[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::pair<std::string, std::string>, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"4000/3000", "8000/6000"}) {
        const auto copy = reporter.times.find({"BM_Copy", size});
        const auto swirl = reporter.times.find({"BM_Swirl", size});
        if (copy != reporter.times.end() && swirl != reporter.times.end() && copy->second > 0)
            std::printf("%s swirl / copy: %.2f (goal <= 4)\n", size, swirl->second / copy->second);
    }
    benchmark::Shutdown();
    return 0;
}
