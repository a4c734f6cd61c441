/*
 * Walks the ITE wizard end to end through its own windows: a hub is opened for a new certificate,
 * pages 1 to 6 are filled and accepted in turn, and the hub saves the result to the database. The
 * global records are then emptied and a second hub opens the same certificate for modification, so
 * the values shown have to come back from storage. Several typed values are untidy, and the second
 * half checks the form they take once accepted, stored and read again.
 */
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Cargar.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/Registros.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/ColorsBotons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace vorlu::test {
namespace {

class CertificatITETest : public WizardWindowTest
{
protected:
    // The base set-up runs before any row is added. Client 1 and technician 1 are the ones the
    // test picks, and the company row feeds page 4's prefill. The one town added under 08173 lets
    // page 4 settle the company's town key from the postcode alone.
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
        addTown(QStringLiteral("SANT CUGAT DEL VALLES"), QStringLiteral("Sant Cugat del Vallès"),
                QStringLiteral("08173"));
        exec(QStringLiteral(
            "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, calle, numero, codigopostal, poblacion, "
            "Telefono, Email, especialidad) VALUES (1, 'Clima Vallès SL', 'B12345674', '000004521', 'Major', "
            "'12', '08173', 'Sant Cugat del Vallès', '935890011', 'info@clima.cat', 'Calefacció')"));
        exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Categoria) "
                            "VALUES (1, 'Joan', 'Roca', '12345678Z', 'ITE')"));
    }
};

// A new ITE certificate with solar collectors through its six pages, saved, then
// opened for modification: pages 3 to 6 show every value entered, page 2 the few
// it was given.
TEST_F(CertificatITETest, CreateSaveAndReopenThroughEveryPage)
{
    // A QPointer turns null when the window is destroyed, so the hub can still be tested after
    // saving, when it may already be gone.
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITE);
    // Setting the number is not enough: the next call loads the technician's row into gTecnico,
    // where page 4 finds the name Joan Roca and the ITE category.
    gTecnico.IdTecnico = 1;
    CargarDatosTecnico(gTecnico.IdTecnico); // the technician chooser's Acceptar

    onPage<frmRiteESP1>(hub, 1, [](frmRiteESP1* p) {
        p->cboTitular->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits no change signal when index 0 is already
        // the current one.
        p->picker->cboTitular_Click();
        p->cmdAceptar->click();
    });
    // With solar collectors: page 2 keeps the kind and unlocks page 3.
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* p) {
        p->chk11->setChecked(true);
        p->chkGenCaptador->setChecked(true);
        p->txtIdentificacio[0]->setText(QStringLiteral("Caldera Vaillant"));
        p->cmdAceptar->click();
    });
    ASSERT_EQ(gTipoCertificado, tipus::ITE);

    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        p->chkCalefaccio->setChecked(true);
        p->chkAcs->setChecked(true);
        // Collector rows 1 and 3 are filled and row 2 stays blank, so a value that slipped into a
        // neighbouring row would show on reopening. Row 3 also carries a zero area, which comes
        // back empty.
        p->txtMarcaCaptador->setText(QStringLiteral("Termicol"));
        p->txtModelCaptador->setText(QStringLiteral("T20US"));
        p->txtSuperficieObertura->setText(QStringLiteral("1,87"));
        p->txtPotEquivalent->setText(QStringLiteral("1,31"));
        p->txtNumCaptadors->setText(QStringLiteral("4"));
        p->txtMarcaCaptador3->setText(QStringLiteral("Escoda"));
        p->txtModelCaptador3->setText(QStringLiteral("ES2V"));
        p->txtSuperficieObertura3->setText(QStringLiteral("0"));
        p->txtPotEquivalent3->setText(QStringLiteral("2,5"));
        p->txtNumCaptadors3->setText(QStringLiteral("1"));
        p->cmdAceptar->click();
    });
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vallès SL"));
        EXPECT_EQ(p->txtNombreTecnico->text(), QStringLiteral("Joan Roca"));
        EXPECT_TRUE(p->chkCarnetITE->isChecked());
        p->optFisica->setChecked(true);
        // Each untidy entry has one stored form: b-1234567-4 becomes B12345674, 93 589.00-12
        // becomes 935890012, the address loses its outer spaces and 77 is padded to 000000077.
        // Both identity numbers pass their check, so no question needs an answer here.
        p->txtDni->setText(QStringLiteral("b-1234567-4"));
        p->txtTelefono1->setText(QStringLiteral("93 589.00-12"));
        p->txtEmail1->setText(QStringLiteral(" obres@clima.cat "));
        p->txtRegistro->setText(QStringLiteral("77"));
        // A click rather than setChecked, so the box's clicked handler runs; it unticks the
        // installer and the ITE card that the prefill had set.
        p->chkTecnic->click();
        p->txtColegio->setText(QStringLiteral("COEIC"));
        p->txtNifTecnico->setText(QStringLiteral("12 345 678-z"));
        p->cmdAceptar->click();
    });
    onPage<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        // Every test field gets a day of its own, 10/03/2024 for the first and 11/03/2024 for the
        // second, so swapped fields would be noticed.
        for (int i = 0; i < kNumProves; ++i)
            p->txtProva.at(i)->setText(QStringLiteral("%1/03/2024").arg(i + 10));
        p->txtObsProves->setText(QStringLiteral("Totes correctes"));
        p->cmdAceptar->click();
    });
    onPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) {
        p->txtObs->setPlainText(QStringLiteral("Primera línia\nSegona línia"));
        p->cmdAceptar->click();
    });
    ASSERT_TRUE(hub->cmdAceptar->isEnabled());
    // Earlier messages are dropped first, so the list compared below holds the save question
    // alone.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    // No event loop is running here, so windows released with deleteLater would linger; this
    // carries out the pending deletions at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!hub || !hub->isVisible());
    ASSERT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);

    // Another run of the program: nothing left of the open certificate.
    gITE = {};
    gProyecto = {};
    gTitular = {};
    gTecnico = {};
    // Set after the records are emptied: it is the one link left to the saved certificate, the row
    // counted above.
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITE);
    // The complete colour on all six buttons shows that the pages' accepted state was saved with
    // the certificate, not just their values.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(hub->pageButton(n)->BackColor(), kBotoComplet) << "page " << n;
    EXPECT_TRUE(hub->cmdAceptar->isEnabled());

    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* p) {
        EXPECT_TRUE(p->chk11->isChecked());
        EXPECT_TRUE(p->chkGenCaptador->isChecked());
        EXPECT_EQ(p->txtIdentificacio[0]->text(), QStringLiteral("Caldera Vaillant"));
        p->cmdCancelar->click();
    });
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        EXPECT_FALSE(p->chkRefrigera->isChecked());
        EXPECT_TRUE(p->chkCalefaccio->isChecked());
        EXPECT_TRUE(p->chkAcs->isChecked());
        EXPECT_EQ(p->txtMarcaCaptador->text(), QStringLiteral("Termicol"));
        EXPECT_EQ(p->txtModelCaptador->text(), QStringLiteral("T20US"));
        EXPECT_EQ(p->txtSuperficieObertura->text(), QStringLiteral("1,87"));
        EXPECT_EQ(p->txtPotEquivalent->text(), QStringLiteral("1,31"));
        EXPECT_EQ(p->txtNumCaptadors->text(), QStringLiteral("4"));
        EXPECT_TRUE(p->txtMarcaCaptador2->text().isEmpty());
        EXPECT_EQ(p->txtMarcaCaptador3->text(), QStringLiteral("Escoda"));
        EXPECT_EQ(p->txtModelCaptador3->text(), QStringLiteral("ES2V"));
        EXPECT_TRUE(p->txtSuperficieObertura3->text().isEmpty()); // a stored zero shows empty
        EXPECT_EQ(p->txtPotEquivalent3->text(), QStringLiteral("2,5"));
        EXPECT_EQ(p->txtNumCaptadors3->text(), QStringLiteral("1"));
        EXPECT_EQ(p->dades().GrupsCaptador, QStringLiteral("0")); // an unseen field's default
        p->cmdCancelar->click();
    });
    onPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vallès SL"));
        EXPECT_TRUE(p->optFisica->isChecked());
        // The stored form of what was typed on page 4, except the technician's number further
        // down, which is kept exactly as typed. The address was never edited: it is the prefilled
        // street and number, with two trailing spaces for the absent floor and door.
        EXPECT_EQ(p->txtDni->text(), QStringLiteral("B12345674"));
        EXPECT_EQ(p->txtDireccion1->text(), QStringLiteral("Major 12  "));
        EXPECT_EQ(p->txtCPostal1->text(), QStringLiteral("08173"));
        EXPECT_EQ(p->txtPoblacion1->text(), QStringLiteral("Sant Cugat del Vallès"));
        EXPECT_EQ(p->txtTelefono1->text(), QStringLiteral("935890012"));
        EXPECT_EQ(p->txtEmail1->text(), QStringLiteral("obres@clima.cat"));
        EXPECT_EQ(p->txtRegistro->text(), QStringLiteral("000000077"));
        EXPECT_EQ(p->txtEspecialitat->text(), QStringLiteral("Calefacció"));
        EXPECT_EQ(p->txtNombre2->text(), QString()); // the stored "." shows empty
        EXPECT_TRUE(p->chkTecnic->isChecked());
        EXPECT_FALSE(p->chkInstalador->isChecked());
        EXPECT_FALSE(p->chkCarnetITE->isChecked());
        EXPECT_EQ(p->Label18->text(), QStringLiteral("Núm."));
        EXPECT_EQ(p->txtColegio->text(), QStringLiteral("COEIC"));
        EXPECT_EQ(p->txtNombreTecnico->text(), QStringLiteral("Joan Roca"));
        EXPECT_EQ(p->txtNifTecnico->text(), QStringLiteral("12 345 678-z"));
        p->cmdCancelar->click();
    });
    // gProyecto was emptied before reopening, so this key was stored with the certificate; it was
    // found from postcode 08173, not typed.
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("SANT CUGAT DEL VALLES"));
    onPage<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        for (int i = 0; i < kNumProves; ++i)
            EXPECT_EQ(p->txtProva.at(i)->text(), QStringLiteral("%1/03/2024").arg(i + 10)) << i + 1;
        EXPECT_EQ(p->txtObsProves->text(), QStringLiteral("Totes correctes"));
        p->cmdCancelar->click();
    });
    onPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) {
        EXPECT_EQ(p->txtObs->toPlainText(), QStringLiteral("Primera línia\nSegona línia"));
        p->cmdCancelar->click();
    });
    hub->closeHub();
}

} // namespace
} // namespace vorlu::test
