// Escape in the windows where a user types data: with a change of the user's it
// asks before the window's Cancel·lar discards it (No keeps the window and what
// was typed); with none it presses Cancel·lar at once, as before.
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "calc/thermal/gui/ObridorsCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmTramiteGremios.h"
#include "shell/gui/frmVersion.h"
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

// Opens the case's window, active, and prepares it as the case says.
template <class Cas> QWidget* obrirCas(const Cas& cas)
{
    QWidget* w = obrirFinestra(QString::fromLatin1(cas.finestra));
    EXPECT_NE(w, nullptr);
    if (!w)
        return nullptr;
    EXPECT_TRUE(activar(w));
    cas.preparar(w);
    return w;
}

class EscapeFinestres : public FinestresTest, public ::testing::WithParamInterface<CasEscape>
{
protected:
    QWidget* obrir() { return obrirCas(GetParam()); }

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

// A window the user opens from another one and that writes into it: the writing
// (or, with escriu false, the same window closed writing nothing new).
// Seen: the information windows, which have no button, closed by Alt+F4 alone.
// Escape closes each as the window system's close does.
TEST_F(FinestresTest, EscapeClosesTheInformationWindows)
{
    const struct
    {
        const char* nom;
        std::function<QWidget*()> obrir;
    } finestres[] = {
        {"Informació", [] { return new frmInformacion; }},
        {"Versió", [] { return new frmVersion; }},
        {"Tràmit Gremis", [] { return new frmTramiteGremios; }},
    };
    for (const auto& f : finestres) {
        SCOPED_TRACE(f.nom);
        QPointer<QWidget> w = f.obrir();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        delete w;
    }
}

struct CasEscrit
{
    const char* finestra;
    std::function<void(QWidget*)> preparar;
    std::function<void(QWidget*, ScriptedDialogs&, bool escriu)> obrir;
    std::function<QString(QWidget*)> valor;
};

std::ostream& operator<<(std::ostream& os, const CasEscrit& c)
{
    return os << c.finestra;
}

// The province map picker opened by the window's "..." button: a province
// clicked and Acceptar, or Cancel·lar.
void triarProvincia(QWidget* w, ScriptedDialogs& dialogs, bool escriu)
{
    dialogs.onModal([escriu](QWidget* m) {
        auto* mapa = dynamic_cast<frmSelecProv*>(m);
        EXPECT_NE(mapa, nullptr);
        if (!mapa)
            return 0;
        mapa->show();
        if (!escriu) {
            QTest::mouseClick(mapa->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
            return 0;
        }
        QLabel* lleida = nullptr;
        for (QLabel* l : mapa->Label1)
            if (l->text() == QStringLiteral("Lleida"))
                lleida = l;
        EXPECT_NE(lleida, nullptr);
        if (lleida)
            QTest::mouseClick(lleida, Qt::LeftButton);
        QTest::mouseClick(mapa->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
        return 0;
    });
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdSelProvincia")), Qt::LeftButton);
}

QString ubicacio(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("cboUbicacio"))->currentText();
}

const CasEscrit kEscrits[] = {
    // The client register from page 1's "+": the client shown modified in it.
    {"frmRiteESP1", [](QWidget* w) { static_cast<frmRiteESP1*>(w)->picker->seleccionar(1); },
     [](QWidget* w, ScriptedDialogs& dialogs, bool escriu) {
         dialogs.onModal([escriu](QWidget* r) {
             EXPECT_EQ(r->objectName(), QStringLiteral("frmClientes"));
             r->show();
             if (escriu) {
                 EXPECT_TRUE(gConexion.execute(
                     QStringLiteral("UPDATE Clientes SET Poblacion = 'OLOT' WHERE IdCliente = 1")));
             }
             return 0;
         });
         QTest::mouseClick(static_cast<frmRiteESP1*>(w)->cmdAddTitular, Qt::LeftButton);
     },
     [](QWidget* w) { return static_cast<frmRiteESP1*>(w)->txtPoblacion->text(); }},
    // The calculation menu from page 2's "Càlcul": the heating calculation done
    // in it, then its Acceptar.
    {"frmRiteESP2", kRes,
     [](QWidget* w, ScriptedDialogs& dialogs, bool escriu) {
         dialogs.onModal([&dialogs, escriu](QWidget* m) {
             auto* menu = dynamic_cast<frmCalcul*>(m);
             EXPECT_NE(menu, nullptr);
             if (!menu)
                 return 0;
             menu->show();
             if (escriu) {
                 dialogs.onModal([](QWidget* c) {
                     auto* calcul = dynamic_cast<frmCalefaccio*>(c);
                     EXPECT_NE(calcul, nullptr);
                     if (!calcul)
                         return 0;
                     calcul->show();
                     calcul->txtDescrip.at(0)->setFocus();
                     QTest::keyClicks(calcul->txtDescrip.at(0), QStringLiteral("Menjador"));
                     QTest::mouseClick(calcul->cmdAceptar, Qt::LeftButton);
                     return calcul->result();
                 });
                 QTest::mouseClick(menu->cmd3, Qt::LeftButton);
             }
             QTest::mouseClick(menu->cmdAceptar, Qt::LeftButton);
             return 0;
         });
         QTest::mouseClick(static_cast<frmRiteESP2*>(w)->cmdCalcul, Qt::LeftButton);
     },
     [](QWidget* w) { return static_cast<frmRiteESP2*>(w)->txtProcediment->text(); }},
    // The province map from the calculation windows' "...".
    {"frmACSSolar", [](QWidget*) { gCalculAbierto = 2; }, triarProvincia, ubicacio},
    {"frmGeneradors", [](QWidget*) { gCalculAbierto = 1; },
     [](QWidget* w, ScriptedDialogs& dialogs, bool escriu) {
         triarProvincia(w, dialogs, escriu);
         // The sub-page with the window's Cancel·lar, which Escape presses.
         static_cast<frmGeneradors*>(w)->botonsPagina[4]->click();
     },
     ubicacio},
};

class EscritsFinestres : public FinestresTest, public ::testing::WithParamInterface<CasEscrit>
{
protected:
    void SetUp() override
    {
        FinestresTest::SetUp();
        registrarFrmCalcul();
        registrarFrmCalefaccio();
        gCalculGeneradores = gCalculACSSolar = gCalculCalefaccion = 0;
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmCalefaccio"), {});
        gCalculGeneradores = gCalculACSSolar = gCalculCalefaccion = 0;
        gCalculAbierto = 0;
        FinestresTest::TearDown();
    }

    QWidget* obrir() { return obrirCas(GetParam()); }

    static void escape(QWidget* w)
    {
        activar(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : w, Qt::Key_Escape);
    }
};

// Seen on ITE page 2: the procedure the calculation menu wrote was dropped by
// Escape without a question. A value that a window opened from this one writes
// into it is the user's change: Escape asks, No keeps the window with it.
TEST_P(EscritsFinestres, AValueAnOpenedWindowWroteAsksAndNoKeepsIt)
{
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    const QString abans = GetParam().valor(w);
    GetParam().obrir(w, dialogs, true);
    QApplication::processEvents();
    const QString escrit = GetParam().valor(w);
    ASSERT_NE(escrit, abans);
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    escape(w);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta}) << nomFocus();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(GetParam().valor(w), escrit);

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    escape(w);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta});
    EXPECT_TRUE(!w || !w->isVisible());
}

// The same window closed with nothing new written: Escape asks nothing.
TEST_P(EscritsFinestres, AnOpenedWindowThatWroteNothingNewLeavesEscapeAsItWas)
{
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    const QString abans = GetParam().valor(w);
    GetParam().obrir(w, dialogs, false);
    QApplication::processEvents();
    ASSERT_EQ(GetParam().valor(w), abans);
    dialogs.clear();
    escape(w);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{}) << nomFocus();
    EXPECT_TRUE(!w || !w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Totes, EscritsFinestres, ::testing::ValuesIn(kEscrits),
                         [](const ::testing::TestParamInfo<CasEscrit>& i) { return std::string(i.param.finestra); });

} // namespace
} // namespace vorlu::test
