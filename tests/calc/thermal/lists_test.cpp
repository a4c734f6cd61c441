// The window's fixed lists against their literals: every glass, wall, partition,
// slab, floor and activity text in order, the factor of each glass type, the
// air-quality captions and rates; and a text's position giving the material and
// activity numbers the lookups use.
#include "tests/calc/thermal/GeneradorsFixture.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;

// Checks the choice lists of the window and what picking one of their texts sets off. The literals
// here are the expected side: the tests compare them with the model's lists, or pick each text
// through the fixture's steps and read the field that reacts. Position ties the data together,
// since the glass and factor lists run in parallel, and so do the transmission texts and their
// list names. The last test seeds its own rows before it picks anything, because its results come
// from the database.
const QStringList kVidresSolars{"Vidre ordinari simple",
                                "Vidre de 6mm",
                                "Vidre absorbent 40-48%",
                                "Vidre absorbent 48-56%",
                                "Vidre absorbent 56-70%",
                                "Vidre doble ordinari",
                                "Vidre triple",
                                "Vidre color àmbar",
                                "Vidre color vermell fosc",
                                "Vidre color blau fosc",
                                "Vidre color verd fosc",
                                "Vidre color verd gris",
                                "Vidre color opalescent clar",
                                "Vidre color opalescent fosc"};
// Runs parallel to kVidresSolars, so a glass added or moved there needs the same change here:
// index 5, "Vidre doble ordinari", has "0,90". The factors all differ, so one shifted by a place
// cannot pass unnoticed.
const QStringList kFactors{"1",    "0,94", "0,80", "0,73", "0,62", "0,90", "0,83",
                           "0,70", "0,56", "0,60", "0,32", "0,46", "0,43", "0,37"};

// The transmission page's lists, in the order of its rows (Ganancias.Tipo 1 to 5).
const QStringList kOpcionsTransmissio[] = {
    {"Vidres simples (sombra)", "Vidres dobles (sombra) amb càmara d'aire",
     "Vidre horitzontal (simple - sombra)", "Vidre horitzontal (doble - sombra)"},
    {"Paret de mamposteria e=0,45 exterior", "Paret de mamposteria e=0,30 exterior",
     "Paret de mamposteria e=0,15 exterior", "Paret de mamposteria e=0,30 interior",
     "Paret de mamposteria e=0,15 exterior o espessor menor"},
    {"Tabic divisori armat,doble espessor,cares de fusta i espai aire", "Totxo de vidre (sombra)"},
    {"Sostre de llosa comú", "Sostre de llosa comú amb celobert aplicat",
     "Sostre de llosa comú amb celobert suspès", "Sostre de llosa comú amb celobert suspès aïllat 25mm",
     "Sostre de llosa comú amb contrapis i rajoles",
     "Sostre de llosa amb contrapis, rajoles i celobert aplicat",
     "Sostre de llosa amb contrapis, rajoles i celobert aplicat aïllat 25mm",
     "Sostre de llosa amb contrapis, rajoles i celobert suspès",
     "Sostre de llosa amb contrapis, rajoles i celobert suspès aïllat 25mm",
     "Sostre de teules sobre fusta o formigó i celobert suspès",
     "Sostre de teules sobre fusta o formigó i celobert suspès aïllat 25mm",
     "Sostre de xapa amb celobert suspès", "Sostre de xapa amb celobert suspès aïllat 25mm",
     "Sostre de xapa amb celobert suspès aïllat 50mm"},
    {"Terra o sostre a local no acondicionat amb celobert aplicat",
     "Terra o sostre a local no acondicionat amb celobert suspès", "Terra sobre terra"},
};
// Entry f names the list that holds kOpcionsTransmissio[f]. The same f is the row in txtTRGu, and
// f + 1 is the Tipo in Ganancias.
const char* const kLlistesTransmissio[] = {"cboTVidre", "cboTParet", "cboTTabic", "cboTForjat", "cboTTerra"};

// The order carries meaning: index + 1 is the Actividad looked up in CalorEmitido, so "Treball
// sedentari" at index 5 is activity 6.
const QStringList kActivitats{
    "Sentat en repòs",         "Sentat treball lleuger", "Oficinista amb activitat moderada",
    "Persona de peu",          "Persona que passeja",    "Treball sedentari",
    "Treball lleuger taller",  "Persona que camina",     "Persona que balla",
    "Persona en treball penós"};

class Lists : public GeneradorsFixture
{
};

TEST_F(Lists, EveryListHoldsItsTextsInOrder)
{
    // The elements of a control array have consecutive ids, so the first id plus i reaches element
    // i.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(model().items(cboRSTVidre + i), kVidresSolars) << "cboRSTVidre(" << i << ")";
    for (int f = 0; f < 5; ++f)
        EXPECT_EQ(model().items(id(kLlistesTransmissio[f])), kOpcionsTransmissio[f]) << kLlistesTransmissio[f];
    // The sensible page (cboCIPer) and the latent page (cboCLPer) must offer the same texts in the
    // same order, because both turn a position into the same activity number.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model().items(cboCIPer + i), kActivitats) << "cboCIPer(" << i << ")";
        EXPECT_EQ(model().items(cboCLPer + i), kActivitats) << "cboCLPer(" << i << ")";
    }
    EXPECT_EQ(model().items(cboIDA), QStringList({"IDA 1", "IDA 2", "IDA 3", "IDA 4"}));
}

TEST_F(Lists, EachGlassTypeWritesItsFactorOnItsRow)
{
    // All the picks run on one model, 14 on each of 7 rows. A factor left over from the pick
    // before fails, as when "Vidre triple" has to replace "0,90" with "0,83".
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < kVidresSolars.size(); ++k) {
            fes({Pas::Tria, "cboRSTVidre", i, kVidresSolars[k]});
            EXPECT_EQ(text("txtRSFactorF", i), kFactors[k])
                << "row " << i << ": " << kVidresSolars[k].toStdString();
        }
}

TEST_F(Lists, EachAirQualityClassShowsItsCaptionAndRate)
{
    const struct
    {
        const char* classe;
        // Compared to the letter. Adjacent literals join into one string, so the space that ends a
        // piece belongs to the caption.
        QString caption;
        const char* caudal;
    } casos[] = {
        {"IDA 1", "(aire d'òptima qualitat): hospitals, clíniques, laboratoris i guarderies", "72"},
        {"IDA 2",
         "(aire de bona qualitat): oficines, residencies (locals comuns d'hotels i similars, residencies "
         "d'avis "
         "y d'estudiants), sales de lectura, museus, sales de tribunals, aules d'ensenyament i assimilables "
         "y "
         "piscines",
         "45"},
        {"IDA 3",
         "(aire de qualitat mitja): edificis comercials, cines, teatres, salons d'actes, habitacions "
         "d'hotels i "
         "similars, restaurants, cafeteries, bars, sales de festa, gimnassos, locals per a l'esport (excepte "
         "piscines) i sales d'ordinadors",
         "28,8"},
        {"IDA 4", "(aire de qualitat baixa)", "18"},
    };
    // The classes follow one another on the same model, so each pick has to replace both the
    // caption and the rate of the class before.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        fes({Pas::Tria, "cboIDA", -1, c.classe});
        EXPECT_EQ(text("lblIDA"), c.caption);
        EXPECT_EQ(text("txtM3HPers"), c.caudal);
    }
}

// Material k of kind t gains 100 t + k and activity k gives off 100 + k sensible
// and 200 + k latent, so each value shows which number a text looked up.
TEST_F(Lists, ATextsPositionIsItsMaterialAndActivityNumber)
{
    QStringList files;
    // Ids count from 1 and the C++ arrays from 0, hence t - 1. No list has more than 14 texts, so
    // k stays below 100 and each sum is unique: 414 can only be kind 4, material 14.
    for (int t = 1; t <= 5; ++t)
        for (int k = 1; k <= kOpcionsTransmissio[t - 1].size(); ++k)
            files << QStringLiteral(
                         "INSERT INTO Ganancias (Tipo, IdMaterial, DTE, Ganancia) VALUES (%1, %2, 10, %3)")
                         .arg(t)
                         .arg(k)
                         .arg(100 * t + k);
    for (int k = 1; k <= kActivitats.size(); ++k)
        files << QStringLiteral("INSERT INTO CalorEmitido (Actividad, TempInterior, CSensible, CLatente) "
                                "VALUES (%1, 21, %2, %3)")
                     .arg(k)
                     .arg(100 + k)
                     .arg(200 + k);
    // The rows must be in place before the picks, since each result is read straight after its
    // pick.
    sembra(files);
    // Interior 21, exterior 31: a difference of 10, in the shade.
    fes({{Pas::Opcio, "optHivern", -1, {}},
         {Pas::Tria, "cboTInterior", -1, "21"},
         {Pas::Escriu, "cboTExterior", -1, "31"},
         {Pas::Opcio, "optRTOmbraS", -1, {}}});
    // Here f counts from 0 and Tipo from 1: the second text of cboTTabic (f = 2, k = 2) must show
    // 302.
    for (int f = 0; f < 5; ++f)
        for (int k = 1; k <= kOpcionsTransmissio[f].size(); ++k) {
            fes({Pas::Tria, kLlistesTransmissio[f], -1, kOpcionsTransmissio[f][k - 1]});
            EXPECT_EQ(text("txtTRGu", f), QString::number(100 * (f + 1) + k))
                << kOpcionsTransmissio[f][k - 1].toStdString();
        }
    for (int k = 1; k <= kActivitats.size(); ++k) {
        // The two pages are driven on different groups, 1 and 2. A pick in cboCIPer can also set
        // the latent page's group, so a separate group shows that cboCLPer does its own lookup.
        // Activity 6 gives 106 here and 206 there.
        fes({Pas::Tria, "cboCIPer", 1, kActivitats[k - 1]});
        EXPECT_EQ(text("txtCICalor", 1), QString::number(100 + k)) << kActivitats[k - 1].toStdString();
        fes({Pas::Tria, "cboCLPer", 2, kActivitats[k - 1]});
        EXPECT_EQ(text("txtCLCalor", 2), QString::number(200 + k)) << kActivitats[k - 1].toStdString();
    }
}

} // namespace
} // namespace vorlu::test
