#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"
#include "filtro/Spanish.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Everything Filtro writes is written and closed before its event loop ends, so
// the process ends here without the window system's teardown, which on Wayland
// (Qt 6.4) can wait for ever on a read it reserved for one of its threads.
[[noreturn]] void endProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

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
        endProcess(window.exitCode());
    window.show();
    app.exec();
    endProcess(window.exitCode());
}
