// The installation-changes certificate's template, rendered with a filled row of
// table Siete and read back from the PDF: one sheet, its fonts embedded, the
// street type's name looked up, the boiler and fuel rows and the ticks.
#include <gtest/gtest.h>

#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "shell/mVariables.h"
#include "tests/reports/InformesFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

class PlantillaSiete : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('7', 'Passeig ')"),
              QStringLiteral(
                  "INSERT INTO Siete (IdProyecto, Fecha, Carnet, Rite, Cliente, Dni, Via, Direccion, Num, Piso, "
                  "Puerta, CPostal, IdPob, Poblacion, Provincia, Email, Telefono, Fax, ObjCalefaccion, ObjAcs, "
                  "NumRite, CanviCaldera, CanviCombustible, Calor, Solar, NomEmpresa, DniEmpresa, "
                  "DireccionEmpresa, CPostalEmpresa, PoblacionEmpresa, NumRegistre, Especialitat, TelfEmpresa, "
                  "FaxEmpresa, EmailEmpresa, ObservacionsRite, Campo1, Campo2, EsInstalador, CarnetITE, "
                  "CarnetIMCA, CarnetIMCL, AnyInstalacio, Tipus1, Tipus2, MarcaModel1, MarcaModel2, PotCalor1, "
                  "PotCalor2, FontEnergia1, FontEnergia2, Familia1, Familia2, Forma1, Forma2, RutaCroquis, "
                  "RutaEmplaza, IdCliente) VALUES (21, '3/4/2024', 'C-77', '000004521', "
                  "'Comunitat de Propietaris Rambla 14', 'H08123456', '7', 'de Gràcia', '14', '2n', '1a', "
                  "'08007', '08007BCN', 'Barcelona', 'Barcelona', 'admin@rambla14.cat', '932154012', "
                  "'932154013', 0, -1, 'RITE-08-004512', -1, 0, '28', '4,2', 'Clima Vallès SL', 'B12345674', "
                  "'Major 12  ', '08173', 'Sant Cugat del Vallès', '000004521', 'Calefacció', '935890011', "
                  "'935890012', 'info@clima.cat', 'Es retira el dipòsit de propà.', 'Joan Roca Pla', "
                  "'38123456L', -1, 0, -1, 0, '1998', 'Atmosfèrica', 'Condensació', 'Roca Laura 30/30', "
                  "'Vaillant ecoTEC plus 306', '29,1', '25,5', 'Gas propà', 'Gas natural', '3a família', "
                  "'2a família', 'Envasat', 'Canalitzat', '', '', 1)")});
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
    for (const QString& f : fuentes)
        EXPECT_EQ(f.simplified().split(QLatin1Char(' ')).value(4), QStringLiteral("yes"))
            << "font not embedded: " << f.toStdString();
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
