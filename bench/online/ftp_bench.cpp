// The update window's download over explicit TLS from the loopback test server,
// against bare libcurl transfers of the same files. The window's run makes the
// requests the update makes, through the window's own client (its panel and bar
// following the progress): connect, folder, the signature's size and body, then
// a new connection, folder, the package's size and body. The bare run fetches the
// signature and the package, each with one plain libcurl transfer and the same
// TLS settings. Packages of 8 MiB and 21 MiB; the last lines printed give the
// window's median elapsed time over ten alternating runs against the bare one's,
// the paired runs' ratios (median, worst, how many above 1.5), with the goal of
// a median of at most 1.5 times.
#include "core/mSystem.h"
#include "online/cFTP.h"
#include "online/gui/frmActualizar.h"
#include "online/mActualitzar.h"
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
#include <vector>

using vorlu::test::FtpServer;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kSizes[] = {8 * kMiB, 21 * kMiB};
// An Ed25519 signature's bytes.
constexpr qint64 kSignatureSize = 64;
const QString kFolder = QStringLiteral("VorluCat");

QString packageName(qint64 size)
{
    return QStringLiteral("act%1.exe").arg(size / kMiB);
}

QString signatureName(qint64 size)
{
    return packageName(size) + vorlu::kExtensioSignatura;
}

QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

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
        for (const qint64 size : kSizes) {
            server.put(kFolder + QLatin1Char('/') + packageName(size), randomBytes(size, quint32(size)));
            server.put(kFolder + QLatin1Char('/') + signatureName(size), randomBytes(kSignatureSize, 7));
        }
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

// Both write where the update writes, files of the program folder.
QString localFile(const QString& name)
{
    return fixture().folder.file(name);
}

bool downloadThrough(vorlu::cFTP& ftp, const QString& name)
{
    QString local = localFile(name);
    QString remote = name;
    return ftp.OpenConnection(fixture().server.address(), FtpServer::kUser, FtpServer::kPassword) &&
           ftp.SetFTPDirectory(kFolder) && ftp.FTPDownloadFile(local, remote);
}

// The update window's own client, its events handled by the window on show.
bool throughWindow(qint64 size)
{
    static vorlu::frmActualizar* window = [] {
        auto* w = new vorlu::frmActualizar; // lives as long as the program
        w->show();
        return w;
    }();
    const std::unique_ptr<vorlu::cFTP> ftp = window->nouFTP();
    return downloadThrough(*ftp, signatureName(size)) && downloadThrough(*ftp, packageName(size)) &&
           window->pb->value() == window->pb->maximum();
}

size_t toFile(char* data, size_t size, size_t count, void* file)
{
    return size_t(static_cast<QFile*>(file)->write(data, qint64(size * count)));
}

qint64 bareFetch(const QString& name)
{
    QFile file(localFile(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    const QByteArray url = QStringLiteral("ftp://%1/%2/%3").arg(fixture().server.address(), kFolder, name).toUtf8();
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

bool bare(qint64 size)
{
    return bareFetch(signatureName(size)) == kSignatureSize && bareFetch(packageName(size)) == size;
}

void BM_UpdateWindowDownload(benchmark::State& state)
{
    if (!fixture().ready)
        state.SkipWithError("no FTP test server");
    for (auto _ : state)
        if (!throughWindow(state.range(0)))
            state.SkipWithError("the download failed");
    state.SetBytesProcessed(state.iterations() * (state.range(0) + kSignatureSize));
}
BENCHMARK(BM_UpdateWindowDownload)->Arg(kSizes[0])->Arg(kSizes[1])->Unit(benchmark::kMillisecond);

void BM_BareLibcurlDownload(benchmark::State& state)
{
    if (!fixture().ready)
        state.SkipWithError("no FTP test server");
    for (auto _ : state)
        if (!bare(state.range(0)))
            state.SkipWithError("the download failed");
    state.SetBytesProcessed(state.iterations() * (state.range(0) + kSignatureSize));
}
BENCHMARK(BM_BareLibcurlDownload)->Arg(kSizes[0])->Arg(kSizes[1])->Unit(benchmark::kMillisecond);

// Elapsed milliseconds of one run; negative when it failed.
double elapsed(bool (*run)(qint64), qint64 size)
{
    QElapsedTimer wall;
    wall.start();
    const bool done = run(size);
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    return done ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the program runs the window inside one
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!fixture().ready)
        return 1;

    // Alternating runs, so both see the same load on the machine.
    constexpr int kRuns = 10;
    int status = 0;
    for (const qint64 size : kSizes) {
        std::vector<double> window;
        std::vector<double> plain;
        std::vector<double> ratios;
        for (int i = 0; i < kRuns; ++i) {
            window.push_back(elapsed(throughWindow, size));
            plain.push_back(elapsed(bare, size));
            ratios.push_back(window.back() / plain.back());
        }
        if (*std::min_element(window.begin(), window.end()) < 0 || *std::min_element(plain.begin(), plain.end()) < 0) {
            std::printf("%lld MiB: a download failed\n", size / kMiB);
            status = 1;
            continue;
        }
        const auto over = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 1.5; });
        std::printf("%lld MiB: window median %.1f ms (%.1f..%.1f), bare libcurl median %.1f ms; ratio of the medians "
                    "%.2f, paired ratios median %.2f, worst %.2f, %d of %d runs above 1.5 (goal: median <= 1.50)\n",
                    size / kMiB, median(window), *std::min_element(window.begin(), window.end()),
                    *std::max_element(window.begin(), window.end()), median(plain), median(window) / median(plain),
                    median(ratios), *std::max_element(ratios.begin(), ratios.end()), int(over), kRuns);
    }
    return status;
}
