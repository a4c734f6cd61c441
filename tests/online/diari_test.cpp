#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <iterator>
#include <memory>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QDate>

#include "core/mVariables.h"
#include "online/DiariActualitzacio.h"
#include "online/PaquetActualitzacio.h"
#include "online/QueTeCarpeta.h"
#include "platform/files/DiskEntries.h"
#include "shell/mPrincipal.h"
#include "tests/online/PaquetsProva.h"
#include "tests/support/EspaiPropi.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/ParaulesSistema.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using test::TempProgramFolder;

namespace {

using Snapshot = QMap<QString, QByteArray>;

// A journal's text as the update writes it: the heading of its format, the
// lines given, its sum (SHA-256 of what comes before) and its end.
QByteArray sealedJournal(const QByteArray& stateAndLines)
{
    const QByteArray body = "VORLU-ACTUALITZACIO\t2\t" + stateAndLines;
    return body + "SUMA\t" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\nFI\n";
}

const QString kPackage = QStringLiteral("actVorluCat.exe");
// The exit status of a child stopped by the seam.
constexpr int kStoppedStatus = 77;
// The environment that turns this program into a child that updates and stops.
const char* const kStopAt = "VORLU_PROVA_ATURAR";
const char* const kObstacle = "VORLU_PROVA_OBSTACLE";
const char* const kUmask = "VORLU_PROVA_UMASK";
const char* const kUser = "VORLU_PROVA_USUARI";

class NoMainWindow final : public MainWindowControl
{
public:
    void Mostrar() override {}
    void MarcarActualitzacio() override {}
    void NomesActualitzar() override {}
};

// A start of the program in the program folder, as far as the files go: the
// start-up with the update's journal hook, no online work and no main window.
// The texts of the boxes it showed.
QStringList startProgram()
{
    test::ScriptedDialogs dialogs; // the start-up's box for the folder's missing database
    OnlineStartup online;
    online.CompletarActualitzacio = [] { return CompletarActualitzacio(); };
    online.IniciarPrograma = [](const QString&, MainWindowControl&) {};
    NoMainWindow main;
    EXPECT_TRUE(CarregaSistema(online, main));
    gConexion.close();
    return dialogs.messageTexts();
}

// A start whose files of the update go through calls (a disk that fails).
QStringList startProgramReadingTheJournalThrough(const FileCalls& calls, bool& started)
{
    test::ScriptedDialogs dialogs;
    OnlineStartup online;
    online.CompletarActualitzacio = [calls] { return CompletarActualitzacio(calls); };
    online.IniciarPrograma = [](const QString&, MainWindowControl&) {};
    NoMainWindow main;
    started = CarregaSistema(online, main);
    gConexion.close();
    return dialogs.messageTexts();
}

// The program folder's files but the settings the start-up writes.
Snapshot programFiles(const TempProgramFolder& folder)
{
    Snapshot files = test::snapshot(folder.path());
    files.remove(QStringLiteral("vorlu.ini"));
    return files;
}

// The program folder's executable runs.
bool starts(const TempProgramFolder& folder)
{
    QProcess program;
    program.start(folder.file(QStringLiteral("vorlu")), {});
    return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() == 0;
}

// A package whose replacement can be made to fail half-way: a replaced report
// ("a/vell.rpt", which oldWithTwoReports installs) moves before an added one
// ("b/nou.rpt").
QByteArray twoReportVersion()
{
    return test::makePackage({{QStringLiteral("vorlu"), test::newProgram(), true},
                              {QStringLiteral("a/vell.rpt"), QByteArrayLiteral("new a")},
                              {QStringLiteral("b/nou.rpt"), QByteArrayLiteral("new b")}});
}

bool oldWithTwoReports(const QString& folder)
{
    return test::installOldVersion(folder) && test::writeFile(folder + QStringLiteral("/a/vell.rpt"), "old a");
}

// The obstacle that stops the move of "b/nou.rpt": a folder with something in it.
void placeObstacle(const QString& folder)
{
    test::writeFile(folder + QStringLiteral("/b/nou.rpt/x"), "obstacle");
}

// A copy of a folder into an empty one, second names of a file kept as such.
void copyFolder(const QString& from, const QString& to)
{
    int status = -1;
    test::run(QStringLiteral("cp"), {QStringLiteral("-a"), from + QStringLiteral("/."), to}, {}, &status);
    ASSERT_EQ(status, 0);
}

struct ChildRun
{
    bool stopped = false; // by the seam, else it ran to its end
    QString step;         // where it stopped
    QByteArray output;
};

// The environment of a child that runs this program's one disabled test: no share
// of the tests its parent may have been given (googletest's sharding).
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs this test program as a child that installs the package of the program
// folder and ends the process abruptly at the stopAt-th step (counted from the
// obstacle's placing when obstacle is set), under the octal umask when one is
// given, as the user (and that user's group) when one is given.
ChildRun runChild(int stopAt, bool obstacle, const QString& umask = {}, uid_t user = 0)
{
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QString::fromLatin1(kStopAt), QString::number(stopAt));
    if (user != 0)
        environment.insert(QString::fromLatin1(kUser), QString::number(user));
    if (!umask.isEmpty())
        environment.insert(QString::fromLatin1(kUmask), umask);
    if (obstacle)
        environment.insert(QString::fromLatin1(kObstacle), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QDir::tempPath());
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=UpdateChild.DISABLED_InstallsAndStopsWhereItIsTold")});
    child.waitForFinished(120000);
    ChildRun run;
    run.output = child.readAllStandardOutput();
    run.stopped = child.exitStatus() == QProcess::NormalExit && child.exitCode() == kStoppedStatus;
    for (const QByteArray& line : run.output.split('\n')) {
        if (line.startsWith("ATURAT "))
            run.step = QString::fromUtf8(line.mid(7));
    }
    EXPECT_TRUE(run.stopped || (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0))
        << child.exitStatus() << " " << child.exitCode() << " " << child.errorString().toStdString() << "\n"
        << run.output.constData();
    return run;
}

// The child's side.
TEST(UpdateChild, DISABLED_InstallsAndStopsWhereItIsTold)
{
    const int stopAt = qEnvironmentVariableIntValue(kStopAt);
    const bool obstacle = qEnvironmentVariableIsSet(kObstacle);
    ASSERT_GT(stopAt, 0);
    if (qEnvironmentVariableIsSet(kUmask))
        ::umask(mode_t(qEnvironmentVariable(kUmask).toUInt(nullptr, 8)));
    if (qEnvironmentVariableIsSet(kUser)) {
        const struct passwd* user = ::getpwuid(uid_t(qEnvironmentVariableIntValue(kUser)));
        ASSERT_TRUE(user);
        ASSERT_EQ(::setgid(user->pw_gid), 0);
        ASSERT_EQ(::setuid(user->pw_uid), 0);
    }
    int steps = 0;
    bool counting = !obstacle;
    setPuntDeControlActualitzacio([&](const QString& step) {
        if (!counting && step == QLatin1String("mogut a/vell.rpt")) {
            placeObstacle(QString::fromLocal8Bit(qgetenv("VORLU_HOME")));
            counting = true;
            return;
        }
        if (counting && ++steps == stopAt) {
            std::printf("ATURAT %s\n", step.toUtf8().constData());
            std::fflush(stdout);
            ::_exit(kStoppedStatus);
        }
    });
    QString error;
    InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error);
    setPuntDeControlActualitzacio({});
}

class Journal : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::installOldVersion(folder.path())); }

    // The package in the program folder, as a download leaves it.
    void placePackage(const QByteArray& package)
    {
        ASSERT_TRUE(test::writeFile(folder.file(kPackage), package));
    }

    TempProgramFolder folder;
};

TEST_F(Journal, TextGoesAndComesBackAndOnlyAWholeJournalIsRead)
{
    using Tipus = MovimentDiari::Tipus;
    const Diari diari{Diari::Estat::Endavant,
                      {{Tipus::Carpeta, QStringLiteral("plantilles")},
                       {Tipus::Afegeix, QStringLiteral("plantilles/nova plantilla.rpt")},
                       {Tipus::Substitueix, QStringLiteral("rpt/x.rpt")},
                       {Tipus::Executable, QStringLiteral("vorlu")}}};
    // The sum: sha256sum of the lines before it.
    const QByteArray text = "VORLU-ACTUALITZACIO\t2\tENDAVANT\n"
                            "CARPETA\tplantilles\n"
                            "AFEGEIX\tplantilles/nova plantilla.rpt\n"
                            "SUBSTITUEIX\trpt/x.rpt\n"
                            "EXECUTABLE\tvorlu\n"
                            "SUMA\t14e1634a041d295b9c643dbb51ec3c27311162dbd0c6f34a9f319f52f1027f0a\n"
                            "FI\n";
    EXPECT_EQ(TextDiari(diari), text);
    EXPECT_EQ(LlegirDiari(text), diari);
    for (const auto& [estat, paraula] : {std::pair{Diari::Estat::Enrere, "ENRERE"}, {Diari::Estat::Acabat, "ACABAT"}}) {
        Diari altre = diari;
        altre.estat = estat;
        const QByteArray altreText = TextDiari(altre);
        EXPECT_TRUE(altreText.startsWith(QByteArray("VORLU-ACTUALITZACIO\t2\t").append(paraula).append('\n'))) << paraula;
        EXPECT_EQ(LlegirDiari(altreText), altre) << paraula;
    }

    // Any byte changed, lost or added, a cut anywhere, two lines swapped: no journal.
    QList<QByteArray> broken = {"", text + "\n", text + "FI\n"};
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (const char other : {'\0', '\t', '\n', 'A', 'x', '2'}) {
            if (text.at(i) != other)
                broken << QByteArray(text).replace(i, 1, QByteArray(1, other));
        }
        broken << QByteArray(text).replace(i, 1, QByteArray(1, char(text.at(i) ^ 0x20)))
               << QByteArray(text).remove(i, 1) << QByteArray(text).insert(i, 'x') << text.left(i);
    }
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        QList<QByteArray> swapped = lines;
        swapped.swapItemsAt(i, i + 1);
        broken << swapped.join('\n');
    }
    for (const QByteArray& b : std::as_const(broken)) {
        if (b != text) {
            EXPECT_FALSE(LlegirDiari(b).has_value()) << b.constData();
        }
    }
    // The format an earlier version wrote, without its sum: not read, known as such.
    const QByteArray earlier = "VORLU-ACTUALITZACIO\t1\tENDAVANT\nEXECUTABLE\tvorlu\nFI\n";
    EXPECT_FALSE(LlegirDiari(earlier).has_value());
    EXPECT_TRUE(DiariFormatAntic(earlier));
    EXPECT_FALSE(DiariFormatAntic(text));
}

// The update stopped dead after each of its steps, then a start: the folder holds
// the old version or the new one whole (the new once the journal is written), no
// update folder and no Backup.exe, and the program runs.
TEST_F(Journal, AStopAfterAnyStepThenAStartLeavesOneWholeVersion)
{
    const Snapshot old = programFiles(folder); // and no package: the start removes what is left of it
    const Snapshot updated = test::withNewVersion(old);
    placePackage(test::newVersion());
    const QStringList beforeTheJournal = {QStringLiteral("llistat"), QStringLiteral("extret"),
                                          QStringLiteral("comprovat")};
    QStringList steps;
    for (int stopAt = 1; stopAt < 40; ++stopAt) {
        TempProgramFolder f;
        ASSERT_TRUE(test::installOldVersion(f.path()));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), test::readFile(folder.file(kPackage))));
        const ChildRun run = runChild(stopAt, false);
        SCOPED_TRACE(run.stopped ? run.step.toStdString() : "ran to its end");
        if (run.stopped)
            steps << run.step;

        startProgram();

        const Snapshot after = programFiles(f);
        if (run.stopped && beforeTheJournal.contains(run.step))
            EXPECT_EQ(after, old);
        else
            EXPECT_EQ(after, updated);
        EXPECT_TRUE(starts(f));
        if (!run.stopped)
            break;
    }
    // Every step of the replacement was a place to stop.
    const QStringList expected = {
        QStringLiteral("llistat"),         QStringLiteral("extret"),
        QStringLiteral("comprovat"),       QStringLiteral("diari"),
        QStringLiteral("mogut plantilles/nova.rpt"), QStringLiteral("apartat rpt/x.rpt"),
        QStringLiteral("mogut rpt/x.rpt"), QStringLiteral("apartat vorlu"),
        QStringLiteral("mogut vorlu"),     QStringLiteral("acabat"),
        QStringLiteral("antic esborrat"),
        QStringLiteral("nou esborrat"),    QStringLiteral("diari esborrat"),
    };
    EXPECT_EQ(steps, expected);
}

// A replacement that cannot be completed is rolled back, in the update itself or
// at the next start when the update was stopped while rolling back.
TEST_F(Journal, AReplacementThatCannotBeCompletedIsRolledBackEvenWhenStoppedMidWay)
{
    ASSERT_TRUE(oldWithTwoReports(folder.path()));
    Snapshot expected = programFiles(folder);
    placePackage(twoReportVersion());
    expected.insert(QStringLiteral("b/"), {});
    expected.insert(QStringLiteral("b/nou.rpt/"), {});
    expected.insert(QStringLiteral("b/nou.rpt/x"), QByteArrayLiteral("obstacle"));

    // In the update itself.
    {
        TempProgramFolder f;
        ASSERT_TRUE(oldWithTwoReports(f.path()));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), test::readFile(folder.file(kPackage))));
        setPuntDeControlActualitzacio([&](const QString& step) {
            if (step == QLatin1String("mogut a/vell.rpt"))
                placeObstacle(f.path());
        });
        QString error;
        EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error),
                  FiInstallacio::Error);
        setPuntDeControlActualitzacio({});
        // The usual sentence, then the file that could not move and why: a folder
        // holds its place; the system's words last.
        const QStringList lines = error.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << error.toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("Detall: ") + test::paraulesSistema(EISDIR));
        EXPECT_EQ(lines[0],
                  QStringLiteral("No s'han pogut substituir els fitxers del programa; s'ha desfet l'actualització."));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("«b/nou.rpt»"))) << error.toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("carpeta"))) << error.toStdString();
        expected.insert(kPackage, test::readFile(folder.file(kPackage))); // the download's, until the start
        EXPECT_EQ(programFiles(f), expected);
        expected.remove(kPackage);
    }
    // Stopped after each step of the roll-back, then a start.
    QStringList steps;
    for (int stopAt = 1; stopAt < 20; ++stopAt) {
        TempProgramFolder f;
        ASSERT_TRUE(oldWithTwoReports(f.path()));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), test::readFile(folder.file(kPackage))));
        const ChildRun run = runChild(stopAt, true);
        SCOPED_TRACE(run.stopped ? run.step.toStdString() : "ran to its end");
        if (run.stopped)
            steps << run.step;
        startProgram();
        EXPECT_EQ(programFiles(f), expected);
        EXPECT_TRUE(starts(f));
        if (!run.stopped)
            break;
    }
    const QStringList rollBack = {QStringLiteral("enrere"), QStringLiteral("tornat a/vell.rpt"),
                                  QStringLiteral("acabat"), QStringLiteral("antic esborrat"), QStringLiteral("nou esborrat"),
                                  QStringLiteral("diari esborrat")};
    EXPECT_EQ(steps, rollBack);
}

// A roll-back stopped at its start, then a start to which the disk does not say
// whether an old file is set aside: that file is not taken as put back, the start
// tells the update it cannot finish and ends, and the next start rolls it back.
TEST_F(Journal, ARollBackWhoseLookupOfAnOldFileFailsWaitsForTheNextStart)
{
    ASSERT_TRUE(oldWithTwoReports(folder.path()));
    Snapshot expected = programFiles(folder);
    expected.insert(QStringLiteral("b/"), {});
    expected.insert(QStringLiteral("b/nou.rpt/"), {});
    expected.insert(QStringLiteral("b/nou.rpt/x"), QByteArrayLiteral("obstacle"));
    placePackage(twoReportVersion());
    const ChildRun run = runChild(1, true);
    ASSERT_EQ(run.step, QStringLiteral("enrere"));
    const Snapshot stopped = test::snapshot(folder.path());

    bool started = true;
    const QStringList told = startProgramReadingTheJournalThrough(
        // Its first lookup is the check for links, which passes.
        test::failingFileCalls({.ending = QStringLiteral(".actualitzacio/antic/a/vell.rpt"), .step = FileStep::Lookup,
                                .error = EIO, .reads = 1, .once = true}),
        started);

    EXPECT_FALSE(started);
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Hi ha una actualització a mitges a la carpeta del programa")))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("No s'ha pogut tornar al seu lloc el fitxer antic «a/vell.rpt»: "
                                                     "el disc no s'ha pogut llegir o escriure.")))
        << told.first().toStdString();
    EXPECT_EQ(test::snapshot(folder.path()), stopped);

    startProgram();
    EXPECT_EQ(programFiles(folder), expected);
    EXPECT_TRUE(starts(folder));
}

// The program killed while its extractor unpacks (the extractor goes with it),
// then a start: the old version, untouched.
TEST_F(Journal, TheProgramKilledWhileTheExtractorRunsThenAStartLeavesTheOldVersion)
{
    ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("kmodcomp")),
                                "#!/bin/sh\n"
                                "if [ \"$1\" = x ]; then 7z \"$@\" > /dev/null; kill -9 $PPID; sleep 30; fi\n"
                                "exec 7z \"$@\"\n",
                                true));
    const Snapshot before = programFiles(folder);
    placePackage(test::newVersion());
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QString::fromLatin1(kStopAt), QStringLiteral("1000"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QDir::tempPath());
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=UpdateChild.DISABLED_InstallsAndStopsWhereItIsTold")});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().constData();
    // What the killed update left: its folder, with the package unpacked in it.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral(".actualitzacio/nou/vorlu"))));

    startProgram();

    EXPECT_EQ(programFiles(folder), before);
    EXPECT_TRUE(starts(folder));
}

// A journal cut short anywhere, or one the start cannot take for a journal: the
// user is told, the journal goes aside with its date and the update's folder,
// the executable stays, and the next update runs.
TEST_F(Journal, AJournalThatCannotBeReadIsToldAndSetAsideAndTheNextUpdateRuns)
{
    const QByteArray whole = sealedJournal("ENDAVANT\n"
                                           "CARPETA\tplantilles\n"
                                           "AFEGEIX\tplantilles/nova.rpt\n"
                                           "SUBSTITUEIX\trpt/x.rpt\n"
                                           "EXECUTABLE\tvorlu\n");
    QList<QByteArray> journals;
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        journals << whole.left(cut);
    journals << QByteArray(whole).replace("ENDAVANT", "ENMIG") << QByteArray(whole).replace("FI\n", "");
    const QString journal = folder.file(QStringLiteral(".actualitzacio/diari"));
    const Snapshot before = programFiles(folder);
    for (const QByteArray& text : journals) {
        SCOPED_TRACE(text.constData());
        ASSERT_TRUE(test::writeFile(journal, text));
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/antic/rpt/x.rpt")), test::kOldReport));

        const QStringList messages = startProgram();

        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral(".actualitzacio-*")}, QDir::Dirs | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1);
        // Named by the day it was found on, and kept as it was.
        EXPECT_TRUE(aside.first().startsWith(QStringLiteral(".actualitzacio-") +
                                             QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
        const QString kept = folder.file(aside.first() + QStringLiteral("/diari"));
        EXPECT_EQ(test::readFile(kept), text);
        EXPECT_EQ(test::readFile(folder.file(aside.first() + QStringLiteral("/antic/rpt/x.rpt"))), test::kOldReport);
        const QStringList told = messages.filter(QStringLiteral("diari d'una actualització"));
        ASSERT_EQ(told.size(), 1) << messages.join(u'|').toStdString();
        // Nothing of the package is there to tell what moved.
        EXPECT_TRUE(told.first().startsWith(QStringLiteral(
            "S'ha trobat el diari d'una actualització anterior que no es pot fer servir: està incomplet o malmès.\n"
            "No es pot saber quins fitxers de la versió nova ja eren al seu lloc: la carpeta del programa pot tenir "
            "fitxers de les dues versions. Torni a actualitzar el programa perquè quedi sencer.\n")))
            << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(kept)) << told.first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral(".actualitzacio"))));

        QDir(folder.file(aside.first())).removeRecursively();
        EXPECT_EQ(programFiles(folder), before);
    }

    // The next update runs.
    ASSERT_TRUE(test::writeFile(journal, whole.left(40)));
    startProgram();
    placePackage(test::newVersion());
    QString error;
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error),
              FiInstallacio::Feta)
        << error.toStdString();
    EXPECT_EQ(test::readFile(folder.file(QStringLiteral("vorlu"))), test::newProgram());
}

// The program folder's files but the update's own folder (and the folder it is set aside as).
Snapshot withoutUpdateFolder(Snapshot files)
{
    for (auto it = files.begin(); it != files.end();)
        it = it.key().startsWith(QStringLiteral(".actualitzacio")) ? files.erase(it) : std::next(it);
    return files;
}

// The update folders set aside at a start; each is removed by the caller.
QStringList setAside(const TempProgramFolder& folder)
{
    return QDir(folder.path()).entryList({QStringLiteral(".actualitzacio-*")}, QDir::Dirs | QDir::Hidden);
}


// An update stopped after its journal, then a start to which the disk does not
// give the journal, or does not say whether there is one (a lookup of it or of
// its folder failing, once or lasting): the disk is named, nothing moves or goes
// aside, the start ends and the journal stays; the next start, on a disk that
// reads, finishes the update.
TEST_F(Journal, AJournalTheDiskCannotReadEndsTheStartAndTheNextStartFinishesTheUpdate)
{
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    Snapshot updated = test::withNewVersion(programFiles(folder));
    updated.remove(kPackage); // the start that finishes removes it
    const std::pair<int, const char*> stops[] = {
        {5, "mogut plantilles/nova.rpt"}, {7, "mogut rpt/x.rpt"}, {8, "apartat vorlu"}, {9, "mogut vorlu"}, {10, "acabat"}};
    const QString journalEnd = QStringLiteral(".actualitzacio/diari");
    const struct
    {
        const char* name;
        test::FileFailure failure;
        QString cause;
    } faults[] = {
        {"the one read fails", {.ending = journalEnd, .step = FileStep::Read, .error = EIO, .reads = 0, .once = true},
         QStringLiteral("el disc no s'ha pogut llegir o escriure")},
        {"the first lookup fails", {.ending = journalEnd, .step = FileStep::Lookup, .error = EIO, .reads = 0, .once = true},
         QStringLiteral("el disc no s'ha pogut llegir o escriure")},
        {"the second lookup fails", {.ending = journalEnd, .step = FileStep::Lookup, .error = EIO, .reads = 1, .once = true},
         QStringLiteral("el disc no s'ha pogut llegir o escriure")},
        {"every lookup is refused", {.ending = journalEnd, .step = FileStep::Lookup, .error = EACCES, .reads = 0},
         QStringLiteral("no hi ha permís")},
        {"the update folder's lookup fails",
         {.ending = QStringLiteral("/.actualitzacio"), .step = FileStep::Lookup, .error = EIO, .reads = 0},
         QStringLiteral("el disc no s'ha pogut llegir o escriure")},
    };
    for (const auto& [stopAt, step] : stops) {
        // The update stopped there, once.
        TempProgramFolder once;
        ASSERT_TRUE(test::installOldVersion(once.path()));
        ASSERT_TRUE(test::writeFile(once.file(kPackage), package));
        const ChildRun run = runChild(stopAt, false);
        ASSERT_EQ(run.step, QLatin1String(step));
        const Snapshot atStop = test::snapshot(once.path());
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(step) + ", " + fault.name);
            TempProgramFolder f;
            copyFolder(once.path(), f.path());
            ASSERT_EQ(test::snapshot(f.path()), atStop);
            const QString journal = f.file(journalEnd);
            const Snapshot stopped = test::snapshot(f.path());

            bool started = true;
            const QStringList told = startProgramReadingTheJournalThrough(test::failingFileCalls(fault.failure), started);

            EXPECT_FALSE(started);
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            EXPECT_EQ(told.first(),
                      QStringLiteral("No s'ha pogut llegir el diari d'una actualització que va quedar a mitges, %1: "
                                     "%2.\n"
                                     "El programa no s'inicia, perquè la seva carpeta pot tenir fitxers de dues "
                                     "versions. El proper inici que pugui llegir el diari acabarà l'actualització.\n"
                                     "Detall: ")
                              .arg(journal, fault.cause) +
                          test::paraulesSistema(fault.failure.error));
            // Nothing moved, nothing set aside, not even the settings written.
            EXPECT_EQ(test::snapshot(f.path()), stopped);

            EXPECT_TRUE(startProgram().filter(QStringLiteral("actualització")).isEmpty());
            EXPECT_EQ(programFiles(f), updated);
            EXPECT_TRUE(starts(f));
        }
    }
}

// An update whose lookup of an earlier journal the disk fails: not taken for no
// journal, the disk is named and nothing is unpacked, moved or removed.
TEST_F(Journal, AnUpdateWhoseLookupOfTheJournalFailsIsNotRun)
{
    placePackage(test::newVersion());
    ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/antic/rpt/x.rpt")), test::kOldReport));
    const Snapshot before = test::snapshot(folder.path());
    QString error;
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error,
                              test::failingFileCalls({.ending = QStringLiteral(".actualitzacio/diari"),
                                                      .step = FileStep::Lookup, .error = EIO})),
              FiInstallacio::Error);
    EXPECT_EQ(error, QStringLiteral("No s'ha pogut llegir el fitxer %1/.actualitzacio/diari: el disc no s'ha pogut "
                                    "llegir o escriure.\nDetall: ")
                             .arg(folder.path()) +
                         test::paraulesSistema(EIO));
    EXPECT_EQ(test::snapshot(folder.path()), before);
}

// The truth from outside the journal's code: each file the old and the new
// version differ in, as the folder holds it now: of the old version (absent where
// the old one has none), of the new one, or of neither.
struct Judged
{
    QStringList old, fresh, neither;
};

Judged judge(const Snapshot& now, const Snapshot& old, const Snapshot& updated)
{
    Judged judged;
    QStringList keys = old.keys() + updated.keys();
    keys.removeDuplicates();
    for (const QString& key : std::as_const(keys)) {
        if (key.endsWith(QLatin1Char('/')) || (old.contains(key) == updated.contains(key) && old[key] == updated[key]))
            continue;
        const QString name = key.endsWith(QLatin1Char('*')) ? key.chopped(1) : key;
        const auto holds = [&](const Snapshot& version) {
            return now.contains(key) ? version.contains(key) && now[key] == version[key] : !version.contains(key);
        };
        (holds(updated) ? judged.fresh : holds(old) ? judged.old : judged.neither) << name;
    }
    return judged;
}

// True when the verdict says nothing of the folder that is not so.
bool holds(const QueTeLaCarpeta& verdict, const Judged& judged)
{
    using Versio = QueTeLaCarpeta::Versio;
    switch (verdict.versio) {
    case Versio::Abans:
        return judged.fresh.isEmpty() && judged.neither.isEmpty();
    case Versio::Nova:
        return judged.old.isEmpty() && judged.neither.isEmpty();
    case Versio::Barreja: {
        QStringList told = verdict.posats;
        QStringList fresh = judged.fresh;
        told.sort();
        fresh.sort();
        return judged.neither.isEmpty() && !judged.old.isEmpty() && told == fresh;
    }
    case Versio::NoSeSap:
        return true;
    }
    return false;
}

std::string shown(const QueTeLaCarpeta& verdict, const Judged& judged)
{
    return std::to_string(int(verdict.versio)) + " [" + verdict.posats.join(u',').toStdString() + "] old [" +
           judged.old.join(u',').toStdString() + "] new [" + judged.fresh.join(u',').toStdString() + "] neither [" +
           judged.neither.join(u',').toStdString() + "]";
}

// The sentence of a journal set aside that tells what the folder holds, as a verdict.
std::optional<QueTeLaCarpeta> toldAside(const QString& told)
{
    using Versio = QueTeLaCarpeta::Versio;
    if (told.contains(QStringLiteral("El programa continua amb la versió d'abans d'aquella actualització.")))
        return QueTeLaCarpeta{Versio::Abans, {}};
    if (told.contains(QStringLiteral("L'actualització ja havia posat al seu lloc tots els fitxers de la versió nova: "
                                     "el programa continua amb la versió nova.")))
        return QueTeLaCarpeta{Versio::Nova, {}};
    const QString part = QStringLiteral("L'actualització ja havia posat al seu lloc una part dels fitxers de la "
                                        "versió nova (");
    if (const qsizetype at = told.indexOf(part); at >= 0) {
        const qsizetype from = at + part.size();
        const qsizetype to = told.indexOf(QStringLiteral("), i la resta no"), from);
        if (to < 0)
            return std::nullopt;
        return QueTeLaCarpeta{Versio::Barreja, told.mid(from, to - from).split(QStringLiteral(", "))};
    }
    if (told.contains(QStringLiteral("No es pot saber quins fitxers de la versió nova ja eren al seu lloc: la carpeta "
                                     "del programa pot tenir fitxers de les dues versions. Torni a actualitzar el "
                                     "programa perquè quedi sencer.")))
        return QueTeLaCarpeta{Versio::NoSeSap, {}};
    return std::nullopt;
}

// A journal cut short after files moved is set aside, and the user is told what
// the folder holds, as the files bear it out: without the journal's sum only the
// new version can be known (the executable, the last move, replaced), else that
// it cannot be told; never the old one or a part when files moved.
TEST_F(Journal, ADamagedJournalIsToldWithWhatTheFolderHolds)
{
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const Snapshot old = programFiles(folder);
    const Snapshot updated = test::withNewVersion(old);
    const QString nova = QStringLiteral("L'actualització ja havia posat al seu lloc tots els fitxers de la versió "
                                        "nova: el programa continua amb la versió nova.");
    const QString noSeSap = QStringLiteral("No es pot saber quins fitxers de la versió nova ja eren al seu lloc: la "
                                           "carpeta del programa pot tenir fitxers de les dues versions. Torni a "
                                           "actualitzar el programa perquè quedi sencer.");
    // The journal: its header is 31 bytes, the folder's line ends at 50, the added
    // report's at 78, the replaced one's at 100, the executable's at 117, then its sum.
    const struct
    {
        int stopAt;
        const char* step;
        qsizetype kept; // bytes of the journal left
        QString told;
        bool newFiles; // the folder holds the new version's files: else the old ones
    } cases[] = {
        {4, "diari", 78, noSeSap, false},
        {4, "diari", 60, noSeSap, false},
        {5, "mogut plantilles/nova.rpt", 78, noSeSap, false},
        {5, "mogut plantilles/nova.rpt", 60, noSeSap, false},
        {7, "mogut rpt/x.rpt", 60, noSeSap, false},
        {7, "mogut rpt/x.rpt", 100, noSeSap, false},
        {8, "apartat vorlu", 60, noSeSap, false},
        {9, "mogut vorlu", 60, nova, true},
        {9, "mogut vorlu", 117, nova, true},
        {10, "acabat", 40, nova, true},
    };
    // The update stopped once for the cases of one step, which follow each other.
    std::unique_ptr<TempProgramFolder> once;
    int onceAt = 0;
    Snapshot atStop;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.kept));
        if (c.stopAt != onceAt) {
            once.reset(); // the program folder it took the place of comes back first
            onceAt = c.stopAt;
            once = std::make_unique<TempProgramFolder>();
            ASSERT_TRUE(test::installOldVersion(once->path()));
            ASSERT_TRUE(test::writeFile(once->file(kPackage), package));
            const ChildRun run = runChild(c.stopAt, false);
            ASSERT_EQ(run.step, QLatin1String(c.step));
            atStop = test::snapshot(once->path());
        }
        TempProgramFolder f;
        copyFolder(once->path(), f.path());
        ASSERT_EQ(test::snapshot(f.path()), atStop);
        const QString journal = f.file(QStringLiteral(".actualitzacio/diari"));
        ASSERT_TRUE(test::writeFile(journal, test::readFile(journal).left(c.kept)));
        const Snapshot stopped = withoutUpdateFolder(programFiles(f));

        const QStringList told = startProgram().filter(QStringLiteral("diari d'una actualització"));

        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().startsWith(
            QStringLiteral("S'ha trobat el diari d'una actualització anterior que no es pot fer servir: està "
                           "incomplet o malmès.\n") +
            c.told + QStringLiteral("\nEl diari s'ha desat a ")))
            << told.first().toStdString();
        // The start moved nothing; the folder holds what the sentence says.
        const Snapshot after = withoutUpdateFolder(programFiles(f));
        EXPECT_EQ(after, stopped);
        EXPECT_EQ(after.value(QStringLiteral("vorlu*")), c.newFiles ? test::newProgram() : test::oldProgram());
        if (c.told == nova) {
            Snapshot program = after;
            program.remove(QStringLiteral("Backup.exe*")); // the old executable, kept while a journal is
            EXPECT_EQ(program, withoutUpdateFolder(updated));
        }
        const std::optional<QueTeLaCarpeta> verdict = toldAside(told.first());
        ASSERT_TRUE(verdict.has_value());
        const Judged judged = judge(after, old, updated);
        EXPECT_TRUE(holds(*verdict, judged)) << shown(*verdict, judged);
    }
}

// A real update stopped after each step from its journal on, its journal then
// damaged in each way (or written as an earlier version wrote it, without a
// sum): the start acts on none, sets it aside and tells what the folder holds,
// which the files bear out: the new version once the executable was replaced
// (the last move), else that it cannot be told.
TEST_F(Journal, ADamagedJournalIsNeverActedOnAndIsToldWithWhatTheFolderHolds)
{
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const Snapshot old = programFiles(folder);
    const Snapshot updated = test::withNewVersion(old);
    const struct
    {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;
        bool earlier; // told as a journal of an earlier version
    } damages[] = {
        {"a byte of CARPETA changed", [](QByteArray t) -> QByteArray { return t.replace("CARPETA", "CARPETB"); }, false},
        {"cut after the folder's line", [](const QByteArray& t) -> QByteArray { return t.left(t.indexOf("AFEGEIX")); }, false},
        {"two lines swapped",
         [](const QByteArray& t) -> QByteArray {
             QList<QByteArray> lines = t.split('\n');
             lines.swapItemsAt(2, 3);
             return lines.join('\n');
         },
         false},
        {"a byte added", [](QByteArray t) -> QByteArray { return t.insert(t.indexOf("rpt/x.rpt"), 'x'); }, false},
        {"its sum lost",
         [](const QByteArray& t) -> QByteArray {
             const qsizetype sum = t.indexOf("SUMA\t");
             return t.left(sum) + t.mid(t.indexOf('\n', sum) + 1);
         },
         false},
        {"written by an earlier version",
         [](const QByteArray& t) -> QByteArray {
             const qsizetype sum = t.indexOf("SUMA\t");
             return QByteArray(t.left(sum) + t.mid(t.indexOf('\n', sum) + 1)).replace("\t2\t", "\t1\t");
         },
         true},
    };
    const QStringList stops = {QStringLiteral("diari"),           QStringLiteral("mogut plantilles/nova.rpt"),
                               QStringLiteral("apartat rpt/x.rpt"), QStringLiteral("mogut rpt/x.rpt"),
                               QStringLiteral("apartat vorlu"),     QStringLiteral("mogut vorlu"),
                               QStringLiteral("acabat"),            QStringLiteral("antic esborrat"),
                               QStringLiteral("nou esborrat")};
    for (qsizetype i = 0; i < stops.size(); ++i) {
        TempProgramFolder f;
        ASSERT_TRUE(test::installOldVersion(f.path()));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), package));
        const ChildRun run = runChild(int(i) + 4, false);
        ASSERT_EQ(run.step, stops[i]);
        const QString update = f.file(QStringLiteral(".actualitzacio"));
        const QByteArray journal = test::readFile(update + QStringLiteral("/diari"));
        const Snapshot stopped = withoutUpdateFolder(programFiles(f));
        const bool executableMoved = i >= stops.indexOf(QStringLiteral("mogut vorlu"));
        for (const auto& d : damages) {
            SCOPED_TRACE(stops[i].toStdString() + ", " + d.name);
            const QByteArray damaged = d.damage(journal);
            ASSERT_NE(damaged, journal);
            ASSERT_TRUE(test::writeFile(update + QStringLiteral("/diari"), damaged));

            const QStringList told = startProgram().filter(QStringLiteral("diari d'una actualització"));

            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told.first().startsWith(
                QStringLiteral("S'ha trobat el diari d'una actualització anterior que no es pot fer servir: %1.\n")
                    .arg(d.earlier ? QStringLiteral("l'ha escrit una versió anterior del programa i no es pot "
                                                    "comprovar")
                                   : QStringLiteral("està incomplet o malmès"))))
                << told.first().toStdString();
            // The start moved nothing; what it says of the folder is so.
            const Snapshot after = withoutUpdateFolder(programFiles(f));
            EXPECT_EQ(after, stopped);
            const std::optional<QueTeLaCarpeta> verdict = toldAside(told.first());
            ASSERT_TRUE(verdict.has_value()) << told.first().toStdString();
            const Judged judged = judge(after, old, updated);
            EXPECT_TRUE(holds(*verdict, judged)) << shown(*verdict, judged);
            EXPECT_EQ(verdict->versio,
                      executableMoved ? QueTeLaCarpeta::Versio::Nova : QueTeLaCarpeta::Versio::NoSeSap);

            // The update's folder back for the next damage.
            const QStringList aside = setAside(f);
            ASSERT_EQ(aside.size(), 1);
            ASSERT_TRUE(QDir(f.path()).rename(aside.first(), QStringLiteral(".actualitzacio")));
        }
    }
}

// A real update stopped after each of its steps, and one rolled back stopped
// after each step of the roll-back: what the folder holds, judged with the
// journal the update wrote, is so, and is known while the update goes forward;
// judged without a journal, it is so or cannot be told.
TEST_F(Journal, TheFolderIsJudgedTrulyAtEveryStop)
{
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const Snapshot old = programFiles(folder);
    struct Run
    {
        bool obstacle;
        QByteArray package;
        Snapshot old, updated;
    };
    TempProgramFolder twoReports;
    ASSERT_TRUE(oldWithTwoReports(twoReports.path()));
    Snapshot oldTwo = programFiles(twoReports);
    oldTwo.remove(kPackage);
    Snapshot updatedTwo = oldTwo;
    updatedTwo.insert(QStringLiteral("vorlu*"), test::newProgram());
    updatedTwo.insert(QStringLiteral("a/vell.rpt"), QByteArrayLiteral("new a"));
    updatedTwo.insert(QStringLiteral("b/nou.rpt"), QByteArrayLiteral("new b"));
    const Run runs[] = {{false, package, old, test::withNewVersion(old)},
                        {true, twoReportVersion(), oldTwo, updatedTwo}};
    for (const Run& r : runs) {
        for (int stopAt = 1; stopAt < 20; ++stopAt) {
            TempProgramFolder f;
            ASSERT_TRUE(r.obstacle ? oldWithTwoReports(f.path()) : test::installOldVersion(f.path()));
            ASSERT_TRUE(test::writeFile(f.file(kPackage), r.package));
            const ChildRun run = runChild(stopAt, r.obstacle);
            if (!run.stopped)
                break;
            SCOPED_TRACE(run.step.toStdString());
            const QString journal = f.file(QStringLiteral(".actualitzacio/diari"));
            if (!QFileInfo::exists(journal))
                continue;
            const std::optional<Diari> diari = LlegirDiari(test::readFile(journal));
            ASSERT_TRUE(diari.has_value());
            Snapshot now = programFiles(f);
            now.remove(kPackage);
            const Judged judged = judge(now, r.old, r.updated);
            const QueTeLaCarpeta verdict = JutjarCarpeta(f.path(), diari);
            EXPECT_TRUE(holds(verdict, judged)) << shown(verdict, judged);
            if (!r.obstacle && diari->estat == Diari::Estat::Endavant) {
                EXPECT_NE(verdict.versio, QueTeLaCarpeta::Versio::NoSeSap) << shown(verdict, judged);
            }
            const QueTeLaCarpeta blind = JutjarCarpeta(f.path(), std::nullopt);
            EXPECT_TRUE(holds(blind, judged)) << shown(blind, judged);
        }
    }
}

// A stopped update met by a start on a folder that takes no writes: the start
// tells that an update waits and who can finish it; a folder still of one
// version runs, one of two does not. In a mount namespace of the test's own
// where the system allows one (a real tmpfs made read-only, then writable again).
TEST(JournalReadOnly, AStoppedUpdateOnAReadOnlyFolderIsToldAndWaits)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir point;
    ASSERT_TRUE(point.isValid());
    EXPECT_TRUE(test::provaEnEspaiPropi(QStringLiteral("JournalReadOnlyChild.DISABLED_StoppedUpdates"), point.path(),
                                        300000));
}

// An update on a disk with room but few free entries (inodes) for new files,
// one more free at each try: whatever step runs out of them (the unpacking
// folder, the extractor, the journal, setting the old files aside) is told as
// the disk without free entries, never as a full disk, a missing file or the
// package's fault; once there are enough, the update goes through. On real
// tmpfs mounts, in a mount namespace of the test's own where the system allows one.
TEST(JournalNoEntries, AnUpdateOnADiskWithoutFreeEntriesIsToldSoAtEveryStep)
{
    if (const QString motiu = test::motiuSenseEspaiPropi(); !motiu.isEmpty())
        GTEST_SKIP() << motiu.toStdString();
    QTemporaryDir point;
    ASSERT_TRUE(point.isValid());
    EXPECT_TRUE(test::provaEnEspaiPropi(QStringLiteral("JournalNoEntriesChild.DISABLED_FreeEntriesOneByOne"),
                                        point.path(), 300000));
}

// The child's side, as root of its own namespaces.
TEST(JournalNoEntriesChild, DISABLED_FreeEntriesOneByOne)
{
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    const QByteArray package = test::newVersion();
    bool done = false;
    int told = 0;
    for (int free = 0; free < 60 && !done; ++free) {
        SCOPED_TRACE(free);
        const QString folder = QFile::decodeName(punt) + QStringLiteral("/%1").arg(free);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::mount("vorlu-prova", QFile::encodeName(folder).constData(), "tmpfs", 0,
                          "size=64m,nr_inodes=64"),
                  0)
            << std::strerror(errno);
        qputenv("VORLU_HOME", QFile::encodeName(folder));
        ASSERT_TRUE(test::installOldVersion(folder));
        ASSERT_TRUE(test::writeFile(folder + QLatin1Char('/') + kPackage, package));
        // Every entry taken, then as many given back as this try has free.
        QStringList filled;
        for (int i = 0; i < 64; ++i) {
            const QString name = folder + QStringLiteral("/ple%1").arg(i);
            QFile f(name);
            if (!f.open(QIODevice::WriteOnly))
                break;
            filled << name;
        }
        for (int i = 0; i < free && i < filled.size(); ++i)
            ASSERT_TRUE(QFile::remove(filled.at(i)));
        QString error;
        done = InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error) ==
               FiInstallacio::Feta;
        if (done)
            break;
        ++told;
        EXPECT_TRUE(error.contains(noFreeEntriesWords())) << error.toStdString();
        for (const char* wrong : {"prou espai", "no hi és", "dispositius", "malmès", "El paquet"})
            EXPECT_FALSE(error.contains(QString::fromUtf8(wrong))) << error.toStdString();
    }
    EXPECT_TRUE(done);
    EXPECT_GT(told, 5);
}

// The child's side, as root of its own namespaces.
TEST(JournalReadOnlyChild, DISABLED_StoppedUpdates)
{
    const QByteArray punt = qgetenv("VORLU_PROVA_MUNTATGE");
    ASSERT_FALSE(punt.isEmpty());
    const QString folder = QFile::decodeName(punt);
    const QByteArray savedHome = qgetenv("VORLU_HOME");
    qputenv("VORLU_HOME", punt);
    const QString head = QStringLiteral("Hi ha una actualització a mitges a la carpeta del programa %1, i aquest inici "
                                        "no la pot acabar ni desfer. ")
                             .arg(folder);
    const QString who = QStringLiteral(" L'acabarà el programa quan s'iniciï amb permís d'escriptura sobre la seva "
                                       "carpeta.\nNo s'ha pogut escriure el diari de l'actualització "
                                       "«.actualitzacio/diari»: el disc només és de lectura.\nDetall: ") +
                        test::paraulesSistema(EROFS);
    const struct
    {
        int stopAt;
        const char* step;
        QString told;
        EstatActualitzacio estat;
    } cases[] = {
        {4, "diari", QStringLiteral("Encara no s'havia mogut cap fitxer: el programa continua amb la versió d'abans."),
         EstatActualitzacio::Pendent},
        {7, "mogut rpt/x.rpt",
         QStringLiteral("La carpeta té fitxers de les dues versions (ja són al seu lloc plantilles/nova.rpt, rpt/x.rpt, i "
                        "la resta no): el programa no s'inicia fins que l'actualització s'acabi."),
         EstatActualitzacio::Aturar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", 0, "size=64m"), 0) << std::strerror(errno);
        ASSERT_TRUE(test::installOldVersion(folder));
        ASSERT_TRUE(test::writeFile(folder + QStringLiteral("/") + kPackage, test::newVersion()));
        const ChildRun run = runChild(c.stopAt, false);
        ASSERT_EQ(run.step, QLatin1String(c.step));
        const Snapshot stopped = test::snapshot(folder);
        ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
        {
            test::ScriptedDialogs dialogs;
            EXPECT_EQ(CompletarActualitzacio(), c.estat);
            EXPECT_EQ(dialogs.messageTexts(), QStringList{head + c.told + who});
        }
        EXPECT_EQ(test::snapshot(folder), stopped);
        // Writable again: the next start finishes the update.
        ASSERT_EQ(::mount("vorlu-prova", punt.constData(), "tmpfs", MS_REMOUNT, nullptr), 0) << std::strerror(errno);
        {
            test::ScriptedDialogs dialogs;
            EXPECT_EQ(CompletarActualitzacio(), EstatActualitzacio::Cap);
            EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        }
        EXPECT_EQ(test::readFile(folder + QStringLiteral("/vorlu")), test::newProgram());
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.actualitzacio")));
        ASSERT_EQ(::umount(punt.constData()), 0) << std::strerror(errno);
    }
    qputenv("VORLU_HOME", savedHome);
}

// A start of the program folder's updates as another user (nobody, or the user
// given with that user's group), in a child process: what CompletarActualitzacio
// gave and the boxes it showed, one line.
QByteArray completeAsAnotherUser(uid_t kOther = 65534, gid_t kOtherGroup = 65534)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "fork";
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(kOtherGroup) != 0 || ::setuid(kOther) != 0)
            ::_exit(2);
        test::ScriptedDialogs dialogs;
        const EstatActualitzacio estat = CompletarActualitzacio();
        const QByteArray told = QByteArray::number(int(estat)) + '\n' + dialogs.messageTexts().join(u'|').toUtf8();
        const bool sent = ::write(pipe[1], told.constData(), size_t(told.size())) == told.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(pipe[1]);
    QByteArray told;
    char block[4096];
    for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) > 0;)
        told.append(block, n);
    ::close(pipe[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child " + QByteArray::number(status);
    return told;
}

// A stopped update in a folder shared with another user who may not write it,
// started under a umask that lets others read what it makes or one that would
// keep them out of it: that user's start tells that an update waits
// and who started it, and does not run a folder of two versions; the user who
// started it then finishes it. Needs the administrator, to be the other user.
TEST_F(Journal, AStoppedUpdateMetByAnotherUserIsToldWithWhoCanFinishIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user needs a test run by the administrator";
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const QString who = QStringLiteral("L'actualització la va començar l'usuari root: l'acabarà el programa quan "
                                       "l'iniciï aquest usuari o l'administrador (root).");
    // Whatever the umask of who started it, the update's folder and journal have
    // the program folder's access: the other user reads the journal.
    const QString told =
        QStringLiteral("Hi ha una actualització a mitges a la carpeta del programa %1, i aquest inici no la pot "
                       "acabar ni desfer. La carpeta té fitxers de les dues versions (ja són al seu lloc "
                       "plantilles/nova.rpt, rpt/x.rpt, i la resta no): el programa no s'inicia fins que "
                       "l'actualització s'acabi. ") +
        who +
        QStringLiteral("\nNo s'ha pogut escriure el diari de l'actualització «.actualitzacio/diari»: no hi ha "
                       "permís.\nDetall: ") +
        test::paraulesSistema(EACCES);
    const struct
    {
        const char* umask;
    } cases[] = {{"022"}, {"077"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        TempProgramFolder f;
        ASSERT_TRUE(test::installOldVersion(f.path()));
        ASSERT_TRUE(QFile::setPermissions(f.path(), QFileDevice::Permissions(0x7755)));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), package));
        const ChildRun run = runChild(7, false, QString::fromLatin1(c.umask));
        ASSERT_EQ(run.step, QStringLiteral("mogut rpt/x.rpt"));
        ASSERT_EQ(QFileInfo(f.file(QStringLiteral(".actualitzacio"))).permissions() & QFileDevice::ReadOther,
                  QFileDevice::ReadOther);
        const Snapshot stopped = test::snapshot(f.path());

        EXPECT_EQ(completeAsAnotherUser(),
                  QByteArray::number(int(EstatActualitzacio::Aturar)) + '\n' + told.arg(f.path()).toUtf8());
        EXPECT_EQ(test::snapshot(f.path()), stopped);

        // The user who started it finishes it.
        EXPECT_TRUE(startProgram().filter(QStringLiteral("actualització")).isEmpty());
        EXPECT_EQ(test::readFile(f.file(QStringLiteral("vorlu"))), test::newProgram());
    }
}

// The mode and owner of a path itself.
struct Owned
{
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    bool operator==(const Owned&) const = default;
};

Owned ownedOf(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {mode_t(info.st_mode & 07777), info.st_uid, info.st_gid};
}

// A shared program folder (every file any user may write, as its database needs,
// owned by another user) updated by the administrator under a umask that keeps
// others out: a replaced file keeps the mode and owner of the one it replaces, an
// added file takes those the files of its folder have, an added folder its
// parent's; the other user then reads every file and runs the new program.
TEST_F(Journal, AnUpdateUnderARestrictiveUmaskLeavesEveryUserWhatTheFolderGaveThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "owning files as another user needs a test run by the administrator";
    constexpr uid_t kOther = 65534; // nobody
    placePackage(test::newVersion());
    const QString top = folder.path();
    for (const QString& name : QDir(top).entryList(QDir::Files)) {
        const bool program = QFileInfo(folder.file(name)).isExecutable();
        ASSERT_EQ(::chmod(QFile::encodeName(folder.file(name)).constData(), program ? 0777 : 0666), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(folder.file(name)).constData(), kOther, kOther), 0);
    }
    const QString report = folder.file(QStringLiteral("rpt/x.rpt"));
    for (const QString& path : {top, folder.file(QStringLiteral("rpt")), report}) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), path == report ? 0666 : 0777), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kOther, kOther), 0);
    }
    const Owned program = ownedOf(folder.file(QStringLiteral("vorlu")));
    const Owned replaced = ownedOf(report);
    const Owned shared = ownedOf(top);
    ASSERT_EQ(program, (Owned{0777, kOther, kOther}));
    ASSERT_EQ(replaced, (Owned{0666, kOther, kOther}));

    const mode_t umask = ::umask(077);
    QString error;
    const FiInstallacio fi = InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error);
    ::umask(umask);
    ASSERT_EQ(fi, FiInstallacio::Feta) << error.toStdString();

    EXPECT_EQ(test::readFile(folder.file(QStringLiteral("vorlu"))), test::newProgram());
    EXPECT_EQ(ownedOf(folder.file(QStringLiteral("vorlu"))), program);
    EXPECT_EQ(ownedOf(report), replaced);
    EXPECT_EQ(ownedOf(folder.file(QStringLiteral("plantilles"))), shared);
    // The read and write bits of the files at the top, which a report does not run with.
    EXPECT_EQ(ownedOf(folder.file(QStringLiteral("plantilles/nova.rpt"))), (Owned{0666, kOther, kOther}));

    // The other user reads every file and runs the program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kOther) != 0 || ::setuid(kOther) != 0)
            ::_exit(2);
        for (const char* name : {"rpt/x.rpt", "plantilles/nova.rpt", "vorlu"}) {
            if (::access(QFile::encodeName(folder.file(QString::fromLatin1(name))).constData(), R_OK) != 0)
                ::_exit(3);
        }
        const QByteArray vorlu = QFile::encodeName(folder.file(QStringLiteral("vorlu")));
        ::execl(vorlu.constData(), vorlu.constData(), static_cast<char*>(nullptr));
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A folder shared through a group (files 0660, programs 0770, folders 0770 or
// 2770, all of the office's group): a member whose own group is private updates
// under a umask of 077. The replaced program and report keep the office's group
// and their modes, the added folder and report take the folder's, and the next
// member reads them all and runs the program.
TEST_F(Journal, AnUpdateByAMemberOfASharedFolderLeavesItTheOfficesGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users and groups need a test run by the administrator";
    constexpr uid_t kMember = 65534;
    constexpr uid_t kSecondMember = 65533;
    constexpr gid_t kOffice = 4242;
    for (const mode_t folderMode : {mode_t(0770), mode_t(02770)}) {
        SCOPED_TRACE(folderMode);
        TempProgramFolder shared;
        const QString top = shared.path();
        ASSERT_TRUE(test::installOldVersion(top));
        ASSERT_TRUE(test::writeFile(shared.file(kPackage), test::newVersion()));
        QStringList paths = {top};
        for (const QString& name : test::snapshot(top).keys())
            paths << shared.file(name.endsWith(QLatin1Char('*')) || name.endsWith(QLatin1Char('/')) ? name.chopped(1)
                                                                                                   : name);
        for (const QString& path : std::as_const(paths)) {
            const QFileInfo info(path);
            const mode_t mode = info.isDir() ? folderMode : info.isExecutable() ? 0770 : 0660;
            ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 0, kOffice), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        }
        // The member's update, in a child: its error, when it did not finish.
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t updater = ::fork();
        ASSERT_GE(updater, 0);
        if (updater == 0) {
            ::close(pipe[0]);
            const gid_t groups[] = {kMember, kOffice};
            if (::setgroups(2, groups) != 0 || ::setgid(kMember) != 0 || ::setuid(kMember) != 0)
                ::_exit(2);
            ::umask(077);
            QString error;
            const FiInstallacio fi =
                InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error);
            const QByteArray told = error.toUtf8();
            const bool sent = ::write(pipe[1], told.constData(), size_t(told.size())) == told.size();
            ::_exit(fi == FiInstallacio::Feta && sent ? 0 : 1);
        }
        ::close(pipe[1]);
        QByteArray told;
        char block[4096];
        for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) > 0;)
            told.append(block, n);
        ::close(pipe[0]);
        int updated = 0;
        ASSERT_EQ(::waitpid(updater, &updated, 0), updater);
        ASSERT_TRUE(WIFEXITED(updated) && WEXITSTATUS(updated) == 0) << updated << " " << told.constData();

        EXPECT_EQ(test::readFile(shared.file(QStringLiteral("vorlu"))), test::newProgram());
        EXPECT_EQ(ownedOf(shared.file(QStringLiteral("vorlu"))), (Owned{0770, kMember, kOffice}));
        EXPECT_EQ(ownedOf(shared.file(QStringLiteral("rpt/x.rpt"))), (Owned{0660, kMember, kOffice}));
        EXPECT_EQ(ownedOf(shared.file(QStringLiteral("plantilles"))), (Owned{folderMode, kMember, kOffice}));
        EXPECT_EQ(ownedOf(shared.file(QStringLiteral("plantilles/nova.rpt"))), (Owned{0660, kMember, kOffice}));

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const gid_t groups[] = {kSecondMember, kOffice};
            if (::setgroups(2, groups) != 0 || ::setgid(kSecondMember) != 0 || ::setuid(kSecondMember) != 0)
                ::_exit(2);
            for (const char* name : {"rpt/x.rpt", "plantilles/nova.rpt", "vorlu"}) {
                if (::access(QFile::encodeName(shared.file(QString::fromLatin1(name))).constData(), R_OK | W_OK) != 0)
                    ::_exit(3);
            }
            const QByteArray vorlu = QFile::encodeName(shared.file(QStringLiteral("vorlu")));
            ::execl(vorlu.constData(), vorlu.constData(), static_cast<char*>(nullptr));
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// What stands where the update replaces a file and is no plain file (a pipe, a
// device) is not replaced: the update is undone, told with that cause, and the
// pipe or device stays as it was.
TEST_F(Journal, AnUpdateReplacesNothingThatIsNoPlainFile)
{
    const struct
    {
        const char* name;
        std::function<bool(const QByteArray&)> make;
    } cases[] = {
        {"a pipe", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0666) == 0; }},
        {"a device with the numbers of /dev/null",
         [](const QByteArray& path) { return ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::strcmp(c.name, "a pipe") != 0 && ::geteuid() != 0) {
            std::printf("not run without the administrator (mknod): %s\n", c.name);
            continue;
        }
        TempProgramFolder shared;
        ASSERT_TRUE(test::installOldVersion(shared.path()));
        ASSERT_TRUE(test::writeFile(shared.file(kPackage), test::newVersion()));
        const QString report = shared.file(QStringLiteral("rpt/x.rpt"));
        ASSERT_TRUE(QFile::remove(report));
        ASSERT_TRUE(c.make(QFile::encodeName(report)));
        struct stat before;
        ASSERT_EQ(::lstat(QFile::encodeName(report).constData(), &before), 0);

        QString error;
        EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error),
                  FiInstallacio::Error);
        EXPECT_TRUE(error.contains(QStringLiteral("«rpt/x.rpt»: el que hi ha a «rpt/x.rpt» no és un fitxer, sinó un "
                                                  "dispositiu, una canonada o un sòcol, i no se substitueix.")))
            << error.toStdString();
        struct stat after;
        ASSERT_EQ(::lstat(QFile::encodeName(report).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(test::readFile(shared.file(QStringLiteral("vorlu"))), test::oldProgram());
    }
}

// A journal that names a path outside the program folder or through a link, and
// links where the update's folders or its journal should be: the start acts on
// nothing outside the program folder, and the executable stays.
TEST_F(Journal, TheStartActsOnlyInsideTheProgramFolder)
{
    QTemporaryDir outside;
    const QString canary = folder.path() + QStringLiteral("-canari"); // beside the program folder
    const QString canaryName = QFileInfo(canary).fileName();
    const QString update = folder.file(QStringLiteral(".actualitzacio"));
    // A journal's state and lines, the end marked by "FI\n", sealed as the update writes them.
    const QString forward = QStringLiteral("ENDAVANT\n");
    const QString back = QStringLiteral("ENRERE\n");
    const QString settled = QStringLiteral("ACABAT\nFI\n");
    const auto sealed = [](const QString& text) { return sealedJournal(text.toUtf8().chopped(3)); };
    const auto writeJournal = [&](const QString& text) {
        ASSERT_TRUE(test::writeFile(update + QStringLiteral("/diari"), sealed(text)));
    };
    const auto link = [](const QString& target, const QString& name) {
        QDir().mkpath(QFileInfo(name).path());
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    };
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool told; // the journal cannot be used: the user is told
    };
    const Case cases[] = {
        {"an added file ../x rolled back",
         [&] { writeJournal(back + QStringLiteral("AFEGEIX\t../%1\nFI\n").arg(canaryName)); }, true},
        {"a replaced file ../x completed",
         [&] {
             writeJournal(forward + QStringLiteral("SUBSTITUEIX\t../%1\nFI\n").arg(canaryName));
             ASSERT_TRUE(test::writeFile(update + QStringLiteral("/") + canaryName, "planted"));
         },
         true},
        {"a new folder ../newdir",
         [&] { writeJournal(forward + QStringLiteral("CARPETA\t../%1-nova\nFI\n").arg(canaryName)); }, true},
        {"an absolute path",
         [&] { writeJournal(back + QStringLiteral("AFEGEIX\t%1\nFI\n").arg(outside.filePath(QStringLiteral("a.txt")))); },
         true},
        {"a path through a linked folder",
         [&] {
             link(outside.path(), folder.file(QStringLiteral("enllac")));
             writeJournal(back + QStringLiteral("AFEGEIX\tenllac/a.txt\nFI\n"));
         },
         true},
        {"a staged file through a linked folder",
         [&] {
             link(outside.path(), update + QStringLiteral("/nou/enllac"));
             writeJournal(forward + QStringLiteral("AFEGEIX\tenllac/a.txt\nFI\n"));
         },
         true},
        {"a linked antic/",
         [&] {
             link(outside.path(), update + QStringLiteral("/antic"));
             writeJournal(settled);
         },
         false},
        {"a linked nou/",
         [&] {
             link(outside.path(), update + QStringLiteral("/nou"));
             writeJournal(settled);
         },
         false},
        {"a linked update folder",
         [&] {
             ASSERT_TRUE(test::writeFile(outside.filePath(QStringLiteral("diari")), sealed(settled)));
             link(outside.path(), update);
         },
         false},
        {"a linked journal",
         [&] {
             ASSERT_TRUE(test::writeFile(outside.filePath(QStringLiteral("diari")),
                                         sealed(forward + QStringLiteral("AFEGEIX\tx.rpt\nFI\n"))));
             link(outside.filePath(QStringLiteral("diari")), update + QStringLiteral("/diari"));
         },
         false},
        {"the executable added without its staged copy, rolled back",
         [&] { writeJournal(back + QStringLiteral("AFEGEIX\tvorlu\nFI\n")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeFile(canary, "canary"));
        ASSERT_TRUE(test::writeFile(outside.filePath(QStringLiteral("a.txt")), "outside"));
        ASSERT_TRUE(test::writeFile(outside.filePath(QStringLiteral("sub/b.txt")), "outside b"));
        c.arrange();
        const Snapshot outsideBefore = test::snapshot(outside.path());

        const QStringList messages = startProgram();

        EXPECT_EQ(test::readFile(canary), "canary");
        EXPECT_EQ(test::snapshot(outside.path()), outsideBefore);
        EXPECT_FALSE(QFileInfo::exists(canary + QStringLiteral("-nova")));
        EXPECT_EQ(test::readFile(folder.file(QStringLiteral("vorlu"))), test::oldProgram());
        EXPECT_EQ(messages.filter(QStringLiteral("diari d'una actualització")).size(), c.told ? 1 : 0)
            << messages.join(u'|').toStdString();
        EXPECT_FALSE(QFileInfo(update).isSymLink());

        // The next case starts clean.
        for (const QString& aside :
             QDir(folder.path()).entryList({QStringLiteral(".actualitzacio*")}, QDir::Dirs | QDir::Hidden))
            QDir(folder.file(aside)).removeRecursively();
        QFile::remove(update);
        QFile::remove(folder.file(QStringLiteral("enllac")));
        QFile::remove(canary);
        QDir(outside.path()).removeRecursively();
        QDir().mkpath(outside.path());
    }
}

// A journal whose file to move is itself a link (the unpacked program, a template,
// the old program or an old template set aside): nothing moves, the journal is set
// aside and told, and the file outside and the program stay as they were.
TEST_F(Journal, AJournalWhoseFileToMoveIsALinkIsSetAsideAndNothingMoves)
{
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("fora.rpt"));
    ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("rpt/rptMante1.rpt")), "old template"));
    const Snapshot before = programFiles(folder);
    struct Case
    {
        const char* name;
        const char* journal; // between the heading's format and the end
        const char* link;    // in the program folder
        QString target;
    };
    const Case cases[] = {
        {"the unpacked program a link to the shell", "ENDAVANT\nEXECUTABLE\tvorlu\n", ".actualitzacio/nou/vorlu",
         QStringLiteral("/bin/sh")},
        {"the unpacked program a link outside", "ENDAVANT\nEXECUTABLE\tvorlu\n", ".actualitzacio/nou/vorlu", target},
        {"an unpacked template a link outside", "ENDAVANT\nSUBSTITUEIX\trpt/rptMante1.rpt\nEXECUTABLE\tvorlu\n",
         ".actualitzacio/nou/rpt/rptMante1.rpt", target},
        {"an added template a link outside", "ENDAVANT\nAFEGEIX\trpt/rptNou.rpt\n",
         ".actualitzacio/nou/rpt/rptNou.rpt", target},
        {"the old program set aside a link outside", "ENRERE\nEXECUTABLE\tvorlu\n", "Backup.exe", target},
        {"an old template set aside a link outside", "ENRERE\nSUBSTITUEIX\trpt/rptMante1.rpt\n",
         ".actualitzacio/antic/rpt/rptMante1.rpt", target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeFile(target, "outside"));
        const QByteArray journal = sealedJournal(c.journal);
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/diari")), journal));
        const QString link = folder.file(QString::fromLatin1(c.link));
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_TRUE(QFile::link(c.target, link));

        const QStringList messages = startProgram();

        const QStringList told = messages.filter(QStringLiteral("diari d'una actualització"));
        ASSERT_EQ(told.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(told.first().contains(QStringLiteral("enllaç"))) << told.first().toStdString();
        const QStringList aside = setAside(folder);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(test::readFile(folder.file(aside.first() + QStringLiteral("/diari"))), journal);
        EXPECT_EQ(test::readFile(target), "outside");
        EXPECT_FALSE(QFileInfo(folder.file(QStringLiteral("vorlu"))).isSymLink());
        EXPECT_FALSE(QFileInfo(folder.file(QStringLiteral("rpt/rptMante1.rpt"))).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("rpt/rptNou.rpt"))));
        // The old executable's link stays while its journal is aside; nothing else changed.
        EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Backup.exe"))).isSymLink(), c.link == QByteArray("Backup.exe"));
        QFile::remove(folder.file(QStringLiteral("Backup.exe")));
        QDir(folder.file(aside.first())).removeRecursively();
        EXPECT_EQ(programFiles(folder), before);
        EXPECT_TRUE(starts(folder));
    }
}

// Paths with characters that do not show (one the decoder would drop among them),
// with control characters, or through the update's own names in any case: the
// journal is set aside and told, its path shown with "?" for what does not show,
// and nothing of the program moves.
TEST_F(Journal, AJournalWithHiddenCharactersOrTheUpdatesOwnNamesIsSetAside)
{
    const Snapshot before = programFiles(folder);
    const struct
    {
        const char* name;
        QByteArray moves;
        QString shown;
    } cases[] = {
        {"a byte-order mark before a file the update did not add", "ENRERE\nAFEGEIX\t\xEF\xBB\xBFrpt/x.rpt\n",
         QStringLiteral("«?rpt/x.rpt»")},
        {"a zero-width space", "ENRERE\nAFEGEIX\trpt/x\xE2\x80\x8B.rpt\n", QStringLiteral("«rpt/x?.rpt»")},
        {"a right-to-left mark", "ENRERE\nAFEGEIX\trpt/\xE2\x80\x8Fx.rpt\n", QStringLiteral("«rpt/?x.rpt»")},
        {"a right-to-left override", "ENRERE\nAFEGEIX\trpt/\xE2\x80\xAEtpr.x\n", QStringLiteral("«rpt/?tpr.x»")},
        {"a paragraph separator", "ENRERE\nAFEGEIX\trpt/x\xE2\x80\xA9.rpt\n", QStringLiteral("«rpt/x?.rpt»")},
        {"a control character", "ENRERE\nAFEGEIX\trpt/x\x01.rpt\n", QStringLiteral("«rpt/x?.rpt»")},
        {"a folder named as the old executable", "ENDAVANT\nCARPETA\tBackup.exe\nAFEGEIX\tBackup.exe/x\n",
         QStringLiteral("«Backup.exe»")},
        {"a file under it in another case", "ENRERE\nAFEGEIX\tbackup.EXE/x\n", QStringLiteral("«backup.EXE/x»")},
        {"the package's signature in a folder", "ENRERE\nAFEGEIX\trpt/actVorluCat.exe.sig\n",
         QStringLiteral("«rpt/actVorluCat.exe.sig»")},
        // 300,000 steps: longer than any path the system takes.
        {"a path of 600 KB", "ENRERE\nAFEGEIX\t" + QByteArray("a/").repeated(300000) + "x\n",
         QStringLiteral("«") + QStringLiteral("a/").repeated(100) + QStringLiteral("…»")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray journal = sealedJournal(c.moves);
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/diari")), journal));

        const QStringList messages = startProgram();

        const QStringList told = messages.filter(QStringLiteral("diari d'una actualització"));
        ASSERT_EQ(told.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(told.first().contains(c.shown)) << told.first().toStdString();
        const QStringList aside = setAside(folder);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(test::readFile(folder.file(aside.first() + QStringLiteral("/diari"))), journal);
        QDir(folder.file(aside.first())).removeRecursively();
        EXPECT_EQ(programFiles(folder), before);
    }
}

// What a download stopped dead leaves, the package and its signature, goes at the
// next start, for both editions.
TEST_F(Journal, AStartAfterAStopDuringTheDownloadLeavesNoPackage)
{
    const Snapshot before = programFiles(folder);
    for (const QString& package : {kPackage, QStringLiteral("actVorluBalear.exe")}) {
        ASSERT_TRUE(test::writeFile(folder.file(package), test::newVersion().left(1000)));
        ASSERT_TRUE(test::writeFile(folder.file(package + QStringLiteral(".sig")), QByteArray(64, 's')));
    }
    startProgram();
    EXPECT_EQ(programFiles(folder), before);
}

TEST_F(Journal, AStopDuringTheExtractionIsAnUpdateCancelled)
{
    placePackage(test::newVersion());
    ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("kmodcomp")),
                                "#!/bin/sh\n"
                                "if [ \"$1\" = x ]; then sleep 60; fi\n"
                                "exec 7z \"$@\"\n",
                                true));
    const Snapshot before = test::snapshot(folder.path());
    int asked = 0;
    QString error;
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword,
                              [&] { return ++asked < 10; }, error),
              FiInstallacio::Cancellada);
    EXPECT_EQ(error, QStringLiteral("Actualització cancel·lada."));
    EXPECT_EQ(test::snapshot(folder.path()), before);
}


// The system's file calls failing as failure says, and whether a lookup of the
// path failed so (the failure was met).
struct MeetingCalls
{
    FileCalls calls;
    std::shared_ptr<bool> met = std::make_shared<bool>(false);
};

MeetingCalls meetingFileCalls(const test::FileFailure& failure)
{
    MeetingCalls meeting{test::failingFileCalls(failure)};
    const QByteArray ending = QFile::encodeName(failure.ending);
    for (auto* call : {&meeting.calls.lstat, &meeting.calls.stat}) {
        *call = [lookUp = *call, met = meeting.met, ending, error = failure.error](const QByteArray& path,
                                                                                   struct stat* info) {
            const int result = lookUp(path, info);
            if (result != 0 && errno == error && path.endsWith(ending))
                *met = true;
            return result;
        };
    }
    return meeting;
}

// The files of the program folder the move of cami concerns: in its place, in
// nou/, set aside; and the journal.
QStringList movedWith(const QString& cami)
{
    return {cami, QStringLiteral(".actualitzacio/nou/") + cami,
            cami == QLatin1String("vorlu") ? QStringLiteral("Backup.exe")
                                           : QStringLiteral(".actualitzacio/antic/") + cami,
            QStringLiteral(".actualitzacio/diari")};
}

// A file the update moves (cami, as the journal names it) looked up at path.
struct LookedUp
{
    const char* path;
    const char* cami; // none for a folder of the update's own
    bool twice = false; // looked up for links before the move: its second lookup fails too
};

// An update stopped after its journal, and one stopped while rolling back, then a
// start to which one lookup of a file the update moves fails (once with EIO, or
// lasting with EACCES): where the start met it, it neither finishes nor undoes
// the update on a guess, tells so with the file and the cause, and leaves that
// file, its new and its old copy and the journal as they were; the next start on a disk that answers then
// finishes the update (or its roll-back) and the program runs. Each such lookup is met somewhere.
TEST_F(Journal, AStartWhoseLookupOfAFileTheUpdateMovesFailsLeavesTheFolderAndTheNextStartSettlesIt)
{
    const Snapshot old = programFiles(folder);
    const Snapshot updated = test::withNewVersion(old);
    ASSERT_TRUE(oldWithTwoReports(folder.path()));
    Snapshot rolledBack = programFiles(folder);
    rolledBack.insert(QStringLiteral("b/"), {});
    rolledBack.insert(QStringLiteral("b/nou.rpt/"), {});
    rolledBack.insert(QStringLiteral("b/nou.rpt/x"), QByteArrayLiteral("obstacle"));
    const LookedUp forward[] = {
        {".actualitzacio/nou", nullptr},
        {".actualitzacio/antic", nullptr},
        {"plantilles", "plantilles"},
        {".actualitzacio/nou/plantilles", "plantilles"},
        {"rpt", "rpt/x.rpt"},
        {".actualitzacio/nou/rpt", "rpt/x.rpt"},
        {".actualitzacio/antic/rpt", "rpt/x.rpt"},
        {".actualitzacio/nou/plantilles/nova.rpt", "plantilles/nova.rpt", true},
        {"plantilles/nova.rpt", "plantilles/nova.rpt", true},
        {".actualitzacio/nou/rpt/x.rpt", "rpt/x.rpt", true},
        {".actualitzacio/antic/rpt/x.rpt", "rpt/x.rpt", true},
        {"rpt/x.rpt", "rpt/x.rpt", true},
        {".actualitzacio/nou/vorlu", "vorlu", true},
        {"Backup.exe", "vorlu", true},
        {"vorlu", "vorlu", true},
    };
    const LookedUp backward[] = {
        {".actualitzacio/antic/a", "a/vell.rpt"},
        {"Backup.exe", "vorlu", true},
        {".actualitzacio/nou/b/nou.rpt", "b/nou.rpt", true},
        {"b/nou.rpt", "b/nou.rpt", true},
        {".actualitzacio/antic/a/vell.rpt", "a/vell.rpt", true},
        {".actualitzacio/nou/a/vell.rpt", "a/vell.rpt", true},
    };
    // Nothing moved; the new report set aside but not moved; moved; the program set aside; rolling back.
    const struct
    {
        int stopAt;
        bool obstacle;
        const char* step;
        bool lasting; // a lookup that fails at every try too
    } stops[] = {{4, false, "diari", true},
                 {6, false, "apartat rpt/x.rpt", false},
                 {7, false, "mogut rpt/x.rpt", true},
                 {8, false, "apartat vorlu", false},
                 {1, true, "enrere", true}};
    const test::FileFailure faults[] = {{.ending = {}, .step = FileStep::Lookup, .error = EIO, .reads = 0, .once = true},
                                        {.ending = {}, .step = FileStep::Lookup, .error = EIO, .reads = 1, .once = true},
                                        {.ending = {}, .step = FileStep::Lookup, .error = EACCES, .reads = 0}};
    QSet<QString> met;
    for (const auto& stop : stops) {
        // The update stopped there, once.
        TempProgramFolder stopped;
        ASSERT_TRUE(stop.obstacle ? oldWithTwoReports(stopped.path())
                                  : test::installOldVersion(stopped.path()));
        ASSERT_TRUE(
            test::writeFile(stopped.file(kPackage), stop.obstacle ? twoReportVersion() : test::newVersion()));
        const ChildRun run = runChild(stop.stopAt, stop.obstacle);
        ASSERT_EQ(run.step, QLatin1String(stop.step));
        const Snapshot atStop = test::snapshot(stopped.path());
        const Snapshot settled = stop.obstacle ? rolledBack : updated;
        for (const LookedUp& lookedUp : stop.obstacle
                                            ? QList<LookedUp>(std::begin(backward), std::end(backward))
                                            : QList<LookedUp>(std::begin(forward), std::end(forward))) {
            for (test::FileFailure fault : faults) {
                if ((fault.reads == 1 && !lookedUp.twice) || (!fault.once && !stop.lasting))
                    continue;
                SCOPED_TRACE(std::string(stop.step) + ", " + lookedUp.path +
                             (fault.once ? ", lookup " + std::to_string(fault.reads) : ", lasting"));
                TempProgramFolder f;
                copyFolder(stopped.path(), f.path());
                ASSERT_EQ(test::snapshot(f.path()), atStop);
                fault.ending = f.file(QString::fromLatin1(lookedUp.path));
                const MeetingCalls meeting = meetingFileCalls(fault);
                {
                    test::ScriptedDialogs dialogs;
                    const EstatActualitzacio estat = CompletarActualitzacio(meeting.calls);
                    if (*meeting.met) {
                        met.insert(QString::fromLatin1(stop.obstacle ? "enrere " : "endavant ") +
                                   QString::fromLatin1(lookedUp.path));
                        EXPECT_NE(estat, EstatActualitzacio::Cap);
                        const QStringList told = dialogs.messageTexts();
                        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
                        const QString cause = fault.error == EIO
                                                  ? QStringLiteral("el disc no s'ha pogut llegir o escriure")
                                                  : QStringLiteral("no hi ha permís");
                        if (!lookedUp.cami) {
                            // A folder of the update's: nothing is known of what moved.
                            EXPECT_EQ(estat, EstatActualitzacio::Aturar);
                            EXPECT_EQ(told.first(),
                                      QStringLiteral(
                                          "No s'ha pogut llegir la carpeta d'una actualització que va "
                                          "quedar a mitges, %1: %2.\nEl programa no s'inicia, perquè la seva "
                                          "carpeta pot tenir fitxers de dues versions. El proper inici que "
                                          "pugui llegir la carpeta acabarà l'actualització.\nDetall: ")
                                              .arg(fault.ending, cause) +
                                          test::paraulesSistema(fault.error));
                            EXPECT_EQ(test::snapshot(f.path()), atStop);
                        } else {
                            EXPECT_TRUE(told.first().startsWith(
                                QStringLiteral(
                                    "Hi ha una actualització a mitges a la carpeta del programa %1, i aquest "
                                    "inici no la pot acabar ni desfer. ")
                                    .arg(f.path())))
                                << told.first().toStdString();
                            EXPECT_TRUE(told.first().contains(
                                QStringLiteral(" L'acabarà el proper inici que pugui llegir els fitxers de "
                                               "l'actualització.\n")))
                                << told.first().toStdString();
                            EXPECT_TRUE(
                                told.first().endsWith(QStringLiteral("«%1»: %2.\nDetall: ")
                                                          .arg(QString::fromLatin1(lookedUp.cami), cause) +
                                                      test::paraulesSistema(fault.error)))
                                << told.first().toStdString();
                            // The moves before it may be done; of this one nothing is, and the journal stays.
                            const Snapshot now = test::snapshot(f.path());
                            for (const QString& name : movedWith(QString::fromLatin1(lookedUp.cami))) {
                                for (const QString& key : {name, QString(name + QLatin1Char('*'))})
                                    EXPECT_EQ(now.value(key, "-"), atStop.value(key, "-"))
                                        << key.toStdString();
                            }
                        }
                    }
                }
                // A disk that answers.
                EXPECT_TRUE(startProgram().filter(QStringLiteral("actualització")).isEmpty());
                EXPECT_EQ(programFiles(f), settled);
                EXPECT_TRUE(starts(f));
            }
        }
    }
    // Every lookup of a file the update moves is one a start makes.
    for (const LookedUp& lookedUp : forward)
        EXPECT_TRUE(met.contains(QStringLiteral("endavant ") + QString::fromLatin1(lookedUp.path)))
            << lookedUp.path;
    for (const LookedUp& lookedUp : backward)
        EXPECT_TRUE(met.contains(QStringLiteral("enrere ") + QString::fromLatin1(lookedUp.path)))
            << lookedUp.path;
}

// An update to which one lookup of a file it moves, or of a folder it makes one
// in or takes a new file's access from, fails: at each lookup of the path in
// turn once (EIO), and at every one (EACCES). The update never says it
// was undone, the old file is always kept (in place or set aside), and either
// nothing moved (the disk named) or the journal stays with what it moved; a
// start on a disk that answers then leaves one version whole, the new one when
// the journal stayed, and the program runs.
TEST_F(Journal, AnUpdateWhoseLookupOfAFileItMovesFailsLosesNothingAndTheNextStartSettlesIt)
{
    const Snapshot old = programFiles(folder);
    const Snapshot updated = test::withNewVersion(old);
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const char* const paths[] = {".actualitzacio/nou/plantilles/nova.rpt",
                                 "plantilles/nova.rpt",
                                 ".actualitzacio/nou/rpt/x.rpt",
                                 ".actualitzacio/antic/rpt/x.rpt",
                                 "rpt/x.rpt",
                                 ".actualitzacio/nou/vorlu",
                                 "Backup.exe",
                                 "vorlu",
                                 "plantilles",
                                 ".actualitzacio/antic/rpt"};
    const QString waits =
        QStringLiteral("No s'han pogut substituir tots els fitxers del programa, i no s'ha desfet res "
                       "perquè el disc no diu què hi ha a la carpeta; l'actualització s'acabarà en "
                       "tornar a iniciar el programa.\nNo s'ha pogut ");
    int waited = 0;
    QSet<QString> waitedOn;
    // More lookups than any of the paths meets.
    constexpr int kOnce = 12;
    for (const char* path : paths) {
        for (int nth = 0;; ++nth) {
            const bool lasting = nth == kOnce;
            SCOPED_TRACE(std::string(path) +
                         (lasting ? ", every lookup" : ", lookup " + std::to_string(nth)));
            TempProgramFolder f;
            ASSERT_TRUE(test::installOldVersion(f.path()));
            ASSERT_TRUE(test::writeFile(f.file(kPackage), package));
            const test::FileFailure fault{.ending = f.file(QString::fromLatin1(path)),
                                          .step = FileStep::Lookup,
                                          .error = lasting ? EACCES : EIO,
                                          .reads = lasting ? 0 : nth,
                                          .once = !lasting};
            const MeetingCalls meeting = meetingFileCalls(fault);
            QString error;
            const FiInstallacio fi = InstallarPaquet(QStringLiteral("vorlu"), kPackage,
                                                     test::kPackagePassword, {}, error, meeting.calls);
            const bool journal = QFileInfo::exists(f.file(QStringLiteral(".actualitzacio/diari")));
            if (*meeting.met) {
                EXPECT_EQ(fi, FiInstallacio::Error);
                const QString cause = lasting ? QStringLiteral("no hi ha permís")
                                              : QStringLiteral("el disc no s'ha pogut llegir o escriure");
                if (journal) {
                    ++waited;
                    waitedOn.insert(QString::fromLatin1(path));
                    EXPECT_TRUE(error.startsWith(waits)) << error.toStdString();
                } else {
                    EXPECT_EQ(error, QStringLiteral("No s'ha pogut llegir el fitxer %1: %2.\nDetall: ")
                                             .arg(fault.ending, cause) +
                                         test::paraulesSistema(fault.error));
                }
                EXPECT_TRUE(error.endsWith(cause + QStringLiteral(".\nDetall: ") +
                                           test::paraulesSistema(fault.error)))
                    << error.toStdString();
            } else {
                EXPECT_EQ(fi, FiInstallacio::Feta) << error.toStdString();
            }
            // The old report, in place or set aside.
            EXPECT_TRUE(test::readFile(f.file(QStringLiteral("rpt/x.rpt"))) == test::kOldReport ||
                        test::readFile(f.file(QStringLiteral(".actualitzacio/antic/rpt/x.rpt"))) ==
                            test::kOldReport ||
                        fi == FiInstallacio::Feta);

            EXPECT_TRUE(startProgram().filter(QStringLiteral("actualització")).isEmpty());
            EXPECT_EQ(programFiles(f), journal || fi == FiInstallacio::Feta ? updated : old);
            EXPECT_TRUE(starts(f));
            if (lasting)
                break;
            if (!*meeting.met)
                nth = kOnce - 1; // every lookup of the path was failed once; then one that lasts
        }
    }
    // Some lookups are made once the journal is written: the journal then stays.
    EXPECT_GT(waited, 0);
    // The folders' among them: where the update makes a folder, sets a file aside
    // or gives a new one its access.
    EXPECT_TRUE(waitedOn.contains(QStringLiteral("plantilles")));
    EXPECT_TRUE(waitedOn.contains(QStringLiteral(".actualitzacio/antic/rpt")));
}

// Whether the user (nobody) may write into the folder, as the system tells that user.
bool writableByNobody(const QString& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(::access(QFile::encodeName(folder).constData(), W_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// An update a user (daemon) started and that stopped half-way. In the starter's
// program folder, which other users may not write, another user (nobody) cannot
// finish it and is told who can, the user who started it or the administrator;
// each of those two then finishes it. In a folder every user may write, what the
// update made there has the folder's access, and that other user finishes it: the
// files it replaces give their group nothing the others lack, so they take its own.
// Needs the administrator, to be the others.
TEST_F(Journal, AnotherUsersStoppedUpdateNamesWhoCanFinishItAndEachOfThemDoes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users need a test run by the administrator";
    const struct passwd* starter = ::getpwnam("daemon");
    ASSERT_TRUE(starter);
    const uid_t starterId = starter->pw_uid;
    const gid_t starterGroup = starter->pw_gid;
    placePackage(test::newVersion());
    const QByteArray package = test::readFile(folder.file(kPackage));
    const struct
    {
        const char* trace;
        bool sharedWithAll; // every user may write every folder and file
        bool byAdministrator;
    } cases[] = {{"the starter's folder; the user who started it finishes it", false, false},
                 {"the starter's folder; the administrator finishes it", false, true},
                 {"a folder every user may write; the other user finishes it", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        TempProgramFolder f;
        ASSERT_TRUE(test::installOldVersion(f.path()));
        ASSERT_TRUE(test::writeFile(f.file(kPackage), package));
        int status = -1;
        test::run(QStringLiteral("chown"),
                  {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(starterId).arg(starterGroup), f.path()}, {},
                  &status);
        ASSERT_EQ(status, 0);
        test::run(QStringLiteral("chmod"),
                  {QStringLiteral("-R"), c.sharedWithAll ? QStringLiteral("a+rwX") : QStringLiteral("go-w,a+rX"), f.path()},
                  {}, &status);
        ASSERT_EQ(status, 0);
        const ChildRun run = runChild(7, false, {}, starterId);
        ASSERT_EQ(run.step, QStringLiteral("mogut rpt/x.rpt"));
        struct stat journal;
        ASSERT_EQ(
            ::lstat(QFile::encodeName(f.file(QStringLiteral(".actualitzacio/diari"))).constData(), &journal),
            0);
        ASSERT_EQ(journal.st_uid, starterId);
        ASSERT_EQ(writableByNobody(f.path()), c.sharedWithAll);
        const Snapshot stopped = test::snapshot(f.path());

        const QByteArray told = completeAsAnotherUser();
        if (c.sharedWithAll) {
            EXPECT_EQ(told, QByteArray::number(int(EstatActualitzacio::Cap)) + '\n') << told.toStdString();
        } else {
            // The other user cannot finish the update.
            EXPECT_EQ(told,
                      QByteArray::number(int(EstatActualitzacio::Aturar)) + '\n' +
                          QStringLiteral(
                              "Hi ha una actualització a mitges a la carpeta del programa %1, i aquest inici no "
                              "la pot acabar ni desfer. La carpeta té fitxers de les dues versions (ja són al "
                              "seu lloc plantilles/nova.rpt, rpt/x.rpt, i la resta no): el programa no s'inicia "
                              "fins que l'actualització s'acabi. L'actualització la va començar l'usuari "
                              "daemon: l'acabarà el programa quan l'iniciï aquest usuari o l'administrador "
                              "(root).\nNo s'ha pogut escriure el diari de l'actualització "
                              "«.actualitzacio/diari»: no hi ha permís.\nDetall: ")
                              .arg(f.path())
                              .toUtf8() +
                          test::paraulesSistema(EACCES).toUtf8());
            // Its start may only have set the old program aside before it found it could not move the new one.
            Snapshot now = test::snapshot(f.path());
            const QByteArray setAside = now.take(QStringLiteral("Backup.exe*"));
            EXPECT_TRUE(setAside.isNull() || setAside == test::oldProgram());
            EXPECT_EQ(now, stopped);

            // Each one named finishes it.
            if (c.byAdministrator) {
                test::ScriptedDialogs dialogs;
                EXPECT_EQ(CompletarActualitzacio(), EstatActualitzacio::Cap);
                EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
            } else {
                EXPECT_EQ(completeAsAnotherUser(starterId, starterGroup),
                          QByteArray::number(int(EstatActualitzacio::Cap)) + '\n');
            }
        }
        EXPECT_EQ(test::readFile(f.file(QStringLiteral("vorlu"))), test::newProgram());
        EXPECT_TRUE(QFileInfo::exists(f.file(QStringLiteral("plantilles/nova.rpt"))));
        EXPECT_FALSE(QFileInfo::exists(f.file(QStringLiteral(".actualitzacio"))));
    }
}

// An update folder set aside with its journal (a user's folder of a like name
// beside it) stays while no update has finished whole, after an update rolled
// back and at starts that find nothing to finish, and goes once one has: a
// stopped one finished by a start, or one finished by the update itself. The
// user's folder stays.
TEST_F(Journal, AnUpdateFolderSetAsideGoesOnlyOnceAnUpdateHasFinishedWhole)
{
    ASSERT_TRUE(oldWithTwoReports(folder.path()));
    const QString mine = folder.file(QStringLiteral(".actualitzacio-notes/meu.txt"));
    ASSERT_TRUE(test::writeFile(mine, "mine"));
    // A damaged journal, set aside by a start.
    const auto setAsideByAStart = [&] {
        EXPECT_TRUE(
            test::writeFile(folder.file(QStringLiteral(".actualitzacio/diari")), "VORLU-ACTUALITZACIO\t2\t"));
        EXPECT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/antic/a/vell.rpt")),
                                    test::kOldReport));
        startProgram();
        const QStringList aside =
            setAside(folder).filter(QRegularExpression(QStringLiteral("-\\d{8}-\\d{6}")));
        EXPECT_EQ(aside.size(), 1);
        return aside.isEmpty() ? QString() : folder.file(aside.first() + QStringLiteral("/diari"));
    };
    const QString first = setAsideByAStart();
    ASSERT_TRUE(QFileInfo::exists(first));

    // An update rolled back, then a start with nothing to finish.
    placePackage(twoReportVersion());
    setPuntDeControlActualitzacio([&](const QString& step) {
        if (step == QLatin1String("mogut a/vell.rpt"))
            placeObstacle(folder.path());
    });
    QString error;
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error),
              FiInstallacio::Error);
    setPuntDeControlActualitzacio({});
    EXPECT_TRUE(QFileInfo::exists(first));
    startProgram();
    EXPECT_TRUE(QFileInfo::exists(first));

    // An update stopped once its journal was written, finished by a start.
    ASSERT_TRUE(QDir(folder.file(QStringLiteral("b/nou.rpt"))).removeRecursively());
    placePackage(twoReportVersion());
    ASSERT_EQ(runChild(5, false).step, QStringLiteral("apartat a/vell.rpt"));
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(startProgram().filter(QStringLiteral("actualització")).isEmpty());
    EXPECT_EQ(test::readFile(folder.file(QStringLiteral("b/nou.rpt"))), QByteArrayLiteral("new b"));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).path()));

    // An update that finishes whole itself.
    const QString second = setAsideByAStart();
    ASSERT_TRUE(QFileInfo::exists(second));
    placePackage(test::newVersion());
    EXPECT_EQ(InstallarPaquet(QStringLiteral("vorlu"), kPackage, test::kPackagePassword, {}, error),
              FiInstallacio::Feta)
        << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(second).path()));
    EXPECT_EQ(test::readFile(mine), QByteArrayLiteral("mine"));
}

// The bytes this process has read so far, as the system counts them.
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A folder whose replaced file was set aside and not moved yet: the file in
// place, the same file under antic/ (a second name), and its new copy of the
// same size in nou/.
class JournalJudge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral("rpt/x.rpt")), QByteArray(kSize, 'o')));
        ASSERT_TRUE(test::writeFile(folder.file(QStringLiteral(".actualitzacio/nou/rpt/x.rpt")),
                                    QByteArray(kSize, 'n')));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral(".actualitzacio/antic/rpt"))));
        ASSERT_EQ(
            ::link(
                QFile::encodeName(folder.file(QStringLiteral("rpt/x.rpt"))).constData(),
                QFile::encodeName(folder.file(QStringLiteral(".actualitzacio/antic/rpt/x.rpt"))).constData()),
            0);
        diari.moviments = {{MovimentDiari::Tipus::Substitueix, QStringLiteral("rpt/x.rpt")}};
    }

    static constexpr qsizetype kSize = 8 * 1024 * 1024;
    // What else the process may read meanwhile.
    static constexpr qint64 kOther = 256 * 1024;
    TempProgramFolder folder;
    Diari diari;
};

// Each file is read once at most, and a second name of a file not at all.
TEST_F(JournalJudge, EachFileIsReadOnceAtMost)
{
    const qint64 before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    EXPECT_EQ(JutjarCarpeta(folder.path(), diari).versio, QueTeLaCarpeta::Versio::Abans);
    EXPECT_LE(bytesReadByThisProcess() - before, 2 * kSize + kOther);
}

// With a budget of bytes, a comparison that would read past it cannot be told,
// and nothing past it is read; one within it is told.
TEST_F(JournalJudge, WhatWouldReadPastTheBudgetCannotBeTold)
{
    qint64 before = bytesReadByThisProcess();
    EXPECT_EQ(JutjarCarpeta(folder.path(), diari, systemFileCalls(), 2 * kSize - 1).versio,
              QueTeLaCarpeta::Versio::NoSeSap);
    EXPECT_LE(bytesReadByThisProcess() - before, kOther);
    before = bytesReadByThisProcess();
    EXPECT_EQ(JutjarCarpeta(folder.path(), diari, systemFileCalls(), 2 * kSize).versio,
              QueTeLaCarpeta::Versio::Abans);
    EXPECT_LE(bytesReadByThisProcess() - before, 2 * kSize + kOther);
}

} // namespace
