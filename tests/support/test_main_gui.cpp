#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dialogs/qt/IdiomaCatala.h"

int main(int argc, char** argv)
{
    // Offscreen, the windows are shown on a 1366 x 768 screen, the one they are laid out for;
    // the platform's own 800 x 600 would make every tall window fit itself to a smaller screen.
    QTemporaryDir carpeta;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(carpeta.filePath(QStringLiteral("pantalla.json")));
        const QByteArray text = R"({ "screens": [ { "name": "pantalla", "x": 0, "y": 0, "width": 1366,
                                      "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";
        if (!carpeta.isValid() || !config.open(QIODevice::WriteOnly) || config.write(text) != text.size())
            return 2;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    // The language the program's start-up sets, so windows speak as they do for a user.
    vorlu::InstalarIdiomaCatala();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
