/*
 * Drives the window that edits the company and its technicians, using real widgets over a database
 * that the tests fill themselves. A test inserts its rows, opens the window, acts on its boxes and
 * buttons, then reads the widgets or the tables back. Dialog answers are queued before the click
 * that may raise the question. While the window is open the main window is disabled; closing
 * enables it again, and a completed save reports through a callback that a counter records. Two
 * keyboard tests at the end compare the Tab chain with the visual order and send real key events,
 * so they need an active window.
 */
#include "core/mVariables.h"
#include "masterdata/gui/frmEmpresa.h"
#include "platform/db/Recordset.h"
#include "platform/vb/VbColor.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace vorlu::test {
namespace {

// Owns what a company window needs around it: a main window to disable, the edition flag and the
// callback counter. Tests close the window in different ways, so the clean-up copes with one that
// is already gone.
class FrmEmpresaTest : public MasterdataTest
{
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // A global that outlives the test. The Balearic test sets it to "1", and a leftover would
        // hide the inscription in the tests after it, so it is reset here and in TearDown.
        gEsBal = QString();
        setMainWindow(&main);
        main.show();
    }
    void TearDown() override
    {
        // The window goes while the main window is still registered. If a test has closed and
        // discarded it, the pointer is null and the delete does nothing.
        delete window;
        // Objects given to deleteLater die when their DeferredDelete event is delivered. No event
        // loop runs here, so it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // main is a member of the fixture and dies after TearDown, so the global pointer has to be
        // dropped first.
        setMainWindow(nullptr);
        gEsBal = QString();
        MasterdataTest::TearDown();
    }
    // A loaded company window whose end of the program is counted.
    frmEmpresa* open()
    {
        // The callback stands where the program would end, so a completed save can be observed
        // without quitting the test process.
        window = new frmEmpresa([this] { ++ended; });
        // Loading is called by hand and before show, so rows and globals that a test wants to see
        // on screen must be in place before open().
        window->Form_Load();
        window->show();
        return window;
    }
    // Values that a save accepts: both identity numbers carry the right control character
    // (12345678 modulo 23 is 14, letter Z). The first surname is left untouched on purpose,
    // because the completed save is expected to turn it into one blank.
    void fillValid(frmEmpresa* w)
    {
        w->txtEmpresa->setText(QStringLiteral("Calor SL"));
        w->txtDniCif->setText(QStringLiteral("B12345674"));
        w->txtNombre[0]->setText(QStringLiteral("Joan"));
        w->txtDni[0]->setText(QStringLiteral("12345678Z"));
        w->txtCarnet[0]->setText(QStringLiteral("C1"));
    }
    // Reads one column of a query that should give a single row. None or several rows give the
    // marker text, which keeps a missing row apart from an empty value.
    QString stored(const QString& sql, const char* column)
    {
        db::Recordset rs = gConexion.openRecordset(sql);
        return rs.RecordCount() == 1 ? rs.asString(column) : QStringLiteral("<no row>");
    }

    QWidget main;
    // Watches without owning: it turns null once the window is destroyed, which is how the tests
    // see that closing discards it.
    QPointer<frmEmpresa> window;
    // Stays 0 after a stopped, failed or cancelled edit and becomes 1 after a completed save.
    int ended = 0;
};

TEST_F(FrmEmpresaTest, LoadFillsTheControlsAndLooksUpThePostcode)
{
    // The row is built to differ from what the screen shows: blanks around the category, the key
    // PG instead of a street type name, a NULL fax, and a town that is not the one of postcode
    // 17190.
    exec(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Fax, movil, inscrita, especialidad, Email) VALUES "
        "(1, 'Calor SL', 'B12345674', '000000123', ' IMCA ', 'PG', 'Gracia', '12', '3', '2a', '17190', "
        "'Girona', 'Girona', '972000000', NULL, '600000000', 'Gencat', 'Calefaccio', 'info@calor.cat')"));
    // Technician number 3 belongs in slot 2, as the slots count from 0. With no technician 1 in
    // the table, slot 0 stays empty.
    exec(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1, "
        "Identificador, Expedit2) VALUES (3, 'Anna', 'Puig', '12345678Z', 'C3', ' ITE ', "
        "'Gencat', 'PE-3', 'ICAEN')"));
    frmEmpresa* w = open();
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(w->txtEmpresa->text(), "Calor SL");
    EXPECT_EQ(w->txtReic->text(), "000000123");
    EXPECT_EQ(w->cboCategoria->currentText(), "IMCA");
    EXPECT_EQ(w->cboVia->currentText(), "Passeig");
    EXPECT_EQ(w->txtCp->text(), "17190");
    EXPECT_EQ(w->txtPoblacion->text(), "Salt"); // the postcode's only town replaces the stored one
    EXPECT_EQ(w->txtFax->text(), "");
    EXPECT_EQ(w->txtInscrita->text(), "Gencat");
    EXPECT_EQ(w->txtEspecialitat->text(), "Calefaccio");
    EXPECT_TRUE(w->txtEspecialitat->isVisible());
    EXPECT_TRUE(w->lblEspecialitat->isVisible());
    EXPECT_EQ(w->txtEmail->text(), "info@calor.cat");

    EXPECT_EQ(w->txtNombre[0]->text(), "");
    EXPECT_EQ(w->txtNombre[2]->text(), "Anna");
    EXPECT_EQ(w->cboCatTecnico[2]->currentText(), "ITE");
    EXPECT_EQ(w->txtExpeditSoldador[2]->text(), "ICAEN");
    // Had ' ITE ' been added with its blanks instead of matched to an existing entry, the count
    // would be higher.
    EXPECT_EQ(w->cboCatTecnico[2]->count(), 3);
    EXPECT_TRUE(w->txtNombre[0]->isVisible());
    // Filled but hidden, since the window opens on slot 0. A test that wants another technician on
    // screen has to click its button first.
    EXPECT_FALSE(w->txtNombre[2]->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FrmEmpresaTest, EmptyDatabaseOpensEmptyWithCarrer)
{
    frmEmpresa* w = open();
    EXPECT_EQ(w->cboVia->currentText(), "Carrer");
    EXPECT_EQ(w->txtEmpresa->text(), "");
    EXPECT_EQ(w->cboCategoria->currentText(), "");
    // The list is filled although the box shows no category.
    EXPECT_EQ(w->cboCategoria->count(), 3);
    EXPECT_TRUE(w->lblInscrita->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FrmEmpresaTest, BalearicEditionHidesAndEmptiesTheInscription)
{
    // The row carries an inscription, so the empty box below proves that the text is dropped and
    // not merely hidden.
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, inscrita) VALUES (1, 'Gencat')"));
    gEsBal = QStringLiteral("1");
    frmEmpresa* w = open();
    EXPECT_FALSE(w->lblInscrita->isVisible());
    EXPECT_FALSE(w->txtInscrita->isVisible());
    EXPECT_EQ(w->txtInscrita->text(), "");
}

TEST_F(FrmEmpresaTest, TabsShowOneSlotAndMarkItsButtonWhite)
{
    frmEmpresa* w = open();
    w->cmdTecnico[3]->click();
    // Checks every slot, not just the chosen one, since the previous slot must be hidden and its
    // button must go back to the normal colour. The streamed index names the slot that fails.
    for (int i = 0; i < kSlotsTecnico; ++i) {
        EXPECT_EQ(w->txtApellidos[i]->isVisible(), i == 3) << i;
        EXPECT_EQ(w->txtExpeditSoldador[i]->isVisible(), i == 3) << i;
        EXPECT_EQ(w->cmdTecnico[i]->palette().color(QPalette::Button),
                  vb::color(i == 3 ? 0xFFFFFF : vb::kButtonFace))
            << i;
    }
}

TEST_F(FrmEmpresaTest, TypedPostcodeFillsTheTownOnlyForOneTown)
{
    frmEmpresa* w = open();
    w->txtPoblacion->setText(QStringLiteral("typed"));
    // setText emits textChanged but not textEdited, so the lookup has to hang on the former.
    // Several towns share this postcode and the typed town survives.
    w->txtCp->setText(QStringLiteral("17852")); // several towns
    EXPECT_EQ(w->txtPoblacion->text(), "typed");
    w->txtCp->setText(QStringLiteral("17190"));
    EXPECT_EQ(w->txtPoblacion->text(), "Salt");
    // A postcode without towns counts like one with several: the town found before is left
    // standing.
    w->txtCp->setText(QStringLiteral("99999"));
    EXPECT_EQ(w->txtPoblacion->text(), "Salt");
}

TEST_F(FrmEmpresaTest, CompletedSaveShowsTheBlankSurnameAndEndsTheProgram)
{
    // The second technician is in the table before the window opens, so that its absence at the
    // end proves a deletion and not just a skipped insert.
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet) "
                        "VALUES (2, 'Pere', 'Roca', '87654321X', 'C2')"));
    frmEmpresa* w = open();
    fillValid(w);
    w->txtReic->setText(QStringLiteral("123"));
    w->cboVia->setCurrentText(QStringLiteral("Avinguda"));
    w->txtEspecialitat->setText(QStringLiteral("Climatització"));
    // Name, identity number and card are emptied, while the surname box is not cleared here. The
    // row is expected to go all the same.
    w->txtNombre[1]->clear();
    w->txtDni[1]->clear();
    w->txtCarnet[1]->clear();
    dialogs.answer(MsgResult::Yes);
    w->cmdAceptar->click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogs.lastMessage().text, kAvisoReiniciar);
    // The blank surname appears in the box as well as in the table, so the screen agrees with what
    // was stored.
    EXPECT_EQ(w->txtApellidos[0]->text(), " ");
    // "123" is filled with zeros on the left up to nine digits. In the next check the name
    // Avinguda goes back to its key AV.
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"), "registro"), "000000123");
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"), "via"), "AV");
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"), "especialidad"),
              "Climatització");
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=1"), "Apellidos"), " ");
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=2"), "Nombre"), "<no row>");
}

TEST_F(FrmEmpresaTest, StoppedOrFailedSaveKeepsTheWindowOpen)
{
    frmEmpresa* w = open();
    fillValid(w);
    // Answering No must leave the window, its typed values and the counter as they were.
    dialogs.answer(MsgResult::No);
    w->cmdAceptar->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtNombre[0]->text(), "Joan");

    // Without this table the technicians cannot be written, so the second attempt fails although
    // the user agreed to it.
    exec(QStringLiteral("DROP TABLE Tecnicos"));
    // Forgets the first attempt's messages, so that the checks below see those of the failed save.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    w->cmdAceptar->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(dialogs.lastMessage().title, "Empresa");
    EXPECT_FALSE(dialogs.messageTexts().contains(kAvisoReiniciar));
    // The company's own table is intact, so its missing row shows that a failed save leaves no
    // half of itself behind.
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Empresa"), "nombre"), "<no row>");
}

TEST_F(FrmEmpresaTest, CancelarAndAnyOtherClosingGiveTheMainWindowBack)
{
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre) VALUES (1, 'Calor SL')"));
    frmEmpresa* w = open();
    w->txtEmpresa->setText(QStringLiteral("Changed"));
    w->cmdCancelar->click();
    // Closing leaves the window waiting for its deferred deletion; until the event is delivered
    // the pointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(stored(QStringLiteral("SELECT * FROM Empresa"), "nombre"), "Calor SL");

    w = open();
    // Shows that the second window disabled the main one again, without which the check after
    // closing would prove nothing.
    EXPECT_FALSE(main.isEnabled());
    TancarFinestra(w); // as the main window's exit closes it
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(ended, 0);
}

TEST_F(FrmEmpresaTest, TheShellOpensTheRealWindow)
{
    registrarFrmEmpresa();
    QWidget* w = openWindow(QStringLiteral("frmEmpresa"));
    // Checks the real type and also hands the window to the fixture, whose TearDown deletes it.
    window = dynamic_cast<frmEmpresa*>(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(w->windowTitle(), "Empresa");
    EXPECT_FALSE(main.isEnabled()); // loaded
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // The factories are kept under their names beyond this test, so an empty one replaces the real
    // one for the tests that follow.
    setWindowFactory(QStringLiteral("frmEmpresa"), {});
}

// Tab goes from the company's last box into the shown technician's boxes in
// reading order, then to the technician buttons (one stop) and the closing
// buttons; the rest of the window reads in order. A name typed after Tab from
// "Especialitat" lands in "Cognoms".
TEST_F(FrmEmpresaTest, TabGoesInReadingOrderThroughEachTechnician)
{
    frmEmpresa* w = open();
    // The boxes of one technician in the order expected of both the Tab chain and the screen. A
    // box added to the slots has to be entered here at its place.
    const auto caixesDe = [w](int i) {
        return QList<QWidget*>{w->txtApellidos[i],
                               w->txtNombre[i],
                               w->txtDni[i],
                               w->txtCarnet[i],
                               w->cboCatTecnico[i],
                               w->txtExpedit[i],
                               w->txtIdentificadorSoldador[i],
                               w->txtExpeditSoldador[i]};
    };
    // As it opens, the first technician shown.
    EXPECT_TRUE(enOrdreLectura(w, caixesDe(0) + QList<QWidget*>{w->cmdTecnico[0]}));
    for (int i = 0; i < kSlotsTecnico; ++i) {
        w->cmdTecnico[i]->click();
        // Lets the events posted by the click be handled before the chain and the positions are
        // read.
        QCoreApplication::processEvents();
        const QList<QWidget*> caixes = caixesDe(i);
        const QList<QWidget*> esperat = QList<QWidget*>{w->txtEspecialitat} + caixes +
                                        QList<QWidget*>{w->cmdTecnico[i], w->cmdAceptar, w->cmdCancelar};
        const QList<QWidget*> cadena = cadenaFocus(w);
        // Compares from the speciality box to the end of the chain, so an extra stop after the
        // closing buttons fails as well as a wrong order.
        EXPECT_EQ(cadena.mid(cadena.indexOf(w->txtEspecialitat)), esperat) << "slot " << i;
        EXPECT_TRUE(enOrdreLectura(w, caixes + QList<QWidget*>{w->cmdTecnico[i]})) << "slot " << i;
    }
    w->cmdTecnico[0]->click();
    // QApplication::focusWidget() is null while no window is active, and the key clicks below need
    // a widget to go to.
    ASSERT_TRUE(activar(w));
    w->txtEspecialitat->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->txtEspecialitat, Qt::Key_Tab);
    // Typed into whichever widget has the focus, not into the expected box, so the text itself
    // shows where Tab has led.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Puig Soler"));
    EXPECT_EQ(w->txtApellidos[0]->text(), QStringLiteral("Puig Soler"));
    EXPECT_EQ(w->txtEspecialitat->text(), QString());
}

// The five technician buttons are one selector: one Tab stop, the chosen one;
// the arrows choose; Ctrl+Tab, Ctrl+PgDown, Ctrl+PgUp and Ctrl+Shift+Tab switch
// from anywhere and leave the keyboard in the technician's first box. Shift+Tab
// from the buttons goes back into the chosen technician's boxes.
TEST_F(FrmEmpresaTest, TheTechnicianButtonsAreOneSelector)
{
    frmEmpresa* w = open();
    ASSERT_TRUE(activar(w));
    int parades = 0;
    // Adds 1 for each stop of the chain that is a technician button; separate stops would bring
    // the sum to the number of buttons instead of 1.
    for (QWidget* c : cadenaFocus(w))
        parades += std::count(w->cmdTecnico.begin(), w->cmdTecnico.end(), c);
    EXPECT_EQ(parades, 1);
    ASSERT_TRUE(tabFins(w->cmdTecnico[0]));
    QTest::keyClick(w->cmdTecnico[0], Qt::Key_Right);
    // Sent to the focused widget because the first arrow has moved the focus with the choice: 0,
    // then 1, then 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdTecnico[2]);
    EXPECT_TRUE(w->txtApellidos[2]->isVisible());
    EXPECT_EQ(w->cmdTecnico[2]->palette().color(QPalette::Button), vb::color(0xFFFFFF));
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. It lands in the last box of
    // slot 2, where the typed text is looked for.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ICAEN"));
    EXPECT_EQ(w->txtExpeditSoldador[2]->text(), QStringLiteral("ICAEN"));

    struct Canvi
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadors;
        // Slot expected after the key, counted from the slot that the previous entry left.
        int tecnic;
    };
    // The order of the entries matters: starting at slot 2 they go to 3, back to 2, to 3 and back
    // to 2.
    const Canvi canvis[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
    };
    // Starts in a company box, away from the buttons, to show that the first shortcut works from
    // there too.
    w->txtEmpresa->setFocus(Qt::TabFocusReason);
    for (const Canvi& c : canvis) {
        QTest::keyClick(QApplication::focusWidget(), c.tecla, c.modificadors);
        EXPECT_TRUE(w->txtApellidos[c.tecnic]->isVisible()) << c.tecnic;
        EXPECT_EQ(QApplication::focusWidget(), w->txtApellidos[c.tecnic]) << c.tecnic;
        EXPECT_EQ(w->cmdTecnico[c.tecnic]->palette().color(QPalette::Button), vb::color(0xFFFFFF))
            << c.tecnic;
    }
}

} // namespace
} // namespace vorlu::test
