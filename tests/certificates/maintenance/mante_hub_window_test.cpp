// The maintenance hub through its window: numbering, the page chain, the
// Acceptar checks and questions, the save, modify and the technician chooser.
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/maintenance/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/vb/VbDate.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Acceptar asks these in this order, going on to the next only after a Yes. The first two are left
// out when the pages they ask about are filled, and then the save question comes alone.
const QString kCertificacions = QStringLiteral("Falten Certificacions, vol continuar?");
const QString kObservacions = QStringLiteral("Falten les Observacions, vol continuar?");
const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

using ManteHub = ManteWindowTest;

TEST_F(ManteHub, NewCertificateTakesTheNextNumberAndOnlyPageOne)
{
    // The gap at 3 and 4 is there to show that the new number is the highest plus one, 5 + 1 = 6,
    // and not the first free one or the count plus one, which would be 4.
    for (qint16 n : {1, 2, 5})
        exec(QStringLiteral("INSERT INTO Mante (IdProyecto) VALUES (?)"), {n});
    // Remains of an earlier certificate, planted before opening: -1 marks a page as completed.
    // Crear has to clear both, or page 3 would start as done and page 1 with another client's
    // name.
    gMante.Pagina3 = -1;
    gTitular.Cliente = QStringLiteral("d'abans");
    frmManteniment* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE MANTENIMENT"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("6"));
    EXPECT_EQ(hub->txtData->text(), vb::dateText(QDate::currentDate()));
    // Pages 1 to 6 and then Acceptar: G completed, F not yet, + enabled, - disabled. Only page 1
    // can be opened at first.
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- F- A-"));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(gMante.Pagina3, 0);
    EXPECT_TRUE(gTitular.Cliente.isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QStringList captions{QStringLiteral("Dades de la Instal·lació"),
                               QStringLiteral("Empresa Instal·ladora"),
                               QStringLiteral("Caraterístiques de la Instal·lació"),
                               QStringLiteral("Manteniment Preventiu i Certificacions"),
                               QStringLiteral("Programa de Gestió Energética"),
                               QStringLiteral("Observacions")};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(hub->pageButton(n)->text(), captions.at(n - 1));
}

TEST_F(ManteHub, WindowAndButtonsHaveTheHubsOwnSizes)
{
    frmManteniment* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->size(), QSize(tw(13110), tw(2760)));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(hub->pageButton(n)->size(), QSize(tw(2055), tw(810)));
    EXPECT_EQ(hub->cmdAceptar->size(), QSize(tw(2025), tw(840)));
    // Acceptar and Cancel·lar under the last two page buttons, inside the window.
    EXPECT_EQ(hub->cmdAceptar->x(), hub->cmd5->x());
    EXPECT_EQ(hub->cmdCancelar->x(), hub->cmd6->x());
    // QRect's right() and bottom() give the last pixel inside, so a button ending exactly at the
    // window's edge has right() equal to the width minus 1.
    EXPECT_LE(hub->cmd6->geometry().right(), hub->width());
    EXPECT_LE(hub->cmdCancelar->geometry().bottom(), hub->height());
    EXPECT_GT(hub->cmdAceptar->y(), hub->cmd5->geometry().bottom());
}

// Each accepted page turns to G and unlocks the one after it. Acceptar needs only the first three,
// so pages 4 to 6 are optional and their absence is left to the questions.
TEST_F(ManteHub, PagesOneToThreeUnlockInTurnAndEnableAcceptar)
{
    frmManteniment* hub = openHub(accio::Crear);
    acceptPage1(hub);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- F- F- A-"));
    acceptAsItOpens(hub, 2);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ F+ F- F- F- A-"));
    acceptAsItOpens(hub, 3);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));
    acceptAsItOpens(hub, 4);
    acceptAsItOpens(hub, 5);
    acceptAsItOpens(hub, 6);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));
    // Entry 0 is page 1, so entry 1 is the second page opened.
    EXPECT_EQ(dialogs.calls().at(1).objectName, QStringLiteral("frmMante2"));
}

TEST_F(ManteHub, CancelOfANewPageLocksTheNextOnlyWhenCreating)
{
    frmManteniment* hub = openHub(accio::Crear);
    onPage<frmMante1>(hub, 1, [](frmMante1* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- F- A-"));
    acceptPage1(hub);
    // Page 1 is already completed this time, so leaving it by Cancel·lar neither takes its mark
    // away nor locks page 2 again.
    onPage<frmMante1>(hub, 1, [](frmMante1* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F- F- F- F- A-"));

    gIdProyecto = 30; // not stored
    // A number without a stored certificate still opens: no page is completed, yet all are
    // enabled, and Acceptar too.
    frmManteniment* modify = openHub(accio::Modificar);
    EXPECT_EQ(botons(modify), QStringLiteral("F+ F+ F+ F+ F+ F+ A+"));
    // Page 3 is not completed here, but cancelling it leaves page 4 enabled; during a creation the
    // page after an uncompleted one stays locked.
    onPage<frmMante3>(modify, 3, [](frmMante3* page) { page->cmdCancelar->click(); });
    EXPECT_EQ(botons(modify), QStringLiteral("F+ F+ F+ F+ F+ F+ A+"));
}

TEST_F(ManteHub, QuestionsInOrderAndNoLeavesTheHubAsItWas)
{
    QPointer<frmManteniment> hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    acceptAsItOpens(hub, 3);
    const QString before = botons(hub);
    const QString number = hub->lbNum->text();
    // Typed without leading zeros, and day first: the refusals must leave it as typed, and the
    // save at the end stores it as 05/03/2019.
    hub->txtData->setText(QStringLiteral("5/3/2019"));
    // No at each question in turn.
    for (int no = 0; no < 3; ++no) {
        dialogs.clear();
        // Yes to the questions before the one refused. With no = 1 the answers are Yes, No, and
        // the messages expected are the first two, mid(0, 2).
        for (int i = 0; i < no; ++i)
            dialogs.answer(MsgResult::Yes);
        dialogs.answer(MsgResult::No);
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(),
                  (QStringList{kCertificacions, kObservacions, kGuardar}.mid(0, no + 1)));
        EXPECT_TRUE(isOpen(hub));
        EXPECT_EQ(botons(hub), before);
        EXPECT_EQ(hub->lbNum->text(), number);
        EXPECT_EQ(hub->txtData->text(), QStringLiteral("5/3/2019"));
        EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 0);
    }
    // The questions are Yes by default; the save question has the critical icon.
    const QList<MessageRequest> m = dialogs.messages();
    // The recorder is cleared at the start of each round, so these are the messages of the last
    // one, no = 2, which got as far as all three questions.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m.at(0).icon, MsgIcon::Information);
    EXPECT_EQ(m.at(2).icon, MsgIcon::Critical);
    for (const MessageRequest& r : m)
        EXPECT_EQ(r.title, QStringLiteral("Info"));

    dialogs.clear();
    for (int i = 0; i < 3; ++i)
        dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_TRUE(mainWindow.isEnabled());
    // Uses the number noted before the save, since the hub and its label are gone by now.
    const QString where = QStringLiteral("IdProyecto = %1").arg(number);
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("Fecha"), where), QStringLiteral("05/03/2019"));
    for (const char* t : {"Mante", "Mante2", "Mante3"})
        EXPECT_EQ(count(QString::fromUtf8(t), where), 1) << t;
}

TEST_F(ManteHub, SavedThenModifiedFindsEverything)
{
    QPointer<frmManteniment> hub = openHub(accio::Crear);
    acceptPage1(hub);
    // What the loaders look for to mark each page complete.
    acceptAsItOpens(hub, 2); // the company's name
    // One value on each page is enough for the reopened certificate to show it as completed.
    acceptPage<frmMante3>(hub, 3, [](frmMante3* p) { p->chkCalefaccio->setChecked(true); });
    acceptPage<frmMante4>(hub, 4, [](frmMante4* p) { p->txtProva[10]->setText(QStringLiteral("Fet")); });
    acceptPage<frmMante5>(hub, 5, [](frmMante5* p) {
        static_cast<QLineEdit*>(p->txtProva[3])->setText(QStringLiteral("92"));
    });
    acceptPage<frmMante6>(hub, 6, [](frmMante6* p) { p->txtObs->setPlainText(QStringLiteral("Cap")); });
    hub->txtData->setText(QStringLiteral("05/03/2019"));
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    // Pages 4 to 6 hold values, so nothing is asked about missing ones and the single Yes queued
    // above is enough.
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});
    ASSERT_FALSE(isOpen(hub));

    // Emptied so that the client and the result checked after reopening can come only from the
    // tables.
    gMante = {};
    gTitular = {};
    gProyecto = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE MANTENIMENT -MODIFICACIÓ-"));
    EXPECT_EQ(hub->lbNum->text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtData->text(), QStringLiteral("05/03/2019"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gMante.ProvesGestio[3], QStringLiteral("92"));

    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kGuardar});
    EXPECT_FALSE(isOpen(hub));
    // Saving a modified certificate keeps its number and leaves one row, not a second one beside
    // it.
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 1);
}

// More than one page is missing in the first two cases, yet only the earliest is named: with just
// the company stored, page 1 is reported and page 3 is not. The check stops before any question
// and the hub stays open.
TEST_F(ManteHub, MissingPagesStopAcceptarWithTheFirstMessage)
{
    const struct
    {
        std::function<void()> stored;
        const char* message;
    } cases[] = {
        {[] { gProyecto.NomEmpresa = QStringLiteral("Vall"); }, "Falten Dades de la Instal·lació"},
        {[] { gTitular.Cliente = QStringLiteral("Anna"); }, "Falta Empresa Instal·ladora"},
        {[] {
             gTitular.Cliente = QStringLiteral("Anna");
             gProyecto.NomEmpresa = QStringLiteral("Vall");
         },
         "Falten Característiques de la Instal·lació"},
    };
    qint16 n = 10;
    for (const auto& c : cases) {
        // Without this reset the company's name from the first case would remain in the second,
        // which would then report page 3 and not the company.
        IniciarProyectoMante();
        c.stored();
        // Stored directly, because a new certificate's Acceptar stays disabled until pages 1 to 3
        // are done; Modificar enables it even with pages missing. The cases take the numbers 11,
        // 12 and 13.
        ASSERT_TRUE(GrabarCertificadoMante(gConexion, ++n));
        gIdProyecto = n;
        QPointer<frmManteniment> hub = openHub(accio::Modificar);
        dialogs.clear();
        hub->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
        EXPECT_TRUE(isOpen(hub));
        hub->closeHub();
    }
}

TEST_F(ManteHub, AFailedSaveKeepsTheHubOpenAndWritesNothing)
{
    QPointer<frmManteniment> hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    acceptAsItOpens(hub, 3);
    // With Mante3 out of reach the save cannot finish. The zero counts below check that no partial
    // certificate stays behind in Mante or Mante2.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Mante3 RENAME TO Aparcada")));
    dialogs.clear();
    for (int i = 0; i < 3; ++i)
        dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    // The last message is the error that follows the three questions, recognised by its title.
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_TRUE(isOpen(hub));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("Mante2"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));

    // The table comes back under its name so that the same open hub can save again, with the pages
    // as they were. The earlier answers are used up, hence three more.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Aparcada RENAME TO Mante3")));
    for (int i = 0; i < 3; ++i)
        dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    // Still number 1: the failed attempt did not use it up.
    EXPECT_EQ(count(QStringLiteral("Mante3"), QStringLiteral("IdProyecto = 1")), 1);
}

// The certificate-type panel opens the hub and the technician chooser above it;
// the chooser's Cancel·lar closes the hub without a question, and the next
// creation shows the same number.
TEST_F(ManteHub, PanelOpensTheHubUnderTheTechnicianChooser)
{
    exec(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')"));
    // The panel reaches both windows by name, so their factories have to be registered before it
    // is used.
    registrarFrmManteniment();
    registrarFrmTecnicos();
    gTipoAccion = accio::Crear;
    hubs.panelOpensHubUnderChooser(
        QStringLiteral("frmManteniment"), tipus::Manteniment,
        [](frmPrincipal* panel) { panel->cmdManteniment_Click(); },
        [](HubWindow* hub) {
            // The window behind the chooser must be the maintenance hub itself, not just some
            // HubWindow. Its number is 1 because no certificate is stored.
            EXPECT_NE(dynamic_cast<frmManteniment*>(hub), nullptr);
            EXPECT_EQ(hub->lbNum->text(), QStringLiteral("1"));
        });
    // The factories are registered by name outside the fixture, so they are emptied by hand here.
    setWindowFactory(QStringLiteral("frmManteniment"), {});
    setWindowFactory(QStringLiteral("frmTecnicos"), {});
}

} // namespace
} // namespace vorlu::test
