#pragma once

#include "shell/gui/hub/HubPage.h"

class QLineEdit;
class QPushButton;

namespace vorlu {

class ControlsEmpresa;

// Page 2 of the petroleum-products certificate: the installer company as the
// certificate states it, prefilled from the company's master data.
class frmPetro2 : public HubPage
{
public:
    explicit frmPetro2(HubWindow& hub);

    ControlsEmpresa* bloc;
    QLineEdit* txtNombre1;
    QLineEdit* txtDniCif;
    QLineEdit* txtTelefono;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtFax;
    QLineEdit* txtRegistro;
    QLineEdit* txtEspecialitat; // hidden, carries the value
    QLineEdit* txtEmail;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
