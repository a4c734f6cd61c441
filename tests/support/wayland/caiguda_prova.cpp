// A small program of the tests that crashes as a Wayland test program may, with
// the crash told as theirs is (CaigudaClient.h):
//   vorlu_caiguda_prova <where> <count file> <crashes>
// adds one to the number in the count file (none: 0), and while that number is
// not above <crashes> dies of a segmentation fault where <where> says:
//   marc   in the toolkit's frame callback handler (Qt's Wayland client, on a
//          window of nothing but zeros), on a thread named as its event thread;
//   fil    in this program's own code, on a thread of that name;
//   propi  in this program's own code, on its main thread.
// Otherwise ends with status 0. Status 77: no Qt Wayland client library here;
// 2: wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <string>
#include <thread>

#include "tests/support/wayland/CaigudaClient.h"

namespace {

using GestorMarc = void (*)(void*);

// Read through a pointer the compiler cannot see is null.
int* volatile g_cap = nullptr;

int comptar(const char* fitxer)
{
    int n = 0;
    if (FILE* f = std::fopen(fitxer, "r")) {
        if (std::fscanf(f, "%d", &n) != 1)
            n = 0;
        std::fclose(f);
    }
    ++n;
    if (FILE* f = std::fopen(fitxer, "w")) {
        std::fprintf(f, "%d\n", n);
        std::fclose(f);
    }
    return n;
}

[[gnu::noinline]] void caure()
{
    *g_cap = 1;
}

void alFilDeQt(void (*fer)())
{
    std::thread fil([fer] {
        pthread_setname_np(pthread_self(), "WaylandEventThr");
        fer();
    });
    fil.join();
}

GestorMarc& gestor()
{
    static GestorMarc g = nullptr;
    return g;
}

void gestorSobreZeros()
{
    // Larger than the toolkit's window object; a freed window reads much as this does.
    static unsigned char finestra[4096] = {};
    gestor()(finestra);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const std::string lloc = argv[1];
    vorlu::test::avisarCaigudes();
    if (lloc == "marc") {
        void* qt = dlopen("libQt6WaylandClient.so.6", RTLD_NOW);
        gestor() = qt ? reinterpret_cast<GestorMarc>(
                            dlsym(qt, "_ZN15QtWaylandClient14QWaylandWindow19handleFrameCallbackEv"))
                      : nullptr;
        if (!gestor())
            return 77;
    } else if (lloc != "fil" && lloc != "propi") {
        return 2;
    }
    if (comptar(argv[2]) > std::atoi(argv[3]))
        return 0;
    if (lloc == "marc")
        alFilDeQt(gestorSobreZeros);
    else if (lloc == "fil")
        alFilDeQt(caure);
    else
        caure();
    return 0;
}
