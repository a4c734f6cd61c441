#pragma once

#include "widgets/hub/HubPage.h"

class QLineEdit;
class QPushButton;

namespace vorlu {

// Page 2 of the refrigeration certificate: the installer-maintainer company's
// name and identity number.
class frmFrigo2 : public HubPage
{
public:
    explicit frmFrigo2(HubWindow& hub);

    QLineEdit* txtNombre;
    QLineEdit* txtDniCif;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
