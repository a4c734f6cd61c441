/*
 * Exercises UnirPDFs on real files in the fixture's folder, with and without a signing
 * certificate. A merge that works leaves one output with the pages in input order and removes the
 * inputs; a merge that fails must leave no output and keep the inputs. The tests judge it from
 * outside, by which files exist, by page boxes and text read back, and by what pdfsig and the
 * annotations show. Each test starts from the two sheets u and dos, written in different paper
 * sizes so that a swapped or rescaled page is noticed.
 */
#include <exception>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/PdfSignature.h"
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

// A one-page PDF of that paper size showing the text.
bool paginaDeMida(const QString& ruta, QPageSize::PageSizeId mida, const QString& text)
{
    QPdfWriter writer(ruta);
    writer.setPageSize(QPageSize(mida));
    // At 72 dots per inch one painter unit is one point, so the text position below is in points
    // too.
    writer.setResolution(72);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    painter.drawText(QPointF(72, 100), text);
    // Ending the painter finishes the PDF, so its result tells whether the document was completed.
    return painter.end();
}

// Each page's media box as width x height, in points.
QList<QSizeF> midesPagines(const QString& ruta)
{
    QList<QSizeF> mides;
    try {
        QPDF doc;
        doc.processFile(QFile::encodeName(ruta).constData());
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages()) {
            const QPDFObjectHandle::Rectangle r = page.getMediaBox().getArrayAsRectangle();
            // Corners are subtracted because a media box need not start at 0,0.
            mides.append(QSizeF(r.urx - r.llx, r.ury - r.lly));
        }
    } catch (const std::exception&) {
    }
    // A file qpdf cannot read gives the sizes gathered before the error, often none, so callers
    // check the count before indexing.
    return mides;
}

class UnirPDFsTest : public DeclaracioFixture
{
protected:
    // Sheets of two paper sizes, so each page's own size shows.
    bool escriureFulls() override
    {
        return paginaDeMida(u, QPageSize::A4, QStringLiteral("Declaració, full u"))
               && paginaDeMida(dos, QPageSize::A5, QStringLiteral("Declaració, full dos"));
    }
};

TEST_F(UnirPDFsTest, PagesInOrderAtTheirOwnSizeThenTheInputsGo)
{
    // A blank element is skipped; the second name is found in the folder. The
    // chosen certificate plays no part with a blank identifier.
    UnirPDFs({u, QStringLiteral("  "), QStringLiteral("12_Responsable2.pdf")}, carpeta, unit, QStringLiteral(" "));
    ASSERT_TRUE(QFile::exists(unit));
    const QList<QSizeF> mides = midesPagines(unit);
    ASSERT_EQ(mides.size(), 2);
    // A4 is 210 x 297 mm, A5 148 x 210 mm, at 72 points an inch.
    EXPECT_NEAR(mides[0].width(), 210 / 25.4 * 72, 0.5);
    // 297 / 25.4 * 72 is about 841.9 points; the half point of tolerance absorbs a page size
    // rounded to whole points.
    EXPECT_NEAR(mides[0].height(), 297 / 25.4 * 72, 0.5);
    EXPECT_NEAR(mides[1].width(), 148 / 25.4 * 72, 0.5);
    EXPECT_NEAR(mides[1].height(), 210 / 25.4 * 72, 0.5);
    EXPECT_TRUE(textoPDF(unit, 1).contains(QStringLiteral("full u")));
    EXPECT_TRUE(textoPDF(unit, 2).contains(QStringLiteral("full dos")));
    EXPECT_TRUE(pdf::checkSignatures(unit).isEmpty());
    EXPECT_FALSE(QFile::exists(u));
    EXPECT_FALSE(QFile::exists(dos));
}

TEST_F(UnirPDFsTest, AFailedMergeLeavesNoOutputAndEveryInput)
{
    struct Cas
    {
        const char* nom;
        bool faltaSegona;
        QString certificat;
    };
    const Cas casos[] = {
        {"second input missing", true, QString()},
        {"certificate not in the store", false, QStringLiteral("ningu")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // Nothing creates 12_Falta.pdf, so the first case fails on its input. The second case has
        // both inputs in place and can fail only through its certificate.
        const QString segona = c.faltaSegona ? carpeta + QStringLiteral("/12_Falta.pdf") : dos;
        // A file of an earlier run under the output's name must not pass for this one.
        QFile vell(unit);
        ASSERT_TRUE(vell.open(QIODevice::WriteOnly));
        vell.write("%PDF-1.4 d'abans\n");
        vell.close();
        gCertIdentificador = c.certificat;
        UnirPDFs({u, segona}, carpeta, unit, c.certificat);
        EXPECT_FALSE(QFile::exists(unit));
        EXPECT_TRUE(QFile::exists(u));
        // The next case merges these same two sheets, so it also depends on their surviving this
        // one.
        EXPECT_TRUE(QFile::exists(dos));
        EXPECT_TRUE(QDir(carpeta).entryList({QStringLiteral("*Signat*")}, QDir::Files).isEmpty());
    }
}

TEST_F(UnirPDFsTest, ADamagedInputIsRefusedByNameAndEveryInputStays)
{
    // A page with enough drawn on it that its stored content is long.
    QStringList linies;
    for (int i = 0; i < 40; ++i)
        linies << QStringLiteral("Declaració responsable, línia %1 de la pàgina de prova").arg(i);
    const QString malmes = carpeta + QStringLiteral("/12_Malmes.pdf");
    ASSERT_TRUE(escriurePDF(malmes, {linies.join(QLatin1Char(' ')), linies.join(QLatin1Char(' '))}));
    ASSERT_TRUE(malmetreContingut(malmes, 2));
    // Taken after the damage, so the later comparison shows that UnirPDFs neither repaired nor
    // rewrote the file.
    const QByteArray abans = [&] {
        QFile f(malmes);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // The first pass merges without a certificate, the second with the fixture's own, so the
    // refusal must hold on both ways through. The damaged file stands between two good ones.
    for (const QString& certificat : {QString(), gCertIdentificador}) {
        SCOPED_TRACE(certificat.toStdString());
        // A fresh scope for each pass keeps the first pass's failure from satisfying the second.
        ErrorScope scope;
        UnirPDFs({u, malmes, dos}, carpeta, unit, certificat);
        EXPECT_FALSE(QFile::exists(unit));
        EXPECT_TRUE(QFile::exists(u));
        EXPECT_TRUE(QFile::exists(dos));
        QFile f(malmes);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), abans);
        EXPECT_TRUE(QDir(carpeta).entryList({QStringLiteral("*Signat*")}, QDir::Files).isEmpty());
        ASSERT_TRUE(scope.pending());
        EXPECT_TRUE(scope.failure().description.contains(malmes)) << scope.failure().description.toStdString();
    }
}

TEST_F(UnirPDFsTest, SignedStampedInputsGiveOneStampPerPageAndOneValidSignature)
{
    // The declaration pages arrive signed and stamped, as the report windows leave them.
    ASSERT_TRUE(FirmarEnLloc(u));
    ASSERT_TRUE(FirmarEnLloc(dos));
    // Confirms that the input really carries a signature; otherwise the single signature counted
    // in the output would not show that the inputs' own were dropped.
    ASSERT_EQ(pdf::checkSignatures(u).size(), 1);

    UnirPDFs({u, dos}, carpeta, unit, gCertIdentificador);
    ASSERT_TRUE(QFile::exists(unit));
    EXPECT_FALSE(QFile::exists(u));
    EXPECT_FALSE(QFile::exists(dos));

    const QString informe = pdfsig(unit, CertificatsProva::base().carpeta());
    EXPECT_EQ(informe.count(QStringLiteral("Signature #")), 1) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    // pdfsig prints this when the signature covers the whole file, so nothing was appended after
    // signing.
    EXPECT_TRUE(informe.contains(QStringLiteral("Total document signed"))) << informe.toStdString();

    const QList<QList<Anotacio>> annots = anotacions(unit);
    ASSERT_EQ(annots.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        int stamps = 0;
        int widgets = 0;
        for (const Anotacio& a : annots[i]) {
            stamps += a.subtipus == QLatin1String("/Stamp") ? 1 : 0;
            widgets += a.subtipus == QLatin1String("/Widget") ? 1 : 0;
        }
        // Page 1's stamp is the signature's own box.
        EXPECT_EQ(stamps, i == 0 ? 0 : 1);
        // Expected counts are 0 stamps and 1 widget on page 1, 1 stamp and 0 widgets on page 2. A
        // mark carried over from an input would push a count above these.
        EXPECT_EQ(widgets, i == 0 ? 1 : 0);
    }
}

} // namespace
