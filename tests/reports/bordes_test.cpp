// Every table of every document is closed on its four sides and stands inside
// the sheet's content area, empty, with typical values and with every column
// filled to its limit in the widest letters and accented capitals: the PDF as written, rendered at 150 dpi, shows a line
// along each edge of each table.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoAncho.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

constexpr int kDpi = 150;
// Pixels per layout unit (1/96 inch).
constexpr double kPx = kDpi / 96.0;
constexpr qint16 kNumeroBordes = 40;
// How far from where the layout puts an edge its line may be found, in pixels.
constexpr int kHolguraPx = 3;
// The share of an edge's length a line must cover (a grid line meets the edge
// where an inner line joins it; nothing else breaks it).
constexpr double kCubierto = 0.95;

enum class Fill
{
    Empty,
    Typical,
    Full
};

struct CasoBordes
{
    DocumentoAncho documento;
    Fill relleno;
};

QImage renderizarPagina(const QString& pdf, int pagina)
{
    const QString base = pdf + QStringLiteral("-%1").arg(pagina);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                         QString::number(pagina), QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".pgm"));
}

bool tinta(const QImage& img, int x, int y)
{
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 160;
}

// A line along an edge: some pixel column (or row) within the margin of the
// edge's place inked over nearly all of the edge's length, from desde to hasta.
bool linea(const QImage& img, bool vertical, int donde, int desde, int hasta)
{
    const int largo = hasta - desde;
    if (largo <= 0)
        return false;
    for (int d = donde - kHolguraPx; d <= donde + kHolguraPx; ++d) {
        int tintados = 0;
        for (int i = desde; i < hasta; ++i)
            if (vertical ? tinta(img, d, i) : tinta(img, i, d))
                ++tintados;
        if (tintados >= kCubierto * largo)
            return true;
    }
    return false;
}

void PrintTo(const CasoBordes& c, std::ostream* os)
{
    *os << c.documento.ventana << " " << int(c.relleno);
}

class BordesTablas : public InformesTest, public ::testing::WithParamInterface<CasoBordes>
{
};

TEST_P(BordesTablas, EveryTableIsClosedOnItsFourSidesInsideTheSheet)
{
    const CasoBordes caso = GetParam();
    const DocumentoAncho& d = caso.documento;
    copiarPlantillas();
    {
        ErrorScope filas;
        const bool escrito = caso.relleno == Fill::Typical ? omplirTipico(gConexion, kNumeroBordes)
                             : caso.relleno == Fill::Full  ? omplirMayusculas(gConexion, kNumeroBordes)
                                                           : omplirAlAncho(gConexion, kNumeroBordes, true);
        ASSERT_TRUE(escrito) << filas.failure().description.toStdString();
    }
    const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(d.ventana));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kNumeroBordes, d.tipo, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/document.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));

    int tablas = 0;
    for (int h = 0; h < doc->hojas(); ++h) {
        const QImage img = renderizarPagina(ruta, h + 1);
        ASSERT_FALSE(img.isNull()) << "pdftoppm cannot render sheet " << h + 1;
        const QRectF area = doc->areaContenido(h);
        int n = 0;
        for (const QRectF& t : doc->tablas(h)) {
            ++n;
            ++tablas;
            const std::string cual = std::string(d.ventana) + " sheet " + std::to_string(h + 1) + " table " +
                                     std::to_string(n);
            EXPECT_GE(t.left(), area.left() - 0.01) << cual << " starts left of the content area";
            EXPECT_LE(t.right(), area.right() + 0.01) << cual << " runs past the content area's right edge";
            // The lines lie just inside the table's rectangle.
            const int izquierda = qRound(t.left() * kPx);
            const int derecha = qRound(t.right() * kPx) - 1;
            const int arriba = qRound(t.top() * kPx);
            const int abajo = qRound(t.bottom() * kPx) - 1;
            EXPECT_TRUE(linea(img, true, izquierda, arriba + 4, abajo - 4)) << cual << ": no left border";
            EXPECT_TRUE(linea(img, true, derecha, arriba + 4, abajo - 4)) << cual << ": no right border";
            EXPECT_TRUE(linea(img, false, arriba, izquierda + 4, derecha - 4)) << cual << ": no top border";
            EXPECT_TRUE(linea(img, false, abajo, izquierda + 4, derecha - 4)) << cual << ": no bottom border";
        }
    }
    EXPECT_GT(tablas, 0) << d.ventana;
    const QStringList partidas = doc->palabrasPartidas();
    EXPECT_TRUE(partidas.isEmpty()) << d.ventana << ": its own text breaks inside a word: "
                                    << partidas.join(QStringLiteral(", ")).toStdString();
}

std::vector<CasoBordes> casos()
{
    std::vector<CasoBordes> c;
    for (const DocumentoAncho& d : documentosAncho())
        for (Fill f : {Fill::Empty, Fill::Typical, Fill::Full})
            c.push_back({d, f});
    return c;
}

std::string nombreBordes(const ::testing::TestParamInfo<CasoBordes>& info)
{
    static const char* const nombres[] = {"empty", "typical", "full"};
    return std::string(info.param.documento.ventana) + "_" + nombres[int(info.param.relleno)];
}

INSTANTIATE_TEST_SUITE_P(Documents, BordesTablas, ::testing::ValuesIn(casos()), nombreBordes);

} // namespace
