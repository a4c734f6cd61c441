// The program's exit status as a launcher sees it: a start that ends on a
// failure exits with a status other than 0.

#include <algorithm>

#include <gtest/gtest.h>

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/support/x11/EventsX.h"

using namespace vorlu;

namespace {

// Starts the built program on the tests' X server with the folder as its program folder.
void iniciar(QProcess& program, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORLU_HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VORLU_PROGRAM_DIR "/vorlu"), {});
}

} // namespace

// A program folder without the remote database's driver: the start shows its
// box and ends there, with a status a script can tell from a normal end.
TEST(EstatSortida, UnIniciQueAcabaEnUnaFalladaSortAmbUnEstatQueNoEsZero)
{
    QTemporaryDir home;
    const QList<WId> abans = test::apilamentX();
    QProcess program;
    iniciar(program, home.path());
    ASSERT_TRUE(program.waitForStarted(60000));
    // The start's box, the only window it shows, takes the focus; Return closes it.
    // A window the server did not stack before: on a busy machine the earlier
    // tests' windows may still leave the stack meanwhile, which a count misses.
    const auto nova = [&] {
        const QList<WId> ara = test::apilamentX();
        return std::any_of(ara.cbegin(), ara.cend(), [&](WId w) { return !abans.contains(w); });
    };
    ASSERT_TRUE(test::esperarX(nova, "the start's box", 60000));
    ASSERT_TRUE(test::teclaAltreProgramaX(QStringLiteral("Return")));
    // waitForFinished is false for a program that has already ended.
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end after its box";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
}
