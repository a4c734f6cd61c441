// Downloading 8 MiB over explicit TLS from the loopback test server through cFTP
// (connect, folder, size, blocks of 255 bytes with a progress handler), through
// the update window's client (the same, its panel and bar following the
// progress), and through one bare libcurl transfer of the same file with the same
// TLS settings. cFTP and the window should each cost at most 1.5 times the bare
// download; the last lines printed give the ratios, in processor time of the
// calling thread and in elapsed time.
#include "bench/support/BenchSupport.h"
#include "core/mSystem.h"
#include "online/cFTP.h"
#include "online/gui/frmActualizar.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TempProgramFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <curl/curl.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QRandomGenerator>

using vorlu::bench::cpuMilliseconds;
using vorlu::test::FtpServer;

namespace {

constexpr qint64 kSize = 8 * 1024 * 1024;
const QString kFolder = QStringLiteral("VorluCat");
const QString kFile = QStringLiteral("actVorluCat.exe");

struct Fixture
{
    vorlu::test::TempProgramFolder folder;
    FtpServer server;
    bool ready = false;

    Fixture()
    {
        if (!server.start()) {
            std::fprintf(stderr, "FTP test server: %s\n", qPrintable(server.error()));
            return;
        }
        QByteArray bytes(kSize, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), kSize / 4);
        server.put(kFolder + QLatin1Char('/') + kFile, bytes);
        vorlu::EscriureIni(folder.file(QStringLiteral("vorlu.ini")), QStringLiteral("CONFIGURACION"),
                           QStringLiteral("FtpCertificados"), server.caFile());
        ready = true;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Both write where the update writes, a file of the program folder.
QString localFile()
{
    return fixture().folder.file(kFile);
}

bool download(vorlu::cFTP& ftp)
{
    if (!ftp.OpenConnection(fixture().server.address(), FtpServer::kUser, FtpServer::kPassword) ||
        !ftp.SetFTPDirectory(kFolder))
        return false;
    QString local = localFile();
    QString remote = kFile;
    return ftp.FTPDownloadFile(local, remote);
}

qint64 throughClass()
{
    qint64 events = 0;
    vorlu::cFTP ftp(vorlu::cFTP::Events{[&](qint64, qint64) { ++events; }, {}});
    return download(ftp) ? events : -1;
}

// The update window's own client, its events handled by the window on show.
qint64 throughWindow()
{
    static vorlu::frmActualizar* window = [] {
        auto* w = new vorlu::frmActualizar; // lives as long as the program
        w->show();
        return w;
    }();
    const std::unique_ptr<vorlu::cFTP> ftp = window->nouFTP();
    return download(*ftp) ? window->pb->value() : -1;
}

size_t toFile(char* data, size_t size, size_t count, void* file)
{
    return size_t(static_cast<QFile*>(file)->write(data, qint64(size * count)));
}

qint64 bareCurl()
{
    QFile file(localFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    const QByteArray url =
        QStringLiteral("ftp://%1/%2/%3").arg(fixture().server.address(), kFolder, kFile).toUtf8();
    const QByteArray ca = fixture().server.caFile().toLocal8Bit();
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, FtpServer::kUser.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, FtpServer::kPassword.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &toFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code == CURLE_OK ? file.size() : -1;
}

void BM_DownloadThroughClass(benchmark::State& state)
{
    if (!fixture().ready)
        state.SkipWithError("no FTP test server");
    for (auto _ : state)
        if (throughClass() < 0)
            state.SkipWithError("the download failed");
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_DownloadThroughClass)->Unit(benchmark::kMillisecond);

void BM_DownloadThroughWindow(benchmark::State& state)
{
    if (!fixture().ready)
        state.SkipWithError("no FTP test server");
    for (auto _ : state)
        if (throughWindow() < 0)
            state.SkipWithError("the download failed");
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_DownloadThroughWindow)->Unit(benchmark::kMillisecond);

void BM_DownloadBareCurl(benchmark::State& state)
{
    if (!fixture().ready)
        state.SkipWithError("no FTP test server");
    for (auto _ : state)
        if (bareCurl() != kSize)
            state.SkipWithError("the download failed");
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_DownloadBareCurl)->Unit(benchmark::kMillisecond);

struct Times
{
    double cpu = 1e300;
    double wall = 1e300;
};

void measure(qint64 (*download)(), Times& best)
{
    QElapsedTimer wall;
    wall.start();
    const double start = cpuMilliseconds();
    const qint64 result = download();
    benchmark::DoNotOptimize(result);
    best.cpu = std::min(best.cpu, cpuMilliseconds() - start);
    best.wall = std::min(best.wall, double(wall.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the program runs the class and the window inside one
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!fixture().ready)
        return 1;

    // Best of alternating runs, so both see the same load on the machine.
    Times cftp;
    Times window;
    Times bare;
    for (int i = 0; i < 15; ++i) {
        measure(throughClass, cftp);
        measure(throughWindow, window);
        measure(bareCurl, bare);
    }
    std::printf("cFTP %.1f ms cpu / %.1f ms elapsed, bare libcurl %.1f ms cpu / %.1f ms elapsed, "
                "ratio %.2f cpu / %.2f elapsed (goal <= 1.50)\n",
                cftp.cpu, cftp.wall, bare.cpu, bare.wall, cftp.cpu / bare.cpu, cftp.wall / bare.wall);
    std::printf("window %.1f ms cpu / %.1f ms elapsed, bare libcurl %.1f ms cpu / %.1f ms elapsed, "
                "ratio %.2f cpu / %.2f elapsed (goal <= 1.50)\n",
                window.cpu, window.wall, bare.cpu, bare.wall, window.cpu / bare.cpu, window.wall / bare.wall);
    return 0;
}
