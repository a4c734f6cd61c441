/*
 * Lists how much text the boxes of the maintenance pages may take, for the hub description in
 * certificatMante. A row names a page and one of its boxes and gives the greatest length in
 * characters; many rows add the printed place the text has to fit and the caption of the box. Both
 * limits matter, because a text short enough for its column can still be too wide for its cell on
 * paper.
 */
#include "certificates/maintenance/LimitsMante.h"

namespace vorlu {

// The two places are constexpr because the constexpr table below is built from them. At 96 units
// to the inch, the quarter is about 1.76 inches wide and the equipment cell about 0.96, with three
// lines to make up for it.
LimitsCaixes limitsCaixesMante()
{
    // Places on the sheets at the values' 8 pt, in layout units (1/96 inch): the
    // narrowest of a value's cells on the certificate and the contract.
    constexpr LlocImpres kQuart{169, 1}; // a quarter of a sheet, one line
    // The equipment table (Mante.Tipus1 .. Refrigerant7 TEXT(50)): three lines of
    // a cell, an eighth of the sheet wide.
    constexpr LlocImpres kCella{92, 3};
    // Pages and boxes are named by plain strings, so the compiler does not notice when a box is
    // renamed: its row here must be renamed with it. The equipment grid needs 49 rows, seven
    // columns by the seven indexes 0 to 6, while the table's columns count from 1, so
    // txtRefrigerant6 goes with Refrigerant7. A row that stops after the number, such as
    // txtAnyInstala with 4, states no printed place and limits by length alone.
    static constexpr LimitCaixa kLimits[] = {
        {"frmMante1", "txtTelefono", 50, kQuart, "Telèfon"},
        {"frmMante2", "txtDniCif", 50, kQuart, "DNI/NIF"},
        {"frmMante2", "txtTelefono", 50, kQuart, "Telèfon"},
        {"frmMante2", "txtFax", 50, kQuart, "Fax"},
        {"frmMante2", "txtEspecialitat", 50}, // Mante.Especialitat TEXT(50)
        {"frmMante3", "txtAnyInstala", 4},    // Mante.AnyInstalacio TEXT(4)
        {"frmMante3", "txtPotNomCalor", 50},  // Mante.Calor TEXT(50)
        {"frmMante3", "txtPotNomFred", 50},
        {"frmMante3", "txtPotNomSolar", 50},
        {"frmMante3", "txtTipus0", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus1", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus2", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus3", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus4", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus5", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtTipus6", 50, kCella, "Tipus (2)"},
        {"frmMante3", "txtUnitats0", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats1", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats2", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats3", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats4", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats5", 50, kCella, "Unitats"},
        {"frmMante3", "txtUnitats6", 50, kCella, "Unitats"},
        {"frmMante3", "txtMarcaModel0", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel1", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel2", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel3", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel4", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel5", 50, kCella, "Marca i model"},
        {"frmMante3", "txtMarcaModel6", 50, kCella, "Marca i model"},
        {"frmMante3", "txtPotCalor0", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor1", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor2", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor3", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor4", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor5", 50, kCella, "Calor"},
        {"frmMante3", "txtPotCalor6", 50, kCella, "Calor"},
        {"frmMante3", "txtPotFred0", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred1", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred2", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred3", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred4", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred5", 50, kCella, "Fred"},
        {"frmMante3", "txtPotFred6", 50, kCella, "Fred"},
        {"frmMante3", "txtFontEnerg0", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg1", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg2", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg3", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg4", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg5", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtFontEnerg6", 50, kCella, "Font d'energia (3)"},
        {"frmMante3", "txtRefrigerant0", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant1", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant2", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant3", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant4", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant5", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtRefrigerant6", 50, kCella, "Refrigerant (4)"},
        {"frmMante3", "txtSupCapta", 50}, // Mante.SupCaptacio, NumCaptadors TEXT(50)
        {"frmMante3", "txtNumCapta", 50},
    };
    // The array is static so that it outlives the call, which matters if the result refers to the
    // rows instead of copying them.
    return kLimits;
}

} // namespace vorlu
