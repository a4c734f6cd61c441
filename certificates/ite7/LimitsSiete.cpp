#include "certificates/ite7/LimitsSiete.h"

namespace vorlu {

LimitsCaixes limitsCaixesSiete()
{
    // Places on the sheet at the values' 8 pt, in layout units (1/96 inch).
    constexpr LlocImpres kQuart{169, 1}; // a quarter of the sheet inside its 7 mm margin, one line
    // The boilers' table (Siete.Tipus1 .. FontEnergia2 TEXT(50)): two lines of a
    // cell. The gas columns (Familia, Forma) are twice as wide: their column's
    // width prints whole there.
    constexpr LlocImpres kCella{151, 2};
    static constexpr LimitCaixa kLimits[] = {
        {"frmSiete1", "txtProvincia", 20}, // Siete.Provincia TEXT(20)
        {"frmSiete1", "txtTelefono", 50, kQuart, "Telèfon"},
        {"frmSiete1", "txtFax", 50, kQuart, "Fax"},
        {"frmSiete2", "txtDniCif", 50, kQuart, "DNI/NIF"},
        {"frmSiete2", "txtTelefono", 50, kQuart, "Telèfon"},
        {"frmSiete2", "txtFax", 50, kQuart, "Fax"},
        {"frmSiete2", "txtEspecialitat", 50}, // Siete.Especialitat TEXT(50)
        {"frmSiete3", "txtAnyInstala", 4},    // Siete.AnyInstalacio TEXT(4)
        {"frmSiete3", "txtNumRite", 50},      // Siete.NumRite, Calor, Solar TEXT(50)
        {"frmSiete3", "txtPotNomCalor", 50},
        {"frmSiete3", "txtPotNomSolar", 50},
        {"frmSiete3", "txtTipus0", 50, kCella, "Tipus de caldera"},
        {"frmSiete3", "txtTipus1", 50, kCella, "Tipus de caldera"},
        {"frmSiete3", "txtMarcaModel0", 50, kCella, "Marca i model"},
        {"frmSiete3", "txtMarcaModel1", 50, kCella, "Marca i model"},
        {"frmSiete3", "txtPotCalor0", 50, kCella, "Pot. tèrmica nominal (kW)"},
        {"frmSiete3", "txtPotCalor1", 50, kCella, "Pot. tèrmica nominal (kW)"},
        {"frmSiete3", "txtFontEnerg0", 50, kCella, "Font d'energia (4)"},
        {"frmSiete3", "txtFontEnerg1", 50, kCella, "Font d'energia (4)"},
        {"frmSiete3", "txtFamilia0", 50},
        {"frmSiete3", "txtFamilia1", 50},
        {"frmSiete3", "txtForma0", 50},
        {"frmSiete3", "txtForma1", 50},
    };
    return kLimits;
}

} // namespace vorlu
