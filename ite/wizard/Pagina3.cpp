/*
 * Fills the solar page's values, gives their defaults and copies them back by walking one table,
 * kCamps, whose rows tie a control's name to a page value and a record member through pointers to
 * members. CarregarPagina3 chooses between the record and the defaults; EscriurePagina3 makes the
 * way back. A row's form decides which pair of pointers may be followed, so the loops test it
 * before they touch a value. A new field needs its member in both structures and a row here, or
 * the loops pass it by.
 */
#include "ite/wizard/Pagina3.h"

#include <array>

#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

// A check box's row leaves the text pair null. Following a null pointer to member is undefined
// behaviour, so a loop must look at forma before it uses either pair.
constexpr CampPagina3 casella(const char* control, bool DadesPagina3::*valor, qint16 ProyectoITE::*membre)
{
    return {control, FormaCamp3::Casella, valor, membre, nullptr, nullptr};
}

// The mirror of casella: the flag pair is null here. The form passed in must therefore be Text,
// Xifra or Captador; with Casella the loops would follow the null flag pointers.
constexpr CampPagina3 text(const char* control, FormaCamp3 forma, QString DadesPagina3::*valor,
                           QString ProyectoITE::*membre)
{
    return {control, forma, nullptr, nullptr, valor, membre};
}

// The page value and the record member bear the same name.
#define CAMP_CASELLA(control, membre) casella(control, &DadesPagina3::membre, &ProyectoITE::membre)
// One name gives both pointers, so a row cannot join a page value to a differently named member.
// The parameter types check the rest: a check box needs a bool and a qint16, a text box a QString
// on both sides.
#define CAMP_TEXT(control, forma, membre) text(control, forma, &DadesPagina3::membre, &ProyectoITE::membre)

using F = FormaCamp3;

// The array's length is deduced from its rows, so adding one needs no count changed here. The form
// chosen matters beyond the look: Xifra starts at "0" on a new page, Captador hides a stored zero,
// and Text does neither.
const std::array kCamps = {
    // The solar block, top to bottom.
    CAMP_CASELLA("chkClimatitzacio", SolClimatitzacio),
    CAMP_CASELLA("chkPiscina", SolPiscina),
    CAMP_CASELLA("chkCirculaNatural", CirculaNatural),
    CAMP_CASELLA("chkCirculaForcada", CirculaForcada),
    CAMP_TEXT("txtDemandaAnual", F::Xifra, DemandaAnual),
    CAMP_TEXT("txtCoberturaAnual", F::Xifra, CoberturaAnual),
    CAMP_TEXT("txtPotNominal", F::Xifra, PotNominal),
    CAMP_CASELLA("chkCaptaIndividual", CaptaIndividual),
    CAMP_CASELLA("chkCaptaColectiva", CaptaColectiva),
    CAMP_CASELLA("chkCaptaAltres", CaptaAltres),
    CAMP_TEXT("txtCaptaAltres", F::Text, txtCaptaAltres),
    CAMP_TEXT("txtDesviacio1", F::Xifra, GrausDesvia1),
    CAMP_TEXT("txtDesviacio2", F::Xifra, GrausDesvia2),
    CAMP_TEXT("txtInclina1", F::Xifra, GrausInclina1),
    CAMP_TEXT("txtInclina2", F::Xifra, GrausInclina2),
    CAMP_CASELLA("chkPlaVidrat", CaptaPlaVidrat),
    CAMP_CASELLA("chkSenseCoberta", CaptaSenseCoberta),
    CAMP_CASELLA("chkTubsBuit", CaptaTubsBuit),
    CAMP_CASELLA("chkTipusCaptaAltres", CaptaTipusAltres),
    CAMP_TEXT("txtTipusCaptaAltres", F::Text, TxtCaptaTipusAltres),
    CAMP_TEXT("txtHomoCaptador", F::Text, HomoCaptador),
    CAMP_TEXT("txtGrupsCaptador", F::Xifra, GrupsCaptador),
    CAMP_CASELLA("chkSerie", CaptaSerie),
    CAMP_CASELLA("chkParalel", CaptaParalel),
    CAMP_CASELLA("chkDobleCamisa", DobleCamisa),
    CAMP_CASELLA("chkSerpenti", Serpenti),
    CAMP_CASELLA("chkBescanviador", Bescanviador),
    CAMP_CASELLA("chkIntercanviAltres", IntercanviAltres),
    CAMP_TEXT("txtIntercanviAltres", F::Text, txtIntercanviAltres),
    CAMP_TEXT("txtSuperficieIntercanvi", F::Xifra, SuperfIntercanvi),
    CAMP_CASELLA("chkAcumIndividual", AcumIndividual),
    CAMP_CASELLA("chkAcumColectiva", AcumColectiva),
    CAMP_CASELLA("chkAcumAltres", AcumAltres),
    CAMP_TEXT("txtAcumAltres", F::Text, txtAcumAltres),
    CAMP_TEXT("txtAcumVolum", F::Xifra, VolumAcumulacio),
    CAMP_TEXT("txtAcumUnitats", F::Xifra, UnitsAcumulacio),
    CAMP_TEXT("txtAcumLitres", F::Xifra, LitresAcumulacio),
    CAMP_TEXT("txtAcumMarca", F::Text, MarcaAcumulacio),
    CAMP_CASELLA("chkCtrlDiferencial", CtrlDiferencial),
    CAMP_CASELLA("chkCtrlVisual", CtrlVisual),
    CAMP_TEXT("txtCtrlVisualUnits", F::Xifra, CtrlVisualUnits),
    CAMP_TEXT("txtCtrlVisualMarca", F::Text, CtrlVisualMarca),
    CAMP_CASELLA("chkCtrlCompta", CtrlComptador),
    CAMP_TEXT("txtCtrlComptaUnits", F::Xifra, CtrlComptaUnits),
    CAMP_TEXT("txtCtrlComptaMarca", F::Text, CtrlComptaMarca),
    CAMP_CASELLA("chkCtrlAltres", CtrlAltres),
    CAMP_TEXT("txtCtrlAltres", F::Text, txtCtrlAltres),
    CAMP_TEXT("txtCtrlAltresUnits", F::Xifra, CtrlAltresUnits),
    CAMP_TEXT("txtCtrlAltresMarca", F::Text, CtrlAltresMarca),
    CAMP_CASELLA("chkAnticongelant", ProtAnticongelant),
    CAMP_TEXT("txtAnticongeGraus", F::Xifra, GrausProtAnticong),
    CAMP_CASELLA("chkProtAltres", ProtAltres),
    CAMP_TEXT("txtProtAltres", F::Text, TxtProtAltres),
    CAMP_TEXT("txtCentrals", F::Xifra, Centrals),
    CAMP_TEXT("txtCentralsMarca", F::Text, MarcaCentrals),
    CAMP_CASELLA("chkCaldera", SolCaldera),
    CAMP_CASELLA("chkCalderaMixta", SolCalderaMixta),
    CAMP_CASELLA("chkBombaCalor", SolBombaCalor),
    CAMP_CASELLA("chkTermoElec", TermoElec),
    CAMP_CASELLA("chkEquipAltres", EquipAltres),
    CAMP_TEXT("txtEquipAltres", F::Text, txtEquipAltres),
    // The objects and the collectors.
    CAMP_CASELLA("chkCalefaccio", SolCalefaccio),
    CAMP_CASELLA("chkAcs", SolAcs),
    CAMP_TEXT("txtMarcaCaptador", F::Text, MarcaCaptador),
    CAMP_TEXT("txtSuperficieObertura", F::Captador, SuperfObertura),
    CAMP_TEXT("txtPotEquivalent", F::Captador, PotEquivalent),
    CAMP_TEXT("txtNumCaptadors", F::Captador, NumCaptadors),
    CAMP_CASELLA("chkRefrigera", SolRefrigera),
    CAMP_TEXT("txtModelCaptador", F::Text, ModelCaptador),
    CAMP_TEXT("txtMarcaCaptador2", F::Text, MarcaCaptador2),
    CAMP_TEXT("txtModelCaptador2", F::Text, ModelCaptador2),
    CAMP_TEXT("txtSuperficieObertura2", F::Captador, SuperfObertura2),
    CAMP_TEXT("txtPotEquivalent2", F::Captador, PotEquivalent2),
    CAMP_TEXT("txtNumCaptadors2", F::Captador, NumCaptadors2),
    CAMP_TEXT("txtMarcaCaptador3", F::Text, MarcaCaptador3),
    CAMP_TEXT("txtModelCaptador3", F::Text, ModelCaptador3),
    CAMP_TEXT("txtSuperficieObertura3", F::Captador, SuperfObertura3),
    CAMP_TEXT("txtPotEquivalent3", F::Captador, PotEquivalent3),
    CAMP_TEXT("txtNumCaptadors3", F::Captador, NumCaptadors3),
};

#undef CAMP_CASELLA
#undef CAMP_TEXT

} // namespace

std::span<const CampPagina3> campsPagina3()
{
    // The span only views kCamps, which lives as long as the program, so a caller may keep it
    // without copying the rows.
    return kCamps;
}

DadesPagina3 PerDefectePagina3()
{
    DadesPagina3 d;
    // Only the Xifra rows need a value, since the structure's own initialisers already give
    // unticked boxes and empty texts. Captador cells stay empty, in line with the fill, which
    // would not show a zero there either.
    for (const CampPagina3& c : kCamps)
        if (c.forma == FormaCamp3::Xifra)
            d.*c.text = QStringLiteral("0");
    return d;
}

DadesPagina3 LlegirPagina3(const ProyectoITE& ite)
{
    DadesPagina3 d;
    for (const CampPagina3& c : kCamps) {
        if (c.forma == FormaCamp3::Casella) {
            // Ticked means exactly -1, the value a ticked box is written back as. A flag holding 1
            // would read as unticked, and accepting the page would then store 0.
            d.*c.casella = ite.*c.indicador == -1;
            continue;
        }
        // From here the row is a text one, the check boxes having left through the continue, so
        // membre is not null.
        const QString& valor = ite.*c.membre;
        // A stored zero of a collector's figure shows as an empty cell.
        if (c.forma == FormaCamp3::Captador && vb::Trim(valor) == QLatin1String("0"))
            continue;
        // The text is copied with its blanks; trimming serves only the comparison above. In a
        // Captador cell " 0 " is left out, while "00" or "0,0" does not equal "0" and is shown as
        // stored.
        d.*c.text = valor;
    }
    return d;
}

DadesPagina3 CarregarPagina3(qint16 tipoAccion, const ProyectoITE& ite)
{
    // The page flag in the record and the operation decide together, so the same record can open
    // filled or with the defaults.
    switch (carregaPagina(tipoAccion, ite.Pagina3)) {
    case CarregaPagina::Omplir:
        return LlegirPagina3(ite);
    case CarregaPagina::PerDefecte:
        return PerDefectePagina3();
    case CarregaPagina::Res:
        break;
    }
    // Reached only through Res. The page is then wholly empty: unlike the defaults, its Xifra
    // figures are "" and not "0".
    return {};
}

void EscriurePagina3(const DadesPagina3& d, ProyectoITE& ite)
{
    // Each member in the table is overwritten, blank values included. A collector figure stored as
    // "0" and shown empty therefore becomes "" once the page is accepted without touching it.
    for (const CampPagina3& c : kCamps) {
        if (c.forma == FormaCamp3::Casella)
            ite.*c.indicador = indicador(d.*c.casella);
        else
            ite.*c.membre = d.*c.text;
    }
}

} // namespace vorlu
