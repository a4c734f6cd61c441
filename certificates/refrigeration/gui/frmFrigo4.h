#pragma once

#include "widgets/hub/HubPage.h"

class QCheckBox;
class QPushButton;

namespace vorlu {

// Page 4 of the refrigeration certificate: the documents handed over to the user.
class frmFrigo4 : public HubPage
{
public:
    explicit frmFrigo4(HubWindow& hub);

    QCheckBox* chDoc1;
    QCheckBox* chDoc2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
