#include "certificates/ite7/LimitsSiete.h"

namespace vorlu {

LimitsCaixes limitsCaixesSiete()
{
    static constexpr LimitCaixa kLimits[] = {
        {"frmSiete1", "txtProvincia", 20}, // Siete.Provincia TEXT(20)
        // Sheet: one line of their places at the values' 8 pt (172 to 187 units,
        // 17 W), where a phone or an identity number fits whole.
        {"frmSiete1", "txtTelefono", 17},
        {"frmSiete1", "txtFax", 17},
        {"frmSiete2", "txtDniCif", 17},
        {"frmSiete2", "txtTelefono", 17},
        {"frmSiete2", "txtFax", 17},
        {"frmSiete2", "txtEspecialitat", 50}, // Siete.Especialitat TEXT(50)
        {"frmSiete3", "txtAnyInstala", 4},    // Siete.AnyInstalacio TEXT(4)
        {"frmSiete3", "txtNumRite", 50},      // Siete.NumRite, Calor, Solar TEXT(50)
        {"frmSiete3", "txtPotNomCalor", 50},
        {"frmSiete3", "txtPotNomSolar", 50},
        // The equipment table (Siete.Tipus1 .. Forma2 TEXT(50)). Sheet: two lines of
        // a cell (154 units, 15 W a line).
        {"frmSiete3", "txtTipus0", 30},
        {"frmSiete3", "txtTipus1", 30},
        {"frmSiete3", "txtMarcaModel0", 30},
        {"frmSiete3", "txtMarcaModel1", 30},
        {"frmSiete3", "txtPotCalor0", 30},
        {"frmSiete3", "txtPotCalor1", 30},
        {"frmSiete3", "txtFontEnerg0", 30},
        {"frmSiete3", "txtFontEnerg1", 30},
        {"frmSiete3", "txtFamilia0", 30},
        {"frmSiete3", "txtFamilia1", 30},
        {"frmSiete3", "txtForma0", 30},
        {"frmSiete3", "txtForma1", 30},
    };
    return kLimits;
}

} // namespace vorlu
