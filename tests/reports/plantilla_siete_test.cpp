// The installation-changes certificate's template, rendered with a filled row of
// table Siete and read back from the PDF: one sheet, its fonts embedded, the
// street type's name looked up, the boiler and fuel rows and the ticks.
#include <gtest/gtest.h>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoCompleto.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Adds to the base fixture what this certificate needs before it can be loaded: the template
// files, a street type and the saved row 21 that the test asks for by number.
class PlantillaSiete : public InformesTest
{
protected:
    // The base SetUp goes first, before the calls that write through exec and gConexion. The
    // ASSERT on the save is fatal, so a row that was not written stops the test before its body
    // runs.
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('7', 'Passeig ')")});
        ASSERT_TRUE(guardarSiete(gConexion, 21));
    }
};

TEST_F(PlantillaSiete, OneSheetWithTheRowsAndTheTicks)
{
    const VentanaInforme& v = *ventanaInforme(QStringLiteral("frmRptSiete"));
    ErrorScope scope;
    auto doc = CargarDocumento(v, 21, 0, entorno());
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString ruta = carpetaPDF() + QStringLiteral("/siete.pdf");
    ASSERT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    EXPECT_EQ(paginasPDF(ruta), 1);
    const QStringList fuentes = fuentesPDF(ruta);
    EXPECT_FALSE(fuentes.isEmpty());
    // The fifth word of a font's row tells whether it is embedded. On a shorter row value(4) gives
    // an empty string, so the check fails instead of reading past the end.
    for (const QString& f : fuentes)
        EXPECT_EQ(f.simplified().split(QLatin1Char(' ')).value(4), QStringLiteral("yes"))
            << "font not embedded: " << f.toStdString();
    // simplified() turns line breaks and runs of blanks into one space, so an expected text can
    // span several cells of a row.
    const QString text = textoPDF(ruta).simplified();
    for (const char* esperat :
         {"CERTIFICAT DE CANVIS EN LA INSTAL·LACIÓ", "Comunitat de Propietaris Rambla 14", "Passeig",
          "de Gràcia", "03/04/2024", "☐ Calefacció ☒ ACS", "RITE-08-004512", "☒ 3. CANVI DE CALDERES (3)",
          "Caldera canviada Atmosfèrica Roca Laura 30/30 29,1 Gas propà",
          "Caldera nova Condensació Vaillant ecoTEC plus 306 25,5 Gas natural",
          "☐ 4. CANVI DE COMBUSTIBLE GASÓS EN CALDERES (3)", "Combustible canviat 3a família Envasat",
          "Combustible nou 2a família Canalitzat", "Clima Vallès SL", "000004521", "Joan Roca Pla",
          "☐ ITE ☒ IMCA ☐ IMCL", "☒ Instal·lador-mantenidor", "Es retira el dipòsit de propà.",
          "Sant Cugat del Vallès, 3 d'abril de 2024", "(4) Gas (família, envasat, emmagatzemat o canalitzat)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperat)))
            << "lacks \"" << esperat << "\"\n"
            << text.toStdString();
}

} // namespace
