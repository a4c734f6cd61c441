// The company window under real X keys: the technician selector.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "masterdata/gui/frmEmpresa.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/x11/EventsX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// The company window over a stand-in main window.
class EmpresaX : public MasterdataTest
{
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        setMainWindow(&principal);
    }
    void TearDown() override
    {
        setMainWindow(nullptr);
        MasterdataTest::TearDown();
    }

    // A company window, loaded and active; it is deleted when it closes.
    void obrir(QPointer<frmEmpresa>& finestra)
    {
        finestra = new frmEmpresa([] {});
        finestra->Form_Load();
        ASSERT_TRUE(activarX(finestra));
    }

    QWidget principal;
};

// Tab from "Especialitat" goes into technician 1's boxes: the name typed lands
// in "Cognoms". Tabbing on past the boxes reaches one technician button, the
// chosen one; the arrows choose Tècnic 3, Shift+Tab goes back into its boxes and
// what is typed lands there; Ctrl+Shift+Tab and Ctrl+Tab switch with the
// keyboard in the first box.
TEST_F(EmpresaX, TheTechnicianSelectorByKeys)
{
    QPointer<frmEmpresa> finestra;
    ASSERT_NO_FATAL_FAILURE(obrir(finestra));
    frmEmpresa& w = *finestra;
    w.txtEspecialitat->setFocus();
    ASSERT_TRUE(esperarX([&] { return w.txtEspecialitat->hasFocus(); }, "Especialitat")) << estatX();
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    ASSERT_TRUE(escriureX(QStringLiteral("Puig Soler")));
    EXPECT_TRUE(esperarX([&] { return w.txtApellidos[0]->text() == QStringLiteral("Puig Soler"); },
                         "the surname in Cognoms"))
        << estatX();
    int passos = 0;
    while (!w.cmdTecnico[0]->hasFocus() && passos++ < 40)
        ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    ASSERT_TRUE(w.cmdTecnico[0]->hasFocus()) << estatX();
    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    EXPECT_TRUE(esperarX([&] { return w.cmdTecnico[2]->hasFocus() && w.txtApellidos[2]->isVisible(); },
                         "Tècnic 3 chosen"));
    ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(escriureX(QStringLiteral("ICAEN")));
    EXPECT_TRUE(esperarX([&] { return w.txtExpeditSoldador[2]->text() == QStringLiteral("ICAEN"); },
                         "the welder's issuer"));
    ASSERT_TRUE(teclaX(QStringLiteral("ctrl+shift+Tab")));
    EXPECT_TRUE(esperarX([&] { return w.txtApellidos[1]->hasFocus(); }, "Tècnic 2's first box")) << estatX();
    ASSERT_TRUE(teclaX(QStringLiteral("ctrl+Tab")));
    EXPECT_TRUE(esperarX([&] { return w.txtApellidos[2]->hasFocus(); }, "Tècnic 3's first box")) << estatX();
    w.cmdCancelar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.isNull());
}

// The company and technician 1 typed in, Escape pressed by habit: the window
// asks before closing, and No keeps it with everything typed; a window opened
// and left unchanged closes at Escape without a question.
TEST_F(EmpresaX, EscapeAsksBeforeDiscardingWhatWasTyped)
{
    {
        QPointer<frmEmpresa> finestra;
        ASSERT_NO_FATAL_FAILURE(obrir(finestra));
        frmEmpresa& w = *finestra;
        w.txtEmpresa->setFocus();
        ASSERT_TRUE(escriureX(QStringLiteral("Clima Vall")));
        // Every letter in before the focus moves, or a late one lands in the next box.
        ASSERT_TRUE(
            esperarX([&] { return w.txtEmpresa->text() == QStringLiteral("Clima Vall"); }, "the company"))
            << estatX();
        w.txtNombre[0]->setFocus();
        ASSERT_TRUE(esperarX([&] { return w.txtNombre[0]->hasFocus(); }, "technician 1's name")) << estatX();
        ASSERT_TRUE(escriureX(QStringLiteral("Joan")));
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
        EXPECT_TRUE(esperarX([&] { return !dialogs.messageTexts().isEmpty(); }, "the question"));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QStringLiteral("Està segur que vol sortir, sense guardar les dades?")});
        ASSERT_FALSE(finestra.isNull());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtEmpresa->text(), QStringLiteral("Clima Vall"));
        EXPECT_EQ(w.txtNombre[0]->text(), QStringLiteral("Joan"));
        w.cmdCancelar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        QPointer<frmEmpresa> finestra;
        ASSERT_NO_FATAL_FAILURE(obrir(finestra));
        dialogs.clear();
        ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
        EXPECT_TRUE(esperarX(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return finestra.isNull();
            },
            "the window closed"));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{});
    }
}

} // namespace
} // namespace vorlu::test
