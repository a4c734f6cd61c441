// What signing and merging refuse to read, and what they say of it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/error/ErrorScope.h"
#include "reports/signing/FirmarPDF.h"
#include "reports/signing/UnirPDFs.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/reports/signing/DeclaracioFixture.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

QByteArray contingutDe(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escriure(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class RefusosTest : public DeclaracioFixture
{
protected:
    bool escriureFulls() override
    {
        return escriurePDF(u, {QStringLiteral("Declaració, full u")})
               && escriurePDF(dos, {QStringLiteral("Declaració, full dos")});
    }

    // Nothing written beside the inputs: no merged file, no signed copy.
    void capSortida()
    {
        EXPECT_FALSE(QFile::exists(unit));
        const QStringList signats = QDir(carpeta).entryList({QStringLiteral("*Signat*")}, QDir::Files);
        EXPECT_TRUE(signats.isEmpty()) << signats.join(QLatin1Char(' ')).toStdString();
    }
};

// Runs the work in a scope of its own; the failure it left, empty when none.
QString motiu(const std::function<void()>& work)
{
    ErrorScope scope;
    work();
    return scope.pending() ? scope.failure().description : QStringLiteral("(cap error)");
}

TEST_F(RefusosTest, AnInputEncryptedWithAnOwnerPasswordOnlyIsRefusedByNameAndEveryInputStays)
{
    const QString xifrat = carpeta + QStringLiteral("/12_Xifrat.pdf");
    ASSERT_TRUE(xifrarPDF(dos, xifrat, QString(), QStringLiteral("owner")));
    // It opens without a password, as a reader shows it.
    ASSERT_TRUE(textoPDF(xifrat).contains(QStringLiteral("full dos")));
    const QString esperat =
        QStringLiteral("El document PDF %1 està protegit amb contrasenya (xifrat): no es pot signar ni unir").arg(xifrat);

    const QList<QString> entrades = {u, xifrat, dos};
    QList<QByteArray> abans;
    for (const QString& e : entrades)
        abans << contingutDe(e);
    const auto intactes = [&] {
        for (qsizetype i = 0; i < entrades.size(); ++i)
            EXPECT_TRUE(contingutDe(entrades[i]) == abans[i]) << entrades[i].toStdString() << " changed";
    };

    for (const QString& certificat : {QString(), gCertIdentificador}) {
        SCOPED_TRACE(certificat.isEmpty() ? "merged unsigned" : "merged and signed");
        EXPECT_EQ(motiu([&] { UnirPDFs(entrades, carpeta, unit, certificat); }), esperat);
        capSortida();
        intactes();
    }

    SCOPED_TRACE("signed");
    qint16 resultat = 0;
    EXPECT_EQ(motiu([&] {
                  resultat = FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, xifrat);
              }),
              esperat);
    EXPECT_EQ(resultat, 1);
    capSortida();
    intactes();
}

TEST_F(RefusosTest, EachDamagedInputIsRefusedWithItsCauseAndTheLibrarysDetail)
{
    // A page with enough drawn on it that its stored content is long.
    QStringList linies;
    for (int i = 0; i < 40; ++i)
        linies << QStringLiteral("Declaració responsable, línia %1 de la pàgina de prova").arg(i);
    const QString llarga = linies.join(QLatin1Char(' '));
    const QByteArray sa = contingutDe(u);

    const QString estructura = QStringLiteral(
        "El document PDF %1 té l'estructura malmesa: no se'n pot llegir la taula de referències creuades o algun objecte");
    struct Cas
    {
        const char* nom;
        std::function<bool(const QString&)> fer; // writes the damaged file; absent when it makes none
        QString frase;                           // %1: the file
        QString detall;                          // a piece of the library's text
    };
    const Cas casos[] = {
        {"missing file", nullptr, QStringLiteral("No es troba el document PDF %1"),
         QStringLiteral("No such file or directory")},
        {"encrypted with a user password",
         [&](const QString& r) { return xifrarPDF(u, r, QStringLiteral("usuari"), QStringLiteral("owner")); },
         QStringLiteral("El document PDF %1 està protegit amb contrasenya (xifrat): no es pot signar ni unir"),
         QStringLiteral("invalid password")},
        {"no startxref", [&](const QString& r) { return escriure(r, sa.left(sa.indexOf("startxref"))); },
         estructura, QStringLiteral("can't find startxref")},
        {"not a PDF at all", [&](const QString& r) { return escriure(r, "%PDF-1.4 i res més\n"); }, estructura,
         QStringLiteral("startxref")},
        // Seven bytes more after the header: every offset of the cross-reference
        // table points short of its object.
        {"cross-reference table off by seven bytes",
         [&](const QString& r) {
             QByteArray b = sa;
             b.insert(b.indexOf('\n') + 1, "%extra\n");
             return escriure(r, b);
         },
         estructura, QStringLiteral("xref not found")},
        {"damaged content stream of page 2",
         [&](const QString& r) { return escriurePDF(r, {llarga, llarga}) && malmetreContingut(r, 2); },
         QStringLiteral("El contingut de la pàgina 2 del document PDF %1 està malmès"), QStringLiteral("content")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QString ruta = carpeta + QStringLiteral("/12_Malmes.pdf");
        QFile::remove(ruta);
        if (c.fer) {
            ASSERT_TRUE(c.fer(ruta));
        }
        const QByteArray abans = contingutDe(ruta);
        const QByteArray abansU = contingutDe(u);
        const QString frase = c.frase.arg(ruta);

        const auto comprovar = [&](const QString& missatge) {
            const QStringList parts = missatge.split(QLatin1Char('\n'));
            ASSERT_EQ(parts.size(), 2) << missatge.toStdString();
            EXPECT_EQ(parts[0], frase);
            EXPECT_TRUE(parts[1].startsWith(QStringLiteral("Detall: "))) << parts[1].toStdString();
            EXPECT_TRUE(parts[1].contains(c.detall, Qt::CaseInsensitive)) << parts[1].toStdString();
            capSortida();
            EXPECT_EQ(QFile::exists(ruta), bool(c.fer));
            EXPECT_TRUE(contingutDe(ruta) == abans) << "the damaged file changed";
            EXPECT_TRUE(contingutDe(u) == abansU) << "the sound input changed";
        };
        {
            SCOPED_TRACE("merged");
            comprovar(motiu([&] { UnirPDFs({u, ruta}, carpeta, unit, gCertIdentificador); }));
        }
        {
            SCOPED_TRACE("signed");
            qint16 resultat = 0;
            comprovar(motiu([&] {
                resultat = FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, ruta);
            }));
            EXPECT_EQ(resultat, 1);
        }
    }
}

} // namespace
