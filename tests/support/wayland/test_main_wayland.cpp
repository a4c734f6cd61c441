#include <cstdio>
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs/qt/IdiomaCatala.h"
#include "tests/support/wayland/ServidorWayland.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/WindowStyle.h"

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
    int codi = 0;
    {
        QApplication app(argc, argv);
        // The language, the window style and keys the program's start-up sets.
        vorlu::InstalarIdiomaCatala();
        vorlu::InstalarEstilFinestres();
        vorlu::InstalarTeclesFinestres();
        ::testing::InitGoogleTest(&argc, argv);
        codi = RUN_ALL_TESTS();
    }
    servidor.aturar();
    return codi;
}
