#include "ite/wizard/LimitsITE.h"

namespace vorlu {

LimitsCaixes limitsCaixesITE()
{
    // Places on the sheets at the values' 8 pt, in layout units (1/96 inch): the
    // narrowest of a value's cells on the sheets that print it (sheets 1 to 3 of
    // both formats and the declaration, inside margins of 7 or 10 mm).
    constexpr LlocImpres kQuartLinia{169, 1};     // a quarter of a sheet, one line
    constexpr LlocImpres kQuartDues{169, 2};      // the same, two lines
    constexpr LlocImpres kMeitatDues{347, 2};     // half of a sheet, two lines
    constexpr LlocImpres kNumeroCaptador{110, 2}; // a number column of sheet 2's collectors
    constexpr LlocImpres kGrups{110, 2};          // sheet 2's number of groups
    constexpr LlocImpres kUnitats{154, 1};        // sheet 2's units column
    constexpr LlocImpres kCinque{133, 1};         // a fifth of sheet 3, one line
    static constexpr LimitCaixa kLimits[] = {
        {"frmRiteESP1", "txtTelefono", 50, kQuartLinia, "Telèfon"},
        {"frmRiteESP1", "txtFax", 50, kQuartLinia, "Fax"},
        {"frmRiteESP1", "txtDniRepre", 50, kQuartLinia, "DNI o NIF"},
        {"frmRiteESP1", "txtNaveInstalacion", 50, kQuartLinia, "Nau"},
        {"frmRiteESP1", "txtPoligonoInstalacion", 100, kMeitatDues, "Polígon"},
        {"frmRiteESP1", "txtMunicipioInstalacion", 100, kMeitatDues, "Municipi"},
        {"frmRiteESP1", "txtPoblacion", 50, kQuartDues, "Població"},
        {"frmRiteESP1", "txtComarcaInstalacion", 50, kQuartDues, "Comarca"},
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
        // The collectors' numbers (RiteES2 SuperfObertura, PotEquivalent,
        // NumCaptadors 1 .. 3 TEXT(50)).
        {"frmRiteESP3", "txtSuperficieObertura", 50, kNumeroCaptador, "m2"},
        {"frmRiteESP3", "txtSuperficieObertura2", 50, kNumeroCaptador, "m2"},
        {"frmRiteESP3", "txtSuperficieObertura3", 50, kNumeroCaptador, "m2"},
        {"frmRiteESP3", "txtPotEquivalent", 50, kNumeroCaptador, "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)"},
        {"frmRiteESP3", "txtPotEquivalent2", 50, kNumeroCaptador, "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)"},
        {"frmRiteESP3", "txtPotEquivalent3", 50, kNumeroCaptador, "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)"},
        {"frmRiteESP3", "txtNumCaptadors", 50, kNumeroCaptador, "QUANTITAT"},
        {"frmRiteESP3", "txtNumCaptadors2", 50, kNumeroCaptador, "QUANTITAT"},
        {"frmRiteESP3", "txtNumCaptadors3", 50, kNumeroCaptador, "QUANTITAT"},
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
        {"frmRiteESP3", "txtGrupsCaptador", 50, kGrups, "Nº de grups"},
        {"frmRiteESP3", "txtIntercanviAltres", 50},
        {"frmRiteESP3", "txtSuperficieIntercanvi", 50},
        {"frmRiteESP3", "txtAcumAltres", 50},
        {"frmRiteESP3", "txtAcumVolum", 50},
        {"frmRiteESP3", "txtAcumUnitats", 50},
        {"frmRiteESP3", "txtAcumLitres", 50},
        {"frmRiteESP3", "txtAcumMarca", 50},
        {"frmRiteESP3", "txtCtrlVisualUnits", 50, kUnitats, "Unitats"},
        {"frmRiteESP3", "txtCtrlVisualMarca", 50},
        {"frmRiteESP3", "txtCtrlComptaUnits", 50, kUnitats, "Unitats"},
        {"frmRiteESP3", "txtCtrlComptaMarca", 50},
        {"frmRiteESP3", "txtCtrlAltres", 50},
        {"frmRiteESP3", "txtCtrlAltresUnits", 50, kUnitats, "Unitats"},
        {"frmRiteESP3", "txtCtrlAltresMarca", 50},
        {"frmRiteESP3", "txtAnticongeGraus", 50},
        {"frmRiteESP3", "txtProtAltres", 50},
        {"frmRiteESP3", "txtCentrals", 50},
        {"frmRiteESP3", "txtCentralsMarca", 50},
        {"frmRiteESP3", "txtEquipAltres", 50},
        // The company's identity number on sheet 3 and the declaration, and its phone.
        {"frmRiteESP4", "txtDni", 50, kCinque, "NIF/NIE"},
        {"frmRiteESP4", "txtTelefono1", 50, kQuartLinia, "Telèfon"},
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
