/*
 * Probes for user and mount namespaces with the unshare command, and runs one test of this same
 * program again inside such a namespace. The child's exit and its printed summary together decide
 * the result, and its output is quoted when it fails.
 */
#include "tests/support/EspaiPropi.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace vorlu::test {

QString motiuSenseEspaiPropi()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return {};
    // When unshare cannot be started, standard error is empty and errorString gives the reason.
    return QStringLiteral("no user and mount namespace can be made here: ") +
           QString::fromLocal8Bit(probe.readAllStandardError()) + probe.errorString();
}

::testing::AssertionResult provaEnEspaiPropi(const QString& filtre, const QString& punt, int ms)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("VORLU_PROVA_MUNTATGE"), punt);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Not this process's current folder, which an earlier test may have removed.
    child.setWorkingDirectory(punt);
    child.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QCoreApplication::applicationFilePath(),
                                            QStringLiteral("--gtest_also_run_disabled_tests"),
                                            QStringLiteral("--gtest_filter=") + filtre});
    if (!child.waitForFinished(ms)) {
        // Waiting after the kill lets the child be reaped before its QProcess is destroyed.
        child.kill();
        child.waitForFinished();
        return ::testing::AssertionFailure()
               << filtre.toStdString() << " did not end within " << ms / 1000 << " s";
    }
    const QByteArray output = child.readAll();
    // The exit code alone is not enough: a filter that matches no test, or a skipped test, can
    // also end with 0, but the summary then says 0 tests passed.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionFailure() << filtre.toStdString() << " failed:\n" << output.constData();
    return ::testing::AssertionSuccess();
}

} // namespace vorlu::test
