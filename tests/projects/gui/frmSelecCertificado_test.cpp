/*
 * Checks the certificate chooser against a test certificate store and a temporary copy of the
 * database. A test loads the dialog with Form_Load and works its widgets directly, or runs it
 * whole through mostrar with the scripted dialogs answering, and then reads the outcome from four
 * globals: gCertIdentificador, gCertSubjecte, gFirmaEmpresa and gFirmaPoblacio. The fixture gives
 * those globals known old values first, so a test can tell kept, replaced and cleared apart. It
 * also fills the company row from which the dialog takes its two initial texts.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/projects/certificats/SelectorProva.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/UpgradedDatabase.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The globals outlive a single test, so SetUp writes all four again before each one; without that,
// a test would see what the previous one chose or cleared.
class SelecCertificadoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp and the test body is skipped, but googletest still runs
        // TearDown, so the connection is closed even where it was not opened.
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        const QString path = folder.file(QStringLiteral("vorlu.mdb"));
        ASSERT_TRUE(copyUpgradedDatabase(path));
        ASSERT_TRUE(gConexion.open(path));
        empresa(QStringLiteral("'Instal·lacions Prova SL'"), QStringLiteral("'Olot'"));
        gCertIdentificador = QStringLiteral("abans");
        gCertSubjecte = QStringLiteral("Signant d'abans");
        gFirmaEmpresa = QStringLiteral("Empresa d'abans");
        gFirmaPoblacio = QStringLiteral("Lloc d'abans");
        dialogs.clear();
    }
    void TearDown() override { gConexion.close(); }

    // The company row with those SQL values (NULL allowed); none for empty texts.
    void empresa(const QString& nombre, const QString& poblacion)
    {
        ErrorScope scope;
        ASSERT_TRUE(gConexion.execute(QStringLiteral("DELETE FROM Empresa")));
        // A null QString is empty too, so QString() leaves the table without a row, while the text
        // NULL goes on to insert a row whose column is null.
        if (nombre.isEmpty())
            return;
        // The values go into the statement as they stand, so a caller brings the SQL quotes along:
        // 'Olot' with its quotes stores a text, NULL without them stores a null.
        ASSERT_TRUE(gConexion.execute(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, poblacion) VALUES (1, ") +
                                      nombre + QStringLiteral(", ") + poblacion + QStringLiteral(")")))
            << scope.failure().description.toStdString();
    }

    // Gives each row as subject|issuer|identifier, sorted, so that a comparison does not depend on
    // the order in which the store hands over its certificates.
    QStringList files(const frmSelecCertificado& w) const
    {
        QStringList r;
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = w.ListView1->topLevelItem(i);
            r << it->text(0) + QLatin1Char('|') + it->text(1) + QLatin1Char('|') + it->text(2);
        }
        r.sort();
        return r;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(SelecCertificadoTest, ListsTheStoreWithNothingChosenAndTheCompanyTexts)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Seleccioni Certificat ..."));
    EXPECT_EQ(files(w), QStringList({QStringLiteral("Anna Puig Soler|Vorlu Proves CA|anna"),
                                     QStringLiteral("Josep Martí Roca|Vorlu Proves CA|josep")}));
    const QTreeWidgetItem* capcalera = w.ListView1->headerItem();
    EXPECT_EQ(capcalera->text(0), QStringLiteral("Subjecte"));
    EXPECT_EQ(capcalera->text(1), QStringLiteral("Emès per"));
    EXPECT_EQ(capcalera->text(2), QStringLiteral("Identificador"));
    EXPECT_TRUE(w.ListView1->isColumnHidden(2));
    EXPECT_TRUE(w.ListView1->selectedItems().isEmpty());
    EXPECT_EQ(w.txtAssumpte->text(), QStringLiteral("Instal·lacions Prova SL"));
    EXPECT_EQ(w.txtLloc->text(), QStringLiteral("Olot"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SelecCertificadoTest, TheRowThatShowsCurrentIsTheChosenOne)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    // Shown before the checks because a Qt item view that gains the focus without a current item
    // can make its first row current without selecting it, which would look chosen while nothing
    // is.
    w.show();
    // Among several, nothing shows chosen and nothing is.
    EXPECT_EQ(w.ListView1->currentItem(), nullptr);
    EXPECT_TRUE(w.ListView1->selectedItems().isEmpty());

    // Moving through the list with the keyboard chooses the row it stops on.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent abaix(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w.ListView1, &abaix);
    }
    QTreeWidgetItem* actual = w.ListView1->currentItem();
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(w.ListView1->selectedItems(), QList<QTreeWidgetItem*>({actual}));
    // Read from the row itself, since the test does not fix which of the two certificates the keys
    // stop on.
    const QString triat = actual->text(2);
    w.cmdEnviar->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(gCertIdentificador, triat);
}

TEST_F(SelecCertificadoTest, FirmarWithoutARowSaysSoAndChangesNothing)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.cmdEnviar->click();
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_EQ(box.text, QStringLiteral("No s'ha seleccionat cap certificat"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Vorlu")); // the application's title
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gCertIdentificador, QStringLiteral("abans"));
    EXPECT_EQ(gFirmaPoblacio, QStringLiteral("Lloc d'abans"));
}

TEST_F(SelecCertificadoTest, FirmarLeavesTheRowAndTheTypedTexts)
{
    // Must be queued before mostrar(): the handler does the user's part while the dialog is up,
    // and what it returns stands for the dialog's result.
    dialogs.onModal([](QWidget* window) {
        auto* w = static_cast<frmSelecCertificado*>(window);
        w->ListView1->setCurrentItem(filaDe(*w, QStringLiteral("josep")));
        // The outer blanks are part of the check: both texts must reach the globals untrimmed, as
        // " Fred i Calor SCP " does further down.
        w->txtAssumpte->setText(QStringLiteral(" Fred i Calor SCP "));
        w->txtLloc->setText(QStringLiteral("Manacor "));
        w->cmdEnviar->click();
        return w->result();
    });
    frmSelecCertificado::mostrar();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, DialogCall::Modal);
    EXPECT_EQ(dialogs.calls()[0].objectName, QStringLiteral("frmSelecCertificado"));
    EXPECT_EQ(gCertIdentificador, QStringLiteral("josep"));
    EXPECT_EQ(gCertSubjecte, QStringLiteral("Josep Martí Roca"));
    EXPECT_EQ(gFirmaEmpresa, QStringLiteral(" Fred i Calor SCP "));
    EXPECT_EQ(gFirmaPoblacio, QStringLiteral("Manacor "));
}

TEST_F(SelecCertificadoTest, CancelarClearsAllFour)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    // A row is chosen first to show that cancelling drops it: the identifier ends empty, neither
    // "anna" nor the earlier "abans".
    w.ListView1->setCurrentItem(filaDe(w, QStringLiteral("anna")));
    w.cmdCancelar->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(gCertIdentificador.isEmpty());
    EXPECT_TRUE(gCertSubjecte.isEmpty());
    EXPECT_TRUE(gFirmaEmpresa.isEmpty());
    EXPECT_TRUE(gFirmaPoblacio.isEmpty());
}

TEST_F(SelecCertificadoTest, CompanyTextsFromNullsOrNoRowAreEmpty)
{
    struct Cas
    {
        const char* nom;
        // The first two are SQL values for empresa(), the last two the texts expected in the
        // dialog.
        QString nombre, poblacion, empresa, lloc;
    };
    const Cas casos[] = {
        {"a company without a town", QStringLiteral("'Instal·lacions Prova SL'"), QStringLiteral("NULL"),
         QStringLiteral("Instal·lacions Prova SL"), QString()},
        {"a company without a name", QStringLiteral("NULL"), QStringLiteral("'Olot'"), QString(),
         QStringLiteral("Olot")},
        {"no company row", QString(), QString(), QString(), QString()},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        empresa(c.nombre, c.poblacion);
        frmSelecCertificado w;
        EXPECT_TRUE(w.Form_Load());
        EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
        EXPECT_EQ(w.txtAssumpte->text(), c.empresa);
        EXPECT_EQ(w.txtLloc->text(), c.lloc);
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST_F(SelecCertificadoTest, AStoreThatCannotBeOpenedClosesWithItsBox)
{
    const QByteArray abans = qgetenv("VORLU_NSSDB");
    const QString senseBase = folder.file(QStringLiteral("sense-base"));
    qputenv("VORLU_NSSDB", QFile::encodeName(senseBase));
    frmSelecCertificado::mostrar();
    // Put back before the assertions, as a failing ASSERT returns at once and would leave the
    // variable on the missing folder for the tests that follow.
    qputenv("VORLU_NSSDB", abans);

    ASSERT_EQ(dialogs.calls().size(), 1); // the box, and no window shown
    const MessageRequest box = dialogs.lastMessage();
    // The common line, then the reason.
    EXPECT_EQ(box.text, QStringLiteral("Atenció, error en components Certificat Digital\n"
                                       "No es troba la base de certificats ") + senseBase);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    // Unlike cancelling, a store that fails to open leaves the earlier choice in place.
    EXPECT_EQ(gCertIdentificador, QStringLiteral("abans"));
}

TEST_F(SelecCertificadoTest, TabGoesInReadingOrder)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    EXPECT_TRUE(enOrdreLectura(&w));
}

} // namespace
