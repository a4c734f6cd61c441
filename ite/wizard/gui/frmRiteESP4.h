#pragma once

#include "ite/wizard/Pagina4.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlu {

// Page 4 of the ITE certificate ("EMPRESA INSTAL·LADORA-MANTENIDORA"): the
// installer-maintainer company as the certificate states it, the installer or
// titled technician, and the supplying company; the company's speciality sits
// in the company's block.
class frmRiteESP4 : public HubPage
{
public:
    explicit frmRiteESP4(HubWindow& hub);

    QLabel* Label1;
    QRadioButton* optFisica;
    QRadioButton* optJuridica;
    QLineEdit* txtRegistro;
    QLineEdit* txtNombre1;
    QLineEdit* txtDni;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtTelefono1;
    QLineEdit* txtEmail1;
    QCheckBox* chkCarnetITE;
    QCheckBox* chkCarnetIMCA;
    QCheckBox* chkCarnetIMCL;
    QCheckBox* chkInstalador;
    QCheckBox* chkTecnic;
    QLineEdit* txtNombreTecnico;
    QLabel* Label18;
    QLineEdit* txtNifTecnico;
    QLineEdit* txtColegio;
    // Never shown.
    QLineEdit* txtNombre2;
    QLineEdit* txtNif2;
    QLineEdit* txtDireccion2;
    QLineEdit* txtEspecialitat;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void chkInstalador_Click();
    void chkTecnic_Click();
    void txtCPostal1_Change();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina4 dades() const;
    // Shows the values; the postcode's lookup does not run for them.
    void mostrar(const DadesPagina4& d);

private:
    void buildLayout();
    // The role boxes, the cards, the college and what they make usable.
    void mostrarRols(const DadesPagina4& d);

    // The supplying company's name as filled ("." stays until the user types).
    QString m_nombre2;
};

} // namespace vorlu
