/*
 * Drives page 1 through its widgets, over a hub window and a database with two clients, and
 * compares the boxes, the messages, the hub and the shared records. Choosing a client fills boxes
 * only; gTitular and gITE take the values on Acceptar, and the hub then marks page 1 complete and
 * opens page 2. What the records hold when openPage is called decides what the page shows, so a
 * test of a stored certificate fills them first. Dialogs are scripted: the answer or handler is
 * set before the click, and what was shown is read afterwards.
 */
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "platform/files/ProgramFolder.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/ColorsBotons.h"
#include "tests/support/RecorregutTeclat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vorlu::test {
namespace {

// Holds two opposite clients: one complete, whose postcode names a single town, and one with gaps,
// whose postcode does not.
class Pagina1Window : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        // The rows and the two globals for action and certificate type are in place before the
        // hub's Form_Load; a page takes its client list from these rows when it opens.
        WizardWindowTest::SetUp();
        addTown(QStringLiteral("08195SC"), QStringLiteral("Sant Cugat del Vallès"), QStringLiteral("08195"));
        addTown(QStringLiteral("25001A"), QStringLiteral("Lleida"), QStringLiteral("25001"));
        addTown(QStringLiteral("25001B"), QStringLiteral("Butsènit"), QStringLiteral("25001"));
        // The register holds the town as the client gave it; the postcode names one town.
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("St. Cugat"), QStringLiteral("08195"));
        // The client with gaps: no identity number, a Null street type and a postcode shared by
        // two towns.
        addClient(2, QStringLiteral("Pere Vila"), QString(), QVariant(), QStringLiteral("Sol"),
                  QStringLiteral("Lleida"), QStringLiteral("25001"));
        gTipoAccion = accio::Crear;
        gTipoCertificado = tipus::ITE;
        hub = new frmRiteES;
        hub->Form_Load();
        hub->show();
    }

    // A fresh page 1, filled from the records.
    frmRiteESP1* openPage()
    {
        // The page works on this test's hub, whose buttons change on Acceptar. Its boxes are
        // filled in Form_Load, so later changes to the records need a new page.
        auto* page = new frmRiteESP1(*hub);
        page->Form_Load();
        return page;
    }

    // The user picks the entry of that name.
    void choose(frmRiteESP1* page, const QString& name)
    {
        // Setting the index is followed by the click handler, called by hand as the list would do
        // for a user. A name that is not listed gives index -1, which is an empty choice.
        page->cboTitular->setCurrentIndex(page->cboTitular->findText(name));
        page->picker->cboTitular_Click();
    }

    // All texts in list order, so that one comparison covers content, order and length.
    QStringList entries(QComboBox* list)
    {
        QStringList t;
        for (int i = 0; i < list->count(); ++i)
            t << list->itemText(i);
        return t;
    }

    // Built by SetUp for each test, before any page, since a page needs it in its constructor.
    frmRiteES* hub = nullptr;
};

TEST_F(Pagina1Window, NewCertificateOpensWithoutClient)
{
    frmRiteESP1* page = openPage();
    EXPECT_EQ(entries(page->cboTitular),
              (QStringList{QStringLiteral("Anna Puig"), QStringLiteral("Pere Vila")}));
    // The two lists run in parallel: an entry of cboIdTitular is the key of the name at the same
    // index in cboTitular. Code that sorts or refills one must do the same to the other.
    EXPECT_EQ(entries(page->cboIdTitular), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    // Street type and person kind have a default even with no client chosen.
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer"));
    EXPECT_TRUE(page->optFisica->isChecked());
    EXPECT_TRUE(page->txtDni->text().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A choice fills the titular's boxes from the register, the town from its
// postcode, the representative from the titular; it leaves the other boxes.
TEST_F(Pagina1Window, FilledFromAChosenClient)
{
    frmRiteESP1* page = openPage();
    // Typed before the choice to tell apart the boxes it overwrites from those it leaves: the
    // representative's name is replaced, e-mail and block stay.
    page->txtEmail->setText(QStringLiteral("typed@example.com"));
    page->txtBloqueInstalacion->setText(QStringLiteral("B"));
    page->txtNombreRepre->setText(QStringLiteral("typed"));
    choose(page, QStringLiteral("Anna Puig"));
    EXPECT_EQ(page->picker->IdTitular, 1);
    EXPECT_EQ(page->cboIdTitular->currentText(), QStringLiteral("1"));
    EXPECT_EQ(page->txtDni->text(), QStringLiteral("11111111H"));
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Avinguda"));
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Major"));
    EXPECT_EQ(page->txtNumeroInstalacion->text(), QStringLiteral("12"));
    EXPECT_EQ(page->txtCPostal->text(), QStringLiteral("08195"));
    // The register holds "St. Cugat"; as 08195 has one town, that town's full name takes its
    // place.
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Sant Cugat del Vallès"));
    EXPECT_EQ(page->txtProvincia->text(), QStringLiteral("Barcelona"));
    // Shown as the register has it, separators included; they are dropped on Acceptar.
    EXPECT_EQ(page->txtTelefono->text(), QStringLiteral("93 111.22-33"));
    EXPECT_EQ(page->txtNombreRepre->text(), QStringLiteral("Anna Puig"));
    EXPECT_EQ(page->txtDniRepre->text(), QStringLiteral("11111111H"));
    EXPECT_EQ(page->txtEmail->text(), QStringLiteral("typed@example.com"));
    EXPECT_EQ(page->txtBloqueInstalacion->text(), QStringLiteral("B"));
    // Nothing reaches the records before Acceptar.
    EXPECT_TRUE(gTitular.Cliente.isEmpty());

    // Null columns give empty boxes; a postcode of two towns keeps the client's town.
    page->txtPisoInstalacion->setText(QStringLiteral("3r"));
    // The floor typed just before must disappear: a Null column empties its box instead of leaving
    // the previous text there.
    choose(page, QStringLiteral("Pere Vila"));
    EXPECT_TRUE(page->txtDni->text().isEmpty());
    EXPECT_TRUE(page->txtPisoInstalacion->text().isEmpty());
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Lleida"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Pagina1Window, EmptyChoiceClearsThePage)
{
    frmRiteESP1* page = openPage();
    choose(page, QStringLiteral("Anna Puig"));
    // Person kind, country and e-mail are moved off their usual values first, so that the test can
    // see which of them the empty choice resets.
    page->optJuridica->setChecked(true);
    page->txtPaisInstalacion->setText(QStringLiteral("Andorra"));
    page->txtEmail->setText(QStringLiteral("kept@example.com"));
    // Index -1 followed by the click handler is the empty choice.
    page->cboTitular->setCurrentIndex(-1);
    page->picker->cboTitular_Click();
    for (QLineEdit* box : {page->txtDni, page->txtDireccionInstalacion, page->txtPoblacion, page->txtCPostal,
                           page->txtProvincia, page->txtTelefono, page->txtNombreRepre, page->txtDniRepre,
                           page->txtPaisInstalacion})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(page->optFisica->isChecked());
    // The street type is not reset: it is still the one Anna Puig brought.
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Avinguda"));
    EXPECT_EQ(page->txtEmail->text(), QStringLiteral("kept@example.com"));
    // The picker keeps the last key, so IdTitular alone does not tell that no client is chosen
    // now; the index of cboTitular does.
    EXPECT_EQ(page->picker->IdTitular, 1);
}

TEST_F(Pagina1Window, AcceptWritesTheTitularAndUnlocksPageTwo)
{
    frmRiteESP1* page = openPage();
    page->show();
    choose(page, QStringLiteral("Anna Puig"));
    // Typed after the choice, so that the stored phone can be seen to come from the box and not
    // from the register's row. Blanks, dash and dot go: the result is 931112233.
    page->txtTelefono->setText(QStringLiteral(" 93-111 22.33 "));
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.Via, QStringLiteral("2"));
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("08195SC"));
    EXPECT_EQ(gTitular.Telefono, QStringLiteral("931112233"));
    EXPECT_EQ(gITE.NomRepre, QStringLiteral("Anna Puig"));
    // -1 marks an accepted page. EscriurePagina1 leaves this field alone; it is set on the hub's
    // side.
    EXPECT_EQ(gITE.Pagina1, -1);
    // The hub follows at once, without being loaded again by the test.
    EXPECT_EQ(hub->cmd1->BackColor(), kBotoComplet);
    EXPECT_TRUE(hub->cmd2->isEnabled());
    EXPECT_FALSE(page->isVisible());
}

// The path checks come before the client check; a refused Acceptar writes nothing.
TEST_F(Pagina1Window, ChecksInOrderKeepThePageOpen)
{
    frmRiteESP1* page = openPage();
    page->show();
    // Three faults at once: both paths too long and no client. Each step below mends one, and the
    // next click must name the following one.
    page->txtCroquis->setText(QString(101, u'c'));
    page->txtEmplaza->setText(QString(101, u'e'));
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Ruta Croquis massa llarga (màx.100 dígits)"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
    // Exactly 100 characters is within the limit, so the check moves on to the site plan.
    page->txtCroquis->setText(QString(100, u'c'));
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Ruta Emplaçament massa llarga (màx.100 dígits)"));
    page->txtEmplaza->clear();
    // Qt reports a focus widget only for the active window, so the page is activated before the
    // focus is compared.
    ASSERT_TRUE(activar(page));
    // The focus starts on the button; finding it on cboTitular afterwards proves that the refusal
    // moved it.
    page->cmdAceptar->setFocus(Qt::TabFocusReason);
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Client"));
    // The keyboard on the list the message names.
    EXPECT_EQ(QApplication::focusWidget(), page->cboTitular);
    // After three refusals the page is still open and the records are untouched, the sketch path
    // included, although it had passed its own check by then.
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(gITE.Pagina1, 0);
    EXPECT_TRUE(gProyecto.RutaCroquis.isEmpty());
}

// Cancel·lar after choosing another client leaves the titular as it was: its name
// included.
TEST_F(Pagina1Window, CancelLeavesTheTitularWhole)
{
    gTitular.IdCliente = 1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gTitular.Dni = QStringLiteral("11111111H");
    gTitular.Direccion = QStringLiteral("Stored 1");
    // Page 1 counts as accepted already, and cancelling must not take that back.
    gITE.Pagina1 = -1;
    frmRiteESP1* page = openPage();
    choose(page, QStringLiteral("Pere Vila"));
    page->cmdCancelar->click();
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    // "Stored 1" is in no row of the register, so it would be lost if the titular were read again
    // from there.
    EXPECT_EQ(gTitular.Direccion, QStringLiteral("Stored 1"));
    // The hub was loaded in SetUp, before Pagina1 was set, so this colour shows that it has looked
    // at the records again since.
    EXPECT_EQ(hub->cmd1->BackColor(), kBotoComplet);
    EXPECT_TRUE(hub->cmd2->isEnabled());
}

// A stored certificate shows its own values over the register's; a client the
// register no longer holds shows no client but the stored address.
TEST_F(Pagina1Window, StoredValuesOverTheRegister)
{
    // Only the key is set, not gTitular.Cliente, so the name the page shows must have been found
    // in the register by that key.
    gTitular.IdCliente = 1;
    gTitular.Dni = QStringLiteral("STORED");
    gTitular.Via = QStringLiteral("3");
    gTitular.Direccion = QStringLiteral("Stored 1");
    gTitular.Poblacion = QStringLiteral("Rubí");
    gITE.CliePersonaFisica = false;
    frmRiteESP1* page = openPage();
    EXPECT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig"));
    EXPECT_EQ(page->picker->IdTitular, 1);
    // The stored values differ from client 1's row, which has 11111111H, Avinguda and Major, so a
    // box filled from the wrong source would show.
    EXPECT_EQ(page->txtDni->text(), QStringLiteral("STORED"));
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Plaça"));
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Stored 1"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Rubí"));
    EXPECT_TRUE(page->optJuridica->isChecked());

    // The same stored values with a key that no row has, on a second page because the first was
    // filled with client 1.
    gTitular.IdCliente = 9;
    frmRiteESP1* other = openPage();
    EXPECT_EQ(other->cboTitular->currentIndex(), -1);
    EXPECT_EQ(other->txtDireccionInstalacion->text(), QStringLiteral("Stored 1"));
    // A stored address is not enough to accept: without a listed client the page asks for one.
    other->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Client"));
}

// The lookup runs at each change of the text and writes the town only when the postcode has
// exactly one: 0819 has none and 25001 has two, so "typed" stays, while 08195 replaces it.
TEST_F(Pagina1Window, PostcodeLookupOnEveryChange)
{
    frmRiteESP1* page = openPage();
    page->txtPoblacion->setText(QStringLiteral("typed"));
    page->txtCPostal->setText(QStringLiteral("0819"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("typed"));
    page->txtCPostal->setText(QStringLiteral("25001"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("typed"));
    page->txtCPostal->setText(QStringLiteral("08195"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Sant Cugat del Vallès"));
    // A quote is ordinary text to the lookup and must not raise a message.
    page->txtCPostal->setText(QStringLiteral("08'95"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// "+": whatever the register does to gTitular, the certificate's titular comes
// back; the client is chosen again from its current row, a new one is listed.
TEST_F(Pagina1Window, PlusKeepsTheTitularAndChoosesTheClientAgain)
{
    // Cliente and Dni are set as well as the key, as the register may overwrite all three and each
    // is compared after its return.
    gTitular.IdCliente = 1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gTitular.Dni = QStringLiteral("STORED");
    frmRiteESP1* page = openPage();
    // Runs in place of the modal loop while cmdAddTitular waits, and plays the user's part in the
    // register window until it closes it.
    dialogs.onModal([this](QWidget* w) {
        auto* registre = dynamic_cast<frmClientes*>(w);
        EXPECT_TRUE(registre);
        // An EXPECT does not stop the handler, and ASSERT cannot be used in a lambda that returns
        // a value, so it leaves by hand before the null pointer is used.
        if (!registre)
            return 0;
        EXPECT_EQ(gTitular.IdCliente, 1); // the register starts on the certificate's client
        // A click in the register's list makes that client its own; its sharing
        // reads a client into gTitular.
        for (int row = 0; row < registre->MSHFlexGrid1->rowCount(); ++row)
            if (registre->MSHFlexGrid1->item(row, 0)->text() == QLatin1String("2"))
                registre->MSHFlexGrid1->setCurrentCell(row, 0);
        // Moving the current cell is not yet a click; the handler is called for the register to
        // take the row's client.
        registre->MSHFlexGrid1_Click();
        EXPECT_EQ(gTitular.IdCliente, 2);
        gTitular.Cliente = QStringLiteral("Pere Vila");
        gTitular.Dni = QStringLiteral("shared");
        // The chosen client changes its name and address while the page waits, and a third client
        // is added next, so a page that kept its old list would fail below.
        exec(QStringLiteral("UPDATE Clientes SET direccion = 'Nova', titular = 'Anna Puig Soler' "
                            "WHERE IdCliente = 1"));
        addClient(3, QStringLiteral("Berta Soler"), QString(), QVariant(), QString(), QString(), QString());
        registre->close();
        return 0;
    });
    page->cmdAddTitular->click();
    // ASSERT, since first() needs at least one recorded call.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().first().objectName, QStringLiteral("frmClientes"));
    EXPECT_EQ(gTitular.IdCliente, 1);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.Dni, QStringLiteral("STORED"));
    // The list is read again and ordered by name: Berta Soler, added last with key 3, stands in
    // the middle.
    EXPECT_EQ(entries(page->cboTitular),
              (QStringList{QStringLiteral("Anna Puig Soler"), QStringLiteral("Berta Soler"),
                           QStringLiteral("Pere Vila")}));
    EXPECT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig Soler"));
    // The boxes follow the register's current row, while gTitular keeps the certificate's own
    // values until Acceptar.
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Nova"));
    // Closing the register must not enable the main window while the wizard is still open.
    EXPECT_FALSE(mainWindow.isEnabled());

    // The name the register holds now is what Acceptar stores.
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig Soler"));
}

TEST_F(Pagina1Window, PlusAfterTheClientWasDeletedClearsThePage)
{
    frmRiteESP1* page = openPage();
    choose(page, QStringLiteral("Anna Puig"));
    // The chosen client's row goes while the register is open, so on return there is nothing to
    // choose again.
    dialogs.onModal([this](QWidget* registre) {
        exec(QStringLiteral("DELETE FROM Clientes WHERE IdCliente = 1"));
        registre->close();
        return 0;
    });
    page->cmdAddTitular->click();
    // The page ends as after an empty choice, with the representative cleared too, and Acceptar
    // refuses it.
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_TRUE(page->txtDni->text().isEmpty());
    EXPECT_TRUE(page->txtDireccionInstalacion->text().isEmpty());
    EXPECT_TRUE(page->txtNombreRepre->text().isEmpty());
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Client"));
}

TEST_F(Pagina1Window, PlusWithoutAClientLeavesNoneChosen)
{
    frmRiteESP1* page = openPage();
    // Typed with no client chosen. The return from the register makes an empty choice, which
    // clears this text as well.
    page->txtDireccionInstalacion->setText(QStringLiteral("typed"));
    dialogs.onModal([](QWidget* registre) {
        registre->close();
        return 0;
    });
    page->cmdAddTitular->click();
    // -1 is what the picker holds when no client has been chosen since the page opened.
    EXPECT_EQ(page->picker->IdTitular, -1);
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_TRUE(page->txtDireccionInstalacion->text().isEmpty());
}

TEST_F(Pagina1Window, PictureDialogAndClear)
{
    frmRiteESP1* page = openPage();
    // The current folder is moved away first; otherwise its return to the program folder could not
    // be seen.
    QDir::setCurrent(QDir::tempPath());
    // Serves one file dialog only: the next click finds no queued file and counts as cancelled.
    dialogs.file(QStringLiteral("/home/anna/plànols/croquis.jpg"));
    page->chkCroquis->click();
    EXPECT_EQ(page->txtCroquis->text(), QStringLiteral("/home/anna/plànols/croquis.jpg"));
    // Choosing a file puts the current folder back on the program folder. Both paths are cleaned,
    // so that a trailing slash does not matter.
    EXPECT_EQ(QDir::cleanPath(QDir::currentPath()), QDir::cleanPath(programFolder()));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().first().kind, DialogCall::OpenFile);
    EXPECT_EQ(dialogs.calls().first().prompt, QStringLiteral("Obrir"));

    QDir::setCurrent(QDir::tempPath());
    page->chkCroquis->click(); // cancelled
    EXPECT_EQ(page->txtCroquis->text(), QStringLiteral("/home/anna/plànols/croquis.jpg"));
    // Cancelling leaves the current folder alone as well as the box.
    EXPECT_EQ(QDir::cleanPath(QDir::currentPath()), QDir::cleanPath(QDir::tempPath()));

    dialogs.file(QStringLiteral("/tmp/plan.bmp"));
    page->cmdEmplaza->click();
    EXPECT_EQ(page->txtEmplaza->text(), QStringLiteral("/tmp/plan.bmp"));
    page->cmdLimpia->click();
    page->cmdLimpia2->click();
    EXPECT_TRUE(page->txtCroquis->text().isEmpty());
    EXPECT_TRUE(page->txtEmplaza->text().isEmpty());
}

} // namespace
} // namespace vorlu::test
