/*
 * Drives the client register form through its real widgets and checks both what it shows and what
 * ends up in the Clientes table. A test usually inserts rows by SQL, opens the form, clicks or
 * types, then reads back the widgets, the recorded dialogs and the stored columns. The chosen
 * client travels in the global gTitular, and the form disables the main window while open, so the
 * fixture resets and registers both around each test. Closed forms are destroyed by deferred
 * deletion, which is flushed by hand because no event loop runs between steps. The last part
 * measures column widths, once per telephone text.
 */
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Clientes.h"
#include "masterdata/gui/CompartirClient.h"
#include "masterdata/gui/frmClientes.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace vorlu::test {
namespace {

// Holds a main window and the form under test. The helpers act on w, so open() has to run before
// those that read the grid or the buttons, while addClient, stored and clients need only the
// database.
class FrmClientesTest : public MasterdataTest
{
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // gTitular outlives a test; without the reset, a client chosen in an earlier test could
        // satisfy or upset the checks on its IdCliente.
        gTitular = {};
        main.show();
        setMainWindow(&main);
    }
    void TearDown() override
    {
        // Null when the test has already closed the form and flushed its deletion, as the Cancelar
        // test does.
        if (w)
            TancarFinestra(w);
        // Deferred deletions normally wait for an event loop. Flushing them here destroys the form
        // while its owner, the database and the fixture's services are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMainWindow(nullptr);
        // The sharing test installs a handler that captures its own locals by reference; left
        // installed, it would refer to variables that no longer exist.
        setCompartirClient({});
        MasterdataTest::TearDown();
    }
    // Writes straight to the table, so values the form would refuse or rewrite, such as a missing
    // dni or a lower-case street type, can be set up. Tests call it before open() so that the rows
    // are there when the form loads. tipusvia may hold a street type's name ("Carrer") or its Id
    // ("PG").
    void addClient(int id, const QString& titular, const QString& dni = QStringLiteral("12345678Z"),
                   const QVariant& tipusvia = QStringLiteral("Carrer"),
                   const QString& cp = QStringLiteral("08001"))
    {
        exec(QStringLiteral(
                 "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, "
                 "puerta, poblacion, codigopostal, provincia, telefono, fax, movil) VALUES "
                 "(?, ?, ?, ?, 'Major', '5', '1', 'A', 'BARCELONA', ?, 'BARCELONA', '931112233', '', "
                 "'600111222')"),
             {id, titular, dni, tipusvia, cp});
    }
    // Replaces w without closing the form it pointed to, and TearDown closes only the latest one.
    // A test that opens twice closes the first form itself. Form_Load is called explicitly, before
    // the form is shown.
    frmClientes* open()
    {
        w = new frmClientes(&main);
        w->Form_Load();
        w->show();
        return w;
    }
    // The grid row of the client, or -1.
    int gridRow(const QString& id) const
    {
        // Compares the text of column 0, the key, so the closing row can be found only as "0".
        // Cells without an item are skipped.
        for (int r = 0; r < w->MSHFlexGrid1->rowCount(); ++r)
            if (w->MSHFlexGrid1->item(r, 0) && w->MSHFlexGrid1->item(r, 0)->text() == id)
                return r;
        return -1;
    }
    // Moves the current cell and emits the signal by hand, so the row need not be scrolled into
    // view. The row is passed on unchecked: a -1 from gridRow would go straight through.
    void clickRow(int row)
    {
        w->MSHFlexGrid1->setCurrentCell(row, 0);
        Q_EMIT w->MSHFlexGrid1->cellClicked(row, 0);
    }
    // A cell without an item yields an empty string, so the list has one entry per row and can be
    // compared with the whole expected column, closing row included.
    QStringList gridColumn(int column) const
    {
        QStringList out;
        for (int r = 0; r < w->MSHFlexGrid1->rowCount(); ++r) {
            const QTableWidgetItem* item = w->MSHFlexGrid1->item(r, column);
            out << (item ? item->text() : QString());
        }
        return out;
    }
    // Returns the state of cmdModificar and also expects the other three row buttons to agree. A
    // disagreement fails the test but does not stop it.
    bool rowButtonsEnabled() const
    {
        const bool m = w->cmdModificar->isEnabled();
        EXPECT_EQ(w->cmdCopiar->isEnabled(), m);
        EXPECT_EQ(w->cmdEliminar->isEnabled(), m);
        EXPECT_EQ(w->cmdCompartir->isEnabled(), m);
        return m;
    }
    bool editMode() const
    {
        // isVisibleTo tells whether the frame would show if the form were shown, so the answer
        // does not depend on the form itself being on screen. The remaining checks tie the
        // buttons, grid and search box to the same state, each being either on or off with
        // editing.
        const bool edit = w->Frame1->isVisibleTo(w);
        EXPECT_EQ(w->cmdAceptar->isVisibleTo(w), edit);
        EXPECT_EQ(w->cmdDescartar->isVisibleTo(w), edit);
        EXPECT_EQ(w->cmdCancelar->isVisibleTo(w), !edit);
        EXPECT_EQ(w->MSHFlexGrid1->isEnabled(), !edit);
        EXPECT_EQ(w->txtBusqueda->isEnabled(), !edit);
        EXPECT_EQ(w->cmdAñadir->isEnabled(), !edit);
        return edit;
    }
    // Gives markers for a missing row and for a null column. Since a null QString equals an empty
    // one, expecting QString() here means the column holds an empty string and not a database
    // null.
    QString stored(int id, const char* column)
    {
        ErrorScope scope;
        db::Recordset rs =
            gConexion.openRecordset(QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = ?"), {id});
        if (rs.RecordCount() != 1)
            return QStringLiteral("<none>");
        return rs.IsNull(column) ? QStringLiteral("<null>") : rs.asString(column);
    }
    int clients() { return gConexion.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount(); }

    QWidget main;
    // Becomes null by itself when the form is destroyed, which is how a test can tell that closing
    // really deleted it.
    QPointer<frmClientes> w;
};

TEST_F(FrmClientesTest, OpensInBrowseModeListingEveryClient)
{
    // Inserted with the higher key first, so that a grid sorted by key or by name would give a
    // different list from the one expected below.
    addClient(2, QStringLiteral("PERE"));
    addClient(1, QStringLiteral("ANNA"));
    open();
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Clients"));
    EXPECT_FALSE(editMode());
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_EQ(w->Modo, modo::Modificar);
    EXPECT_EQ(w->cboVia->currentText(), QStringLiteral("Carrer"));
    QStringList header;
    for (int c = 0; c < w->MSHFlexGrid1->columnCount(); ++c)
        header << w->MSHFlexGrid1->horizontalHeaderItem(c)->text();
    // These positions are the column numbers used elsewhere in the tests: 0 the key, 2 the name, 3
    // the address, 8 the telephone.
    EXPECT_EQ(header, (QStringList{"Id", "Dni", "Titular", "Direcció", "Núm", "Pis", "Porta", "Població",
                                   "Telèfon"}));
    // The table's own order, then the closing row.
    EXPECT_EQ(gridColumn(0), (QStringList{"2", "1", "0"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"PERE", "ANNA", ""}));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FrmClientesTest, ClickChoosesAndTypingUnchooses)
{
    addClient(4, QStringLiteral("ANNA PUIG"));
    addClient(9, QStringLiteral("PERE ROCA"), QStringLiteral("87654321X"));
    open();
    clickRow(gridRow(QStringLiteral("9")));
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("9"));
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("PERE ROCA"));
    EXPECT_EQ(gTitular.IdCliente, 9);
    EXPECT_TRUE(rowButtonsEnabled());

    // The digits match only the second client's dni, 87654321X, so the search is shown to look
    // beyond the name.
    w->txtBusqueda->setText(QStringLiteral("8765"));
    EXPECT_EQ(gridColumn(2), (QStringList{"PERE ROCA", ""}));
    EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_EQ(gTitular.IdCliente, 9); // the search leaves it
    w->txtBusqueda->clear();
    EXPECT_EQ(gridColumn(0), (QStringList{"4", "9", "0"}));
}

// A row chosen by the keys is chosen as by a click: Down, Home, Ctrl+End,
// typing the start of a cell; a click on a row still chooses it. Tabbing into
// the grid marks a row without choosing it, and the search unchooses.
TEST_F(FrmClientesTest, ARowChosenByTheKeysEnablesWhatAClickEnables)
{
    addClient(4, QStringLiteral("ANNA PUIG"));
    addClient(9, QStringLiteral("PERE ROCA"), QStringLiteral("87654321X"));
    addClient(12, QStringLiteral("JOAN SALA"), QStringLiteral("11111111H"));
    struct Cas
    {
        const char* nom;
        QList<QKeyCombination> tecles;
        QString text; // typed after the keys
        QString id;
        QString titular;
        // False when the keys end on a row without a client; the check on gTitular is then left
        // out, as there is no key to compare.
        bool triat = true;
    };
    const QKeyCombination avall(Qt::Key_Down);
    // One Down gives client 4 and two give client 9, so the first Down lands on the first row even
    // though focus has already marked a row. In the letter case two Rights move from column 0 to
    // column 2, because typing searches the current column: "j" then finds JOAN SALA, whose key is
    // 12.
    const std::vector<Cas> casos = {
        {"Avall", {avall}, {}, QStringLiteral("4"), QStringLiteral("ANNA PUIG")},
        {"AvallAvall", {avall, avall}, {}, QStringLiteral("9"), QStringLiteral("PERE ROCA")},
        {"Inici", {QKeyCombination(Qt::Key_Home)}, {}, QStringLiteral("4"), QStringLiteral("ANNA PUIG")},
        // The closing row, as a click on it: no client, nothing to act on.
        {"ControlFi",
         {avall, QKeyCombination(Qt::ControlModifier, Qt::Key_End)},
         {},
         QString(),
         QStringLiteral("ANNA PUIG"),
         false},
        {"TeclejatId", {}, QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("JOAN SALA")},
        {"LletraDelTitular",
         {avall, QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Right)},
         QStringLiteral("j"),
         QStringLiteral("12"),
         QStringLiteral("JOAN SALA")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // No client has this key, so a match further down can only come from this case's own keys
        // and not from the previous case.
        gTitular.IdCliente = -1;
        open();
        // Key handling and focus need an active window; going on without one would only produce
        // misleading failures.
        ASSERT_TRUE(activar(w));
        w->MSHFlexGrid1->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_FALSE(rowButtonsEnabled());
        EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
        for (const QKeyCombination k : c.tecles)
            QTest::keyClick(w->MSHFlexGrid1, k.key(), k.keyboardModifiers());
        QTest::keyClicks(w->MSHFlexGrid1, c.text);
        EXPECT_EQ(rowButtonsEnabled(), c.triat);
        EXPECT_EQ(w->txtIdCliente->text(), c.id);
        // In the Ctrl+End case the first Down chooses client 4 and the closing row then empties
        // the key box but leaves the name, hence ANNA PUIG with no key.
        EXPECT_EQ(w->txtTitular->text(), c.titular);
        if (c.triat) {
            EXPECT_EQ(gTitular.IdCliente, c.id.toInt());
        }
        // The search unchooses; refilling the grid chooses nothing.
        w->txtBusqueda->setText(QStringLiteral("A"));
        EXPECT_FALSE(rowButtonsEnabled());
        EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
        TancarFinestra(w);
        // Destroys this case's form before the next one is opened over the same main window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    open();
    ASSERT_TRUE(activar(w));
    const int fila = gridRow(QStringLiteral("9"));
    const QRect cella = w->MSHFlexGrid1->visualRect(w->MSHFlexGrid1->model()->index(fila, 2));
    // A real mouse event this time, unlike clickRow. It goes to the viewport, which is the widget
    // that receives the mouse in an item view and whose coordinates visualRect uses.
    QTest::mouseClick(w->MSHFlexGrid1->viewport(), Qt::LeftButton, {}, cella.center());
    EXPECT_TRUE(rowButtonsEnabled());
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("9"));
    // Chosen by the keys, Modificar opens the client.
    QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Up);
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("4"));
    w->cmdModificar->click();
    EXPECT_TRUE(editMode());
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("ANNA PUIG"));
}

// Covers how typed values are normalised on saving: "12345678-z" is stored as 12345678Z, " nou
// client " as NOU CLIENT and "972 00.00-00" as 972000000. The new key is 4, one above the highest
// existing key, 3.
TEST_F(FrmClientesTest, AddRoundTrip)
{
    addClient(3, QStringLiteral("ANNA"));
    open();
    w->cmdAñadir->click();
    EXPECT_TRUE(editMode());
    EXPECT_EQ(w->Modo, modo::Afegir);
    EXPECT_EQ(gTitular.IdCliente, -1);
    w->txtDniCif->setText(QStringLiteral("12345678-z"));
    w->txtTitular->setText(QStringLiteral(" nou client "));
    w->cboVia->setCurrentIndex(w->cboVia->findText(QStringLiteral("Avinguda")));
    // Setting the postcode fills in the town at once, before accepting. The box shows "Salt" and
    // the table gets it in capitals.
    w->txtCp->setText(QStringLiteral("17190"));
    EXPECT_EQ(w->txtPoblacion->text(), QStringLiteral("Salt")); // the postcode's town
    w->txtTelefono->setText(QStringLiteral("972 00.00-00"));
    w->cmdAceptar->click();

    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Afegit")});
    EXPECT_EQ(stored(4, "titular"), QStringLiteral("NOU CLIENT"));
    EXPECT_EQ(stored(4, "dni"), QStringLiteral("12345678Z"));
    EXPECT_EQ(stored(4, "tipusvia"), QStringLiteral("Avinguda"));
    EXPECT_EQ(stored(4, "poblacion"), QStringLiteral("SALT"));
    EXPECT_EQ(stored(4, "telefono"), QStringLiteral("972000000"));
    // An empty string and not "<null>": a province left blank is still written.
    EXPECT_EQ(stored(4, "provincia"), QString());
    EXPECT_FALSE(editMode());
    EXPECT_EQ(w->Modo, modo::Modificar);
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
    EXPECT_TRUE(w->txtTitular->text().isEmpty());
    EXPECT_EQ(gridColumn(2), (QStringList{"ANNA", "NOU CLIENT", ""}));
}

// A refusal must cost the user nothing: the form stays in edit mode with the typed text and no row
// is written. Only Descartar then empties the boxes and returns to browsing.
TEST_F(FrmClientesTest, RefusedAcceptKeepsEditMode)
{
    open();
    w->cmdAñadir->click();
    w->txtTitular->setText(QStringLiteral("SENSE DNI"));
    w->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("El DNI/CIF no pot estar buit")});
    EXPECT_TRUE(editMode());
    EXPECT_EQ(w->Modo, modo::Afegir);
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("SENSE DNI"));
    EXPECT_EQ(clients(), 0);

    w->cmdDescartar->click();
    EXPECT_FALSE(editMode());
    EXPECT_EQ(w->Modo, modo::Modificar);
    EXPECT_TRUE(w->txtTitular->text().isEmpty());
    EXPECT_EQ(clients(), 0);
}

TEST_F(FrmClientesTest, NoKeyLeftShowsTheErrorBoxAndKeepsTheTypedClient)
{
    // 32767 is the largest 16-bit signed key, so the next one, 32768, does not fit and accepting
    // ends in the overflow error 6.
    addClient(32767, QStringLiteral("DARRER"));
    open();
    w->cmdAñadir->click();
    w->txtDniCif->setText(QStringLiteral("12345678Z"));
    w->txtTitular->setText(QStringLiteral("UN MÉS"));
    w->cmdAceptar->click();
    // Fatal on purpose, since lastMessage() is read next and needs a message to exist.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Clients"));
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Se ha producido el siguiente error:\r\n6, Desbordamiento"));
    EXPECT_TRUE(editMode());
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("UN MÉS"));
    EXPECT_EQ(clients(), 1);
}

// The stored "passeig" selects "Passeig" whatever its case. Postcode 17190 replaces the stored
// town as soon as the client is opened for editing, so accepting writes SALT even though only the
// name was changed.
TEST_F(FrmClientesTest, ModifyRoundTripWithThePostcodeTown)
{
    addClient(5, QStringLiteral("ANNA"), QStringLiteral("12345678Z"), QStringLiteral("passeig"),
              QStringLiteral("17190"));
    open();
    clickRow(gridRow(QStringLiteral("5")));
    w->cmdModificar->click();
    EXPECT_TRUE(editMode());
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_EQ(w->Modo, modo::Modificar);
    EXPECT_EQ(w->cboVia->currentText(), QStringLiteral("Passeig"));
    EXPECT_EQ(w->txtIdCliente->text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtTitular->text(), QStringLiteral("ANNA"));
    EXPECT_EQ(w->txtDireccion->text(), QStringLiteral("Major"));
    EXPECT_EQ(w->txtMovil->text(), QStringLiteral("600111222"));
    EXPECT_EQ(w->txtPoblacion->text(), QStringLiteral("Salt")); // not the stored BARCELONA
    w->txtTitular->setText(QStringLiteral("anna vidal"));
    w->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Actualitzat")});
    EXPECT_EQ(stored(5, "titular"), QStringLiteral("ANNA VIDAL"));
    EXPECT_EQ(stored(5, "poblacion"), QStringLiteral("SALT"));
    EXPECT_EQ(stored(5, "tipusvia"), QStringLiteral("Passeig"));
    EXPECT_EQ(clients(), 1);
    EXPECT_FALSE(editMode());
    EXPECT_EQ(gridColumn(2), (QStringList{"ANNA VIDAL", ""}));
}

TEST_F(FrmClientesTest, ModifyFallsBackToCarrerOrTheFirstStreetType)
{
    addClient(5, QStringLiteral("ANNA"), QStringLiteral("12345678Z"), QStringLiteral("AV"));
    open();
    // Moves the list off the "Carrer" it opens with, so that finding "Carrer" later proves that
    // Modificar set it.
    w->cboVia->setCurrentIndex(0);
    clickRow(gridRow(QStringLiteral("5")));
    w->cmdModificar->click();
    EXPECT_EQ(w->cboVia->currentText(), QStringLiteral("Carrer")); // an Id names no street type here
    w->cmdDescartar->click();
    TancarFinestra(w);

    // Done between two forms, because the street list is filled when a form loads; the one opened
    // next no longer has "Carrer" to fall back on.
    exec(QStringLiteral("DELETE FROM Vias WHERE Nombre = 'Carrer'"));
    open();
    EXPECT_EQ(w->cboVia->currentIndex(), 0); // no "Carrer": the first entry
    clickRow(gridRow(QStringLiteral("5")));
    w->cmdModificar->click();
    EXPECT_EQ(w->cboVia->currentIndex(), 0);
}

// Seen: Eliminar on the closing row asked about a client with a blank name, then
// said "Client Eliminat" with nothing deleted. The row stands for no client.
TEST_F(FrmClientesTest, TheClosingRowChoosesNoClient)
{
    addClient(1, QStringLiteral("ANNA"));
    open();
    clickRow(gridRow(QStringLiteral("1")));
    ASSERT_TRUE(rowButtonsEnabled());
    clickRow(w->MSHFlexGrid1->rowCount() - 1);
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
    for (QPushButton* b : {w->cmdModificar, w->cmdCopiar, w->cmdEliminar}) {
        dialogs.clear();
        b->setEnabled(true); // reached without the row enabling it
        b->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("No ha seleccionat cap Client")})
            << b->objectName().toStdString();
    }
    EXPECT_FALSE(editMode());
    EXPECT_EQ(clients(), 1);
    EXPECT_EQ(stored(1, "titular"), QStringLiteral("ANNA"));
}

// The closing row chooses key 0, without a word, and Modificar reached there
// finds no client to edit.
TEST_F(FrmClientesTest, ClosingRowChoosesKeyZeroAndModifyFindsNothing)
{
    addClient(1, QStringLiteral("ANNA"));
    open();
    clickRow(gridRow(QStringLiteral("1")));
    // Establishes a non-zero key first, so the 0 expected below is a change made by the closing
    // row and not the value gTitular started with.
    ASSERT_EQ(gTitular.IdCliente, 1);
    dialogs.clear();
    clickRow(w->MSHFlexGrid1->rowCount() - 1);
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    w->cmdModificar->setEnabled(true);
    w->cmdModificar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("No ha seleccionat cap Client")});
    EXPECT_FALSE(editMode());
}

TEST_F(FrmClientesTest, NullColumnsShowAsEmpty)
{
    // The columns left out of the insert are null, which is the state under test; addClient would
    // have filled them.
    exec(QStringLiteral(
        "INSERT INTO Clientes (IdCliente, titular, dni) VALUES (6, 'NOMÉS NOM', '12345678Z')"));
    open();
    const int r = gridRow(QStringLiteral("6"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(w->MSHFlexGrid1->item(r, 3)->text(), QString());
    EXPECT_EQ(w->MSHFlexGrid1->item(r, 8)->text(), QString());
    clickRow(r);
    w->cmdModificar->click();
    EXPECT_TRUE(editMode());
    EXPECT_EQ(w->cboVia->currentText(), QStringLiteral("Carrer"));
    EXPECT_TRUE(w->txtDireccion->text().isEmpty());
    EXPECT_TRUE(w->txtMovil->text().isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty()); // no error box
    w->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Actualitzat")});
    // Saving turns the null address into an empty string; stored() would give "<null>" had the
    // column been left alone.
    EXPECT_EQ(stored(6, "direccion"), QString());
    EXPECT_EQ(stored(6, "tipusvia"), QStringLiteral("Carrer"));
}

TEST_F(FrmClientesTest, CopyStoresASecondClientWithTheNextKey)
{
    addClient(2, QStringLiteral("ANNA"), QStringLiteral("12345678Z"), QStringLiteral("PG"));
    open();
    clickRow(gridRow(QStringLiteral("2")));
    w->cmdCopiar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Afegit")});
    EXPECT_EQ(clients(), 2);
    // The street type is checked apart because the copy does not repeat it: the Id "PG" in client
    // 2 becomes the name "Passeig" in client 3.
    for (const char* c : {"titular", "dni", "direccion", "numero", "piso", "puerta", "codigopostal",
                          "provincia", "telefono", "fax", "movil"})
        EXPECT_EQ(stored(3, c), stored(2, c)) << c;
    EXPECT_EQ(stored(3, "tipusvia"), QStringLiteral("Passeig")); // the name of the stored Id
    EXPECT_FALSE(editMode());
    EXPECT_EQ(w->Modo, modo::Modificar);
    EXPECT_EQ(gridColumn(0), (QStringList{"2", "3", "0"}));
}

TEST_F(FrmClientesTest, CopyOfAClientWithoutIdentityNumberStoresNothing)
{
    addClient(2, QStringLiteral("ANNA"), QString());
    open();
    clickRow(gridRow(QStringLiteral("2")));
    w->cmdCopiar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("El DNI/CIF no pot estar buit")});
    EXPECT_EQ(clients(), 1);
    EXPECT_FALSE(editMode());
    // Modo stays on adding although the form is browsing. It does not tell whether the boxes are
    // open, which is why editMode() looks at the widgets instead.
    EXPECT_EQ(w->Modo, modo::Afegir);
    EXPECT_FALSE(rowButtonsEnabled());
}

TEST_F(FrmClientesTest, RowButtonsWithoutAChoice)
{
    addClient(2, QStringLiteral("ANNA"));
    open();
    for (QPushButton* b : {w->cmdModificar, w->cmdCopiar, w->cmdEliminar}) {
        dialogs.clear();
        // A disabled button ignores click(), so it is enabled by hand to reach the handler's own
        // check for a chosen client.
        b->setEnabled(true); // reached without a grid click
        b->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("No ha seleccionat cap Client")})
            << b->objectName().toStdString();
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    }
    EXPECT_FALSE(editMode());
    EXPECT_EQ(clients(), 1);
}

TEST_F(FrmClientesTest, DeleteRefreshesOrRefuses)
{
    addClient(1, QStringLiteral("ANNA"));
    addClient(2, QStringLiteral("PERE"));
    // A project that refers to client 2 is what makes the deletion refused. The refusal comes
    // without a confirmation question, as the single message below shows.
    exec(QStringLiteral("INSERT INTO Frigo (IdProyecto, IdCliente) VALUES (1, 2)"));
    open();

    clickRow(gridRow(QStringLiteral("2")));
    w->cmdEliminar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("El Client PERE no es pot eliminar")});
    EXPECT_FALSE(rowButtonsEnabled());

    dialogs.clear();
    clickRow(gridRow(QStringLiteral("1")));
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    dialogs.answer(MsgResult::No);
    w->cmdEliminar->click();
    EXPECT_EQ(w->Modo, modo::Eliminar);
    EXPECT_FALSE(rowButtonsEnabled());
    EXPECT_EQ(gridColumn(0), (QStringList{"1", "2", "0"}));

    dialogs.clear();
    clickRow(gridRow(QStringLiteral("1")));
    dialogs.answer(MsgResult::Yes);
    w->cmdEliminar->click();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{QStringLiteral("Atenció, el Client  ANNA  s'eliminarà. Continuar?"),
                           QStringLiteral("Client Eliminat")}));
    EXPECT_EQ(gridColumn(0), (QStringList{"2", "0"}));
    EXPECT_TRUE(w->txtIdCliente->text().isEmpty());
    EXPECT_FALSE(rowButtonsEnabled());
}

// With no street types the list has no current entry (index -1), yet the client can still be
// added, with an empty street type. Its key is 1, the first in an empty table.
TEST_F(FrmClientesTest, EmptyStreetTypesStoreAnEmptyType)
{
    exec(QStringLiteral("DELETE FROM Vias"));
    open();
    EXPECT_EQ(w->cboVia->count(), 0);
    EXPECT_EQ(w->cboVia->currentIndex(), -1);
    w->cmdAñadir->click();
    w->txtDniCif->setText(QStringLiteral("12345678Z"));
    w->txtTitular->setText(QStringLiteral("ANNA"));
    w->cmdAceptar->click();
    EXPECT_EQ(stored(1, "tipusvia"), QString());
}

TEST_F(FrmClientesTest, WheelScrollsTheGridOneLinePerNotch)
{
    // Enough rows to overflow the grid, so that the scroll bar has room to move one step down and
    // back.
    for (int i = 1; i <= 60; ++i)
        addClient(i, QStringLiteral("CLIENT %1").arg(i));
    open();
    QScrollBar* bar = w->MSHFlexGrid1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 3);
    const int before = bar->value();
    QWidget* viewport = w->MSHFlexGrid1->viewport();
    const QPointF at(20, 20);
    // A wheel notch is 120 units, and a negative value turns towards the user, scrolling down. Qt
    // by default moves several lines per notch, so the check for exactly one singleStep pins the
    // grid's own handling.
    QWheelEvent towards(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &towards);
    EXPECT_EQ(bar->value(), before + bar->singleStep());
    QWheelEvent away(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &away);
    EXPECT_EQ(bar->value(), before);
}

TEST_F(FrmClientesTest, CancelarClosesAndEnablesTheMainWindow)
{
    open();
    EXPECT_FALSE(main.isEnabled());
    w->cmdCancelar->click();
    // Closing only schedules the deletion; w becomes null once the event is delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(FrmClientesTest, CompartirHandsTheChosenClientToTheSharing)
{
    addClient(7, QStringLiteral("ANNA PUIG"));
    addClient(9, QStringLiteral("JOAN ROCA"));
    open();
    clickRow(gridRow(QStringLiteral("7")));
    // Nothing installed: nothing opens.
    w->cmdCompartir->click();
    EXPECT_TRUE(dialogs.calls().isEmpty());

    QList<qint16> handed;
    setCompartirClient([&](QWidget* owner) {
        EXPECT_EQ(owner, w.data());
        // Reads the global at the time of each click. Choosing 7 and then 9 must therefore give
        // both keys in that order, not the first one twice.
        handed << gTitular.IdCliente;
    });
    w->cmdCompartir->click();
    clickRow(gridRow(QStringLiteral("9")));
    w->cmdCompartir->click();
    EXPECT_EQ(handed, (QList<qint16>{7, 9}));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FrmClientesTest, ModalOpeningWaitsForTheRegisterToClose)
{
    addClient(1, QStringLiteral("ANNA"));
    QWidget page;
    page.show();
    bool sawRegister = false;
    // Stands in for the modal loop: the handler receives the window, plays the user's part and its
    // return value becomes the result of MostrarClientesModal. The -1 for an unexpected window
    // makes the result check below fail.
    dialogs.onModal([&](QWidget* window) {
        auto* r = dynamic_cast<frmClientes*>(window);
        sawRegister = r != nullptr && r->objectName() == QStringLiteral("frmClientes");
        if (!r)
            return -1;
        EXPECT_FALSE(main.isEnabled());
        r->cmdAñadir->click();
        r->txtDniCif->setText(QStringLiteral("12345678Z"));
        r->txtTitular->setText(QStringLiteral("DES DE LA PÀGINA"));
        r->cmdAceptar->click();
        // Closes the register from inside the modal call, as a user would; the second opening
        // below covers the case where nobody closes it.
        r->cmdCancelar->click();
        return 0;
    });
    EXPECT_EQ(MostrarClientesModal(&page), 0);
    EXPECT_TRUE(sawRegister);
    EXPECT_EQ(stored(2, "titular"), QStringLiteral("DES DE LA PÀGINA"));
    EXPECT_TRUE(main.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findOpenWindow(QStringLiteral("frmClientes")), nullptr);

    // A service that returns with the register still open: it is closed all the same.
    dialogs.onModal([](QWidget*) { return 3; });
    EXPECT_EQ(MostrarClientesModal(&page), 3);
    EXPECT_TRUE(main.isEnabled());
}

// Checked twice because the boxes that editing reveals add stops to the tab chain that browsing
// does not have.
TEST_F(FrmClientesTest, TabGoesInReadingOrder)
{
    addClient(1, QStringLiteral("Anna Puig"));
    frmClientes* c = open();
    EXPECT_TRUE(enOrdreLectura(c));
    // Editing shows the client's boxes.
    c->cmdAñadir->click();
    EXPECT_TRUE(enOrdreLectura(c));
}

// The register opens where any other window of its size opens over the same
// owner: its frame, title bar included, centred on it (it sat half a title bar
// lower).
TEST_F(FrmClientesTest, OpensWhereTheOtherWindowsOpen)
{
    main.setGeometry(40, 60, 1280, 680);
    QCoreApplication::processEvents();
    open();
    QWidget altra;
    // Centring depends on the window's size, so both must be equal for their positions to be
    // comparable.
    altra.setFixedSize(w->size());
    centreOnMainWindow(&altra);
    EXPECT_EQ(w->pos(), altra.pos());
}

// The register's columns with realistic clients and the longest telephone the
// box takes: a telephone is text, so no telephone widens its column; the name
// keeps its width (2940 twips) and so does the telephone (1100 twips); the
// largest key shows whole and the grid needs no sideways scrolling.
struct CasTelefon
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nom;
    const char* telefon;
};

class ColumnesRegistre : public FrmClientesTest, public ::testing::WithParamInterface<CasTelefon>
{
};

TEST_P(ColumnesRegistre, TheNameAndTheTelephoneKeepTheirWidthsAndTheKeyShowsWhole)
{
    const char* const noms[] = {"COMUNITAT DE PROPIETARIS GRAN VIA 5",
                                "COMUNITAT DE PROPIETARIS DEL CARRER MAJOR 12", "ANNA PUIG FERRER",
                                "HOTEL MIRADOR DE L'ESTANY SA"};
    // The first client gets the largest key, 32767, and the others 1 to 3. Only client 1 carries
    // the telephone under test, so the rest of the column stays ordinary.
    for (int i = 0; i < 4; ++i)
        exec(QStringLiteral(
                 "INSERT INTO Clientes (IdCliente, titular, dni, direccion, numero, piso, puerta, "
                 "poblacion, codigopostal, telefono) VALUES (?, ?, ?, 'de la Riera', '12', '2', '1a', "
                 "'GIRONA', '17001', ?)"),
             {i == 0 ? 32767 : i, QString::fromUtf8(noms[i]), QStringLiteral("B1234567%1").arg(i),
              i == 1 ? QString::fromUtf8(GetParam().telefon) : QStringLiteral("972 20 30 40")});
    main.resize(1366, 768);
    open();
    QCoreApplication::processEvents();
    QTableWidget* g = w->MSHFlexGrid1;
    // There are 1440 twips to an inch, so at 96 dots per inch 2940 twips are 196 pixels and 1100
    // twips are 73 (73.33 rounded). Using the grid's own resolution keeps the check valid on other
    // screens.
    const auto twips = [g](int t) { return qRound(t * g->logicalDpiX() / 1440.0); };
    EXPECT_EQ(g->columnWidth(2), twips(2940)) << "Titular";
    EXPECT_EQ(g->columnWidth(8), twips(1100)) << "Telèfon";
    int suma = 0;
    for (int c = 0; c < g->columnCount(); ++c)
        suma += g->columnWidth(c);
    EXPECT_LE(suma, g->viewport()->width());
    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    // The blank space Qt's styles leave on each side of a cell's text. Without counting it twice
    // below, a key could seem to fit and still be drawn cut short.
    const int marge = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const int fila = gridRow(QStringLiteral("32767"));
    ASSERT_GE(fila, 0);
    EXPECT_LE(g->fontMetrics().horizontalAdvance(QStringLiteral("32767")) + 2 * marge,
              g->visualRect(g->model()->index(fila, 0)).width());
}

// The texts run to 12, 27 and 50 characters, from a single number to three numbers and part of a
// fourth.
INSTANTIATE_TEST_SUITE_P(
    Telefons, ColumnesRegistre,
    ::testing::Values(CasTelefon{"Un", "93 589 12 34"}, CasTelefon{"Dos", "93 589 12 34 - 636 12 34 56"},
                      CasTelefon{"Cinquanta", "93 589 12 34 - 636 12 34 56 - 972 20 30 40 - 61234"}),
    [](const ::testing::TestParamInfo<CasTelefon>& info) { return std::string(info.param.nom); });

} // namespace
} // namespace vorlu::test
