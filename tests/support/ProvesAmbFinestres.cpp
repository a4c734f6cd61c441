#include "tests/support/ProvesAmbFinestres.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontDatabase>

#include "platform/dialogs/qt/ActivacioDemanada.h"
#include "platform/dialogs/qt/IdiomaCatala.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/WindowStyle.h"

namespace vorlu::test {

int provesAmbFinestres(int& argc, char** argv, const QString& lletra,
                       const std::function<void(int)>& abansDelFinal)
{
    QApplication app(argc, argv);
    if (!lletra.isEmpty() && QFontDatabase::addApplicationFont(lletra) < 0) {
        std::fprintf(stderr, "The font %s cannot be loaded\n", qPrintable(lletra));
        return 2;
    }
    InstalarIdiomaCatala();
    InstalarEstilFinestres();
    InstalarTeclesFinestres();
    InstalarActivacioDemanada();
    ::testing::InitGoogleTest(&argc, argv);
    const int codi = RUN_ALL_TESTS();
    if (abansDelFinal)
        abansDelFinal(codi);
    return codi;
}

} // namespace vorlu::test
