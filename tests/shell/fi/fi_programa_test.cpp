// The program ended, over and over, by each way a user ends it, on the tests'
// Wayland compositor: each time its process ends, with status 0, and none of its
// windows is still shown when its event loop ends (it closes them first).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "tests/support/wayland/ServidorWayland.h"

namespace vorlu::test {
namespace {

struct ManeraDAcabar
{
    const char* nom; // the argument of the program run by the test
    const char* que;
};

const ManeraDAcabar kManeres[] = {
    {"sortir", "the main window's Sortir"},
    {"tancar", "the compositor's close request on the main window"},
    {"empresa", "the company window's save"},
    {"actualitzar", "the update window after an update done"},
};

// A hang at the end was seen about once in 15 ends: each way is taken more
// often than that.
constexpr int kVegades = 20;
// Wide: a start on a busy machine may be held back for seconds.
constexpr int kEsperaMs = 120000;

// The way by its name in a failure's message.
void PrintTo(const ManeraDAcabar& manera, std::ostream* os)
{
    *os << manera.nom;
}

class FiDelPrograma : public ::testing::TestWithParam<ManeraDAcabar>
{
};

// Where a program that does not end stands: its threads' stacks, as gdb reads them.
std::string piles(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 12")});
    if (!gdb.waitForFinished(kEsperaMs))
        gdb.kill();
    return QString::fromLocal8Bit(gdb.readAllStandardOutput()).toStdString();
}

// The program's output, to tell what it saw.
std::string sortida(QProcess& programa)
{
    return QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError())
        .trimmed()
        .toStdString();
}

TEST_P(FiDelPrograma, EndsWithItsWindowsClosedFirst)
{
    const ManeraDAcabar manera = GetParam();
    const QString origen = QStringLiteral(VORLU_PROGRAM_DIR "/");
    for (int vegada = 1; vegada <= kVegades; ++vegada) {
        SCOPED_TRACE(std::string(manera.que) + ", end " + std::to_string(vegada));
        QTemporaryDir carpeta;
        for (const char* nom : {"vorlu.mdb", "Tahoma.ttf"})
            ASSERT_TRUE(QFile::copy(origen + QLatin1String(nom), carpeta.filePath(QLatin1String(nom))))
                << nom;
        QProcess programa;
        QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
        entorn.insert(QStringLiteral("VORLU_HOME"), carpeta.path());
        programa.setProcessEnvironment(entorn);
        programa.start(QStringLiteral(PROGRAMA_FI), {QLatin1String(manera.nom)});
        ASSERT_TRUE(programa.waitForStarted(kEsperaMs));
        if (QLatin1String(manera.nom) == QLatin1String("tancar")) {
            while (!programa.canReadLine() && programa.state() == QProcess::Running)
                programa.waitForReadyRead(kEsperaMs);
            ASSERT_EQ(programa.readLine().trimmed(), QByteArray("a punt")) << sortida(programa);
            QString resposta;
            ASSERT_TRUE(ordreSway({QStringLiteral("[pid=%1] kill").arg(programa.processId())}, &resposta))
                << resposta.toStdString();
        }
        // waitForFinished is false for a program that has already ended.
        if (programa.state() != QProcess::NotRunning && !programa.waitForFinished(kEsperaMs)) {
            const std::string on = piles(programa.processId());
            programa.kill();
            programa.waitForFinished();
            FAIL() << "the program did not end within " << kEsperaMs / 1000 << " s: " << sortida(programa)
                   << "\n"
                   << on;
        }
        ASSERT_EQ(programa.exitStatus(), QProcess::NormalExit) << sortida(programa);
        ASSERT_EQ(programa.exitCode(), 0) << sortida(programa);
    }
}

INSTANTIATE_TEST_SUITE_P(CadaManera, FiDelPrograma, ::testing::ValuesIn(kManeres),
                         [](const ::testing::TestParamInfo<ManeraDAcabar>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
} // namespace vorlu::test
