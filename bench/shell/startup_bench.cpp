// From process start to the main window shown, with an up-to-date database,
// against a bare Qt program that shows one window, in one run: each iteration
// starts both as fresh processes. Goal: the program takes at most 2 times the bare one.
//
// The benchmark starts itself as the measured process ("--child=vorlu" or
// "--child=bare"); the child prints the monotonic clock when its window has been
// painted for the first time and ends. Both run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Prints the time once window has been painted, then ends the child.
class FirstPaint final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", monotonicNs());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runChild(const std::string& which, int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    if (which == "bare") {
        QWidget window;
        window.resize(1024, 700);
        window.installEventFilter(&firstPaint);
        window.showMaximized();
        return app.exec();
    }
    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    vorlu::MainWindowHost host;
    // The local start-up only: the online work waits on the network.
    if (!vorlu::IniciarVorlu(host, vorlu::OnlineStartup{}) || !host.window())
        return 1;
    host.window()->installEventFilter(&firstPaint);
    return app.exec();
}

// A program folder with the base database and the font, brought up to date by
// one start before the measuring.
const QTemporaryDir& programFolder()
{
    static QTemporaryDir folder;
    static const bool ready = [] {
        for (const char* name : {"vorlu.mdb", "Tahoma.ttf"})
            QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(name),
                        folder.filePath(QLatin1String(name)));
        return true;
    }();
    (void)ready;
    return folder;
}

// Starts this program as the child and gives the nanoseconds from the start to
// its window shown, or -1.
long long timeChild(const char* which)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VORLU_HOME", programFolder().path().toLocal8Bit().constData(), 1);
        const std::string arg = std::string("--child=") + which;
        execl("/proc/self/exe", "startup_bench", arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::stoll(text) - start;
}

void BM_StartupToMainWindow(benchmark::State& state)
{
    programFolder();
    // The first start upgrades the copied database; the measured ones find it up to date.
    if (timeChild("vorlu") < 0) {
        state.SkipWithError("the program did not start");
        return;
    }
    timeChild("bare");
    double bareTotal = 0;
    double vorluTotal = 0;
    for (auto _ : state) {
        const long long bare = timeChild("bare");
        const long long vorlu = timeChild("vorlu");
        if (bare < 0 || vorlu < 0) {
            state.SkipWithError("a child failed");
            return;
        }
        bareTotal += bare / 1e6;
        vorluTotal += vorlu / 1e6;
        state.SetIterationTime(vorlu / 1e9);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareTotal / runs;
    state.counters["vorlu_ms"] = vorluTotal / runs;
    state.counters["ratio"] = vorluTotal / bareTotal;
}
BENCHMARK(BM_StartupToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return runChild(argv[i] + 8, argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
