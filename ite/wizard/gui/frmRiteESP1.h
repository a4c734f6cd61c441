#pragma once

#include "ite/wizard/Pagina1.h"
#include "widgets/hub/HubPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlu {

class CaixesImatges;
class ClientPicker;

// Page 1 of the ITE certificate ("DADES DE LA INSTAL·LACIÓ"): the titular, chosen
// in the client register, the installation address, the representative, the
// person type and the sketch and site-plan pictures.
class frmRiteESP1 : public HubPage
{
public:
    explicit frmRiteESP1(HubWindow& hub);

    QComboBox* cboTitular;
    QComboBox* cboIdTitular;
    QPushButton* cmdAddTitular;
    QLineEdit* txtDni;
    QRadioButton* optFisica;
    QRadioButton* optJuridica;
    QComboBox* cboVia;
    QLineEdit* txtDireccionInstalacion;
    QLineEdit* txtNumeroInstalacion;
    QLineEdit* txtBloqueInstalacion;
    QLineEdit* txtEscaleraInstalacion;
    QLineEdit* txtPisoInstalacion;
    QLineEdit* txtPuertaInstalacion;
    QLineEdit* txtPoligonoInstalacion;
    QLineEdit* txtNaveInstalacion;
    QLineEdit* txtCPostal;
    QLineEdit* txtMunicipioInstalacion;
    QLineEdit* txtPoblacion;
    QLineEdit* txtComarcaInstalacion;
    QLineEdit* txtProvincia;
    QLineEdit* txtPaisInstalacion;
    QLineEdit* txtTelefono;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtNombreRepre;
    QLineEdit* txtDniRepre;
    QLineEdit* txtCroquis;
    QPushButton* chkCroquis;
    QPushButton* cmdLimpia;
    QLineEdit* txtEmplaza;
    QPushButton* cmdEmplaza;
    QPushButton* cmdLimpia2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The titular list, its "+" and the postcode lookup; IdTitular is its.
    ClientPicker* picker;
    // The sketch and site-plan boxes with their buttons.
    CaixesImatges* imatges;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The controls' values, and the controls set from values (the town before
    // the postcode).
    DadesPagina1 dades() const;
    void mostrar(const DadesPagina1& d);

private:
    void buildLayout();
};

} // namespace vorlu
