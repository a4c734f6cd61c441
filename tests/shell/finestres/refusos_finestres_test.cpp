// A refusal of Acceptar (or of a calculation's Calcular) that names a box leaves
// the keyboard in that box once its message (or the question answered No) is
// closed, shown on its page: what is typed next goes there, and Return does not
// repeat the message. A box that takes no Tab hands it to its own button.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/shell/finestres/FinestresFixture.h"
#include "tests/support/RecorregutTeclat.h"

namespace vorlu::test {
namespace {

// A control and what is done to it before Acceptar: a box gets the text typed, a
// check box is ticked by any text but the empty one, a button is clicked.
struct Camp
{
    const char* control;
    const char* text;
};

void posar(QWidget* w, const Camp& c)
{
    QWidget* control = w->findChild<QWidget*>(QString::fromUtf8(c.control));
    ASSERT_NE(control, nullptr) << c.control;
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(QString::fromUtf8(c.text));
    else if (auto* chk = qobject_cast<QCheckBox*>(control))
        chk->setChecked(*c.text != '\0');
    else if (auto* b = qobject_cast<QPushButton*>(control))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        ADD_FAILURE() << c.control << " is no box, check box or button";
}

struct CasRefus
{
    const char* nom;
    const char* finestra;
    std::vector<Camp> camps; // in this order
    const char* missatge;
    const char* caixa; // the control that must have the focus
    const char* boto = "cmdAceptar"; // the button refused
};

// A picture's path one character too long, and one as long as it may be.
const QByteArray kRuta101 = "/home/installador/" + QByteArray(79, 'c') + ".jpg";
const QByteArray kRuta100 = "/home/installador/" + QByteArray(78, 'c') + ".jpg";

std::ostream& operator<<(std::ostream& os, const CasRefus& c)
{
    return os << c.nom;
}

// clang-format off
const CasRefus kRefusos[] = {
    {"ITE4CodiPostal", "frmRiteESP4", {{"txtCPostal1", ""}},
     "Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA", "txtCPostal1"},
    {"ITE4Cif", "frmRiteESP4", {{"txtCPostal1", "17001"}, {"txtDni", "B12345678"}},
     "El CIF o NIE no és correcte, vol continuar?", "txtDni"},
    {"ITE4NifTecnic", "frmRiteESP4",
     {{"txtCPostal1", "17001"}, {"txtDni", "12345678Z"}, {"txtNifTecnico", "1234"}},
     "El DNI/NIF/NIE/CIF no és correcte, vol continuar?", "txtNifTecnico"},
    {"EmpresaCif", "frmEmpresa", {{"txtDniCif", "B12345678"}},
     "El CIF o NIE de l'empresa no és correcte, vol continuar?", "txtDniCif"},
    {"EmpresaNomTecnic2", "frmEmpresa", {{"txtDniCif", "12345678Z"}, {"txtDni_1", "12345678Z"}},
     "El Nom del tècnic és obligatori", "txtNombre_1"},
    {"EmpresaCarnetTecnic1", "frmEmpresa", {{"txtDniCif", "12345678Z"}, {"txtNombre_0", "JOAN"}},
     "El carnet del tècnic és obligatori. En el cas de no tenir-ne, introdueixi el DNI un altre cop", "txtCarnet_0"},
    {"EmpresaDniTecnic1", "frmEmpresa",
     {{"txtDniCif", "12345678Z"}, {"txtNombre_0", "JOAN"}, {"txtCarnet_0", "C-1"}},
     "El Dni del tècnic és obligatori", "txtDni_0"},
    {"EmpresaNifTecnic1", "frmEmpresa",
     {{"txtDniCif", "12345678Z"}, {"txtNombre_0", "JOAN"}, {"txtCarnet_0", "C-1"}, {"txtDni_0", "12345678A"}},
     "El DNI/NIF del tècnic 1 no és correcte, vol continuar?", "txtDni_0"},
    {"ClientDniBuit", "frmClientes", {{"cmdAñadir", ""}, {"txtTitular", "PERE"}},
     "El DNI/CIF no pot estar buit", "txtDniCif"},
    {"ClientTitularBuit", "frmClientes", {{"cmdAñadir", ""}, {"txtDniCif", "12345678Z"}},
     "El Titular no pot estar buit", "txtTitular"},
    {"ClientCif", "frmClientes", {{"cmdAñadir", ""}, {"txtDniCif", "B12345678"}, {"txtTitular", "PERE"}},
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Petroleo2CodiPostal", "frmPetro2", {{"txtCPostal1", ""}},
     "Falta el CODI POSTAL", "txtCPostal1"},
    {"Petroleo2Cif", "frmPetro2", {{"txtCPostal1", "17001"}, {"txtDniCif", "B12345678"}},
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Frigo2DniBuit", "frmFrigo2", {{"txtDniCif", ""}},
     "Falta introduir el DNI", "txtDniCif"},
    {"Frigo2Cif", "frmFrigo2", {{"txtDniCif", "B12345678"}},
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Frigo3PrimeraOpcio", "frmFrigo3", {{"chkProva1", ""}},
     "Falta seleccionar la primera opció", "chkProva1"},
    {"TecnicNoTriat", "frmTecnicos", {},
     "Falta SELECCIONAR Tècnic", "cboTecnico"},
    // The path boxes take no Tab: their picture's "..." takes the focus.
    {"ITE1RutaCroquis", "frmRiteESP1", {{"txtCroquis", kRuta101.constData()}},
     "Ruta Croquis massa llarga (màx.100 dígits)", "chkCroquis"},
    {"ITE1RutaEmplaza", "frmRiteESP1", {{"txtCroquis", kRuta100.constData()}, {"txtEmplaza", kRuta101.constData()}},
     "Ruta Emplaçament massa llarga (màx.100 dígits)", "cmdEmplaza"},
    {"ITE1ClientDespresDeRutes", "frmRiteESP1", {{"txtCroquis", kRuta100.constData()}, {"txtEmplaza", kRuta100.constData()}},
     "Falta SELECCIONAR Client", "cboTitular"},
    {"Petroleo1RutaCroquis", "frmPetro1", {{"txtCroquis", kRuta101.constData()}},
     "Ruta Croquis massa llarga (màx.100 dígits)", "cmdCroquis"},
    {"Petroleo1Client", "frmPetro1", {{"txtCroquis", kRuta100.constData()}},
     "Falta SELECCIONAR Client", "cboTitular"},
    {"Mante1RutaEmplaza", "frmMante1", {{"txtEmplaza", kRuta101.constData()}},
     "Ruta Emplaçament massa llarga (màx.100 dígits)", "cmdEmplaza"},
    // The refrigerant charge without its area: the area box, as Esborrar leaves it.
    {"MmaxSenseArea", "frmMmax", {{"txtMPared", "3"}},
     "Introdueix els m2.", "txtMetres", "cmbCalcular"},
    {"MmaxSenseAlcada", "frmMmax", {{"txtMetres", "20"}},
     "Introdueix els valors per fer el càlcul.", "txtMetres", "cmbCalcular"},
};
// clang-format on

class RefusosFinestres : public FinestresTest, public ::testing::WithParamInterface<CasRefus>
{
};

// Acceptar pressed by the keyboard; the message answered (a question with No).
TEST_P(RefusosFinestres, TheFocusIsOnTheBoxTheRefusalNames)
{
    const CasRefus& c = GetParam();
    QWidget* w = obrirFinestra(QString::fromLatin1(c.finestra));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(activar(w));
    for (const Camp& camp : c.camps)
        ASSERT_NO_FATAL_FAILURE(posar(w, camp));
    QPushButton* acceptar = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>(QString::fromLatin1(c.boto)))
        if (b->isVisible())
            acceptar = b;
    ASSERT_NE(acceptar, nullptr);
    acceptar->setFocus(Qt::TabFocusReason);
    dialogs.clear();
    dialogs.answer(MsgResult::No);
    QTest::keyClick(acceptar, Qt::Key_Space);
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().first(), QString::fromUtf8(c.missatge));
    QWidget* caixa = w->findChild<QWidget*>(QString::fromLatin1(c.caixa));
    ASSERT_NE(caixa, nullptr);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == caixa || caixa->isAncestorOf(focus)) << nomFocus();
    EXPECT_TRUE(caixa->isVisible());
}

// A calculation that passes leaves the focus on Calcular: Return calculates again.
TEST_F(FinestresTest, TheRefrigerantChargeCalculatedKeepsTheFocusOnCalcular)
{
    QWidget* w = obrirFinestra(QStringLiteral("frmMmax"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(activar(w));
    ASSERT_NO_FATAL_FAILURE(posar(w, {"txtMetres", "20"}));
    ASSERT_NO_FATAL_FAILURE(posar(w, {"txtMPared", "1,8"}));
    auto* calcular = w->findChild<QPushButton*>(QStringLiteral("cmbCalcular"));
    ASSERT_NE(calcular, nullptr);
    calcular->setFocus(Qt::TabFocusReason);
    dialogs.clear();
    QTest::keyClick(calcular, Qt::Key_Space);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtResultat"))->text(), QStringLiteral("4,6"));
    EXPECT_EQ(QApplication::focusWidget(), calcular) << nomFocus();
}

INSTANTIATE_TEST_SUITE_P(Tots, RefusosFinestres, ::testing::ValuesIn(kRefusos),
                         [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace vorlu::test
