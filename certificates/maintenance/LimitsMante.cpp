#include "certificates/maintenance/LimitsMante.h"

namespace vorlu {

LimitsCaixes limitsCaixesMante()
{
    static constexpr LimitCaixa kLimits[] = {
        {"frmMante2", "txtEspecialitat", 50}, // Mante.Especialitat TEXT(50)
        {"frmMante3", "txtAnyInstala", 4},    // Mante.AnyInstalacio TEXT(4)
        {"frmMante3", "txtPotNomCalor", 50},  // Mante.Calor TEXT(50)
        {"frmMante3", "txtPotNomFred", 50},   {"frmMante3", "txtPotNomSolar", 50},
        {"frmMante3", "txtTipus0", 50}, // the equipment table: Mante.Tipus1 .. Refrigerant7 TEXT(50)
        {"frmMante3", "txtTipus1", 50},       {"frmMante3", "txtTipus2", 50},
        {"frmMante3", "txtTipus3", 50},       {"frmMante3", "txtTipus4", 50},
        {"frmMante3", "txtTipus5", 50},       {"frmMante3", "txtTipus6", 50},
        {"frmMante3", "txtUnitats0", 50},     {"frmMante3", "txtUnitats1", 50},
        {"frmMante3", "txtUnitats2", 50},     {"frmMante3", "txtUnitats3", 50},
        {"frmMante3", "txtUnitats4", 50},     {"frmMante3", "txtUnitats5", 50},
        {"frmMante3", "txtUnitats6", 50},     {"frmMante3", "txtMarcaModel0", 50},
        {"frmMante3", "txtMarcaModel1", 50},  {"frmMante3", "txtMarcaModel2", 50},
        {"frmMante3", "txtMarcaModel3", 50},  {"frmMante3", "txtMarcaModel4", 50},
        {"frmMante3", "txtMarcaModel5", 50},  {"frmMante3", "txtMarcaModel6", 50},
        {"frmMante3", "txtPotCalor0", 50},    {"frmMante3", "txtPotCalor1", 50},
        {"frmMante3", "txtPotCalor2", 50},    {"frmMante3", "txtPotCalor3", 50},
        {"frmMante3", "txtPotCalor4", 50},    {"frmMante3", "txtPotCalor5", 50},
        {"frmMante3", "txtPotCalor6", 50},    {"frmMante3", "txtPotFred0", 50},
        {"frmMante3", "txtPotFred1", 50},     {"frmMante3", "txtPotFred2", 50},
        {"frmMante3", "txtPotFred3", 50},     {"frmMante3", "txtPotFred4", 50},
        {"frmMante3", "txtPotFred5", 50},     {"frmMante3", "txtPotFred6", 50},
        {"frmMante3", "txtFontEnerg0", 50},   {"frmMante3", "txtFontEnerg1", 50},
        {"frmMante3", "txtFontEnerg2", 50},   {"frmMante3", "txtFontEnerg3", 50},
        {"frmMante3", "txtFontEnerg4", 50},   {"frmMante3", "txtFontEnerg5", 50},
        {"frmMante3", "txtFontEnerg6", 50},   {"frmMante3", "txtRefrigerant0", 50},
        {"frmMante3", "txtRefrigerant1", 50}, {"frmMante3", "txtRefrigerant2", 50},
        {"frmMante3", "txtRefrigerant3", 50}, {"frmMante3", "txtRefrigerant4", 50},
        {"frmMante3", "txtRefrigerant5", 50}, {"frmMante3", "txtRefrigerant6", 50},
        {"frmMante3", "txtSupCapta", 50}, // Mante.SupCaptacio, NumCaptadors TEXT(50)
        {"frmMante3", "txtNumCapta", 50},
    };
    return kLimits;
}

} // namespace vorlu
