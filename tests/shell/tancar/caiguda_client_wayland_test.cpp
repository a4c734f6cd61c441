// The second run of a Wayland test program after a crash (una_altra_vegada.sh).
// Seen beside busy loops on a loaded machine: this program died of a segmentation
// fault after "QWaitCondition::wakeAll(): mutex lock failure", in Qt 6.4's Wayland
// client handling a frame callback on its event thread for a window just
// deleted, the race that otherwise aborts in libwayland. That crash runs the
// program once more; a crash in the program's own code, or on that thread but
// outside the toolkit's handler, does not, nor does that crash twice.
#include <csignal>
#include <gtest/gtest.h>
#include <string>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/wayland/CaigudaClient.h"

namespace vorlu::test {
namespace {

struct CaigudaCas
{
    const char* lloc;
    // How many runs crash before one ends well.
    int caigudes;
    // Whether the entry passes; how many times the program ran.
    bool passa;
    int execucions;
    // Whether the crash was named the toolkit's.
    bool delClient;
};

TEST(CaigudaClient, OnlyTheToolkitsFrameCallbackCrashRunsTheProgramOnceMore)
{
    const CaigudaCas casos[] = {
        {"marc", 1, true, 2, true},
        {"marc", 2, false, 2, true},
        {"fil", 1, false, 1, false},
        {"propi", 1, false, 1, false},
    };
    for (const CaigudaCas& c : casos) {
        SCOPED_TRACE(std::string(c.lloc) + ", " + std::to_string(c.caigudes) + " crashes");
        QTemporaryDir carpeta;
        ASSERT_TRUE(carpeta.isValid());
        const QString comptador = carpeta.filePath(QStringLiteral("execucions"));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(carpeta.path());
        p.start(QStringLiteral(UNA_ALTRA_VEGADA), {QStringLiteral(CAIGUDA_PROVA), QLatin1String(c.lloc),
                                                   comptador, QString::number(c.caigudes)});
        ASSERT_TRUE(p.waitForFinished(120000)) << "still running";
        const QString sortida = QString::fromLocal8Bit(p.readAll());
        if (p.exitCode() == 77)
            GTEST_SKIP() << "no Qt Wayland client library";
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        // A crash that decides stays a segmentation fault, as bash tells it.
        EXPECT_EQ(p.exitCode(), c.passa ? 0 : 128 + SIGSEGV) << sortida.toStdString();
        QFile f(comptador);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().trimmed().toInt(), c.execucions) << sortida.toStdString();
        EXPECT_TRUE(sortida.contains(QLatin1String("== Segmentation fault on the thread")))
            << sortida.toStdString();
        EXPECT_EQ(sortida.contains(QLatin1String(kCaigudaDelClient)), c.delClient) << sortida.toStdString();
    }
}

} // namespace
} // namespace vorlu::test
