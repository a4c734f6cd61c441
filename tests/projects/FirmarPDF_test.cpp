/*
 * Runs the PDF signing from start to end on a small three-page document in a temporary program
 * folder, using test certificates. FirmarPDF stamps the pages and signs a copy beside the
 * original, whose name ends in "-Signat.pdf"; it returns 0 on success and 1 on refusal, and leaves
 * the original as it was. PosarSignat is the later step that takes this result and either puts the
 * copy in the original's place or removes both. The tests read the files back to check signature,
 * annotations, text and font, and also cover refusals and leftovers from earlier runs.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/pdf/PdfSignature.h"
#include "projects/FirmarPDF.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// A file that is missing or cannot be opened gives an empty array, so before-and-after comparisons
// also work for a path that does not exist.
QByteArray bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and an
// unsigned document.
class FirmarPDFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing certificate
        // store or font is reported here and not as a signing error.
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        // The stamp's font comes from the program folder, as installed.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("pdf"))));
        document = folder.file(QStringLiteral("pdf/12_RiES1.pdf"));
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Full u"), QStringLiteral("Full dos"),
                                           QStringLiteral("Full tres")}));
    }

    TempProgramFolder folder;
    QString document;
};

// The moment a stamp line shows, read back.
QDateTime momentDe(const QString& text)
{
    // Without a date line in the text the result is an invalid QDateTime, which callers check
    // before comparing. The stamp shows whole seconds, so fractions are lost.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Data: (\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)")).match(text);
    return m.hasMatch() ? QDateTime::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QDateTime();
}

} // namespace

// Spaces around the three texts are dropped but the tab before "Vic" stays. Day, month and time
// parts are padded to two digits, as in 09:05:04.
TEST(TextSegell, FourLinesTrimmedOfBlanksWithTheMoment)
{
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 4));
    struct Cas
    {
        QString subjecte, empresa, poblacio, esperat;
    };
    const Cas casos[] = {
        {QStringLiteral("  Anna Puig Soler "), QStringLiteral(" Instal·lacions Prova SL"), QStringLiteral("Olot  "),
         QStringLiteral("Signat Digitalment per Anna Puig Soler\nEmpresa: Instal·lacions Prova SL\n"
                        "Població: Olot\nData: 07/03/2026 09:05:04")},
        // An empty company still prints its line; only blanks are trimmed.
        {QStringLiteral("Josep"), QString(), QStringLiteral("\tVic"),
         QStringLiteral("Signat Digitalment per Josep\nEmpresa: \nPoblació: \tVic\nData: 07/03/2026 09:05:04")},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(TextSegell(c.subjecte, c.empresa, c.poblacio, moment), c.esperat);
}

TEST_F(FirmarPDFTest, StampsEveryPageThenSignsACopyThatValidates)
{
    const QByteArray abans = bytes(document);
    // The stamp drops fractions of a second: a run starting at 10:00:00.7 may print 10:00:00,
    // which would seem earlier than the start. The second of slack absorbs that.
    const QDateTime inici = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("  Anna Puig Soler "),
                        QStringLiteral("  Instal·lacions Prova SL "), QStringLiteral(" Olot  "), document),
              0);
    const QDateTime fi = QDateTime::currentDateTime().addSecs(1);
    const QString signat = folder.file(QStringLiteral("pdf/12_RiES1-Signat.pdf"));
    ASSERT_TRUE(QFile::exists(signat));
    // Stamping and signing must work on the copy only, so the source has to stay identical byte
    // for byte.
    EXPECT_EQ(bytes(document), abans);

    // The stamp is written in the program folder's font.
    EXPECT_TRUE(fuentesPDF(signat).filter(QStringLiteral("Tahoma")).size() == 1)
        << fuentesPDF(signat).join(QLatin1Char('\n')).toStdString();

    const QString informe = pdfsig(signat, CertificatsProva::base().carpeta());
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    // The signature has to cover the whole file, so the stamps must be in place before signing;
    // content added afterwards would fall outside the signed range.
    EXPECT_TRUE(informe.contains(QStringLiteral("Total document signed"))) << informe.toStdString();

    // Blanks stay in the signature's texts.
    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    // Fatal, because the lines below index the first signature.
    ASSERT_EQ(firmes.size(), 1);
    // The company goes into the signature's reason and the town into its location, both with their
    // outer blanks, whereas the stamp prints the same texts trimmed.
    EXPECT_EQ(firmes[0].reason, QStringLiteral("  Instal·lacions Prova SL "));
    EXPECT_EQ(firmes[0].location, QStringLiteral(" Olot  "));
    EXPECT_EQ(firmes[0].page, 0);

    const QList<QList<Anotacio>> annots = anotacions(signat);
    ASSERT_EQ(annots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int stamps = 0;
        int widgets = 0;
        for (const Anotacio& a : annots[i]) {
            if (a.subtipus == QLatin1String("/Stamp")) {
                ++stamps;
                EXPECT_EQ(a.rect, QRectF(QPointF(0, 0), QPointF(380, 88)));
                // In a PDF annotation the flag value 4 is the Print bit; without it the stamp
                // would show on screen but be left out on paper.
                EXPECT_EQ(a.flags & 4, 4);
            } else if (a.subtipus == QLatin1String("/Widget")) {
                ++widgets;
                // The signature's box, 244 by 55, lies inside the 380 by 88 area of the stamp,
                // which is why their texts mix on the first page.
                EXPECT_NEAR(a.rect.left(), 10, 0.01);
                EXPECT_NEAR(a.rect.top(), 10, 0.01);
                EXPECT_NEAR(a.rect.right(), 254, 0.01);
                EXPECT_NEAR(a.rect.bottom(), 65, 0.01);
            }
        }
        EXPECT_EQ(stamps, 1);
        // The visible signature field belongs to the first page alone, while the stamp is repeated
        // on each of the three.
        EXPECT_EQ(widgets, i == 0 ? 1 : 0);

        // The stamp's lines, trimmed; on page 1 the signer's box shares the first
        // line's place, so only its words are looked for there.
        const QString text = textoPDF(signat, i + 1);
        if (i == 0) {
            for (const char* paraula : {"Signat", "Digitalment", "per"})
                EXPECT_TRUE(text.contains(QLatin1String(paraula))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("Signat Digitalment per Anna Puig Soler\n"))) << text.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Empresa: Instal·lacions Prova SL\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Població: Olot\n"))) << text.toStdString();
        const QDateTime moment = momentDe(text);
        EXPECT_TRUE(moment.isValid()) << text.toStdString();
        EXPECT_LE(inici, moment);
        EXPECT_LE(moment, fi);
    }
}

TEST_F(FirmarPDFTest, RefusedSignaturesGiveOneAndNoSignedCopy)
{
    // Has a PDF header and nothing usable behind it, so it passes on its name and must fail when
    // it is read.
    QFile roto(folder.file(QStringLiteral("pdf/roto.pdf")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("%PDF-1.4 i res més\n");
    roto.close();
    // Both copies hold a valid document, which leaves the file name as the only ground for
    // refusal. The ending must be exactly ".pdf" in lower case.
    QFile::copy(document, folder.file(QStringLiteral("pdf/13_RiES1.PDF")));
    QFile::copy(document, folder.file(QStringLiteral("pdf/14_RiES1.pdf.bak")));

    struct Cas
    {
        const char* nom;
        QString identificador;
        QString fitxer;
    };
    const Cas casos[] = {
        {"certificate not in the store", QStringLiteral("ningu"), QStringLiteral("12_RiES1.pdf")},
        {"no certificate", QString(), QStringLiteral("12_RiES1.pdf")},
        {"upper-case ending", QStringLiteral("anna"), QStringLiteral("13_RiES1.PDF")},
        {"not ending in .pdf", QStringLiteral("anna"), QStringLiteral("14_RiES1.pdf.bak")},
        {"not a readable PDF", QStringLiteral("anna"), QStringLiteral("roto.pdf")},
        {"missing file", QStringLiteral("anna"), QStringLiteral("falta.pdf")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QString ruta = folder.file(QStringLiteral("pdf/") + c.fitxer);
        // For the missing file this is empty, and the comparison after the call then shows that no
        // content was created at that path.
        const QByteArray abans = bytes(ruta);
        EXPECT_EQ(FirmarPDF(c.identificador, QStringLiteral("Anna"), QStringLiteral("E"), QStringLiteral("P"), ruta), 1);
        EXPECT_EQ(bytes(ruta), abans);
        // The wildcard catches a signed copy under whatever name a row's unusual ending might lead
        // to. The whole folder is searched after each row, so a leftover is reported with the row
        // that produced it.
        const QStringList signats =
            QDir(folder.file(QStringLiteral("pdf"))).entryList({QStringLiteral("*Signat*")}, QDir::Files);
        EXPECT_TRUE(signats.isEmpty()) << signats.join(QLatin1Char(' ')).toStdString();
    }
}

// The old copy must go even when the new signature is refused; otherwise a caller finding the file
// would take the earlier run's output for the current one. The unknown certificate ensures that
// the file disappears by deletion and not by being overwritten.
TEST_F(FirmarPDFTest, ASignedCopyLeftFromAnEarlierRunGoesFirst)
{
    const QString vell = folder.file(QStringLiteral("pdf/12_RiES1-Signat.pdf"));
    QFile f(vell);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("copia d'abans");
    f.close();
    EXPECT_EQ(FirmarPDF(QStringLiteral("ningu"), QStringLiteral("Anna"), QString(), QString(), document), 1);
    EXPECT_FALSE(QFile::exists(vell));
}

TEST_F(FirmarPDFTest, TheSignedCopyTakesTheFilesPlaceOnlyWhenItValidated)
{
    const QString signat = RutaPDFSignat(document);
    struct Cas
    {
        const char* nom;
        qint16 resultat;
        bool copia;
        bool queda;
    };
    // Success needs both a zero result and a copy on disk. In the other two rows the original is
    // removed as well, so no unsigned document remains under the final name.
    const Cas casos[] = {
        {"signed", 0, true, true},
        {"refused", 1, true, false},
        {"signed but no copy written", 0, false, false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // Each row replaces or deletes the document, so it has to be written again before the next
        // one.
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Original")}));
        QFile::remove(signat);
        if (c.copia) {
            QFile s(signat);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            s.write("signat");
        }
        EXPECT_EQ(PosarSignat(document, c.resultat), c.queda);
        EXPECT_EQ(QFile::exists(document), c.queda);
        if (c.queda) {
            // The content tells a real replacement from an original that was merely left in place.
            EXPECT_EQ(bytes(document), QByteArray("signat"));
        }
        // The copy is gone in each outcome, either moved over the original or deleted.
        EXPECT_FALSE(QFile::exists(signat));
    }
}
