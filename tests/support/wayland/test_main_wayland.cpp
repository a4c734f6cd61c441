#include <cstdio>
#include <QString>
#include <QtGlobal>

#include "tests/support/ProvesAmbFinestres.h"
#include "tests/support/wayland/ServidorWayland.h"

// Tests on a Wayland compositor of their own (ServidorWayland), the application
// on it through Qt's wayland platform. Where the compositor cannot start, the
// application runs off screen and each test skips, saying why.
int main(int argc, char** argv)
{
    vorlu::test::ServidorWayland servidor;
    const QString error = servidor.iniciar();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "No Wayland compositor for the tests: %s\n", qPrintable(error));
        vorlu::test::setMotiuSenseWayland(error);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int codi = vorlu::test::provesAmbFinestres(argc, argv);
    servidor.aturar();
    return codi;
}
