#include "shell/gui/MDIfrmMain.h"

MDIfrmMain::MDIfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIfrmMain"));
    setWindowTitle(QStringLiteral("Vorlu Catalunya"));
    resize(1024, 700);
}
