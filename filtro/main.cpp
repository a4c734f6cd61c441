#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

int main(int argc, char** argv)
{
    // Without a picture the program ends before it touches the window system.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString path = filtro::pathFromArguments(arguments);
    if (path.isEmpty())
        return 0;

    QApplication app(argc, argv);
    frmSpinn window(
        path, [](const QString& text) { QMessageBox::critical(nullptr, QStringLiteral("Filtro"), text); });
    if (!window.Form_Load())
        return window.exitCode();
    window.show();
    app.exec();
    return window.exitCode();
}
