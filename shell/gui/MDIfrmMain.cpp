/*
 * Builds the main window and turns menu and toolbar choices into windows, panels and outside
 * programs. The constructor makes the backdrops, menus and toolbar, and then runs the load, which
 * adapts them to the edition. Menu items call their handlers directly, while a toolbar click goes
 * from key to command inside one error scope. A chosen operation is left in the shared gTipoAccion
 * for the certificate panel. Each close request ends in closeEvent, which refuses it or closes the
 * other windows and then the connection.
 */
#include "shell/gui/MDIfrmMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CertificateTypes.h"
#include "core/Edition.h"
#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/vb/VbColor.h"
#include "shell/gui/BackdropPicture.h"
#include "shell/gui/frmCanalEmpresa.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/frmTramiteGremios.h"
#include "shell/gui/frmVersion.h"
#include "shell/Lletres.h"
#include "shell/MainLoad.h"
#include "shell/Toolbar.h"
#include "widgets/FiPrograma.h"
#include "widgets/Pictures.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

constexpr qint64 kApplicationWorkspace = 0x8000000C;

// Starts an outside program of the program folder without waiting for it; a
// failure is left for the caller's box.
void startOutsideProgram(const QString& program)
{
    // The program is named without a path. The current folder stays changed after the call.
    QDir::setCurrent(programFolder());
    ExecutarSenseEsperar(program, kFinestraNormal);
}

// Shows a modal window through the dialog service; it is done with once that returns.
void runModalWindow(QWidget* window)
{
    // The guard turns null if the window is destroyed while it runs, so a deleted window is never
    // closed afterwards.
    QPointer<QWidget> guard(window);
    keepAboveMain(window);
    dialogs().runModal(window);
    if (guard)
        TancarFinestra(guard);
}

} // namespace

MDIfrmMain::MDIfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIfrmMain"));
    setWindowTitle(QStringLiteral("Vorlu"));
    setWindowIcon(pictures::programIcon());
    // Registered before anything else is built, so code run by the load can already find the main
    // window.
    setMainWindow(this);

    auto* workspace = new QWidget(this);
    workspace->setObjectName(QStringLiteral("workspace"));
    workspace->setAutoFillBackground(true);
    QPalette palette = workspace->palette();
    palette.setColor(QPalette::Window, vb::color(kApplicationWorkspace));
    workspace->setPalette(palette);
    auto* layout = new QVBoxLayout(workspace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both backdrops share one layout and start hidden. A hidden widget takes no room there, so
    // the one the load shows fills the workspace.
    pctCat = new BackdropPicture(QStringLiteral("pctCat"), false, workspace);
    pctBal = new BackdropPicture(QStringLiteral("pctBal"), true, workspace);
    pctCat->hide();
    pctBal->hide();
    layout->addWidget(pctCat);
    layout->addWidget(pctBal);
    setCentralWidget(workspace);

    buildMenus();
    buildToolbar();
    resize(1024, 700);

    // Must stay last: the load calls through actions that buildMenus and buildToolbar put in the
    // two hashes.
    MDIForm_Load();
}

MDIfrmMain::~MDIfrmMain()
{
    // Another window may have been registered since; its registration is left alone.
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

QAction* MDIfrmMain::toolbarButton(const QString& key) const
{
    return m_toolbar.value(key);
}

QAction* MDIfrmMain::menuItem(const QString& name) const
{
    return m_menu.value(name);
}

// Each title and item is stored in m_menu under its object name. Names must be distinct over the
// whole menu bar, since a second insert under the same name would replace the first action.
void MDIfrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        m_menu.insert(name, action);
        return action;
    };
    auto title = [this](QMenu* menu, const QString& name) {
        menu->setObjectName(name);
        // A menu is shown, hidden and looked up through its menuAction, so that action gets the
        // name too.
        menu->menuAction()->setObjectName(name);
        m_menu.insert(name, menu->menuAction());
    };

    // Every caption carries a mnemonic: Alt with it opens a title, the letter
    // alone chooses an item of the open menu.
    gestion = bar->addMenu(QStringLiteral("&Gestió"));
    title(gestion, QStringLiteral("gestion"));
    connect(item(gestion, QStringLiteral("Empresa"), QStringLiteral("&Empresa")), &QAction::triggered, this,
            &MDIfrmMain::Empresa_Click);
    connect(item(gestion, QStringLiteral("Clientes"), QStringLiteral("&Clients")), &QAction::triggered, this,
            &MDIfrmMain::Clientes_Click);

    proyectos = bar->addMenu(QStringLiteral("&Projectes"));
    title(proyectos, QStringLiteral("proyectos"));
    // Each operation makes a submenu and each certificate type an item in it, so a new entry in
    // either list appears here without further code. The letters come from Lletres and need a case
    // there.
    for (const Operation& op : operations()) {
        if (op.code == accio::Copiar)
            proyectos->addSeparator()->setObjectName(QStringLiteral("Separador"));
        QMenu* submenu = proyectos->addMenu(ambLletra(op.caption, lletraOperacio(op.code)));
        title(submenu, op.menu);
        for (const CertificateType& type : certificateTypes()) {
            QAction* action = item(submenu, menuItemName(type, op),
                                   ambLletra(menuItemCaption(type, op), lletraCertificat(type.code)));
            // The Siete items are created and connected but hidden; menuItem still finds them.
            action->setVisible(type.code != tipus::Siete);
            // The codes are copied because the handler runs long after the loop's references have
            // gone.
            const qint16 accioCode = op.code;
            const qint16 tipusCode = type.code;
            connect(action, &QAction::triggered, this,
                    [this, accioCode, tipusCode] { CertificateItem_Click(accioCode, tipusCode); });
        }
    }
    proyectos->addSeparator()->setObjectName(QStringLiteral("Separador2"));
    connect(item(proyectos, QStringLiteral("Croquis"), QStringLiteral("&Disseny Croquis")),
            &QAction::triggered, this, &MDIfrmMain::Croquis_Click);

    // These entries are plain actions on the bar with no menu beneath, so choosing one runs its
    // handler at once.
    auto topItem = [&](const QString& name, const QString& caption, void (MDIfrmMain::*handler)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(name);
        m_menu.insert(name, action);
        connect(action, &QAction::triggered, this, handler);
    };
    topItem(QStringLiteral("Version"), QStringLiteral("&Versió"), &MDIfrmMain::Version_Click);
    topItem(QStringLiteral("Info"), QStringLiteral("&Info"), &MDIfrmMain::Info_Click);
    topItem(QStringLiteral("Sortir"), QStringLiteral("&Sortir"), &MDIfrmMain::Sortir_Click);

    // F10 opens the first menu shown, as Alt alone chooses the first title.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [bar] {
        const QList<QAction*> titles = bar->actions();
        // Hidden titles are passed over. After NomesActualitzar none is left and F10 does nothing.
        for (QAction* t : titles)
            if (t->isVisible() && t->isEnabled()) {
                bar->setActiveAction(t);
                return;
            }
    });
}

void MDIfrmMain::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setWindowTitle(QStringLiteral("Barra d'eines"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // Qt's standard context menu of a main window lets the user hide toolbars. This policy and the
    // window's own below keep it away.
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    setContextMenuPolicy(Qt::NoContextMenu);

    for (const ToolbarButton& b : toolbarButtons()) {
        QAction* action = Toolbar1->addAction(pictures::toolbarIcon(b.key), b.caption);
        action->setObjectName(b.key);
        action->setData(b.key);
        action->setToolTip(b.tooltip);
        // The same key finds the button here and its command in toolbarCommand, so a click needs
        // no other link between the two.
        m_toolbar.insert(b.key, action);
        const QString key = b.key;
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        // The buttons take the focus: Tab and the arrows go along them, Return and
        // Space press them; the keyboard reaches the buttons no menu holds.
        if (QWidget* button = Toolbar1->widgetForAction(action))
            button->setFocusPolicy(Qt::TabFocus);
    }
}

// Runs once, from the constructor. The edition look is applied first, then the preparation runs,
// and the caption with the version replaces the plain one at the end.
void MDIfrmMain::MDIForm_Load()
{
    const EditionLook look = editionLook(gEsBal);
    setWindowTitle(look.caption);
    pctCat->setVisible(!look.balearic);
    pctBal->setVisible(look.balearic);
    // The hash gives nullptr for an unknown key and the result is used unchecked, so both keys
    // must exist in the toolbar table.
    m_toolbar.value(QStringLiteral("CanalEmpresa"))->setVisible(look.showCanalEmpresa);
    m_toolbar.value(QStringLiteral("TramitGremis"))->setVisible(look.showTramitGremis);
    // Refrigeration has one item under each operation, and all of them follow the edition
    // together. If the type is not in the list, nothing is looked up.
    if (const CertificateType* frigo = certificateType(tipus::Frigo)) {
        for (const Operation& op : operations())
            m_menu.value(menuItemName(*frigo, op))->setVisible(look.showRefrigeration);
    }

    PrepararPrograma();

    setWindowTitle(mainCaption(gEsBal, gVersion));
}

void MDIfrmMain::Empresa_Click()
{
    showOnce(openWindow(QStringLiteral("frmEmpresa")));
}

void MDIfrmMain::Clientes_Click()
{
    showOnce(openWindow(QStringLiteral("frmClientes")));
}

void MDIfrmMain::CertificateItem_Click(qint16 tipoAccion, qint16 tipoCertificado)
{
    // Set before the panel is made: clickType receives only the certificate type, so the operation
    // has to be in the shared variable by then.
    gTipoAccion = tipoAccion;
    // The panel's button procedure runs on a panel that is never shown.
    auto* panel = new frmPrincipal;
    panel->clickType(tipoCertificado);
}

void MDIfrmMain::Croquis_Click()
{
    // The menu calls this handler directly, so it needs its own scope and message. From the
    // toolbar it runs nested inside the scope of Toolbar1_ButtonClick.
    ErrorScope scope;
    startOutsideProgram(QStringLiteral("Croquis.exe"));
    MostrarError(Wording::Catalan, windowTitle());
}

void MDIfrmMain::Version_Click()
{
    QWidget* window = findOpenWindow(QStringLiteral("frmVersion"));
    // An open window is reused, so choosing the item again does not create a second one.
    showOnce(window ? window : new frmVersion);
}

void MDIfrmMain::Info_Click()
{
    QWidget* window = findOpenWindow(QStringLiteral("frmInformacion"));
    showOnce(window ? window : new frmInformacion);
}

void MDIfrmMain::Sortir_Click()
{
    // TancarFinestra marks this as the program's own exit, which closeEvent lets through even when
    // the window is disabled.
    TancarFinestra(this);
}

// Unlike CertificateItem_Click, this shows the panel, as a toolbar button gives the operation but
// no certificate type.
void MDIfrmMain::showPanel(qint16 tipoAccion)
{
    gTipoAccion = tipoAccion;
    showOnce(new frmPrincipal);
}

// Has no scope of its own: its one caller, Toolbar1_ButtonClick, reports a failed start.
void MDIfrmMain::remota()
{
    startOutsideProgram(QStringLiteral("Remota.exe"));
}

void MDIfrmMain::actualitzar()
{
    QString web = WebFabricant();
    // The connection is tested before the window is made, so without internet the user sees only
    // the message.
    if (!HiHaInternet(web)) {
        MsgBox(kSenseConnexio, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
        return;
    }
    QWidget* window = openWindow(QStringLiteral("frmActualizar"));
    if (!window)
        return;
    // The label is found by object name; a window without it opens with its heading unchanged.
    if (auto* heading = window->findChild<QLabel*>(QStringLiteral("lblActu")))
        heading->setText(updateHeading(gEsBal));
    runModalWindow(window);
}

void MDIfrmMain::canalEmpresa()
{
    QString web = WebFabricant();
    if (!HiHaInternet(web)) {
        MsgBox(kSenseConexio, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
        return;
    }
    runModalWindow(new frmCanalEmpresa);
}

// Opens without the connection test that actualitzar and canalEmpresa make.
void MDIfrmMain::tramitGremis()
{
    runModalWindow(new frmTramiteGremios);
}

void MDIfrmMain::Toolbar1_ButtonClick(const QString& key)
{
    const std::optional<ToolbarCommand> command = toolbarCommand(key);
    if (!command)
        return;
    // One scope covers whichever command runs, and the MostrarError after the switch reports what
    // it left. Helpers without their own handling, such as remota, depend on this.
    ErrorScope scope;
    switch (*command) {
    case ToolbarCommand::Clients:
        Clientes_Click();
        break;
    case ToolbarCommand::Crear:
        showPanel(accio::Crear);
        break;
    case ToolbarCommand::Visualitzar:
        showPanel(accio::Visualitzar);
        break;
    case ToolbarCommand::Imprimir:
        showPanel(accio::Imprimir);
        break;
    case ToolbarCommand::Croquis:
        Croquis_Click();
        break;
    case ToolbarCommand::Remota:
        remota();
        break;
    case ToolbarCommand::Actualitzar:
        actualitzar();
        break;
    case ToolbarCommand::CanalEmpresa:
        canalEmpresa();
        break;
    case ToolbarCommand::TramitGremis:
        tramitGremis();
        break;
    case ToolbarCommand::Sortir:
        Sortir_Click();
        break;
    }
    MostrarError(Wording::Catalan, windowTitle());
}

void MDIfrmMain::MarcarActualitzacio()
{
    // Replaces the whole text, so a second call still shows a single "(1)". The key is untouched
    // and the click works as before.
    m_toolbar.value(kKeyActualitzar)->setText(QStringLiteral("(1) Actualitzar"));
}

// Hides everything on the menu bar, including the Versió, Info and Sortir entries, and leaves two
// toolbar buttons. Nothing in this class brings the menus back.
void MDIfrmMain::NomesActualitzar()
{
    const QList<QAction*> menus = menuBar()->actions();
    for (QAction* menu : menus)
        menu->setVisible(false);
    for (auto it = m_toolbar.cbegin(); it != m_toolbar.cend(); ++it)
        it.value()->setVisible(it.key() == kKeyActualitzar || it.key() == kKeySortir);
}

bool MDIfrmMain::TancarPrograma()
{
    // The other windows go first, as they may still use the connection. If one stays open, the
    // connection is kept and the program goes on.
    if (!TancarAltresFinestres())
        return false;
    TancarConnexio();
    return true;
}

void MDIfrmMain::closeEvent(QCloseEvent* event)
{
    // Greyed under another of the program's windows, the main window takes no
    // close request (its title bar's close, Alt+F4, a compositor's close), as it
    // takes no key or click: that window's own buttons end its work. The
    // program's own exit (TancarFinestra) still runs.
    if (!TancamentPropi(this) && !isEnabled() && !otherOpenWindows().isEmpty()) {
        event->ignore();
        return;
    }
    if (!TancarPrograma()) {
        // An ignored event keeps the main window open, which is how another window's refusal to
        // close cancels the exit.
        event->ignore();
        return;
    }
    event->accept();
}
