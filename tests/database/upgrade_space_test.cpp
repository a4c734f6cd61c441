// The upgrade run on a disk that fills up or a database that takes no writes:
// every step is done whole or not at all, the run stops at the step that could
// not write and says why, and the next start finishes it.

#include "database/modBDvorlu.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UpgradedDatabase.h"

#include <QFile>
#include <QRegularExpression>

using namespace vorlu;

namespace {

constexpr int kSteps = 13;

// The sentence of a run that kept nothing, at the version of the steps done before.
QString diskFull(const QString& path, int version)
{
    return QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': no hi ha prou espai al disc. La base "
                          "de dades ha quedat com estava, a la versió %2 de 13; alliberi espai i torni a obrir el "
                          "programa.")
        .arg(path)
        .arg(version);
}

class UpgradeSpaceTest : public test::BaseDatabaseTest
{
protected:
    void run(db::Connection& c, const QString& sql)
    {
        ErrorScope scope;
        EXPECT_TRUE(c.execute(sql)) << sql.toStdString() << ": " << scope.failure().description.toStdString();
    }

    bool hasTable(db::Connection& c, const QString& table)
    {
        return ExisteixCamp(c, table, QStringLiteral("IdProyecto")) != 0;
    }

    // The clients and certificate rows of a database in use, for the tables
    // that step `step` creates (0: those of the base file).
    void addRows(db::Connection& c, int step)
    {
        switch (step) {
        case 0:
            run(c, QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni) VALUES (1, 'FONTANET SL', 'B1')"));
            run(c, QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni) VALUES (2, 'MARIA PUIG', '4A')"));
            run(c, QStringLiteral("INSERT INTO Rite (IdProyecto, Cliente, Dni) VALUES (2, 'FONTANET SL', 'B1')"));
            run(c, QStringLiteral("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (5, 'MARIA PUIG', '4A')"));
            run(c, QStringLiteral("INSERT INTO RiteES (IdProyecto, Cliente, Dni) VALUES (4, 'FONTANET SL', 'B1')"));
            run(c, QStringLiteral("INSERT INTO Calefaccion (IdProyecto, TipoP, Potencia) VALUES (4, 2, 5100)"));
            break;
        case 1:
            run(c, QStringLiteral("INSERT INTO Mante (IdProyecto, Cliente) VALUES (3, 'MARIA PUIG')"));
            break;
        case 3:
            run(c, QStringLiteral("INSERT INTO Mante3 (IdProyecto, ProvesGestio1) VALUES (3, 'OK')"));
            break;
        case 5:
            run(c, QStringLiteral("INSERT INTO Petroleos (IdProyecto, Cliente) VALUES (6, 'FONTANET SL')"));
            break;
        case 8:
            run(c, QStringLiteral("INSERT INTO Siete (IdProyecto, Cliente) VALUES (7, 'MARIA PUIG')"));
            break;
        case 12:
            run(c, QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente) VALUES (8, 'FONTANET SL')"));
            run(c, QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF) VALUES (1, 8, 'SF1')"));
            break;
        default:
            break;
        }
    }

    // A database in use at step `at`: the base file brought up step by step,
    // each certificate table given its rows once its step made it.
    QString databaseAtStep(int at)
    {
        const QString file = folder.file(QStringLiteral("at%1.mdb").arg(at));
        EXPECT_TRUE(QFile::copy(baseFile(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        db::Connection c;
        EXPECT_TRUE(c.open(file));
        addRows(c, 0);
        for (int step = 1; step <= at; ++step) {
            upgradeSteps()[size_t(step - 1)].run(c);
            addRows(c, step);
        }
        return file;
    }

    static QString state(db::Connection& c) { return test::dumpSchema(c) + QLatin1Char('\n') + test::dumpContents(c); }

    test::ScriptedDialogs dialogs;
};

// From a database at each step, the disk has no room, or two thirds of the
// room the next step's files take at their largest, or half of it with a
// small page cache (the disk then fills inside a statement rather than at the
// commit): the run stops with the sentence, the step that failed undone whole
// and none after it done (they would fit once it gave its space back).
// Before the steps that move rows, the next start, with room again, ends where
// a run without a fault ends.
TEST_F(UpgradeSpaceTest, AFullDiskLeavesEveryStepWholeAndTheNextStartFinishes)
{
    folder.write(QStringLiteral("Poblacions.txt"), "SALT-17190;Girona;171550001;Salt;17190\r\n");
    folder.write(QStringLiteral("TipusVia.txt"), "C;Carrer\r\nAV;Avinguda\r\n");
    cn.close();
    test::FailingStorage storage;
    const QString chain = databaseAtStep(0);
    for (int from = 0; from < kSteps; ++from) {
        SCOPED_TRACE(from);
        storage.fullAfter(-1);
        // The database at `from`, and what the next step makes of it.
        const QString file = folder.file(QStringLiteral("from%1.mdb").arg(from));
        ASSERT_TRUE(QFile::copy(chain, file));
        QString before;
        QString after;
        std::int64_t stepGrowth = 0;
        {
            db::Connection c;
            ASSERT_TRUE(c.open(chain));
            before = state(c);
            storage.markGrowth();
            upgradeSteps()[size_t(from)].run(c);
            stepGrowth = storage.peakGrowth();
            after = state(c);
            addRows(c, from + 1);
        }
        ASSERT_NE(before, after);
        ASSERT_GT(stepGrowth, 0);

        const QString work = file + QStringLiteral(".work");
        for (const int part : {0, 2, 1}) {
            const bool smallCache = part == 1;
            const std::int64_t room = stepGrowth * (smallCache ? 1 : part) / (smallCache ? 2 : 3);
            SCOPED_TRACE(room);
            QFile::remove(work);
            ASSERT_TRUE(QFile::copy(file, work));
            {
                db::Connection c;
                ASSERT_TRUE(c.open(work));
                if (smallCache) {
                    ASSERT_TRUE(c.executeNative(QStringLiteral("PRAGMA cache_size = 8")));
                }
                storage.fullAfter(room);
                Failure stop;
                ErrorScope caller;
                EXPECT_FALSE(ActualizarBaseDatos(c, &stop));
                EXPECT_FALSE(caller.pending());
                EXPECT_EQ(stop.number, -2147467259);
                EXPECT_EQ(stop.description, diskFull(c.path(), from));
            }
            storage.fullAfter(-1);
            db::Connection c;
            ASSERT_TRUE(c.open(work));
            EXPECT_EQ(state(c), before) << "the step was left half done, or a later one done";
        }

        if (from == 5 || (from >= 8 && from <= 10)) {
            // The steps from here, one by one without a fault, and the next start.
            const QString reference = file + QStringLiteral(".ref");
            ASSERT_TRUE(QFile::copy(file, reference));
            db::Connection r;
            ASSERT_TRUE(r.open(reference));
            for (int step = from + 1; step <= kSteps; ++step)
                upgradeSteps()[size_t(step - 1)].run(r);
            db::Connection c;
            ASSERT_TRUE(c.open(work));
            EXPECT_TRUE(ActualizarBaseDatos(c));
            EXPECT_EQ(state(c), state(r));
        }
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// The disk fills at step 6, the towns' step, after this run kept steps 1 to 5:
// the sentence says the database stays at version 5 of 13, in both languages,
// and it is the database of steps 1 to 5.
TEST_F(UpgradeSpaceTest, AStopAfterKeptStepsNamesTheVersionTheDatabaseStaysAt)
{
    QByteArray towns;
    for (int i = 0; i < 3000; ++i)
        towns += QStringLiteral("POBLE %1-17190;Girona;%2;Poble %1;17190\r\n").arg(i).arg(171550000 + i).toLatin1();
    folder.write(QStringLiteral("Poblacions.txt"), towns);
    folder.write(QStringLiteral("TipusVia.txt"), "C;Carrer\r\n");
    cn.close();
    test::FailingStorage storage;
    const QString base = databaseAtStep(0);
    const QString five = folder.file(QStringLiteral("five.mdb"));
    ASSERT_TRUE(QFile::copy(base, five));
    std::int64_t room = 0;
    QString afterFive;
    {
        db::Connection c;
        ASSERT_TRUE(c.open(five));
        storage.markGrowth();
        for (int step = 1; step <= 5; ++step)
            upgradeSteps()[size_t(step - 1)].run(c);
        room = storage.peakGrowth();
        afterFive = state(c);
    }
    ASSERT_GT(room, 0);

    db::Connection c;
    ASSERT_TRUE(c.open(base));
    storage.fullAfter(room);
    Failure stop;
    EXPECT_FALSE(ActualizarBaseDatos(c, &stop));
    storage.fullAfter(-1);
    EXPECT_EQ(stop.number, -2147467259);
    EXPECT_EQ(stop.description,
              QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': no hi ha prou espai al disc. La base de "
                             "dades ha quedat a la versió 5 de 13; alliberi espai i torni a obrir el programa.")
                  .arg(base));
    EXPECT_EQ(stop.spanish,
              QStringLiteral("No se ha podido poner al día la base de datos '%1': no hay espacio suficiente en el disco. "
                             "La base de datos ha quedado en la versión 5 de 13; libere espacio y vuelva a abrir el "
                             "programa.")
                  .arg(base));
    EXPECT_EQ(state(c), afterFive);
}

// The data passes on certificate rows, as the run without a fault leaves them.
TEST_F(UpgradeSpaceTest, TheRowsOfStepsNineToElevenAfterAStoppedRun)
{
    folder.write(QStringLiteral("Poblacions.txt"), "SALT-17190;Girona;171550001;Salt;17190\r\n");
    folder.write(QStringLiteral("TipusVia.txt"), "C;Carrer\r\n");
    cn.close();
    const QString file = databaseAtStep(8);
    db::Connection c;
    {
        test::FailingStorage storage;
        ASSERT_TRUE(c.open(file));
        storage.fullAfter(0);
        EXPECT_FALSE(ActualizarBaseDatos(c));
    }
    ASSERT_TRUE(c.open(file));
    EXPECT_EQ(ExisteixCamp(c, QStringLiteral("Rite2"), QStringLiteral("IdProyecto")), 0);
    ASSERT_TRUE(ActualizarBaseDatos(c));

    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT IdProyecto FROM RiteES3 ORDER BY _rowid_")),
              QVariantList({qint64(4), qint64(5)}));
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT NomRepre FROM Rite2")),
              QVariantList({QStringLiteral("FONTANET SL")}));
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT CliePersonaFisica FROM RiteES3")),
              QVariantList({qint64(-1), qint64(-1)}));
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT Certifica1 FROM Mante3")), QVariantList{qint64(-1)});
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT IdCliente FROM Rite")), QVariantList{qint64(1)});
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT IdCliente FROM Siete")), QVariantList{qint64(2)});
    EXPECT_EQ(test::firstColumn(c, QStringLiteral("SELECT IdCliente FROM RiteES ORDER BY IdProyecto")),
              QVariantList({qint64(1), qint64(2)}));
}

// A database that takes no writes: the run stops at the first step with work,
// with the file exactly as it was; one already up to date needs no write.
TEST_F(UpgradeSpaceTest, AReadOnlyDatabaseStopsTheRunUntouched)
{
    cn.close();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    {
        test::FailingStorage storage;
        storage.readOnly(true);
        db::Connection c;
        ASSERT_TRUE(c.open(path));
        Failure stop;
        EXPECT_FALSE(ActualizarBaseDatos(c, &stop));
        EXPECT_EQ(stop.number, -2147467259);
        EXPECT_EQ(stop.description,
                  QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': és només de lectura (el fitxer, la "
                                 "seva carpeta o el disc no admeten canvis). La base de dades ha quedat com estava, a "
                                 "la versió 0 de 13.")
                      .arg(path));
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll() == bytes);
    after.close();

    // The database a run made of the base file.
    ASSERT_TRUE(test::copyUpgradedDatabase(path));
    test::FailingStorage storage;
    storage.readOnly(true);
    ASSERT_TRUE(cn.open(path));
    EXPECT_TRUE(ActualizarBaseDatos(cn));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A disk that fails a write or a flush of the database during the run: the
// sentence names the disk, not a full disk or a damaged file, and the version the
// database stays at, in both languages; the step that failed is undone whole.
TEST_F(UpgradeSpaceTest, ADiskErrorNamesTheDiskAndTheVersionKept)
{
    folder.write(QStringLiteral("Poblacions.txt"), "SALT-17190;Girona;171550001;Salt;17190\r\n");
    folder.write(QStringLiteral("TipusVia.txt"), "C;Carrer\r\n");
    cn.close();
    const QString atZero = databaseAtStep(0);
    const QString atFive = databaseAtStep(5);
    test::FailingStorage storage;
    using Op = test::FailingStorage::DiskOp;
    const struct
    {
        const char* name;
        QString from;
        Op op;
        int version;
    } cases[] = {
        {"the first write, nothing kept yet", atZero, Op::Write, 0},
        {"the first flush", atZero, Op::Sync, 0},
        {"the first write of step 6", atFive, Op::Write, 5},
        {"the first flush of step 6", atFive, Op::Sync, 5},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString work = folder.file(QStringLiteral("disc%1.mdb").arg(++n));
        ASSERT_TRUE(QFile::copy(c.from, work));
        QString before;
        {
            db::Connection r;
            ASSERT_TRUE(r.open(work));
            before = state(r);
        }
        {
            db::Connection w;
            ASSERT_TRUE(w.open(work));
            storage.diskErrorAt(c.op, 1);
            Failure stop;
            EXPECT_FALSE(ActualizarBaseDatos(w, &stop));
            storage.diskErrorAt(c.op, 0);
            EXPECT_EQ(stop.number, -2147467259);
            EXPECT_EQ(stop.description,
                      QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': el disc no ha pogut llegir o "
                                     "escriure el fitxer (error d'entrada/sortida del disc). La base de dades ha quedat "
                                     "com estava, a la versió %2 de 13; comprovi el disc i torni a obrir el programa.")
                          .arg(work)
                          .arg(c.version));
            EXPECT_EQ(stop.spanish,
                      QStringLiteral("No se ha podido poner al día la base de datos '%1': el disco no ha podido leer o "
                                     "escribir el archivo (error de entrada/salida del disco). La base de datos ha "
                                     "quedado como estaba, en la versión %2 de 13; compruebe el disco y vuelva a abrir "
                                     "el programa.")
                          .arg(work)
                          .arg(c.version));
        }
        db::Connection r;
        ASSERT_TRUE(r.open(work));
        EXPECT_EQ(state(r), before) << "the step that failed was left half done";
    }

    // A failed write after steps of this run were kept: the first such write
    // found by moving the failure on, one write at a time. The database is the
    // one those steps make, and the sentence gives their version.
    QString kept;
    int version = -1;
    for (int nth = 2; nth <= 2000 && kept.isEmpty(); ++nth) {
        const QString work = folder.file(QStringLiteral("desats%1.mdb").arg(nth));
        ASSERT_TRUE(QFile::copy(atZero, work));
        db::Connection w;
        ASSERT_TRUE(w.open(work));
        storage.diskErrorAt(Op::Write, nth);
        Failure stop;
        const bool done = ActualizarBaseDatos(w, &stop);
        storage.diskErrorAt(Op::Write, 0);
        ASSERT_FALSE(done) << "no write of the run failed at " << nth;
        static const QRegularExpression versio(QStringLiteral("ha quedat a la versió (\\d+) de 13; comprovi el disc"));
        const QRegularExpressionMatch m = versio.match(stop.description);
        if (m.hasMatch()) {
            kept = work;
            version = m.captured(1).toInt();
            EXPECT_TRUE(stop.description.startsWith(
                QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': el disc no ha pogut llegir o "
                               "escriure el fitxer (error d'entrada/sortida del disc). ")
                    .arg(work)));
            EXPECT_TRUE(stop.spanish.contains(
                QStringLiteral("La base de datos ha quedado en la versión %1 de 13; compruebe el disco").arg(version)));
        }
    }
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_GT(version, 0);
    const QString reference = folder.file(QStringLiteral("referencia.mdb"));
    ASSERT_TRUE(QFile::copy(atZero, reference));
    db::Connection r;
    ASSERT_TRUE(r.open(reference));
    for (int step = 1; step <= version; ++step)
        upgradeSteps()[size_t(step - 1)].run(r);
    db::Connection c;
    ASSERT_TRUE(c.open(kept));
    EXPECT_EQ(state(c), state(r));
}

} // namespace
