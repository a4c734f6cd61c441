#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>

#include "platform/dialogs/qt/IdiomaCatala.h"

// The windows' tests on a screen of 1366 x 768: the offscreen platform with that
// one screen and no frames of its own (the tests add a window manager's frame).
int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORLU_PANTALLA_CONFIG);
    QApplication app(argc, argv);
    vorlu::InstalarIdiomaCatala();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
