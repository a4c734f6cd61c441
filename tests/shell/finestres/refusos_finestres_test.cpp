// A refusal of Acceptar that names a box leaves the keyboard in that box once its
// message (or the question answered No) is closed, shown on its page: what is
// typed next goes there, and Return does not repeat the message.
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "tests/shell/finestres/FinestresFixture.h"
#include "tests/support/RecorregutTeclat.h"

namespace vorlu::test {
namespace {

void posar(QWidget* w, const char* caixa, const char* text)
{
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(caixa));
    ASSERT_NE(e, nullptr) << caixa;
    e->setText(QString::fromUtf8(text));
}

struct CasRefus
{
    const char* nom;
    const char* finestra;
    std::function<void(QWidget*)> omplir;
    const char* missatge;
    const char* caixa; // the control that must have the focus
};

std::ostream& operator<<(std::ostream& os, const CasRefus& c)
{
    return os << c.nom;
}

const auto kAfegir = [](QWidget* w) {
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAñadir")), Qt::LeftButton);
};

const CasRefus kRefusos[] = {
    {"ITE4CodiPostal", "frmRiteESP4", [](QWidget* w) { posar(w, "txtCPostal1", ""); },
     "Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA", "txtCPostal1"},
    {"ITE4Cif", "frmRiteESP4",
     [](QWidget* w) {
         posar(w, "txtCPostal1", "17001");
         posar(w, "txtDni", "B12345678");
     },
     "El CIF o NIE no és correcte, vol continuar?", "txtDni"},
    {"ITE4NifTecnic", "frmRiteESP4",
     [](QWidget* w) {
         posar(w, "txtCPostal1", "17001");
         posar(w, "txtDni", "12345678Z");
         posar(w, "txtNifTecnico", "1234");
     },
     "El DNI/NIF/NIE/CIF no és correcte, vol continuar?", "txtNifTecnico"},
    {"EmpresaCif", "frmEmpresa", [](QWidget* w) { posar(w, "txtDniCif", "B12345678"); },
     "El CIF o NIE de l'empresa no és correcte, vol continuar?", "txtDniCif"},
    {"EmpresaNomTecnic2", "frmEmpresa",
     [](QWidget* w) {
         posar(w, "txtDniCif", "12345678Z");
         posar(w, "txtDni_1", "12345678Z");
     },
     "El Nom del tècnic és obligatori", "txtNombre_1"},
    {"EmpresaCarnetTecnic1", "frmEmpresa",
     [](QWidget* w) {
         posar(w, "txtDniCif", "12345678Z");
         posar(w, "txtNombre_0", "JOAN");
     },
     "El carnet del tècnic és obligatori. En el cas de no tenir-ne, introdueixi el DNI un altre cop", "txtCarnet_0"},
    {"EmpresaDniTecnic1", "frmEmpresa",
     [](QWidget* w) {
         posar(w, "txtDniCif", "12345678Z");
         posar(w, "txtNombre_0", "JOAN");
         posar(w, "txtCarnet_0", "C-1");
     },
     "El Dni del tècnic és obligatori", "txtDni_0"},
    {"EmpresaNifTecnic1", "frmEmpresa",
     [](QWidget* w) {
         posar(w, "txtDniCif", "12345678Z");
         posar(w, "txtNombre_0", "JOAN");
         posar(w, "txtCarnet_0", "C-1");
         posar(w, "txtDni_0", "12345678A");
     },
     "El DNI/NIF del tècnic 1 no és correcte, vol continuar?", "txtDni_0"},
    {"ClientDniBuit", "frmClientes",
     [](QWidget* w) {
         kAfegir(w);
         posar(w, "txtTitular", "PERE");
     },
     "El DNI/CIF no pot estar buit", "txtDniCif"},
    {"ClientTitularBuit", "frmClientes",
     [](QWidget* w) {
         kAfegir(w);
         posar(w, "txtDniCif", "12345678Z");
     },
     "El Titular no pot estar buit", "txtTitular"},
    {"ClientCif", "frmClientes",
     [](QWidget* w) {
         kAfegir(w);
         posar(w, "txtDniCif", "B12345678");
         posar(w, "txtTitular", "PERE");
     },
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Petroleo2CodiPostal", "frmPetro2", [](QWidget* w) { posar(w, "txtCPostal1", ""); }, "Falta el CODI POSTAL",
     "txtCPostal1"},
    {"Petroleo2Cif", "frmPetro2",
     [](QWidget* w) {
         posar(w, "txtCPostal1", "17001");
         posar(w, "txtDniCif", "B12345678");
     },
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Frigo2DniBuit", "frmFrigo2", [](QWidget* w) { posar(w, "txtDniCif", ""); }, "Falta introduir el DNI",
     "txtDniCif"},
    {"Frigo2Cif", "frmFrigo2", [](QWidget* w) { posar(w, "txtDniCif", "B12345678"); },
     "El CIF o NIE no és correcte, vol continuar?", "txtDniCif"},
    {"Frigo3PrimeraOpcio", "frmFrigo3",
     [](QWidget* w) { w->findChild<QCheckBox*>(QStringLiteral("chkProva1"))->setChecked(false); },
     "Falta seleccionar la primera opció", "chkProva1"},
    {"TecnicNoTriat", "frmTecnicos", [](QWidget*) {}, "Falta SELECCIONAR Tècnic", "cboTecnico"},
};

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
    c.omplir(w);
    QPushButton* acceptar = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("cmdAceptar")))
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

INSTANTIATE_TEST_SUITE_P(Tots, RefusosFinestres, ::testing::ValuesIn(kRefusos),
                         [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace vorlu::test
