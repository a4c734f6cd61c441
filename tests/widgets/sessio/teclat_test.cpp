// The widget kit's keys as the session (X or a Wayland compositor) delivers them: the tab-bar keys of a
// window with views (Ctrl+Shift+Tab among them), and the focus after a refusal's message box.
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/CaixaNumero.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/TeclesPestanyes.h"

// The X program keeps the suite's first name; the Wayland program runs the
// same cases under its own.
#ifdef VORLU_SESSIO_WAYLAND
#define SUITE_TECLAT TeclatSessio
#else
#define SUITE_TECLAT TeclatX
#endif

namespace vorlu::test {
namespace {

// Three views in one place, each a box, chosen by option buttons below them.
struct FinestraVistes
{
    QWidget w;
    QList<QLineEdit*> vistes;
    QList<QPushButton*> opcions;

    FinestraVistes()
    {
        w.setObjectName(QStringLiteral("FinestraVistes"));
        w.resize(360, 160);
        auto* grup = new QButtonGroup(&w);
        auto* tecles = new TeclesPestanyes(&w);
        for (int i = 0; i < 3; ++i) {
            auto* vista = new QLineEdit(&w);
            vista->setObjectName(QStringLiteral("vista%1").arg(i + 1));
            vista->setGeometry(10, 10, 200, 24);
            vistes.append(vista);
            auto* opcio = new QPushButton(QStringLiteral("Pàg. %1").arg(i + 1), &w);
            opcio->setCheckable(true);
            opcio->setGeometry(10 + 80 * i, 110, 70, 30);
            grup->addButton(opcio);
            QObject::connect(opcio, &QPushButton::clicked, &w, [this, i] { mostrar(i); });
            tecles->afegir(opcio, {vista});
            opcions.append(opcio);
        }
        mostrar(0);
        ordenarTabulacio(&w);
    }

    void mostrar(int i)
    {
        for (int k = 0; k < vistes.size(); ++k)
            vistes.at(k)->setVisible(k == i);
        opcions.at(i)->setChecked(true);
    }
};

// Each tab-bar key switches the view, Ctrl+Shift+Tab too, and leaves the
// keyboard in the view shown: what is typed next lands there.
TEST(SUITE_TECLAT, TheTabBarKeysSwitchTheViewAndTheTypingGoesIntoIt)
{
    FinestraVistes f;
    ASSERT_TRUE(sessio::activar(&f.w));
    f.vistes.at(0)->setFocus();
    const struct
    {
        const char* tecles;
        int vista;
    } passos[] = {
        {"ctrl+Tab", 1}, {"ctrl+shift+Tab", 0}, {"ctrl+shift+Tab", 2}, {"ctrl+Next", 0}, {"ctrl+Prior", 2}};
    for (const auto& p : passos) {
        ASSERT_TRUE(sessio::tecla(QString::fromLatin1(p.tecles))) << p.tecles;
        EXPECT_TRUE(sessio::esperar([&] { return f.vistes.at(p.vista)->hasFocus(); }, p.tecles))
            << p.tecles << ", " << sessio::estat();
        EXPECT_TRUE(f.opcions.at(p.vista)->isChecked()) << p.tecles;
    }
    ASSERT_TRUE(sessio::escriure(QStringLiteral("Mural")));
    EXPECT_TRUE(
        sessio::esperar([&] { return f.vistes.at(2)->text() == QStringLiteral("Mural"); }, "the typed text"));
}

// A number box refused at Acceptar, pressed by the keyboard: the message box
// (Qt's, through the dialog service) answered with Return, the keyboard is on
// the refused box, not back on Acceptar.
TEST(SUITE_TECLAT, TheRefusedBoxKeepsTheFocusAfterItsMessage)
{
    QtDialogService servei;
    setDialogService(&servei);
    QWidget w;
    w.setObjectName(QStringLiteral("Pagina"));
    w.resize(360, 140);
    auto* carrega = new QLineEdit(&w);
    carrega->setObjectName(QStringLiteral("txtCarrega"));
    carrega->setGeometry(10, 10, 120, 24);
    CaixaNumero(carrega, vb::Rang::NoNegatiu, QStringLiteral("Carrega (kg)"));
    auto* acceptar = new QPushButton(QStringLiteral("Acceptar"), &w);
    acceptar->setObjectName(QStringLiteral("cmdAceptar"));
    acceptar->setGeometry(10, 90, 100, 30);
    QObject::connect(acceptar, &QPushButton::clicked, &w,
                     [&w] { NumerosAcceptats(&w, QStringLiteral("Pàgina")); });
    ordenarTabulacio(&w);
    ASSERT_TRUE(sessio::activar(&w));
    carrega->setText(QStringLiteral("-3"));
    acceptar->setFocus();
    // Return on the box once it is up and active (its modal loop holds the test's code).
    bool respost = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, &w, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isActiveWindow() || respost)
            return;
        respost = true;
        espera.stop();
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Return")));
    });
    espera.start(50);
    ASSERT_TRUE(sessio::tecla(QStringLiteral("space")));
    EXPECT_TRUE(
        sessio::esperar([&] { return respost && !QApplication::activeModalWidget(); }, "the box answered"));
    EXPECT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == &w; }, "the page active again"));
    // Whatever the window manager does after the box, the focus stays on the box.
    for (int i = 0; i < 5; ++i)
        sessio::sincronitzar();
    EXPECT_EQ(QApplication::focusWidget(), carrega)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
        << ", " << sessio::estat();
    setDialogService(nullptr);
}

} // namespace
} // namespace vorlu::test
