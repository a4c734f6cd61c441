// A modal window opened by the session's keys through the scripted dialog
// service (sessio::finestraModal): the step waits for a window the program
// opens late, and a step that gave up leaves nothing behind for a later one.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs/DialogService.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/OrdreTabulacio.h"

#ifdef VORLU_SESSIO_WAYLAND
#define SUITE_MODAL ModalSessio
#else
#define SUITE_MODAL ModalX
#endif

namespace vorlu::test {
namespace {

// A window with a box and a button that opens a dialog with its own Acceptar,
// retard milliseconds after it is pressed (a loaded machine's late keys).
struct AmbObridor
{
    QWidget w;
    QLineEdit* caixa = new QLineEdit(&w);
    QPushButton* obridor = new QPushButton(QStringLiteral("Obrir"), &w);
    QDialog dialeg{&w};
    QPushButton* acceptar = new QPushButton(QStringLiteral("&Acceptar"), &dialeg);
    int retard = 0;
    int oberts = 0;

    AmbObridor()
    {
        w.setObjectName(QStringLiteral("AmbObridor"));
        w.resize(300, 120);
        caixa->setObjectName(QStringLiteral("caixa"));
        caixa->setGeometry(10, 10, 200, 24);
        obridor->setObjectName(QStringLiteral("obridor"));
        obridor->setGeometry(10, 60, 100, 30);
        dialeg.setObjectName(QStringLiteral("dialeg"));
        dialeg.resize(200, 80);
        acceptar->setGeometry(10, 20, 100, 30);
        QObject::connect(acceptar, &QPushButton::clicked, &dialeg, &QDialog::accept);
        QObject::connect(obridor, &QPushButton::clicked, &w, [this] {
            QTimer::singleShot(retard, &w, [this] {
                ++oberts;
                dialogs().runModal(&dialeg);
            });
        });
        ordenarTabulacio(&w);
    }
};

// Seen on a loaded machine: the keys opened the window after the step had
// stopped waiting; the step failed, and its handler later ran on its dead stack.
TEST(SUITE_MODAL, TheStepWaitsForAWindowItsKeysOpenLate)
{
    ScriptedDialogs dialogs;
    AmbObridor f;
    f.retard = 1500;
    ASSERT_TRUE(sessio::activar(&f.w));
    f.caixa->setFocus();
    bool omplert = false;
    EXPECT_TRUE(sessio::finestraModal(dialogs, f.obridor, [&](QWidget* w) -> QAbstractButton* {
        omplert = w == &f.dialeg;
        return f.acceptar;
    }));
    EXPECT_TRUE(omplert);
    EXPECT_EQ(f.oberts, 1);
    EXPECT_EQ(f.dialeg.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.queuedModals(), 0);
}

// A step that gives up (its opener never shows) takes back what it queued: the
// window opened afterwards gets the handler queued after it, never the step's.
TEST(SUITE_MODAL, AStepThatGaveUpNeverHandlesAWindowOpenedLater)
{
    ScriptedDialogs dialogs;
    AmbObridor f;
    f.obridor->hide();
    ASSERT_TRUE(sessio::activar(&f.w));
    f.caixa->setFocus();
    int delPas = 0;
    EXPECT_FALSE(sessio::finestraModal(dialogs, f.obridor, [&](QWidget*) -> QAbstractButton* {
        ++delPas;
        return nullptr;
    }));
    EXPECT_EQ(dialogs.queuedModals(), 0);
    int seguent = 0;
    dialogs.onModal([&](QWidget* w) {
        seguent += w == &f.dialeg;
        return 7;
    });
    f.obridor->show();
    f.obridor->click();
    EXPECT_TRUE(sessio::esperar([&] { return f.oberts == 1; }, "the window opened"));
    EXPECT_EQ(seguent, 1);
    EXPECT_EQ(delPas, 0);
}

// Taken back, an action never runs; the others keep their order.
TEST(SUITE_MODAL, AWithdrawnActionNeverRunsAndTheOthersKeepTheirOrder)
{
    ScriptedDialogs dialogs;
    QWidget finestra;
    QString fets;
    const int a = dialogs.onModal([&](QWidget*) {
        fets += QLatin1Char('a');
        return 1;
    });
    const int b = dialogs.onModal([&](QWidget*) {
        fets += QLatin1Char('b');
        return 2;
    });
    dialogs.onModal([&](QWidget*) {
        fets += QLatin1Char('c');
        return 3;
    });
    EXPECT_TRUE(dialogs.withdrawModal(b));
    EXPECT_FALSE(dialogs.withdrawModal(b));
    EXPECT_EQ(dialogs.runModal(&finestra), 1);
    EXPECT_FALSE(dialogs.withdrawModal(a));
    EXPECT_EQ(dialogs.runModal(&finestra), 3);
    EXPECT_EQ(dialogs.runModal(&finestra), 0);
    EXPECT_EQ(fets, QStringLiteral("ac"));
}

} // namespace
} // namespace vorlu::test
