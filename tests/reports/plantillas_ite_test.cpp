/*
 * Renders the ITE certificates and the responsible declaration from saved projects and looks for
 * the expected texts on the sheets. SetUp fills the shared gITE once, saves it as project 12, then
 * changes three fields and saves it again as project 13, so the tests can compare a full project
 * with its opposite cases. The tests hand esperar a report window, a project number, a kind and
 * the texts to find. The last one goes the other way, from the templates' fields to the columns of
 * the query, to catch names that a rendering would not show as wrong.
 */
#include <gtest/gtest.h>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "platform/db/Connection.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoCompleto.h"

using namespace vorlu;
using namespace vorlu::test;

// The ITE certificate and declaration templates of the program, each rendered
// with a fully filled project and read back from the PDF.
class PlantillasITE : public InformesTest
{
protected:
    // The saves write what gITE holds at that moment, so the order matters: fill, save 12, change,
    // save 13. Only project 12 goes through guardarRite, and the tests of the earlier format ask
    // for no other.
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        omplirProyectoITE();
        ASSERT_TRUE(guardarRiteES(gConexion, 12));
        ASSERT_TRUE(guardarRite(gConexion, 12));
        // Project 13: without solar collectors, a natural person, an installer.
        gITE.GeneradorCaptador = 0;
        // Turns the pair of boxes on sheet 1 from Jurídica to Física.
        gITE.CliePersonaFisica = true;
        // Turns the pair of boxes on sheet 3 from Tècnic/a titulat/da to Instal·lador/a.
        gITE.EsTitulat = 0;
        ASSERT_TRUE(guardarRiteES(gConexion, 13));
    }
};

TEST_F(PlantillasITE, CurrentCertificateSheet1)
{
    // A pair of boxes is looked for as one text, which checks both the box that is ticked and the
    // one that is not. Figures are given as printed: the comma for decimals, the point for
    // thousands and the zeros that the format keeps, as in "12,60 kg".
    esperar("frmRptRiteES", 12, 2,
            {"CERTIFICAT DE LA INSTAL·LACIÓ TÈRMICA",
             "AMB ENERGIA SOLAR TÈRMICA",
             "1. DADES DEL TITULAR",
             "Comunitat de Propietaris Carrer Major 25",
             "H08123456",
             "☐ Física ☒ Jurídica",
             "Maria Puig Ferrer",
             "38123456L",
             "Carrer",
             "Major",
             "Can Milans",
             "08110",
             "Montcada i Reixac",
             "Vallès Occidental",
             "Espanya",
             "14/03/2024",
             "Nombre d'instal·lacions individuals: 24",
             "R-32",
             "12,60 kg",
             "Gas natural",
             "ecoTEC plus VU 466/4-5",
             "44,60",
             "1.250,75",
             "Electricitat",
             "RAS-5HVRNME-AF",
             "12,75",
             "Càrregues tèrmiques per locals segons UNE-EN 12831",
             "Geotèrmia",
             "Recuperador de calor"});
    // Project 13 shares the rest of its data with 12, so only the texts that depend on the changed
    // fields are looked for.
    esperar("frmRptRiteES", 13, -2, {"SENSE ENERGIA SOLAR TÈRMICA", "☒ Física ☐ Jurídica"});
}

TEST_F(PlantillasITE, CurrentCertificateSheet2)
{
    esperar("frmRptRiteES2", 12, 2,
            {"6. INSTAL·LACIÓ D'ENERGIA SOLAR TÈRMICA",
             "28540,5 kWh",
             "62 %",
             "90 kW",
             "Coberta comunitària",
             "Termicol",
             "T25US",
             "2,32",
             "1,62",
             "Viessmann",
             "Vitosol 200-FM",
             "Salvador Escoda",
             "SOL 250 H",
             "15° / 10°",
             "45° / 40°",
             "NPS-1419",
             "Híbrid PVT",
             "1,8 m²",
             "1500 l",
             "53,9",
             "Lapesa CV-750-M1",
             "Resol DeltaSol BX",
             "Kamstrup MULTICAL 403",
             "Sauter EY-modulo 5",
             "Telegestió",
             "-15 °C",
             "Aerotèrmic dissipador",
             "Vaillant ecoTEC plus VU 466/4-5",
             "Caldera de biomassa"});
    // With GeneradorCaptador at 0 the sheet has to say that there are no collectors.
    esperar("frmRptRiteES2", 13, -2, {"Instal·lació sense captadors solars"});
}

TEST_F(PlantillasITE, CurrentCertificateSheet3)
{
    esperar("frmRptRiteES3", 12, 2,
            {"7. EMPRESA INSTAL·LADORA-MANTENIDORA",
             "Instal·lacions Tèrmiques del Vallès, SL",
             "B65432109",
             "C/ de la Indústria, 14, nau 3",
             "08202",
             "937451200",
             "info@itvalles.cat",
             "000012345",
             "Calefacció, climatització i ACS",
             "☐ Instal·lador/a ☒ Tècnic/a titulat/da",
             "Jordi Soler Vidal",
             "46789123K",
             "RITE-08/2345",
             "Col·legi d'Enginyers Industrials de Catalunya",
             "Subministraments Tèrmics de Catalunya, SA",
             "A08999888",
             "04/03/2024",
             "13/03/2024",
             "Proves satisfactòries segons UNE 100155",
             "La sala de calderes compleix la UNE 60601",
             "☒ Croquis de la instal·lació",
             "CERTIFICA",
             "Sabadell, 14 de març de 2024"});
    esperar("frmRptRiteES3", 13, -2, {"☒ Instal·lador/a ☐ Tècnic/a titulat/da"});
}

TEST_F(PlantillasITE, EarlierFormatCertificate)
{
    // The three sheets are separate windows, each rendered by itself under kind 1. The company is
    // section 8 in this format and section 7 in the current one, so the reference "identificada en
    // l'apartat 8" has to agree with the heading of this sheet.
    esperar("frmRptRite", 12, 1,
            {"INSTAL·LACIONS TÈRMIQUES EN ELS EDIFICIS - ITE", "Comunitat de Propietaris Carrer Major 25",
             "3.2 SUBCLASSE", "☒ 1.1", "☐ 1.2", "Montcada i Reixac", "R-32", "12,60 kg"});
    esperar("frmRptRite2", 12, 1,
            {"4. CENTRALS DE PRODUCCIÓ DE CALOR", "1.250,75", "Hitachi", "RAS-5HVRNME-AF", "3,30",
             "Subministraments Tèrmics de Catalunya, SA", "Proves d'estanquitat de xemeneies", "07/03/2024"});
    esperar("frmRptRite3", 12, 1,
            {"8. EMPRESA INSTAL·LADORA-MANTENIDORA", "937451200", "Jordi Soler Vidal", "RITE-08/2345",
             "identificada en l'apartat 8", "Sabadell, 14 de març de 2024"});
}

TEST_F(PlantillasITE, ResponsibleDeclaration)
{
    // The same texts must appear under both kinds, the current format's 2 and the earlier one's 1.
    // The second sheet also names the certificate by the project's number, 12.
    for (qint16 tipo : {qint16(2), qint16(1)}) {
        esperar("frmRptResponsable", 12, tipo,
                {"DECLARACIÓ RESPONSABLE", "Comunitat de Propietaris Carrer Major 25", "Maria Puig Ferrer",
                 "☒ Posada en servei d'una instal·lació nova", "Instal·lacions Tèrmiques del Vallès, SL",
                 "000012345", "937451200", "Montcada i Reixac, 14 de març de 2024"});
        esperar("frmRptResponsable2", 12, tipo,
                {"7. EQUIPS DE PRODUCCIÓ DE CALOR", "1.250,75", "Hitachi",
                 "Certificat de la instal·lació núm. 12", "R-32", "Sabadell, 14 de març de 2024"});
    }
}

// A field that the source does not know prints as nothing and raises no error, so a misspelt name
// would pass as an empty value. Here it is listed by name.
TEST_F(PlantillasITE, EveryFieldIsAColumnOfTheQuery)
{
    struct Caso
    {
        const char* ventana;
        QList<qint16> tipos; // the field must be a column under every kind
    };
    // The kinds are those that the tests above render each window with; the declaration is checked
    // under both because it serves both formats.
    const Caso casos[] = {
        {"frmRptRiteES", {2}},         {"frmRptRiteES2", {2}},         {"frmRptRiteES3", {2}},
        {"frmRptRite", {1}},           {"frmRptRite2", {1}},           {"frmRptRite3", {1}},
        {"frmRptResponsable", {1, 2}}, {"frmRptResponsable2", {1, 2}},
    };
    for (const Caso& c : casos)
        for (qint16 tipo : c.tipos)
            EXPECT_EQ(camposSinColumna(c.ventana, 12, tipo), QStringList()) << c.ventana << " (kind " << tipo << ")";
}
