#pragma once

#include <array>
#include <functional>
#include <QWidget>

#include "masterdata/Empresa.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu {

class SelectorSubpagines;

// The company window: the installer company's row and its five technician slots,
// saved by Acceptar, after which the program ends so that it restarts with them.
class frmEmpresa : public QWidget
{
public:
    // Ends the program after a completed save; by default AcabarPrograma, which
    // closes every window first.
    using Finalizar = std::function<void()>;

    explicit frmEmpresa(Finalizar finalizar = {}, QWidget* parent = nullptr);

    void Form_Load();
    void cmdTecnico_Click(int Index);
    void MostrarTecnico(int i, const QString& apellidos, const QString& nombre, const QString& carnet,
                        const QString& dni, const QString& categoria, const QString& expedit1,
                        const QString& identificador, const QString& expedit2);
    void LimpiarTecnico(int i);
    void txtCp_Change();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // What the controls hold.
    FichaEmpresa ficha() const;

    QLineEdit* txtEmpresa;
    QLineEdit* txtDniCif;
    QLineEdit* txtReic;
    QComboBox* cboCategoria;
    QComboBox* cboVia;
    QLineEdit* txtDireccion;
    QLineEdit* txtNum;
    QLineEdit* txtPiso;
    QLineEdit* txtPuerta;
    QLineEdit* txtCp;
    QLineEdit* txtPoblacion;
    QLineEdit* txtProvincia;
    QLineEdit* txtTelefono;
    QLineEdit* txtFax;
    QLineEdit* txtMovil;
    QLineEdit* txtEmail;
    QLabel* lblInscrita;
    QLineEdit* txtInscrita;
    QLabel* lblEspecialitat;
    QLineEdit* txtEspecialitat;

    std::array<QPushButton*, kSlotsTecnico> cmdTecnico{};
    std::array<QLineEdit*, kSlotsTecnico> txtApellidos{};
    std::array<QLineEdit*, kSlotsTecnico> txtNombre{};
    std::array<QLineEdit*, kSlotsTecnico> txtDni{};
    std::array<QLineEdit*, kSlotsTecnico> txtCarnet{};
    std::array<QComboBox*, kSlotsTecnico> cboCatTecnico{};
    std::array<QLineEdit*, kSlotsTecnico> txtExpedit{};
    std::array<QLineEdit*, kSlotsTecnico> txtIdentificadorSoldador{};
    std::array<QLineEdit*, kSlotsTecnico> txtExpeditSoldador{};

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    // Form_QueryUnload: any closing gives the main window back.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCompany(QWidget* group);
    void buildTechnicians(QWidget* group);
    // The eight controls of slot i.
    QList<QWidget*> slotControls(int i) const;
    void showOnlySlot(int i);

    SelectorSubpagines* tecnics = nullptr;
    Finalizar m_finalizar;
};

// Installs the company window as the shell's "frmEmpresa" window.
void registrarFrmEmpresa();

} // namespace vorlu
