#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs/qt/IdiomaCatala.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The language the program's start-up sets, so windows speak as they do for a user.
    vorlu::InstalarIdiomaCatala();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
