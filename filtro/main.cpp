#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"
#include "filtro/Spanish.h"

#include <QApplication>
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
    filtro::installSpanish();
    frmSpinn window(path, filtro::showFailure);
    if (!window.Form_Load())
        return window.exitCode();
    window.show();
    app.exec();
    return window.exitCode();
}
