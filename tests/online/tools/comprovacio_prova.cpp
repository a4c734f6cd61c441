// A program for the update's tests that answers the start check as its
// environment says: VORLU_PROVA_COMPROVACIO holds "fill" to leave a sleeping
// child behind and "escriu" to write 100 MB and then a last line; its process
// group goes to the file VORLU_PROVA_GRUP names; it ends with the status
// VORLU_PROVA_ESTAT (0 when unset).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

bool writeAll(const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, size);
        if (n <= 0)
            return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

int main()
{
    const char* mode = std::getenv("VORLU_PROVA_COMPROVACIO");
    const char* status = std::getenv("VORLU_PROVA_ESTAT");
    if (const char* groupFile = std::getenv("VORLU_PROVA_GRUP")) {
        if (FILE* f = std::fopen(groupFile, "w")) {
            std::fprintf(f, "%ld\n", long(::getpgrp()));
            std::fclose(f);
        }
    }
    if (mode && std::strstr(mode, "fill") && ::fork() == 0) {
        ::sleep(300);
        ::_exit(0);
    }
    if (mode && std::strstr(mode, "escriu")) {
        static char block[64 * 1024];
        std::memset(block, 'x', sizeof block);
        block[sizeof block - 1] = '\n';
        for (int i = 0; i < 1600; ++i) {
            if (!writeAll(block, sizeof block))
                return 1;
        }
        const char last[] = "darrera linia\n";
        writeAll(last, sizeof last - 1);
    }
    return status ? std::atoi(status) : 0;
}
