#include <cstdio>
#include <QString>

#include "tests/support/ProvesAmbFinestres.h"
#include "tests/support/x11/ServidorX.h"

// Tests on an X server of their own with a window manager (ServidorX), the
// application on it through Qt's xcb platform.
int main(int argc, char** argv)
{
    vorlu::test::ServidorX servidor;
    const QString error = servidor.iniciar();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "No X server for the tests: %s\n", qPrintable(error));
        return 1;
    }
    const int codi = vorlu::test::provesAmbFinestres(argc, argv);
    servidor.aturar();
    return codi;
}
