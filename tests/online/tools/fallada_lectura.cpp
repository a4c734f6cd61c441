// Preloaded into the extractor by the update's tests: its opening of the file
// named by VORLU_PROVA_FALLADA_FITXER (the name without its folder) fails with
// the system error number VORLU_PROVA_FALLADA_ERRNO, as the system would fail it.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

namespace {

// Decides whether an opening must fail, and sets errno if so. Only the part after the last slash
// is compared, so "b.txt" matches both "/x/b.txt" and "b.txt". With either variable unset, every
// opening goes through.
bool falla(const char* cami)
{
    const char* fitxer = std::getenv("VORLU_PROVA_FALLADA_FITXER");
    const char* numero = std::getenv("VORLU_PROVA_FALLADA_ERRNO");
    if (!cami || !fitxer || !numero)
        return false;
    const char* barra = std::strrchr(cami, '/');
    if (std::strcmp(barra ? barra + 1 : cami, fitxer) != 0)
        return false;
    errno = std::atoi(numero);
    return true;
}

// The mode argument is passed only when a file may be created; reading it otherwise would be
// undefined. O_TMPFILE has several bits, some shared with O_DIRECTORY, so all of them must be set.
mode_t modeDe(int flags, va_list& args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

template <typename F>
F seguent(const char* nom)
{
    // RTLD_NEXT finds the definition after this library's own. Calling open by name here would
    // come back to these functions endlessly.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

} // namespace

extern "C" {

int open(const char* cami, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    // errno was set by falla, so nothing that could change it may come before the return.
    if (falla(cami))
        return -1;
    return seguent<int (*)(const char*, int, ...)>("open")(cami, flags, mode);
}

int open64(const char* cami, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    if (falla(cami))
        return -1;
    return seguent<int (*)(const char*, int, ...)>("open64")(cami, flags, mode);
}

// The folder descriptor plays no part in the match; it is only passed on.
int openat(int carpeta, const char* cami, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    if (falla(cami))
        return -1;
    return seguent<int (*)(int, const char*, int, ...)>("openat")(carpeta, cami, flags, mode);
}

int openat64(int carpeta, const char* cami, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    if (falla(cami))
        return -1;
    return seguent<int (*)(int, const char*, int, ...)>("openat64")(carpeta, cami, flags, mode);
}

} // extern "C"
