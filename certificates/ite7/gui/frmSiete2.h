#pragma once

#include "shell/gui/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

class ControlsEmpresa;

// Page 2 of the ITE-7 certificate: the installer-maintainer company as the
// certificate states it and its installer's cards. The company block without
// role boxes, its speciality hidden; a new certificate's page starts from the
// company's master data.
class frmSiete2 : public HubPage
{
public:
    explicit frmSiete2(HubWindow& hub);

    ControlsEmpresa* bloc;
    QLineEdit* txtNombre1;
    QLineEdit* txtDniCif;
    QLineEdit* txtTelefono;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtFax;
    QLineEdit* txtRegistro;
    QLineEdit* txtEspecialitat; // hidden, prefilled and stored all the same
    QLineEdit* txtEmail;
    QCheckBox* chkEsInstalador;
    QCheckBox* chkCarnetITE;
    QCheckBox* chkCarnetIMCA;
    QCheckBox* chkCarnetIMCL;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
