// The maintenance certificate's page 1 on its hub: the titular chosen from the
// register, the RITE number, the pictures' paths, the "+" and Cancel·lar.
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "tests/support/RecorregutTeclat.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vorlu::test {
namespace {

class ManteP1 : public ManteWindowTest
{
protected:
    void SetUp() override
    {
        ManteWindowTest::SetUp();
        addTown(QStringLiteral("08195SC"), QStringLiteral("Sant Cugat del Vallès"), QStringLiteral("08195"));
        addTown(QStringLiteral("25001A"), QStringLiteral("Lleida"), QStringLiteral("25001"));
        addTown(QStringLiteral("25001B"), QStringLiteral("Butsènit"), QStringLiteral("25001"));
        addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("22222222J"), QVariant(),
                  QStringLiteral("Sol"), QStringLiteral("St. Cugat"), QStringLiteral("08195"));
        hub = openHub(accio::Crear);
    }

    // A fresh page 1, filled from the records.
    frmMante1* openPage()
    {
        auto* page = new frmMante1(*hub);
        page->Form_Load();
        return page;
    }

    // The user picks the entry of that name.
    void choose(frmMante1* page, const QString& name)
    {
        page->cboTitular->setCurrentIndex(page->cboTitular->findText(name));
        page->picker->cboTitular_Click();
    }

    frmManteniment* hub = nullptr;
};

TEST_F(ManteP1, ANewCertificateOpensWithoutClientOnCarrerWithTheFaxHidden)
{
    frmMante1* page = openPage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("CERTIFICAT DE MANTENIMENT"));
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_EQ(page->cboTitular->count(), 2);
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer"));
    EXPECT_TRUE(page->cboIdTitular->isHidden());
    EXPECT_TRUE(page->txtFax->isHidden());
    EXPECT_TRUE(page->lblFax->isHidden());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Choosing a client fills the block from the register; the hidden fax is cleaned
// and stored like the telephone; Acceptar writes the RITE number and town key.
TEST_F(ManteP1, AChosenClientIsWrittenAtAcceptar)
{
    frmMante1* page = openPage();
    page->txtEmail->setText(QStringLiteral("typed@example.com"));
    choose(page, QStringLiteral("Pere Vila"));
    EXPECT_EQ(page->txtDni->text(), QStringLiteral("22222222J"));
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer")); // a Null tipusvia
    // The postcode names one town, which replaces the client's.
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Sant Cugat del Vallès"));
    EXPECT_EQ(page->txtEmail->text(), QStringLiteral("typed@example.com"));
    EXPECT_TRUE(gTitular.Cliente.isEmpty()); // written at Acceptar
    page->txtFax->setText(QStringLiteral("93-222.33 44"));
    page->txtNumRegRite->setText(QStringLiteral("RITE-0042"));
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.IdCliente, 2);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Pere Vila"));
    EXPECT_EQ(gTitular.Telefono, QStringLiteral("931112233"));
    EXPECT_EQ(gTitular.Fax, QStringLiteral("932223344"));
    EXPECT_EQ(gTitular.Via, QStringLiteral("1"));
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("08195SC"));
    EXPECT_EQ(gTitular.Email, QStringLiteral("typed@example.com"));
    EXPECT_EQ(gMante.NumRegRite, QStringLiteral("RITE-0042"));
    EXPECT_EQ(gMante.Pagina1, -1);
    EXPECT_EQ(pageButton(hub, 1), QStringLiteral("G+"));
    EXPECT_EQ(pageButton(hub, 2), QStringLiteral("F+"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ManteP1, PathsOfAHundredCharactersPassAndLongerAreRefused)
{
    const QString p100(100, u'c');
    const QString p101(101, u'c');
    const struct
    {
        QString croquis, emplaza;
        const char* message; // nullptr: accepted
    } cases[] = {
        {p100, p100, nullptr},
        {p101, p100, "Ruta Croquis massa llarga (màx.100 dígits)"},
        {p100, p101, "Ruta Emplaçament massa llarga (màx.100 dígits)"},
        {p101, p101, "Ruta Croquis massa llarga (màx.100 dígits)"},
    };
    for (const auto& c : cases) {
        gMante.Pagina1 = 0;
        gProyecto.RutaCroquis.clear();
        dialogs.clear();
        frmMante1* page = openPage();
        choose(page, QStringLiteral("Anna Puig"));
        page->txtCroquis->setText(c.croquis);
        page->txtEmplaza->setText(c.emplaza);
        page->cmdAceptar->click();
        if (c.message) {
            EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
            EXPECT_EQ(gMante.Pagina1, 0);
            EXPECT_TRUE(gProyecto.RutaCroquis.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty());
            EXPECT_EQ(gProyecto.RutaCroquis, p100);
            EXPECT_EQ(gMante.Pagina1, -1);
        }
        delete page;
    }
}

// A stored certificate whose client id names no client: no client chosen, the
// stored address shown; Acceptar refuses until one is chosen, whose register
// row then replaces the address.
TEST_F(ManteP1, AStoredIdMatchingNoClient)
{
    gTitular.IdCliente = 0;
    gTitular.Cliente = QStringLiteral("Antic");
    gTitular.Direccion = QStringLiteral("Carrer Vell");
    gTitular.Via = QStringLiteral("3");
    gMante.NumRegRite = QStringLiteral("R-9");
    frmMante1* page = openPage();
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Carrer Vell"));
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Plaça"));
    EXPECT_EQ(page->txtNumRegRite->text(), QStringLiteral("R-9"));
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta SELECCIONAR Client")});
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Antic"));
    choose(page, QStringLiteral("Anna Puig"));
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Major"));
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Avinguda"));
    EXPECT_EQ(page->txtNumRegRite->text(), QStringLiteral("R-9")); // a choice leaves it
}

// "+": the register may change gTitular; it comes back whole, the client is
// chosen again by id under its new name. With no client chosen the block and the
// RITE number are emptied; the e-mail stays.
TEST_F(ManteP1, PlusKeepsTheTitularAndChoosesAgainById)
{
    gTitular.IdCliente = 1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gTitular.escalera = QStringLiteral("B");
    frmMante1* page = openPage();
    ASSERT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig"));
    page->picker->config().obrirRegistre = [this](QWidget*) {
        gTitular = {};
        gTitular.IdCliente = 2;
        exec(QStringLiteral("UPDATE Clientes SET titular = 'Anna Puig i Ferrer' WHERE IdCliente = 1"));
    };
    const DatosTitular before = gTitular;
    page->cmdAddTitular->click();
    EXPECT_EQ(gTitular, before);
    EXPECT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig i Ferrer"));
    EXPECT_EQ(page->picker->IdTitular, 1);
    EXPECT_FALSE(mainWindow.isEnabled());
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig i Ferrer"));

    frmMante1* cleared = openPage();
    cleared->txtNumRegRite->setText(QStringLiteral("R-1"));
    cleared->txtEmail->setText(QStringLiteral("e@example.com"));
    cleared->cboTitular->setCurrentIndex(-1);
    cleared->picker->config().obrirRegistre = [](QWidget*) {};
    cleared->cmdAddTitular->click();
    EXPECT_EQ(cleared->cboTitular->currentIndex(), -1);
    EXPECT_TRUE(cleared->txtNumRegRite->text().isEmpty());
    EXPECT_TRUE(cleared->txtDireccionInstalacion->text().isEmpty());
    EXPECT_EQ(cleared->txtEmail->text(), QStringLiteral("e@example.com"));
}

TEST_F(ManteP1, APostcodeOfOneTownNamesIt)
{
    frmMante1* page = openPage();
    const struct
    {
        const char* typed;
        const char* postcode;
        const char* shown;
        const char* key;
    } cases[] = {
        {"St. Cugat", "08195", "Sant Cugat del Vallès", "08195SC"},
        {"Lleida", "25001", "Lleida", "LLEIDA-25001"}, // two towns share it
        {"Reus", "43201", "Reus", "REUS-43201"},
    };
    choose(page, QStringLiteral("Anna Puig"));
    for (const auto& c : cases) {
        page->txtCPostal->clear();
        page->txtPoblacion->setText(QString::fromUtf8(c.typed));
        page->txtCPostal->setText(QString::fromUtf8(c.postcode));
        EXPECT_EQ(page->txtPoblacion->text(), QString::fromUtf8(c.shown)) << c.postcode;
    }
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("REUS-43201"));
}

// Cancel·lar after a new choice writes nothing: the titular's name stays.
TEST_F(ManteP1, CancelAfterANewChoiceLeavesTheTitular)
{
    gTitular.IdCliente = 1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gMante.Pagina1 = -1;
    onPage<frmMante1>(hub, 1, [this](frmMante1* page) {
        choose(page, QStringLiteral("Pere Vila"));
        page->txtNumRegRite->setText(QStringLiteral("nou"));
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_TRUE(gMante.NumRegRite.isEmpty());
    EXPECT_EQ(pageButton(hub, 1), QStringLiteral("G+"));
    EXPECT_EQ(pageButton(hub, 2), QStringLiteral("F+"));
}

// Of several street types of one name, a client's choice takes the last.
TEST_F(ManteP1, TheLastMatchingStreetTypeIsSelected)
{
    exec(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('4', 'Avinguda')"));
    frmMante1* page = openPage();
    choose(page, QStringLiteral("Anna Puig")); // tipusvia "2", Avinguda
    ASSERT_EQ(page->cboVia->itemText(0), QStringLiteral("Avinguda"));
    ASSERT_EQ(page->cboVia->itemText(1), QStringLiteral("Avinguda"));
    EXPECT_EQ(page->cboVia->currentIndex(), 1);
}

// Acceptar pressed by the keyboard with no client chosen: after the message the
// keyboard is on the titular list the message names, not on Acceptar.
TEST_F(ManteP1, AfterNoClientTheFocusIsOnTheTitularList)
{
    frmMante1* page = openPage();
    ASSERT_TRUE(activar(page));
    page->cmdAceptar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->cmdAceptar, Qt::Key_Space);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta SELECCIONAR Client")});
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == page->cboTitular || page->cboTitular->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : "nothing");
    page->close();
}

} // namespace
} // namespace vorlu::test
