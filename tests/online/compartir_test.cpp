/*
 * Exercises the export of a client from the clients form to the databases of sibling programs,
 * which are announced by uninstall entries in a temporary registry. The usual path is to insert a
 * client through gConexion, create siblings on disk and in the registry, queue a script for the
 * frmCompartir dialog, then pick the client in the grid and click the share button. The choice
 * travels in the global gTitular, which the fixture resets before a test. Results are read back
 * from the sibling's file over a separate connection and from the recorded message boxes. The
 * dialog script has to be queued before the click, because the dialog is answered while the click
 * is still running.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/gui/CompartirClient.h"
#include "masterdata/gui/frmClientes.h"
#include "online/gui/frmCompartir.h"
#include "online/mCompartir.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/support/UpgradedDatabase.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu::test {
namespace {

// Written as the Publisher of the uninstall entries that sibling() makes.
const QString kMaker = QStringLiteral("Kemo Grup S.L.");
// The success box is this text plus the database's file name, without its folder.
const QString kSaved = QStringLiteral("Client guardat correctament a: ");
// Start of the error box; an error number, a comma and a description follow, as in "76, ".
const QString kFailed = QStringLiteral("Se ha producido el siguiente error:\r\n");

// One row of a Clientes table: column names in lower case, Null as "<null>".
using Row = QMap<QString, QString>;

// Turns the current record into a map, so that a whole row can be compared at once and an
// unexpected extra column makes the comparison fail.
Row rowOf(const db::Recordset& rs)
{
    Row r;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        // Null gets a marker of its own, because toString() would give an empty string for it and
        // the tests must tell a Null from an empty text.
        const QVariant v = rs.valueAt(i);
        r[rs.fieldName(i).toLower()] = v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    return r;
}

// The sharing installed in the register as the program installs it, our database
// a copy of an upgraded one with the shipped street types, the sibling programs'
// databases copies of an upgraded one without seeds (so Clientes has no
// escalera), their uninstall entries in a registry of the test's own.
class CompartirTest : public ::testing::Test
{
public:
    // The database is copied before it is opened, and the main window is set before a test creates
    // the form on it.
    void SetUp() override
    {
        // The shared titular is global and would otherwise carry the client chosen by the test
        // before.
        gTitular = {};
        ASSERT_TRUE(copyUpgradedDatabase(folder.file(QStringLiteral("vorlu.mdb")), Seeds::Shipped));
        ASSERT_TRUE(gConexion.open(folder.file(QStringLiteral("vorlu.mdb"))));
        main.show();
        setMainWindow(&main);
        setCompartirClient(CompartirDesDelRegistre);
        freshRegistry();
    }
    // Undoes SetUp from the form outwards: the form goes while the main window, the sharing hook
    // and the connection are still there for its closing code to use.
    void TearDown() override
    {
        // Null when the test opened no form, as in the one that calls CarregarClientCompartir
        // directly, or when the form is already deleted.
        if (w)
            w->close();
        // No event loop runs here, so deferred deletions posted by the close are delivered by
        // hand, before the connection closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMainWindow(nullptr);
        setCompartirClient({});
        gConexion.close();
        reg.reset();
    }
    // An empty registry in place of the one before.
    void freshRegistry()
    {
        // The old registry is destroyed first. Assigning the new one directly would construct it
        // while the old one still exists, and the old one's destructor would then run after the
        // new one's set-up.
        reg.reset();
        reg = std::make_unique<TempRegistry>();
    }

    // Runs a statement that must succeed. The ASSERT leaves this helper alone, not the calling
    // test, which goes on with the failure recorded.
    void exec(db::Connection& cn, const QString& sql, const QVariantList& params = {})
    {
        // Holds the failure of the statement, so that its description can be printed beside the
        // SQL.
        ErrorScope scope;
        ASSERT_TRUE(cn.execute(sql, params))
            << sql.toStdString() << ": " << scope.failure().description.toStdString();
    }
    // Changes a database file from outside gConexion, over a connection that lasts for this one
    // statement.
    void execAt(const QString& base, const QString& sql)
    {
        db::Connection cn;
        ASSERT_TRUE(cn.open(base));
        exec(cn, sql);
    }
    // Turns the Clientes street-type column tipusvia into via.
    void viaInPlaceOfTipusvia(db::Connection& cn)
    {
        ErrorScope scope;
        ASSERT_TRUE(cn.executeNative(QStringLiteral("ALTER TABLE Clientes RENAME COLUMN tipusvia TO via")));
    }
    // The same change for a sibling, given by the path of its database.
    void viaInPlaceOfTipusvia(const QString& base)
    {
        db::Connection cn;
        ASSERT_TRUE(cn.open(base));
        viaInPlaceOfTipusvia(cn);
    }
    // Stores a client whose other fields are fixed. Two of them are there to be changed by the
    // export: the street has spaces around it and the fax is Null. A null QVariant for tipusvia or
    // email stores Null.
    void addClient(int id, const QString& titular, const QVariant& tipusvia, const QVariant& email)
    {
        exec(gConexion,
             QStringLiteral(
                 "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, "
                 "puerta, poblacion, codigopostal, provincia, telefono, fax, movil, email) VALUES "
                 "(?, ?, '12345678Z', ?, ' Diagonal ', '640', '3', '2a', 'BARCELONA', '08019', "
                 "'BARCELONA', '931112233', NULL, '600111222', ?)"),
             {id, titular, tipusvia, email});
    }
    // A sibling program: its database (made in folder under the siblings' folder)
    // and its uninstall entry, whose install location is given as it is stored.
    // Gives the database's path.
    QString sibling(const QString& key, const QString& displayName, const QString& subfolder,
                    const QString& file, const std::optional<QString>& location = std::nullopt)
    {
        // Has no final separator; the default location below adds one, and a test that wants
        // another form of the path passes its own.
        const QString dir = siblings.path() + QLatin1Char('/') + subfolder;
        QDir().mkpath(dir);
        const QString base = dir + QLatin1Char('/') + file;
        // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(copyUpgradedDatabase(base));
        QList<QPair<QString, QString>> values = {{QStringLiteral("Publisher"), kMaker},
                                                 {QStringLiteral("DisplayName"), displayName}};
        // A location that is given but empty stays empty; the folder is used just when no location
        // is given at all.
        values << QPair<QString, QString>{QStringLiteral("InstallLocation"),
                                          location.value_or(dir + QLatin1Char('/'))};
        // Goes into the registry current at this moment, so a test that calls freshRegistry() must
        // do it before this.
        reg->entry(TempRegistry::kUninstall1, key, values);
        return base;
    }
    // Reads the clients ordered by number, so that last() is the one with the highest number,
    // which is where an appended client is expected. A database that does not open gives an empty
    // list.
    static QList<Row> rows(const QString& base)
    {
        ErrorScope scope;
        db::Connection cn;
        QList<Row> out;
        if (!cn.open(base))
            return out;
        db::Recordset rs = cn.openRecordset(QStringLiteral("SELECT * FROM Clientes ORDER BY IdCliente"));
        // The recordset may have failed to open, so that is checked before its position is.
        for (; rs.isOpen() && !rs.IsEOF(); rs.MoveNext())
            out << rowOf(rs);
        return out;
    }
    // Gives -1 when the database does not open, which no test expects as a count, so a missing
    // file does not pass for an empty table.
    static int count(const QString& base)
    {
        ErrorScope scope;
        db::Connection cn;
        if (!cn.open(base))
            return -1;
        return cn.openRecordset(QStringLiteral("SELECT * FROM Clientes")).RecordCount();
    }

    // Makes a new form and points w at it, even if w already held one. Form_Load is called
    // explicitly, before the form is shown.
    frmClientes* open()
    {
        w = new frmClientes(&main);
        w->Form_Load();
        w->show();
        return w;
    }
    // A click on the register's grid row of the client.
    void choose(int id)
    {
        // Reuses the form that is already open, which lets a test export several clients in a row
        // from one form.
        if (!w)
            open();
        // A reused form may be older than clients inserted since, so the search handler runs again
        // before the grid is scanned.
        w->txtBusqueda_Change();
        // The client's number is looked for as text in column 0; a cell without an item is
        // skipped, because item() gives null for it.
        for (int r = 0; r < w->MSHFlexGrid1->rowCount(); ++r)
            if (w->MSHFlexGrid1->item(r, 0) && w->MSHFlexGrid1->item(r, 0)->text() == QString::number(id)) {
                w->MSHFlexGrid1->setCurrentCell(r, 0);
                // Moving the current cell from code does not emit cellClicked, so the signal is
                // emitted by hand.
                Q_EMIT w->MSHFlexGrid1->cellClicked(r, 0);
            }
        // Fails both when the client is not in the grid and when the click did not reach the
        // shared titular.
        ASSERT_EQ(gTitular.IdCliente, id);
    }
    // The register's "Compartir" on the client.
    void compartir(int id)
    {
        // The click runs the whole export before it returns, dialog and boxes included, so the
        // caller must have queued the dialog's script already.
        choose(id);
        w->cmdCompartir->click();
    }
    // The next dialog shown: its items' texts, then "Exportar tots".
    void exportarTots(QStringList* listed = nullptr)
    {
        // Serves one dialog, so it is queued again before each export. The handler keeps the
        // pointer, not a copy of the list, so the list must live until the click has returned.
        dialogs.onModal([listed](QWidget* window) {
            auto* d = dynamic_cast<frmCompartir*>(window);
            EXPECT_NE(d, nullptr);
            // EXPECT does not stop the handler, so a window of another type has to return here
            // before it is used.
            if (!d)
                return 0;
            if (listed)
                for (int i = 0; i < d->ListView1->count(); ++i)
                    *listed << d->ListView1->item(i)->text();
            // The button itself closes the dialog as accepted; its result is handed back as the
            // answer of the modal call.
            d->cmdTots->click();
            EXPECT_EQ(d->result(), QDialog::Accepted);
            return d->result();
        });
    }
    // Object names of the modal windows shown, in order; recorded calls of other kinds are left
    // out.
    QStringList modals() const
    {
        QStringList out;
        for (const DialogCall& c : dialogs.calls())
            if (c.kind == DialogCall::Modal)
                out << c.objectName;
        return out;
    }

    // Declared first and therefore destroyed last, after the widgets and the scripted dialogs
    // below.
    TempProgramFolder folder;
    std::unique_ptr<TempRegistry> reg;
    QTemporaryDir siblings;
    ScriptedDialogs dialogs;
    QWidget main;
    // Becomes null by itself when the form is deleted, which is what choose() and TearDown() test
    // for.
    QPointer<frmClientes> w;
};

// Two siblings with different schemas receive the same client from one "Exportar tots", and the
// list, the boxes and the written rows must all agree.
TEST_F(CompartirTest, TwoProgramsReceiveTheClientInListOrder)
{
    addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QStringLiteral("anna@exemple.cat"));
    const QString orvo = sibling(QStringLiteral("A Orvo"), QStringLiteral("Orvo+"), QStringLiteral("Orvo"),
                                 QStringLiteral("orvo.mdb"));
    const QString mirbo = sibling(QStringLiteral("B Mirbo"), QStringLiteral("MirboPro"),
                                  QStringLiteral("Mirbo"), QStringLiteral("mirbo.mdb"));
    // The second program keeps the street type in via and has clients up to 41.
    viaInPlaceOfTipusvia(mirbo);
    // With 41 as the highest number there, the appended client must become 42; in the empty first
    // sibling it becomes 1.
    execAt(mirbo, QStringLiteral("INSERT INTO Clientes (IdCliente, titular) VALUES (41, 'JA HI ERA')"));

    QStringList listed;
    exportarTots(&listed);
    compartir(7);

    EXPECT_EQ(modals(), QStringList{QStringLiteral("frmCompartir")});
    // The list shows product names, not the registered display names: "Orvo+" appears as Orvo and
    // "MirboPro" as MirboCat, each followed by its folder.
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("Orvo-") + siblings.path() + QStringLiteral("/Orvo/"),
                           QStringLiteral("MirboCat-") + siblings.path() + QStringLiteral("/Mirbo/")}));
    // One success box for each program, in the order of the list.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{kSaved + QStringLiteral("orvo.mdb"), kSaved + QStringLiteral("mirbo.mdb")}));
    for (const MessageRequest& m : dialogs.messages()) {
        EXPECT_EQ(m.title, QStringLiteral("Clients"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }

    // What both siblings must hold: " Diagonal " has lost its spaces, and the Null fax has arrived
    // as an empty string, not as Null.
    const Row client = {{"titular", "ANNA PUIG"},
                        {"dni", "12345678Z"},
                        {"direccion", "Diagonal"},
                        {"numero", "640"},
                        {"piso", "3"},
                        {"puerta", "2a"},
                        {"poblacion", "BARCELONA"},
                        {"codigopostal", "08019"},
                        {"provincia", "BARCELONA"},
                        {"telefono", "931112233"},
                        {"fax", ""},
                        {"movil", "600111222"},
                        {"email", "anna@exemple.cat"}};
    // The two expected rows differ in the number and in the column that holds the street type,
    // tipusvia here and via in the other.
    Row inOrvo = client;
    inOrvo["idcliente"] = QStringLiteral("1");
    inOrvo["tipusvia"] = QStringLiteral("Avinguda");
    Row inMirbo = client;
    inMirbo["idcliente"] = QStringLiteral("42");
    inMirbo["via"] = QStringLiteral("Avinguda");
    EXPECT_EQ(rows(orvo), QList<Row>{inOrvo});
    // ASSERT, because at(1) below needs the second row to exist.
    ASSERT_EQ(rows(mirbo).size(), 2);
    EXPECT_EQ(rows(mirbo).at(1), inMirbo);

    // The register's choice is all the sharing leaves in the shared titular.
    EXPECT_EQ(gTitular.IdCliente, 7);
    EXPECT_EQ(gTitular.Cliente, QString());
    EXPECT_EQ(gTitular.Via, QString());
}

// A relative sharing folder that climbs past the root is named as the system
// resolves it: the root's ".." is the root.
TEST_F(CompartirTest, ARelativeFolderThatClimbsPastTheRootIsNamedResolved)
{
    // Forty steps up are more than the depth of the program folder, so the path reaches the root
    // and has steps left over.
    const QString climb = QStringLiteral("../").repeated(40) + QStringLiteral("vorlu-no-such-folder/");
    dialogs.clear();
    // Calls the writing function directly, without form or registry; the missing file must give
    // false and one box, not create a database.
    EXPECT_FALSE(GuardarClientExtern(climb, QStringLiteral("kmo.mdb"), DatosTitular{}));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se "
                                                         "pudo encontrar el archivo '/vorlu-no-such-folder/kmo.mdb'."));
}

// Exporting clients 7, 8 and 7 again gives three rows numbered 1, 2 and 3: a client already sent
// is neither updated nor skipped. The Null e-mail arrives as an empty string.
TEST_F(CompartirTest, EveryExportAppendsANullEmailGoesEmpty)
{
    addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QVariant());
    addClient(8, QStringLiteral("JOAN ROCA"), QStringLiteral("Avinguda"), QStringLiteral("joan@exemple.cat"));
    const QString tundo = sibling(QStringLiteral("Tundo"), QStringLiteral("Tundo"), QStringLiteral("Tundo"),
                                  QStringLiteral("tundo.mdb"));
    for (const int id : {7, 8, 7}) {
        exportarTots();
        compartir(id);
    }
    const QList<Row> written = rows(tundo);
    // ASSERT, since the loop below indexes three rows.
    ASSERT_EQ(written.size(), 3);
    const char* const expected[][3] = {
        {"1", "ANNA PUIG", ""}, {"2", "JOAN ROCA", "joan@exemple.cat"}, {"3", "ANNA PUIG", ""}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(written[i]["idcliente"], QString::fromUtf8(expected[i][0]));
        EXPECT_EQ(written[i]["titular"], QString::fromUtf8(expected[i][1]));
        EXPECT_EQ(written[i]["email"], QString::fromUtf8(expected[i][2]));
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList(3, kSaved + QStringLiteral("tundo.mdb")));
}

// The local street type may be a name or an Id of the street types, with spaces around it; the
// sibling receives the name. An unknown, empty or Null value becomes "c.".
TEST_F(CompartirTest, TheStreetTypeGoesAsItsNameWhetherStoredAsNameOrId)
{
    const QString orvo = sibling(QStringLiteral("Orvo"), QStringLiteral("Orvo"), QStringLiteral("Orvo"),
                                 QStringLiteral("orvo.mdb"));
    const struct
    {
        // A QVariant, so that the table can hold an empty text and a Null as separate cases.
        QVariant stored;
        const char* exported;
    } cases[] = {
        {QStringLiteral("Avinguda"), "Avinguda"}, // as the register stores it
        {QStringLiteral("AV"), "Avinguda"},       // a Vias Id
        {QStringLiteral(" PG "), "Passeig"},
        {QStringLiteral("Ronda de dalt"), "c."},
        {QString(), "c."},
        {QVariant(), "c."},
    };
    int id = 0;
    for (const auto& c : cases) {
        ++id;
        addClient(id, QStringLiteral("CLIENT %1").arg(id), c.stored, QVariant());
        exportarTots();
        compartir(id);
        const QList<Row> written = rows(orvo);
        // Every round appends one row, so the row count must equal the number of clients exported
        // so far, and the last row is this round's.
        ASSERT_EQ(written.size(), id);
        EXPECT_EQ(written.last()["tipusvia"], QString::fromUtf8(c.exported))
            << c.stored.toString().toStdString();
    }
}

// The reverse of the previous test: when the local table has a via column, loading the client
// turns a street name into its Id. "av" also gives "AV", so letter case does not matter, and an
// unknown or Null value gives "c.".
TEST_F(CompartirTest, ALocalViaColumnGivesTheStreetTypesId)
{
    // Done before the inserts, which name the via column.
    viaInPlaceOfTipusvia(gConexion);
    const struct
    {
        QVariant stored;
        const char* via;
    } cases[] = {
        {QStringLiteral("Avinguda"), "AV"},
        {QStringLiteral("av"), "AV"},
        {QStringLiteral("Ronda de dalt"), "c."},
        {QVariant(), "c."},
    };
    int id = 0;
    for (const auto& c : cases) {
        ++id;
        exec(gConexion, QStringLiteral("INSERT INTO Clientes (IdCliente, titular, via) VALUES (?, 'X', ?)"),
             {id, c.stored});
        // A new one each round, so that a field left unfilled cannot pass with the value of the
        // round before.
        DatosTitular client;
        EXPECT_EQ(CarregarClientCompartir(qint16(id), client), -1);
        EXPECT_EQ(client.Via, QString::fromUtf8(c.via)) << c.stored.toString().toStdString();
        EXPECT_EQ(client.escalera, QString()); // the upgrade dropped the column
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Covers the ways an export can end before its dialog. The two causes are reported separately, so
// having neither a sibling nor a client shows two boxes, with the sibling's first.
TEST_F(CompartirTest, NoClientOrNoSiblingShowsItsBoxesAndNoDialog)
{
    addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QVariant());
    const QString noSibling = QStringLiteral("No hi han mes programes instalats");
    // Without a chosen client the number is 0 and nothing follows the comma; a client that has
    // disappeared adds its explanation there.
    const QString noClient = QStringLiteral("No s'ha pogut seleccionar el client, error:\r\n0, ");
    const QString gone = noClient + QStringLiteral("El client 7 ja no és al registre de clients.");
    const struct
    {
        bool withSibling;
        // The number the shared titular must hold at the time of the click; -1 stands for no
        // choice.
        qint16 idCliente;
        QStringList boxes;
        bool deletedMeanwhile = false; // the chosen client deleted by another copy of the program
    } cases[] = {
        {true, -1, {noClient}},
        {false, 7, {noSibling}},
        {false, -1, {noSibling, noClient}},
        {true, 7, {gone}, true},
        {false, 7, {noSibling, gone}, true},
    };
    for (const auto& c : cases) {
        // Removes the sibling's entry left by an earlier case, which the cases without a sibling
        // depend on.
        freshRegistry();
        if (c.withSibling)
            sibling(QStringLiteral("Orvo"), QStringLiteral("Orvo"), QStringLiteral("Orvo"),
                    QStringLiteral("orvo.mdb"));
        open();
        // Choose the client, then clear the register's choice when the case has none.
        choose(7);
        // Whatever was recorded while choosing does not count; the case is about the boxes of the
        // share button.
        dialogs.clear();
        if (c.idCliente == -1) {
            // Starting a new client and discarding it leaves the register without a choice; the
            // ASSERT below confirms the -1.
            w->cmdAñadir->click();
            w->cmdDescartar->click();
        }
        ASSERT_EQ(gTitular.IdCliente, c.idCliente);
        // Deleted over another connection after the choice was made, so the form still holds
        // number 7 for a row that no longer exists.
        if (c.deletedMeanwhile)
            execAt(folder.file(QStringLiteral("vorlu.mdb")), QStringLiteral("DELETE FROM Clientes WHERE IdCliente = 7"));
        // Calls the handler itself, because click() does nothing on a disabled button.
        w->cmdCompartir_Click();
        EXPECT_EQ(dialogs.messageTexts(), c.boxes);
        EXPECT_TRUE(modals().isEmpty());
        for (const MessageRequest& m : dialogs.messages())
            EXPECT_EQ(m.title, QStringLiteral("Vorlu")); // the program's title
        w->close();
        // Puts the client back, since the next case starts by choosing it.
        if (c.deletedMeanwhile)
            addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QVariant());
    }
}

// Runs a table of install locations and altered sibling databases through one export each. Besides
// the box, it checks the rows of the sibling and of our own database, so a client written to the
// wrong place is noticed.
TEST_F(CompartirTest, MendedPathsAndRefusedAppends)
{
    const QString home = folder.path();
    struct Case
    {
        const char* what;
        const char* displayName;
        const char* subfolder;
        const char* file;
        std::function<QString(const QString& dir)> location; // empty: the folder with "/"
        // Alters the sibling's database after it is made and before its rows are counted.
        std::function<void(CompartirTest&, const QString& base)> prepare;
        int client; // 1 without e-mail, 2 with one
        // Separate from the box, because a row can be written and an error still be shown: a
        // client with an e-mail sent to a table without that column gives error 3265, yet the row
        // is there.
        bool appended;
        const char* box;             // the second line of the error box, or its start; null: the success box
        const char* named = nullptr; // what the error box's description names
    };
    const std::vector<Case> cases = {
        {"a folder holding \"-\"", "Orvo", "Orvo-2024", "orvo.mdb", {}, {}, 1, true, nullptr},
        {"a folder relative to the program folder",
         "Orvo",
         "Orvo",
         "orvo.mdb",
         [home](const QString& dir) -> QString { return QDir(home).relativeFilePath(dir) + QLatin1Char('/'); },
         {},
         1,
         true,
         nullptr},
        {"a folder without a final separator",
         "Tundo+",
         "Tundo",
         "tundo.mdb",
         [](const QString& dir) { return dir; },
         {},
         1,
         true,
         nullptr},
        {"a folder holding \";\"",
         "MirboCat",
         "Mirbo;2",
         "mirbo.mdb",
         {},
         [](CompartirTest& t, const QString& base) { t.viaInPlaceOfTipusvia(base); },
         1,
         true,
         nullptr},
        {"no email column, a client without one",
         "Orvo",
         "Orvo",
         "orvo.mdb",
         {},
         [](CompartirTest& t, const QString& base) {
             // Client 1 has no e-mail, so nothing is lost with the column and the export must
             // report success.
             t.execAt(base, QStringLiteral("ALTER TABLE Clientes DROP COLUMN email"));
         },
         1,
         true,
         nullptr},
        {"an empty folder",
         "VorluCat",
         "VorluCat",
         "vorlu.mdb",
         [](const QString&) { return QString(); },
         {},
         1,
         false,
         "76, "},
        {"our own folder",
         "VorluCat",
         "VorluCat",
         "vorlu.mdb",
         [home](const QString&) { return home; },
         {},
         1,
         false,
         "5, "},
        {"no email column, a client with one",
         "Orvo",
         "Orvo",
         "orvo.mdb",
         {},
         [](CompartirTest& t, const QString& base) {
             // The same change as above, but client 2 has an e-mail to lose, so the box must name
             // the column.
             t.execAt(base, QStringLiteral("ALTER TABLE Clientes DROP COLUMN email"));
         },
         2,
         true,
         "3265, ",
         "la columna 'email'"},
        {"no next number",
         "Tundo",
         "Tundo",
         "tundo.mdb",
         {},
         [](CompartirTest& t, const QString& base) {
             // 32767 is the largest 16-bit signed number, so the next one, 32768, does not fit;
             // the export must refuse it and leave the table as it is.
             t.execAt(base,
                      QStringLiteral("INSERT INTO Clientes (IdCliente, titular) VALUES (32767, 'DARRER')"));
         },
         1,
         false,
         "6, ",
         "no tiene ningún número de cliente libre"},
        {"no Clientes table",
         "Orvo",
         "Orvo",
         "orvo.mdb",
         {},
         [](CompartirTest& t, const QString& base) { t.execAt(base, QStringLiteral("DROP TABLE Clientes")); },
         1,
         false,
         ""},
    };
    addClient(1, QStringLiteral("SENSE CORREU"), QStringLiteral("AV"), QVariant());
    addClient(2, QStringLiteral("AMB CORREU"), QStringLiteral("AV"), QStringLiteral("correu@exemple.cat"));
    const QString local = folder.file(QStringLiteral("vorlu.mdb"));
    // The program's current folder is no help: a relative folder is the program folder's.
    const QString current = QDir::currentPath();
    // Moves the process away from the program folder, so that the relative location resolves
    // correctly only if the program folder is its base.
    QDir::setCurrent(QDir::rootPath());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRegistry();
        // The running number gives each case a folder of its own: the first becomes "Orvo-20241"
        // and still holds its "-".
        const QString sub = QString::fromUtf8(c.subfolder) + QString::number(++n);
        const QString dir = siblings.path() + QLatin1Char('/') + sub;
        const QString base =
            sibling(QStringLiteral("E"), QString::fromUtf8(c.displayName), sub, QString::fromUtf8(c.file),
                    c.location ? std::optional<QString>(c.location(dir)) : std::nullopt);
        if (c.prepare)
            c.prepare(*this, base);
        // Counted after prepare, so that rows it inserted are not taken for exported ones.
        const int before = count(base);
        // Guards our own database, which the "our own folder" case points the export at.
        const int localBefore = count(local);
        dialogs.clear();
        exportarTots();
        compartir(c.client);
        ASSERT_EQ(dialogs.messages().size(), 1);
        const MessageRequest box = dialogs.lastMessage();
        if (c.appended) {
            const QList<Row> written = rows(base);
            ASSERT_EQ(written.size(), before + 1);
            EXPECT_EQ(written.last()["titular"],
                      c.client == 1 ? QStringLiteral("SENSE CORREU") : QStringLiteral("AMB CORREU"));
            EXPECT_EQ(written.last()["poblacion"], QStringLiteral("BARCELONA"));
        } else {
            // Here base is the sibling's real file even when the registered location was empty or
            // ours, and it must not have received anything either.
            EXPECT_EQ(count(base), before);
        }
        if (!c.box) {
            EXPECT_EQ(box.text, kSaved + QString::fromUtf8(c.file));
        } else {
            // For the missing table the expected start is an empty text, so this checks just the
            // fixed heading; the number is left open.
            EXPECT_TRUE(box.text.startsWith(kFailed + QString::fromUtf8(c.box))) << box.text.toStdString();
            // When a case names nothing this looks for an empty string, which any text contains.
            EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.named ? c.named : ""))) << box.text.toStdString();
            EXPECT_EQ(box.title, QStringLiteral("Vorlu"));
            EXPECT_EQ(box.icon, MsgIcon::None);
        }
        EXPECT_EQ(count(local), localBefore);
    }
    QDir::setCurrent(current);
}

// A sibling another program holds locked, for writing or whole, receives nothing, and the box says so in
// the one language of the box.
TEST_F(CompartirTest, ASiblingLockedByAnotherProgramIsNamedInTheBoxsLanguage)
{
    addClient(1, QStringLiteral("SENSE CORREU"), QStringLiteral("AV"), QVariant());
    // Stays in force until the test ends, so both kinds of lock are met with the same wait.
    const LockWaitFor shortWait(50);
    int n = 0;
    for (const auto kind : {OtherProgramLock::Kind::Write, OtherProgramLock::Kind::Exclusive}) {
        SCOPED_TRACE(kind == OtherProgramLock::Kind::Write ? "write lock" : "exclusive lock");
        freshRegistry();
        // A new folder for each kind of lock, Orvo1 and Orvo2, so that the second starts with an
        // empty table.
        const QString base = sibling(QStringLiteral("E"), QStringLiteral("Orvo"),
                                     QStringLiteral("Orvo%1").arg(++n), QStringLiteral("orvo.mdb"));
        dialogs.clear();
        exportarTots();
        {
            // Taken once the sibling exists and released before count() below, which has to open
            // the same file.
            const OtherProgramLock lock(base, kind);
            compartir(1);
        }
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{kFailed + QStringLiteral("-2147467259, La base de datos '%1' está en uso por otro "
                                                       "programa. Cierre ese programa y vuelva a intentarlo.")
                                            .arg(base)});
        EXPECT_EQ(count(base), 0);
    }
}

// A sibling whose disk is full or whose database takes no writes receives nothing, and the error box
// says which, in its own language.
TEST_F(CompartirTest, ASiblingThatTakesNoWritesIsNamedInTheBox)
{
    struct Case
    {
        const char* what;
        // Chooses how the storage fails; called just before the click.
        std::function<void(FailingStorage&)> fail;
        const char* named;
    };
    const Case cases[] = {
        {"a full disk", [](FailingStorage& s) { s.fullAfter(0); }, "no hay espacio suficiente en el disco"},
        {"a read-only database", [](FailingStorage& s) { s.readOnly(true); }, "es de solo lectura"},
    };
    addClient(1, QStringLiteral("SENSE CORREU"), QStringLiteral("AV"), QVariant());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRegistry();
        const QString base = sibling(QStringLiteral("E"), QStringLiteral("Orvo"),
                                     QStringLiteral("Orvo%1").arg(++n), QStringLiteral("orvo.mdb"));
        const int before = count(base);
        dialogs.clear();
        exportarTots();
        {
            // The failure lasts for the click alone, so that the count afterwards reads a working
            // disk.
            FailingStorage storage;
            c.fail(storage);
            compartir(1);
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        const QString text = dialogs.lastMessage().text;
        // The number is the same for both causes, so the words and the path checked below are what
        // tell the user which one it was and where.
        EXPECT_TRUE(text.startsWith(kFailed + QStringLiteral("-2147467259, "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.named))) << text.toStdString();
        EXPECT_TRUE(text.contains(base)) << text.toStdString();
        EXPECT_EQ(count(base), before);
    }
}

// Two ways out of the dialog other than exporting to all: accepting with one program selected
// writes to that one, and closing the window writes to none.
TEST_F(CompartirTest, AcceptarExportsTheChosenProgramsClosingExportsNothing)
{
    addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QVariant());
    const QString orvo = sibling(QStringLiteral("A"), QStringLiteral("Orvo"), QStringLiteral("Orvo"),
                                 QStringLiteral("orvo.mdb"));
    const QString tundo = sibling(QStringLiteral("B"), QStringLiteral("Tundo"), QStringLiteral("Tundo"),
                                  QStringLiteral("tundo.mdb"));
    dialogs.onModal([](QWidget* window) {
        auto* d = dynamic_cast<frmCompartir*>(window);
        // Row 1 is the second program, Tundo, whose entry has the key B.
        d->ListView1->item(1)->setSelected(true);
        d->cmdAcceptar->click();
        return d->result();
    });
    compartir(7);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSaved + QStringLiteral("tundo.mdb")});
    EXPECT_EQ(count(orvo), 0);
    EXPECT_EQ(count(tundo), 1);

    // Drops the first export's calls, so that the checks below see the second dialog alone.
    dialogs.clear();
    dialogs.onModal([](QWidget* window) {
        window->close();
        return 0;
    });
    compartir(7);
    EXPECT_EQ(modals(), QStringList{QStringLiteral("frmCompartir")});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The same counts as after the first export: closing the dialog added nothing to either
    // sibling.
    EXPECT_EQ(count(orvo), 0);
    EXPECT_EQ(count(tundo), 1);
}

// Inspects the dialog from inside its script, since it exists only while the click is running, and
// leaves it without exporting.
TEST_F(CompartirTest, TheDialogListsEachProgramWithItsProductsIcon)
{
    addClient(7, QStringLiteral("ANNA PUIG"), QStringLiteral("Avinguda"), QVariant());
    sibling(QStringLiteral("1"), QStringLiteral("MirboCat"), QStringLiteral("M"),
            QStringLiteral("mirbo.mdb"));
    sibling(QStringLiteral("2"), QStringLiteral("Orvo"), QStringLiteral("O"), QStringLiteral("orvo.mdb"));
    sibling(QStringLiteral("3"), QStringLiteral("Tundo"), QStringLiteral("T"), QStringLiteral("tundo.mdb"));
    sibling(QStringLiteral("4"), QStringLiteral("VorluCat"), QStringLiteral("V"),
            QStringLiteral("vorlu.mdb"));
    dialogs.onModal([](QWidget* window) {
        auto* d = dynamic_cast<frmCompartir*>(window);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Compartir"));
        EXPECT_EQ(d->size(), QSize(tw(4665), tw(6330)));
        EXPECT_EQ(d->ImgL.size(), 5);
        EXPECT_EQ(d->ListView1->selectionMode(), QAbstractItemView::MultiSelection);
        EXPECT_EQ(d->cmdTots->text(), QStringLiteral("Exportar tots"));
        EXPECT_EQ(d->cmdAcceptar->text(), QStringLiteral("Acceptar"));
        // Image numbers by row, counted from 1, hence the -1 when indexing ImgL: row 1, Orvo, has
        // image 3, which is ImgL.at(2). None of these rows uses image 2.
        const int image[] = {1, 3, 4, 5};
        EXPECT_EQ(d->ListView1->count(), 4);
        // Also bounded by 4, the size of the table above, because a wrong count fails the EXPECT
        // but does not stop the loop.
        for (int i = 0; i < d->ListView1->count() && i < 4; ++i) {
            const QListWidgetItem* item = d->ListView1->item(i);
            EXPECT_EQ(item->data(Qt::UserRole).toString(), QString::number(i + 1));
            // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and the
            // images compared.
            EXPECT_EQ(item->icon().pixmap(16).toImage(), d->ImgL.at(image[i] - 1).pixmap(16).toImage()) << i;
        }
        d->show();
        EXPECT_TRUE(enOrdreLectura(d));
        return 0;
    });
    compartir(7);
    EXPECT_EQ(modals(), QStringList{QStringLiteral("frmCompartir")});
}

} // namespace
} // namespace vorlu::test
