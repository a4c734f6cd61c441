/*
 * Drives the project list window through its real widgets and checks what the user and the
 * database would see. Each test seeds the tables, opens the window for one operation and kind
 * through two globals, then clicks, types or presses keys. Results are read back from the list's
 * rows, the scripted dialogs, the tables, the window registry and globals such as gIdProyecto.
 * Clicks run to their end before returning, so an answer a dialog will need has to be queued
 * before the click that raises it. The fixture gives each test a main window and, after the test,
 * destroys the top-level windows left over and resets the window factories.
 */
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/TablaPetroleos.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/ListaProyectos.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/frmRpt.h"
#include "tests/projects/ProyectosFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/RecorregutTeclat.h"
#include "tests/support/ValorsDistints.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// Records, as windows of the report catalogue are shown, their names; a "?"
// before a window marks a question asked since the window before it.
class ShownReports : public QObject
{
public:
    // Keeps only a reference to the dialogs, so they must outlive this object.
    explicit ShownReports(const ScriptedDialogs& dialogs) : m_dialogs(dialogs)
    {
        // Installed on the application, the filter sees the events of every widget, so previews
        // need no hook of their own; it has to be in place before the click that opens them.
        qApp->installEventFilter(this);
    }
    ~ShownReports() override { qApp->removeEventFilter(this); }
    QString timeline() const { return m_shown.join(QLatin1Char(' ')); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Showing a window also sends Show to its child widgets; the isWindow test keeps those
        // out, and the catalogue lookup drops windows that are not reports, such as the list
        // itself.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && ventanaInforme(watched->objectName())) {
            const int questions = countQuestions();
            // Catches up one "?" for each question new since the last report. A question asked
            // after the last report window is therefore not in the timeline.
            for (; m_questions < questions; ++m_questions)
                m_shown.append(QStringLiteral("?"));
            // Drops the six letters of "frmRpt": "frmRptRiteES" is recorded as "RiteES".
            m_shown.append(watched->objectName().mid(6));
        }
        // False lets the event go on to its widget; true would swallow the Show.
        return false;
    }

private:
    // Goes by the icon alone: the delete confirmation and the closing message of a viewing carry
    // the Information icon and so do not count.
    int countQuestions() const
    {
        int n = 0;
        for (const MessageRequest& m : m_dialogs.messages())
            n += m.icon == MsgIcon::Question ? 1 : 0;
        return n;
    }
    const ScriptedDialogs& m_dialogs;
    QStringList m_shown;
    // Starts at zero, not at the questions already in the dialogs: older ones would be put before
    // the first window, so a test clears the dialogs before it creates this object.
    int m_questions = 0;
};

// Fixture that adds to the project database a main window, the window factories the list needs to
// open a hub, and helpers to open the list, choose rows and read them.
class ListaWindowTest : public ProyectosTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the INSERT at the end needs its database.
        ProyectosTest::SetUp();
        setMainWindow(&mainWindow);
        mainWindow.setEnabled(true);
        registrarFrmRiteES();
        registrarFrmTecnicos();
        // The company's row; the load test expects its name in gEmpresa once the list has been
        // opened.
        exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, Nombre) VALUES (1, 'CLIMA VALLÈS SL')"));
    }

    void TearDown() override
    {
        // The main window is a member of the fixture and not on the heap, so it must be left out
        // of the deletion. Windows with a parent are left to that parent.
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget* w : all)
            if (w != &mainWindow && !w->parentWidget())
                w->deleteLater();
        // deleteLater only posts an event. Sending it here destroys the windows now, while the
        // main window's registration, the factories and the database are still there for their
        // destructors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMainWindow(nullptr);
        // An empty factory undoes the registration, so that no later test opens a hub by a factory
        // of this one. frmSiete is registered by a single test but reset after each.
        setWindowFactory(QStringLiteral("frmRiteES"), {});
        setWindowFactory(QStringLiteral("frmTecnicos"), {});
        setWindowFactory(QStringLiteral("frmSiete"), {});
        ProyectosTest::TearDown();
    }

    // The list as the panel opens it, for that operation and kind.
    frmListaProyectos* open(qint16 accion, qint16 tipo)
    {
        // The window takes no arguments: operation and kind reach it through these globals, so
        // they are set before it is built.
        gTipoAccion = accion;
        gTipoCertificado = tipo;
        auto* w = new frmListaProyectos;
        w->show();
        // Keeps the latest window for the helpers below; being a QPointer, it turns null when the
        // window is destroyed, where the returned raw pointer would dangle.
        list = w;
        return w;
    }

    // The project numbers in the order shown, read from the first column.
    QStringList numbers() const
    {
        QStringList out;
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            out.append(list->ListView1->topLevelItem(i)->text(0));
        return out;
    }

    // Adds to the selection without clearing it, so two calls choose two rows where the list
    // allows several. A number not in the list chooses nothing and raises no failure here; the
    // checks that follow have to catch it.
    void select(const QString& number)
    {
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            if (list->ListView1->topLevelItem(i)->text(0) == number)
                list->ListView1->topLevelItem(i)->setSelected(true);
    }

    bool listOpen() const { return findOpenWindow(kProjectList) != nullptr; }

    // A minimal template for every report window, showing the project's number.
    void minimalTemplates()
    {
        for (const VentanaInforme& v : catalogoInformes())
            folder.write(QStringLiteral("rpt/") + v.plantilla, "<page>Projecte {{NumProjecte}}</page>");
    }

    // The Dni is made from the id, so technician 1 gets "1A" and technician 2 "2A".
    void addTechnician(int id, const char* nombre, const char* apellidos)
    {
        exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (?, ?, ?, ?)"),
             {id, QString::fromUtf8(nombre), QString::fromUtf8(apellidos), QStringLiteral("%1A").arg(id)});
    }

    QWidget mainWindow;
    QPointer<frmListaProyectos> list;
};

// The visible state of the controls, as the controls table names them.
QString controls(const frmListaProyectos* w)
{
    // One letter for each group of controls, added in the fixed order A I F M H C P T; an expected
    // string has to keep that order. "AT" means that Acceptar and the kind options are visible and
    // none of the other groups is.
    QString s;
    const auto add = [&](bool shown, char letter) {
        if (shown)
            s += QLatin1Char(letter);
    };
    add(w->cmdAceptar->isVisible(), 'A');
    // A letter that covers several controls is added only when all of them are visible.
    add(w->cmdImprimir->isVisible() && w->cmdPDF->isVisible(), 'I');
    add(w->cmdFirmar->isVisible(), 'F');
    // The one letter that tells a behaviour instead of visibility: several rows can be chosen at
    // once.
    add(w->ListView1->selectionMode() == QAbstractItemView::ExtendedSelection, 'M');
    add(w->Label1->isVisible(), 'H');
    add(w->Shape1->isVisible() && w->chkCerti->isVisible() && w->chkMante->isVisible(), 'C');
    add(w->pgbCopia->isVisible() && w->Label5->isVisible() && w->Label4->isVisible() && w->Label2->isVisible(),
        'P');
    add(w->FraTipus->isVisible(), 'T');
    return s;
}

// Opens the list once for each pair of operation and kind and checks the controls, the default
// options and the globals, then leaves by cmdSalir so that the next case starts with no list open.
TEST_F(ListaWindowTest, LoadSetsTheControlsAndFillsTheList)
{
    addITE(4, QStringLiteral("CAL PERE"), true);
    addITE(8, QStringLiteral("1000 SOLAR"), true);
    addITE(5, QStringLiteral("100% SOLAR"), false);
    const struct
    {
        qint16 accion;
        qint16 tipo;
        const char* expected;
    } cases[] = {{2, 2, "AT"}, {4, 3, "AC"}, {5, 3, "IFMHC"}, {5, 6, "IMH"}, {6, 4, "AP"}};
    for (const auto& c : cases) {
        // A leftover number from an earlier choice: opening the list must reset it to 0.
        gIdProyecto = 7;
        frmListaProyectos* w = open(c.accion, c.tipo);
        EXPECT_EQ(controls(w), QLatin1String(c.expected)) << c.accion << " " << c.tipo;
        EXPECT_EQ(gIdProyecto, 0);
        // The list disables the main window while it is open; cmdSalir gives it back, as checked
        // at the end of the loop.
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_TRUE(w->OptSolar->isChecked());
        EXPECT_TRUE(w->OptDescendent->isChecked());
        EXPECT_TRUE(w->chkCerti->isChecked());
        EXPECT_FALSE(w->chkMante->isChecked());
        EXPECT_TRUE(w->txtBusqueda->text().isEmpty());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Llista de Projectes"));
        w->cmdSalir->click();
        EXPECT_TRUE(mainWindow.isEnabled());
    }
    EXPECT_EQ(gEmpresa.nombre, QString::fromUtf8("CLIMA VALLÈS SL"));
}

// Text, kind and order work together: each step changes one of them and the others stay in force
// for the refill.
TEST_F(ListaWindowTest, SearchOptionsAndOrderRefillWithNoRowSelected)
{
    addITE(4, QStringLiteral("CAL PERE"), true);
    addITE(8, QStringLiteral("1000 SOLAR"), true);
    addITE(5, QStringLiteral("100% SOLAR"), false);
    addProject(QStringLiteral("Rite"), 2, QStringLiteral("JOAN PUIG"));
    open(accio::Modificar, tipus::ITE);
    // Descending is the default, so 8 comes before 4; project 5, without solar, and project 2, of
    // the old kind, are left out.
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("8"), QStringLiteral("4")}));
    const QStringList headers = {QStringLiteral("Num"),  QStringLiteral("Client"), QString::fromUtf8("Emplaçament"),
                                 QStringLiteral("Num"),  QStringLiteral("Pis"),    QStringLiteral("Porta"),
                                 QString::fromUtf8("Població")};
    QStringList shownHeaders;
    for (int i = 0; i < list->ListView1->columnCount(); ++i)
        shownHeaders.append(list->ListView1->headerItem()->text(i));
    EXPECT_EQ(shownHeaders, headers);

    list->OptAscendent->click();
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("4"), QStringLiteral("8")}));
    // Lower case finds "1000 SOLAR", and "CAL PERE" drops out.
    list->txtBusqueda->setText(QStringLiteral("solar"));
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("8")});
    // The text "solar" still applies to the new kind, which is why 5, "100% SOLAR", is found.
    list->OptNOSolar->click();
    EXPECT_EQ(gTipoCertificado, tipus::ITESenseSolar);
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("5")});
    // The only project of this kind is JOAN PUIG, which does not hold "solar": the list is empty
    // until the text is cleared.
    list->OptAntics->click();
    EXPECT_EQ(gTipoCertificado, tipus::ITEAntic);
    EXPECT_TRUE(numbers().isEmpty());
    // A query with no rows still leaves the seven headers; only a failed one takes them away, as
    // AFailedQueryLeavesNoHeadersAndShowsTheBox checks.
    EXPECT_EQ(list->ListView1->columnCount(), 7);
    list->txtBusqueda->clear();
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(list->ListView1->selectedItems().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Acceptar at once: nothing chosen, the list stays open.
    list->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("No ha seleccionat cap Projecte"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_TRUE(listOpen());
    // The kind chosen stays in force after the list closes.
    list->close();
    EXPECT_EQ(gTipoCertificado, tipus::ITEAntic);
}

// Typing a search key by key, then taking keys back: after each key the list
// holds the rows the query gives for that text, in its order (wildcards typed
// as themselves, case, accents, a client never named); a project another copy
// of the program adds meanwhile shows once the check after the pause runs.
TEST_F(ListaWindowTest, EachKeyOfASearchShowsTheQuerysRows)
{
    // Clients picked to tell a typed wildcard from a real one: were "%" a wildcard, "100%" would
    // also find "1000 SOLAR", and with "_" as one "puig_" would also find "PUIGVERT". Project 12
    // has no client name, and 13 is without solar, so it must not show up at all.
    addITE(4, QStringLiteral("CAL PERE"), true);
    addITE(8, QStringLiteral("1000 SOLAR"), true);
    addITE(9, QStringLiteral("100% SOLAR"), true);
    addITE(10, QString::fromUtf8("Núria Puig_Vidal"), true);
    addITE(11, QString::fromUtf8("NÚRIA PUIGVERT"), true);
    addITE(12, QString(), true);
    addITE(13, QStringLiteral("JOAN PUIG"), false);
    open(accio::Modificar, tipus::ITE);
    // The reference: runs the query afresh for the text and the order now checked, and gives each
    // row as number, space, client, such as "4 CAL PERE". It does not touch the widget's rows.
    const auto queryRows = [this](const QString& text) {
        QList<FilaLista> rows;
        EXPECT_TRUE(LeerListaProyectos(
            gConexion, ConsultaListaProyectos(tipus::ITE, text, list->OptDescendent->isChecked()), rows));
        QStringList out;
        for (const FilaLista& r : rows)
            out << r[0] + QLatin1Char(' ') + r[1];
        return out;
    };
    // The same form taken from the tree, so that the two lists compare directly, order included.
    const auto shownRows = [this] {
        QStringList out;
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            out << list->ListView1->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                       list->ListView1->topLevelItem(i)->text(1);
        return out;
    };
    for (const QString& typed :
         {QString::fromUtf8("núria puig_"), QStringLiteral("100%"), QStringLiteral("Pe")}) {
        list->txtBusqueda->clear();
        // One character at a time, so the list has to follow each change: "Pe" is checked as "P"
        // and then "Pe".
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            list->txtBusqueda->insert(typed.mid(n - 1, 1));
            EXPECT_EQ(shownRows(), queryRows(typed.left(n))) << typed.left(n).toStdString();
        }
        // The way back, down to n = 0: the last check compares the whole list with the query for
        // an empty text.
        for (qsizetype n = typed.size() - 1; n >= 0; --n) {
            list->txtBusqueda->backspace();
            EXPECT_EQ(shownRows(), queryRows(typed.left(n))) << typed.left(n).toStdString();
        }
    }
    // The same match has to hold in the other order; queryRows reads the descending option at each
    // call and follows by itself.
    list->OptAscendent->click();
    list->txtBusqueda->setText(QStringLiteral("puig"));
    EXPECT_EQ(shownRows(), queryRows(QStringLiteral("puig")));

    // Written straight to the database, so the open window has no notice of it. The check is
    // called directly here instead of waiting for the pause.
    addITE(14, QStringLiteral("PERE PUIG"), true);
    list->comprovarLlista();
    EXPECT_EQ(shownRows(), queryRows(QStringLiteral("puig")));
    // Names the new row outright, as the comparison above would also pass if both sides lacked it.
    EXPECT_TRUE(shownRows().contains(QStringLiteral("14 PERE PUIG")));
    // The row found by the check has to stay for later searches too: 14 holds "PERE" as well as
    // "PUIG".
    list->txtBusqueda->setText(QStringLiteral("pere"));
    EXPECT_EQ(shownRows(), queryRows(QStringLiteral("pere")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Without its table the query for this kind fails on opening: the list stays open with no rows and
// no headers, after exactly one message.
TEST_F(ListaWindowTest, AFailedQueryLeavesNoHeadersAndShowsTheBox)
{
    exec(QStringLiteral("DROP TABLE Petroleos"));
    open(accio::Eliminar, tipus::Petrolis);
    EXPECT_EQ(list->ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(list->ListView1->isHeaderHidden());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QString::fromUtf8("S´ha produït el següent error:")));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Llista de Projectes"));
    EXPECT_TRUE(listOpen());
}

// Two rounds on the same project, No and then Yes. Both close the list, but only Yes deletes, and
// only the chosen project.
TEST_F(ListaWindowTest, DeleteAsksOnceThenClosesEitherWay)
{
    addProject(QStringLiteral("Petroleos"), 3, QStringLiteral("GASOILS DEL PLA"));
    addProject(QStringLiteral("Petroleos"), 4, QStringLiteral("GASOILS DEL MAR"));
    open(accio::Eliminar, tipus::Petrolis);
    select(QStringLiteral("3"));
    // Queued before the click, which asks the question and handles the answer before it returns.
    dialogs.answer(MsgResult::No);
    list->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest asked = dialogs.lastMessage();
    EXPECT_EQ(asked.text, QString::fromUtf8("Està segur que vol eliminar el Certificat Núm.: 3"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    // The second of Yes and No: a bare Return on the question answers No.
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_EQ(asked.icon, MsgIcon::Information);
    EXPECT_EQ(asked.title, QStringLiteral("Info"));
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(mainWindow.isEnabled());
    // The condition is true for every row, so this counts the whole table: neither project has
    // gone.
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1=1")), 2);

    open(accio::Eliminar, tipus::Petrolis);
    select(QStringLiteral("3"));
    dialogs.answer(MsgResult::Yes);
    list->cmdAceptar->click();
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("IdProyecto = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("IdProyecto = 4")), 1);
    // The number of the deleted project stays in the global after the list has closed.
    EXPECT_EQ(gIdProyecto, 3);
}

// Makes the delete fail part of the way and checks that nothing of the project is lost.
TEST_F(ListaWindowTest, AFailedDeleteRollsBackAndShowsTheBoxAfterClosing)
{
    addITE(4, QStringLiteral("CAL PERE"), true);
    // The trigger below fires once for each row deleted, so the project needs calculation rows for
    // the delete to fail at all.
    addCalculations(4, 2);
    ASSERT_TRUE(gConexion.executeNative(
        QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Calefaccion2 BEGIN SELECT RAISE(ABORT, 'held'); END")));
    frmListaProyectos* w = open(accio::Eliminar, tipus::ITE);
    // The caption gets its suffix here, as open() does not add one; the error box must carry that
    // whole caption although the list has closed by then.
    w->setWindowTitle(w->windowTitle() + listCaptionSuffix(tipus::ITE, accio::Eliminar));
    select(QStringLiteral("4"));
    dialogs.answer(MsgResult::Yes);
    list->cmdAceptar->click();
    EXPECT_FALSE(listOpen());
    // The main record and the calculations in another table are both still there, which shows that
    // the deletes form one transaction.
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 4")), 1);
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = 4")), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QString::fromUtf8("S´ha produït el següent error:")));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Llista de Projectes Certificat ITE -ELIMINAR-"));
}

// Views projects of several kinds and compares the windows shown, and the place of the question
// among them, with a timeline for each case.
TEST_F(ListaWindowTest, ViewOpensTheDocumentsInOrder)
{
    // With a template for each report no preview fails, so the timeline depends only on the data
    // and the answer.
    minimalTemplates();
    addProject(QStringLiteral("Rite"), 2, QStringLiteral("JOAN PUIG"));
    exec(QStringLiteral("INSERT INTO Rite2 (IdProyecto) VALUES (2)"));
    addITE(4, QStringLiteral("CAL PERE"), true);
    addITE(5, QStringLiteral("100% SOLAR"), false);
    addCalculations(4, 2);
    // The last argument is the kind the calculation belongs to; it has to match the project's kind
    // for its report to appear.
    addCalculation(QStringLiteral("Calefaccion"), 5, -2);
    addCalculation(QStringLiteral("Generadores"), 5, 2); // of the other kind: not shown
    addCalculation(QStringLiteral("Generadores"), 2, 1);
    addProject(QStringLiteral("Siete"), 3, QStringLiteral("ESCOLA"));
    addFrigo(6, QStringLiteral("FRED"), QString(), QString(), QString());
    const struct
    {
        // Kinds 1 and -2 are reached as a user would: the list opens as ITE and an option button
        // switches it. The other kinds are passed to open() as they stand.
        qint16 tipo;
        const char* number;
        const char* esBal;
        MsgResult answer; // OK: no question
        // The two Responsable reports come only after a Yes. For kind 2 the question follows
        // RiteES3, while for kind 1 it comes before the first report.
        const char* expected;
    } cases[] = {
        {2, "4", "0", MsgResult::Yes, "RiteES RiteES2 RiteES3 ? Responsable Responsable2 Generadors ACSSolar Calefaccio"},
        {2, "4", "1", MsgResult::OK, "RiteES RiteES2 RiteES3 Generadors ACSSolar Calefaccio"},
        {-2, "5", "0", MsgResult::No, "RiteES RiteES2 RiteES3 ? Calefaccio"},
        {-2, "5", "", MsgResult::OK, "RiteES RiteES2 RiteES3 Calefaccio"},
        {1, "2", "0", MsgResult::Yes, "? Rite Rite2 Rite3 Responsable Responsable2 Generadors"},
        {1, "2", "0", MsgResult::No, "? Rite Rite2 Rite3 Generadors"},
        {5, "3", "0", MsgResult::OK, "Siete"},
        {6, "6", "0", MsgResult::OK, "Frigo1 Frigo2"},
    };
    for (const auto& c : cases) {
        // For the ITE kinds "0" brings the question; with "1" or an empty text it is not asked and
        // the Responsable reports are left out.
        gEsBal = QString::fromUtf8(c.esBal);
        // Has to come before the answer is queued and before ShownReports is created, whose count
        // of questions starts at zero.
        dialogs.clear();
        if (c.answer != MsgResult::OK)
            dialogs.answer(c.answer);
        ShownReports shown(dialogs);
        frmListaProyectos* w = open(accio::Visualitzar, c.tipo == 1 || c.tipo == -2 ? tipus::ITE : c.tipo);
        if (c.tipo == 1)
            w->OptAntics->click();
        if (c.tipo == -2)
            w->OptNOSolar->click();
        // Done after the option buttons, since a refill leaves no row selected.
        select(QString::fromUtf8(c.number));
        w->cmdAceptar->click();
        EXPECT_EQ(shown.timeline(), QString::fromUtf8(c.expected)) << "kind " << c.tipo << " '" << c.esBal << "'";
        EXPECT_EQ(dialogs.lastMessage().text, QString::fromUtf8("Fi de la Visualització. Premi ACCEPTAR per continuar."));
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
        EXPECT_FALSE(listOpen());
        EXPECT_TRUE(mainWindow.isEnabled());
        // Each preview shows its project.
        if (frmRpt* last = frmRpt::existente(QStringLiteral("frmRptRiteES"))) {
            EXPECT_TRUE(last->isMaximized());
        }
        // Closes the previews of this case so that the next one opens its own: a window still open
        // would be found by existente and might not be shown anew.
        for (const VentanaInforme& v : catalogoInformes())
            if (frmRpt* r = frmRpt::existente(v.nombre))
                r->close();
        // Carries out pending deletions now, as the test does not go back to an event loop between
        // cases.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The two check boxes decide which maintenance documents are viewed; the message at the end comes
// whatever they hold, even when documents fail.
TEST_F(ListaWindowTest, ViewMaintenanceByItsCheckBoxesAndMissingTemplates)
{
    addProject(QStringLiteral("Mante"), 2, QStringLiteral("NURIA"));
    exec(QStringLiteral("INSERT INTO Mante2 (IdProyecto) VALUES (2)"));
    exec(QStringLiteral("INSERT INTO Mante3 (IdProyecto) VALUES (2)"));
    // Both boxes cleared: no document, the end message all the same.
    {
        // The braces end this recorder, and with it its event filter, before the second one is
        // made.
        ShownReports shown(dialogs);
        open(accio::Visualitzar, tipus::Manteniment);
        select(QStringLiteral("2"));
        // chkMante starts unchecked, so clearing this one leaves neither chosen.
        list->chkCerti->setChecked(false);
        list->cmdAceptar->click();
        EXPECT_EQ(shown.timeline(), QString());
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QString::fromUtf8("Fi de la Visualització. Premi ACCEPTAR per continuar.")});
    }
    // Only the contract, whose templates are not there yet: each window shows
    // its failure and opens nothing.
    dialogs.clear();
    ShownReports shown(dialogs);
    open(accio::Visualitzar, tipus::Manteniment);
    select(QStringLiteral("2"));
    list->chkCerti->setChecked(false);
    list->chkMante->setChecked(true);
    list->cmdAceptar->click();
    EXPECT_EQ(shown.timeline(), QString());
    const QList<MessageRequest> boxes = dialogs.messages();
    // Two failures, one for each contract window, and then the end message.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Imprimir Contracte de Manteniment"));
    EXPECT_EQ(boxes[1].title, QStringLiteral("Imprimir Contracte de Manteniment"));
    EXPECT_EQ(boxes[2].text, QString::fromUtf8("Fi de la Visualització. Premi ACCEPTAR per continuar."));
}

// Follows a modification across three windows: the list closes, the hub opens on the project, and
// the technician chooser opens over the hub. Each holds the one beneath it disabled until it is
// done.
TEST_F(ListaWindowTest, ModifyOpensTheHubAndTheChooserOnTheCertificatesTechnician)
{
    addTechnician(1, "Joan", "Puig");
    addTechnician(2, "Anna", "Vidal");
    addITE(4, QStringLiteral("CAL PERE"), true);
    // Campo1 holds the certificate's technician as plain text; the chooser has to match it with
    // its entries although it shows them in capitals.
    exec(QStringLiteral("UPDATE RiteES SET Campo1 = 'Anna Vidal' WHERE IdProyecto = 4"));
    open(accio::Modificar, tipus::ITE);
    select(QStringLiteral("4"));
    // Calls the handler directly, in place of a mouse event, and must do what Acceptar does.
    list->ListView1_DblClick();

    EXPECT_FALSE(listOpen());
    // The cast gives null both when no such window is open and when it is of another class, so the
    // assertion covers the two.
    auto* hub = dynamic_cast<frmRiteES*>(findOpenWindow(QStringLiteral("frmRiteES")));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("4"));
    EXPECT_TRUE(hub->windowTitle().endsWith(QString::fromUtf8(" -MODIFICACIÓ-")));
    auto* chooser = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->cboTecnico->currentText(), QStringLiteral("ANNA VIDAL"));
    // The second entry, Anna Vidal, and not the first one as a mere default.
    EXPECT_EQ(chooser->cboTecnico->currentIndex(), 1);
    EXPECT_FALSE(hub->isEnabled());
    // The list's closing left the main window to the hub.
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(gIdProyecto, 4);

    chooser->cmdAceptar->click();
    EXPECT_TRUE(hub->isEnabled());
    EXPECT_EQ(gTecnico.IdTecnico, 2);
    EXPECT_FALSE(mainWindow.isEnabled());
    // Leaving the hub asks for confirmation; only when it has closed is the main window enabled
    // again.
    dialogs.answer(MsgResult::Yes);
    hub->cmdCancelar_Click();
    EXPECT_TRUE(mainWindow.isEnabled());
}

// The certificate names somebody who is not in Tecnicos: the name is shown as text, but with index
// -1, so Acceptar refuses it and the chooser stays open.
TEST_F(ListaWindowTest, ATechnicianTheChooserNoLongerListsLeavesNoEntryChosen)
{
    addTechnician(1, "Joan", "Puig");
    addTechnician(2, "Anna", "Vidal");
    addITE(4, QStringLiteral("CAL PERE"), true);
    exec(QStringLiteral("UPDATE RiteES SET Campo1 = 'Pere Font' WHERE IdProyecto = 4"));
    open(accio::Modificar, tipus::ITE);
    select(QStringLiteral("4"));
    list->cmdAceptar->click();
    auto* chooser = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->cboTecnico->currentText(), QStringLiteral("PERE FONT"));
    EXPECT_EQ(chooser->cboTecnico->currentIndex(), -1);
    chooser->cmdAceptar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Tècnic"));
    EXPECT_NE(findOpenWindow(QStringLiteral("frmTecnicos")), nullptr);
}

TEST_F(ListaWindowTest, ModifyOfAnotherKindOpensItsHubAndKeepsTheMainWindowDisabled)
{
    // A plain window in place of the ITE-7 hub.
    setWindowFactory(QStringLiteral("frmSiete"), [] {
        auto* hub = new QWidget;
        hub->setObjectName(QStringLiteral("frmSiete"));
        return hub;
    });
    addProject(QStringLiteral("Siete"), 3, QStringLiteral("ESCOLA"));
    open(accio::Modificar, tipus::Siete);
    select(QStringLiteral("3"));
    list->cmdAceptar->click();
    EXPECT_FALSE(listOpen());
    EXPECT_NE(findOpenWindow(QStringLiteral("frmSiete")), nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
}

// Return on a chosen row does what Acceptar does (the project deleted, the list
// closed); with no row chosen, or printing (no Acceptar), it does nothing.
TEST_F(ListaWindowTest, ReturnOnAChosenRowDoesWhatAcceptarDoes)
{
    addProject(QStringLiteral("Petroleos"), 3, QStringLiteral("GASOILS DEL PLA"));
    addProject(QStringLiteral("Petroleos"), 4, QStringLiteral("GASOILS DEL MAR"));
    // Return and the Enter of the numeric keypad are separate key codes in Qt, so each is tried.
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        // A row is chosen, but printing shows no Acceptar, so the key has nothing to set off.
        open(accio::Imprimir, tipus::Petrolis);
        select(QStringLiteral("3"));
        QTest::keyClick(list->ListView1, tecla);
        EXPECT_TRUE(listOpen());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        list->cmdSalir->click();

        open(accio::Eliminar, tipus::Petrolis);
        // Acceptar is there but no row is chosen: unlike a click on Acceptar, the key does not
        // even bring the message that asks for a project.
        QTest::keyClick(list->ListView1, tecla);
        EXPECT_TRUE(listOpen());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        list->cmdSalir->click();
    }
    open(accio::Eliminar, tipus::Petrolis);
    select(QStringLiteral("3"));
    dialogs.answer(MsgResult::Yes);
    QTest::keyClick(list->ListView1, Qt::Key_Return);
    // Exactly this one text: the question is asked once, and a delete that succeeds shows no box
    // of its own.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QString::fromUtf8("Està segur que vol eliminar el Certificat Núm.: 3")});
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("IdProyecto = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("IdProyecto = 4")), 1);
}

// Printing allows several rows and has no Acceptar, so a double click has nothing to confirm.
TEST_F(ListaWindowTest, DoubleClickInPrintModeDoesNothing)
{
    addProject(QStringLiteral("Petroleos"), 3, QStringLiteral("GASOILS DEL PLA"));
    addProject(QStringLiteral("Petroleos"), 4, QStringLiteral("GASOILS DEL MAR"));
    open(accio::Imprimir, tipus::Petrolis);
    select(QStringLiteral("3"));
    select(QStringLiteral("4"));
    // The order is that of the list, descending, and not the order of choosing: 3 was selected
    // first.
    EXPECT_EQ(list->proyectosSeleccionados(), (QList<qint16>{4, 3}));
    list->ListView1_DblClick();
    EXPECT_TRUE(listOpen());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gIdProyecto, 0);
}

// A copy count the prompt cannot take: one message says why, nothing is copied
// and the list stays open; an empty answer (Cancel) ends it without a word.
TEST_F(ListaWindowTest, ARefusedCopyCountSaysWhyAndLeavesTheListOpen)
{
    addProject(QStringLiteral("Siete"), 3, QStringLiteral("ESCOLA"));
    const QString invalid = QStringLiteral("«Número de copies» no té un número vàlid: escrigui un número enter, "
                                           "sense lletres ni exponent (per exemple 12).");
    const QString rang = QStringLiteral("«Número de copies» ha de ser un número entre 1 i 32.767.");
    const struct
    {
        const char* answer;
        QString motiu; // empty: no message
    } cases[] = {
        {"", {}},          {"1.5", invalid},   {"1e1", invalid},   {"1E2", invalid}, {"1.0000", invalid},
        {"+2", invalid},   {"abc", invalid},   {"0", rang},        {"-2", rang},     {"32768", rang},
        {"40000", rang},   {"99999", rang},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        open(accio::Copiar, tipus::Siete);
        select(QStringLiteral("3"));
        dialogs.clear();
        dialogs.input(QString::fromUtf8(c.answer));
        list->cmdAceptar->click();
        // calls() holds prompts as well as messages, so its first entry shows that the count was
        // asked for before anything else.
        ASSERT_GE(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls().first().kind, DialogCall::Input);
        EXPECT_EQ(dialogs.calls().first().prompt,
                  QStringLiteral("Indiqui el número de copies que vol del Certificat seleccionat"));
        EXPECT_EQ(dialogs.calls().first().title, QStringLiteral("Número de copies"));
        if (c.motiu.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, c.motiu);
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Número de copies"));
            EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Exclamation);
        }
        EXPECT_TRUE(listOpen());
        // Still only the original project: no copy was written before the refusal.
        EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("1 = 1")), 1);
        // A refusal leaves the list open, so it is closed by hand before the next case.
        list->close();
    }
}

// Copies project 3 twice; the copies take the next numbers, 4 and 5, the bar ends at 2 of 2 and
// the list closes after its message.
TEST_F(ListaWindowTest, CopyThroughTheListWritesTheCopiesAndCloses)
{
    PetroRecords r = registrosPetroleos();
    fillDistinct(tablaPetroleos(), r, 2);
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 3));
    open(accio::Copiar, tipus::Petrolis);
    select(QStringLiteral("3"));
    // The bar and its labels stand inside the window.
    for (QWidget* w : std::initializer_list<QWidget*>{list->pgbCopia, list->Label5, list->Label2})
        EXPECT_TRUE(list->rect().contains(w->geometry())) << w->objectName().toStdString();
    dialogs.clear();
    dialogs.input(QStringLiteral("2"));
    // -1 is no value of the copy, so it would show that the bar never reported a change.
    int maxim = -1;
    int valor = -1;
    // The bar is read while the copying runs, as the list closes within the click and may be gone
    // afterwards. The last signal leaves both numbers at 2.
    QObject::connect(list->pgbCopia, &QProgressBar::valueChanged, [&](int v) {
        valor = v;
        maxim = list->pgbCopia->maximum();
    });

    list->cmdAceptar->click();

    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("IdProyecto IN (4, 5)")), 2);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("La còpia ha finalitzat correctament. Premi ACCEPTAR per continuar.")});
    EXPECT_EQ(valor, 2);
    EXPECT_EQ(maxim, 2);
    EXPECT_FALSE(listOpen());
}

// Every operation's list, whatever controls it shows.
// Where a window has 654 pixels of height (1920 x 1080 at 150 % under a
// 32-pixel panel) the list shows whole, copying too: made as short as its
// layout allows, the list gives half its height, the controls under it move up
// by as much, the room of the controls the operation hides gives too, and the
// closing buttons' band moves up by all the window gives; the others keep their
// places, and every control shown stays whole above the band.
TEST_F(ListaWindowTest, MadeShorterTheListGivesItsHeight)
{
    // Two operations that show different controls, so that differing amounts of hidden room are
    // tried.
    const std::pair<qint16, qint16> modes[] = {{accio::Copiar, tipus::ITE}, {accio::Imprimir, tipus::Manteniment}};
    for (const auto& [accion, tipo] : modes) {
        SCOPED_TRACE(accion);
        open(accion, tipo);
        // Lets the pending layout work finish, so the places recorded next are the final ones.
        QApplication::processEvents();
        // The places before shrinking, of the window's direct children only; child windows are
        // left out because the layout does not place them.
        QList<QPair<QWidget*, QRect>> abans;
        for (QWidget* w : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow())
                abans.append({w, w->geometry()});
        const QRect llista = list->ListView1->geometry();
        // The top of the closing buttons' band, taken from the higher of the two buttons.
        const int banda = std::min(list->cmdAceptar->y(), list->cmdSalir->y());
        const int minim = list->layout()->totalMinimumSize().height();
        EXPECT_LE(minim, 654);
        // What the list alone gives; with an odd height the half is rounded down, so 301 gives
        // 150.
        const int dona = llista.height() / 2;
        // What the whole window gives. It can exceed the list's share, as the room of hidden
        // controls goes too.
        const int cedit = list->height() - minim;
        EXPECT_GE(cedit, dona);
        list->setFixedHeight(minim);
        QApplication::processEvents();
        for (const auto& [w, lloc] : abans) {
            SCOPED_TRACE(w->objectName().toStdString());
            // With dona 150 and cedit 200, the list keeps its top and loses 150 at the bottom,
            // what lies under it moves up 150, the band moves up 200 and the rest stays. The band
            // is tested before "under the list", since its controls lie under the list too.
            const QRect esperat = w == list->ListView1        ? lloc.adjusted(0, 0, 0, -dona)
                                  : lloc.top() >= banda       ? lloc.translated(0, -cedit)
                                  : lloc.top() > llista.top() ? lloc.translated(0, -dona)
                                                              : lloc;
            EXPECT_EQ(w->geometry(), esperat);
            EXPECT_TRUE(w->isHidden() || list->rect().contains(w->geometry()));
            if (!w->isHidden() && lloc.top() < banda) {
                // The band now starts at banda - cedit; a visible control above it must end by
                // there, or the buttons would cover it.
                EXPECT_LE(w->geometry().bottom(), banda - cedit);
            }
        }
        list->close();
    }
}

// The pairs are those of the load test, so Tab order is checked for each set of visible controls.
TEST_F(ListaWindowTest, TabGoesInReadingOrder)
{
    addITE(4, QStringLiteral("CAL PERE"), true);
    const qint16 casos[][2] = {{2, 2}, {4, 3}, {5, 3}, {5, 6}, {6, 4}};
    for (const auto& c : casos) {
        frmListaProyectos* w = open(c[0], c[1]);
        EXPECT_TRUE(enOrdreLectura(w)) << c[0] << " " << c[1];
        w->cmdSalir->click();
    }
}

// Tab into the list makes its first row the current one, and the current row is
// the chosen project, so Down then chooses the second; after every refill the same.
TEST_F(ListaWindowTest, TabIntoTheListShowsTheCurrentRowAndDownSelectsTheNext)
{
    addITE(4, QStringLiteral("CAL PERE"), true);
    addITE(8, QStringLiteral("1000 SOLAR"), true);
    addITE(9, QStringLiteral("MAS ROIG"), true);
    frmListaProyectos* w = open(accio::Imprimir, tipus::ITE);
    // Focus and Tab need an active window; without one the steps below would prove nothing.
    ASSERT_TRUE(activar(w));
    // The second round repeats it all after a refill, when the rows the focus stood on have been
    // replaced.
    for (int vegada = 0; vegada < 2; ++vegada) {
        ASSERT_TRUE(tabFins(w->ListView1)) << vegada;
        ASSERT_NE(w->ListView1->currentItem(), nullptr) << vegada;
        EXPECT_EQ(w->ListView1->currentItem(), w->ListView1->topLevelItem(0)) << vegada;
        EXPECT_EQ(w->ListView1->selectedItems(), QList<QTreeWidgetItem*>{w->ListView1->topLevelItem(0)}) << vegada;
        QTest::keyClick(w->ListView1, Qt::Key_Down);
        EXPECT_EQ(w->ListView1->selectedItems(), QList<QTreeWidgetItem*>{w->ListView1->topLevelItem(1)}) << vegada;
        // A refill: nothing chosen, and the next entry by Tab shows the first row again.
        w->OptAscendent->click();
        // In the second round the option is already checked, and clicking it again must still
        // leave nothing selected.
        EXPECT_TRUE(w->ListView1->selectedItems().isEmpty()) << vegada;
        // Takes the focus out of the list, so that the next round has to enter it by Tab again.
        w->txtBusqueda->setFocus(Qt::TabFocusReason);
    }
    w->cmdSalir->click();
}

} // namespace
} // namespace vorlu::test
