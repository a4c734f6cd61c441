// The windows the main window opens stay above it under a real window manager,
// and the client register closes by its keys.
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/sessio/Recorregut.h"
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

// Every window the main window and its panel open is transient for the window
// it is opened over: the main window, or the hub for the technician chooser.
TEST_F(FinestresPrincipalX, EveryWindowTheMainWindowOpensIsTransientForIt)
{
    struct Cas
    {
        const char* nom;
        std::function<void()> obrir;
        QList<std::pair<QString, QString>> finestres; // each window, the one it is over (empty: the main window)
    };
    const Cas casos[] = {
        {"Empresa", [&] { main->Empresa_Click(); }, {{QStringLiteral("frmEmpresa"), {}}}},
        {"Clients", [&] { main->Clientes_Click(); }, {{QStringLiteral("frmClientes"), {}}}},
        {"Crear", [&] { main->Toolbar1_ButtonClick(QStringLiteral("CrearProjecte")); },
         {{QStringLiteral("frmPrincipal"), {}}}},
        {"Crear ITE", [&] { main->CertificateItem_Click(accio::Crear, tipus::ITE); },
         {{QStringLiteral("frmRiteES"), {}}, {QStringLiteral("frmTecnicos"), QStringLiteral("frmRiteES")}}},
        {"Modificar", [&] { main->CertificateItem_Click(accio::Modificar, tipus::Manteniment); },
         {{QStringLiteral("frmListaProyectos"), {}}}},
        {"Versió", [&] { main->Version_Click(); }, {{QStringLiteral("frmVersion"), {}}}},
        {"Info", [&] { main->Info_Click(); }, {{QStringLiteral("frmInformacion"), {}}}},
    };
    for (const Cas& c : casos) {
        c.obrir();
        for (const auto& [finestra, sota] : c.finestres) {
            const QString& nom = finestra; // a name the lambda below can capture
            ASSERT_TRUE(esperarX([&] { return window(nom) != nullptr; }, nom.toStdString() + " open")) << c.nom;
            QWidget* propietaria = sota.isEmpty() ? main.get() : window(sota);
            ASSERT_NE(propietaria, nullptr) << c.nom;
            EXPECT_EQ(transitoriaX(window(nom)), idX(propietaria)) << c.nom << " " << nom.toStdString();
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

// Seen: Afegir ... Compartir marked no letter. Each marks its own, apart from the
// closing buttons'; Alt with Afegir's opens the new client's data.
TEST_F(FinestresPrincipalX, TheClientsWindowsButtonsAnswerTheirLetters)
{
    main->Clientes_Click();
    auto* clients = dynamic_cast<frmClientes*>(window(QStringLiteral("frmClientes")));
    ASSERT_NE(clients, nullptr);
    ASSERT_TRUE(activarX(clients));
    EXPECT_TRUE(mnemonicsSenseXoc(clients, {QStringLiteral("Afegir"), QStringLiteral("Modificar"),
                                            QStringLiteral("Eliminar"), QStringLiteral("Copiar"),
                                            QStringLiteral("Compartir"), QStringLiteral("Cancel·lar")}));
    ASSERT_FALSE(clients->Frame1->isVisible());
    ASSERT_TRUE(sessio::premerAmbLletra(clients->cmdAñadir));
    EXPECT_TRUE(esperarX([&] { return clients->Frame1->isVisible(); }, "the client's data shown"));
    EXPECT_TRUE(mnemonicsSenseXoc(clients, {QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar")}));
}

// Seen: the file and folder choosers opened at 628 x 422 with their Mida and
// Tipus columns cut. In a folder with a file and a folder, every column but the
// name is as wide as its title and what it shows, and the list shows them whole.
TEST_F(FinestresPrincipalX, TheFileAndFolderChoosersShowTheirColumnsWhole)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("obres del carrer major")));
    QFile fitxer(carpeta.filePath(QStringLiteral("pressupost de la instal·lació.pdf")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    ASSERT_EQ(fitxer.write(QByteArray(150000, 'x')), 150000);
    fitxer.close();
    QtDialogService servei;
    setDialogService(&servei);
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"a file", [&] { servei.openFile({QStringLiteral("Obrir"), QString(), carpeta.path()}); }},
        {"a folder", [&] { servei.browseFolder(QStringLiteral("Seleccioni la carpeta"), carpeta.path()); }},
    };
    for (const auto& [nom, obrir] : casos) {
        bool vist = false;
        QTimer::singleShot(0, main.get(), [&, nom = nom] {
            QFileDialog* dialeg = nullptr;
            QTreeView* llista = nullptr;
            const int files = QLatin1String(nom) == QLatin1String("a file") ? 2 : 1;
            EXPECT_TRUE(esperarX(
                [&] {
                    dialeg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    llista = dialeg ? dialeg->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
                    return llista && llista->model()->rowCount(llista->rootIndex()) >= files;
                },
                "the chooser open with the folder's entries"))
                << nom;
            if (!llista)
                return;
            sincronitzarX();
            vist = true;
            const QHeaderView* capcalera = llista->header();
            // The list's last column ends inside it, once the chooser has taken its width.
            esperarX([&] { return capcalera->length() <= llista->viewport()->width(); }, "the columns in sight", 5000);
            for (int i = 0; i < capcalera->count(); ++i) {
                if (capcalera->isSectionHidden(i))
                    continue;
                const std::string columna = capcalera->model()->headerData(i, Qt::Horizontal).toString().toStdString();
                EXPECT_LE(capcalera->sectionViewportPosition(i) + capcalera->sectionSize(i),
                          llista->viewport()->width())
                    << nom << ": " << columna << " out of sight, the chooser " << dialeg->width();
                if (i > 0) {
                    EXPECT_GE(capcalera->sectionSize(i), capcalera->sectionSizeHint(i)) << nom << ": " << columna;
                    EXPECT_GE(capcalera->sectionSize(i), static_cast<const QAbstractItemView*>(llista)->sizeHintForColumn(i)) << nom << ": " << columna;
                }
            }
            EXPECT_LE(dialeg->frameGeometry().height(), main->screen()->availableGeometry().height()) << nom;
            EXPECT_LE(dialeg->frameGeometry().width(), main->screen()->availableGeometry().width()) << nom;
            dialeg->reject();
        });
        obrir();
        EXPECT_TRUE(vist) << nom;
    }
    setDialogService(&dialogs);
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

// Seen: Return with the focus in the technician list did nothing (Tab to
// Acceptar, then Return, accepted). Return in the list accepts the row it shows;
// with the list's rows open Return picks one and the chooser stays; with no
// technician in the register Return says one is missing, as Acceptar does.
TEST_F(FinestresPrincipalX, ReturnInTheTechnicianListAcceptsTheRowItShows)
{
    registrarFrmTecnicos();
    const auto obrir = [] {
        auto* triador = dynamic_cast<frmTecnicos*>(openWindow(QStringLiteral("frmTecnicos")));
        EXPECT_NE(triador, nullptr);
        if (!triador)
            return triador;
        showOnce(triador);
        EXPECT_TRUE(activarX(triador));
        triador->cboTecnico->setFocus();
        EXPECT_TRUE(esperarX([&] { return triador->cboTecnico->hasFocus(); }, "the list focused"));
        return triador;
    };

    QPointer<frmTecnicos> buit = obrir();
    ASSERT_TRUE(buit);
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    EXPECT_TRUE(esperarX([&] { return dialogs.messageTexts().contains(QStringLiteral("Falta SELECCIONAR Tècnic")); },
                         "the missing technician told"));
    EXPECT_TRUE(buit && buit->isVisible());
    delete buit.data();

    ASSERT_TRUE(gConexion.execute(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A'), "
        "(2, 'Anna', 'Puig', '2B')")));
    gTecnico = {};
    dialogs.clear();
    QPointer<frmTecnicos> triador = obrir();
    ASSERT_TRUE(triador);
    ASSERT_GE(triador->cboTecnico->count(), 2);
    triador->cboTecnico->setCurrentIndex(0);
    ASSERT_TRUE(teclaX(QStringLiteral("alt+Down")));
    QWidget* files = triador->cboTecnico->view()->window();
    ASSERT_TRUE(esperarX([&] { return files->isVisible(); }, "the list's rows open"));
    ASSERT_TRUE(teclaX(QStringLiteral("Down")));
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    ASSERT_TRUE(esperarX([&] { return !files->isVisible(); }, "the rows closed"));
    EXPECT_EQ(triador->cboTecnico->currentIndex(), 1);
    EXPECT_TRUE(triador && triador->isVisible());
    const int triat = triador->cboTecnico->currentData().toInt();

    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    EXPECT_TRUE(esperarX([&] { return !triador || !triador->isVisible(); }, "the chooser accepted"));
    EXPECT_EQ(gTecnico.IdTecnico, triat);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{});
}

} // namespace
} // namespace vorlu::test
