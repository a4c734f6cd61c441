#pragma once

#include <array>

#include "certificates/petroleum/PaginesPetroleos.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

// Page 4 of the petroleum-products certificate ("CARACTERÍSTIQUES DE LA
// INSTAL·LACIÓ"): the tanks' capacity, count and total, worked out as the user
// types, the tank's texts and the tick boxes of its properties and placing.
class frmPetro4 : public HubPage
{
public:
    explicit frmPetro4(HubWindow& hub);

    QLineEdit* txtLitresDiposit;
    QLineEdit* txtDiposits;
    QLineEdit* txtLitresTotal;
    QLineEdit* txtMaterial;
    QLineEdit* txtUNE;
    QLineEdit* txtFabricant;
    std::array<QCheckBox*, 16> chk; // in the order of caselles4Petroleos()
    QCheckBox* chkDobleParetSi;
    QCheckBox* chkDobleParetNo; // shows the opposite of "Sí"; stores nothing
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar; // "Sortir"

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // The total recomputed from the litres of one tank and the count.
    void txtLitres_Change();

    DadesPagina4Petroleos dades() const;
    void mostrar(const DadesPagina4Petroleos& d);
};

} // namespace vorlu
