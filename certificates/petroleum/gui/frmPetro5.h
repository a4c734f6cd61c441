#pragma once

#include <array>

#include "widgets/hub/HubPage.h"

class QCheckBox;
class QPushButton;

namespace vorlu {

// Page 5 of the petroleum-products certificate: the tests carried out and the
// certifications a) and b), ticked by the installer; none required.
class frmPetro5 : public HubPage
{
public:
    explicit frmPetro5(HubWindow& hub);

    QCheckBox* chkProves;
    QCheckBox* chkCertiA;
    QCheckBox* chkCertiB;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    void mostrar(const std::array<bool, 3>& t);
};

} // namespace vorlu
