// Refusing a damaged picture against opening a sound 64 x 64 JPEG, in one run. The damaged ones
// state far more pixels than their picture data holds: a 64 x 64 JPEG whose frame header states
// 30000 x 30000 with a 60 KB comment, and a 1,054-byte 24-bit bitmap stating 12000 x 9000 rows
// stored top-down. Goal: each refusal takes at most 3 times the opening, whatever size it states.

#include "filtro/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

QByteArray smallJpeg()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xff));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return jpeg;
}

// The JPEG stating 30000 x 30000 in its frame header, a 60,000-byte comment after its start marker.
QByteArray paddedJpeg()
{
    QByteArray jpeg = smallJpeg();
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    qToBigEndian(quint16(30000), jpeg.data() + frame + 5);
    qToBigEndian(quint16(30000), jpeg.data() + frame + 7);
    QByteArray comment("\xff\xfe\0\0", 4);
    qToBigEndian(quint16(60002), comment.data() + 2);
    return jpeg.left(2) + comment + QByteArray(60000, ' ') + jpeg.mid(2);
}

// A 24-bit bitmap's headers stating 12000 x -9000, then 1,000 bytes of pixels.
QByteArray lyingBitmap()
{
    QByteArray bmp(54, '\0');
    char* b = bmp.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian(quint32(1054), b + 2);
    qToLittleEndian(quint32(54), b + 10);
    qToLittleEndian(quint32(40), b + 14);
    qToLittleEndian(qint32(12000), b + 18);
    qToLittleEndian(qint32(-9000), b + 22);
    qToLittleEndian(quint16(1), b + 26);
    qToLittleEndian(quint16(24), b + 28);
    return bmp + QByteArray(1000, '\x40');
}

// The file of the benchmark's name, written once.
QString file(const char* name, QByteArray (*content)())
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content());
    }
    return path;
}

void load(benchmark::State& state, const QString& path, filtro::LoadFailure expected)
{
    for (auto _ : state) {
        const filtro::LoadedPicture loaded = filtro::loadPicture(path);
        if (loaded.failure != expected) {
            state.SkipWithError("unexpected outcome");
            break;
        }
        benchmark::DoNotOptimize(loaded.size);
    }
}

void BM_OpenSmall(benchmark::State& state)
{
    load(state, file("pequena.jpg", smallJpeg), filtro::LoadFailure::None);
}
BENCHMARK(BM_OpenSmall)->Unit(benchmark::kMicrosecond);

void BM_RefusePaddedJpeg(benchmark::State& state)
{
    load(state, file("relleno.jpg", paddedJpeg), filtro::LoadFailure::Damaged);
}
BENCHMARK(BM_RefusePaddedJpeg)->Unit(benchmark::kMicrosecond);

void BM_RefuseTopDownBitmap(benchmark::State& state)
{
    load(state, file("arriba.bmp", lyingBitmap), filtro::LoadFailure::Damaged);
}
BENCHMARK(BM_RefuseTopDownBitmap)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time by name to report the ratios at the end.
class LoadRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    LoadRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto open = reporter.times.find("BM_OpenSmall");
    for (const char* refusal : {"BM_RefusePaddedJpeg", "BM_RefuseTopDownBitmap"}) {
        const auto refuse = reporter.times.find(refusal);
        if (open != reporter.times.end() && refuse != reporter.times.end() && open->second > 0)
            std::printf("%s / open: %.2f (goal <= 3)\n", refusal, refuse->second / open->second);
    }
    benchmark::Shutdown();
    return 0;
}
