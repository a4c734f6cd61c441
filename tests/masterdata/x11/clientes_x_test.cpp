// The client register opened over a certificate's page, as the page's "+" opens
// it through the program's dialog service, under a real window manager.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "masterdata/gui/frmClientes.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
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

} // namespace
} // namespace vorlu::test
