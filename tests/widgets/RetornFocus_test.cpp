// The focus after a box or a modal window closes, on the dialog service's real
// path: Qt's own message box and a dialog run modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs/qt/QtDialogService.h"
#include "widgets/OrdreTabulacio.h"

namespace vorlu {
namespace {

// Clicks the button of the modal box shown at the next turn of the event loop.
void respondreCaixa(QMessageBox::StandardButton boto)
{
    QTimer::singleShot(0, [boto] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr) << "no box shown";
        caixa->button(boto)->click();
    });
}

struct Finestres
{
    QWidget principal; // disabled while the other is open, as the main window under a hub
    QWidget hub;
    QPushButton* pagina1 = nullptr;
    QPushButton* pagina2 = nullptr;

    Finestres()
    {
        principal.setObjectName(QStringLiteral("principal"));
        principal.resize(600, 400);
        principal.show();
        principal.setEnabled(false);
        hub.setObjectName(QStringLiteral("hub"));
        hub.resize(400, 100);
        pagina1 = new QPushButton(QStringLiteral("Pàgina 1"), &hub);
        pagina1->setGeometry(10, 10, 100, 30);
        pagina2 = new QPushButton(QStringLiteral("Pàgina 2"), &hub);
        pagina2->setGeometry(120, 10, 100, 30);
        ordenarTabulacio(&hub);
        hub.show();
        hub.activateWindow();
        QCoreApplication::processEvents();
    }
};

// A page asks at its Acceptar, is answered Sí, and closes: the hub is active
// again with the focus on the button that opened the page.
TEST(RetornFocus, APageClosingAfterItsQuestionGivesTheFocusBackToTheHub)
{
    QtDialogService servei;
    Finestres f;
    f.pagina2->setFocus(Qt::TabFocusReason);
    auto* pagina = new QDialog(&f.hub);
    pagina->resize(300, 200);
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), pagina);
    QObject::connect(acceptar, &QPushButton::clicked, pagina, [&servei, pagina] {
        MessageRequest r;
        r.text = QStringLiteral("El CIF o NIE de l'empresa no és correcte, vol continuar?");
        r.buttons = MsgButtons::YesNo;
        respondreCaixa(QMessageBox::Yes);
        if (servei.message(r) == MsgResult::Yes)
            pagina->accept();
    });
    QTimer::singleShot(0, acceptar, [acceptar] { acceptar->click(); });
    servei.runModal(pagina);
    delete pagina;
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &f.hub);
    EXPECT_EQ(QApplication::focusWidget(), f.pagina2);
}

// The box closes over a window whose focused control the answer disabled: the
// focus goes to the next control a user would press.
TEST(RetornFocus, AfterABoxTheFocusGoesOnWhenItsControlWasDisabled)
{
    QtDialogService servei;
    Finestres f;
    f.pagina1->setFocus(Qt::TabFocusReason);
    MessageRequest r;
    r.text = QStringLiteral("Vol continuar?");
    r.buttons = MsgButtons::YesNo;
    QTimer::singleShot(0, [&f] {
        f.pagina1->setEnabled(false);
        QTimer::singleShot(0, [] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                caixa->button(QMessageBox::No)->click();
        });
    });
    EXPECT_EQ(servei.message(r), MsgResult::No);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &f.hub);
    EXPECT_EQ(QApplication::focusWidget(), f.pagina2);
}

// The code that showed the box moves the focus to the box it refused, while the
// window system has not yet given the window its activation back (X does it a
// moment after the box closes): that choice stays, not the control that had the
// focus when the box opened.
TEST(RetornFocus, TheFocusTheCallerGivesAfterTheBoxWins)
{
    QtDialogService servei;
    Finestres f;
    f.pagina2->setFocus(Qt::TabFocusReason); // as Acceptar, pressed
    MessageRequest r;
    r.text = QStringLiteral("«Carrega (kg)» no pot ser negatiu.");
    QTimer::singleShot(0, [] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            caixa->button(QMessageBox::Ok)->click();
        QApplication::setActiveWindow(nullptr);
    });
    servei.message(r);
    f.pagina1->setFocus(Qt::OtherFocusReason); // as the refused box
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &f.hub);
    EXPECT_EQ(f.hub.focusWidget(), f.pagina1);
    EXPECT_EQ(QApplication::focusWidget(), f.pagina1);
}

} // namespace
} // namespace vorlu
