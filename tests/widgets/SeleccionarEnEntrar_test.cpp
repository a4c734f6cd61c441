// A box that selects its text when the user enters it (the focus coming back to
// it, by the session's keys, in tests/widgets/sessio/entrada_test.cpp).
#include <functional>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/FiltreTecles.h"

using namespace vorlu;

namespace {

// A window with a button before the box, the box holding "0123".
struct AmbCaixa
{
    QWidget finestra;
    QPushButton* abans = new QPushButton(QStringLiteral("Abans"));
    QLineEdit* caixa = new QLineEdit;

    AmbCaixa()
    {
        auto* layout = new QVBoxLayout(&finestra);
        layout->addWidget(abans);
        layout->addWidget(caixa);
        caixa->setText(QStringLiteral("0123"));
        InstallarFiltreEnter(caixa);
        SeleccionarEnEntrar(caixa);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
};

struct Cas
{
    const char* nom;
    std::function<void(QLineEdit*)> pas;
};

} // namespace

// The user entering the box by Tab, Backtab or a click from another control
// finds its whole text selected: the first digit replaces it.
TEST(SeleccionarEnEntrar, EnteringTheBoxSelectsItsText)
{
    const Cas entrades[] = {
        {"Tab", [](QLineEdit* c) { QTest::keyClick(c->window()->focusWidget(), Qt::Key_Tab); }},
        {"Backtab", [](QLineEdit* c) { QTest::keyClick(c->window()->focusWidget(), Qt::Key_Backtab); }},
        {"a click", [](QLineEdit* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, 4)); }},
    };
    for (const Cas& cas : entrades) {
        SCOPED_TRACE(cas.nom);
        AmbCaixa f;
        // Backtab comes from a control after the box.
        auto* despres = new QPushButton(QStringLiteral("Després"), &f.finestra);
        f.finestra.layout()->addWidget(despres);
        (QLatin1String(cas.nom) == QLatin1String("Backtab") ? static_cast<QWidget*>(despres) : f.abans)
            ->setFocus();
        cas.pas(f.caixa);
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.caixa->hasFocus());
        QTest::keyClicks(f.caixa, QStringLiteral("8"));
        EXPECT_EQ(f.caixa->text(), QStringLiteral("8"));
    }
}
