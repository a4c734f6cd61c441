#include "tests/shell/PendingWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/CertificateTypes.h"
#include "core/Edition.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

struct PendingEntry
{
    const char* objectName;
    const char* caption;
    PendingRole role;
    // Whether makePendingWindow takes the close button off the title bar after building the
    // window.
    bool removesClose;
};

const PendingEntry kPendingWindows[] = {
    {"frmEmpresa", "Empresa", PendingRole::DisablesMain, true},
    {"frmClientes", "Clients", PendingRole::DisablesMain, true},
    {"frmListaProyectos", "Llista de Projectes", PendingRole::DisablesMain, false},
    {"frmRiteES", "Certificat ITE", PendingRole::Hub, true},
    {"frmManteniment", "Certificat de Manteniment", PendingRole::Hub, true},
    {"frmSiete", "Certificat Canvis Instal·lació (ITE-7)", PendingRole::Hub, true},
    {"frmTecnicos", "Tècnics", PendingRole::Chooser, true},
};

const QString kPendent =
    QStringLiteral("Aquesta finestra encara no està disponible en aquesta versió del programa.");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(110);
    return b;
}

// Null when the current certificate type has no hub or its hub is not open, so callers test the
// result. It is looked up at each use and not kept, as the hub may have gone or the type changed
// in between.
QWidget* hubOfCurrentType()
{
    const QString hub = hubForType(gTipoCertificado);
    return hub.isEmpty() ? nullptr : findOpenWindow(hub);
}

} // namespace

PendingWindow::PendingWindow(const QString& objectName, const QString& caption, PendingRole role)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_role(role)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The window has no parent to delete it, so it frees itself on closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // Every role creates cmdCancelar, which is connected below without a test; cmdAceptar exists
    // only for Hub and Chooser, and the code after the switch checks for it.
    switch (role) {
    case PendingRole::Hub:
    case PendingRole::Chooser:
        cmdAceptar = button(QStringLiteral("cmdAceptar"), QStringLiteral("Acceptar"), this);
        cmdCancelar = button(QStringLiteral("cmdCancelar"), QStringLiteral("Cancel·lar"), this);
        break;
    case PendingRole::DisablesMain:
        cmdCancelar = button(QStringLiteral("cmdCancelar"), QStringLiteral("Tancar"), this);
        break;
    }
    if (cmdAceptar)
        connect(cmdAceptar, &QPushButton::clicked, this, &PendingWindow::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &PendingWindow::cmdCancelar_Click);
    layoutPending(this, nullptr, kPendent, 300,
                  cmdAceptar ? QList<QPushButton*>{cmdAceptar, cmdCancelar}
                             : QList<QPushButton*>{cmdCancelar});
    // Comes after layoutPending, which fixes the final size that centring depends on.
    centreOnScreen(this);

    // The load.
    switch (role) {
    case PendingRole::Hub:
    case PendingRole::DisablesMain:
        setMainWindowEnabled(false);
        break;
    case PendingRole::Chooser:
        // A chooser opens over a hub and blocks that one; the main window is left as it was.
        if (QWidget* hub = hubOfCurrentType())
            hub->setEnabled(false);
        break;
    }
}

// Accepting a chooser gives control back to its hub and leaves the main window alone, while
// accepting a hub frees the main window.
void PendingWindow::cmdAceptar_Click()
{
    switch (m_role) {
    case PendingRole::Hub:
        setMainWindowEnabled(true);
        TancarFinestra(this);
        break;
    case PendingRole::Chooser:
        if (QWidget* hub = hubOfCurrentType())
            hub->setEnabled(true);
        TancarFinestra(this);
        break;
    case PendingRole::DisablesMain:
        TancarFinestra(this);
        break;
    }
}

// Cancelling a chooser abandons the hub beneath it as well.
void PendingWindow::cmdCancelar_Click()
{
    switch (m_role) {
    case PendingRole::Hub:
        setMainWindowEnabled(true);
        TancarFinestra(this);
        break;
    case PendingRole::Chooser:
        // Needed here because closing a hub does not enable the main window by itself: closeEvent
        // does nothing for that role.
        setMainWindowEnabled(true);
        if (QWidget* hub = hubOfCurrentType()) {
            // The hub is found and closed before this window closes, and is enabled first, undoing
            // what the constructor did.
            hub->setEnabled(true);
            TancarFinestra(hub);
        }
        TancarFinestra(this);
        break;
    case PendingRole::DisablesMain:
        TancarFinestra(this);
        break;
    }
}

// Only DisablesMain frees the main window here, which also covers closing from the title bar,
// possible for frmListaProyectos as it keeps its close button. Hub and Chooser do it in their
// button handlers, and their table rows all remove the close button.
void PendingWindow::closeEvent(QCloseEvent* event)
{
    switch (m_role) {
    case PendingRole::DisablesMain:
        setMainWindowEnabled(true);
        break;
    case PendingRole::Hub:
    case PendingRole::Chooser:
        break;
    }
    event->accept();
}

// Builds the shared body of a notice: icon and text above, buttons below. The heading may be null;
// widgets placed in the layouts become children of the window, which must not have a layout yet.
void layoutPending(QWidget* window, QLabel* heading, const QString& text, int textWidth,
                   const QList<QPushButton*>& buttons)
{
    auto* icon = new QLabel(window);
    icon->setPixmap(window->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* body = new QLabel(text, window);
    body->setWordWrap(true);
    body->setMinimumWidth(textWidth);

    auto* textColumn = new QVBoxLayout;
    if (heading)
        textColumn->addWidget(heading);
    textColumn->addWidget(body);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addLayout(textColumn, 1);

    auto* buttonRow = new QHBoxLayout;
    // The stretch takes the spare width, so the buttons sit together at the right in the order of
    // the list.
    buttonRow->addStretch(1);
    for (QPushButton* b : buttons)
        buttonRow->addWidget(b);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(row);
    layout->addLayout(buttonRow);
    // The size hint is right only once both rows are in the layout, so this stays last.
    window->setFixedSize(window->sizeHint());
}

void installPendingWindows(bool install)
{
    for (const PendingEntry& s : kPendingWindows) {
        const QString name = QLatin1String(s.objectName);
        // The name is captured by value because the factory is called long after this loop
        // variable is gone. Uninstalling passes an empty function under the same names.
        setWindowFactory(name, install ? WindowFactory([name] { return makePendingWindow(name); })
                                       : WindowFactory());
    }
}

// Returns null for a name outside the table. Captions are read as UTF-8 for their accents, while
// the object names are plain ASCII and compare as Latin-1.
QWidget* makePendingWindow(const QString& objectName)
{
    for (const PendingEntry& s : kPendingWindows) {
        if (objectName == QLatin1String(s.objectName)) {
            auto* w = new PendingWindow(objectName, QString::fromUtf8(s.caption), s.role);
            if (s.removesClose)
                QuitarBotonCerrar(w);
            return w;
        }
    }
    return nullptr;
}

} // namespace vorlu
