#include "tests/support/wayland/CaigudaClient.h"

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

namespace vorlu::test {

namespace {

// The toolkit's frame callback handler (its listener ends by jumping to it) and
// the thread that runs it, its name cut to the system's 15 characters.
constexpr char kGestorMarc[] = "_ZN15QtWaylandClient14QWaylandWindow19handleFrameCallbackEv";
constexpr char kFilDEsdeveniments[] = "WaylandEventThr";

void escriure(const char* text)
{
    [[maybe_unused]] const ssize_t escrit = write(STDERR_FILENO, text, std::strlen(text));
}

bool alGestorDelMarc(void* const* marcs, int n)
{
    for (int i = 0; i < n; ++i) {
        Dl_info info{};
        if (dladdr(marcs[i], &info) != 0 && info.dli_sname && std::strcmp(info.dli_sname, kGestorMarc) == 0)
            return true;
    }
    return false;
}

void enCaiguda(int senyal)
{
    // Should the unwinding wait on a lock the crashed thread held, the process
    // ends all the same.
    alarm(20);
    // The frames from the handler through the signal's frame to the faulting one.
    void* marcs[64];
    const int n = backtrace(marcs, 64);
    char fil[16] = {};
    pthread_getname_np(pthread_self(), fil, sizeof fil);
    escriure(senyal == SIGBUS ? "== Bus error" : "== Segmentation fault");
    escriure(" on the thread \"");
    escriure(fil);
    escriure("\":\n");
    backtrace_symbols_fd(marcs, n, STDERR_FILENO);
    if (std::strcmp(fil, kFilDEsdeveniments) == 0 && alGestorDelMarc(marcs, n)) {
        escriure(kCaigudaDelClient);
        escriure("\n");
    }
    // The handler is gone (SA_RESETHAND): the signal, delivered once this returns,
    // ends the process as it would have.
    raise(senyal);
}

} // namespace

void avisarCaigudes()
{
    // The unwinder loaded now, not first inside the handler.
    void* marc[1];
    backtrace(marc, 1);
    struct sigaction accio = {};
    accio.sa_handler = enCaiguda;
    accio.sa_flags = SA_RESETHAND;
    sigemptyset(&accio.sa_mask);
    sigaction(SIGSEGV, &accio, nullptr);
    sigaction(SIGBUS, &accio, nullptr);
}

} // namespace vorlu::test
