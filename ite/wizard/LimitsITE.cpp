#include "ite/wizard/LimitsITE.h"

namespace vorlu {

LimitsCaixes limitsCaixesITE()
{
    static constexpr LimitCaixa kLimits[] = {
        // Sheet: one line of their places at the values' 8 pt on sheet 1 and the
        // declaration (about 175 units wide, 17 W), where a phone or an identity
        // number fits whole.
        {"frmRiteESP1", "txtTelefono", 17},
        {"frmRiteESP1", "txtFax", 17},
        {"frmRiteESP1", "txtDniRepre", 17},
        {"frmRiteESP1", "txtNaveInstalacion", 17},
        // Sheet: two lines of their places on sheet 1 (the estate and municipality
        // half the sheet wide, the town and county a quarter).
        {"frmRiteESP1", "txtPoligonoInstalacion", 72},
        {"frmRiteESP1", "txtMunicipioInstalacion", 72},
        {"frmRiteESP1", "txtPoblacion", 34},
        {"frmRiteESP1", "txtComarcaInstalacion", 34},
        {"frmRiteESP2", "txtProcediment", 50}, // RiteES.Procediment, Rite.Procediment TEXT(50)
        {"frmRiteESP2", "txtFontsAltres",
         50}, // RiteES.TxtFontsAltres .. NumIdentificacio, the same in Rite, TEXT(50)
        {"frmRiteESP2", "txtUtilsAltres", 50},
        {"frmRiteESP2", "txtTipusAltres", 50},
        {"frmRiteESP2", "txtCentralsAltres", 50},
        {"frmRiteESP2", "txtRefAltres", 50},
        {"frmRiteESP2", "txtNumIdentificacio", 50},
        {"frmRiteESP2", "txtTipusEnergiaCalor",
         50}, // RiteES3, Rite2: TipusEnergiaCalor, Fred, Identificacio1..10, Model1..10 TEXT(50)
        {"frmRiteESP2", "txtTipusEnergiaFred", 50},
        {"frmRiteESP2", "txtIdentificacio", 50},
        {"frmRiteESP2", "txtModel", 50},
        {"frmRiteESP2", "txtIdentificacio2", 50},
        {"frmRiteESP2", "txtModel2", 50},
        {"frmRiteESP2", "txtIdentificacio3", 50},
        {"frmRiteESP2", "txtModel3", 50},
        {"frmRiteESP2", "txtIdentificacio4", 50},
        {"frmRiteESP2", "txtModel4", 50},
        {"frmRiteESP2", "txtIdentificacio5", 50},
        {"frmRiteESP2", "txtModel5", 50},
        {"frmRiteESP2", "txtIdentificacio6", 50},
        {"frmRiteESP2", "txtModel6", 50},
        {"frmRiteESP2", "txtIdentificacio7", 50},
        {"frmRiteESP2", "txtModel7", 50},
        {"frmRiteESP2", "txtIdentificacio8", 50},
        {"frmRiteESP2", "txtModel8", 50},
        {"frmRiteESP2", "txtIdentificacio9", 50},
        {"frmRiteESP2", "txtModel9", 50},
        {"frmRiteESP2", "txtIdentificacio10", 50},
        {"frmRiteESP2", "txtModel10", 50},
        {"frmRiteESP3", "txtMarcaCaptador", 50}, // RiteES2 (MarcaCaptador .. txtEquipAltres), RiteES3
                                                 // (ModelCaptador, MarcaCaptador2, 3) TEXT(50)
        {"frmRiteESP3", "txtMarcaCaptador2", 50},
        {"frmRiteESP3", "txtMarcaCaptador3", 50},
        {"frmRiteESP3", "txtModelCaptador", 50},
        {"frmRiteESP3", "txtModelCaptador2", 50},
        {"frmRiteESP3", "txtModelCaptador3", 50},
        {"frmRiteESP3", "txtDemandaAnual", 50},
        {"frmRiteESP3", "txtCoberturaAnual", 50},
        {"frmRiteESP3", "txtPotNominal", 50},
        {"frmRiteESP3", "txtCaptaAltres", 50},
        {"frmRiteESP3", "txtDesviacio1", 50},
        {"frmRiteESP3", "txtDesviacio2", 50},
        {"frmRiteESP3", "txtInclina1", 50},
        {"frmRiteESP3", "txtInclina2", 50},
        {"frmRiteESP3", "txtTipusCaptaAltres", 50},
        {"frmRiteESP3", "txtHomoCaptador", 50},
        {"frmRiteESP3", "txtGrupsCaptador", 17}, // sheet 2: one line of its narrow place
        {"frmRiteESP3", "txtIntercanviAltres", 50},
        {"frmRiteESP3", "txtSuperficieIntercanvi", 50},
        {"frmRiteESP3", "txtAcumAltres", 50},
        {"frmRiteESP3", "txtAcumVolum", 50},
        {"frmRiteESP3", "txtAcumUnitats", 50},
        {"frmRiteESP3", "txtAcumLitres", 50},
        {"frmRiteESP3", "txtAcumMarca", 50},
        {"frmRiteESP3", "txtCtrlVisualUnits", 24}, // sheet 2: one line of the units column
        {"frmRiteESP3", "txtCtrlVisualMarca", 50},
        {"frmRiteESP3", "txtCtrlComptaUnits", 24},
        {"frmRiteESP3", "txtCtrlComptaMarca", 50},
        {"frmRiteESP3", "txtCtrlAltres", 50},
        {"frmRiteESP3", "txtCtrlAltresUnits", 24},
        {"frmRiteESP3", "txtCtrlAltresMarca", 50},
        {"frmRiteESP3", "txtAnticongeGraus", 50},
        {"frmRiteESP3", "txtProtAltres", 50},
        {"frmRiteESP3", "txtCentrals", 50},
        {"frmRiteESP3", "txtCentralsMarca", 50},
        {"frmRiteESP3", "txtEquipAltres", 50},
        // Sheet: one line of the company's identity number on sheet 3 and the
        // declaration (138 units, 13 W) and of its phone (17 W).
        {"frmRiteESP4", "txtDni", 13},
        {"frmRiteESP4", "txtTelefono1", 17},
        {"frmRiteESP4", "txtEspecialitat",
         50}, // Especialitat, Campo1, ColegiTec, NomEmpresa2, DireccionEmpresa2 TEXT(50)
        {"frmRiteESP4", "txtNombreTecnico", 50},
        {"frmRiteESP4", "txtColegio", 50},
        {"frmRiteESP4", "txtNombre2", 50},
        {"frmRiteESP4", "txtDireccion2", 50},
        {"frmRiteESP5", "txtProva8", 50}, // RiteES.Proves8 .. 10, Rite.Proves8 .. 10 TEXT(50)
        {"frmRiteESP5", "txtProva9", 50},
        {"frmRiteESP5", "txtProva10", 50},
    };
    return kLimits;
}

} // namespace vorlu
