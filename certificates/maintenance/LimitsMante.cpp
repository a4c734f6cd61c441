#include "certificates/maintenance/LimitsMante.h"

namespace vorlu {

LimitsCaixes limitsCaixesMante()
{
    static constexpr LimitCaixa kLimits[] = {
        // Sheet: one line of their places at the values' 8 pt (about 179 units, 17 W),
        // where a phone or an identity number fits whole.
        {"frmMante1", "txtTelefono", 17},
        {"frmMante2", "txtDniCif", 17},
        {"frmMante2", "txtTelefono", 17},
        {"frmMante2", "txtFax", 17},
        {"frmMante2", "txtEspecialitat", 50}, // Mante.Especialitat TEXT(50)
        {"frmMante3", "txtAnyInstala", 4},    // Mante.AnyInstalacio TEXT(4)
        {"frmMante3", "txtPotNomCalor", 50},  // Mante.Calor TEXT(50)
        {"frmMante3", "txtPotNomFred", 50},
        {"frmMante3", "txtPotNomSolar", 50},
        // The equipment table (Mante.Tipus1 .. Refrigerant7 TEXT(50)). Sheet: three
        // lines of a cell, an eighth of the sheet wide (96 units, 9 W a line).
        {"frmMante3", "txtTipus0", 27},
        {"frmMante3", "txtTipus1", 27},
        {"frmMante3", "txtTipus2", 27},
        {"frmMante3", "txtTipus3", 27},
        {"frmMante3", "txtTipus4", 27},
        {"frmMante3", "txtTipus5", 27},
        {"frmMante3", "txtTipus6", 27},
        {"frmMante3", "txtUnitats0", 27},
        {"frmMante3", "txtUnitats1", 27},
        {"frmMante3", "txtUnitats2", 27},
        {"frmMante3", "txtUnitats3", 27},
        {"frmMante3", "txtUnitats4", 27},
        {"frmMante3", "txtUnitats5", 27},
        {"frmMante3", "txtUnitats6", 27},
        {"frmMante3", "txtMarcaModel0", 27},
        {"frmMante3", "txtMarcaModel1", 27},
        {"frmMante3", "txtMarcaModel2", 27},
        {"frmMante3", "txtMarcaModel3", 27},
        {"frmMante3", "txtMarcaModel4", 27},
        {"frmMante3", "txtMarcaModel5", 27},
        {"frmMante3", "txtMarcaModel6", 27},
        {"frmMante3", "txtPotCalor0", 27},
        {"frmMante3", "txtPotCalor1", 27},
        {"frmMante3", "txtPotCalor2", 27},
        {"frmMante3", "txtPotCalor3", 27},
        {"frmMante3", "txtPotCalor4", 27},
        {"frmMante3", "txtPotCalor5", 27},
        {"frmMante3", "txtPotCalor6", 27},
        {"frmMante3", "txtPotFred0", 27},
        {"frmMante3", "txtPotFred1", 27},
        {"frmMante3", "txtPotFred2", 27},
        {"frmMante3", "txtPotFred3", 27},
        {"frmMante3", "txtPotFred4", 27},
        {"frmMante3", "txtPotFred5", 27},
        {"frmMante3", "txtPotFred6", 27},
        {"frmMante3", "txtFontEnerg0", 27},
        {"frmMante3", "txtFontEnerg1", 27},
        {"frmMante3", "txtFontEnerg2", 27},
        {"frmMante3", "txtFontEnerg3", 27},
        {"frmMante3", "txtFontEnerg4", 27},
        {"frmMante3", "txtFontEnerg5", 27},
        {"frmMante3", "txtFontEnerg6", 27},
        {"frmMante3", "txtRefrigerant0", 27},
        {"frmMante3", "txtRefrigerant1", 27},
        {"frmMante3", "txtRefrigerant2", 27},
        {"frmMante3", "txtRefrigerant3", 27},
        {"frmMante3", "txtRefrigerant4", 27},
        {"frmMante3", "txtRefrigerant5", 27},
        {"frmMante3", "txtRefrigerant6", 27},
        {"frmMante3", "txtSupCapta", 50}, // Mante.SupCaptacio, NumCaptadors TEXT(50)
        {"frmMante3", "txtNumCapta", 50},
    };
    return kLimits;
}

} // namespace vorlu
