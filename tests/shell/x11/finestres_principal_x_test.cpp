// The windows the main window opens stay above it under a real window manager,
// and the client register closes by its keys.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/CertificateTypes.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/x11/EventsX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class FinestresPrincipalX : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        openBaseDatabase();
        registrarFrmClientes();
        makeMainWindow();
        main->showMaximized();
        ASSERT_TRUE(activarX(main.get()));
        ASSERT_TRUE(esperarX([&] { return main->width() > 1000; }, "the main window maximised"));
    }

    // A point of the main window's backdrop outside every other shown window.
    QPoint fons() const
    {
        const QPoint p = main->mapToGlobal(QPoint(main->width() - 20, main->height() - 20));
        for (QWidget* w : otherOpenWindows())
            EXPECT_FALSE(w->frameGeometry().contains(p)) << w->objectName().toStdString();
        return p;
    }
};

// Seen: the Clients window from the toolbar went under the main window at a
// click on the main window's backdrop, and the program looked frozen.
TEST_F(FinestresPrincipalX, TheClientsWindowFromTheToolbarStaysAboveAfterAClickOnTheBackdrop)
{
    auto* boto = main->Toolbar1->widgetForAction(main->toolbarButton(QStringLiteral("GestioClients")));
    ASSERT_NE(boto, nullptr);
    boto->setFocus();
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    ASSERT_TRUE(esperarX([&] { return window(QStringLiteral("frmClientes")) != nullptr; }, "Clients open"));
    QWidget* clients = window(QStringLiteral("frmClientes"));
    ASSERT_TRUE(esperarX([&] { return damuntX(clients, main.get()); }, "Clients over the main window"));
    EXPECT_EQ(transitoriaX(clients), idX(main.get()));

    ASSERT_TRUE(clicX(fons()));
    EXPECT_TRUE(damuntX(clients, main.get())) << estatX();
}

// Seen: a click on the greyed main window's backdrop left the main window
// active under the Crear panel, so no key reached the panel; the panel takes
// the activation back.
TEST_F(FinestresPrincipalX, AClickOnTheGreyedMainWindowLeavesTheKeyboardInTheOpenWindow)
{
    main->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte"));
    ASSERT_TRUE(esperarX([&] { return window(QStringLiteral("frmPrincipal")) != nullptr; }, "the panel open"));
    QWidget* panell = window(QStringLiteral("frmPrincipal"));
    ASSERT_TRUE(activarX(panell));
    ASSERT_FALSE(main->isEnabled());

    ASSERT_TRUE(clicX(fons()));
    EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == panell; }, "the panel active again"))
        << estatX();
    EXPECT_TRUE(damuntX(panell, main.get())) << estatX();
    // The keyboard answers in the panel: Escape closes it.
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    EXPECT_TRUE(esperarX([&] { return window(QStringLiteral("frmPrincipal")) == nullptr || !panell->isVisible(); },
                         "the panel closed by Escape"));
}

// Every window the main window and its panel open is transient for the main window.
TEST_F(FinestresPrincipalX, EveryWindowTheMainWindowOpensIsTransientForIt)
{
    struct Cas
    {
        const char* nom;
        std::function<void()> obrir;
        QStringList finestres;
    };
    const Cas casos[] = {
        {"Empresa", [&] { main->Empresa_Click(); }, {QStringLiteral("frmEmpresa")}},
        {"Clients", [&] { main->Clientes_Click(); }, {QStringLiteral("frmClientes")}},
        {"Crear", [&] { main->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte")); }, {QStringLiteral("frmPrincipal")}},
        {"Crear ITE", [&] { main->CertificateItem_Click(accio::Crear, tipus::ITE); },
         {QStringLiteral("frmRiteES"), QStringLiteral("frmTecnicos")}},
        {"Modificar", [&] { main->CertificateItem_Click(accio::Modificar, tipus::Manteniment); },
         {QStringLiteral("frmListaProyectos")}},
        {"Versió", [&] { main->Version_Click(); }, {QStringLiteral("frmVersion")}},
        {"Info", [&] { main->Info_Click(); }, {QStringLiteral("frmInformacion")}},
    };
    for (const Cas& c : casos) {
        c.obrir();
        for (const QString& nom : c.finestres) {
            ASSERT_TRUE(esperarX([&] { return window(nom) != nullptr; }, nom.toStdString() + " open")) << c.nom;
            EXPECT_EQ(transitoriaX(window(nom)), idX(main.get())) << c.nom << " " << nom.toStdString();
        }
        for (QWidget* w : otherOpenWindows())
            delete w;
        setMainWindowEnabled(true);
    }
}

// The dialog service's modal window: above the window it was opened from, a
// click on that window's backdrop leaves it on top.
TEST_F(FinestresPrincipalX, AModalWindowStaysAboveItsOpener)
{
    QtDialogService servei;
    setDialogService(&servei);
    QWidget modal;
    modal.setObjectName(QStringLiteral("Modal"));
    modal.resize(300, 200);
    modal.move(40, 200);
    bool fet = false;
    QTimer::singleShot(0, &modal, [&] {
        EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == &modal; }, "the modal window active"));
        EXPECT_EQ(transitoriaX(&modal), idX(main.get()));
        EXPECT_TRUE(clicX(fons()));
        EXPECT_TRUE(damuntX(&modal, main.get())) << estatX();
        EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == &modal; }, "the modal window active again"))
            << estatX();
        fet = true;
        modal.hide();
    });
    servei.runModal(&modal);
    setDialogService(&dialogs);
    EXPECT_TRUE(fet);
}

// The client register: Escape does what its Cancel·lar does; the closing
// buttons carry mnemonics that no other caption of the window marks.
TEST_F(FinestresPrincipalX, TheClientsWindowClosesByEscapeAndByItsMnemonic)
{
    for (const QString& tecla : {QStringLiteral("Escape"), QStringLiteral("alt+c")}) {
        main->Clientes_Click();
        auto* clients = dynamic_cast<frmClientes*>(window(QStringLiteral("frmClientes")));
        ASSERT_NE(clients, nullptr);
        ASSERT_TRUE(activarX(clients));
        EXPECT_TRUE(mnemonicsSenseXoc(clients, {QStringLiteral("Cancel·lar")}));
        EXPECT_EQ(clients->cmdCancelar->text(), QStringLiteral("&Cancel·lar"));
        ASSERT_TRUE(teclaX(tecla));
        EXPECT_TRUE(esperarX([&] { return window(QStringLiteral("frmClientes")) == nullptr; }, "Clients closed"))
            << tecla.toStdString();
        EXPECT_TRUE(main->isEnabled()) << tecla.toStdString();
    }
}

// Seen: Return on the technician chooser's Acceptar did nothing (Space did).
TEST_F(FinestresPrincipalX, ReturnOnTheTechnicianChoosersAcceptarPressesIt)
{
    registrarFrmTecnicos();
    auto* triador = dynamic_cast<frmTecnicos*>(openWindow(QStringLiteral("frmTecnicos")));
    ASSERT_NE(triador, nullptr);
    showOnce(triador);
    ASSERT_TRUE(activarX(triador));
    triador->cmdAceptar->setFocus();
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    // No technician chosen: Acceptar says so.
    EXPECT_TRUE(esperarX([&] { return dialogs.messageTexts().contains(QStringLiteral("Falta SELECCIONAR Tècnic")); },
                         "Acceptar's message"));
}

} // namespace
} // namespace vorlu::test
