#pragma once

#include <QList>
#include <QObject>

#include "masterdata/gui/picker/BlocEmpresa.h"

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace vorlu {

// The installer-company block's controls on a certificate's page: the framed
// company group (headed as the settings say) and, unless the settings leave it
// out, the installer group ("INSTAL·LADOR") with the cards and the role boxes. Each control bears
// the name the pages give it; the postcode box runs the postcode lookup on every
// change. The page owns the controls (their parent) and the block.
class ControlsEmpresa : public QObject
{
public:
    ControlsEmpresa(QWidget* page, ConfigBlocEmpresa config);

    QLineEdit* txtNombre1;
    QLineEdit* txtDniCif;
    QLineEdit* txtTelefono;
    QLineEdit* txtDireccion1;
    QLineEdit* txtCPostal1;
    QLineEdit* txtPoblacion1;
    QLineEdit* txtFax;
    QLineEdit* txtRegistro;
    QLabel* lblEspecialitat;
    QLineEdit* txtEspecialitat;
    QLineEdit* txtEmail;
    // Null without the installer group.
    QCheckBox* chkEsInstalador = nullptr;
    QCheckBox* chkCarnetITE = nullptr;
    QCheckBox* chkCarnetIMCA = nullptr;
    QCheckBox* chkCarnetIMCL = nullptr;
    QList<QCheckBox*> rols; // the settings' role boxes, in their order

    const ConfigBlocEmpresa& config() const { return m_config; }

    // The two titled groups, one under the other.
    QLayout* layout() const { return m_layout; }

    DadesBlocEmpresa dades() const;
    // The block set from values: the town before the postcode, whose lookup is
    // held back here (the values already carry what it finds).
    void mostrar(const DadesBlocEmpresa& d);
    // The postcode lookup (BuscarPoblacionCP): the one town of the postcode as
    // typed replaces the town; otherwise nothing changes.
    void txtCPostal1_Change();

    // Page's load and Acceptar: the values of the load, shown; Acceptar's check
    // and writing (false when the question's No stopped it).
    void carregar(CarregaPagina carrega);
    bool acceptar() const;

private:
    void buildLayout(QWidget* page);

    ConfigBlocEmpresa m_config;
    QLayout* m_layout = nullptr;
};

} // namespace vorlu
