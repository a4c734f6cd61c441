/*
 * Runs the test program once as a separate process and checks what it left on disk. acabarUnCop
 * prepares a temporary folder, passes it through VORLU_HOME, starts the program with the way to
 * end and a text unique to that way and number, and waits for the exit. It then looks for the same
 * text in the database and the ini file, read here without the program's own code. The helpers
 * above it gather stacks and output for failure messages.
 */
#include "tests/shell/fi/AcabarUnCop.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/shell/fi/TancarAltrePrograma.h"

namespace vorlu::test {

namespace {

// Wide: a start on a busy machine may be held back for seconds.
constexpr int kEsperaFiMs = 120000;

// Where a program that does not end stands: its threads' stacks, as gdb reads them.
std::string pilesDe(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 12")});
    // When gdb cannot start or overruns the wait, whatever it printed, perhaps nothing, is still
    // returned.
    if (!gdb.waitForFinished(kEsperaFiMs))
        gdb.kill();
    return QString::fromLocal8Bit(gdb.readAllStandardOutput()).toStdString();
}

// The program's output, to tell what it saw.
std::string sortidaDe(QProcess& programa)
{
    // Reading drains both channels, so a later call gives only what arrived since.
    return QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError())
        .trimmed()
        .toStdString();
}

// The texts of a column of the database, read by SQLite itself; the error
// instead when it cannot be read.
QStringList textsDe(const QString& base, const char* sql, std::string* error)
{
    QStringList texts;
    sqlite3* db = nullptr;
    // Opened read-only, a missing database is an error instead of a new empty file.
    if (sqlite3_open_v2(base.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails; it holds the message and
        // must still be closed.
        sqlite3_close(db);
        return texts;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db);
    } else {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            texts.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        // Any end other than SQLITE_DONE is a failure midway: the rows read so far are returned
        // with the error set.
        if (rc != SQLITE_DONE)
            *error = sqlite3_errmsg(db);
    }
    // After a failed prepare the statement is null, which finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return texts;
}

// A key's value in a section of an ini file, read line by line; empty when absent.
QString valorIni(const QString& fitxer, const QString& seccio, const QString& clau)
{
    QFile f(fitxer);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString actual;
    for (const QByteArray& linia : f.readAll().split('\n')) {
        // Trimming also drops the carriage return that splitting at the line feed leaves behind.
        const QString l = QString::fromLatin1(linia).trimmed();
        // For "[CONFIGURACION]", 15 characters, mid(1, 13) keeps the bare name. Section and key
        // compare without case, the first match wins, and a value keeps its own equals signs:
        // "a=b=c" gives "b=c".
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']')))
            actual = l.mid(1, l.size() - 2);
        else if (actual.compare(seccio, Qt::CaseInsensitive) == 0 &&
                 l.section(QLatin1Char('='), 0, 0).trimmed().compare(clau, Qt::CaseInsensitive) == 0)
            return l.section(QLatin1Char('='), 1).trimmed();
    }
    return {};
}

} // namespace

void PrintTo(const ManeraDAcabar& manera, std::ostream* os)
{
    *os << manera.nom;
}

// googletest allows only letters, digits and underscores in this suffix, and each must be unique,
// so the ways' names have to stay plain words.
std::string nomDeManera(const ::testing::TestParamInfo<ManeraDAcabar>& info)
{
    return info.param.nom;
}

QString textDeLaFi(const ManeraDAcabar& manera, int vegada)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(manera.nom)).arg(vegada);
}

void acabarUnCop(const ManeraDAcabar& manera, int vegada, const QStringList& entorn, qint64* ms)
{
    SCOPED_TRACE(std::string(manera.que) + ", end " + std::to_string(vegada));
    QElapsedTimer rellotge;
    rellotge.start();
    const QString origen = QStringLiteral(VORLU_PROGRAM_DIR "/");
    QTemporaryDir carpeta;
    for (const char* nom : {"vorlu.mdb", "Tahoma.ttf"})
        ASSERT_TRUE(QFile::copy(origen + QLatin1String(nom), carpeta.filePath(QLatin1String(nom)))) << nom;
    const QString text = textDeLaFi(manera, vegada);

    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLU_HOME"), carpeta.path());
    // Split at the first equals sign only. These come after VORLU_HOME, so an entry of that name
    // would replace the folder.
    for (const QString& variable : entorn)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    programa.setProcessEnvironment(env);
    programa.start(QStringLiteral(PROGRAMA_FI), {QLatin1String(manera.nom), text});
    ASSERT_TRUE(programa.waitForStarted(kEsperaFiMs));
    if (QLatin1String(manera.nom) == QLatin1String("tancar")) {
        // The close request must wait for the program's line saying it is ready. The loop also
        // stops when the program ends early, and the assertion below then fails with its output.
        while (!programa.canReadLine() && programa.state() == QProcess::Running)
            programa.waitForReadyRead(kEsperaFiMs);
        ASSERT_EQ(programa.readLine().trimmed(), QByteArray("a punt")) << sortidaDe(programa);
        ASSERT_TRUE(demanarTancarPrograma(programa.processId()));
    }
    // waitForFinished is false for a program that has already ended.
    if (programa.state() != QProcess::NotRunning && !programa.waitForFinished(kEsperaFiMs)) {
        // The stacks are read before the kill, while the process still has them; the second wait
        // lets it finish before its output is read.
        const std::string on = pilesDe(programa.processId());
        programa.kill();
        programa.waitForFinished();
        FAIL() << "the program did not end within " << kEsperaFiMs / 1000 << " s: " << sortidaDe(programa)
               << "\n"
               << on;
    }
    ASSERT_EQ(programa.exitStatus(), QProcess::NormalExit) << sortidaDe(programa);
    ASSERT_EQ(programa.exitCode(), 0) << sortidaDe(programa);
    // Covers copying the files, the start and the end, but not the checks below; after a failed
    // assertion above it is left untouched.
    if (ms)
        *ms = rellotge.elapsed();

    // What it saved just before the end, in its files.
    const QString base = carpeta.filePath(QStringLiteral("vorlu.mdb"));
    std::string error;
    // Comparing whole lists demands exactly one row, so a missing or duplicated record fails too.
    EXPECT_EQ(textsDe(base, "SELECT nombre FROM Empresa WHERE IdEmpresa = 1", &error),
              QStringList{QStringLiteral("Clima Vall ") + text})
        << error;
    EXPECT_EQ(textsDe(base, "SELECT Cliente FROM Mante", &error), QStringList{text}) << error;
    EXPECT_EQ(valorIni(carpeta.filePath(QStringLiteral("vorlu.ini")), QStringLiteral("CONFIGURACION"),
                       QStringLiteral("Telefono")),
              text);
}

} // namespace vorlu::test
