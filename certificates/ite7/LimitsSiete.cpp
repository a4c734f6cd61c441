#include "certificates/ite7/LimitsSiete.h"

namespace vorlu {

LimitsCaixes limitsCaixesSiete()
{
    static constexpr LimitCaixa kLimits[] = {
        {"frmSiete1", "txtProvincia", 20},    // Siete.Provincia TEXT(20)
        {"frmSiete2", "txtEspecialitat", 50}, // Siete.Especialitat TEXT(50)
        {"frmSiete3", "txtAnyInstala", 4},    // Siete.AnyInstalacio TEXT(4)
        {"frmSiete3", "txtNumRite", 50},      // Siete.NumRite, Calor, Solar TEXT(50)
        {"frmSiete3", "txtPotNomCalor", 50},  {"frmSiete3", "txtPotNomSolar", 50},
        {"frmSiete3", "txtTipus0", 50}, // the equipment table: Siete.Tipus1 .. Forma2 TEXT(50)
        {"frmSiete3", "txtTipus1", 50},       {"frmSiete3", "txtMarcaModel0", 50},
        {"frmSiete3", "txtMarcaModel1", 50},  {"frmSiete3", "txtPotCalor0", 50},
        {"frmSiete3", "txtPotCalor1", 50},    {"frmSiete3", "txtFontEnerg0", 50},
        {"frmSiete3", "txtFontEnerg1", 50},   {"frmSiete3", "txtFamilia0", 50},
        {"frmSiete3", "txtFamilia1", 50},     {"frmSiete3", "txtForma0", 50},
        {"frmSiete3", "txtForma1", 50},
    };
    return kLimits;
}

} // namespace vorlu
