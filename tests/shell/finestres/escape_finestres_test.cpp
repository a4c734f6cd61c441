// Escape in the windows where a user types data: with a change of the user's it
// asks before the window's Cancel·lar discards it (No keeps the window and what
// was typed); with none it presses Cancel·lar at once, as before.
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include "calc/thermal/gui/frmGeneradors.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/frmClientes.h"
#include "tests/shell/finestres/FinestresFixture.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/hub/HubModel.h"

namespace vorlu::test {
namespace {

const QString kPregunta = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// The first box of the window a user can type into, in its Tab order.
QLineEdit* primeraCaixa(QWidget* w)
{
    QWidget* c = w;
    do {
        c = c->nextInFocusChain();
        auto* e = qobject_cast<QLineEdit*>(c);
        // A list box's own box may open its list as it is typed into.
        if (e && e->window() == w && e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
            !qobject_cast<QComboBox*>(e->parentWidget()))
            return e;
    } while (c != w);
    return nullptr;
}

// A change as a user makes it, by keys; what the window now shows of it.
struct Canvi
{
    std::function<void(QWidget*)> fer;
    std::function<QString(QWidget*)> valor;
};

Canvi escriureCaixa()
{
    return {[](QWidget* w) {
                QLineEdit* e = primeraCaixa(w);
                ASSERT_NE(e, nullptr);
                e->setFocus();
                QTest::keyClicks(e, QStringLiteral("7"));
                w->setProperty("caixaProva", QVariant::fromValue<QObject*>(e));
            },
            [](QWidget* w) {
                auto* e = qobject_cast<QLineEdit*>(w->property("caixaProva").value<QObject*>());
                return e ? e->objectName() + QLatin1Char('=') + e->text() : QString();
            }};
}

struct CasEscape
{
    const char* finestra;
    // Before the change: what shows the part of the window the change is made in.
    std::function<void(QWidget*)> preparar;
    Canvi canvi;
    // Whether Escape's button closes the window, or only the part of it (the
    // clients' data panel), and that part's widget.
    std::function<bool(QWidget*)> tancat;
};

std::ostream& operator<<(std::ostream& os, const CasEscape& c)
{
    return os << c.finestra;
}

const auto kRes = [](QWidget*) {};
const auto kOculta = [](QWidget* w) { return !w->isVisible(); };

const CasEscape kCasos[] = {
    {"frmEmpresa", kRes, escriureCaixa(), kOculta},
    {"frmClientes",
     [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAñadir")), Qt::LeftButton); },
     escriureCaixa(), [](QWidget* w) { return !static_cast<frmClientes*>(w)->Frame1->isVisible(); }},
    {"frmRiteESP1", kRes,
     {[](QWidget* w) {
          QComboBox* c = static_cast<frmRiteESP1*>(w)->cboTitular;
          c->setFocus();
          QTest::keyClick(c, Qt::Key_Down);
      },
      [](QWidget* w) { return static_cast<frmRiteESP1*>(w)->cboTitular->currentText(); }},
     kOculta},
    {"frmRiteESP2", kRes, escriureCaixa(), kOculta},
    {"frmRiteESP5", kRes, escriureCaixa(), kOculta},
    {"frmRiteESP6", kRes,
     {[](QWidget* w) {
          QPlainTextEdit* t = static_cast<frmRiteESP6*>(w)->txtObs;
          t->setFocus();
          QTest::keyClicks(t, QStringLiteral("Cap"));
      },
      [](QWidget* w) { return static_cast<frmRiteESP6*>(w)->txtObs->toPlainText(); }},
     kOculta},
    {"frmGeneradors", [](QWidget* w) { static_cast<frmGeneradors*>(w)->botonsPagina[4]->click(); }, escriureCaixa(),
     kOculta},
    {"frmACSSolar", kRes, escriureCaixa(), kOculta},
    {"frmCalefaccio", kRes, escriureCaixa(), kOculta},
    {"frmMante3", kRes, escriureCaixa(), kOculta},
    {"frmMante4", kRes, escriureCaixa(), kOculta},
};

class EscapeFinestres : public FinestresTest, public ::testing::WithParamInterface<CasEscape>
{
protected:
    QWidget* obrir()
    {
        QWidget* w = obrirFinestra(QString::fromLatin1(GetParam().finestra));
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        EXPECT_TRUE(activar(w));
        GetParam().preparar(w);
        return w;
    }

    static void escape()
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Escape);
    }
};

TEST_P(EscapeFinestres, AChangeAsksAndNoKeepsTheWindowWithIt)
{
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    GetParam().canvi.fer(w);
    const QString valor = GetParam().canvi.valor(w);
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    escape();
    ASSERT_EQ(dialogs.messageTexts(), QStringList{kPregunta}) << nomFocus();
    const MessageRequest pregunta = dialogs.lastMessage();
    EXPECT_EQ(pregunta.buttons, MsgButtons::YesNo);
    EXPECT_EQ(pregunta.defaultButton, 2);
    EXPECT_EQ(pregunta.kind, MsgKind::Discards);
    ASSERT_TRUE(w);
    EXPECT_FALSE(GetParam().tancat(w));
    EXPECT_EQ(GetParam().canvi.valor(w), valor);

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    escape();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta});
    EXPECT_TRUE(!w || GetParam().tancat(w));
}

TEST_P(EscapeFinestres, NothingChangedClosesWithoutAQuestion)
{
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    dialogs.clear();
    escape();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{});
    EXPECT_TRUE(!w || GetParam().tancat(w));
}

INSTANTIATE_TEST_SUITE_P(Totes, EscapeFinestres, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasEscape>& i) {
                             return std::string(i.param.finestra);
                         });

// The hub asks its own question, which alone is asked after a change in it.
TEST_F(FinestresTest, TheHubAsksOnlyItsOwnQuestion)
{
    QPointer<QWidget> w = obrirFinestra(QStringLiteral("frmRiteES"));
    ASSERT_TRUE(w && activar(w));
    QLineEdit* data = w->findChild<QLineEdit*>(QStringLiteral("txtData"));
    ASSERT_NE(data, nullptr);
    data->setFocus();
    QTest::keyClick(data, Qt::Key_Backspace);
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    QTest::keyClick(data, Qt::Key_Escape);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?")});
    EXPECT_TRUE(w && w->isVisible());
}

} // namespace
} // namespace vorlu::test
