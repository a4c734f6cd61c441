// A calculation document prints a unit only beside its value: empty, it prints
// none (only the column headings name theirs); with values, each unit follows
// its number. The thermal-load document's headings keep their units whole.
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

constexpr qint16 kNumeroUnitats = 45;

struct CasoUnitats
{
    const char* ventana;
    // The units its values take.
    QStringList unidades;
    // The units its column headings name alone.
    QStringList encabezados;
};

void PrintTo(const CasoUnitats& c, std::ostream* os)
{
    *os << c.ventana;
}

std::vector<CasoUnitats> casosUnitats()
{
    return {
        {"frmRptACSSolar",
         {QStringLiteral("°C"), QStringLiteral("litres"), QStringLiteral("°"), QStringLiteral("m²"),
          QStringLiteral("W/(m²·K)"), QStringLiteral("kWh/m² dia"), QStringLiteral("kWh/m²"),
          QStringLiteral("kWh")},
         {}},
        {"frmRptCalefaccio", {QStringLiteral("kcal/h"), QStringLiteral("kW")}, {QStringLiteral("m²")}},
    };
}

class UnitatsDocumento : public InformesTest, public ::testing::WithParamInterface<CasoUnitats>
{
protected:
    // The document's text as laid out, one piece per line of a paragraph or a
    // cell, blanks simplified.
    QStringList lineas(bool vacio)
    {
        copiarPlantillas();
        {
            ErrorScope filas;
            const bool escrito = vacio ? omplirAlAncho(gConexion, kNumeroUnitats, true)
                                       : omplirTipico(gConexion, kNumeroUnitats);
            EXPECT_TRUE(escrito) << filas.failure().description.toStdString();
        }
        const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(GetParam().ventana));
        ErrorScope scope;
        auto doc = CargarDocumento(v, kNumeroUnitats, kTipoAncho, entorno());
        EXPECT_TRUE(doc) << scope.failure().description.toStdString();
        if (!doc)
            return {};
        QString texto = doc->textoPlano();
        texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
        texto.replace(QChar::Nbsp, QLatin1Char(' '));
        // The ordinal sign some write for degrees.
        texto.replace(QChar(0x00BA), QChar(0x00B0));
        QStringList piezas;
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (!l.simplified().isEmpty())
                piezas.append(l.simplified());
        return piezas;
    }
};

TEST_P(UnitatsDocumento, AnEmptyDocumentPrintsNoUnit)
{
    const CasoUnitats& c = GetParam();
    const QStringList piezas = lineas(true);
    ASSERT_FALSE(piezas.isEmpty());
    QStringList sueltas;
    for (const QString& p : piezas)
        for (const QString& u : c.unidades)
            if ((p == u && !c.encabezados.contains(u)) || p.endsWith(QLatin1Char(' ') + u))
                sueltas.append(p);
    EXPECT_TRUE(sueltas.isEmpty()) << c.ventana << " prints units with no value: "
                                   << sueltas.join(QStringLiteral(" | ")).toStdString();
}

TEST_P(UnitatsDocumento, EveryUnitFollowsItsNumber)
{
    const CasoUnitats& c = GetParam();
    const QString texto = lineas(false).join(QLatin1Char('\n'));
    for (const QString& u : c.unidades) {
        const QRegularExpression trasNumero(QStringLiteral("\\d ") + QRegularExpression::escape(u) +
                                            QStringLiteral("(?!\\S)"));
        EXPECT_TRUE(trasNumero.match(texto).hasMatch())
            << c.ventana << ": no number with \"" << u.toStdString() << "\"";
    }
}

std::string nombreUnitats(const ::testing::TestParamInfo<CasoUnitats>& info)
{
    return info.param.ventana;
}

INSTANTIATE_TEST_SUITE_P(Documents, UnitatsDocumento, ::testing::ValuesIn(casosUnitats()), nombreUnitats);

// The thermal-load document's wall heading "DENSITAT (kg/m²)" in a narrow
// column: its unit is drawn whole, not broken at the slash.
TEST_F(InformesTest, TheDensityHeadingKeepsItsUnitWhole)
{
    copiarPlantillas();
    {
        ErrorScope filas;
        ASSERT_TRUE(omplirAlAncho(gConexion, kNumeroUnitats, true))
            << filas.failure().description.toStdString();
    }
    const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptGeneradors"));
    ErrorScope scope;
    auto doc = CargarDocumento(v, kNumeroUnitats, kTipoAncho, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/generadors.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    int enteras = 0;
    QStringList partidas;
    for (int h = 1; h <= paginasPDF(ruta); ++h)
        for (const PalabraPDF& p : palabrasPDF(ruta, h)) {
            if (p.texto == QStringLiteral("(kg/m²)"))
                ++enteras;
            else if (p.texto.contains(QStringLiteral("kg/")) || p.texto == QStringLiteral("m²)"))
                partidas.append(p.texto);
        }
    EXPECT_GE(enteras, 2);
    EXPECT_TRUE(partidas.isEmpty()) << partidas.join(QStringLiteral(" ")).toStdString();
    // The layout's own account of it too.
    EXPECT_FALSE(doc->palabrasPartidas().join(QLatin1Char(' ')).contains(QStringLiteral("kg/|m")));
}

} // namespace
