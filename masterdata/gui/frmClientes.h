#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorlu {

struct CamposCliente;
struct ClienteLeido;

// The client register: searches, adds, modifies, copies and deletes the clients
// of Clientes and hands the chosen one to the client sharing. Disables the main
// window while it is open. The work is in masterdata/Clientes.h.
class frmClientes : public QWidget
{
public:
    // owner: the window it is centred on (the main window or a certificate page).
    explicit frmClientes(QWidget* owner = nullptr);

    void Form_Load();
    void txtBusqueda_Change();
    void MSHFlexGrid1_Click();
    // A row chosen by the keys (the grid's selection moved), as a click does.
    void MSHFlexGrid1_SelChange();
    void cmdAñadir_Click();
    void cmdModificar_Click();
    void cmdCopiar_Click();
    void cmdEliminar_Click();
    void cmdCompartir_Click();
    void cmdAceptar_Click();
    // The client's fields as Acceptar stores them.
    CamposCliente campos() const;
    void cmdDescartar_Click();
    void cmdCancelar_Click();
    void txtCp_Change();
    void CargarVias();
    void LimpiarDatos();
    // true: edit mode (the detail panel); false: browse mode (the grid).
    void ModoEdicion(bool edicion);

    // Whether the closing has run (the window is on its way out).
    bool descargada() const { return m_descargada; }

    // The pending operation (modo:: codes).
    qint16 Modo = 3;

    QLabel* Label1;
    QLineEdit* txtBusqueda;
    QTableWidget* MSHFlexGrid1;
    QPushButton* cmdAñadir;
    QPushButton* cmdModificar;
    QPushButton* cmdEliminar;
    QPushButton* cmdCopiar;
    QPushButton* cmdCompartir;
    QFrame* Frame1;
    QLabel* lbTitulo;
    QLineEdit* txtDniCif;
    QLineEdit* txtTitular;
    QComboBox* cboVia;
    QLineEdit* txtDireccion;
    QLineEdit* txtNumero;
    QLineEdit* txtPiso;
    QLineEdit* txtPuerta;
    QLineEdit* txtCp;
    QLineEdit* txtPoblacion;
    QLineEdit* txtProvincia;
    QLineEdit* txtTelefono;
    QLineEdit* txtFax;
    QLineEdit* txtMovil;
    QLineEdit* txtIdCliente; // hidden: the chosen client's key
    QPushButton* cmdAceptar;
    QPushButton* cmdDescartar;
    QPushButton* cmdCancelar;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_QueryUnload();
    void activarBotonesFila(bool enabled);
    void mostrarCliente(const ClienteLeido& cliente);
    QWidget* m_owner;
    bool m_descargada = false;
    // Set while the search fills the grid: no row is chosen meanwhile.
    bool m_cercant = false;
};

// Opens the register modally above owner (a certificate page's "+") through the
// dialog service and returns once it has closed, with the service's result.
// The caller keeps its own copy of gTitular across it: the register and the
// sharing overwrite gTitular.IdCliente and the other members.
int MostrarClientesModal(QWidget* owner);

// Installs the register as the shell's "frmClientes" window (menu and toolbar).
void registrarFrmClientes();

} // namespace vorlu
