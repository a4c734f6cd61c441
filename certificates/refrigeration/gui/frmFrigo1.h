#pragma once

#include "widgets/hub/HubPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

class BlocTitular;
class ClientPicker;

// Page 1 of the refrigeration certificate ("DADES DE LA INSTAL·LACIÓ"): the
// titular, chosen in the client register, and the installation's address,
// polygon and municipality (txtProvincia).
class frmFrigo1 : public HubPage
{
public:
    explicit frmFrigo1(HubWindow& hub);

    QComboBox* cboTitular;
    QComboBox* cboIdTitular;
    QPushButton* cmdAddTitular;
    QLineEdit* txtDni;
    QComboBox* cboVia;
    QLineEdit* txtDireccionInstalacion;
    QLineEdit* txtNumeroInstalacion;
    QLineEdit* txtPoligono;
    QLineEdit* txtCPostal;
    QLineEdit* txtPoblacion;
    QLineEdit* txtProvincia; // the municipality
    QLineEdit* txtPisoInstalacion;   // hidden and disabled
    QLineEdit* txtPuertaInstalacion; // hidden and disabled
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The titular block; its picker keeps IdTitular.
    BlocTitular* bloc;
    ClientPicker* picker;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
