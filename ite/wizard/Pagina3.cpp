#include "ite/wizard/Pagina3.h"

#include <array>

#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

constexpr CampPagina3 casella(const char* control, bool visible, bool DadesPagina3::*valor,
                              qint16 ProyectoITE::*membre)
{
    return {control, FormaCamp3::Casella, visible, valor, membre, nullptr, nullptr};
}

constexpr CampPagina3 text(const char* control, FormaCamp3 forma, bool visible, QString DadesPagina3::*valor,
                           QString ProyectoITE::*membre)
{
    return {control, forma, visible, nullptr, nullptr, valor, membre};
}

// The page value and the record member bear the same name.
#define CAMP_CASELLA(control, membre, visible)                                                               \
    casella(control, visible, &DadesPagina3::membre, &ProyectoITE::membre)
#define CAMP_TEXT(control, forma, membre, visible)                                                           \
    text(control, forma, visible, &DadesPagina3::membre, &ProyectoITE::membre)

constexpr bool kOcult = false;
constexpr bool kVisible = true;
using F = FormaCamp3;

const std::array kCamps = {
    // The unseen block, top to bottom.
    CAMP_CASELLA("chkClimatitzacio", SolClimatitzacio, kOcult),
    CAMP_CASELLA("chkPiscina", SolPiscina, kOcult),
    CAMP_CASELLA("chkCirculaNatural", CirculaNatural, kOcult),
    CAMP_CASELLA("chkCirculaForcada", CirculaForcada, kOcult),
    CAMP_TEXT("txtDemandaAnual", F::Xifra, DemandaAnual, kOcult),
    CAMP_TEXT("txtCoberturaAnual", F::Xifra, CoberturaAnual, kOcult),
    CAMP_TEXT("txtPotNominal", F::Xifra, PotNominal, kOcult),
    CAMP_CASELLA("chkCaptaIndividual", CaptaIndividual, kOcult),
    CAMP_CASELLA("chkCaptaColectiva", CaptaColectiva, kOcult),
    CAMP_CASELLA("chkCaptaAltres", CaptaAltres, kOcult),
    CAMP_TEXT("txtCaptaAltres", F::Text, txtCaptaAltres, kOcult),
    CAMP_TEXT("txtDesviacio1", F::Xifra, GrausDesvia1, kOcult),
    CAMP_TEXT("txtDesviacio2", F::Xifra, GrausDesvia2, kOcult),
    CAMP_TEXT("txtInclina1", F::Xifra, GrausInclina1, kOcult),
    CAMP_TEXT("txtInclina2", F::Xifra, GrausInclina2, kOcult),
    CAMP_CASELLA("chkPlaVidrat", CaptaPlaVidrat, kOcult),
    CAMP_CASELLA("chkSenseCoberta", CaptaSenseCoberta, kOcult),
    CAMP_CASELLA("chkTubsBuit", CaptaTubsBuit, kOcult),
    CAMP_CASELLA("chkTipusCaptaAltres", CaptaTipusAltres, kOcult),
    CAMP_TEXT("txtTipusCaptaAltres", F::Text, TxtCaptaTipusAltres, kOcult),
    CAMP_TEXT("txtHomoCaptador", F::Text, HomoCaptador, kOcult),
    CAMP_TEXT("txtGrupsCaptador", F::Xifra, GrupsCaptador, kOcult),
    CAMP_CASELLA("chkSerie", CaptaSerie, kOcult),
    CAMP_CASELLA("chkParalel", CaptaParalel, kOcult),
    CAMP_CASELLA("chkDobleCamisa", DobleCamisa, kOcult),
    CAMP_CASELLA("chkSerpenti", Serpenti, kOcult),
    CAMP_CASELLA("chkBescanviador", Bescanviador, kOcult),
    CAMP_CASELLA("chkIntercanviAltres", IntercanviAltres, kOcult),
    CAMP_TEXT("txtIntercanviAltres", F::Text, txtIntercanviAltres, kOcult),
    CAMP_TEXT("txtSuperficieIntercanvi", F::Xifra, SuperfIntercanvi, kOcult),
    CAMP_CASELLA("chkAcumIndividual", AcumIndividual, kOcult),
    CAMP_CASELLA("chkAcumColectiva", AcumColectiva, kOcult),
    CAMP_CASELLA("chkAcumAltres", AcumAltres, kOcult),
    CAMP_TEXT("txtAcumAltres", F::Text, txtAcumAltres, kOcult),
    CAMP_TEXT("txtAcumVolum", F::Xifra, VolumAcumulacio, kOcult),
    CAMP_TEXT("txtAcumUnitats", F::Xifra, UnitsAcumulacio, kOcult),
    CAMP_TEXT("txtAcumLitres", F::Xifra, LitresAcumulacio, kOcult),
    CAMP_TEXT("txtAcumMarca", F::Text, MarcaAcumulacio, kOcult),
    CAMP_CASELLA("chkCtrlDiferencial", CtrlDiferencial, kOcult),
    CAMP_CASELLA("chkCtrlVisual", CtrlVisual, kOcult),
    CAMP_TEXT("txtCtrlVisualUnits", F::Xifra, CtrlVisualUnits, kOcult),
    CAMP_TEXT("txtCtrlVisualMarca", F::Text, CtrlVisualMarca, kOcult),
    CAMP_CASELLA("chkCtrlCompta", CtrlComptador, kOcult),
    CAMP_TEXT("txtCtrlComptaUnits", F::Xifra, CtrlComptaUnits, kOcult),
    CAMP_TEXT("txtCtrlComptaMarca", F::Text, CtrlComptaMarca, kOcult),
    CAMP_CASELLA("chkCtrlAltres", CtrlAltres, kOcult),
    CAMP_TEXT("txtCtrlAltres", F::Text, txtCtrlAltres, kOcult),
    CAMP_TEXT("txtCtrlAltresUnits", F::Xifra, CtrlAltresUnits, kOcult),
    CAMP_TEXT("txtCtrlAltresMarca", F::Text, CtrlAltresMarca, kOcult),
    CAMP_CASELLA("chkAnticongelant", ProtAnticongelant, kOcult),
    CAMP_TEXT("txtAnticongeGraus", F::Xifra, GrausProtAnticong, kOcult),
    CAMP_CASELLA("chkProtAltres", ProtAltres, kOcult),
    CAMP_TEXT("txtProtAltres", F::Text, TxtProtAltres, kOcult),
    CAMP_TEXT("txtCentrals", F::Xifra, Centrals, kOcult),
    CAMP_TEXT("txtCentralsMarca", F::Text, MarcaCentrals, kOcult),
    CAMP_CASELLA("chkCaldera", SolCaldera, kOcult),
    CAMP_CASELLA("chkCalderaMixta", SolCalderaMixta, kOcult),
    CAMP_CASELLA("chkBombaCalor", SolBombaCalor, kOcult),
    CAMP_CASELLA("chkTermoElec", TermoElec, kOcult),
    CAMP_CASELLA("chkEquipAltres", EquipAltres, kOcult),
    CAMP_TEXT("txtEquipAltres", F::Text, txtEquipAltres, kOcult),
    // The shown fields.
    CAMP_CASELLA("chkCalefaccio", SolCalefaccio, kVisible),
    CAMP_CASELLA("chkAcs", SolAcs, kVisible),
    CAMP_TEXT("txtMarcaCaptador", F::Text, MarcaCaptador, kVisible),
    CAMP_TEXT("txtSuperficieObertura", F::Captador, SuperfObertura, kVisible),
    CAMP_TEXT("txtPotEquivalent", F::Captador, PotEquivalent, kVisible),
    CAMP_TEXT("txtNumCaptadors", F::Captador, NumCaptadors, kVisible),
    CAMP_CASELLA("chkRefrigera", SolRefrigera, kVisible),
    CAMP_TEXT("txtModelCaptador", F::Text, ModelCaptador, kVisible),
    CAMP_TEXT("txtMarcaCaptador2", F::Text, MarcaCaptador2, kVisible),
    CAMP_TEXT("txtModelCaptador2", F::Text, ModelCaptador2, kVisible),
    CAMP_TEXT("txtSuperficieObertura2", F::Captador, SuperfObertura2, kVisible),
    CAMP_TEXT("txtPotEquivalent2", F::Captador, PotEquivalent2, kVisible),
    CAMP_TEXT("txtNumCaptadors2", F::Captador, NumCaptadors2, kVisible),
    CAMP_TEXT("txtMarcaCaptador3", F::Text, MarcaCaptador3, kVisible),
    CAMP_TEXT("txtModelCaptador3", F::Text, ModelCaptador3, kVisible),
    CAMP_TEXT("txtSuperficieObertura3", F::Captador, SuperfObertura3, kVisible),
    CAMP_TEXT("txtPotEquivalent3", F::Captador, PotEquivalent3, kVisible),
    CAMP_TEXT("txtNumCaptadors3", F::Captador, NumCaptadors3, kVisible),
};

#undef CAMP_CASELLA
#undef CAMP_TEXT

} // namespace

std::span<const CampPagina3> campsPagina3()
{
    return kCamps;
}

DadesPagina3 PerDefectePagina3()
{
    DadesPagina3 d;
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
            d.*c.casella = ite.*c.indicador == -1;
            continue;
        }
        const QString& valor = ite.*c.membre;
        // A stored zero of a collector's figure shows as an empty cell.
        if (c.forma == FormaCamp3::Captador && vb::Trim(valor) == QLatin1String("0"))
            continue;
        d.*c.text = valor;
    }
    return d;
}

DadesPagina3 CarregarPagina3(qint16 tipoAccion, const ProyectoITE& ite)
{
    switch (carregaPagina(tipoAccion, ite.Pagina3)) {
    case CarregaPagina::Omplir:
        return LlegirPagina3(ite);
    case CarregaPagina::PerDefecte:
        return PerDefectePagina3();
    case CarregaPagina::Res:
        break;
    }
    return {};
}

void EscriurePagina3(const DadesPagina3& d, ProyectoITE& ite)
{
    for (const CampPagina3& c : kCamps) {
        if (c.forma == FormaCamp3::Casella)
            ite.*c.indicador = indicador(d.*c.casella);
        else
            ite.*c.membre = d.*c.text;
    }
}

} // namespace vorlu
