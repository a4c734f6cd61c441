// The thermal-load document: a stored calculation with the worked figures of the
// calculation rendered to PDF and read back; only the calculation of the kind
// asked for is shown.
#include <gtest/gtest.h>

#include "calc/thermal_store/Generadores.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

class PlantillaGeneradors : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({"INSERT INTO RiteES (IdProyecto, Cliente) VALUES (21, 'Comunitat Rambla 8')"});
    }

    void guardar(qint16 tipo)
    {
        ASSERT_TRUE(GrabarGeneradores(gConexion, 21, tipo));
        ASSERT_TRUE(GrabarGeneradores2(gConexion, 21, tipo));
        ASSERT_TRUE(GrabarGeneradores3(gConexion, 21, tipo));
    }

    // The document's text, page by page joined, after checking it is two sheets.
    QString renderizar(qint16 tipo)
    {
        const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptGeneradors"));
        ErrorScope scope;
        auto doc = CargarDocumento(v, 21, tipo, entorno());
        EXPECT_TRUE(doc) << scope.failure().description.toStdString();
        if (!doc)
            return {};
        const QString ruta = carpetaPDF() + QStringLiteral("/generadors_%1.pdf").arg(tipo);
        EXPECT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
        EXPECT_EQ(paginasPDF(ruta), 2);
        return textoPDF(ruta).simplified();
    }
};

// The worked figures: a window row of 2,5 m² at radiation 100 and factor 0,94;
// a wall of 12 m² with DTE 8,5 and U 1,5; a door of 4 m² with DTE 10 and U 2; a
// sensible heat of 1.000 with its 4 % and a latent effective heat of 520.
CalculoGeneradores calculTreballat()
{
    CalculoGeneradores g;
    g.Ubicacion = QStringLiteral("Girona");
    g.Mes = QStringLiteral("Juliol");
    g.CalAire = QStringLiteral("IDA 2");
    g.HoraSolar = 15;
    g.Verano = -1;
    g.Superficie = 80;
    g.Volumen = 216;
    g.Personas = 6;
    g.Caudal = 45;
    g.TempExterior = 32;
    g.TempInterior = 24;
    g.HRExterior = 55;
    g.HRInterior = 50;
    g.RSTVidrio[1] = QStringLiteral("Vidre senzill");
    g.RSSupV[1] = 2.5;
    g.RSRadV[1] = 100;
    g.RSFactorV[1] = 0.94;
    g.RTSolTecho = -1;
    g.RTDPared[1] = 300;
    g.RTSupPa[1] = 12;
    g.RTDTEPa[1] = 8.5;
    g.RTUPa[1] = 1.5;
    g.RTSupPu[1] = 4;
    g.RTDTEPu[1] = 10;
    g.RTUPu[1] = 2;
    g.CICalorSensible = 1000;
    g.CIFactSeguridad = 40;
    g.CICalorSensibleEf = 1040;
    g.CLCalorLatente = 500;
    g.CLFactSeguridad = 20;
    g.CLCalorLatenteEf = 520;
    g.CargaEfecTotal = 1560;
    return g;
}

TEST_F(PlantillaGeneradors, WorkedFiguresAndTotals)
{
    gGeneradores = calculTreballat();
    guardar(2);
    const QString text = renderizar(2);
    for (const char* esperat :
         {"Càlcul Justificatiu Acondicionament d'Aire", "Comunitat Rambla 8", "21", "Girona", "Juliol", "Estiu",
          "IDA 2", "Vidre senzill", "235,00", "153,00", "80,00", "233,00", "1.040,00", "520,00", "1.560,00",
          "1,81", "AL SOL"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperat))) << esperat << "\n" << text.toStdString();
}

TEST_F(PlantillaGeneradors, OnlyTheKindAskedFor)
{
    gGeneradores = calculTreballat();
    guardar(2);
    gGeneradores = {};
    gGeneradores.Ubicacion = QStringLiteral("Tremp");
    gGeneradores.CargaEfecTotal = 9999;
    guardar(-2);
    const QString amb = renderizar(2);
    EXPECT_TRUE(amb.contains(QStringLiteral("Girona")));
    EXPECT_FALSE(amb.contains(QStringLiteral("Tremp")));
    EXPECT_FALSE(amb.contains(QStringLiteral("9.999,00")));
    const QString sense = renderizar(-2);
    EXPECT_TRUE(sense.contains(QStringLiteral("Tremp")));
    EXPECT_TRUE(sense.contains(QStringLiteral("9.999,00")));
    EXPECT_FALSE(sense.contains(QStringLiteral("Girona")));
}

} // namespace
