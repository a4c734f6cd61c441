// Writes pictures of the update window opened from the main window's
// "Actualitzar", for looking at them: before an update, during a download (panel
// and bar) and after a failed update.
// Usage: actualitzar_screens <output folder>   (on a display: xvfb-run)

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/mSystem.h"
#include "online/gui/frmActualizar.h"
#include "online/RutesOnline.h"
#include "platform/files/ProgramFolder.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/Screens.h"
#include "tests/support/ScriptedDialogs.h"

int main(int argc, char** argv)
{
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;

    vorlu::test::LocalProgram program;
    vorlu::registrarFrmActualizar();
    if (!program.start(QSize(1100, 760)))
        return 1;
    // The internet check reaches a loopback port; the update server refuses.
    vorlu::test::LoopbackListener web;
    vorlu::EscriureIni(vorlu::inProgramFolder(QStringLiteral("\\vorlu.ini")), QStringLiteral("CONFIGURACION"),
                       QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(web.port()));
    vorlu::gFtpRuta = {QStringLiteral("127.0.0.1:1"), QStringLiteral("127.0.0.1:1")};

    QTimer::singleShot(600, [&] {
        auto* w = dynamic_cast<vorlu::frmActualizar*>(QApplication::activeModalWidget());
        if (!w)
            return;
        saveWindow(w, out, QStringLiteral("actualitzar_abans"));
        w->cmdIniciar->setEnabled(false);
        w->mFTP_EstatFTP(QStringLiteral("Descarregant fitxer"));
        w->mFTP_FileTransferProgress(1234567, 2000000);
        saveWindow(w, out, QStringLiteral("actualitzar_durant"));
        vorlu::test::saveScreen(w, out, QStringLiteral("screen_with_actualitzar"));
        w->cmdIniciar->setEnabled(true);
        {
            vorlu::test::ScriptedDialogs boxes;
            w->cmdIniciar_Click();
        }
        saveWindow(w, out, QStringLiteral("actualitzar_error"));
        w->close();
    });
    program.main()->Toolbar1_ButtonClick(QStringLiteral("Actualitzar"));
    return 0;
}
