#pragma once

#include <array>

#include "widgets/hub/HubPage.h"

class QCheckBox;
class QPushButton;

namespace vorlu {

// Page 3 of the petroleum-products certificate: the destinations a) to f) of the
// installation, any combination, none required.
class frmPetro3 : public HubPage
{
public:
    explicit frmPetro3(HubWindow& hub);

    std::array<QCheckBox*, 6> chk; // chkA .. chkF
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    void mostrar(const std::array<bool, 6>& t);
};

} // namespace vorlu
