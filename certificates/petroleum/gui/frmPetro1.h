#pragma once

#include "widgets/hub/HubPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

class BlocTitular;
class CaixesImatges;
class ClientPicker;

// Page 1 of the petroleum-products certificate ("DADES DE LA INSTAL·LACIÓ"): the
// titular, chosen in the client register, the installation's address and contact
// data and the sketch and site-plan pictures.
class frmPetro1 : public HubPage
{
public:
    explicit frmPetro1(HubWindow& hub);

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
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtCroquis;
    QPushButton* cmdCroquis;
    QPushButton* cmdLimpia;
    QLineEdit* txtEmplaza;
    QPushButton* cmdEmplaza;
    QPushButton* cmdLimpia2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The titular block; its picker (the titular list, its "+" and the postcode
    // lookup) keeps IdTitular.
    BlocTitular* bloc;
    ClientPicker* picker;
    // The sketch and site-plan boxes with their buttons.
    CaixesImatges* imatges;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
