// Every document filled to the limits of its columns, and empty: it keeps its
// number of sheets, each page fits its sheet as laid out (never drawn smaller as
// a whole) with no text below 6 pt, every value it draws is found whole in the
// PDF, and nothing is drawn in the stamp's band at the foot of a sheet.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoAncho.h"

using namespace vorlu;
using namespace vorlu::test;

namespace vorlu::test {

void PrintTo(const DocumentoAncho& d, std::ostream* os)
{
    *os << d.ventana;
}

} // namespace vorlu::test

namespace {

// A4 is 841,89 pt high; the stamp takes the 88 pt at its foot.
constexpr double kAltoA4Pt = 841.89;
constexpr double kBandaPt = 88.0;
constexpr qint16 kNumero = 40;
// The smallest size a document may draw any text at.
constexpr double kPuntosLegibles = 6.0;

QString sinBlancos(QString t)
{
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    t.replace(QChar::LineSeparator, QLatin1Char(' '));
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return t.remove(blancos);
}

class EncajeDocumento : public InformesTest, public ::testing::WithParamInterface<std::tuple<DocumentoAncho, bool>>
{
};

TEST_P(EncajeDocumento, KeepsItsSheetsAndDrawsEveryValueWhole)
{
    const auto [d, vacio] = GetParam();
    copiarPlantillas();
    {
        ErrorScope filas;
        ASSERT_TRUE(omplirAlAncho(gConexion, kNumero, vacio)) << filas.failure().description.toStdString();
    }
    const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(d.ventana));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kNumero, d.tipo, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/document.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    EXPECT_EQ(doc->hojas(), d.hojas);
    ASSERT_EQ(paginasPDF(ruta), d.hojas);
    EXPECT_EQ(doc->escalaMinima(), 1.0) << d.ventana << ": a page is drawn smaller to fit its sheet";
    EXPECT_GE(doc->puntosMinimosTexto(), kPuntosLegibles - 1e-9) << d.ventana << ": text drawn below 6 pt";

    int valores = 0;
    for (int h = 0; h < d.hojas; ++h) {
        const QString texto = sinBlancos(textoPDF(ruta, h + 1, true));
        for (const QString& valor : doc->textosCampos(h)) {
            const QString buscado = sinBlancos(valor);
            if (buscado.isEmpty())
                continue;
            ++valores;
            EXPECT_TRUE(texto.contains(buscado)) << d.ventana << " sheet " << h + 1 << " does not draw \""
                                                 << valor.toStdString() << "\" whole";
        }
        const QList<PalabraPDF> palabras = palabrasPDF(ruta, h + 1);
        EXPECT_FALSE(palabras.isEmpty());
        for (const PalabraPDF& p : palabras)
            EXPECT_LE(p.caja.bottom(), kAltoA4Pt - kBandaPt)
                << d.ventana << " sheet " << h + 1 << ": \"" << p.texto.toStdString()
                << "\" in the stamp band";
    }
    // Every document but the contract's conditions draws values.
    if (!vacio && QLatin1String(d.ventana) != QLatin1String("frmRptManteniment2")) {
        EXPECT_GT(valores, 10) << d.ventana;
    }
    std::printf("%s %s: %d sheet(s), smallest value %.1f pt, smallest text %.1f pt, scale %.3f\n", d.ventana,
                vacio ? "empty" : "full", doc->hojas(), doc->puntosMinimosCampo(), doc->puntosMinimosTexto(),
                doc->escalaMinima());
}

std::string nombreCaso(const ::testing::TestParamInfo<std::tuple<DocumentoAncho, bool>>& info)
{
    return std::string(std::get<0>(info.param).ventana) + (std::get<1>(info.param) ? "_empty" : "_full");
}

INSTANTIATE_TEST_SUITE_P(Documents, EncajeDocumento,
                         ::testing::Combine(::testing::ValuesIn(documentosAncho()), ::testing::Bool()), nombreCaso);

} // namespace
