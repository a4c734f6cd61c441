/*
 * Runs the dialog that picks a technician while a certificate hub waits behind it. The factory at
 * the end creates the window and calls Form_Load, which fills the list and disables the hub. The
 * two click handlers end the dialog: one stores the choice in gTecnico and enables the hub again,
 * the other closes the hub too. Unless a lookup was passed in, hub() searches afresh at each use,
 * so gTipoCertificado has to stay the same while the dialog is open.
 */
#include "masterdata/gui/frmTecnicos.h"

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Cargar.h"
#include "masterdata/ListaTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/RetornFocus.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/hub/HubCertificado.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlu {

// CustomizeWindowHint drops the default title-bar buttons and only the title is asked for back,
// which leaves the dialog's own buttons as the visible way out.
frmTecnicos::frmTecnicos(HubLookup hub, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_hub(std::move(hub))
{
    setObjectName(QStringLiteral("frmTecnicos"));
    // A chooser: Escape loses nothing typed.
    ExcloureDeCanvis(this);
    setWindowTitle(QStringLiteral("Tècnics"));
    // Qt deletes the window after an accepted close, so a pointer to it must not be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(QStringLiteral("Seleccioni el Tècnic :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(10, true));
    cboTecnico = new QComboBox(this);
    cboTecnico->setObjectName(QStringLiteral("cboTecnico"));
    cboTecnico->setEditable(true);
    cboTecnico->setInsertPolicy(QComboBox::NoInsert);
    cboTecnico->setFont(tahoma(12));
    // The editable list has an inner line edit, and a key may be delivered to either object, so
    // both are filtered.
    cboTecnico->installEventFilter(this);
    cboTecnico->lineEdit()->installEventFilter(this);
    cboTecnico->setMinimumWidth(320);
    cmdAceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setFont(tahoma(12, true));
        b->setIconSize(QSize(24, 24));
        b->setMinimumSize(140, 40);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAceptar);
    buttons->addStretch();
    buttons->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(cboTecnico);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    ordenarTabulacio(this);
}

// A lookup given to the constructor wins over the certificate type; a type without a hub name
// gives null.
QWidget* frmTecnicos::hub() const
{
    if (m_hub)
        return m_hub();
    const QString name = hubForType(gTipoCertificado);
    return name.isEmpty() ? nullptr : findOpenWindow(name);
}

// A HubCertificado is switched through its own method and any other window through plain
// setEnabled. Without a hub nothing happens.
void frmTecnicos::setHubEnabled(bool enabled)
{
    QWidget* w = hub();
    if (!w)
        return;
    if (auto* h = dynamic_cast<HubCertificado*>(w))
        h->setHubEnabled(enabled);
    else
        w->setEnabled(enabled);
}

// Typed characters are discarded: only the listed technicians can be chosen.
// Return in the list accepts the row it shows, as Acceptar does (with the list's
// rows open, Return picks one there first).
bool frmTecnicos::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses that carry text are examined, so the arrow keys pass on and the list can
    // still be browsed.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const int key = tecla->key();
        // Enter on the numeric pad arrives with KeypadModifier, which is masked out so that it
        // counts as unmodified.
        const bool senseModificadors = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && senseModificadors) {
            cmdAceptar_Click();
            return true;
        }
        // Escape, Tab and a Return pressed with a modifier go on to the normal handling; a letter
        // stops here.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape && key != Qt::Key_Tab)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTecnicos::Form_Load()
{
    ErrorScope scope;
    QuitarBotonCerrar(this);
    const ListaTecnicos lista = CargarListaTecnicos(gTecnico.NombreCompleto);
    // The id travels as the row's data, which cmdAceptar_Click reads back, so the text shown need
    // not be unique.
    for (const EntradaTecnico& e : lista.entradas)
        cboTecnico->addItem(e.texto, QVariant::fromValue<int>(e.IdTecnico));
    // An empty list leaves index -1, the case cmdAceptar_Click refuses.
    cboTecnico->setCurrentIndex(lista.entradas.isEmpty() ? -1 : 0);
    setHubEnabled(false);
    // A negative preseleccion means no match: row 0 stays shown, but gTecnico is not changed until
    // Acceptar.
    if (lista.preseleccion >= 0) {
        cboTecnico->setCurrentIndex(lista.preseleccion);
        gTecnico.IdTecnico = lista.entradas.at(lista.preseleccion).IdTecnico;
    }
    MostrarError(Wording::Spanish, QStringLiteral("Tècnics"));
}

void frmTecnicos::cmdAceptar_Click()
{
    ErrorScope scope;
    if (cboTecnico->currentIndex() < 0) {
        MsgBox(QStringLiteral("Falta SELECCIONAR Tècnic"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Error"));
        enfocarCaixa(cboTecnico);
        return;
    }
    gTecnico.IdTecnico = qint16(cboTecnico->currentData().toInt());
    CargarDatosTecnico(gTecnico.IdTecnico);
    // The hub is enabled before the focus is handed over below, because Qt gives no keyboard focus
    // to a disabled widget.
    setHubEnabled(true);
    TancarFinestra(this);
    // The keyboard goes on in the hub.
    if (QWidget* w = hub())
        donarFocus(w, w->focusWidget());
    MostrarError(Wording::Catalan, QStringLiteral("Tècnics"));
}

void frmTecnicos::cmdCancelar_Click()
{
    // Done before the hub is looked up, so the main window comes back even when no hub is open.
    setMainWindowEnabled(true);
    if (QWidget* w = hub()) {
        setHubEnabled(true);
        if (auto* h = dynamic_cast<HubCertificado*>(w))
            h->closeHub();
        else
            TancarFinestra(w);
    }
    TancarFinestra(this);
}

void registrarFrmTecnicos()
{
    setWindowFactory(QStringLiteral("frmTecnicos"), [] {
        auto* w = new frmTecnicos;
        // The list is filled before the window is sized and centred, so both steps work with the
        // final contents.
        w->Form_Load();
        w->adjustSize();
        centreOnScreen(w);
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
