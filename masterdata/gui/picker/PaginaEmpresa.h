#pragma once

#include "masterdata/gui/picker/BlocEmpresa.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;

namespace vorlu {

class ControlsEmpresa;

// A certificate's company page: the company block as its settings say, then the
// page's foot (Acceptar and Cancel·lar, or the page's own). A new certificate's
// page starts from the company's master data until the page was accepted (its
// flag). Error boxes take the settings' title and wording.
class PaginaEmpresa : public HubPage
{
public:
    ControlsEmpresa* bloc;
    QLineEdit* txtNombre1;
    QLineEdit* txtDniCif;
    QLineEdit* txtTelefono;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtFax;
    QLineEdit* txtRegistro;
    QLineEdit* txtEspecialitat; // hidden by some settings, prefilled and stored all the same
    QLineEdit* txtEmail;
    // Null without the installer group.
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

protected:
    // flag: the page's flag in the certificate's record, read at each load.
    PaginaEmpresa(HubWindow& hub, int page, const QString& objectName, ConfigBlocEmpresa config,
                  const qint16* flag);

    // Lays the block out above the foot (nullptr: Acceptar and Cancel·lar at the
    // right), fixes the size at least 12780 twips wide and minHeight pixels high,
    // centres the page and removes its Close box. The page's constructor calls it
    // once its own controls exist.
    void muntar(int minHeight, QLayout* peu = nullptr);

private:
    const qint16* m_flag;
};

} // namespace vorlu
