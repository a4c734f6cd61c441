// The heating document: a stored calculation rendered to PDF and read back, with
// the names and the kW total worked out from the row.
#include <gtest/gtest.h>

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Fills the global gCalefaccion, stores it for project 21 and reads the rendered PDF back. The
// project row gives the client's name.
class PlantillaCalefaccio : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({"INSERT INTO RiteES (IdProyecto, Cliente) VALUES (21, 'Comunitat Rambla 8')"});
    }
    void TearDown() override
    {
        // The calculation is a global that outlives the fixture, so it is reset here to keep one
        // test's rooms out of the next.
        gCalefaccion = {};
        InformesTest::TearDown();
    }

    QString renderizar(qint16 tipo)
    {
        const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptCalefaccio"));
        ErrorScope scope;
        auto doc = CargarDocumento(v, 21, tipo, entorno());
        EXPECT_TRUE(doc) << scope.failure().description.toStdString();
        // EXPECT_TRUE does not stop the function, so this return keeps the null document from
        // being dereferenced.
        if (!doc)
            return {};
        const QString ruta = carpetaPDF() + QStringLiteral("/calefaccio_%1.pdf").arg(tipo);
        EXPECT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
        EXPECT_EQ(paginasPDF(ruta), 1);
        // Line breaks and runs of blanks become single spaces, so phrases of several words can be
        // found.
        return textoPDF(ruta).simplified();
    }
};

TEST_F(PlantillaCalefaccio, RoomsNamesAndTotals)
{
    CalculoCalefaccion& c = gCalefaccion;
    c.Zona = 3;
    c.Tipo = QStringLiteral("B1");
    c.Aislamiento = -1;
    // Three rooms of 0,33 kW: the kW total is 0,99, not the 1,00 of 861 kcal/h.
    for (int i = 0; i < 3; ++i) {
        c.Descrip[size_t(i)] = QStringLiteral("Habitació %1").arg(i + 1);
        c.TipoN[size_t(i)] = 2;
        c.Superf[size_t(i)] = 2.87;
        c.PotenciaN[size_t(i)] = 0.33;
    }
    // This room sets no PotenciaN, so the kW total stays at 3 x 0,33 = 0,99.
    c.Descrip[3] = QStringLiteral("Rebost");
    c.TipoN[3] = 6;
    c.Superf[3] = 1234.5;
    c.Altura[3] = -1;
    c.Potencia = 12861;
    // Saves what the global holds. The kind, 2, must match the one rendered below.
    ASSERT_TRUE(GrabarCalefaccion(gConexion, 21, 2));
    const QString text = renderizar(2);
    for (const char* esperat :
         {"CÀLCUL JUSTIFICATIU CALEFACCIÓ", "Comunitat Rambla 8", "Lleida, Girona, Osca",
          "1 Planta amb 4 Parets Exteriors", "Construcció amb aïllament", "Habitació 3", "Dormitori", "2,87",
          "Rebost", "Altres", "1.234,50", "12.861", "0,99", "kcal/h"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperat))) << esperat << "\n" << text.toStdString();
    // Searched in the whole text, so a new figure such as 11,00 would also fail it.
    EXPECT_FALSE(text.contains(QStringLiteral("1,00")));
    EXPECT_EQ(text.count(QStringLiteral("0,33")), 3);
}

} // namespace
