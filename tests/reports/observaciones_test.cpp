// Every remarks box holds the whole text its column takes, as eight short lines
// and as one line: its document keeps its sheets, is drawn at full size with no
// text below 6 pt, and draws the remark whole.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoAncho.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

constexpr qint16 kNumeroObs = 40;

// Words of a few letters up to `largo` characters.
QString palabras(int largo, int semilla)
{
    static const QStringList p = {QStringLiteral("Revisió"), QStringLiteral("feta"), QStringLiteral("amb"),
                                  QStringLiteral("el"),      QStringLiteral("titular"), QStringLiteral("MÀQUINA"),
                                  QStringLiteral("nova"),    QStringLiteral("WC")};
    QString t;
    for (int i = semilla; t.size() < largo; ++i)
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + p[i % p.size()];
    t.truncate(largo);
    return t.trimmed().isEmpty() ? QStringLiteral("x") : t;
}

// Eight short lines filling the column.
QString ochoLineas(int largo)
{
    QStringList lineas;
    const int cada = (largo - 7) / 8;
    for (int i = 0; i < 8; ++i)
        lineas.append(palabras(cada, i));
    return lineas.join(QLatin1Char('\n'));
}

QString unaLinea(int largo)
{
    return palabras(largo, 0);
}

// The text without blanks, nor the " / " a page too tall joins a remark's lines with.
QString sinBlancosObs(QString t)
{
    static const QRegularExpression blancos(QStringLiteral("[\\s/]+"));
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return t.remove(blancos);
}

struct CasoObs
{
    const char* ventana;
    qint16 tipo;
    int hojas;
    bool ochoLineas;
};

void PrintTo(const CasoObs& c, std::ostream* os)
{
    *os << c.ventana << (c.ochoLineas ? " 8 lines" : " one line");
}

class ObservacionesDocumento : public InformesTest, public ::testing::WithParamInterface<CasoObs>
{
};

TEST_P(ObservacionesDocumento, HoldsTheWholeRemarkAtFullSize)
{
    const CasoObs c = GetParam();
    copiarPlantillas();
    QStringList escritas;
    {
        ErrorScope filas;
        ASSERT_TRUE(omplirTipico(gConexion, kNumeroObs));
        ASSERT_TRUE(omplirObservaciones(gConexion, kNumeroObs, [&](int largo) {
            const QString t = c.ochoLineas ? ochoLineas(largo) : unaLinea(largo);
            escritas.append(t);
            return t;
        })) << filas.failure().description.toStdString();
    }
    const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(c.ventana));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kNumeroObs, c.tipo, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/document.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    EXPECT_EQ(doc->hojas(), c.hojas);
    EXPECT_EQ(doc->escalaMinima(), 1.0) << c.ventana << ": drawn smaller to fit its sheet";
    EXPECT_GE(doc->puntosMinimosTexto(), 6.0 - 1e-9) << c.ventana << ": text drawn below 6 pt";
    // The remark the document shows, whole, in the PDF.
    const QString texto = sinBlancosObs(textoPDF(ruta, 0, true));
    bool alguna = false;
    for (const QString& e : escritas)
        if (texto.contains(sinBlancosObs(e)))
            alguna = true;
    EXPECT_TRUE(alguna) << c.ventana << " does not draw its remark whole";
    std::printf("%s %s: scale %.3f, smallest text %.1f pt\n", c.ventana, c.ochoLineas ? "8 lines" : "one line",
                doc->escalaMinima(), doc->puntosMinimosTexto());
}

std::vector<CasoObs> casosObs()
{
    // The documents with a remarks box.
    const CasoObs base[] = {
        {"frmRptRite2", 1, 1, false},  {"frmRptRite3", 1, 1, false}, {"frmRptRiteES3", 2, 1, false},
        {"frmRptSiete", 0, 1, false},  {"frmRptMante2", 0, 1, false}, {"frmRptPetrolis", 0, 1, false},
    };
    std::vector<CasoObs> casos;
    for (CasoObs c : base)
        for (bool ocho : {true, false}) {
            c.ochoLineas = ocho;
            casos.push_back(c);
        }
    return casos;
}

std::string nombreObs(const ::testing::TestParamInfo<CasoObs>& info)
{
    return std::string(info.param.ventana) + (info.param.ochoLineas ? "_eight_lines" : "_one_line");
}

INSTANTIATE_TEST_SUITE_P(Documents, ObservacionesDocumento, ::testing::ValuesIn(casosObs()), nombreObs);

} // namespace
