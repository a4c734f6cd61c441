#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "reports/signing/FirmarPDF.h"
#include "reports/signing/Segell.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The stamp's corner of a page, in points from the page's lower-left corner.
const QRectF kRacoSegell(0, 0, 380, 88);
// What the renders look at: the corner and a margin right of it and above it,
// where a line too wide or too high would leave its ink.
const QRectF kVista(0, 0, 420, 100);
constexpr double kDpi = 300;
constexpr double kPxPerPt = kDpi / 72;

// One line of text as pdftotext finds it: its words and the box they share,
// x to the right and y up from the page's lower-left corner.
struct LiniaTrobada
{
    QStringList paraules;
    double esquerra = 1e9, dreta = -1e9, baix = 1e9, dalt = -1e9;
};

// The lines of the words in the view, top line first.
QList<LiniaTrobada> liniesDelRaco(const PaginaParaules& pagina)
{
    QList<QPair<QString, QRectF>> paraules;
    for (const auto& p : pagina.paraules)
        if (p.second.intersects(kVista))
            paraules.append(p);
    // Top first, then left to right.
    std::sort(paraules.begin(), paraules.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.second.top() - b.second.top()) > 0.5)
            return a.second.top() > b.second.top();
        return a.second.left() < b.second.left();
    });
    QList<LiniaTrobada> linies;
    for (const auto& [text, caixa] : paraules) {
        // paraulesPDF gives top() as the lower edge, y counted up.
        const double baix = caixa.top();
        const double dalt = caixa.top() + caixa.height();
        if (linies.isEmpty() || std::abs(linies.last().baix - baix) > 0.5)
            linies.append(LiniaTrobada{});
        LiniaTrobada& l = linies.last();
        l.paraules << text;
        l.esquerra = std::min(l.esquerra, caixa.left());
        l.dreta = std::max(l.dreta, caixa.right());
        l.baix = std::min(l.baix, baix);
        l.dalt = std::max(l.dalt, dalt);
    }
    return linies;
}

// The view of one page at 300 dpi in grey, its top-left pixel at the view's
// top-left corner; null when pdftoppm fails.
QImage render(const QString& ruta, int pagina, double altPagina, const QString& carpeta, int* filaDalt)
{
    *filaDalt = int(std::lround((altPagina - kVista.height()) * kPxPerPt));
    const QString prefix = QDir(carpeta).filePath(QStringLiteral("vista%1").arg(pagina));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"), QString::number(pagina),
             QStringLiteral("-l"), QString::number(pagina), QStringLiteral("-x"), QStringLiteral("0"),
             QStringLiteral("-y"), QString::number(*filaDalt), QStringLiteral("-W"),
             QString::number(int(kVista.width() * kPxPerPt)), QStringLiteral("-H"),
             QString::number(int(kVista.height() * kPxPerPt)), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), ruta, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// True when the row of the image holds no ink (nothing darker than mid grey).
bool filaBlanca(const QImage& imatge, int y)
{
    if (y < 0 || y >= imatge.height())
        return false;
    const uchar* fila = imatge.constScanLine(y);
    return std::all_of(fila, fila + imatge.width(), [](uchar g) { return g >= 128; });
}

class SegellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        document = folder.file(QStringLiteral("12_RiES1.pdf"));
        // Page 1 carries the stamp as the signature's box, page 2 as a stamp of its own.
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Full u"), QStringLiteral("Full dos")}));
    }

    TempProgramFolder folder;
    QString document;
};

TEST_F(SegellTest, EveryLineStandsClearOfTheOneAboveAndShowsWhole)
{
    // 120 characters, wider than the stamp at any size it may take on one line.
    const QString llarg = QStringLiteral("MARIA DELS ÀNGELS ÇÀRCEL DE GÜELL I OLLÉ, Enginyeria Tècnica Industrial "
                                         "d'Instal·lacions Tèrmiques i Frigorífiques, Olot");
    ASSERT_EQ(llarg.size(), 120);
    struct Cas
    {
        const char* nom;
        QString subjecte, empresa, poblacio;
    };
    const Cas casos[] = {
        {"accented capitals", QStringLiteral("ÀNGEL GÜELL I ÈRIC ÇÀNOVAS"), QStringLiteral("ELÈCTRICA GÜELL"),
         QStringLiteral("L'ÀMETLLA DE MAR")},
        {"a signer of 120 characters", llarg, QStringLiteral("ÉS ÒPTIMA SL"), QStringLiteral("ÍÑIGO")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), c.subjecte, c.empresa, c.poblacio, document), 0);
        const QString signat = RutaPDFSignat(document);
        const QList<PaginaParaules> pagines = paraulesPDF(signat);
        ASSERT_EQ(pagines.size(), 2);
        for (int p = 1; p <= 2; ++p) {
            SCOPED_TRACE(p);
            // Every line whole: the text reads back, every word inside the stamp.
            const QString text = textoPDF(signat, p, true).simplified();
            for (const QString& linia : QStringList{QStringLiteral("Signat Digitalment per ") + c.subjecte,
                                                    QStringLiteral("Empresa: ") + c.empresa,
                                                    QStringLiteral("Població: ") + c.poblacio})
                EXPECT_TRUE(text.contains(linia)) << text.toStdString();
            const QList<LiniaTrobada> linies = liniesDelRaco(pagines[p - 1]);
            ASSERT_GE(linies.size(), 4);
            for (const LiniaTrobada& l : linies) {
                const QRectF caixa(QPointF(l.esquerra, l.baix), QPointF(l.dreta, l.dalt));
                EXPECT_TRUE(kRacoSegell.contains(caixa))
                    << l.paraules.join(QLatin1Char(' ')).toStdString() << " at " << l.esquerra << ", " << l.baix
                    << " to " << l.dreta << ", " << l.dalt;
            }
            // Each line's box lies below the box of the line above.
            for (qsizetype i = 1; i < linies.size(); ++i)
                EXPECT_LE(linies[i].dalt, linies[i - 1].baix + 0.01)
                    << linies[i].paraules.join(QLatin1Char(' ')).toStdString() << " reaches " << linies[i].dalt
                    << ", the line above starts at " << linies[i - 1].baix;

            // At 300 dpi the row at the bottom of each line's box is clear: the
            // line above's ink ends there and the accents of the line below start
            // under it. Nothing is drawn outside the stamp.
            int filaDalt = 0;
            const QImage imatge = render(signat, p, pagines[p - 1].mida.height(), folder.path(), &filaDalt);
            ASSERT_FALSE(imatge.isNull());
            const double altPagina = pagines[p - 1].mida.height();
            const auto fila = [&](double y) { return (altPagina - y) * kPxPerPt - filaDalt; };
            for (qsizetype i = 1; i < linies.size(); ++i) {
                const int vora = int(std::floor(fila(linies[i - 1].baix)));
                EXPECT_TRUE(filaBlanca(imatge, vora - 1) || filaBlanca(imatge, vora) || filaBlanca(imatge, vora + 1))
                    << "ink across the bottom of the box of "
                    << linies[i - 1].paraules.join(QLatin1Char(' ')).toStdString() << " (pixel row " << vora << ")";
            }
            for (int y = 0; y < int(fila(kRacoSegell.height())); ++y)
                EXPECT_TRUE(filaBlanca(imatge, y)) << "ink above the stamp at pixel row " << y;
            const int dreta = int(std::ceil(kRacoSegell.width() * kPxPerPt));
            for (int y = 0; y < imatge.height(); ++y)
                for (int x = dreta; x < imatge.width(); ++x)
                    ASSERT_GE(imatge.pixelColor(x, y).value(), 128) << "ink right of the stamp at " << x << "," << y;
        }
        QFile::remove(signat);
    }
}

TEST(DisposarSegell, LinesStaySixPointsOrMoreInsideTheStampAndKeepTheirText)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    ASSERT_GE(id, 0);
    const QFont lletra(QFontDatabase::applicationFontFamilies(id).value(0));
    // Points as the stamp's canvas has them: 72 to the inch.
    QImage llenc(10, 10, QImage::Format_RGB32);
    llenc.setDotsPerMeterX(2835);
    llenc.setDotsPerMeterY(2835);

    const QString data = QStringLiteral("Data: 07/03/2026 09:05:04");
    const QString paraulaSola = QString(200, QChar(u'Ò'));
    QStringList moltes;
    for (int i = 0; i < 90; ++i)
        moltes << QStringLiteral("Instal·lacions");
    struct Cas
    {
        const char* nom;
        QStringList linies;
        int esperades;  // lines set; -1: more than given, none known
        bool sencer;    // every character is set
    };
    const Cas casos[] = {
        {"four short lines", {QStringLiteral("Signat Digitalment per ÀNGEL GÜELL"), QStringLiteral("Empresa: ELÈCTRICA"),
                              QStringLiteral("Població: Olot"), data}, 4, true},
        {"a word with no blank, wider than the stamp", {QStringLiteral("Signat Digitalment per ") + paraulaSola,
                                                        QStringLiteral("Empresa: "), QStringLiteral("Població: "), data},
         -1, true},
        {"line feeds inside the texts, as TextSegell gives them",
         TextSegell(QStringLiteral("ÀNGEL\nGÜELL\nI ÒDENA"), QStringLiteral("ELÈCTRICA\r\nGÜELL\nSL"),
                    QStringLiteral("L'ÀMETLLA\nDE MAR"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)))
             .split(QChar(10)),
         4, true},
        {"a company of 1200 characters", {QStringLiteral("Signat Digitalment per Anna"),
                                          QStringLiteral("Empresa: ") + moltes.join(QLatin1Char(' ')),
                                          QStringLiteral("Població: Olot"), data}, -1, false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QList<LiniaSegell> linies = DisposarSegell(c.linies.join(QChar(10)), lletra, &llenc);
        if (c.esperades >= 0)
            EXPECT_EQ(linies.size(), c.esperades);
        else
            EXPECT_GT(linies.size(), c.linies.size());
        QString junt;
        for (qsizetype i = 0; i < linies.size(); ++i) {
            const LiniaSegell& l = linies[i];
            SCOPED_TRACE(l.text.toStdString());
            EXPECT_GE(l.mida, 6.0);
            EXPECT_LE(l.mida, 10.0);
            QFont f(lletra);
            f.setPointSizeF(l.mida);
            const QFontMetricsF m(f, &llenc);
            // Whole inside the 380 x 88 stamp, 10 points in from its left edge.
            EXPECT_LE(10 + m.horizontalAdvance(l.text), 380.0);
            EXPECT_GE(l.base - l.mida, 0.0);
            EXPECT_LE(l.base + m.descent(), 88.0);
            if (i > 0) {
                EXPECT_GE(l.base - linies[i - 1].base, 1.2 * std::max(l.mida, linies[i - 1].mida) - 1e-9);
            }
            junt += l.text;
        }
        junt.remove(QLatin1Char(' '));
        QString esperat = c.linies.join(QString());
        esperat.remove(QLatin1Char(' '));
        if (c.sencer) {
            EXPECT_EQ(junt, esperat);
        } else {
            // What does not fit ends in an ellipsis; the date line is always there.
            EXPECT_LT(junt.size(), esperat.size());
            EXPECT_EQ(linies.last().text, data);
            EXPECT_TRUE(std::any_of(linies.cbegin(), linies.cend(),
                                    [](const LiniaSegell& l) { return l.text.endsWith(QChar(0x2026)); }));
        }
    }
}

TEST_F(SegellTest, LineFeedsInsideTheTextsKeepTheFourLinesInsideTheStamp)
{
    // A certificate subject may hold a line feed; so may a typed company or place.
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna\nPuig\nSoler"),
                        QStringLiteral("Instal·lacions\r\nProva\nSL"), QStringLiteral("Olot\n"), document),
              0);
    const QString signat = RutaPDFSignat(document);
    const QList<PaginaParaules> pagines = paraulesPDF(signat);
    ASSERT_EQ(pagines.size(), 2);
    const QStringList esperades = {QStringLiteral("Signat Digitalment per Anna Puig Soler"),
                                   QStringLiteral("Empresa: Instal·lacions Prova SL"), QStringLiteral("Població: Olot")};
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const QList<LiniaTrobada> linies = liniesDelRaco(pagines[p - 1]);
        ASSERT_EQ(linies.size(), 4);
        for (qsizetype i = 0; i < linies.size(); ++i) {
            const LiniaTrobada& l = linies[i];
            if (i < esperades.size()) {
                EXPECT_EQ(l.paraules.join(QLatin1Char(' ')), esperades[i]);
            } else {
                EXPECT_EQ(l.paraules.value(0), QStringLiteral("Data:"));
            }
            const QRectF caixa(QPointF(l.esquerra, l.baix), QPointF(l.dreta, l.dalt));
            EXPECT_TRUE(kRacoSegell.contains(caixa)) << l.paraules.join(QLatin1Char(' ')).toStdString() << " at "
                                                     << l.esquerra << ", " << l.baix << " to " << l.dreta << ", "
                                                     << l.dalt;
        }
    }
}

TEST_F(SegellTest, ARunOfLineBreaksPrintsAsOneBlank)
{
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("JOSÉ MARÍA\n\nGÜELL"),
                        QStringLiteral("ELÈCTRICA \n \r\n GÜELL"), QStringLiteral("L'ÀMETLLA\r\n\r\nDE MAR"), document),
              0);
    const QString signat = RutaPDFSignat(document);
    const QList<PaginaParaules> pagines = paraulesPDF(signat);
    ASSERT_EQ(pagines.size(), 2);
    const QStringList esperades = {QStringLiteral("Signat Digitalment per JOSÉ MARÍA GÜELL"),
                                   QStringLiteral("Empresa: ELÈCTRICA GÜELL"),
                                   QStringLiteral("Població: L'ÀMETLLA DE MAR")};
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const QList<LiniaTrobada> linies = liniesDelRaco(pagines[p - 1]);
        ASSERT_EQ(linies.size(), 4);
        for (qsizetype i = 0; i < esperades.size(); ++i)
            EXPECT_EQ(linies[i].paraules.join(QLatin1Char(' ')), esperades[i]);
        // As drawn: every gap between two words of a line is one blank wide, the
        // gaps where the breaks stood as narrow as those typed as one blank.
        QList<QPair<QString, QRectF>> paraules;
        for (const auto& w : pagines[p - 1].paraules)
            if (w.second.intersects(kVista))
                paraules.append(w);
        for (qsizetype i = 0; i < esperades.size(); ++i) {
            SCOPED_TRACE(esperades[i].toStdString());
            QList<QRectF> caixes;
            for (const QString& paraula : esperades[i].split(QLatin1Char(' '))) {
                const auto trobada = std::find_if(paraules.cbegin(), paraules.cend(), [&](const auto& w) {
                    return w.first == paraula &&
                           (caixes.isEmpty() || std::abs(w.second.top() - caixes.first().top()) < 0.5);
                });
                ASSERT_NE(trobada, paraules.cend()) << paraula.toStdString();
                caixes << trobada->second;
            }
            double menor = 1e9, major = 0;
            for (qsizetype k = 1; k < caixes.size(); ++k) {
                const double buit = caixes[k].left() - caixes[k - 1].right();
                menor = std::min(menor, buit);
                major = std::max(major, buit);
            }
            EXPECT_GT(menor, 1.0);
            EXPECT_LT(major, 1.5 * menor) << "gaps from " << menor << " to " << major << " points";
        }
    }
}

} // namespace
