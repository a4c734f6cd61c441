#include "tests/support/ProvesAmbFinestres.h"

#include <gtest/gtest.h>
#include <QApplication>

#include "platform/dialogs/qt/IdiomaCatala.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/WindowStyle.h"

namespace vorlu::test {

int provesAmbFinestres(int& argc, char** argv)
{
    QApplication app(argc, argv);
    InstalarIdiomaCatala();
    InstalarEstilFinestres();
    InstalarTeclesFinestres();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace vorlu::test
