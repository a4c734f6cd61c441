#pragma once

#include "masterdata/gui/picker/Pagina1Titular.h"
#include "shell/gui/hub/HubPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

class ClientPicker;

// Page 1 of the ITE-7 certificate ("DADES DE LA INSTAL·LACIÓ"): the titular,
// chosen in the client register by the name the certificate stores, the
// installation's address and contact data and the sketch and site-plan pictures.
class frmSiete1 : public HubPage
{
public:
    explicit frmSiete1(HubWindow& hub);

    QComboBox* cboTitular;
    QComboBox* cboIdTitular;
    QPushButton* cmdAddTitular;
    QLineEdit* txtDni;
    QComboBox* cboVia;
    QLineEdit* txtDireccionInstalacion;
    QLineEdit* txtNumeroInstalacion;
    QLineEdit* txtPisoInstalacion;
    QLineEdit* txtPuertaInstalacion;
    QLineEdit* txtCPostal;
    QLineEdit* txtPoblacion;
    QLineEdit* txtProvincia;
    QLineEdit* txtTelefono;
    QLineEdit* txtEmail;
    QLineEdit* txtFax;
    QLineEdit* txtCroquis;
    QPushButton* cmdCroquis;
    QPushButton* cmdLimpia;
    QLineEdit* txtEmplaza;
    QPushButton* cmdEmplaza;
    QPushButton* cmdLimpia2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The titular list, its "+" and the postcode lookup; IdTitular (mIdTitular) is its.
    ClientPicker* picker;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdCroquis_Click();
    void cmdEmplaza_Click();
    void cmdLimpia_Click();
    void cmdLimpia2_Click();

    // The titular block's values, and the block set from values (the town before
    // the postcode).
    DadesTitular dades() const;
    void mostrar(const DadesTitular& d);

private:
    void buildLayout();
};

} // namespace vorlu
