/*
 * Checks the printed text of the six maintenance windows, four certificate sheets and two contract
 * sheets, against the data of a saved project. Each test renders a window by name and project
 * number through the fixture, gets the PDF's text back, and looks in it for values, tick boxes or
 * a whole ordered list. The project's data travels through globals: omplirProyectoMante fills
 * them, a test may change them, and guardarMante stores them under a number, so changes must come
 * between those two calls. Where order matters, primerNoTrobat compares word by word.
 */
#include <gtest/gtest.h>
#include <QRegularExpression>

#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TextosMante.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/db/Connection.h"
#include "reports/Informe.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoMante.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Unicode's ballot box with X and its empty ballot box. The sheets print ticks as text, so the
// state of a box can be read from the character in front of its caption.
constexpr QChar kMarcat(0x2612);
constexpr QChar kBuit(0x2610);

// Where each piece's words stand, in order, in the text: every word of a piece
// after the words of the pieces before it. The first piece not found, or -1.
int primerNoTrobat(const QString& text, const QStringList& peces)
{
    // Both sides are reduced to words parted by single blanks, so it does not matter where the
    // layout broke a line. Words must match whole: "IT" is not found inside "ITE".
    const QStringList paraules = text.simplified().split(QLatin1Char(' '));
    qsizetype pos = 0;
    for (int i = 0; i < peces.size(); ++i) {
        qsizetype inici = -1;
        // The words of a piece must come in order but need not touch. With the text "a x b c" and
        // the pieces "a b" and "x c", the first piece takes words 0 and 2, the search goes back to
        // word 1, and the second takes words 1 and 3, giving -1. An empty piece splits into one
        // empty word, which a text with words does not hold, so it counts as not found.
        for (const QString& p : peces[i].simplified().split(QLatin1Char(' '))) {
            const qsizetype trobat = paraules.indexOf(p, pos);
            if (trobat < 0)
                return i;
            if (inici < 0)
                inici = trobat;
            // Moving past the word just used means that a word repeated in a piece needs as many
            // occurrences in the text.
            pos = trobat + 1;
        }
        // The next piece may start among this one's words (a caption that wraps
        // around its result in the text), but never before it.
        pos = inici + 1;
    }
    return -1;
}

} // namespace

// The maintenance certificate and contract templates of the program, each
// rendered from a certificate saved through the maintenance store.
class PlantillesMante : public InformesTest
{
protected:
    // Client 7 is inserted before the project that links to it is filled and saved as number 21.
    // Its mobile, 699112233, is what the contract tests look for. A failed save is fatal here, so
    // the test body does not run on missing data.
    void SetUp() override
    {
        InformesTest::SetUp();
        copiarPlantillas();
        exec({"INSERT INTO Vias (Id, Nombre) VALUES ('C', 'Carrer')",
              "INSERT INTO Vias (Id, Nombre) VALUES ('RBLA', 'Rambla')",
              "INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (7, 'Comunitat de Propietaris "
              "Rambla Nova 40', 'H43123456', '699112233')"});
        omplirProyectoMante(7);
        ASSERT_TRUE(guardarMante(gConexion, 21));
    }
};

// The first loop asks only that each value stands somewhere on the sheet. Table rows and tick
// boxes need the stricter checks below it, where neighbours count.
TEST_F(PlantillesMante, FirstSheetTitularCompanyAndEquipment)
{
    const QString t = renderizar("frmRptMante", 21, 0);
    for (const char* v :
         {"CERTIFICAT DE MANTENIMENT", "Full 1 de 4", "Comunitat de Propietaris Rambla Nova 40", "H43123456",
          "Rambla", "Nova", "Baixos", "43004", "Tarragona", "977231234", "administracio@ramblanova40.cat",
          "RITE-43/0815", "Manteniments Tèrmics del Camp, SL", "B43987654", "Polígon Francolí, parcel·la 12",
          "43206", "Reus", "977754321", "000067890", "tecnic@mtcamp.cat", "Calefacció, climatització i ACS",
          "2011", "138,1", "246,9", "35,0", "50,4",
          // the page's notes, one per line joined
          "(1) Si hi ha energia solar, potència de l'equip de recolzament",
          "(4) Identificació i càrrega en kg",
          "(6) En instal·lacions de P >= 5000 kW en calor o P >= 1000 kW en fred, i en instal·lacions "
          "d'energia solar de P > 400 kW, ha de certificar el tècnic titular competent director de "
          "manteniment."})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v << "\n" << t.toStdString();
    // Equipment rows, cell by cell, each value whole in the order drawn (blanks
    // aside: a value wraps in its cell where the layout ends its line).
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    // Reads page 1 again from the PDF that renderizar left in the folder, whose name joins window,
    // number and the last argument. All white space goes, from this text and from the expected
    // rows.
    const QString dibujado =
        textoPDF(carpetaPDF() + QStringLiteral("/frmRptMante_21_0.pdf"), 1, true).remove(blancos);
    // Without blanks the first row is sought as "21BombadecalorDaikinEWYT-B08582,376,9..." in one
    // run. A missing, swapped or foreign value breaks the run, while a value wrapped inside its
    // cell does not.
    for (const char* fila :
         {"2 1 Bomba de calor Daikin EWYT-B 085 82,3 76,9 Electricitat R-32 / 12,6 kg",
          "3 Unitat autònoma partida Mitsubishi PUZ-ZM100 11,2 10,0 Electricitat R-32 / 2,8 kg"})
        EXPECT_TRUE(dibujado.contains(QString::fromUtf8(fila).remove(blancos))) << fila << "\n"
                                                                                << dibujado.toStdString();
    // Ticks as stored: objects, cards and who certifies.
    const QString marques[] = {
        QString(kMarcat) + QStringLiteral(" Climatització"),
        QString(kMarcat) + QStringLiteral(" Calefacció"),
        QString(kBuit) + QStringLiteral(" Refrigeració"),
        QString(kMarcat) + QStringLiteral(" ACS"),
        QString(kMarcat) + QStringLiteral(" Instal·lador-mantenidor de l'empresa instal·ladora-mantenidora a "
                                          "dalt indicada, amb carnet"),
        QString(kMarcat) + QStringLiteral(" ITE"),
        QString(kBuit) + QStringLiteral(" IMCA"),
        QString(kMarcat) + QStringLiteral(" IMCL"),
        QString(kBuit) + QStringLiteral(" Tècnic titulat competent, director de manteniment de"),
        QString(kMarcat) + QStringLiteral(" l'empresa instal·ladora-mantenidora a dalt indicada"),
        QString(kBuit) + QStringLiteral(" l'empresa titular de la instal·lació"),
    };
    // Box, blank and caption are sought as one string, so a tick that belongs to another caption
    // cannot satisfy the check.
    for (const QString& m : marques)
        EXPECT_TRUE(t.contains(m)) << m.toStdString() << "\n" << t.toStdString();
}

// Statements a) to g) are checked twice: each box must touch its letter, and all boxes and
// statements must follow one another down the sheet.
TEST_F(PlantillesMante, SecondSheetCertificationsObservationsAndSigners)
{
    const QString t = renderizar("frmRptMante2", 21, 0);
    for (const char* v : {"7. CERTIFICACIONS", "Full 2 de 4", "Comunitat de Propietaris Rambla Nova 40",
                          "Manteniments Tèrmics del Camp, SL",
                          "Es recomana substituir el vas d'expansió del circuit solar a la propera revisió.",
                          "El titular disposa del Manual d'ús i manteniment.", "Marta Ferré Rovira",
                          "39876543T", "IMCL-43/1234", "B43987654", "Reus, 14 de març de 2024",
                          "NOTA: cal marcar els apartats a), b), d) i g) en tots els casos.",
                          "(9) Per a instal·lacions de potència útil nominal > 70 kW"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v << "\n" << t.toStdString();
    // a), b), d), e) and g) ticked, c) and f) not, each before its statement.
    struct Cas
    {
        const char* lletra;
        bool marcada;
        // Only the opening words of the statement, enough to tell it from the others: e) and f)
        // part ways after "avaluació periòdica".
        const char* inici;
    };
    const Cas casos[] = {
        {"a)", true, "Que la instal·lació referida ha estat mantinguda"},
        {"b)", true, "Que es disposa dels resultats de les operacions"},
        {"c)", false, "Que es disposa dels resums dels consums anyals"},
        {"d)", true, "Que en la etiqueta adhesiva normalitzada"},
        {"e)", true, "Que s'ha realitzat la avaluació periòdica del rendiment"},
        {"f)", false, "Que s'ha realitzat la avaluació periòdica de instal·lacions d'energia solar"},
        {"g)", true, "Que s'ha efectuat al titular les recomanacions"},
    };
    QStringList ordre;
    for (const Cas& c : casos) {
        // Gives for instance the ticked box followed by " a)". This exact check is needed beside
        // the ordered one, because primerNoTrobat lets other words stand between a box and its
        // letter.
        const QString casella =
            QString(c.marcada ? kMarcat : kBuit) + QLatin1Char(' ') + QLatin1String(c.lletra);
        EXPECT_TRUE(t.contains(casella)) << casella.toStdString() << "\n" << t.toStdString();
        ordre << casella << QString::fromUtf8(c.inici);
    }
    // The list alternates box and statement, fourteen pieces in all, so a statement printed before
    // its own box or out of turn is reported with the full text.
    EXPECT_EQ(primerNoTrobat(t, ordre), -1) << t.toStdString();
}

// The expected sequence is built from liniesPreventiu and resultatPreventiu, then sought in the
// sheet as one ordered list.
TEST_F(PlantillesMante, PreventiveProgrammeNamesEveryOperationAndResultInOrder)
{
    const QString t = renderizar("frmRptMante3", 21, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("Full 3 de 4")));
    EXPECT_TRUE(t.contains(QStringLiteral("Núm. de certificat 21")));
    // Each line with its further lines, then its result.
    QStringList ordre;
    int operacions = 0;
    // The result box of the line being gathered, or -1 when none waits.
    int caixa = -1;
    // Adds the waiting result after its line. It is put off until the next line starts, because
    // continuation lines still belong before it: line A with box 4, continuation B and line C give
    // "A B", result 4, "C".
    auto tancar = [&] {
        if (caixa >= 0)
            ordre << resultatPreventiu(caixa);
        caixa = -1;
    };
    for (const LiniaPreventiu& l : liniesPreventiu()) {
        const QString text = QString::fromUtf8(l.text);
        if (l.tipus == LiniaPreventiu::Continuacio) {
            // Continuations join the piece before them, so the list must not begin with one:
            // last() needs an element.
            ordre.last() += QLatin1Char(' ') + text;
            continue;
        }
        tancar();
        ordre << text;
        caixa = l.caixa;
        // Counts lines that open with a number, a full stop and a blank, such as "12. ". Headings
        // and unnumbered lines are checked for order but not counted.
        if (QRegularExpression(QStringLiteral("^\\s*\\d+\\. ")).match(text).hasMatch())
            ++operacions;
    }
    // The last line has no successor to close it, so its result is added here.
    tancar();
    // The expected pieces come from the program's own list, so a line dropped from that list would
    // go unnoticed in the comparison. The fixed count catches it.
    ASSERT_EQ(operacions, 38);
    const int falta = primerNoTrobat(t, ordre);
    // When nothing is missing falta is -1, and value(-1) gives an empty string instead of reading
    // outside the list.
    EXPECT_EQ(falta, -1) << "missing or out of order: " << ordre.value(falta).toStdString() << "\n"
                         << t.toStdString();
    // The 50 results, each once.
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(t.count(resultatPreventiu(k)), 1) << k;
}

TEST_F(PlantillesMante, EnergyManagementNamesEveryResultInItsSection)
{
    const QString t = renderizar("frmRptMante4", 21, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("Full 4 de 4")));
    QStringList ordre{kTitolRendiment};
    // The section of the previous entry. Starting at Assessorament means that entries of that
    // section at the head of the list add no title; a title joins the sequence only where the
    // section changes.
    SeccioGestio seccio = SeccioGestio::Assessorament;
    for (const ResultatGestio& r : resultatsGestio()) {
        // The assignment inside the call moves seccio on and passes the new section to the title
        // function in one step.
        if (r.seccio != seccio)
            ordre << titolSeccioGestio(seccio = r.seccio);
        // The second line may be null and then counts as empty. The blank left at the end does no
        // harm, since primerNoTrobat simplifies each piece.
        ordre << QString::fromUtf8(r.linia1) + QLatin1Char(' ') + QString::fromUtf8(r.linia2 ? r.linia2 : "");
        ordre << resultatGestio(r.element);
    }
    // Guards the list itself, as the expected sequence is made from it.
    ASSERT_EQ(resultatsGestio().size(), 24);
    const int falta = primerNoTrobat(t, ordre);
    EXPECT_EQ(falta, -1) << "missing or out of order: " << ordre.value(falta).toStdString() << "\n"
                         << t.toStdString();
    // The notes are compared as continuous text, so their own line breaks are first turned into
    // single blanks.
    for (const QString& nota : {kNotesGestio1, kNotesGestio2, kNotesGestio3})
        EXPECT_TRUE(t.contains(nota.simplified())) << nota.toStdString();
}

// The mobile comes from the Clientes row, so finding it beside the certificate's values shows that
// the contract brings both together.
TEST_F(PlantillesMante, ContractParticularConditions)
{
    esperar("frmRptManteniment", 21, 0,
            {"CONDICIONS PARTICULARS", "Comunitat de Propietaris Rambla Nova 40", "H43123456", "Rambla",
             "Tarragona", "977231234", "699112233", "administracio@ramblanova40.cat",
             "Manteniments Tèrmics del Camp, SL", "B43987654", "000067890", "Marta Ferré Rovira", "138,1",
             "Reus, 14 de març de 2024", "Segell i signatura"});
}

// Clients 8 and 9 both have an empty number. Matching the titular by number would hit both, so the
// contract must follow the linked client and show the mobile of 9 alone.
TEST_F(PlantillesMante, ContractOfATitularWithoutIdentityNumberIsOne)
{
    // Two clients without a number; the certificate's titular (also without one)
    // is the second of them.
    exec({"INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (8, 'Joan Vidal', '', '611000008')",
          "INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (9, 'Anna Vidal', '', '622000009')"});
    // Name and number are changed after the fill and before the save, otherwise the fill would
    // overwrite them or the store would miss them.
    omplirProyectoMante(9);
    gTitular.Cliente = QStringLiteral("Anna Vidal");
    gTitular.Dni.clear();
    ASSERT_TRUE(guardarMante(gConexion, 22));
    // renderizar checks one sheet per template page: one contract.
    const QString t = renderizar("frmRptManteniment", 22, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("622000009"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("611000008")));
    EXPECT_FALSE(t.contains(QStringLiteral("Joan Vidal")));

    // No client linked: the contract all the same, the client's box empty.
    omplirProyectoMante(0);
    // The fill has put the first titular's data back, so the number is emptied again: with it,
    // client 7 could still be found by number. None of the three mobiles may then appear.
    gTitular.Dni.clear();
    ASSERT_TRUE(guardarMante(gConexion, 23));
    const QString sense = renderizar("frmRptManteniment", 23, 0);
    EXPECT_TRUE(sense.contains(QStringLiteral("Comunitat de Propietaris Rambla Nova 40")));
    for (const char* movil : {"611000008", "622000009", "699112233"})
        EXPECT_FALSE(sense.contains(QLatin1String(movil))) << movil;
}

// No project 999 is saved, yet the general conditions must still render, unlike a sheet that
// depends on a certificate row.
TEST_F(PlantillesMante, GeneralConditionsForANumberWithoutCertificate)
{
    const QString t = renderizar("frmRptManteniment2", 999, 0);
    for (const char* v :
         {"CONDICIONS GENERALS", "1. OBJECTE", "Reial decret 1027/2007", "IT 3",
          "2. OBLIGACIONS DEL TITULAR (article 25 del RITE)",
          "3. OBLIGACIONS DE L'EMPRESA MANTENIDORA (article 26 del RITE)", "4. DURADA I RENOVACIÓ", "5. PREU",
          "6. VISITES", "El titular", "L'empresa mantenidora"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v << "\n" << t.toStdString();
    // The same for every project: nothing of project 21 shows.
    EXPECT_FALSE(t.contains(QStringLiteral("999")));
    EXPECT_FALSE(t.contains(QStringLiteral("Rambla Nova")));
}

// camposSinColumna must return an empty list for each window, so a template field whose name
// matches nothing is named in the failure.
TEST_F(PlantillesMante, EveryFieldIsAColumnOrAValueOfTheWindow)
{
    for (const char* nom : {"frmRptMante", "frmRptMante2", "frmRptMante3", "frmRptMante4",
                            "frmRptManteniment", "frmRptManteniment2"})
        EXPECT_EQ(camposSinColumna(nom, 21, 0), QStringList()) << nom;
}
