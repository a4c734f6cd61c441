/*
 * Shows the client register: a searchable list above a detail panel that opens to add or modify a
 * client. ModoEdicion switches between list and panel, while Modo tells AceptarCliente which kind
 * of save Acceptar asks for. Choosing a client row puts its key in the hidden txtIdCliente, which
 * Modificar, Copiar and Eliminar read, and in gTitular.IdCliente, which the sharing reads. A
 * completed save or deletion reads the list again and drops the choice. Form_Load has to follow
 * the constructor: it fills the list and disables the main window, which closing enables again.
 */
#include "masterdata/gui/frmClientes.h"

#include "core/mVariables.h"
#include "masterdata/Clientes.h"
#include "masterdata/gui/CompartirClient.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/FinestraDamunt.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/CargarDatos.h"
#include "widgets/EntradaText.h"
#include "widgets/mCombos.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/ScrollWheel.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

namespace vorlu {

namespace {

// The grid's column of the client's name, the one a client is picked by.
constexpr int kColumnaTitular = 2;

QPushButton* boto(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(tahoma(9.75, true));
    b->setMinimumSize(110, 34);
    return b;
}

QLineEdit* camp(const QString& name, int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // A maxLength of 0 keeps Qt's own limit, as for the address and the search box; passing 0 on
    // would let nothing be typed.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLabel* etiqueta(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(9, true));
    return l;
}

// Selects the street-type entry for name (EntradaVia).
void seleccionarVia(QComboBox* list, const QString& name)
{
    QStringList entradas;
    for (int i = 0; i < list->count(); ++i)
        entradas << list->itemText(i);
    // An unknown name gives 0, the first entry; an empty list gives -1, which leaves the combo
    // without a selection.
    list->setCurrentIndex(EntradaVia(entradas, name));
}

} // namespace

// Builds, lays out and connects the controls but reads no data. The base gets a null parent, so
// the owner does not delete this window: WA_DeleteOnClose does, or deleteLater in
// MostrarClientesModal.
frmClientes::frmClientes(QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("frmClientes"));
    setWindowTitle(kTituloClientes);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tahoma(9));

    Label1 = new QLabel(QStringLiteral("Buscar un Client"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(9.75, true));
    txtBusqueda = camp(QStringLiteral("txtBusqueda"), 0, this);
    // Searching edits no client, so this box stays out of the change tracking, just as campos()
    // leaves it out.
    ExcloureDeCanvis(txtBusqueda);

    MSHFlexGrid1 = new QTableWidget(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->verticalHeader()->setDefaultSectionSize(20);
    MSHFlexGrid1->setAlternatingRowColors(true);
    MSHFlexGrid1->setMinimumSize(830, 300);

    // Letters apart from Acceptar's and Cancel·lar's.
    cmdAñadir = boto(QStringLiteral("cmdAñadir"), QStringLiteral("A&fegir"), this);
    cmdModificar = boto(QStringLiteral("cmdModificar"), QStringLiteral("&Modificar"), this);
    cmdEliminar = boto(QStringLiteral("cmdEliminar"), QStringLiteral("&Eliminar"), this);
    cmdCopiar = boto(QStringLiteral("cmdCopiar"), QStringLiteral("C&opiar"), this);
    cmdCompartir = boto(QStringLiteral("cmdCompartir"), QStringLiteral("Com&partir"), this);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbTitulo = new QLabel(QStringLiteral("DADES CLIENT"), Frame1);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setFont(tahoma(12, true));
    txtDniCif = camp(QStringLiteral("txtDniCif"), 50, Frame1);
    txtTitular = camp(QStringLiteral("txtTitular"), 50, Frame1);
    cboVia = new QComboBox(Frame1);
    cboVia->setObjectName(QStringLiteral("cboVia"));
    cboVia->setMinimumWidth(150);
    txtDireccion = camp(QStringLiteral("txtDireccion"), 0, Frame1);
    txtNumero = camp(QStringLiteral("txtNumero"), 5, Frame1);
    txtPiso = camp(QStringLiteral("txtPiso"), 5, Frame1);
    txtPuerta = camp(QStringLiteral("txtPuerta"), 5, Frame1);
    txtCp = camp(QStringLiteral("txtCp"), 5, Frame1);
    txtPoblacion = camp(QStringLiteral("txtPoblacion"), 50, Frame1);
    txtProvincia = camp(QStringLiteral("txtProvincia"), 25, Frame1);
    txtTelefono = camp(QStringLiteral("txtTelefono"), 50, Frame1);
    txtFax = camp(QStringLiteral("txtFax"), 50, Frame1);
    txtMovil = camp(QStringLiteral("txtMovil"), 50, Frame1);
    // These boxes are given the cleaning used for stored numbers, which turns 12 34-5.6 into
    // 123456.
    for (QLineEdit* e : {txtTelefono, txtFax, txtMovil})
        posarFormaDesada(e, LimpiarTelefono);
    for (QLineEdit* e : {txtNumero, txtPiso, txtPuerta})
        e->setFixedWidth(50);
    // Carries the chosen client's key as text, out of sight. A click on a client row writes it and
    // a new search empties it.
    txtIdCliente = camp(QStringLiteral("txtIdCliente"), 0, this);
    txtIdCliente->hide();

    cmdAceptar = boto(QStringLiteral("cmdAceptar"), QStringLiteral("Acceptar"), this);
    // Two buttons share the caption Cancel·lar: this one leaves the panel and returns to the list,
    // the next one closes the window. ModoEdicion shows one of them at a time.
    cmdDescartar = boto(QStringLiteral("cmdDescartar"), QStringLiteral("Cancel·lar"), this);
    cmdCancelar = boto(QStringLiteral("cmdCancelar"), QStringLiteral("Cancel·lar"), this);

    // The detail panel: one field under another on the left, the rest of each
    // row beside it.
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(6);
    int row = 0;
    // Adds one row to the panel: a label, a first field 170 wide, and the remaining label and
    // widget pairs together in column 2. The stretched widget takes the spare width; without one,
    // a trailing stretch keeps the pairs to the left. The row counter moves on in the last
    // addLayout, so all three cells land in the same row.
    auto line = [&](const QString& label, QWidget* field,
                    std::initializer_list<std::pair<QString, QWidget*>> rest, QWidget* stretched = nullptr) {
        fields->addWidget(etiqueta(label, Frame1), row, 0, Qt::AlignRight);
        field->setFixedWidth(170);
        fields->addWidget(field, row, 1);
        auto* beside = new QHBoxLayout;
        beside->setSpacing(8);
        for (const auto& [text, widget] : rest) {
            beside->addSpacing(10);
            beside->addWidget(etiqueta(text, Frame1));
            beside->addWidget(widget, widget == stretched ? 1 : 0);
        }
        if (!stretched)
            beside->addStretch(1);
        fields->addLayout(beside, row++, 2);
    };
    // These boxes stand in the second part of their rows, where line fixes no width, so they get
    // it here to match the first fields.
    txtProvincia->setFixedWidth(170);
    for (QLineEdit* e : {txtFax, txtMovil})
        e->setFixedWidth(170);
    line(QStringLiteral("DNI / CIF"), txtDniCif, {{QStringLiteral("Titular"), txtTitular}}, txtTitular);
    line(QStringLiteral("Via"), cboVia,
         {{QStringLiteral("Adreça "), txtDireccion},
          {QStringLiteral("Núm"), txtNumero},
          {QStringLiteral("Pis"), txtPiso},
          {QStringLiteral("Porta"), txtPuerta}},
         txtDireccion);
    line(QStringLiteral("C.Postal"), txtCp,
         {{QStringLiteral("Població"), txtPoblacion}, {QStringLiteral("Província"), txtProvincia}},
         txtPoblacion);
    line(QStringLiteral("Telèfon"), txtTelefono,
         {{QStringLiteral("FAX"), txtFax}, {QStringLiteral("Mòbil"), txtMovil}});
    fields->setColumnStretch(2, 1);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(lbTitulo);
    frameLayout->addLayout(fields);
    // The window keeps its size and the list its height when the panel is
    // hidden; on a screen where the window scrolls, the room goes with the panel.
    QSizePolicy keep = Frame1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Frame1->setSizePolicy(keep);
    marcarVista(Frame1);

    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(txtBusqueda, 1);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdAñadir, cmdModificar, cmdEliminar, cmdCopiar, cmdCompartir})
        rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    for (QPushButton* b : {cmdAceptar, cmdDescartar, cmdCancelar})
        closing->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(Frame1);
    layout->addLayout(closing);

    connect(txtBusqueda, &QLineEdit::textChanged, this, [this] { txtBusqueda_Change(); });
    // textChanged also comes from setText and clear, so mostrarCliente and LimpiarDatos reach
    // txtCp_Change as typing does.
    connect(txtCp, &QLineEdit::textChanged, this, [this] { txtCp_Change(); });
    // One mouse click can arrive here and through the two selection signals below, so
    // MSHFlexGrid1_Click may run more than once for the same choice and has to stay repeatable.
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSHFlexGrid1_Click(); });
    // The keys select after moving the current row, or select it where it stands (Home, Space).
    connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { MSHFlexGrid1_SelChange(); });
    connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { MSHFlexGrid1_SelChange(); });
    connect(cmdAñadir, &QPushButton::clicked, this, [this] { cmdAñadir_Click(); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { cmdModificar_Click(); });
    connect(cmdCopiar, &QPushButton::clicked, this, [this] { cmdCopiar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdCompartir, &QPushButton::clicked, this, [this] { cmdCompartir_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdDescartar, &QPushButton::clicked, this, [this] { cmdDescartar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    QuitarBotonCerrar(this);
    // The registered state is the key and the fields together, read afresh each time the function
    // is called. A box missing from campos() would be missing from this state too.
    RegistreFinestraDe(this, [this] { return std::pair(txtIdCliente->text(), campos()); });
    // Taken after the layouts are filled: the size is fixed from here on, so a control added later
    // would not enlarge the window.
    setFixedSize(sizeHint());
    ordenarTabulacio(this);
}

void frmClientes::Form_Load()
{
    // Here, as in the other handlers that open a scope, a failure left pending by the steps in
    // between is reported by MostrarError at the end.
    ErrorScope scope;
    // Centred on its owner, or on the screen without one.
    centreOnWindow(this, m_owner);
    // Form_QueryUnload and cmdCancelar_Click undo this; a way of closing that passed through
    // neither would leave the main window disabled.
    setMainWindowEnabled(false);
    CargarVias();
    // Called directly for the first fill: the search box is still empty, so no textChanged has
    // arrived.
    txtBusqueda_Change();
    Modo = modo::Modificar;
    // Comes after the street types are loaded, because their selected entry is part of campos()
    // and OblidarCanvis should run on the finished state.
    ModoEdicion(false);
    ActivarRoda(MSHFlexGrid1);
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::CargarVias()
{
    CarregarComboVies(cboVia);
    // Without a "Carrer" entry the first one is chosen.
    if (cboVia->currentIndex() < 0 && cboVia->count() > 0)
        cboVia->setCurrentIndex(0);
}

// Switches the four buttons that act on a chosen client. Afegir needs none, so ModoEdicion handles
// it instead.
void frmClientes::activarBotonesFila(bool enabled)
{
    for (QPushButton* b : {cmdModificar, cmdCopiar, cmdEliminar, cmdCompartir})
        b->setEnabled(enabled);
}

// Edit mode locks the list, the search and Afegir so that the choice cannot change under the open
// panel. The row buttons are left alone here, so the callers that open or close the panel switch
// them off themselves.
void frmClientes::ModoEdicion(bool edicion)
{
    MSHFlexGrid1->setEnabled(!edicion);
    txtBusqueda->setEnabled(!edicion);
    cmdAñadir->setEnabled(!edicion);
    cmdCancelar->setVisible(!edicion);
    Frame1->setVisible(edicion);
    cmdAceptar->setVisible(edicion);
    cmdDescartar->setVisible(edicion);
    // The panel opens on a client's stored data and closes saved or discarded.
    OblidarCanvis(this);
}

void frmClientes::txtBusqueda_Change()
{
    ErrorScope scope;
    // The old choice goes before the rows are replaced, so the buttons cannot act on a client that
    // the new list may not show.
    txtIdCliente->clear();
    activarBotonesFila(false);
    const ConsultaClientes consulta = ConsultaBusqueda(txtBusqueda->text());
    // While this is set, MSHFlexGrid1_SelChange ignores the signals raised by refilling the grid;
    // otherwise loading could count as choosing a row. It stays set until the selection has been
    // cleared.
    m_cercant = true;
    CargarDatos(gConexion, consulta.sql, consulta.params, MSHFlexGrid1, kColumnaTitular);
    // The list shows from its first client, with none highlighted until one is chosen.
    MSHFlexGrid1->selectionModel()->clear();
    m_cercant = false;
    MSHFlexGrid1->scrollToTop();
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::MSHFlexGrid1_Click()
{
    ErrorScope scope;
    // Without a current cell this is -1 and neither branch runs, so the previous choice stands.
    // With 5 rows, rows 0 to 3 are clients and row 4 is the closing row.
    const int row = MSHFlexGrid1->currentRow();
    // The closing row stands for no client: nothing to modify, copy, delete or share.
    if (row >= 0 && row == MSHFlexGrid1->rowCount() - 1) {
        gTitular.IdCliente = 0;
        txtIdCliente->clear();
        activarBotonesFila(false);
    } else if (row >= 0) {
        auto text = [&](int column) {
            // item() gives a null pointer for a cell that was never filled; such a cell reads as
            // empty text.
            const QTableWidgetItem* item = MSHFlexGrid1->item(row, column);
            return item ? item->text() : QString();
        };
        const QString id = text(0);
        if (const auto clave = ClaveCliente(id))
            gTitular.IdCliente = *clave;
        txtIdCliente->setText(id);
        // The panel is hidden at this point, but cmdEliminar_Click takes the client's name from
        // this box.
        txtTitular->setText(text(kColumnaTitular));
        activarBotonesFila(true);
    }
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::MSHFlexGrid1_SelChange()
{
    // Tabbing into the grid may mark a row without selecting it: no choice.
    const QModelIndex actual = MSHFlexGrid1->currentIndex();
    // When the keys make a new row current before selecting it, the first signal finds it
    // unselected and returns here; the selectionChanged that follows then makes the choice. The
    // m_cercant test keeps out the signals of a refill.
    if (m_cercant || !actual.isValid() || !MSHFlexGrid1->selectionModel()->isRowSelected(actual.row(), {}))
        return;
    MSHFlexGrid1_Click();
}

void frmClientes::LimpiarDatos()
{
    ErrorScope scope;
    SeleccionarCombo(cboVia, QStringLiteral("Carrer"));
    // Marks a choice cleared by the register, distinct from the 0 set by a click on the closing
    // row.
    gTitular.IdCliente = -1;
    for (QLineEdit* e : {txtTitular, txtDniCif, txtDireccion, txtNumero, txtPiso, txtPuerta, txtPoblacion,
                         txtCp, txtProvincia, txtTelefono, txtFax, txtMovil})
        e->clear();
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::cmdAñadir_Click()
{
    ErrorScope scope;
    Modo = modo::Afegir;
    // The boxes are emptied before the panel opens, so that OblidarCanvis in ModoEdicion runs on
    // the blank form and the old client's data is not shown.
    LimpiarDatos();
    ModoEdicion(true);
    activarBotonesFila(false);
    txtDniCif->setFocus();
    MostrarError(Wording::Spanish, kTituloClientes);
}

// Leaves the panel without saving. The list is not read again, so its rows stay as they were, but
// the row buttons stay off until a row is chosen again.
void frmClientes::cmdDescartar_Click()
{
    ErrorScope scope;
    Modo = modo::Modificar;
    LimpiarDatos();
    ModoEdicion(false);
    activarBotonesFila(false);
    MostrarError(Wording::Spanish, kTituloClientes);
}

// Fills the panel from a stored client, except for the street type: the callers select it
// beforehand, because Modificar goes through ViaModificar and Copiar through NombreVia.
void frmClientes::mostrarCliente(const ClienteLeido& cliente)
{
    const CamposCliente& c = cliente.campos;
    txtIdCliente->setText(cliente.IdCliente);
    txtTitular->setText(c.titular);
    txtDniCif->setText(c.dni);
    txtDireccion->setText(c.direccion);
    txtNumero->setText(c.numero);
    txtPiso->setText(c.piso);
    txtPuerta->setText(c.puerta);
    // Has to come before the postcode: a change of txtCp runs txtCp_Change, which may overwrite
    // this box. In the other order the stored town would replace the one found.
    txtPoblacion->setText(c.poblacion);
    // The postcode's town, when it has exactly one, replaces the stored town.
    txtCp->setText(c.codigopostal);
    txtProvincia->setText(c.provincia);
    txtTelefono->setText(c.telefono);
    txtFax->setText(c.fax);
    txtMovil->setText(c.movil);
}

void frmClientes::cmdModificar_Click()
{
    ErrorScope scope;
    // The panel opens after three steps succeed: a client is chosen, its text converts to a key,
    // and its row is read. If one of them fails, the window stays on the list.
    if (HayClienteElegido(txtIdCliente->text())) {
        Modo = modo::Modificar;
        if (const auto clave = ClaveCliente(txtIdCliente->text())) {
            if (const auto cliente = LeerCliente(*clave)) {
                ModoEdicion(true);
                activarBotonesFila(false);
                seleccionarVia(cboVia, ViaModificar(cliente->tipusvia));
                mostrarCliente(*cliente);
                txtDniCif->setFocus();
            }
        }
    }
    MostrarError(Wording::Spanish, kTituloClientes);
}

// Copies without opening the panel: the hidden boxes are filled from the chosen client, Modo
// becomes Afegir and Acceptar runs at once, so the copy goes through the same AceptarCliente call
// as a client typed by hand.
void frmClientes::cmdCopiar_Click()
{
    ErrorScope scope;
    activarBotonesFila(false);
    if (HayClienteElegido(txtIdCliente->text())) {
        if (const auto clave = ClaveCliente(txtIdCliente->text())) {
            if (const auto cliente = LeerCliente(*clave)) {
                // MatchFixedString compares the whole text without regard to case, so CARRER finds
                // Carrer. findText gives -1 for a name that is not in the list, and the index is
                // then not touched.
                const int via = cboVia->findText(NombreVia(cliente->tipusvia), Qt::MatchFixedString);
                if (via >= 0)
                    cboVia->setCurrentIndex(via);
                mostrarCliente(*cliente);
            }
        }
        Modo = modo::Afegir;
        cmdAceptar_Click();
    }
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::cmdEliminar_Click()
{
    ErrorScope scope;
    // Switched off whatever the outcome: after a deletion that did not take place, a row has to be
    // chosen again to bring the buttons back.
    activarBotonesFila(false);
    // The list is read again just for Eliminado; after another result its rows and the key box
    // stay as they are.
    if (EliminarCliente(txtIdCliente->text(), txtTitular->text(), Modo) == ResultadoEliminar::Eliminado)
        txtBusqueda_Change();
    MostrarError(Wording::Spanish, kTituloClientes);
}

void frmClientes::cmdCompartir_Click()
{
    // The client travels in gTitular.IdCliente, set when the row was chosen; the argument is just
    // the owner for whatever window the sharing opens.
    CompartirClientElegit(this);
}

void frmClientes::cmdAceptar_Click()
{
    ErrorScope scope;
    const Aceptacion a = AceptarCliente(Modo, txtIdCliente->text(), campos());
    // Written back whatever the result, so the hidden key follows what AceptarCliente returns.
    txtIdCliente->setText(a.idCliente);
    // refusat points to the member of CamposCliente that was refused. When it is neither dni nor
    // titular, the focus is not moved.
    if (a.refusat == &CamposCliente::dni)
        enfocarCaixa(txtDniCif);
    if (a.refusat == &CamposCliente::titular)
        enfocarCaixa(txtTitular);
    // A refusal leaves the panel open with its texts and Modo untouched, so the user can correct
    // the box and press Acceptar again. Any other result returns the window to the list.
    if (a.resultado != ResultadoAceptar::Rechazado) {
        LimpiarDatos();
        Modo = modo::Modificar;
        ModoEdicion(false);
        activarBotonesFila(false);
        // Runs last: it repeats the current search, so the list reflects the save, and it empties
        // txtIdCliente, which LimpiarDatos leaves alone.
        txtBusqueda_Change();
    }
    MostrarError(Wording::Spanish, kTituloClientes);
}

// Collects the boxes as typed, with no trimming. The result is both what Acceptar hands over and
// part of the state registered in the constructor, so a new box has to be added here as well as in
// LimpiarDatos and mostrarCliente.
CamposCliente frmClientes::campos() const
{
    CamposCliente c;
    c.titular = txtTitular->text();
    c.dni = txtDniCif->text();
    // A combo without a selection gives an empty street type.
    c.tipusvia = cboVia->currentIndex() >= 0 ? cboVia->currentText() : QString();
    c.direccion = txtDireccion->text();
    c.numero = txtNumero->text();
    c.piso = txtPiso->text();
    c.puerta = txtPuerta->text();
    c.poblacion = txtPoblacion->text();
    c.codigopostal = txtCp->text();
    c.provincia = txtProvincia->text();
    c.telefono = txtTelefono->text();
    c.fax = txtFax->text();
    c.movil = txtMovil->text();
    return c;
}

void frmClientes::txtCp_Change()
{
    // A postcode that matches no town or several leaves txtPoblacion alone, so a half-typed code
    // does not wipe a town entered by hand.
    if (const auto poblacion = BuscarPoblacionCP(txtCp->text()))
        txtPoblacion->setText(*poblacion);
}

void frmClientes::cmdCancelar_Click()
{
    // Enabled before this window goes, so that the main window can take the activation back.
    // Form_QueryUnload enables it as well, for a close that does not come through this button.
    setMainWindowEnabled(true);
    TancarFinestra(this);
}

void frmClientes::Form_QueryUnload()
{
    // Tells MostrarClientesModal that the closing steps have already run, so it does not close the
    // window a second time.
    m_descargada = true;
    setMainWindowEnabled(true);
    // Undoes the ActivarRoda of Form_Load while the grid still exists.
    DesactivarRoda(MSHFlexGrid1);
}

// Accepts the close without asking anything here; WA_DeleteOnClose then deletes the window.
void frmClientes::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

int MostrarClientesModal(QWidget* owner)
{
    auto* w = new frmClientes(owner);
    w->Form_Load();
    // Held above its owner by the window system too, not only inside Qt.
    if (owner)
        mantenirDamunt(w, owner);
    // The window may delete itself when it closes. QPointer turns null then, so the tests below do
    // not touch a deleted object.
    QPointer<frmClientes> open(w);
    const int result = dialogs().runModal(w);
    // A service that returns with the register still open closes it as the user would.
    if (open && !open->descargada())
        TancarFinestra(open);
    // The window can still exist here, for instance with its deletion already queued. Qt allows
    // deleteLater to be called more than once on an object.
    if (open)
        open->deleteLater();
    return result;
}

void registrarFrmClientes()
{
    // mainWindow() is called each time the factory runs, not at registration, so the main window
    // need not exist yet when this is registered. The factory returns the register already loaded
    // and leaves showing it to its caller.
    setWindowFactory(QStringLiteral("frmClientes"), [] {
        auto* w = new frmClientes(mainWindow());
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
