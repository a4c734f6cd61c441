/*
 * Exercises the page 2 logic without a window, on plain records and maps of control names.
 * LlegirPagina2 builds a Pagina2 from a ProyectoITE and a DatosProyecto, and EscriurePagina2
 * writes one back; the tests go through both directions, then through the number boxes, the
 * tick-box pairs, the certificate kind and the row move for the earlier format. Flags are stored
 * as 0 or -1. A refused number does not come back as a return code: it is observed through an
 * ErrorScope opened before the call.
 */
#include "ite/wizard/Pagina2.h"
#include "ite/wizard/PuntSol.h"

#include "core/CertificateTypes.h"
#include "platform/error/ErrorScope.h"

#include <functional>
#include <gtest/gtest.h>
#include <QSet>

namespace vorlu {
namespace {

// A record with something in every member the page stands for, none at a default.
void omplir(ProyectoITE& ite, DatosProyecto& proyecto)
{
    // -1 is the stored form of a ticked box. Starting from -1 lets a test tell a member that was
    // written as 0 from one that the writer skipped.
    ite.Subclase1 = -1;
    ite.Eco = -1;
    ite.Legionelosi = -1;
    ite.GeneradorCaptador = -1;
    ite.Procediment = QStringLiteral("Mètode F-Chart");
    ite.Identificacio = QStringLiteral("Roca");
    ite.Model = QStringLiteral("R-24");
    ite.Calor = 24;
    ite.NombreCentrals = 2;
    ite.Identificacio6 = QStringLiteral("Daikin");
    ite.Fred = 7.1;
    ite.Refrigerant1 = 1.2;
    ite.TipusEnergiaCalor = QStringLiteral("Gas natural");
    // From here to Carrega the members have no control in the textos or caselles maps; they travel
    // in the page's complements. ObjClimatizacion below is a hidden member as well.
    ite.TxtFontsAltres = QStringLiteral("solar");
    ite.Nova = -1;
    ite.NombreIndividuals = 4;
    ite.Sub11 = -1;
    ite.NumIdentificacio = QStringLiteral("R32");
    ite.Carrega = 2.5;
    proyecto.ObjAcs = -1;
    proyecto.ObjClimatizacion = -1;
}

TEST(Pagina2Camps, EveryControlHasItsOwnNameAndMember)
{
    const QList<CampPagina2>& camps = campsPagina2();
    // Pins the size of the table. Of the 76 rows, the counts further down take 28 check boxes and
    // 25 number boxes, which leaves 23 others; adding or dropping a control means changing these
    // figures too.
    EXPECT_EQ(camps.size(), 76);
    QSet<QString> noms;
    for (int i = 0; i < camps.size(); ++i) {
        EXPECT_FALSE(noms.contains(camps[i].control)) << camps[i].control.toStdString();
        noms.insert(camps[i].control);
        for (int j = 0; j < i; ++j) {
            // The leading test on each member matters: two text rows both have an unset flag, and
            // without it those two unset values would compare equal and be reported as a shared
            // member. Comparing with the earlier rows alone covers each pair once.
            const bool mateix = (camps[i].flag && camps[i].flag == camps[j].flag) ||
                                (camps[i].flagProyecto && camps[i].flagProyecto == camps[j].flagProyecto) ||
                                (camps[i].text && camps[i].text == camps[j].text) ||
                                (camps[i].nombre && camps[i].nombre == camps[j].nombre);
            EXPECT_FALSE(mateix) << camps[i].control.toStdString() << " and "
                                 << camps[j].control.toStdString();
        }
    }
    int caselles = 0, nombres = 0;
    QSet<QString> nomsNumeros; // each number box has a name of its own for a refusal
    for (const CampPagina2& c : camps) {
        // The comparison yields 0 or 1, so adding it counts the rows of that kind.
        caselles += c.tipus == CampTipus::Casella;
        nombres += c.tipus == CampTipus::Nombre;
        if (c.tipus == CampTipus::Nombre)
            nomsNumeros.insert(c.nom);
        else
            EXPECT_TRUE(c.nom.isEmpty()) << c.control.toStdString();
    }
    EXPECT_EQ(caselles, 28);
    EXPECT_EQ(nombres, 25);
    // A set drops duplicates, so 25 names for 25 number boxes means that no two boxes share one.
    // The next check rules out a single unnamed box, which the size alone would let through.
    EXPECT_EQ(nomsNumeros.size(), 25);
    EXPECT_FALSE(nomsNumeros.contains(QString()));
}

// Controls against the members the page's table names, where a slip is easy:
// the numbered rows and the objects kept in gProyecto.
TEST(Pagina2Camps, ControlsShowTheirMembers)
{
    struct Cas
    {
        const char* control;
        // Sets one member on otherwise fresh records, so a wrong pairing shows up as an unchanged
        // control.
        std::function<void(ProyectoITE&, DatosProyecto&)> posar;
        const char* text; // nullptr: a check box, ticked
    };
    // Expected texts carry a decimal comma, as in 0.75 shown as "0,75". The numbers in the control
    // names are no guide to the members: chkAltres4 goes with FontAltres, chkAltres1 with
    // UtilAltres and chkAltres3 with Altres.
    const Cas casos[] = {
        {"txtCalor", [](ProyectoITE& i, DatosProyecto&) { i.Calor = 11; }, "11"},
        {"txtCalor5", [](ProyectoITE& i, DatosProyecto&) { i.Calor5 = 15; }, "15"},
        {"txtNombreCentrals", [](ProyectoITE& i, DatosProyecto&) { i.NombreCentrals = 1; }, "1"},
        {"txtNombreCentrals5", [](ProyectoITE& i, DatosProyecto&) { i.NombreCentrals5 = 5; }, "5"},
        {"txtIdentificacio6", [](ProyectoITE& i, DatosProyecto&) { i.Identificacio6 = "F1"; }, "F1"},
        {"txtModel10", [](ProyectoITE& i, DatosProyecto&) { i.Model10 = "M10"; }, "M10"},
        {"txtFred", [](ProyectoITE& i, DatosProyecto&) { i.Fred = 6; }, "6"},
        {"txtFred5", [](ProyectoITE& i, DatosProyecto&) { i.Fred5 = 10; }, "10"},
        {"txtNombreCentrals6", [](ProyectoITE& i, DatosProyecto&) { i.NombreCentrals6 = 6; }, "6"},
        {"txtNombreCentrals10", [](ProyectoITE& i, DatosProyecto&) { i.NombreCentrals10 = 10; }, "10"},
        {"txtRefrigerant1", [](ProyectoITE& i, DatosProyecto&) { i.Refrigerant1 = 0.75; }, "0,75"},
        {"txtRefrigerant5", [](ProyectoITE& i, DatosProyecto&) { i.Refrigerant5 = 5.5; }, "5,5"},
        {"txtTipusEnergiaFred", [](ProyectoITE& i, DatosProyecto&) { i.TipusEnergiaFred = "Elèctrica"; },
         "Elèctrica"},
        {"chkCalefaccion", [](ProyectoITE&, DatosProyecto& p) { p.ObjCalefaccion = -1; }, nullptr},
        {"chkRefrigeracion", [](ProyectoITE&, DatosProyecto& p) { p.ObjRefrigeracion = -1; }, nullptr},
        {"chkAcs", [](ProyectoITE&, DatosProyecto& p) { p.ObjAcs = -1; }, nullptr},
        {"chkElectricitat", [](ProyectoITE& i, DatosProyecto&) { i.FontElec = -1; }, nullptr},
        {"chkAltres4", [](ProyectoITE& i, DatosProyecto&) { i.FontAltres = -1; }, nullptr},
        {"chkAltres1", [](ProyectoITE& i, DatosProyecto&) { i.UtilAltres = -1; }, nullptr},
        {"chkAltres3", [](ProyectoITE& i, DatosProyecto&) { i.Altres = -1; }, nullptr},
        {"chkCentralitzada", [](ProyectoITE& i, DatosProyecto&) { i.TipusCentralizada = -1; }, nullptr},
        {"chkUnitatComp", [](ProyectoITE& i, DatosProyecto&) { i.UniAutoCompactada = -1; }, nullptr},
        {"chkGenCaptador", [](ProyectoITE& i, DatosProyecto&) { i.GeneradorCaptador = -1; }, nullptr},
    };
    for (const Cas& c : casos) {
        ProyectoITE ite;
        DatosProyecto proyecto;
        c.posar(ite, proyecto);
        const Pagina2 p = LlegirPagina2(ite, proyecto, tipus::ITE, false);
        const QString control = QString::fromLatin1(c.control);
        if (c.text) {
            EXPECT_EQ(p.textos.value(control), QString::fromUtf8(c.text)) << c.control;
        } else {
            EXPECT_TRUE(p.caselles.value(control)) << c.control;
            // Counting the ticked boxes catches a member that lights a second control by mistake.
            // No case touches Eco or Legionelosi, so chk5No and chkNoAfectada are ticked as well:
            // 1 + 2 = 3.
            int marcades = 0;
            for (bool m : p.caselles)
                marcades += m;
            // The other ticked ones are the derived "No" boxes.
            EXPECT_EQ(marcades, 3) << c.control;
        }
    }
}

TEST(Pagina2Load, NewCertificateShowsTheDefaults)
{
    // The defaults are not the same as reading an empty record. There a flag of 0 ticks the "No"
    // box of its pair; here both boxes of a pair start unticked, so no answer has been given yet.
    const Pagina2 p = DefectesPagina2();
    for (auto it = p.caselles.cbegin(); it != p.caselles.cend(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
    // The loop above would not notice a box that is absent from the map, so these two lines
    // confirm that the "No" boxes are there.
    EXPECT_TRUE(p.caselles.contains(QStringLiteral("chk5No")));
    EXPECT_TRUE(p.caselles.contains(QStringLiteral("chkNoAfectada")));
    for (auto it = p.textos.cbegin(); it != p.textos.cend(); ++it)
        EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString();
    EXPECT_FALSE(p.complements.chkSiNova);
    EXPECT_FALSE(p.complements.chkNoNova);
    EXPECT_EQ(p.complements.NombreIndividuals, 0);
    EXPECT_EQ(p.complements.Carrega, 0);
    // The default is a lone dot, not an empty text; MostrarPuntSol turns it into an empty box for
    // display.
    EXPECT_EQ(p.complements.txtNumIdentificacio, QStringLiteral("."));
    EXPECT_EQ(p.colorCalcul, kCalculSense);
}

TEST(Pagina2Load, DefaultsAcceptedUnchangedStoreTheDefaults)
{
    ProyectoITE ite;
    DatosProyecto proyecto;
    // Filled records first: a member that the writer forgets keeps its old value, for instance 24
    // in Calor instead of 0.
    omplir(ite, proyecto);
    ErrorScope scope;
    EscriurePagina2(DefectesPagina2(), ite, proyecto);
    // Empty number boxes are read as 0 without raising an error.
    EXPECT_FALSE(scope.pending());
    EXPECT_EQ(ite.Subclase1, 0);
    EXPECT_EQ(ite.Eco, 0);
    EXPECT_EQ(ite.Legionelosi, 0);
    EXPECT_EQ(ite.GeneradorCaptador, 0);
    EXPECT_EQ(proyecto.ObjAcs, 0);
    EXPECT_TRUE(ite.Procediment.isEmpty());
    EXPECT_TRUE(ite.Identificacio.isEmpty());
    EXPECT_TRUE(ite.TipusEnergiaCalor.isEmpty());
    EXPECT_EQ(ite.Calor, 0);
    EXPECT_EQ(ite.Fred, 0);
    EXPECT_EQ(ite.Refrigerant1, 0);
    // The hidden members take their defaults too.
    EXPECT_TRUE(ite.TxtFontsAltres.isEmpty());
    EXPECT_EQ(ite.Nova, 0);
    EXPECT_EQ(ite.Sub11, 0);
    EXPECT_EQ(proyecto.ObjClimatizacion, 0);
    EXPECT_EQ(ite.NombreIndividuals, 0);
    EXPECT_EQ(ite.Carrega, 0);
    EXPECT_EQ(ite.NumIdentificacio, QStringLiteral("."));
}

TEST(Pagina2Load, ByOperation)
{
    struct Cas
    {
        qint16 accio;
        qint16 pagina2;
        bool omple; // from the records (else the defaults)
        bool res;   // nothing loaded
    };
    // Creating depends on the Pagina2 flag: 0 gives the defaults, -1 reads the records. Modifying
    // reads the records with either value, and viewing returns no page, which the caller must tell
    // apart from an empty one.
    const Cas casos[] = {
        {accio::Crear, 0, false, false},       {accio::Crear, -1, true, false},
        {accio::Modificar, 0, true, false},    {accio::Modificar, -1, true, false},
        {accio::Visualitzar, -1, false, true},
    };
    for (const Cas& c : casos) {
        ProyectoITE ite;
        DatosProyecto proyecto;
        omplir(ite, proyecto);
        ite.Pagina2 = c.pagina2;
        // A calculation made through Càlcul on a page never accepted does not show.
        const std::optional<Pagina2> p = CarregarPagina2(c.accio, ite, proyecto, tipus::ITE, true);
        // ASSERT and not EXPECT, because the lines below dereference p and would be undefined on
        // an empty optional.
        ASSERT_EQ(p.has_value(), !c.res) << c.accio;
        if (c.res)
            continue;
        EXPECT_EQ(p->textos.value(QStringLiteral("txtIdentificacio")),
                  c.omple ? QStringLiteral("Roca") : QString());
        EXPECT_EQ(p->complements.txtNumIdentificacio, c.omple ? QStringLiteral("R32") : QStringLiteral("."));
        EXPECT_EQ(p->colorCalcul, c.omple ? kCalculAmb : kCalculSense);
    }
}

TEST(Pagina2Load, NoBoxesAreTheOppositeOfTheirPartners)
{
    // Both stored states are tried on three pairs, two in caselles and the Nova one in
    // complements. The "No" boxes have no member of their own: they are worked out as flag == 0,
    // so after a load exactly one box of each of these pairs is ticked.
    for (qint16 flag : {qint16(0), qint16(-1)}) {
        ProyectoITE ite;
        ite.Eco = flag;
        ite.Legionelosi = flag;
        ite.Nova = flag;
        const Pagina2 p = LlegirPagina2(ite, DatosProyecto{}, tipus::ITE, false);
        EXPECT_EQ(p.caselles.value(QStringLiteral("chk5Si")), flag != 0);
        EXPECT_EQ(p.caselles.value(QStringLiteral("chk5No")), flag == 0);
        EXPECT_EQ(p.caselles.value(QStringLiteral("chkAfectada")), flag != 0);
        EXPECT_EQ(p.caselles.value(QStringLiteral("chkNoAfectada")), flag == 0);
        EXPECT_EQ(p.complements.chkSiNova, flag != 0);
        EXPECT_EQ(p.complements.chkNoNova, flag == 0);
    }
}

TEST(Pagina2Load, NovaPlantaEndsAsStored)
{
    struct Cas
    {
        qint16 nova, canviUs, rehabilitacio;
    };
    // Loading must copy the three flags and not run the interlock that a click runs. In {-1, 0,
    // -1}, ticking "Sí" through canviarSiNova would clear chkRehabilita, yet the loaded page has
    // to keep it ticked.
    const Cas casos[] = {{0, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, -1, 0}, {-1, 0, -1}, {-1, -1, -1}};
    for (const Cas& c : casos) {
        ProyectoITE ite;
        ite.Nova = c.nova;
        ite.CanviUs = c.canviUs;
        ite.Rehabilitacio = c.rehabilitacio;
        const ComplementsPagina2 o = LlegirPagina2(ite, DatosProyecto{}, tipus::ITE, false).complements;
        EXPECT_EQ(o.chkSiNova, c.nova != 0);
        EXPECT_EQ(o.chkNoNova, c.nova == 0);
        EXPECT_EQ(o.chkCanviUs, c.canviUs != 0);
        EXPECT_EQ(o.chkRehabilita, c.rehabilitacio != 0);
    }
}

TEST(Pagina2Load, CalculButtonFollowsTheCalculations)
{
    // The record is the same in both calls, so the colour can change through the last argument
    // alone.
    ProyectoITE ite;
    EXPECT_EQ(LlegirPagina2(ite, DatosProyecto{}, tipus::ITE, false).colorCalcul, kCalculSense);
    EXPECT_EQ(LlegirPagina2(ite, DatosProyecto{}, tipus::ITE, true).colorCalcul, kCalculAmb);
}

// Plain digits the page reads back as the stored value, however small or large.
TEST(Pagina2Numbers, PlantBoxesShowPlainNumbers)
{
    // Zero becomes an empty box, and very small or large values are written out without an
    // exponent: 0.00001 gives "0,00001" and 1e15 gives sixteen digits.
    const std::pair<double, const char*> casos[] = {
        {12.5, "12,5"},        {0, ""},       {3, "3"}, {-0.5, "-0,5"}, {1234.5, "1234,5"}, {0.00001, "0,00001"},
        {1e15, "1000000000000000"},
    };
    for (const auto& [valor, text] : casos) {
        EXPECT_EQ(textNombre(valor), QString::fromLatin1(text)) << valor;
        // A negative value can be shown but llegirNombre refuses a minus sign, so the way back is
        // checked from zero up. Zero itself goes out as "" and returns as 0.
        if (valor >= 0) {
            ErrorScope scope;
            EXPECT_EQ(llegirNombre(textNombre(valor)), valor) << valor;
            EXPECT_FALSE(scope.pending()) << valor;
        }
    }

    ProyectoITE ite;
    ite.Calor = 12.5;
    ite.NombreCentrals = 0;
    ite.Refrigerant3 = 0;
    ite.NombreIndividuals = 0;
    const Pagina2 p = LlegirPagina2(ite, DatosProyecto{}, tipus::ITE, false);
    EXPECT_EQ(p.textos.value(QStringLiteral("txtCalor")), QStringLiteral("12,5"));
    EXPECT_EQ(p.textos.value(QStringLiteral("txtNombreCentrals")), QString());
    EXPECT_EQ(p.textos.value(QStringLiteral("txtRefrigerant3")), QString());
    // Showing zero as blank belongs to the text boxes. This member travels in complements as a
    // number, so its 0 stays a 0.
    EXPECT_EQ(p.complements.NombreIndividuals, 0);
}

TEST(Pagina2Numbers, AcceptReadsPlantBoxes)
{
    // A comma is the decimal mark, and a dot is accepted as a thousands mark with three digits
    // after it: "1.500" is 1500 and "1.000,5" is 1000.5, while "1.5" and "1.0000" are refused.
    // Exponents are refused too, in either letter case. Blank text counts as 0 and is no error.
    struct Cas
    {
        const char* text;
        double valor;
        // When true, the reader returns 0 and leaves a type mismatch pending, so the returned
        // value alone does not tell a refusal from a typed "0".
        bool falla;
    };
    // The typed-number reader: regional form only, none negative.
    const Cas casos[] = {
        {"", 0, false},
        {"  ", 0, false},
        {"12,5", 12.5, false},
        {" 7 ", 7, false},
        {"1.500", 1500, false},
        {"1.000,5", 1000.5, false},
        {"99999999999", 99999999999.0, false},
        {"0", 0, false},
        {"-3", 0, true},
        {"1,2,3", 0, true},
        {"-", 0, true},
        {",", 0, true},
        {"1.5", 0, true},
        {"1.0000", 0, true},
        {"1E3", 0, true},
        {"1e309", 0, true},
        {"abc", 0, true},
    };
    for (const Cas& c : casos) {
        // A scope for each text, so that the error of one case is not counted against the next.
        ErrorScope scope;
        EXPECT_EQ(llegirNombre(QString::fromLatin1(c.text)), c.valor) << c.text;
        EXPECT_EQ(scope.pending(), c.falla) << c.text;
        if (c.falla) {
            EXPECT_EQ(scope.failure().number, err::TypeMismatch) << c.text;
        }
    }
}

TEST(Pagina2Accept, ABadNumberStoresZeroAndTheRestIsWritten)
{
    ProyectoITE ite;
    DatosProyecto proyecto;
    omplir(ite, proyecto);
    // The page is read from the filled records and then edited in five places. The boxes left
    // alone still hold the stored values, which is why NombreCentrals must come back as 2 and
    // Identificacio6 as "Daikin".
    Pagina2 p = LlegirPagina2(ite, proyecto, tipus::ITE, false);
    p.textos[QStringLiteral("txtCalor")] = QStringLiteral("1,2,3");
    // Blanks in a number box store 0 as the bad number does, but they raise no error of their own.
    p.textos[QStringLiteral("txtFred")] = QStringLiteral("  ");
    p.textos[QStringLiteral("txtRefrigerant1")] = QStringLiteral("12,5");
    p.textos[QStringLiteral("txtModel")] = QStringLiteral(" R-25 ");
    p.caselles[QStringLiteral("chkAcs")] = false;

    ErrorScope scope;
    EscriurePagina2(p, ite, proyecto);
    // One bad box does not stop the writing, and the error is still pending after the good numbers
    // were read. A caller can therefore find an error and changed records together.
    ASSERT_TRUE(scope.pending());
    EXPECT_EQ(scope.failure().number, err::TypeMismatch);
    EXPECT_EQ(ite.Calor, 0);
    EXPECT_EQ(ite.Fred, 0);
    EXPECT_EQ(ite.Refrigerant1, 12.5);
    EXPECT_EQ(ite.Model, QStringLiteral(" R-25 ")); // texts as typed, blanks kept
    EXPECT_EQ(proyecto.ObjAcs, 0);
    EXPECT_EQ(ite.NombreCentrals, 2);
    EXPECT_EQ(ite.Identificacio6, QStringLiteral("Daikin"));
}

TEST(Pagina2Accept, NoBoxesStoreNothing)
{
    struct Cas
    {
        bool si, no;
        qint16 eco;
    };
    // The stored flag follows the "Sí" box alone. Neither box ticked gives 0, the same as "No";
    // both ticked, which a tick through MarcarPagina2 would not leave behind, gives -1.
    const Cas casos[] = {{false, false, 0}, {false, true, 0}, {true, false, -1}, {true, true, -1}};
    for (const Cas& c : casos) {
        Pagina2 p = DefectesPagina2();
        p.caselles[QStringLiteral("chk5Si")] = c.si;
        p.caselles[QStringLiteral("chk5No")] = c.no;
        // These "No" boxes are ticked while their partners keep the default of unticked. omplir
        // put -1 in Legionelosi and Nova, so the zeros below show that the writer cleared them.
        p.caselles[QStringLiteral("chkNoAfectada")] = true;
        p.complements.chkNoNova = true;
        ProyectoITE ite;
        DatosProyecto proyecto;
        omplir(ite, proyecto);
        EscriurePagina2(p, ite, proyecto);
        EXPECT_EQ(ite.Eco, c.eco);
        EXPECT_EQ(ite.Legionelosi, 0);
        EXPECT_EQ(ite.Nova, 0);
    }
}

TEST(Pagina2Accept, HiddenMembersPassThrough)
{
    ProyectoITE ite;
    DatosProyecto proyecto;
    ite.TxtFontsAltres = QStringLiteral("geotèrmia");
    ite.TxtUtilsAltres = QStringLiteral("oficines");
    ite.TipusAltres = -1;
    ite.TxtTipusAltres = QStringLiteral("mixta");
    ite.TxtCentralsAltres = QStringLiteral("cogeneració");
    // CanviUs is set although Nova is 0. Newly ticking "No" through canviarNoNova would clear it,
    // so this state survives only if neither reading nor writing applies the interlock.
    ite.Nova = 0;
    ite.CanviUs = -1;
    ite.Rehabilitacio = -1;
    // In binary this sum is not exactly 0.3. A trip through a shortened text would return a
    // different double, and the exact comparison further down would fail.
    ite.NombreIndividuals = 0.1 + 0.2; // no text round trip
    ite.TipusSpi = -1;
    ite.Sub12 = -1;
    ite.TipusRefIncorpora = -1;
    ite.TxtRefAltres = QStringLiteral("altres");
    ite.ComplimentItRite = -1;
    ite.EdificiExclos = -1;
    ite.NumIdentificacio = QStringLiteral("R410A");
    ite.Carrega = 3.25;
    proyecto.ObjClimatizacion = -1;
    // LlegirPagina2 can change the record it reads, as the move tests below show, so the expected
    // values are copied before the call.
    const ProyectoITE abans = ite;

    const Pagina2 p = LlegirPagina2(ite, proyecto, tipus::ITE, false);
    // Written into fresh records, not back into the source: a member that the page fails to carry
    // comes out as 0 or empty and cannot pass on its old value.
    ProyectoITE despres;
    DatosProyecto proyecteDespres;
    EscriurePagina2(p, despres, proyecteDespres);
    EXPECT_EQ(despres.TxtFontsAltres, abans.TxtFontsAltres);
    EXPECT_EQ(despres.TxtUtilsAltres, abans.TxtUtilsAltres);
    EXPECT_EQ(despres.TipusAltres, -1);
    EXPECT_EQ(despres.TxtTipusAltres, abans.TxtTipusAltres);
    EXPECT_EQ(despres.TxtCentralsAltres, abans.TxtCentralsAltres);
    EXPECT_EQ(despres.Nova, 0);
    EXPECT_EQ(despres.CanviUs, -1);
    EXPECT_EQ(despres.Rehabilitacio, -1);
    EXPECT_EQ(despres.NombreIndividuals, abans.NombreIndividuals);
    EXPECT_EQ(despres.TipusSpi, -1);
    // Sub11 was left at its default next to a Sub12 of -1, and likewise TipusRefCanvi beside
    // TipusRefIncorpora and EdificiInclos beside EdificiExclos. Two swapped neighbours would show
    // up in these checks.
    EXPECT_EQ(despres.Sub11, 0);
    EXPECT_EQ(despres.Sub12, -1);
    EXPECT_EQ(despres.TipusRefCanvi, 0);
    EXPECT_EQ(despres.TipusRefIncorpora, -1);
    EXPECT_EQ(despres.TxtRefAltres, abans.TxtRefAltres);
    EXPECT_EQ(despres.ComplimentItRite, -1);
    EXPECT_EQ(despres.EdificiInclos, 0);
    EXPECT_EQ(despres.EdificiExclos, -1);
    EXPECT_EQ(despres.NumIdentificacio, abans.NumIdentificacio);
    EXPECT_EQ(despres.Carrega, 3.25);
    EXPECT_EQ(proyecteDespres.ObjClimatizacion, -1);
}

TEST(Pagina2Interlock, NetEffectOfOneChange)
{
    struct Estat
    {
        bool si, no, canviUs, rehabilita;
        // The defaulted comparison covers the four boxes at once, so a side effect on a box that
        // was not clicked fails the case too.
        bool operator==(const Estat&) const = default;
    };
    struct Cas
    {
        const char* nom;
        Estat abans;
        bool canviaNo; // else "Sí"
        bool valor;
        Estat despres;
    };
    // Newly ticking "No" unticks "Sí", clears chkCanviUs and ticks chkRehabilita. Ticking "Sí"
    // unticks "No" and clears chkRehabilita, and unticking either one leaves the four boxes clear.
    // Setting a box to the value it already has does nothing, which is why chkCanviUs stays ticked
    // in the last case.
    const Cas casos[] = {
        {"No ticked over Sí", {true, false, true, false}, true, true, {false, true, false, true}},
        {"No ticked alone", {false, false, true, false}, true, true, {false, true, false, true}},
        {"No unticked", {false, true, true, true}, true, false, {false, false, false, false}},
        {"Sí ticked over No", {false, true, false, true}, false, true, {true, false, false, false}},
        {"Sí unticked", {true, false, true, true}, false, false, {false, false, false, false}},
        {"No ticked again: no change", {false, true, true, false}, true, true, {false, true, true, false}},
    };
    for (const Cas& c : casos) {
        ComplementsPagina2 o;
        o.chkSiNova = c.abans.si;
        o.chkNoNova = c.abans.no;
        o.chkCanviUs = c.abans.canviUs;
        o.chkRehabilita = c.abans.rehabilita;
        if (c.canviaNo)
            canviarNoNova(o, c.valor);
        else
            canviarSiNova(o, c.valor);
        const Estat despres{o.chkSiNova, o.chkNoNova, o.chkCanviUs, o.chkRehabilita};
        EXPECT_EQ(despres, c.despres) << c.nom;
    }
}

// A yes/no pair over one flag: ticking one box unticks the other; unticking
// leaves the partner alone; a box of no pair touches nothing else.
TEST(Pagina2Interlock, YesNoPairs)
{
    struct Cas
    {
        const char* control;
        bool marcat;
        bool si; // the "Sí" box after the change, both starting ticked
        bool no;
    };
    const Cas casos[] = {
        {"chk5Si", true, true, false},           {"chk5No", true, false, true},
        {"chkAfectada", true, true, false},      {"chkNoAfectada", true, false, true},
        {"chk5Si", false, false, true},          {"chkNoAfectada", false, true, false},
    };
    for (const Cas& c : casos) {
        const QString control = QString::fromLatin1(c.control);
        // The table names the clicked box alone; its prefix tells which of the two pairs to build
        // and check.
        const bool eco = control.startsWith(QLatin1String("chk5"));
        const QString si = eco ? QStringLiteral("chk5Si") : QStringLiteral("chkAfectada");
        const QString no = eco ? QStringLiteral("chk5No") : QStringLiteral("chkNoAfectada");
        // Both boxes start ticked so that the unticking of the partner shows as a change, and so
        // that unticking one box can be seen to leave the other as it was. chk11 stands in no pair
        // and must stay ticked throughout.
        QMap<QString, bool> caselles = {{si, true}, {no, true}, {QStringLiteral("chk11"), true}};
        MarcarPagina2(caselles, control, c.marcat);
        EXPECT_EQ(caselles.value(si), c.si) << c.control << " " << c.marcat;
        EXPECT_EQ(caselles.value(no), c.no) << c.control << " " << c.marcat;
        EXPECT_TRUE(caselles.value(QStringLiteral("chk11"))) << c.control;
    }
    // "Nova planta" and the other pairs the page shows are not among them.
    for (const char* sol : {"chkSiNova", "chkNoNova", "chkEdiInclos", "chk11", "chkIndividual"})
        EXPECT_TRUE(ParellaPagina2(QString::fromLatin1(sol)).isEmpty()) << sol;
}

// A lone "." shows as an empty box and is kept while the box shows nothing else.
TEST(Pagina2Load, ALoneDotShowsEmptyAndStaysUntilTyped)
{
    struct Cas
    {
        // In order: the stored text, what the box shows for it, what the box holds on accepting,
        // and what is stored then.
        const char* guardat;
        const char* mostrat;
        const char* escrit;
        const char* llegit;
    };
    // An empty box has two meanings: over a stored "." it gives "." back, over a stored "R-32" it
    // gives an empty text. LlegirPuntSol therefore needs the old value besides the typed one. The
    // match is exact, so " ." and ".." are ordinary texts.
    const Cas casos[] = {
        {".", "", "", "."},          {".", "", "R-410A", "R-410A"}, {"R-32", "R-32", "R-32", "R-32"},
        {"R-32", "R-32", "", ""},    {"", "", "", ""},              {" .", " .", " .", " ."},
        {"..", "..", "..", ".."},
    };
    for (const Cas& c : casos) {
        const QString guardat = QString::fromLatin1(c.guardat);
        EXPECT_EQ(MostrarPuntSol(guardat), QString::fromLatin1(c.mostrat)) << c.guardat;
        EXPECT_EQ(LlegirPuntSol(QString::fromLatin1(c.escrit), guardat), QString::fromLatin1(c.llegit))
            << c.guardat << " / " << c.escrit;
    }
}

TEST(Pagina2Kind, FromSolarCollectorsExceptTheEarlierFormat)
{
    struct Cas
    {
        qint16 abans;
        bool captadors;
        qint16 despres;
    };
    // Between ITE and ITESenseSolar the collectors decide, whichever of the two the certificate
    // was before. ITEAntic keeps its kind with or without collectors, so accepting the page does
    // not convert an earlier certificate.
    const Cas casos[] = {
        {tipus::ITE, false, tipus::ITESenseSolar}, {tipus::ITE, true, tipus::ITE},
        {tipus::ITESenseSolar, true, tipus::ITE},  {tipus::ITESenseSolar, false, tipus::ITESenseSolar},
        {tipus::ITEAntic, true, tipus::ITEAntic},  {tipus::ITEAntic, false, tipus::ITEAntic},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(TipusPagina2(c.abans, c.captadors), c.despres) << c.abans << " " << c.captadors;
}

TEST(Pagina2Move, FirstPlantOfAnEarlierFormatCertificate)
{
    ProyectoITE ite;
    ite.Identificacio = QStringLiteral("Carrier");
    ite.Model = QStringLiteral("30RB");
    ite.NombreCentrals = 2;
    ite.Calor = 20;
    ite.Fred = 3;
    // Blanks count as a free row: these three spaces do not stop the move, while "Daikin" in the
    // next test does.
    ite.Identificacio6 = QStringLiteral("   ");

    // The call alters the record besides returning the page. For the earlier format, with a cold
    // power in Fred and the first cold row free, the name, model and number of plants go from the
    // first heat row to the first cold one.
    const Pagina2 p = LlegirPagina2(ite, DatosProyecto{}, tipus::ITEAntic, false);
    EXPECT_EQ(ite.Identificacio6, QStringLiteral("Carrier"));
    EXPECT_EQ(ite.Model6, QStringLiteral("30RB"));
    EXPECT_EQ(ite.NombreCentrals6, 2);
    EXPECT_TRUE(ite.Identificacio.isEmpty());
    EXPECT_TRUE(ite.Model.isEmpty());
    EXPECT_EQ(ite.NombreCentrals, 0);
    // The two powers are not part of the move: each already has a member of its own.
    EXPECT_EQ(ite.Calor, 20);
    EXPECT_EQ(ite.Fred, 3);
    // The page is filled after the move, so its boxes agree with the changed record. The emptied
    // count is 0 and therefore shows as a blank box.
    EXPECT_EQ(p.textos.value(QStringLiteral("txtIdentificacio6")), QStringLiteral("Carrier"));
    EXPECT_EQ(p.textos.value(QStringLiteral("txtNombreCentrals6")), QStringLiteral("2"));
    EXPECT_EQ(p.textos.value(QStringLiteral("txtIdentificacio")), QString());
    EXPECT_EQ(p.textos.value(QStringLiteral("txtNombreCentrals")), QString());
    EXPECT_EQ(p.textos.value(QStringLiteral("txtCalor")), QStringLiteral("20"));
}

TEST(Pagina2Move, OnlyWhenThereIsSomethingToMove)
{
    struct Cas
    {
        const char* nom;
        qint16 tipus;
        double fred;
        const char* identificacio6;
    };
    // Each case breaks one condition of the move and keeps the others: no power in Fred, a name
    // already in Identificacio6, or a kind other than ITEAntic.
    const Cas casos[] = {
        {"no cold power", tipus::ITEAntic, 0, ""},
        {"first cold row in use", tipus::ITEAntic, 3, "Daikin"},
        // A current-format certificate's rows are its own: opening the page reads them only.
        {"current format with solar", tipus::ITE, 3, ""},
        {"current format without solar", tipus::ITESenseSolar, 3, ""},
    };
    for (const Cas& c : casos) {
        ProyectoITE ite;
        ite.Identificacio = QStringLiteral("Carrier");
        ite.Model = QStringLiteral("30RB");
        ite.NombreCentrals = 2;
        ite.Fred = c.fred;
        ite.Identificacio6 = QString::fromLatin1(c.identificacio6);
        const Pagina2 p = LlegirPagina2(ite, DatosProyecto{}, c.tipus, false);
        // Both ends are checked, so a half move that copies without clearing, or clears without
        // copying, fails as well.
        EXPECT_EQ(ite.Identificacio, QStringLiteral("Carrier")) << c.nom;
        EXPECT_EQ(ite.Model, QStringLiteral("30RB")) << c.nom;
        EXPECT_EQ(ite.NombreCentrals, 2) << c.nom;
        EXPECT_EQ(ite.Identificacio6, QString::fromLatin1(c.identificacio6)) << c.nom;
        EXPECT_EQ(ite.Model6, QString()) << c.nom;
        EXPECT_EQ(ite.NombreCentrals6, 0) << c.nom;
        EXPECT_EQ(p.textos.value(QStringLiteral("txtIdentificacio")), QStringLiteral("Carrier")) << c.nom;
    }
}

} // namespace
} // namespace vorlu
