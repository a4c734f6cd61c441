// Fitting a page to its sheet: a value too wide for its box wraps in it at its
// size while the sheet has room; on a page too tall the values that wrap are set
// smaller, no more than it needs and not below 6 pt (a tick box and running text
// keep their size); a page still too tall is drawn smaller as a whole on its one
// sheet, as large as fits; nothing enters the stamp's band; the smallest sizes
// drawn are told.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "reports/DocumentoInforme.h"
#include "reports/Informe.h"
#include "tests/support/PdfTools.h"

using namespace vorlu;
using vorlu::test::paginasPDF;
using vorlu::test::palabrasPDF;
using vorlu::test::textoPDF;

namespace {

const QString kEstilo = QStringLiteral("body { font-family: 'Liberation Sans'; font-size: 9pt; }");
// A4 is 841,89 pt high; the stamp takes the 88 pt at its foot.
constexpr double kLimitePt = 841.89 - 88.0;

// A row of a ruled table: a label cell of 85 % and a value cell of 15 %.
QString fila(const QString& valor)
{
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>"
                          "<td width=\"85%\">Nom o raó social</td><td width=\"15%\">") +
           DocumentoInforme::marcaCampo(valor) + QStringLiteral("</td></tr></table>");
}

// One paragraph of n lines of 9 pt: "Línia 1<texto>", "Línia 2<texto>"...
QString parrafo(int n, const QString& texto)
{
    QStringList lineas;
    for (int i = 1; i <= n; ++i)
        lineas.append(QStringLiteral("Línia %1").arg(i) + texto);
    return QStringLiteral("<p>") + lineas.join(QStringLiteral("<br/>")) + QStringLiteral("</p>");
}

class DocumentoEncaje : public ::testing::Test
{
protected:
    QString pdf(const DocumentoInforme& doc)
    {
        const QString ruta = dir.filePath(QStringLiteral("d.pdf"));
        EXPECT_TRUE(EscribirPDF(doc, ruta, QStringLiteral("prova")));
        return ruta;
    }
    QTemporaryDir dir;
};

// The lines of a PDF's text that hold `texto`.
int lineasCon(const QString& ruta, const QString& texto)
{
    int n = 0;
    for (const QString& l : textoPDF(ruta).split(QLatin1Char('\n')))
        n += l.contains(texto);
    return n;
}

TEST_F(DocumentoEncaje, AValueTooWideForItsBoxWrapsAtItsSizeOnASheetWithRoom)
{
    DocumentoInforme doc;
    doc.anadirPagina(fila(QStringLiteral("Comunitat de Propietaris")), kEstilo, 10);
    EXPECT_EQ(doc.hojas(), 1);
    EXPECT_EQ(doc.escalaMinima(), 1.0);
    // The 9 pt of the style.
    EXPECT_DOUBLE_EQ(doc.puntosMinimosCampo(), 9.0);
    const QString ruta = pdf(doc);
    // Two lines of its box.
    EXPECT_EQ(lineasCon(ruta, QStringLiteral("Comunitat de Propietaris")), 0) << textoPDF(ruta).toStdString();
    EXPECT_TRUE(textoPDF(ruta, 1, true).simplified().contains(QStringLiteral("Comunitat de Propietaris")));
}

TEST_F(DocumentoEncaje, AValueThatFitsKeepsItsSize)
{
    DocumentoInforme doc;
    doc.anadirPagina(fila(QStringLiteral("Olot")), kEstilo, 10);
    EXPECT_DOUBLE_EQ(doc.puntosMinimosCampo(), 9.0);
}

TEST_F(DocumentoEncaje, ALongValueWrapsInItsBoxAtItsSize)
{
    const QString llarg =
        QStringLiteral("Major Roca Pla Vallès Olot Sant Nova Pons Mas Gràcia Major Roca Pla Vallès "
                       "Olot Sant Nova Pons Mas Gràcia Major Roca Pla");
    DocumentoInforme doc;
    doc.anadirPagina(fila(llarg), kEstilo, 10);
    EXPECT_EQ(doc.hojas(), 1);
    EXPECT_DOUBLE_EQ(doc.puntosMinimosCampo(), 9.0);
    const QString ruta = pdf(doc);
    EXPECT_TRUE(textoPDF(ruta, 1, true).simplified().contains(llarg));
    // The label keeps the box the template gives it: it is not pushed onto a second line.
    EXPECT_EQ(lineasCon(ruta, QStringLiteral("Nom o raó social")), 1);
}

// Rows whose value wraps at 9 pt: 40 of them fill a sheet only with each value
// on one line of its box.
TEST_F(DocumentoEncaje, APageTooTallSetsTheValuesThatWrapSmallerDownTo6Points)
{
    QString html;
    for (int i = 0; i < 40; ++i)
        html += fila(QStringLiteral("Comunitat de Propietaris"));
    DocumentoInforme doc;
    doc.anadirPagina(html, kEstilo, 10);
    EXPECT_EQ(doc.hojas(), 1);
    EXPECT_EQ(doc.escalaMinima(), 1.0);
    EXPECT_LT(doc.puntosMinimosCampo(), 9.0);
    EXPECT_GE(doc.puntosMinimosCampo(), 6.0);
    EXPECT_EQ(lineasCon(pdf(doc), QStringLiteral("Comunitat de Propietaris")), 40);
}

// A page that does not fit even with its values at 6 pt: drawn smaller as a
// whole, laid out wider, as large as fits: its text reaches down to the band.
TEST_F(DocumentoEncaje, APageTooTallEvenAt6PointsUsesTheSheetDownToTheBand)
{
    const QString llarg = QStringLiteral("Major Roca Pla Vallès Olot Sant Nova Pons Mas Gràcia Major Roca");
    QString html;
    for (int i = 0; i < 45; ++i)
        html += fila(llarg);
    html += QStringLiteral("<p>Final</p>");
    DocumentoInforme doc;
    doc.anadirPagina(html, kEstilo, 10);
    EXPECT_EQ(doc.hojas(), 1);
    EXPECT_LT(doc.escalaMinima(), 1.0);
    const QList<vorlu::test::PalabraPDF> palabras = palabrasPDF(pdf(doc), 1);
    double fondo = 0;
    for (const auto& p : palabras)
        fondo = std::max(fondo, p.caja.bottom());
    EXPECT_LE(fondo, kLimitePt);
    EXPECT_GT(fondo, kLimitePt - 20);
}

TEST_F(DocumentoEncaje, RunningTextKeepsTheValuesSize)
{
    const QString texto =
        QStringLiteral("<p>L'instal·lador sotasignat, en nom de l'empresa ") +
        DocumentoInforme::marcaCampo(QStringLiteral("Clima Vallès SL")) +
        QStringLiteral(", certifica que la instal·lació descrita en aquest certificat s'ha executat "
                       "d'acord amb la memòria tècnica i compleix el reglament.</p>");
    DocumentoInforme doc;
    doc.anadirPagina(texto, kEstilo, 10);
    EXPECT_DOUBLE_EQ(doc.puntosMinimosCampo(), 9.0);
}

TEST_F(DocumentoEncaje, ATickBoxKeepsItsSizeWhenTheValuesOfItsLineAreSetSmaller)
{
    const QString caja = QString(QChar(0x2612));
    // A cell of 40 %: "☒ Altres: <value>" too wide for it, and "☒ Sí" that fits.
    auto celda = [&](const QString& resto) {
        return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>"
                              "<td width=\"40%\">%1%2</td><td width=\"60%\"></td></tr></table>")
            .arg(DocumentoInforme::marcaCampo(caja), resto);
    };
    // Rows enough that the page is too tall with the values wrapped.
    QString html = celda(QStringLiteral(" Sí"));
    for (int i = 0; i < 34; ++i)
        html += celda(QStringLiteral(" Altres: ") +
                      DocumentoInforme::marcaCampo(QStringLiteral("Bomba de calor geotèrmica reversible")));
    DocumentoInforme doc;
    doc.anadirPagina(html, QStringLiteral("body { font-family: 'DejaVu Sans'; font-size: 9pt; }"), 10);
    EXPECT_EQ(doc.escalaMinima(), 1.0);
    EXPECT_LT(doc.puntosMinimosCampo(), 9.0);
    QList<double> altos;
    for (const auto& p : palabrasPDF(pdf(doc), 1))
        if (p.texto == caja)
            altos.append(p.caja.height());
    ASSERT_EQ(altos.size(), 35);
    for (double a : altos)
        EXPECT_NEAR(a, altos[0], 0.01);
}

TEST_F(DocumentoEncaje, TheSmallestSizeDrawnCountsTheTemplatesOwnTextAndTheScale)
{
    DocumentoInforme doc;
    doc.anadirPagina(QStringLiteral("<p><span style=\"font-size: 7pt\">Data</span> ") +
                         DocumentoInforme::marcaCampo(QStringLiteral("12/03/2024")) + QStringLiteral("</p>"),
                     kEstilo, 10);
    EXPECT_DOUBLE_EQ(doc.puntosMinimosCampo(), 9.0);
    EXPECT_DOUBLE_EQ(doc.puntosMinimosTexto(), 7.0);

    DocumentoInforme alto;
    alto.anadirPagina(parrafo(120, QStringLiteral(" de la pàgina")), kEstilo, 10);
    ASSERT_LT(alto.escalaMinima(), 1.0);
    EXPECT_NEAR(alto.puntosMinimosTexto(), 9.0 * alto.escalaMinima(), 1e-9);
}

TEST_F(DocumentoEncaje, APageTooTallIsDrawnSmallerOnItsOneSheet)
{
    DocumentoInforme doc;
    doc.anadirPagina(parrafo(120, QStringLiteral(" de la pàgina")), kEstilo, 10);
    doc.anadirPagina(QStringLiteral("<p>Segon full</p>"), kEstilo, 10);
    EXPECT_EQ(doc.hojas(), 2);
    EXPECT_LT(doc.escalaMinima(), 1.0);
    EXPECT_GT(doc.escalaMinima(), 0.5);
    const QString ruta = pdf(doc);
    EXPECT_EQ(paginasPDF(ruta), 2);
    const QString primera = textoPDF(ruta, 1).simplified();
    EXPECT_TRUE(primera.contains(QStringLiteral("Línia 1 de")));
    EXPECT_TRUE(primera.contains(QStringLiteral("Línia 120 de la pàgina")));
    EXPECT_TRUE(textoPDF(ruta, 2).contains(QStringLiteral("Segon full")));
    const QList<vorlu::test::PalabraPDF> palabras = palabrasPDF(ruta, 1);
    ASSERT_FALSE(palabras.isEmpty());
    double fondo = 0;
    for (const auto& p : palabras)
        fondo = std::max(fondo, p.caja.bottom());
    EXPECT_LE(fondo, kLimitePt);
    // The page uses the sheet down to the band.
    EXPECT_GT(fondo, kLimitePt - 20);
}

TEST_F(DocumentoEncaje, AFullPageStopsAboveTheStampBand)
{
    // Lines of 9 pt that fit above a 10 mm margin: the last ones would be in the band.
    DocumentoInforme doc;
    doc.anadirPagina(parrafo(74, QString()), kEstilo, 10);
    const QString ruta = pdf(doc);
    for (const auto& p : palabrasPDF(ruta, 1))
        EXPECT_LE(p.caja.bottom(), kLimitePt) << p.texto.toStdString();
    EXPECT_TRUE(textoPDF(ruta).contains(QStringLiteral("Línia 74")));
}

} // namespace
