// The petroleum-products and refrigeration certificate templates of the
// program, each rendered from a certificate saved through its own store and
// read back from the PDF.
#include <gtest/gtest.h>

#include "certificates/petroleum/Registros.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoCompleto.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Kept as strings so that a caption can be added with + to form the exact text expected, box and
// caption together.
const QString kMarcatText(QChar(0x2612));
const QString kBuitText(QChar(0x2610));

// Looks for each value anywhere in the text, without regard to order. The checks are not fatal, so
// one run reports all the values that are lacking.
void conte(const QString& text, const QStringList& valors)
{
    for (const QString& v : valors)
        EXPECT_TRUE(text.contains(v)) << "lacks \"" << v.toStdString() << "\"\n" << text.toStdString();
}

// The line of the text that holds `inici`, and the one after it.
QStringList liniaISeguent(const QStringList& linies, const QString& inici)
{
    // The first match wins. The loop stops one short of the end because a match needs a line after
    // it; with no match, or one only in the last line, the empty list makes the caller's
    // comparison with two lines fail.
    for (qsizetype i = 0; i + 1 < linies.size(); ++i)
        if (linies[i].contains(inici))
            return {linies[i].trimmed(), linies[i + 1].trimmed()};
    return {};
}

// Sets up three certificates for each test: petroleum project 12, refrigeration project 31 with
// three systems, and refrigeration project 33 with one.
class PlantillesPetrolisFrigo : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({"INSERT INTO Vias (Id, Nombre) VALUES ('C', 'Carrer')",
              "INSERT INTO Vias (Id, Nombre) VALUES ('AV', 'Avinguda')"});
        // Each fill is followed at once by its save, since the data waits in shared globals and
        // the next fill replaces it. Project 33 depends on this: it is filled with one system
        // after 31 was stored with three.
        omplirProyectoPetroleos();
        ASSERT_TRUE(guardarPetroleos(gConexion, 12));
        omplirProyectoFrigo(gConexion, 3);
        ASSERT_TRUE(guardarFrigo(gConexion, 31));
        // Project 33: the first system alone.
        omplirProyectoFrigo(gConexion, 1);
        ASSERT_TRUE(guardarFrigo(gConexion, 33));
    }
};

TEST_F(PlantillesPetrolisFrigo, PetroleumCertificate)
{
    // renderizar returns the text as one string and also hands over the separate lines, which are
    // needed to see that a line break survived.
    QStringList linies;
    const QString t = renderizar("frmRptPetrolis", 12, 0, &linies);
    // Boxes that belong together are sought as a single string with their captions, such as the No
    // and Sí pair, so the check covers both states and their order.
    conte(t, {"CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES", "18/11/2024",
              // titular and installation, the street type by its name
              "Mas Can Ribes, SCP", "J17456789", "Avinguda", "de la Generalitat", "112", "Baixos", "17820",
              "Banyoles", "Girona", "972571234", "972571235", "masribes@pagesia.cat",
              // the installer company and its registry number
              "Gasoils i Instal·lacions de l'Estany, SL", "B17654321", "Polígon La Farga, c/ del Ter, 8", "17834",
              "000045678", "972580011", "972580012", "info@gasoilsestany.cat",
              // destinations, ticked and not
              kMarcatText + " a) instal·lacions industrials fixes", kBuitText + " b) recipients mòbils per a ús industrial",
              kMarcatText + " c) calefacció, climatització i ACS", kMarcatText + " d) usos industrials no productius",
              kBuitText + " e) mitjans de transport intern", kMarcatText + " f) maquinària que no sigui vehicle",
              // characteristics: 2 tanks of 2.250 l, total in the Catalan form
              "2.250,00", "4.500,00", "Polietilè", "53432", "Schütz",
              kMarcatText + " \"C\" " + kBuitText + " \"D\"", "Dipòsit de doble paret " + kBuitText + " No " + kMarcatText + " Sí",
              kBuitText + " Dipòsit amb certificat del fabricant " + kMarcatText +
                  " Dipòsit existent amb certificat de l'instal·lador o EIC",
              kMarcatText + " aeri " + kMarcatText + " semisoterrat " + kMarcatText + " soterrat " + kBuitText + " fossa " + kMarcatText +
                  " interior d'edifici " + kMarcatText + " exterior d'edifici",
              kMarcatText + " a motors fixos " + kBuitText + " a motors mòbils",
              kMarcatText + " armari " + kMarcatText + " sala interior " + kBuitText + " sala exterior",
              // tests and certifications
              kMarcatText + " Han estat realitzades amb resultat satisfactori", "ITC-MI-IP03",
              kMarcatText + " a) La instal·lació referida", kMarcatText + " b) La carpeta de baixa tensió",
              // the technician, place and date
              "Pere Vilanova Masó", "40123456J", "IP-17/0456", "Porqueres, 18 de novembre de 2024"});
    // The observations keep their line break.
    EXPECT_EQ(liniaISeguent(linies, QStringLiteral("Dipòsits en caseta ventilada.")),
              (QStringList{"Dipòsits en caseta ventilada.", "Es lliura el certificat de la prova."}));
}

// The row is changed by SQL after the save, so what prints must come from the database and not
// from the globals SetUp filled. The flags hold -1 for ticked and 0 for unticked.
TEST_F(PlantillesPetrolisFrigo, PetroleumCertificateTicksFollowTheFlags)
{
    // The flags the filled project leaves unticked, ticked, and the reverse.
    exec({"UPDATE Petroleos SET DestA = 0, DestB = -1, DobleParet = 0, CertFabricant = -1, Fossa = -1, "
          "Aeri = 0, CertiB = 0, Via = 'C' WHERE IdProyecto = 12"});
    // DobleParet is one column behind two boxes: at 0, No is ticked and Sí is empty, the reverse
    // of the sheet checked before. The street code C prints through Vias as "Carrer".
    conte(renderizar("frmRptPetrolis", 12, 0),
          {kBuitText + " a) instal·lacions industrials fixes", kMarcatText + " b) recipients mòbils per a ús industrial",
           "Dipòsit de doble paret " + kMarcatText + " No " + kBuitText + " Sí",
           kMarcatText + " Dipòsit amb certificat del fabricant", kBuitText + " aeri", kMarcatText + " fossa",
           kBuitText + " b) La carpeta de baixa tensió", "Carrer de la Generalitat"});
}

// Control characters stored before the boxes left them out print as nothing:
// the words around them join as typed, with no empty box in their place; a tab
// and the observations' line break still print.
TEST_F(PlantillesPetrolisFrigo, PetroleumCertificateLeavesOutStoredControlCharacters)
{
    const struct
    {
        const char* nom;
        // Three characters from the first control range and its end, and two from the range that
        // starts at 0x80.
        char16_t control;
    } casos[] = {{"SOH", 0x0001}, {"ESC", 0x001b}, {"DEL", 0x007f}, {"NEL", 0x0085}, {"CSI", 0x009b}};
    // The five cases use numbers 40 to 44, clear of the projects SetUp saved.
    qint16 numero = 40;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        // Filled afresh for each case, so that the previous control character is gone before the
        // next one is put in.
        omplirProyectoPetroleos();
        // The character splits a word on purpose: "Gene" and "ralitat" must print as
        // "Generalitat", so a blank put in its place would fail too.
        gTitular.Direccion = QStringLiteral("de la Gene") + QChar(c.control) + QStringLiteral("ralitat");
        // The tab and the line break are control characters as well but have to survive, while the
        // one under test, in the second line, must not.
        gPetroleos.Observs = QStringLiteral("Dip\u00f2sits\tnous.\r\nEs lliura") + QChar(c.control) +
                             QStringLiteral(" el certificat.");
        ASSERT_TRUE(guardarPetroleos(gConexion, numero));
        QStringList linies;
        const QString t = renderizar("frmRptPetrolis", numero, 0, &linies);
        ++numero;
        EXPECT_TRUE(t.contains(QStringLiteral("Avinguda de la Generalitat"))) << t.toStdString();
        // U+25A1 is the empty square. Its absence and that of the character itself are checked
        // apart, because replacing the character would pass the second check alone.
        EXPECT_FALSE(t.contains(QChar(0x25a1))) << t.toStdString();
        EXPECT_FALSE(t.contains(QChar(c.control))) << t.toStdString();
        // The search uses the word after the tab, since the blanks a tab turns into on the page
        // are not fixed. Simplifying both lines then makes them comparable with the plain text.
        QStringList observacions = liniaISeguent(linies, QStringLiteral("nous."));
        for (QString& l : observacions)
            l = l.simplified();
        EXPECT_EQ(observacions,
                  (QStringList{QStringLiteral("Dip\u00f2sits nous."), QStringLiteral("Es lliura el certificat.")}));
    }
}

// Values and ticks are checked first in any order, then the pressure grid row by row.
TEST_F(PlantillesPetrolisFrigo, RefrigerationFirstSheetWithThreeSystems)
{
    const QString t = renderizar("frmRptFrigo1", 31, 0);
    conte(t, {"CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA", "25/09/2024",
              // titular and installation
              "Fruites del Segrià, SA", "A25123456", "Ronda", "de l'Estació", "27", "Polígon El Segre", "25111",
              "Raimat", "Lleida",
              // company and technician
              "Fred Industrial de Ponent, SL", "B25987654", "Marta Roig Solé", "47891234M",
              // the declaration and its four tests
              "d'acord amb la ITC IF-09",
              kMarcatText + " Prova d'estanquitat dels elements dels equips frigorífics (pressions en bar)",
              kMarcatText + " Comprovació del correcte funcionament dels detectors de fuites.",
              kBuitText + " Comprovació del correcte funcionament de les vàlvules equilibradores",
              kMarcatText + " Comprovació del correcte funcionament de les vàlvules de seguretat",
              "Sistema frigorífic 1", "Sistema frigorífic 3", "S. d'alta pressió", "S. de baixa pressió",
              "18,5"});
    // Each grid row: high and low side of SF1, SF2, SF3, in that order.
    const int files[][2] = {{1, 4}, {2, 5}, {3, 6}, {7, 10}, {8, 11}, {9, 12}};
    // Each pair holds the field of the high side and that of the low side, three apart. Row {1, 4}
    // must read Camp1 and Camp4 of SF1, then the same of SF2 and of SF3: six values in one run.
    for (const auto& f : files) {
        QStringList fila;
        for (int k = 0; k < 3; ++k)
            fila << pressioFrigo(k, f[0]) << pressioFrigo(k, f[1]);
        // Joined with single blanks, a row matches only when its six cells are neighbours in the
        // text. An empty or swapped cell breaks it.
        EXPECT_TRUE(t.contains(fila.join(QLatin1Char(' '))))
            << "row Camp" << f[0] << "/Camp" << f[1] << ": " << fila.join(QLatin1Char(' ')).toStdString() << "\n"
            << t.toStdString();
    }
}

// Uses project 33. Twelve pressures must be there and the 24 of the two systems it lacks must not.
TEST_F(PlantillesPetrolisFrigo, RefrigerationWithOneSystemLeavesTheOtherCellsEmpty)
{
    // Words, since a pressure of SF2 or SF3 such as "16" may stand inside another value.
    const QString t = renderizar("frmRptFrigo1", 33, 0);
    // The words are compared whole. This needs the test pressures to differ between systems, as a
    // value shared by SF1 and SF2 would be both required and forbidden.
    const QStringList paraules = t.split(QLatin1Char(' '));
    for (int c = 1; c <= 12; ++c) {
        EXPECT_TRUE(paraules.contains(pressioFrigo(0, c))) << "SF1 Camp" << c;
        for (int k = 1; k < 3; ++k)
            EXPECT_FALSE(paraules.contains(pressioFrigo(k, c))) << "SF" << k + 1 << " Camp" << c;
    }
}

// The usage manual is marked as delivered and the register book is not, so one sheet shows both
// states of a box.
TEST_F(PlantillesPetrolisFrigo, RefrigerationSecondSheet)
{
    QStringList linies;
    conte(renderizar("frmRptFrigo2", 31, 0, &linies),
          {"5. DOCUMENTACIÓ COMPLEMENTÀRIA", "Fruites del Segrià, SA",
           kMarcatText + " Ha estat lliurat a la persona usuària el Manual d'instruccions",
           kBuitText + " Ha estat lliurat a la persona usuària el Llibre registre", "ITC IF-10",
           "Raimat, 25 de setembre de 2024", "Marta Roig Solé", "47891234M", "Fred Industrial de Ponent, SL"});
    // The start of the first observation finds its line; the comparison then covers that whole
    // line and the next.
    EXPECT_EQ(liniaISeguent(linies, QStringLiteral("Instal·lació amb R-449A")),
              (QStringList{"Instal·lació amb R-449A, càrrega total 85 kg.",
                           "El llibre registre queda pendent de diligenciar."}));
}

// Two ways of having no certificate: number 99 was never saved, and 31 keeps rows only in the
// systems table. Those rows alone must not be enough to give a document.
TEST_F(PlantillesPetrolisFrigo, NumberWithoutACertificateRowGivesNoDocument)
{
    // Project 31 keeps its system rows but loses its Frigo row.
    exec({"DELETE FROM Frigo WHERE IdProyecto = 31"});
    const struct
    {
        const char* ventana;
        qint16 numero;
    } casos[] = {{"frmRptPetrolis", 99}, {"frmRptFrigo1", 99}, {"frmRptFrigo2", 99},
                 {"frmRptFrigo1", 31},   {"frmRptFrigo2", 31}};
    for (const auto& c : casos) {
        // A new scope for each case, so the error read below was raised by this load and not by an
        // earlier one.
        ErrorScope scope;
        // The window's description is dereferenced at once, so each name in the table must be one
        // that ventanaInforme knows. The load must return null and also leave SinDatos as the
        // reason.
        EXPECT_EQ(CargarDocumento(*ventanaInforme(QString::fromLatin1(c.ventana)), c.numero, 0, entorno()), nullptr)
            << c.ventana << " " << c.numero;
        EXPECT_EQ(scope.failure().number, errInforme::SinDatos) << c.ventana << " " << c.numero;
    }
}

// Each window is paired with a project that has its kind of certificate, because the query's
// columns are compared with the template's fields. The list returned names the fields left without
// one.
TEST_F(PlantillesPetrolisFrigo, EveryFieldIsAColumnOfTheQuery)
{
    const struct
    {
        const char* ventana;
        qint16 numero;
    } casos[] = {{"frmRptPetrolis", 12}, {"frmRptFrigo1", 31}, {"frmRptFrigo2", 31}};
    for (const auto& c : casos)
        EXPECT_EQ(camposSinColumna(c.ventana, c.numero, 0), QStringList()) << c.ventana;
}

} // namespace
