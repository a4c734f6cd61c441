// Every document filled to the limits of its columns (in words of a few letters,
// and in the widest letters and accented capitals), and empty: it keeps its
// number of sheets, each page fits its sheet as laid out (never drawn smaller as
// a whole) with no text below 6 pt, every value it draws is found whole in the
// PDF, and nothing is drawn in the stamp's band at the foot of a sheet. A value
// on a sheet with room wraps at the size of the text beside it.
#include <gtest/gtest.h>

#include <algorithm>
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

enum class Relleno
{
    Vacio,
    Ancho,
    Mayusculas
};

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

class EncajeDocumento : public InformesTest,
                        public ::testing::WithParamInterface<std::tuple<DocumentoAncho, Relleno>>
{
};

TEST_P(EncajeDocumento, KeepsItsSheetsAndDrawsEveryValueWhole)
{
    const auto [d, relleno] = GetParam();
    const bool vacio = relleno == Relleno::Vacio;
    copiarPlantillas();
    {
        ErrorScope filas;
        const bool escrito = relleno == Relleno::Mayusculas ? omplirMayusculas(gConexion, kNumero)
                                                            : omplirAlAncho(gConexion, kNumero, vacio);
        ASSERT_TRUE(escrito) << filas.failure().description.toStdString();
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
    static const char* const rellenos[] = {"empty", "full", "capitals"};
    std::printf("%s %s: %d sheet(s), smallest value %.1f pt, smallest text %.1f pt, scale %.3f\n", d.ventana,
                rellenos[int(relleno)], doc->hojas(), doc->puntosMinimosCampo(), doc->puntosMinimosTexto(),
                doc->escalaMinima());
}

std::string nombreCaso(const ::testing::TestParamInfo<std::tuple<DocumentoAncho, Relleno>>& info)
{
    static const char* const nombres[] = {"_empty", "_full", "_capitals"};
    return std::string(std::get<0>(info.param).ventana) + nombres[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Documents, EncajeDocumento,
                         ::testing::Combine(::testing::ValuesIn(documentosAncho()),
                                            ::testing::Values(Relleno::Vacio, Relleno::Ancho,
                                                              Relleno::Mayusculas)),
                         nombreCaso);

// The word of a page's words, the first one that reads `texto`.
const PalabraPDF* palabra(const QList<PalabraPDF>& palabras, const QString& texto)
{
    for (const PalabraPDF& p : palabras)
        if (p.texto == texto)
            return &p;
    return nullptr;
}

// Typical values on the earlier-format certificate's first sheet: the other type
// of installation and the number of individual installations of its row 3.7
// are too long for the row's one line; the row has room to wrap, so they keep
// the size of the row's own words.
TEST_F(InformesTest, ValuesThatWrapInARowWithRoomKeepTheSizeOfTheirRow)
{
    constexpr qint16 kProyecto = 44;
    copiarPlantillas();
    {
        ErrorScope filas;
        ASSERT_TRUE(omplirTipico(gConexion, kProyecto)) << filas.failure().description.toStdString();
    }
    exec({QStringLiteral("UPDATE Rite SET TipusAltres = -1, TxtTipusAltres = 'Bomba de calor aire-aigua', "
                         "NombreIndividuals = 30 WHERE IdProyecto = %1")
              .arg(kProyecto)});
    const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptRite"));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kProyecto, 1, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/rite1.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    ASSERT_EQ(paginasPDF(ruta), 1);
    EXPECT_EQ(doc->escalaMinima(), 1.0);

    const QList<PalabraPDF> palabras = palabrasPDF(ruta, 1);
    // The row's own words, in the size of its text.
    const PalabraPDF* etiqueta = palabra(palabras, QStringLiteral("Centralitzada"));
    const PalabraPDF* altres = palabra(palabras, QStringLiteral("individuals:"));
    ASSERT_TRUE(etiqueta && altres);
    EXPECT_NEAR(etiqueta->caja.height(), altres->caja.height(), 0.05);
    for (const char* valor : {"Bomba", "aire-aigua", "30"}) {
        const PalabraPDF* p = palabra(palabras, QString::fromUtf8(valor));
        ASSERT_TRUE(p) << valor << " is not drawn whole";
        EXPECT_GE(p->caja.height(), etiqueta->caja.height() - 0.05)
            << valor << " is drawn smaller than the words of its row";
    }
}

// Every result of the preventive programme a run of 50 characters without a
// blank, in the widest letter: each prints whole on one line of its box, and the
// sheet keeps its size and its 6 pt.
TEST_F(InformesTest, PreventiveResultsOfFiftyLettersWithoutABlankFitTheSheetAtItsSize)
{
    copiarPlantillas();
    {
        ErrorScope filas;
        ASSERT_TRUE(omplirAlAncho(gConexion, kNumero, false)) << filas.failure().description.toStdString();
    }
    // Each its own: 44 W, then the result's number in six letters, W for 0 and M for 1.
    QStringList resultats;
    for (int k = 0; k < 50; ++k) {
        QString valor(44, QLatin1Char('W'));
        for (int bit = 5; bit >= 0; --bit)
            valor += QLatin1Char((k >> bit) & 1 ? 'M' : 'W');
        ASSERT_EQ(valor.size(), 50);
        resultats.append(valor);
        exec({QStringLiteral("UPDATE Mante2 SET ProvesPreve%1 = '%2' WHERE IdProyecto = %3")
                  .arg(k + 1)
                  .arg(valor)
                  .arg(kNumero)});
    }
    const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptMante3"));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kNumero, 0, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/mante3.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    ASSERT_EQ(paginasPDF(ruta), 1);
    EXPECT_EQ(doc->escalaMinima(), 1.0);
    EXPECT_GE(doc->puntosMinimosTexto(), kPuntosLegibles - 1e-9);
    // One word each: drawn whole, on one line.
    const QList<PalabraPDF> palabras = palabrasPDF(ruta, 1);
    for (const QString& valor : resultats) {
        const auto vegades = std::count_if(palabras.begin(), palabras.end(),
                                           [&](const PalabraPDF& p) { return p.texto == valor; });
        EXPECT_EQ(vegades, 1) << valor.toStdString();
    }
}

} // namespace
