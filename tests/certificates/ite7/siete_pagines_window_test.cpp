// The ITE-7 pages on their hub: page 1's client found by the certificate's name,
// its Cancel·lar, town key and error box; page 2's company block with the
// speciality hidden; pages 3 and 4 and the equipment rows they leave alone.
#include "certificates/common/Equipos.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/Registros.h"
#include "tests/certificates/ite7/SieteWindowFixture.h"
#include "tests/support/ColorsBotons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

class SietePagines : public SieteWindowTest
{
protected:
    void SetUp() override
    {
        SieteWindowTest::SetUp();
        addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("22222222J"), QVariant(), QStringLiteral("Sol"),
                  QStringLiteral("Rubí"), QStringLiteral("08191"));
        // A second client bearing the first one's name.
        addClient(3, QStringLiteral("Anna Puig"), QStringLiteral("33333333P"), QVariant(), QStringLiteral("Pi"),
                  QStringLiteral("Reus"), QStringLiteral("43201"));
        hub = openHub(accio::Crear);
    }

    // Page 1 of a hub for that operation, filled from the records.
    frmSiete1* openPage1(qint16 accio = accio::Modificar)
    {
        gTipoAccion = accio;
        auto* page = new frmSiete1(*hubFor());
        page->Form_Load();
        return page;
    }

    HubWindow* hubFor() { return hub; }

    // The user picks the entry of that id.
    void choose(frmSiete1* page, int id)
    {
        page->cboTitular->setCurrentIndex(page->cboIdTitular->findText(QString::number(id)));
        page->picker->cboTitular_Click();
    }

    frmSiete* hub = nullptr;
};

// The certificate's client is found by its name; of two clients of that name the
// one whose id the certificate stores, else the first; Acceptar links that one.
TEST_F(SietePagines, TwoClientsOfOneNameTakeTheStoredIdElseTheFirst)
{
    const struct
    {
        qint16 stored;
        const char* chosen;
    } cases[] = {{3, "3"}, {1, "1"}, {9, "1"}, {0, "1"}};
    for (const auto& c : cases) {
        gTitular = {};
        gTitular.Cliente = QStringLiteral("Anna Puig");
        gTitular.IdCliente = c.stored;
        gTitular.Direccion = QStringLiteral("Certificat 1");
        frmSiete1* page = openPage1();
        EXPECT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig")) << c.stored;
        EXPECT_EQ(page->cboIdTitular->currentText(), QString::fromLatin1(c.chosen)) << c.stored;
        // The certificate's own values over the client's.
        EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Certificat 1"));
        page->cmdAceptar->click();
        EXPECT_EQ(gTitular.IdCliente, QString::fromLatin1(c.chosen).toInt()) << c.stored;
        EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    }
}

// A certificate whose client was renamed in the register (or a name differing in
// case or blanks) opens with none chosen, its own values shown; Acceptar asks.
TEST_F(SietePagines, ARenamedClientLeavesNoneChosenAndAcceptarAsks)
{
    for (const char* nom : {"Anna Puig Vell", "anna puig", "Anna Puig "}) {
        gTitular = {};
        gTitular.Cliente = QString::fromUtf8(nom);
        gTitular.IdCliente = 1;
        gTitular.Dni = QStringLiteral("11111111H");
        gTitular.Direccion = QStringLiteral("Nou");
        gSiete.Pagina1 = -1;
        dialogs.clear();
        frmSiete1* page = openPage1();
        EXPECT_EQ(page->cboTitular->currentIndex(), -1) << nom;
        EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Nou"));
        page->txtDireccionInstalacion->setText(QStringLiteral("Editat"));
        page->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta SELECCIONAR Client")}) << nom;
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
        EXPECT_EQ(gTitular.Direccion, QStringLiteral("Nou")); // nothing copied
        EXPECT_EQ(gTitular.Cliente, QString::fromUtf8(nom));
        page->cmdCancelar->click();
    }
}

// Another client chosen, then Cancel·lar: the titular keeps its name and data.
TEST_F(SietePagines, CancelAfterANewChoiceLeavesTheTitularWhole)
{
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gTitular.IdCliente = 1;
    gTitular.Dni = QStringLiteral("11111111H");
    gSiete.Pagina1 = -1;
    const DatosTitular abans = gTitular;
    frmSiete1* page = openPage1();
    hub->cmd1->setBackColor(kBotoObert);
    choose(page, 2);
    EXPECT_EQ(page->txtDni->text(), QStringLiteral("22222222J"));
    page->cmdCancelar->click();
    EXPECT_EQ(gTitular, abans);
    EXPECT_EQ(pageButton(hub, 1), QStringLiteral("G+"));
}

// With no single town row for the postcode the town key is the town in capitals,
// a dash and the postcode; telephone and fax lose their separators.
TEST_F(SietePagines, AcceptarWritesTheTownKeyAndTheCleanedNumbers)
{
    frmSiete1* page = openPage1(accio::Crear);
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer"));
    choose(page, 2);
    page->txtPoblacion->setText(QStringLiteral("Sant Cugat"));
    page->txtCPostal->setText(QStringLiteral("08195"));
    page->txtTelefono->setText(QStringLiteral(" 93-589.00 11 "));
    page->txtFax->setText(QStringLiteral("93 589 00 12"));
    page->txtEmail->setText(QStringLiteral("pere@vila.cat"));
    page->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("SANT CUGAT-08195"));
    EXPECT_EQ(gTitular.Telefono, QStringLiteral("935890011"));
    EXPECT_EQ(gTitular.Fax, QStringLiteral("935890012"));
    EXPECT_EQ(gTitular.Email, QStringLiteral("pere@vila.cat"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Pere Vila"));
    EXPECT_EQ(gTitular.IdCliente, 2);
    EXPECT_EQ(gSiete.Pagina1, -1);
    EXPECT_EQ(pageButton(hub, 1) + pageButton(hub, 2), QStringLiteral("G+F+"));
}

// The client list cannot be read: the page's own box, in Spanish, under its caption.
TEST_F(SietePagines, AClosedConnectionGivesThePagesBox)
{
    gTitular.Cliente = QStringLiteral("Anna Puig");
    dialogs.clear();
    gConexion.close();
    frmSiete1* page = openPage1();
    const QList<MessageRequest> m = dialogs.messages();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.first().title, QStringLiteral("CERTIFICAT ITE-7"));
    EXPECT_TRUE(m.first().text.startsWith(QStringLiteral("Se ha producido el siguiente error:\r\n")))
        << m.first().text.toStdString();
    EXPECT_EQ(page->cboTitular->count(), 0);
}

// Page 2: the company block without role boxes; the speciality is hidden, yet
// prefilled from the company and stored; the town key is left as it was.
TEST_F(SietePagines, PageTwoCarriesTheHiddenSpeciality)
{
    exec(QStringLiteral("UPDATE Empresa SET especialidad = 'Calefacció', categoria = 'IMCA', registro = '4521'"));
    frmSiete* h = openHub(accio::Crear);
    acceptPage1(h);
    gProyecto.IdPobEmpresa = QStringLiteral("abans");
    acceptPage<frmSiete2>(h, 2, [](frmSiete2* p) {
        EXPECT_FALSE(p->txtEspecialitat->isVisibleTo(p));
        EXPECT_EQ(p->txtEspecialitat->text(), QStringLiteral("Calefacció"));
        EXPECT_EQ((QList<bool>{p->chkCarnetITE->isChecked(), p->chkCarnetIMCA->isChecked(),
                               p->chkCarnetIMCL->isChecked(), p->chkEsInstalador->isChecked()}),
                  (QList<bool>{false, true, false, false}));
        EXPECT_TRUE(p->findChildren<QCheckBox*>().size() == 4);
        bool etiqueta = false;
        for (QLabel* l : p->findChildren<QLabel*>())
            etiqueta |= l->text() == QStringLiteral("Núm. de Registre");
        EXPECT_TRUE(etiqueta);
    });
    EXPECT_EQ(gProyecto.Especialitat, QStringLiteral("Calefacció"));
    EXPECT_EQ(gProyecto.NumRegistre, QStringLiteral("000004521"));
    EXPECT_EQ(gProyecto.CarnetIMCA, -1);
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("abans"));
    EXPECT_EQ(pageButton(h, 2) + pageButton(h, 3), QStringLiteral("G+F+"));
}

// Page 3 of a new certificate opens blank whatever the records hold; it writes
// rows 0 and 1 only, as typed, and reopens with them.
TEST_F(SietePagines, PageThreeWritesRowsZeroAndOneOnly)
{
    frmSiete* h = openHub(accio::Crear);
    acceptPage1(h);
    acceptAsItOpens(h, 2);
    for (int i = 0; i < 7; ++i)
        gEquipos.Tipus[i] = QStringLiteral("fila %1").arg(i);
    gEquipos.PotCalor[5] = QStringLiteral("99");
    gSiete.Familia[2] = QStringLiteral("F3");
    const EquiposInstalacion abans = gEquipos;
    acceptPage<frmSiete3>(h, 3, [](frmSiete3* p) {
        EXPECT_TRUE(p->txtTipus[0]->text().isEmpty());
        EXPECT_FALSE(p->chkCalefaccio->isChecked());
        p->chkAcs->setChecked(true);
        p->txtAnyInstala->setText(QStringLiteral("19987"));
        p->txtPotNomCalor->setText(QStringLiteral("24,5 kW"));
        p->txtTipus[0]->setText(QStringLiteral("Atmosfèrica"));
        p->txtTipus[1]->setText(QStringLiteral("Condensació"));
        p->txtMarcaModel[1]->setText(QStringLiteral("Vaillant ecoTEC"));
        p->txtPotCalor[0]->setText(QStringLiteral("23"));
        p->txtFontEnerg[1]->setText(QStringLiteral("Gas natural"));
        p->txtFamilia[0]->setText(QStringLiteral("3P"));
        p->txtForma[1]->setText(QStringLiteral("Canalitzat"));
    });
    EXPECT_EQ(gProyecto.ObjAcs, -1);
    EXPECT_EQ(gProyecto.ObjCalefaccion, 0);
    EXPECT_EQ(gSiete.CanviCaldera, 0);
    EXPECT_EQ(gEquipos.AnyInstalacio, QStringLiteral("19987"));
    EXPECT_EQ(gEquipos.Calor, QStringLiteral("24,5 kW"));
    EXPECT_EQ(gEquipos.Tipus[0], QStringLiteral("Atmosfèrica"));
    EXPECT_EQ(gEquipos.Tipus[1], QStringLiteral("Condensació"));
    EXPECT_EQ(gEquipos.MarcaModel[1], QStringLiteral("Vaillant ecoTEC"));
    EXPECT_EQ(gEquipos.PotCalor[0], QStringLiteral("23"));
    EXPECT_EQ(gEquipos.FontEnergia[1], QStringLiteral("Gas natural"));
    EXPECT_EQ(gSiete.Familia[0], QStringLiteral("3P"));
    EXPECT_EQ(gSiete.Forma[1], QStringLiteral("Canalitzat"));
    EXPECT_EQ(gSiete.Familia[2], QStringLiteral("F3"));
    for (int i = 2; i < 7; ++i)
        EXPECT_EQ(gEquipos.Tipus[i], abans.Tipus[i]) << i;
    EXPECT_EQ(gEquipos.PotCalor[5], QStringLiteral("99"));
    EXPECT_EQ(pageButton(h, 3) + pageButton(h, 4), QStringLiteral("G+F+"));

    // Reopened and cancelled after typing: the records keep what was accepted.
    onPage<frmSiete3>(h, 3, [](frmSiete3* p) {
        EXPECT_EQ(p->txtTipus[1]->text(), QStringLiteral("Condensació"));
        EXPECT_TRUE(p->chkAcs->isChecked());
        p->txtTipus[1]->setText(QStringLiteral("canviat"));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(gEquipos.Tipus[1], QStringLiteral("Condensació"));
    EXPECT_EQ(pageButton(h, 3), QStringLiteral("G+"));
}

// Page 4 takes 100 characters typed, a line break counting one, and keeps the
// breaks; a new certificate's page opens empty.
TEST_F(SietePagines, PageFourTakesAHundredCharactersWithLineBreaks)
{
    frmSiete* h = openHub(accio::Crear);
    acceptPage1(h);
    acceptAsItOpens(h, 2);
    acceptAsItOpens(h, 3);
    gProyecto.ObservacionsRite = QStringLiteral("d'abans");
    acceptPage<frmSiete4>(h, 4, [](frmSiete4* p) {
        EXPECT_TRUE(p->txtObs->toPlainText().isEmpty());
        type(p->txtObs, QString(60, QLatin1Char('a')) + QStringLiteral("\n") + QString(60, QLatin1Char('b')));
    });
    EXPECT_EQ(gProyecto.ObservacionsRite,
              QString(60, QLatin1Char('a')) + QStringLiteral("\n") + QString(39, QLatin1Char('b')));
    EXPECT_EQ(pageButton(h, 4), QStringLiteral("G+"));
}

} // namespace
} // namespace vorlu::test
