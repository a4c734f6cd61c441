#pragma once

#include "shell/gui/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorlu {

class ControlsEmpresa;

// Page 2 of the maintenance certificate: the installer-maintainer company as the
// certificate states it, its installer's cards and who certifies the maintenance.
// The company block with the maintenance's role boxes; a new certificate's page
// starts from the company's master data.
class frmMante2 : public HubPage
{
public:
    explicit frmMante2(HubWindow& hub);

    ControlsEmpresa* bloc;
    QLineEdit* txtNombre1;
    QLineEdit* txtDniCif;
    QLineEdit* txtTelefono;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtFax;
    QLineEdit* txtRegistro;
    QLineEdit* txtEspecialitat;
    QLineEdit* txtEmail;
    QCheckBox* chkEsInstalador;
    QCheckBox* chkCarnetITE;
    QCheckBox* chkCarnetIMCA;
    QCheckBox* chkCarnetIMCL;
    QCheckBox* chkEsTecnic;
    QCheckBox* chkEsEmpreInstal;
    QCheckBox* chkEsEmpreTitul;
    QPlainTextEdit* Text1; // the notes, read-only
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
