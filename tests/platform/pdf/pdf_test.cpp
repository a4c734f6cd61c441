/*
 * Signs and stamps a three-page PDF and reads the results back, through the pdf functions
 * themselves and through test helpers that look at annotations, page text and the report of
 * pdfsig. The fixture makes a new input in a temporary folder for each test and fills in a
 * signature request, which a test can adjust before passing it on; the signed or stamped copy goes
 * to another path in the same folder. The certificates come from one shared base, which the tests
 * only read. Where a call has to fail, an ErrorScope opened before it holds the failure for the
 * test to look at.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/CertificateStore.h"
#include "platform/pdf/PdfSignature.h"
#include "platform/pdf/PdfStamp.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// gtest builds a new fixture for each test, so no test sees a file written by another; the files
// go with the temporary folder.
class PdfTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on the
    // certificates, the folder and the three pages being there.
    void SetUp() override
    {
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        ASSERT_TRUE(dir.isValid());
        entrada = dir.filePath(QStringLiteral("tres.pdf"));
        ASSERT_TRUE(escriurePDF(entrada, {QStringLiteral("Primera"), QStringLiteral("Segona"),
                                          QStringLiteral("Tercera")}));
    }
    QString ruta(const QString& nom) const { return dir.filePath(nom); }

    // Signs the first page, as pages count from 0 here. The spaces around the texts matter: the
    // reason and the location must read back with them, while the signer must read back without.
    pdf::SignatureRequest peticio(const QString& nickname) const
    {
        pdf::SignatureRequest r;
        r.nickname = nickname;
        r.signerName = QStringLiteral(" Anna Puig Soler ");
        r.reason = QStringLiteral("  Instal·lacions Prova SL ");
        r.location = QStringLiteral(" Olot  ");
        r.page = 0;
        r.box = QRectF(10, 10, 244, 55);
        r.appearance = [](QPainter& p) { p.drawText(QPointF(5, 30), QStringLiteral("Caixa de la signatura")); };
        return r;
    }

    QTemporaryDir dir;
    QString entrada;
};

// Compares with a margin of 0.01 on each value, since coordinates written to a PDF and read back
// need not be equal to the last digit.
void expectNear(const QRectF& got, const QRectF& want)
{
    EXPECT_NEAR(got.x(), want.x(), 0.01);
    EXPECT_NEAR(got.y(), want.y(), 0.01);
    EXPECT_NEAR(got.width(), want.width(), 0.01);
    EXPECT_NEAR(got.height(), want.height(), 0.01);
}

TEST_F(PdfTest, ListsTheUserCertificatesWithTheirIssuer)
{
    const std::optional<QList<pdf::SigningCertificate>> llista = pdf::signingCertificates();
    ASSERT_TRUE(llista.has_value());
    QStringList vistos;
    for (const pdf::SigningCertificate& c : *llista)
        vistos << c.nickname + QLatin1Char('|') + c.subject + QLatin1Char('|') + c.issuer;
    // Sorted so that the comparison does not depend on the order in which the database lists its
    // certificates.
    vistos.sort();
    // The authority has no key in the database, so it is not offered.
    EXPECT_EQ(vistos, QStringList({QStringLiteral("anna|Anna Puig Soler|Vorlu Proves CA"),
                                   QStringLiteral("josep|Josep Martí Roca|Vorlu Proves CA")}));
    EXPECT_EQ(pdf::certificateDatabaseFolder(), CertificatsProva::base().carpeta());
}

TEST_F(PdfTest, SignsACopyWhosePlacedBoxReasonAndLocationReadBack)
{
    // The input's bytes before signing, compared at the end to show that signing writes only the
    // copy. A failed read gives an empty array, which the comparison would then show as a
    // difference.
    const QByteArray abans = [&] {
        QFile f(entrada);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString signat = ruta(QStringLiteral("signat.pdf"));
    ASSERT_TRUE(pdf::signPdf(entrada, signat, peticio(QStringLiteral("anna"))));

    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    ASSERT_EQ(firmes.size(), 1);
    EXPECT_TRUE(firmes[0].valid);
    EXPECT_TRUE(firmes[0].wholeDocument);
    EXPECT_EQ(firmes[0].signer, QStringLiteral("Anna Puig Soler"));
    EXPECT_EQ(firmes[0].reason, QStringLiteral("  Instal·lacions Prova SL "));
    EXPECT_EQ(firmes[0].location, QStringLiteral(" Olot  "));
    EXPECT_EQ(firmes[0].page, 0);
    // Counted from the lower-left corner, whatever Poppler counts from.
    expectNear(firmes[0].box, QRectF(10, 10, 244, 55));
    EXPECT_TRUE(pdf::signedWhole(signat));

    const QList<QList<Anotacio>> annots = anotacions(signat);
    // One list for each page. The sizes are asserted because the lines below index into them.
    ASSERT_EQ(annots.size(), 3);
    ASSERT_EQ(annots[0].size(), 1);
    EXPECT_EQ(annots[0][0].subtipus, QStringLiteral("/Widget"));
    expectNear(annots[0][0].rect, QRectF(10, 10, 244, 55));
    EXPECT_TRUE(annots[0][0].teAparenca);
    EXPECT_TRUE(annots[1].isEmpty());
    EXPECT_TRUE(annots[2].isEmpty());
    // textoPDF counts pages from 1, so page 1 here is the page 0 of the request.
    EXPECT_TRUE(textoPDF(signat, 1).contains(QStringLiteral("Caixa de la signatura")));

    // Has the copy judged by pdfsig as well, so the result does not rest only on the functions
    // that belong to the code under test.
    const QString informe = pdfsig(signat, CertificatsProva::base().carpeta());
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Total document signed"))) << informe.toStdString();

    QFile f(entrada);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), abans);
}

TEST_F(PdfTest, AChangedByteBreaksTheSignature)
{
    const QString signat = ruta(QStringLiteral("signat.pdf"));
    ASSERT_TRUE(pdf::signPdf(entrada, signat, peticio(QStringLiteral("josep"))));
    // Checked before the change, so that the refusal below can only come from the changed byte.
    ASSERT_TRUE(pdf::signedWhole(signat));
    ASSERT_TRUE(canviarByteSignat(signat));
    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    // The signature is still found and listed after the change; it is its valid flag that turns
    // false.
    ASSERT_EQ(firmes.size(), 1);
    EXPECT_FALSE(firmes[0].valid);
    EXPECT_FALSE(pdf::signedWhole(signat));
    EXPECT_FALSE(pdfsig(signat, CertificatsProva::base().carpeta()).contains(QStringLiteral("Signature is Valid")));
}

TEST_F(PdfTest, RefusalsLeaveNoOutputAndSayWhy)
{
    QFile text(ruta(QStringLiteral("text.pdf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no és un PDF\n");
    text.close();

    struct Cas
    {
        const char* nom;
        QString entrada;
        QString nickname;
        int pagina;
    };
    // Each case spoils one thing and keeps the rest usable. The input has pages 0 to 2, so 3 is
    // the first page number out of range.
    const Cas casos[] = {
        {"unknown certificate", entrada, QStringLiteral("ningu"), 0},
        {"missing input", ruta(QStringLiteral("no-hi-es.pdf")), QStringLiteral("anna"), 0},
        {"not a PDF", text.fileName(), QStringLiteral("anna"), 0},
        {"page out of range", entrada, QStringLiteral("anna"), 3},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QString sortida = ruta(QStringLiteral("sortida.pdf"));
        // A scope of its own for each case, so a failure left by one case cannot pass for that of
        // the next.
        ErrorScope scope;
        pdf::SignatureRequest r = peticio(c.nickname);
        r.page = c.pagina;
        EXPECT_FALSE(pdf::signPdf(c.entrada, sortida, r));
        EXPECT_TRUE(scope.pending());
        // All cases share this output name, so a file left by one would also make the later ones
        // fail.
        EXPECT_FALSE(QFile::exists(sortida));
    }
}

TEST_F(PdfTest, UnsignedAndUnreadableFilesCarryNoSignature)
{
    EXPECT_TRUE(pdf::checkSignatures(entrada).isEmpty());
    // No signature at all counts as not signed whole, just as a broken one does.
    EXPECT_FALSE(pdf::signedWhole(entrada));
    ErrorScope scope;
    EXPECT_FALSE(pdf::signedWhole(ruta(QStringLiteral("no-hi-es.pdf"))));
    EXPECT_TRUE(scope.pending());
}

TEST_F(PdfTest, StampsEveryPageWithItsOwnPrintableAppearance)
{
    const QString segellat = ruta(QStringLiteral("segellat.pdf"));
    // The page number arrives counted from 0 and is drawn counted from 1, so page 0 reads "Segell
    // de la pàgina 1".
    const auto dibuix = [](QPainter& p, int pagina) {
        p.drawText(QRectF(10, 28, 360, 55), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Segell de la pàgina %1").arg(pagina + 1));
    };
    ASSERT_TRUE(pdf::stampPages(entrada, segellat, QRectF(0, 0, 380, 88), dibuix));
    EXPECT_EQ(pdf::pageCount(segellat), 3);

    const QList<QList<Anotacio>> annots = anotacions(segellat);
    ASSERT_EQ(annots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(annots[i].size(), 1);
        EXPECT_EQ(annots[i][0].subtipus, QStringLiteral("/Stamp"));
        expectNear(annots[i][0].rect, QRectF(0, 0, 380, 88));
        // Bit value 4 is the Print flag of a PDF annotation; without it the stamp would show on
        // screen but not on paper.
        EXPECT_EQ(annots[i][0].flags & 4, 4); // printed
        EXPECT_TRUE(annots[i][0].teAparenca);
        const QString text = textoPDF(segellat, i + 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Segell de la pàgina %1").arg(i + 1))) << text.toStdString();
        // Counts the text without its number, so another page's stamp landing on this one would
        // make it 2.
        EXPECT_EQ(text.count(QStringLiteral("Segell de la pàgina")), 1);
    }
}

TEST_F(PdfTest, StampOfAnUnreadableFileLeavesNothing)
{
    ErrorScope scope;
    const QString segellat = ruta(QStringLiteral("segellat.pdf"));
    EXPECT_FALSE(pdf::stampPages(ruta(QStringLiteral("no-hi-es.pdf")), segellat, QRectF(0, 0, 380, 88),
                                 [](QPainter&, int) {}));
    EXPECT_FALSE(QFile::exists(segellat));
    // -1 tells a file that cannot be read from any real page count.
    EXPECT_EQ(pdf::pageCount(ruta(QStringLiteral("no-hi-es.pdf"))), -1);
    EXPECT_TRUE(scope.pending());
}

} // namespace
