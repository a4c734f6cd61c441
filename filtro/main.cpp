#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"
#include "filtro/Spanish.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Everything Filtro writes is written and closed before its event loop ends, so
// the process ends here without the window system's teardown, which on Wayland
// (Qt 6.4) can wait for ever on a read it reserved for one of its threads. On X
// a copied text lives in the program that copied it: while Filtro holds the
// clipboard the teardown runs, which hands it to the desktop's clipboard manager
// where one runs. The application, on main's stack, is destroyed here.
[[noreturn]] void endProcess(int code)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QGuiApplication::platformName() == QLatin1String("xcb") &&
        QGuiApplication::clipboard()->ownsClipboard())
        app->~QGuiApplication();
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
