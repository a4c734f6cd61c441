#include "core/mVariables.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/CadenaFocus.h"
#include "widgets/hub/HubCertificado.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlu::test {
namespace {

// A hub that may refuse to close.
class TestHub : public QWidget
{
public:
    bool refuse = false;

protected:
    // An ignored close event makes QWidget::close() fail and leaves the widget visible, which is
    // how this hub refuses.
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

// A hub through the hubs' interface, found by its object name as the program
// finds the hub of gTipoCertificado; its closing may refuse, as the refrigeration
// hub's question answered No does.
class InterfaceHub : public QWidget, public HubCertificado
{
public:
    // The object name is the key of the search, so it has to match the name that belongs to the
    // certificate type under test.
    explicit InterfaceHub(const QString& name) { setObjectName(name); }
    void setHubEnabled(bool enabled) override
    {
        calls << (enabled ? "enable" : "disable");
        setEnabled(enabled);
    }
    // Records the request before deciding. A refusal returns false and leaves the hub open.
    bool closeHub() override
    {
        calls << "close";
        if (refuse) {
            // A hub that stays open keeps the main window disabled, so the refusal restores that
            // state itself.
            setMainWindowEnabled(false);
            return false;
        }
        return close();
    }
    bool refuse = false;
    // Calls in the order received; the order is part of what is checked.
    QStringList calls;
};

class FrmTecnicosTest : public MasterdataTest
{
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        hubWidget.show();
    }
    // Numbers 1 and 3 leave a gap, so list index 1 and technician 3 differ and a mix-up of index
    // and number shows. Joan's surname is the single blank that a save stores for an empty one.
    void addTechnicians()
    {
        exec(QStringLiteral(
            "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', ' ', '1A')"));
        exec(QStringLiteral(
            "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (3, 'Anna', 'Puig', '3C')"));
    }
    // A loaded chooser acting on the test hub.
    frmTecnicos* chooser()
    {
        // The function supplies the hub in place of the search by certificate type. The chooser
        // discards itself on closing; a test that leaves it open has to delete it.
        auto* w = new frmTecnicos([this] { return static_cast<QWidget*>(&hubWidget); });
        w->Form_Load();
        w->show();
        return w;
    }
    QStringList entries(frmTecnicos* w)
    {
        QStringList t;
        for (int i = 0; i < w->cboTecnico->count(); ++i)
            t << w->cboTecnico->itemText(i);
        return t;
    }
    TestHub hubWidget;
};

TEST_F(FrmTecnicosTest, ListsInNumberOrderAndAcceptarLoadsTheChosenOne)
{
    addTechnicians();
    QPointer<frmTecnicos> w = chooser();
    // Name, a joining blank and the surname, in capitals. With a blank surname that leaves two
    // blanks after JOAN.
    EXPECT_EQ(entries(w), QStringList({"JOAN  ", "ANNA PUIG"}));
    EXPECT_EQ(w->cboTecnico->currentIndex(), 0);
    EXPECT_FALSE(hubWidget.isEnabled());
    EXPECT_EQ(gTecnico.IdTecnico, 0); // no preselection: left alone
    w->cboTecnico->setCurrentIndex(1);
    w->cmdAceptar->click();
    EXPECT_EQ(gTecnico.IdTecnico, 3);
    EXPECT_EQ(gTecnico.dni, "3C");
    EXPECT_TRUE(hubWidget.isEnabled());
    // The closed chooser is destroyed by a deferred event, which has to be delivered before the
    // pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()); // closed and discarded
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(FrmTecnicosTest, PreselectsTheStatedTechnicianByName)
{
    addTechnicians();
    // The full name as the loader builds it, with both blanks. It matches "JOAN  " in the list, so
    // case does not count.
    gTecnico.NombreCompleto = QStringLiteral("Joan  ");
    frmTecnicos* w = chooser();
    EXPECT_EQ(w->cboTecnico->currentIndex(), 0);
    // Index 0 is also where an unmatched list starts, so the loaded number is what proves the
    // match here; Anna's case moves the index as well.
    EXPECT_EQ(gTecnico.IdTecnico, 1);
    delete w;
    gTecnico.NombreCompleto = QStringLiteral("Anna Puig");
    w = chooser();
    EXPECT_EQ(w->cboTecnico->currentIndex(), 1);
    EXPECT_EQ(gTecnico.IdTecnico, 3);
    delete w;
}

TEST_F(FrmTecnicosTest, TypingChangesNothing)
{
    addTechnicians();
    frmTecnicos* w = chooser();
    for (const QChar c : QStringLiteral("anna")) {
        // Builds the key code from the letter: 'n' is 13 after 'a', which gives Key_N.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c));
        // Both the line edit and the combo box get the key, since either could change the text or
        // the selection.
        QApplication::sendEvent(w->cboTecnico->lineEdit(), &press);
        QApplication::sendEvent(w->cboTecnico, &press);
    }
    EXPECT_EQ(w->cboTecnico->currentIndex(), 0);
    EXPECT_EQ(w->cboTecnico->currentText(), QStringLiteral("JOAN  "));
    delete w;
}

TEST_F(FrmTecnicosTest, AcceptarWithAnEmptyListAsksForAChoice)
{
    QPointer<frmTecnicos> w = chooser();
    EXPECT_EQ(w->cboTecnico->count(), 0);
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta SELECCIONAR Tècnic"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    // The chooser is still open, so the hub must not be given back yet.
    EXPECT_FALSE(hubWidget.isEnabled());
    delete w;
}

TEST_F(FrmTecnicosTest, FailedReadShowsTheLoadBox)
{
    exec(QStringLiteral("DROP TABLE Tecnicos"));
    frmTecnicos* w = chooser();
    EXPECT_EQ(w->cboTecnico->count(), 0);
    EXPECT_FALSE(hubWidget.isEnabled());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Tècnics"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:")));
    delete w;
}

TEST_F(FrmTecnicosTest, CancelarClosesTheHubUnlessItRefuses)
{
    for (const bool refuse : {false, true}) {
        hubWidget.refuse = refuse;
        // The first pass closes the hub, so it is shown again for the pass in which it refuses.
        hubWidget.show();
        addTechnicians();
        QPointer<frmTecnicos> w = chooser();
        const qint16 before = gTecnico.IdTecnico;
        w->cmdCancelar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(hubWidget.isVisible(), refuse);
        EXPECT_TRUE(hubWidget.isEnabled());
        EXPECT_EQ(gTecnico.IdTecnico, before);
        // The next pass inserts technicians 1 and 3 again, so the rows are removed to let it start
        // from an empty table.
        exec(QStringLiteral("DELETE FROM Tecnicos"));
    }
}

TEST_F(FrmTecnicosTest, ActsOnTheHubOfTheCertificateTypeThroughItsInterface)
{
    addTechnicians();
    QWidget main;
    setMainWindow(&main);
    for (const bool refuse : {false, true}) {
        main.setEnabled(false); // as the hub's load leaves it
        InterfaceHub hub(QStringLiteral("frmFrigorifica"));
        hub.refuse = refuse;
        hub.show();
        gTipoCertificado = 6;
        QPointer<frmTecnicos> w = new frmTecnicos; // finds the hub by the type
        w->Form_Load();
        w->show();
        EXPECT_FALSE(hub.isEnabled());
        w->cmdCancelar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        // Enabling has to come before closing: a hub that refuses would otherwise stay on screen
        // unusable.
        EXPECT_EQ(hub.calls, QStringList({"disable", "enable", "close"}));
        EXPECT_EQ(hub.isVisible(), refuse);
        EXPECT_TRUE(hub.isEnabled());
        EXPECT_EQ(main.isEnabled(), !refuse); // a refusing hub keeps the main window disabled
    }
    gTipoCertificado = 0;
    // main is local to this test, so the global pointer to it is dropped before it goes out of
    // scope. The certificate type is global too.
    setMainWindow(nullptr);
}

TEST_F(FrmTecnicosTest, TabGoesInReadingOrder)
{
    addTechnicians();
    frmTecnicos* w = chooser();
    EXPECT_TRUE(enOrdreLectura(w));
    w->close();
}

} // namespace
} // namespace vorlu::test
