// The client register opened over a certificate's page, as the page's "+" opens
// it through the program's dialog service, under a real window manager.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "platform/error/ErrorScope.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/x11/EventsX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class ClientesX : public MasterdataTest
{
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        setMainWindow(&principal);
        pagina.setGeometry(40, 60, 1000, 640);
        pagina.show();
        ASSERT_TRUE(activarX(&pagina));
    }
    void TearDown() override
    {
        setDialogService(&dialogs);
        setMainWindow(nullptr);
        MasterdataTest::TearDown();
    }

    QWidget principal;
    QWidget pagina;
    QtDialogService servei;
};

// Seen: the register carried no transient-for mark, where every other window
// opened over another does.
TEST_F(ClientesX, TheRegisterIsTransientForThePageThatOpensIt)
{
    bool fet = false;
    QTimer::singleShot(0, &pagina, [&] {
        fet = true;
        QPointer<frmClientes> w = dynamic_cast<frmClientes*>(findOpenWindow(QStringLiteral("frmClientes")));
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == w; }, "the register active"));
        EXPECT_EQ(transitoriaX(w), idX(&pagina)) << estatX();
        w->cmdCancelar->click();
    });
    setDialogService(&servei);
    MostrarClientesModal(&pagina);
    setDialogService(&dialogs);
    EXPECT_TRUE(fet);
}

// Keys alone, as the server delivers them: Tab from the search into the list,
// Down chooses the first client and Modificar's letter opens it; Home after
// the list is searched chooses again.
TEST_F(ClientesX, KeysAloneChooseAClientAndModifyIt)
{
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia) VALUES (3, 'ANNA PUIG', "
                        "'12345678Z', 'Carrer'), (8, 'PERE ROCA', '87654321X', 'Carrer')"));
    QPointer<frmClientes> w = new frmClientes(&pagina);
    w->Form_Load();
    ASSERT_TRUE(activarX(w));
    w->txtBusqueda->setFocus();
    ASSERT_TRUE(esperarX([&] { return w->txtBusqueda->hasFocus(); }, "the search box")) << estatX();
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    ASSERT_TRUE(esperarX([&] { return w->MSHFlexGrid1->hasFocus(); }, "the list")) << estatX();
    EXPECT_FALSE(w->cmdModificar->isEnabled());
    ASSERT_TRUE(teclaX(QStringLiteral("Down")));
    EXPECT_TRUE(esperarX([&] { return w->cmdModificar->isEnabled(); }, "Modificar enabled"));
    EXPECT_TRUE(w->cmdEliminar->isEnabled() && w->cmdCopiar->isEnabled() && w->cmdCompartir->isEnabled());
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("3"));
    EXPECT_EQ(gTitular.IdCliente, 3);

    ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(escriureX(QStringLiteral("PERE")));
    ASSERT_TRUE(esperarX([&] { return w->MSHFlexGrid1->rowCount() == 2; }, "the search's one client"));
    EXPECT_FALSE(w->cmdModificar->isEnabled());
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    ASSERT_TRUE(teclaX(QStringLiteral("Home")));
    EXPECT_TRUE(esperarX([&] { return w->cmdModificar->isEnabled(); }, "Modificar enabled again"));
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("8"));
    ASSERT_TRUE(teclaX(QStringLiteral("alt+m")));
    EXPECT_TRUE(esperarX([&] { return w->Frame1->isVisible(); }, "the client opened"));
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("PERE ROCA"));
    w->cmdDescartar->click();
    w->cmdCancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// Seen: Escape asked "Està segur que vol sortir, sense guardar les dades?" after
// the change was saved ("Client Actualitzat"). The register then holds what it
// was given (the stored client is the one typed): Escape closes it at once.
TEST_F(ClientesX, EscapeAfterTheChangeWasSavedAsksNothing)
{
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia) VALUES (3, 'ANNA PUIG', "
                        "'12345678Z', 'Carrer')"));
    QPointer<frmClientes> w = new frmClientes(&pagina);
    w->Form_Load();
    ASSERT_TRUE(activarX(w));
    w->MSHFlexGrid1->setFocus();
    ASSERT_TRUE(teclaX(QStringLiteral("Down")));
    ASSERT_TRUE(esperarX([&] { return w->cmdModificar->isEnabled(); }, "a client chosen"));
    ASSERT_TRUE(teclaX(QStringLiteral("alt+m")));
    ASSERT_TRUE(esperarX([&] { return w->txtTitular->isVisible(); }, "the client opened"));
    w->txtTitular->setFocus();
    w->txtTitular->end(false);
    ASSERT_TRUE(escriureX(QStringLiteral(" VIDAL")));
    // The register's own box, answered by its key once it is up.
    QString caixa;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isActiveWindow())
            return;
        espera.stop();
        caixa = m->text();
        EXPECT_TRUE(teclaX(QStringLiteral("Return")));
    });
    espera.start(50);
    setDialogService(&servei);
    ASSERT_TRUE(teclaX(QStringLiteral("alt+a")));
    ASSERT_TRUE(esperarX([&] { return !caixa.isEmpty() && !w->Frame1->isVisible(); }, "the change saved"));
    setDialogService(&dialogs);
    EXPECT_EQ(caixa, QStringLiteral("Client Actualitzat"));
    ErrorScope scope;
    EXPECT_EQ(gConexion.openRecordset(QStringLiteral("SELECT titular FROM Clientes WHERE IdCliente = 3"))
                  .asString("titular"),
              QStringLiteral("ANNA PUIG VIDAL"));
    ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == w; }, "the register active"))
        << estatX();
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    EXPECT_TRUE(esperarX(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return w.isNull();
        },
        "the register closed"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{});
}

} // namespace
} // namespace vorlu::test
