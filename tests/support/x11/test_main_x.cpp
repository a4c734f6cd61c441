#include <cstdio>
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs/qt/IdiomaCatala.h"
#include "tests/support/x11/ServidorX.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/WindowStyle.h"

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
