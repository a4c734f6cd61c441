// A ruled table of a template (border-collapse, border 1) is drawn as one grid:
// every line one unit wide, inner lines not doubled, outer lines all round,
// none across a spanned cell, a wider table border kept on the outside only,
// shaded cells still shaded.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "reports/DocumentoInforme.h"

using namespace vorlu;

namespace {

// Pixels per layout unit: a one-unit line is 4 pixels, a doubled one 8.
constexpr int kEscala = 4;
constexpr int kMargenMm = 10;

struct Trazo
{
    int inicio;
    int ancho;
};

QImage pintar(const QString& html)
{
    const QString estilo =
        QStringLiteral("body { font-family: 'Liberation Sans'; font-size: 9pt; }"
                       "table { border-collapse: collapse; border-color: #000000; border-style: solid; }"
                       "td.g { background-color: #d0d0d0; }");
    DocumentoInforme doc;
    doc.anadirPagina(html, estilo, kMargenMm);
    const QSizeF hoja = DocumentoInforme::tamanoPagina();
    QImage img((hoja * kEscala).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(kEscala, kEscala);
    doc.pintarHoja(p, 0);
    p.end();
    return img;
}

bool oscuro(QRgb c)
{
    return qGray(c) < 96;
}

// The dark runs met along a row (horizontal) or a column of the picture.
std::vector<Trazo> trazos(const QImage& img, int fija, bool horizontal)
{
    std::vector<Trazo> r;
    const int n = horizontal ? img.width() : img.height();
    int inicio = -1;
    for (int i = 0; i <= n; ++i) {
        const bool o = i < n && oscuro(horizontal ? img.pixel(i, fija) : img.pixel(fija, i));
        if (o && inicio < 0)
            inicio = i;
        if (!o && inicio >= 0) {
            r.push_back({inicio, i - inicio});
            inicio = -1;
        }
    }
    return r;
}

std::vector<int> anchos(const std::vector<Trazo>& t)
{
    std::vector<int> a;
    for (const Trazo& x : t)
        a.push_back(x.ancho);
    return a;
}

// Where the page's content starts on the picture.
int origen()
{
    return int(kMargenMm / 25.4 * 96.0 * kEscala);
}

// Empty cells, so a scan meets lines only. Row 1 spans both columns.
QString tabla(int borde)
{
    return QStringLiteral("<table width=\"60%\" border=\"%1\" cellspacing=\"0\" cellpadding=\"6\">"
                          "<tr><td colspan=\"2\" class=\"g\">&nbsp;</td></tr>"
                          "<tr><td width=\"50%\">&nbsp;</td><td width=\"50%\">&nbsp;</td></tr>"
                          "</table>")
        .arg(borde);
}

// The middle of each table row, between the lines met down a column.
std::vector<int> centrosDeFila(const std::vector<Trazo>& lineasH)
{
    std::vector<int> y;
    for (std::size_t i = 0; i + 1 < lineasH.size(); ++i)
        y.push_back((lineasH[i].inicio + lineasH[i].ancho + lineasH[i + 1].inicio) / 2);
    return y;
}

} // namespace

TEST(RejillaTabla, OneUnitLinesAllRoundAndNoneAcrossASpannedCell)
{
    const QImage img = pintar(tabla(1));
    // Down a column through the left half: top line, line between the rows, bottom line.
    const int x = origen() + 40 * kEscala;
    const auto h = trazos(img, x, false);
    ASSERT_EQ(h.size(), 3u);
    for (int a : anchos(h)) {
        EXPECT_GE(a, kEscala - 1);
        EXPECT_LE(a, kEscala + 1);
    }
    const auto filas = centrosDeFila(h);
    // The spanned row: left and right lines only.
    const auto arriba = trazos(img, filas[0], true);
    // The row of two cells: left, middle, right; the middle one not doubled.
    const auto abajo = trazos(img, filas[1], true);
    ASSERT_EQ(arriba.size(), 2u) << "the spanned cell is crossed by a line";
    ASSERT_EQ(abajo.size(), 3u);
    for (int a : anchos(abajo)) {
        EXPECT_GE(a, kEscala - 1);
        EXPECT_LE(a, kEscala + 1);
    }
    // The outer lines of both rows meet.
    EXPECT_NEAR(arriba[0].inicio, abajo[0].inicio, 1);
    EXPECT_NEAR(arriba[1].inicio, abajo[2].inicio, 1);
}

TEST(RejillaTabla, AWiderTableBorderStaysOnTheOutside)
{
    const QImage img = pintar(tabla(3));
    const int x = origen() + 40 * kEscala;
    const auto h = trazos(img, x, false);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_NEAR(h[0].ancho, 3 * kEscala, 1);
    EXPECT_NEAR(h[1].ancho, kEscala, 1);
    EXPECT_NEAR(h[2].ancho, 3 * kEscala, 1);
    const auto abajo = trazos(img, centrosDeFila(h)[1], true);
    ASSERT_EQ(abajo.size(), 3u);
    EXPECT_NEAR(abajo[0].ancho, 3 * kEscala, 1);
    EXPECT_NEAR(abajo[1].ancho, kEscala, 1);
    EXPECT_NEAR(abajo[2].ancho, 3 * kEscala, 1);
}

TEST(RejillaTabla, AShadedCellIsFilledInsideItsLines)
{
    const QImage img = pintar(tabla(1));
    const int x = origen() + 40 * kEscala;
    const auto h = trazos(img, x, false);
    ASSERT_EQ(h.size(), 3u);
    const int y = centrosDeFila(h)[0];
    EXPECT_EQ(img.pixelColor(x, y), QColor(0xd0, 0xd0, 0xd0));
    EXPECT_EQ(img.pixelColor(x, centrosDeFila(h)[1]), QColor(Qt::white));
}

TEST(RejillaTabla, ATableWithoutBorderDrawsNoLines)
{
    const QImage img = pintar(tabla(0));
    EXPECT_TRUE(trazos(img, origen() + 40 * kEscala, false).empty());
}
