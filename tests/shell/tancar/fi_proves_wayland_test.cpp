// The end of a Wayland test program. Seen beside busy loops on a loaded machine:
// this program had passed every test and never ended, held in Qt 6.4's teardown
// (its display waits for an event thread that waits for ever on a read the other
// one reserved). The program ends as the real program ends on Wayland, without
// that teardown. vorlu_fil_lent, preloaded, makes the event threads wake late, so
// that every teardown meets that wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace vorlu::test {
namespace {

TEST(FiProvesWayland, ATestProgramEndsThoughTheToolkitsEventThreadsWakeLate)
{
    QProcess p;
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FIL_LENT));
    // As the tests' runner starts it: not on this program's compositor, whose
    // socket a compositor of its own would not take.
    for (const char* nom : {"WAYLAND_DISPLAY", "SWAYSOCK", "XDG_RUNTIME_DIR"})
        entorn.remove(QLatin1String(nom));
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorn);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The folder this process was in may be gone (a test's program folder).
    p.setWorkingDirectory(QCoreApplication::applicationDirPath());
    // One short test of this program, on a compositor of its own.
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=TancarPropi.WithNothingOpenTheMainWindowsCloseEndsTheProgram")});
    // Wide: a busy machine takes seconds to start the compositor; the wait it
    // met lasted for ever.
    const bool acabat = p.waitForFinished(240000);
    if (!acabat) {
        p.kill();
        p.waitForFinished();
    }
    const std::string sortida = QString::fromLocal8Bit(p.readAll()).toStdString();
    ASSERT_TRUE(acabat) << "still running after its tests:\n" << sortida;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << sortida;
    EXPECT_EQ(p.exitCode(), 0) << sortida;
    EXPECT_NE(sortida.find("[       OK ] TancarPropi.WithNothingOpenTheMainWindowsCloseEndsTheProgram"),
              std::string::npos)
        << sortida;
}

} // namespace
} // namespace vorlu::test
