#pragma once

#include <array>

#include "certificates/ite7/PaginesSiete.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 3 of the ITE-7 certificate: what the installation serves, its year, RITE
// number and total powers, and the two changes the certificate covers, the
// boiler change and the change of gaseous fuel, each as the row replaced (0) and
// the new row (1). Every value is free text or a tick; nothing is checked.
class frmSiete3 : public HubPage
{
public:
    explicit frmSiete3(HubWindow& hub);

    QCheckBox* chkCalefaccio;
    QCheckBox* chkAcs;
    QLineEdit* txtAnyInstala;
    QLineEdit* txtNumRite;
    QLineEdit* txtPotNomCalor;
    QLineEdit* txtPotNomSolar;
    QCheckBox* chkCanviCaldera;
    QCheckBox* chkCanviCombustible;
    std::array<QLineEdit*, 2> txtTipus;
    std::array<QLineEdit*, 2> txtMarcaModel;
    std::array<QLineEdit*, 2> txtPotCalor;
    std::array<QLineEdit*, 2> txtFontEnerg;
    std::array<QLineEdit*, 2> txtFamilia;
    std::array<QLineEdit*, 2> txtForma;
    QPlainTextEdit* Text1; // the notes, read-only
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina3Siete dades() const;
    void mostrar(const DadesPagina3Siete& d);
};

} // namespace vorlu
