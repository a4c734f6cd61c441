// The thermal-load calculation through the ITE hub: saved with the certificate
// when the flag is set, back on modify, and a failed thermal save keeping the
// certificate unwritten and the hub open.
#include "calc/thermal_store/Generadores.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "tests/calc/thermal_store/CalculsProva.h"
#include "tests/ite/wizard/WizardWindowFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace vorlu::test {
namespace {

class GeneradoresHub : public WizardWindowTest
{
protected:
    // Every page complete (without solar collectors, no page 3), the hub saved.
    void acceptar(frmRiteES* hub)
    {
        gITE.Pagina1 = gITE.Pagina2 = gITE.Pagina4 = gITE.Pagina5 = gITE.Pagina6 = -1;
        gTitular.Cliente = QStringLiteral("Anna Puig");
        // Messages from earlier steps are dropped, so a test that counts boxes counts only those
        // of this save.
        dialogs.clear();
        dialogs.answer(MsgResult::Yes);
        hub->cmdAceptar_Click();
    }

    // A closed hub may still be waiting for its deferred deletion. Delivering that event first
    // lets the QPointer turn null, so a hub that is gone and one that is merely hidden both count
    // as closed.
    bool isOpen(const QPointer<frmRiteES>& hub)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hub && hub->isVisible();
    }
};

TEST_F(GeneradoresHub, SavedWithTheCertificateAndBackOnModify)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITESenseSolar);
    ASSERT_EQ(hub->lbNum->text(), QStringLiteral("1"));
    const CalculoGeneradores calcul = calculDistint(4);
    gGeneradores = calcul;
    gCalculGeneradores = -1;
    acceptar(hub);
    EXPECT_FALSE(isOpen(hub));
    // A hub opened for ITESenseSolar stores its rows under kind -2, the same key in all three
    // tables.
    for (const char* t : {"Generadores", "Generadores2", "Generadores3"})
        EXPECT_EQ(count(QString::fromUtf8(t), QStringLiteral("IdProyecto = 1 AND TipoP = -2")), 1) << t;

    // A different record and a cleared flag stand in memory before the hub opens again, so the
    // values compared below can only come from the tables.
    gGeneradores = calculDistint(9);
    gCalculGeneradores = 0;
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITESenseSolar);
    EXPECT_EQ(gCalculGeneradores, -1);
    EXPECT_EQ(gGeneradores, calcul);
    for (const auto& m : dialogs.messages())
        EXPECT_NE(m.title, QStringLiteral("Funciones - CargarProyectoRite")) << m.text.toStdString();
}

// Without the flag the hub writes no thermal rows, whatever the record holds.
TEST_F(GeneradoresHub, NothingSavedWithoutTheFlag)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITESenseSolar);
    // The record is filled but the flag is not set, so the empty table below shows that the flag
    // alone decides.
    gGeneradores = calculDistint(4);
    acceptar(hub);
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("1 = 1")), 0);
}

TEST_F(GeneradoresHub, FailedThermalSaveWritesNothingAndKeepsTheHubOpen)
{
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITESenseSolar);
    gGeneradores = calculDistint(4);
    gCalculGeneradores = -1;
    // Only the third table is put out of reach. The other two can still be written, so their zero
    // counts below show that nothing of a partial save remains.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Generadores3 RENAME TO Aparcada")));
    acceptar(hub);
    EXPECT_TRUE(isOpen(hub));
    // Both boxes belong to this one attempt, with the saver's error as the last.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("Generadores2"), QStringLiteral("1 = 1")), 0);

    // With the table back, the same window is accepted again, which shows that a failed save can
    // be retried without reopening the hub.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Aparcada RENAME TO Generadores3")));
    acceptar(hub);
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("Generadores3"), QStringLiteral("IdProyecto = 1 AND TipoP = -2")), 1);
}

} // namespace
} // namespace vorlu::test
