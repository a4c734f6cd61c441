// Preloaded into a program by the end tests: every wait on a condition in a
// thread named as Qt's Wayland event threads are ("WaylandEventThr", the name cut
// to the system's 15 characters) goes on for another 200 ms once woken, as on a
// machine too busy to run the thread at once.
#include <dlfcn.h>
#include <pthread.h>

#include <cstring>
#include <ctime>

namespace {

using EsperaCondicio = int (*)(pthread_cond_t*, pthread_mutex_t*);

EsperaCondicio esperaReal()
{
    static const auto real =
        reinterpret_cast<EsperaCondicio>(dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2"));
    return real;
}

bool filDEsdeveniments()
{
    char nom[16] = {};
    pthread_getname_np(pthread_self(), nom, sizeof nom);
    return std::strcmp(nom, "WaylandEventThr") == 0;
}

} // namespace

extern "C" int pthread_cond_wait(pthread_cond_t* condicio, pthread_mutex_t* mutex)
{
    const int resultat = esperaReal()(condicio, mutex);
    if (filDEsdeveniments()) {
        // Woken spuriously, as far as the caller can tell: it checks its condition again.
        pthread_mutex_unlock(mutex);
        const timespec retard{0, 200 * 1000 * 1000};
        nanosleep(&retard, nullptr);
        pthread_mutex_lock(mutex);
    }
    return resultat;
}
