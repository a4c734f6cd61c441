// A document written as PDF is the same, byte for byte, whatever the desktop's
// scale factor: the test program, run again at QT_SCALE_FACTOR=1 and 2, writes the
// same certificates (but for the writing's moment and the file's own id).
#include <gtest/gtest.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "core/mVariables.h"
#include "platform/db/Connection.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoCompleto.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Where the run at another scale writes its documents; unset in the test's own run.
const char* const kCarpetaEscala = "VORLU_CARPETA_ESCALA";

// The PDF's bytes with the moment it was written and its own ids blanked.
QByteArray senseMoment(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression moments(QStringLiteral(
        R"(D:\d{14}[^)]*|\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<"]*|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-)"
        R"([0-9a-fA-F]{4}-[0-9a-fA-F]{12}|/ID \[<[0-9a-fA-F]*> <[0-9a-fA-F]*>\])"));
    text.replace(moments, QStringLiteral("-"));
    return text.toLatin1();
}

class DocumentsEscala : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        omplirProyectoITE();
        ASSERT_TRUE(guardarRiteES(gConexion, 12));
        omplirProyectoPetroleos();
        ASSERT_TRUE(guardarPetroleos(gConexion, 14));
        omplirProyectoFrigo(gConexion, 3);
        ASSERT_TRUE(guardarFrigo(gConexion, 31));
    }
};

TEST_F(DocumentsEscala, ThePdfIsTheSameAtTwiceTheScale)
{
    // The ITE, petroleum and refrigeration certificates (ruled tables, ticks, text).
    const struct
    {
        const char* finestra;
        qint16 numero;
        qint16 tipus;
    } documents[] = {{"frmRptRiteES", 12, 2}, {"frmRptPetrolis", 14, 0}, {"frmRptFrigo1", 31, 0}};
    const QString nom = QStringLiteral("/%1_%2_%3.pdf");
    const QByteArray altra = qgetenv(kCarpetaEscala);
    if (!altra.isEmpty()) {
        // A run at one scale: its documents for the first run to compare.
        for (const auto& d : documents) {
            renderizar(d.finestra, d.numero, d.tipus);
            const QString fitxer = nom.arg(QLatin1String(d.finestra)).arg(d.numero).arg(d.tipus);
            QFile::remove(QString::fromLocal8Bit(altra) + fitxer);
            ASSERT_TRUE(QFile::copy(carpetaPDF() + fitxer, QString::fromLocal8Bit(altra) + fitxer));
        }
        return;
    }
    // Both runs in programs of their own with one hash seed: the writer embeds its fonts in the
    // order of a hash, which the seed of each process would otherwise change.
    const auto escriure = [&](const QString& escala) {
        const QString carpeta = folder.file(QStringLiteral("escala") + escala);
        QProcess proces;
        QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
        entorn.insert(QStringLiteral("QT_SCALE_FACTOR"), escala);
        entorn.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        entorn.insert(QString::fromLatin1(kCarpetaEscala), carpeta);
        entorn.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        entorn.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        proces.setProcessEnvironment(entorn);
        if (!QDir().mkpath(carpeta))
            return QString();
        proces.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=DocumentsEscala.ThePdfIsTheSameAtTwiceTheScale")});
        if (!proces.waitForFinished(240000) || proces.exitCode() != 0) {
            ADD_FAILURE() << "the run at scale " << escala.toStdString() << ": "
                          << proces.readAllStandardOutput().toStdString();
            return QString();
        }
        return carpeta;
    };
    const QString una = escriure(QStringLiteral("1"));
    const QString dues = escriure(QStringLiteral("2"));
    ASSERT_FALSE(una.isEmpty());
    ASSERT_FALSE(dues.isEmpty());
    for (const auto& d : documents) {
        const QString fitxer = nom.arg(QLatin1String(d.finestra)).arg(d.numero).arg(d.tipus);
        const QByteArray aquesta = senseMoment(una + fitxer);
        ASSERT_FALSE(aquesta.isEmpty()) << d.finestra;
        EXPECT_TRUE(aquesta == senseMoment(dues + fitxer)) << d.finestra << " differs at twice the scale";
    }
}

} // namespace
