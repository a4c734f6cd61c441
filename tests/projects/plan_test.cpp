/*
 * Checks which report windows a view, print or signing command produces, in which order, and where
 * it asks about the declaration. PlanDocumentos turns an EntradaPlan into the list of documents;
 * RecorrerPlan takes the same steps through callbacks, with the question placed as
 * MomentoDeclaracion tells; ArchivosLote and LoteDeTipo describe the files of a signed bundle.
 * shown and walk flatten the results into one string, so an extra, missing or misplaced document
 * fails the comparison. The tests on PresenciaTest use a database, to see which calculations a
 * project has.
 */
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "projects/PlanDocumentos.h"
#include "tests/projects/ProyectosFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The plan as "window(ending)" joined by blanks; a "+" marks a window that takes
// the kind.
QString shown(const QList<DocumentoPlan>& plan)
{
    QStringList out;
    for (const DocumentoPlan& d : plan)
        out.append(d.nombre() + (d.conTipo ? QStringLiteral("+") : QString()) + QLatin1Char('(') + d.sufijo +
                   QLatin1Char(')'));
    return out.join(QLatin1Char(' '));
}

// The defaults describe the plain case: no declaration, no calculations, the maintenance
// certificate ticked and its contract not. So entrada(3) gives the four Mante pages, and the
// contract pages appear for view or print once the last argument is true.
EntradaPlan entrada(qint16 tipo, bool declaracion = false, CalculosPresentes calculos = {}, bool certi = true,
                    bool contracte = false)
{
    EntradaPlan e;
    e.tipo = tipo;
    e.declaracion = declaracion;
    e.calculos = calculos;
    e.certificadoMante = certi;
    e.contratoMante = contracte;
    return e;
}

TEST(PlanDocumentos, DocumentsOfEachKindInOrder)
{
    const CalculosPresentes all{true, true, true};
    // The flags stand in the order generadores, acsSolar, calefaccion, so this set adds
    // frmRptCalefaccio and no other calculation.
    const CalculosPresentes heating{false, false, true};
    // For kinds 1, 2 and -2 the order is certificate pages, declaration, calculations. The
    // calculation files carry the kind, _RiteGeneradors.pdf for 1 and _RiESGeneradors.pdf for 2
    // and -2, while the two declaration files are named alike for all three.
    const struct
    {
        UsoDocumentos uso;
        EntradaPlan e;
        const char* expected;
    } cases[] = {
        {UsoDocumentos::Imprimir, entrada(2),
         "frmRptRiteES(_RiES1.pdf) frmRptRiteES2(_RiES2.pdf) frmRptRiteES3(_RiES3.pdf)"},
        {UsoDocumentos::Imprimir, entrada(-2, true, {true, false, false}),
         "frmRptRiteES(_RiES1.pdf) frmRptRiteES2(_RiES2.pdf) frmRptRiteES3(_RiES3.pdf) "
         "frmRptResponsable+(_Responsable1.pdf) frmRptResponsable2+(_Responsable2.pdf) "
         "frmRptGeneradors+(_RiESGeneradors.pdf)"},
        {UsoDocumentos::Visualizar, entrada(1, true, all),
         "frmRptRite(_Rite1.pdf) frmRptRite2(_Rite2.pdf) frmRptRite3(_Rite3.pdf) "
         "frmRptResponsable+(_Responsable1.pdf) frmRptResponsable2+(_Responsable2.pdf) "
         "frmRptGeneradors+(_RiteGeneradors.pdf) frmRptACSSolar+(_RiteACSSolar.pdf) "
         "frmRptCalefaccio+(_RiteCalefaccio.pdf)"},
        {UsoDocumentos::Firmar, entrada(2, false, heating),
         "frmRptRiteES(_RiES1.pdf) frmRptRiteES2(_RiES2.pdf) frmRptRiteES3(_RiES3.pdf) "
         "frmRptCalefaccio+(_RiESCalefaccio.pdf)"},
        // Maintenance: the check boxes choose for view and print, not for bundles.
        {UsoDocumentos::Visualizar, entrada(3),
         "frmRptMante(_Mante1.pdf) frmRptMante2(_Mante2.pdf) frmRptMante3(_Mante3.pdf) frmRptMante4(_Mante4.pdf)"},
        {UsoDocumentos::Imprimir, entrada(3, false, {}, true, true),
         "frmRptMante(_Mante1.pdf) frmRptMante2(_Mante2.pdf) frmRptMante3(_Mante3.pdf) frmRptMante4(_Mante4.pdf) "
         "frmRptManteniment(_Manteniment1.pdf) frmRptManteniment2(_Manteniment2.pdf)"},
        {UsoDocumentos::Imprimir, entrada(3, false, {}, false, true),
         "frmRptManteniment(_Manteniment1.pdf) frmRptManteniment2(_Manteniment2.pdf)"},
        {UsoDocumentos::Visualizar, entrada(3, false, {}, false, false), ""},
        {UsoDocumentos::Firmar, entrada(3, false, {}, false, false),
         "frmRptMante(_Mante1.pdf) frmRptMante2(_Mante2.pdf) frmRptMante3(_Mante3.pdf) frmRptMante4(_Mante4.pdf) "
         "frmRptManteniment(_Manteniment1.pdf) frmRptManteniment2(_Manteniment2.pdf)"},
        // Declaration and calculations are the ITE's alone.
        {UsoDocumentos::Imprimir, entrada(4, true, all), "frmRptPetrolis(_Petro.pdf)"},
        {UsoDocumentos::Visualizar, entrada(5, true, all), "frmRptSiete(_Ite7.pdf)"},
        {UsoDocumentos::Visualizar, entrada(6), "frmRptFrigo1(_Frigo1.pdf) frmRptFrigo2(_Frigo2.pdf)"},
        // Refrigeration has no bundle.
        {UsoDocumentos::Firmar, entrada(6), ""},
        {UsoDocumentos::Visualizar, entrada(0), ""},
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(shown(PlanDocumentos(c.uso, c.e)), QString::fromUtf8(c.expected)) << "case " << i++;
}

TEST(PlanDocumentos, WhenTheDeclarationIsAsked)
{
    using M = MomentoPregunta;
    using U = UsoDocumentos;
    // For view and print, an esBal of "0" brings the question, while "1" and the empty text do
    // not; signing asks whatever esBal holds. Kinds other than 1, 2 and -2 are not asked. Viewing
    // kind 1 is the one command here that asks before its first page.
    const struct
    {
        U uso;
        qint16 tipo;
        const char* esBal;
        M expected;
    } cases[] = {
        {U::Visualizar, 1, "0", M::AntesDeTodo},     {U::Visualizar, 2, "0", M::TrasCertificado},
        {U::Visualizar, -2, "0", M::TrasCertificado}, {U::Visualizar, 2, "1", M::Nunca},
        {U::Visualizar, 1, "", M::Nunca},            {U::Visualizar, 3, "0", M::Nunca},
        {U::Imprimir, 1, "0", M::TrasCertificado},   {U::Imprimir, -2, "0", M::TrasCertificado},
        {U::Imprimir, 2, "1", M::Nunca},             {U::Imprimir, 2, "", M::Nunca},
        {U::Imprimir, 6, "0", M::Nunca},             {U::Firmar, 2, "1", M::TrasCertificado},
        {U::Firmar, 1, "", M::TrasCertificado},      {U::Firmar, -2, "0", M::TrasCertificado},
        {U::Firmar, 4, "0", M::Nunca},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MomentoDeclaracion(c.uso, c.tipo, QLatin1String(c.esBal)), c.expected)
            << int(c.uso) << " kind " << c.tipo << " esBal '" << c.esBal << "'";
}

// The steps a command takes, in order: "?" the question, "c" the calculations'
// look-up, then each window produced.
QString walk(UsoDocumentos uso, qint16 tipo, const char* esBal, bool yes, CalculosPresentes calculos = {})
{
    QStringList steps;
    PasosPlan pasos;
    pasos.preguntar = [&] {
        steps.append(QStringLiteral("?"));
        return yes;
    };
    pasos.calculos = [&] {
        steps.append(QStringLiteral("c"));
        return calculos;
    };
    // Drops the six letters of "frmRpt", so frmRptRite2 is noted as Rite2.
    pasos.producir = [&](const DocumentoPlan& d) { steps.append(d.nombre().mid(6)); };
    // Only the kind is filled in, because the declaration's answer and the calculations must reach
    // the plan through the callbacks above.
    EntradaPlan e;
    e.tipo = tipo;
    RecorrerPlan(uso, e, QLatin1String(esBal), pasos);
    return steps.join(QLatin1Char(' '));
}

TEST(PlanDocumentos, TheQuestionComesWhereTheCommandAsksIt)
{
    using U = UsoDocumentos;
    // The place of the question does not move the declaration: asked first, as in viewing kind 1,
    // the answer is kept until the three certificate pages are out. The calculations are looked up
    // once, after both the pages and the question, and a No drops the two declaration pages but
    // not the calculations. Kinds 4 and 6 go through neither step.
    const struct
    {
        U uso;
        qint16 tipo;
        const char* esBal;
        bool yes;
        CalculosPresentes calculos;
        const char* expected;
    } cases[] = {
        {U::Visualizar, 1, "0", true, {}, "? Rite Rite2 Rite3 c Responsable Responsable2"},
        {U::Visualizar, 1, "0", false, {true, false, false}, "? Rite Rite2 Rite3 c Generadors"},
        {U::Visualizar, 2, "0", true, {}, "RiteES RiteES2 RiteES3 ? c Responsable Responsable2"},
        {U::Visualizar, -2, "0", false, {false, true, true}, "RiteES RiteES2 RiteES3 ? c ACSSolar Calefaccio"},
        {U::Visualizar, 2, "1", true, {}, "RiteES RiteES2 RiteES3 c"},
        {U::Visualizar, 1, "", true, {}, "Rite Rite2 Rite3 c"},
        {U::Imprimir, 1, "0", true, {}, "Rite Rite2 Rite3 ? c Responsable Responsable2"},
        {U::Firmar, 2, "1", true, {true, true, true},
         "RiteES RiteES2 RiteES3 ? c Responsable Responsable2 Generadors ACSSolar Calefaccio"},
        {U::Visualizar, 4, "0", true, {}, "Petrolis"},
        {U::Visualizar, 6, "0", true, {}, "Frigo1 Frigo2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(walk(c.uso, c.tipo, c.esBal, c.yes, c.calculos), QString::fromUtf8(c.expected))
            << int(c.uso) << " kind " << c.tipo << " esBal '" << c.esBal << "' " << c.yes;
}

TEST(PlanDocumentos, DeclarationQuestionWording)
{
    ScriptedDialogs dialogs;
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::No);
    dialogs.answer(MsgResult::No);
    EXPECT_TRUE(PreguntarDeclaracion(UsoDocumentos::Visualizar));
    EXPECT_FALSE(PreguntarDeclaracion(UsoDocumentos::Imprimir));
    EXPECT_FALSE(PreguntarDeclaracion(UsoDocumentos::Firmar));
    const QList<MessageRequest> asked = dialogs.messages();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].text, QString::fromUtf8("Vol visualitzar la Declaració Responsable?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Visualitzar"));
    for (const MessageRequest& m : asked) {
        EXPECT_EQ(m.icon, MsgIcon::Question);
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.defaultButton, 1);
    }
    // Signing has no wording of its own: it asks with the text and title of printing.
    for (int i : {1, 2}) {
        EXPECT_EQ(asked[i].text, QString::fromUtf8("Vol imprimir la Declaració Responsable?"));
        EXPECT_EQ(asked[i].title, QStringLiteral("Imprimir"));
    }
}

TEST(PlanDocumentos, BundleFilesToCheck)
{
    // No declaration answer is passed in, so both _Responsable files are listed for kinds 1 and 2
    // whatever was answered; only the calculation files depend on the flags.
    EXPECT_EQ(ArchivosLote(2, {true, false, false}).join(QLatin1Char(' ')),
              QStringLiteral("_RiES1.pdf _RiES2.pdf _RiES3.pdf _Responsable1.pdf _Responsable2.pdf "
                             "_RiESGeneradors.pdf"));
    EXPECT_EQ(ArchivosLote(1, {false, true, true}).join(QLatin1Char(' ')),
              QStringLiteral("_Rite1.pdf _Rite2.pdf _Rite3.pdf _Responsable1.pdf _Responsable2.pdf "
                             "_RiteACSSolar.pdf _RiteCalefaccio.pdf"));
    // Every document the bundle holds is looked for, the fourth maintenance page too.
    EXPECT_EQ(ArchivosLote(3, {}).join(QLatin1Char(' ')),
              QStringLiteral("_Mante1.pdf _Mante2.pdf _Mante3.pdf _Mante4.pdf _Manteniment1.pdf "
                             "_Manteniment2.pdf"));
    EXPECT_EQ(ArchivosLote(4, {true, true, true}), QStringList{QStringLiteral("_Petro.pdf")});
    EXPECT_EQ(ArchivosLote(5, {}), QStringList{QStringLiteral("_Ite7.pdf")});
    EXPECT_TRUE(ArchivosLote(6, {}).isEmpty());
}

TEST(PlanDocumentos, BundleOfEachKind)
{
    // Kinds 2 and -2 share one bundle description. The table name and the file names do not follow
    // from each other, as RiteES goes with _RiESCroquis.pdf and Petroleos with _PetroCroquis.pdf,
    // so each is spelled out.
    const struct
    {
        qint16 tipo;
        const char* carpeta;
        const char* tabla;
        const char* croquis;
        const char* emplaza;
    } cases[] = {
        {1, "\\Butlletins\\Rite_", "Rite", "_RiteCroquis.pdf", "_RiteEmplaçament.pdf"},
        {2, "\\Butlletins\\RiteES_", "RiteES", "_RiESCroquis.pdf", "_RiESEmplaçament.pdf"},
        {-2, "\\Butlletins\\RiteES_", "RiteES", "_RiESCroquis.pdf", "_RiESEmplaçament.pdf"},
        {3, "\\Butlletins\\Mante_", "Mante", "_ManteCroquis.pdf", "_ManteEmplaçament.pdf"},
        {4, "\\Butlletins\\Petro_", "Petroleos", "_PetroCroquis.pdf", "_PetroEmplaçament.pdf"},
        {5, "\\Butlletins\\Ite7_", "Siete", "_Ite7Croquis.pdf", "_Ite7Emplaçament.pdf"},
    };
    for (const auto& c : cases) {
        const LoteFirmado* l = LoteDeTipo(c.tipo);
        // LoteDeTipo gives a pointer that is null for a kind without a bundle, as 6 shows below,
        // so it is tested before it is read.
        ASSERT_NE(l, nullptr) << c.tipo;
        EXPECT_EQ(l->carpeta, QString::fromUtf8(c.carpeta));
        EXPECT_EQ(l->tablaImagenes, QString::fromUtf8(c.tabla));
        EXPECT_EQ(l->sufijoCroquis, QString::fromUtf8(c.croquis));
        EXPECT_EQ(l->sufijoEmplaza, QString::fromUtf8(c.emplaza));
    }
    EXPECT_EQ(LoteDeTipo(6), nullptr);
    EXPECT_EQ(kDeclaracionUnida, QStringLiteral("_Responsable.pdf"));
}

using PresenciaTest = ProyectosTest;

TEST_F(PresenciaTest, ACalculationIsPresentWithExactlyOneRowOfItsKind)
{
    // Project 4 has one calculation under each of the kinds 2, -2 and 1, in a different table each
    // time, and project 9 has one under kind 1. A look-up that ignored the number or the kind
    // would therefore show letters that are not expected.
    addCalculation(QStringLiteral("Generadores"), 4, 2);
    addCalculation(QStringLiteral("ACSSolar"), 4, -2);
    addCalculation(QStringLiteral("Calefaccion"), 4, 1);
    addCalculation(QStringLiteral("Generadores"), 9, 1);
    // Gives one letter for each calculation present and a dash for the others, so "-A-" is
    // acsSolar alone.
    const auto present = [](qint16 n, qint16 tipo) {
        ErrorScope scope;
        const CalculosPresentes c = LeerCalculosPresentes(gConexion, n, tipo);
        EXPECT_FALSE(scope.pending());
        return QStringLiteral("%1%2%3").arg(c.generadores ? 'G' : '-').arg(c.acsSolar ? 'A' : '-')
            .arg(c.calefaccion ? 'C' : '-');
    };
    EXPECT_EQ(present(4, 2), QStringLiteral("G--"));
    EXPECT_EQ(present(4, -2), QStringLiteral("-A-"));
    EXPECT_EQ(present(4, 1), QStringLiteral("--C"));
    EXPECT_EQ(present(9, 1), QStringLiteral("G--"));
    EXPECT_EQ(present(9, 2), QStringLiteral("---"));
    // Not an ITE kind: nothing is read.
    EXPECT_EQ(present(4, 3), QStringLiteral("---"));
}

TEST_F(PresenciaTest, AFailedLookUpCountsAsPresent)
{
    exec(QStringLiteral("DROP TABLE ACSSolar"));
    ErrorScope scope;
    // With its table gone the query fails; the answer is true and the error stays pending in
    // scope, which lets a caller tell it from a row that was found.
    EXPECT_TRUE(CalculoPresente(gConexion, QStringLiteral("ACSSolar"), 4, 2));
    EXPECT_TRUE(scope.pending());
    // The error above is still pending, yet this table exists and holds no such row, so the answer
    // is false: it depends on this query alone.
    EXPECT_FALSE(CalculoPresente(gConexion, QStringLiteral("Generadores"), 4, 2));
}

} // namespace
