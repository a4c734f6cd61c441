// Escape's question against what Acceptar would store: a change of the user's
// that Acceptar would store asks, and No keeps the window with it; the same
// change taken back, by keys, asks nothing; the program's own writes ask nothing.
// Every case reads the window's record (what its Acceptar stores) before and
// after, so the question is checked against the record, not the controls.
#include <functional>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <tuple>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Clientes.h"
#include "masterdata/Empresa.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/gui/picker/ControlsEmpresa.h"
#include "tests/shell/finestres/FinestresFixture.h"
#include "widgets/mCombos.h"

namespace vorlu::test {
namespace {

const QString kSortirSenseGuardar = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// The window's record read now; then whether the window would still store the same.
using Registre = std::function<std::function<bool()>(QWidget*)>;

template <class W, class Llegir> Registre registreDe(Llegir llegir)
{
    return [llegir](QWidget* w) {
        auto* f = static_cast<W*>(w);
        return std::function<bool()>([f, llegir, abans = llegir(f)] { return llegir(f) == abans; });
    };
}

const Registre kEmpresa = registreDe<frmEmpresa>([](frmEmpresa* w) { return w->ficha(); });
const Registre kClients =
    registreDe<frmClientes>([](frmClientes* w) { return std::pair(w->txtIdCliente->text(), w->campos()); });
const Registre kPagina1 = registreDe<frmRiteESP1>(
    [](frmRiteESP1* w) { return std::tuple(w->dades(), w->picker->IdTitular, w->picker->nomClient()); });
const Registre kPagina4 = registreDe<frmRiteESP4>([](frmRiteESP4* w) { return w->dades(); });
const Registre kPagina6 = registreDe<frmRiteESP6>([](frmRiteESP6* w) { return w->txtObs->toPlainText(); });
const Registre kMante2 = registreDe<frmMante2>([](frmMante2* w) {
    return std::tuple(w->bloc->dades(), w->chkEsTecnic->isChecked(), w->chkEsEmpreInstal->isChecked(),
                      w->chkEsEmpreTitul->isChecked());
});
const Registre kACS = registreDe<frmACSSolar>([](frmACSSolar* w) { return w->registre(); });

// Keys given to a control with the focus, as a user types them.
void tecles(QWidget* control, std::initializer_list<Qt::Key> keys)
{
    control->setFocus();
    for (Qt::Key k : keys)
        QTest::keyClick(control, k);
}

void escriure(QWidget* control, const QString& text)
{
    control->setFocus();
    QTest::keyClicks(control, text);
}

void clicar(QAbstractButton* boto)
{
    QTest::mouseClick(boto, Qt::LeftButton);
}

template <class W> W* de(QWidget* w)
{
    return static_cast<W*>(w);
}

struct CasPregunta
{
    const char* nom;
    const char* finestra;
    // The values the window was opened with, written as the program writes them.
    std::function<void(QWidget*)> preparar;
    std::function<void(QWidget*)> canviar;
    // The change taken back; none where the window offers no way back.
    std::function<void(QWidget*)> desfer;
    Registre registre;
    // Whether Escape's button closed what it closes.
    std::function<bool(QWidget*)> tancat = [](QWidget* w) { return !w->isVisible(); };
};

std::ostream& operator<<(std::ostream& os, const CasPregunta& c)
{
    return os << c.nom;
}

void obrirClient(QWidget* w)
{
    auto* r = de<frmClientes>(w);
    clicar(r->cmdAñadir);
    r->txtTitular->setText(QStringLiteral("ANNA PUIG"));
    r->txtCp->setText(QStringLiteral("08173"));
    r->txtTelefono->setText(QStringLiteral("935890011"));
}

const auto kPanellTancat = [](QWidget* w) { return !de<frmClientes>(w)->Frame1->isVisible(); };

const CasPregunta kCasosPregunta[] = {
    // One-line boxes of digits: text, the leading zero is part of it.
    {"Empresa_TelefonZeroDavant", "frmEmpresa",
     [](QWidget* w) { de<frmEmpresa>(w)->txtTelefono->setText(QStringLiteral("935890011")); },
     [](QWidget* w) {
         tecles(de<frmEmpresa>(w)->txtTelefono, {Qt::Key_Home});
         escriure(de<frmEmpresa>(w)->txtTelefono, QStringLiteral("0"));
     },
     [](QWidget* w) {
         tecles(de<frmEmpresa>(w)->txtTelefono, {Qt::Key_Home, Qt::Key_Delete});
     },
     kEmpresa},
    {"Empresa_CodiPostalSenseZero", "frmEmpresa",
     [](QWidget* w) { de<frmEmpresa>(w)->txtCp->setText(QStringLiteral("08173")); },
     [](QWidget* w) {
         tecles(de<frmEmpresa>(w)->txtCp, {Qt::Key_Home, Qt::Key_Delete});
     },
     [](QWidget* w) {
         tecles(de<frmEmpresa>(w)->txtCp, {Qt::Key_Home});
         escriure(de<frmEmpresa>(w)->txtCp, QStringLiteral("0"));
     },
     kEmpresa},
    {"Clients_CodiPostalSenseZero", "frmClientes", obrirClient,
     [](QWidget* w) {
         tecles(de<frmClientes>(w)->txtCp, {Qt::Key_Home, Qt::Key_Delete});
     },
     [](QWidget* w) {
         tecles(de<frmClientes>(w)->txtCp, {Qt::Key_Home});
         escriure(de<frmClientes>(w)->txtCp, QStringLiteral("0"));
     },
     kClients, kPanellTancat},
    {"Clients_Telefon", "frmClientes", obrirClient,
     [](QWidget* w) { escriure(de<frmClientes>(w)->txtTelefono, QStringLiteral("5")); },
     [](QWidget* w) { tecles(de<frmClientes>(w)->txtTelefono, {Qt::Key_Backspace}); }, kClients,
     kPanellTancat},
    {"Mante2_TelefonZeroDavant", "frmMante2",
     [](QWidget* w) { de<frmMante2>(w)->txtTelefono->setText(QStringLiteral("935890011")); },
     [](QWidget* w) {
         tecles(de<frmMante2>(w)->txtTelefono, {Qt::Key_Home});
         escriure(de<frmMante2>(w)->txtTelefono, QStringLiteral("0"));
     },
     [](QWidget* w) {
         tecles(de<frmMante2>(w)->txtTelefono, {Qt::Key_Home, Qt::Key_Delete});
     },
     kMante2},
    {"Mante2_CasellaTecnic", "frmMante2", [](QWidget*) {},
     [](QWidget* w) { clicar(de<frmMante2>(w)->chkEsTecnic); },
     [](QWidget* w) { tecles(de<frmMante2>(w)->chkEsTecnic, {Qt::Key_Space}); }, kMante2},
    // A list box: the company's category set at load, moved down and back up.
    {"Empresa_Categoria", "frmEmpresa",
     [](QWidget* w) { PosarTextCombo(de<frmEmpresa>(w)->cboCategoria, QStringLiteral("IMCA")); },
     [](QWidget* w) { tecles(de<frmEmpresa>(w)->cboCategoria, {Qt::Key_Down}); },
     [](QWidget* w) { tecles(de<frmEmpresa>(w)->cboCategoria, {Qt::Key_Up}); }, kEmpresa},
    // The first choice in a list the window set blank at load (a new calculation).
    {"ACS_PrimeraUbicacio", "frmACSSolar", [](QWidget*) {},
     [](QWidget* w) { tecles(de<frmACSSolar>(w)->cboUbicacio, {Qt::Key_Down}); }, nullptr, kACS},
    {"ACS_PrimeraMarca", "frmACSSolar", [](QWidget*) {},
     [](QWidget* w) { tecles(de<frmACSSolar>(w)->cboMarca, {Qt::Key_Down}); }, nullptr, kACS},
    // A number box.
    {"ACS_Captadors", "frmACSSolar",
     [](QWidget* w) { de<frmACSSolar>(w)->txtCaptadors->setText(QStringLiteral("2")); },
     [](QWidget* w) { escriure(de<frmACSSolar>(w)->txtCaptadors, QStringLiteral("5")); },
     [](QWidget* w) { tecles(de<frmACSSolar>(w)->txtCaptadors, {Qt::Key_Backspace}); }, kACS},
    // Option groups: the other button, and back.
    {"Pagina1_PersonaJuridica", "frmRiteESP1", [](QWidget*) {},
     [](QWidget* w) { clicar(de<frmRiteESP1>(w)->optJuridica); },
     [](QWidget* w) { clicar(de<frmRiteESP1>(w)->optFisica); }, kPagina1},
    {"Pagina1_PersonaPerTecles", "frmRiteESP1", [](QWidget*) {},
     [](QWidget* w) { tecles(de<frmRiteESP1>(w)->optFisica, {Qt::Key_Down}); },
     [](QWidget* w) { tecles(de<frmRiteESP1>(w)->optJuridica, {Qt::Key_Up}); }, kPagina1},
    {"Pagina4_PersonaFisica", "frmRiteESP4", [](QWidget*) {},
     [](QWidget* w) { clicar(de<frmRiteESP4>(w)->optFisica); },
     [](QWidget* w) { clicar(de<frmRiteESP4>(w)->optJuridica); }, kPagina4},
    {"Pagina4_PersonaPerTecles", "frmRiteESP4", [](QWidget*) {},
     [](QWidget* w) { tecles(de<frmRiteESP4>(w)->optJuridica, {Qt::Key_Up}); },
     [](QWidget* w) { tecles(de<frmRiteESP4>(w)->optFisica, {Qt::Key_Down}); }, kPagina4},
    // A check box, pressed twice.
    {"Pagina4_CarnetITE", "frmRiteESP4", [](QWidget*) {},
     [](QWidget* w) { clicar(de<frmRiteESP4>(w)->chkCarnetITE); },
     [](QWidget* w) { clicar(de<frmRiteESP4>(w)->chkCarnetITE); }, kPagina4},
    // A several-line box.
    {"Pagina6_Observacions", "frmRiteESP6", [](QWidget*) {},
     [](QWidget* w) { escriure(de<frmRiteESP6>(w)->txtObs, QStringLiteral("Cap")); },
     [](QWidget* w) {
         tecles(de<frmRiteESP6>(w)->txtObs, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace});
     },
     kPagina6},
};

class PreguntaRegistre : public FinestresTest, public ::testing::WithParamInterface<CasPregunta>
{
protected:
    QWidget* obrir()
    {
        QWidget* w = obrirFinestra(QString::fromLatin1(GetParam().finestra));
        if (!w)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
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

TEST_P(PreguntaRegistre, AChangeAcceptarWouldStoreAsksAndNoKeepsIt)
{
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    const std::function<bool()> mateix = GetParam().registre(w);
    GetParam().canviar(w);
    ASSERT_FALSE(mateix()) << "the change stores nothing else";
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    escape();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSortirSenseGuardar}) << nomFocus();
    ASSERT_TRUE(w);
    EXPECT_FALSE(GetParam().tancat(w));
    EXPECT_FALSE(mateix()) << "the change is lost";
}

TEST_P(PreguntaRegistre, TheChangeTakenBackAsksNothing)
{
    if (!GetParam().desfer)
        GTEST_SKIP() << "no way back";
    QPointer<QWidget> w = obrir();
    ASSERT_TRUE(w);
    const std::function<bool()> mateix = GetParam().registre(w);
    GetParam().canviar(w);
    GetParam().desfer(w);
    ASSERT_TRUE(mateix()) << "the change was not taken back";
    dialogs.clear();
    escape();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{}) << nomFocus();
    EXPECT_TRUE(!w || GetParam().tancat(w));
}

INSTANTIATE_TEST_SUITE_P(Totes, PreguntaRegistre, ::testing::ValuesIn(kCasosPregunta),
                         [](const ::testing::TestParamInfo<CasPregunta>& i) {
                             return std::string(i.param.nom);
                         });

// The program's own writes after the window is shown (a lookup after a postcode,
// a list set as a load sets it, a calculation's results) ask nothing, and a change
// of the user's taken back after them asks nothing either.
TEST_F(FinestresTest, TheProgramsOwnWritesAskNothing)
{
    const struct
    {
        const char* finestra;
        std::function<void(QWidget*)> escriure;
    } casos[] = {
        {"frmEmpresa",
         [](QWidget* w) {
             auto* e = de<frmEmpresa>(w);
             e->txtCp->setText(QStringLiteral("17800"));
             PosarTextCombo(e->cboCategoria, QStringLiteral("IMCL"));
         }},
        {"frmACSSolar",
         [](QWidget* w) {
             auto* a = de<frmACSSolar>(w);
             PosarTextCombo(a->cboUbicacio, a->cboUbicacio->itemText(1));
             a->txtCaptadors->setText(QStringLiteral("3"));
         }},
        {"frmRiteESP1", [](QWidget* w) { de<frmRiteESP1>(w)->picker->seleccionar(1); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.finestra);
        QPointer<QWidget> w = obrirFinestra(QString::fromLatin1(c.finestra));
        ASSERT_TRUE(w && QTest::qWaitForWindowActive(w));
        QLineEdit* caixa = w->findChild<QLineEdit*>(QStringLiteral("txtTelefono"));
        if (!caixa)
            caixa = w->findChild<QLineEdit*>(QStringLiteral("txtUnitats"));
        ASSERT_NE(caixa, nullptr);
        escriure(caixa, QStringLiteral("9"));
        c.escriure(w);
        tecles(caixa, {Qt::Key_Backspace});
        dialogs.clear();
        QTest::keyClick(caixa, Qt::Key_Escape);
        EXPECT_EQ(dialogs.messageTexts(), QStringList{}) << nomFocus();
        EXPECT_TRUE(!w || !w->isVisible());
    }
}

// Seen: the register asked right after a change was saved ("Client Actualitzat"):
// what it then holds is what it was given.
TEST_F(FinestresTest, TheRegisterAsksNothingAfterAChangeWasSaved)
{
    QPointer<QWidget> w = obrirFinestra(QStringLiteral("frmClientes"));
    ASSERT_TRUE(w && QTest::qWaitForWindowActive(w));
    auto* r = de<frmClientes>(w);
    r->MSHFlexGrid1->setFocus();
    QTest::keyClick(r->MSHFlexGrid1, Qt::Key_Down);
    ASSERT_TRUE(r->cmdModificar->isEnabled());
    clicar(r->cmdModificar);
    ASSERT_TRUE(r->Frame1->isVisible());
    tecles(r->txtCp, {Qt::Key_End});
    escriure(r->txtCp, QStringLiteral("17800"));
    tecles(r->cboVia, {Qt::Key_Down});
    escriure(r->txtTitular, QStringLiteral(" VIDAL"));
    dialogs.answer(MsgResult::OK);
    clicar(r->cmdAceptar);
    QApplication::processEvents();
    ASSERT_FALSE(r->Frame1->isVisible()) << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    dialogs.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_Escape);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{}) << nomFocus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!w || !w->isVisible());
}

} // namespace
} // namespace vorlu::test
