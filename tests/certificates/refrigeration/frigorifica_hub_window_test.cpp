// The refrigeration hub through its window: numbering, the buttons of a stored
// certificate, the save, and every way it closes (its Cancel·lar, the Close
// box, the technician chooser, the program's exit, after a save and after a
// failed one). Its pages have not landed: a page's Acceptar is played by the
// hub's pageAccepted after the flag is set.
#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/vb/VbColor.h"
#include "shell/CertificateTypes.h"
#include "shell/gui/MDIfrmMain.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include <memory>

namespace vorlu::test {
namespace {

const QString kTancar = QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?");
const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

void closeBox(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// The five page buttons and Acceptar: colour and lock as pageButton gives them.
QString botons(const frmFrigorifica* hub)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += pageButton(hub, n) + QLatin1Char(' ');
    return s + (hub->cmdAceptar->isEnabled() ? QStringLiteral("A+") : QStringLiteral("A-"));
}

class FrigorificaHub : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override
    {
        gFrigo = {};
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = tipus::Frigo;
    }
    void TearDown() override
    {
        programa.reset();
        HubWindowTest<CertificateTest>::TearDown();
    }

    frmFrigorifica* openHub(qint16 accio)
    {
        return hubs.openHub<frmFrigorifica>(accio, [] { return new frmFrigorifica; });
    }
    frmFrigorifica* openStored(qint16 n)
    {
        gIdProyecto = n;
        return openHub(accio::Modificar);
    }
    // Page n accepted, as its window will: the flag, then the hub.
    void accept(frmFrigorifica* hub, int n, qint16& flag)
    {
        flag = -1;
        hub->pageAccepted(n);
    }
    static bool isOpen(const QPointer<frmFrigorifica>& hub)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hub && hub->isVisible();
    }
    // The technician chooser as the panel shows it above the hub.
    QPointer<frmTecnicos> chooser()
    {
        auto* w = new frmTecnicos;
        w->Form_Load();
        w->show();
        return w;
    }

    std::unique_ptr<MDIfrmMain> programa;
};

TEST_F(FrigorificaHub, ANewCertificateTakesTheNextNumber)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    EXPECT_EQ(hub->lblNum->text(), QStringLiteral("1"));
    EXPECT_EQ(hub->lblNum->objectName(), QStringLiteral("lblNum"));
    for (qint16 n : {1, 5})
        exec(QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (?)"), {n});
    hub = openHub(accio::Crear);
    EXPECT_EQ(hub->lblNum->text(), QStringLiteral("6"));
    EXPECT_EQ(gFrigo.IdProyectoF, 6);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA"));
    EXPECT_EQ(hub->txtData->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- A-"));
    const char* captions[] = {"Dades de la Instal·lació", "Empresa Instal·ladora", "Proves",
                              "Documentació cumplementaria", "Observacions"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(hub->pageButton(n)->text(), QString::fromUtf8(captions[n - 1]));
    // Until the pages land a button opens nothing and leaves the hub as it was.
    hub->cmd1->click();
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- A-"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigorificaHub, AStoredCertificateOpensWithItsChainOfButtons)
{
    const struct
    {
        const char* cas;
        const char* set; // columns of the stored row
        const char* botons;
    } cases[] = {
        {"nothing complete", "Obs = ''", "F+ F- F- F- F- A-"},
        {"3 complete, 2 not", "NombreCliente = 'Anna', Prova1 = -1", "G+ F+ G- F+ F+ A+"},
        {"4 and 5 complete, 3 not", "NombreCliente = 'Anna', NombreEmpresa = 'Fred', Doc1 = -1, Obs = ' '",
         "G+ G+ F+ G- G- A-"},
        {"every page complete",
         "NombreCliente = 'Anna', NombreEmpresa = 'Fred', Prova1 = -1, Doc2 = -1, Obs = 'x'",
         "G+ G+ G+ G+ G+ A+"},
    };
    qint16 n = 0;
    for (const auto& c : cases) {
        exec(QStringLiteral("INSERT INTO Frigo (IdProyecto, Fecha) VALUES (?, '07/03/2019')"), {++n});
        exec(QStringLiteral("UPDATE Frigo SET %1 WHERE IdProyecto = ?").arg(QString::fromUtf8(c.set)), {n});
        frmFrigorifica* hub = openStored(n);
        EXPECT_EQ(botons(hub), QString::fromUtf8(c.botons)) << c.cas;
        EXPECT_EQ(hub->lblNum->text(), QString::number(n)) << c.cas;
        EXPECT_EQ(hub->txtData->text(), QStringLiteral("07/03/2019")) << c.cas;
        EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA -MODIFICACIÓ-"));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigorificaHub, AcceptarAsksThenSavesUnderTheNumberShown)
{
    QPointer<frmFrigorifica> hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
    gTitular.Cliente = QStringLiteral("Anna");
    gFrigo.Prova1 = -1;
    accept(hub, 3, gFrigo.Pagina3);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F+ A+"));
    hub->txtData->setText(QStringLiteral("1/2/2019"));

    dialogs.answer(MsgResult::No);
    hub->cmdAceptar->click();
    EXPECT_TRUE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), 0);

    gFrigo.IdProyectoF = 0;
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{kGuardar, kGuardar}));
    EXPECT_EQ(dialogs.lastMessage().defaultButton, 1);
    EXPECT_EQ(gFrigo.IdProyectoF, 1);
    EXPECT_EQ(gProyecto.Fecha, QStringLiteral("01/02/2019"));
    EXPECT_EQ(stored(QStringLiteral("Frigo"), QStringLiteral("Fecha"), QStringLiteral("IdProyecto = 1")),
              QVariant(QStringLiteral("01/02/2019")));
    EXPECT_EQ(stored(QStringLiteral("Frigo"), QStringLiteral("NombreCliente"), QStringLiteral("IdProyecto = 1")),
              QVariant(QStringLiteral("Anna")));
    EXPECT_TRUE(mainWindow.isEnabled());

    // Opened again: every flag cleared, then the stored ones back.
    hub = openStored(1);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ G- F+ F+ A+"));
}

// Every closing of the hub. Each case opens a new certificate with the hub
// enabled (or held by the chooser), closes it one way, and tells the boxes
// shown, whether the hub is still open, whether the main window takes input and
// whether the connection is open.
TEST_F(FrigorificaHub, ClosingsAskWhileUnsaved)
{
    enum Manera
    {
        Cancelar,
        CloseBox,
        ChooserCancelar,
        Sortida,
        SortidaAmbChooser,
        Desat,
        DesatFallit,
    };
    const struct
    {
        const char* cas;
        Manera manera;
        MsgResult resposta; // to the close question
        QStringList caixes;
        bool obert;
        bool principal;
        bool connexio;
    } cases[] = {
        {"Cancel·lar, No", Cancelar, MsgResult::No, {kTancar}, true, false, true},
        {"Cancel·lar, Yes", Cancelar, MsgResult::Yes, {kTancar}, false, true, true},
        {"Close box, No", CloseBox, MsgResult::No, {kTancar}, true, false, true},
        {"Close box, Yes", CloseBox, MsgResult::Yes, {kTancar}, false, true, true},
        {"chooser's Cancel·lar", ChooserCancelar, MsgResult::No, {}, false, true, true},
        {"exit, No", Sortida, MsgResult::No, {kTancar}, true, false, true},
        {"exit, Yes", Sortida, MsgResult::Yes, {kTancar}, false, true, false},
        {"exit while the chooser holds it", SortidaAmbChooser, MsgResult::No, {}, false, true, false},
        {"after a save", Desat, MsgResult::No, {kGuardar}, false, true, true},
        {"after a failed save, Cancel·lar No", DesatFallit, MsgResult::No,
         {kGuardar, QStringLiteral("error"), kTancar}, true, false, true},
    };
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        if (!gConexion.isOpen()) {
            ASSERT_TRUE(gConexion.open(path));
        }
        exec(QStringLiteral("DROP TRIGGER IF EXISTS refusa"));
        const bool sortida = c.manera == Sortida || c.manera == SortidaAmbChooser;
        if (sortida) {
            programa = std::make_unique<MDIfrmMain>();
            programa->show();
        }
        dialogs.clear();
        QWidget* principal = sortida ? static_cast<QWidget*>(programa.get()) : &mainWindow;
        QPointer<frmFrigorifica> hub = openHub(accio::Crear);
        QCoreApplication::processEvents();
        EXPECT_FALSE(principal->isEnabled());
        // The answer to the close question, only where it is asked.
        const bool pregunta = c.caixes.contains(kTancar);
        QPointer<frmTecnicos> triador;
        if (c.manera == ChooserCancelar || c.manera == SortidaAmbChooser) {
            triador = chooser();
            EXPECT_FALSE(hub->isEnabled());
        }
        switch (c.manera) {
        case Cancelar:
            if (pregunta)
                dialogs.answer(c.resposta);
            hub->cmdCancelar->click();
            break;
        case CloseBox:
            if (pregunta)
                dialogs.answer(c.resposta);
            closeBox(hub);
            break;
        case ChooserCancelar:
            triador->cmdCancelar->click();
            break;
        case Sortida:
        case SortidaAmbChooser:
            if (pregunta)
                dialogs.answer(c.resposta);
            EXPECT_EQ(programa->close(), !c.obert);
            EXPECT_EQ(programa->isVisible(), c.obert);
            break;
        case Desat:
            accept(hub, 1, gFrigo.Pagina1);
            accept(hub, 2, gFrigo.Pagina2);
            accept(hub, 3, gFrigo.Pagina3);
            dialogs.answer(MsgResult::Yes);
            hub->cmdAceptar->click();
            break;
        case DesatFallit:
            exec(QStringLiteral(
                "CREATE TRIGGER refusa BEFORE INSERT ON Frigo BEGIN SELECT RAISE(ABORT, 'refusat'); END"));
            accept(hub, 1, gFrigo.Pagina1);
            accept(hub, 2, gFrigo.Pagina2);
            accept(hub, 3, gFrigo.Pagina3);
            dialogs.answer(MsgResult::Yes);
            hub->cmdAceptar->click();
            EXPECT_TRUE(isOpen(hub));
            dialogs.answer(c.resposta);
            hub->cmdCancelar->click();
            break;
        }
        QStringList caixes = dialogs.messageTexts();
        for (QString& t : caixes)
            if (t.startsWith(QStringLiteral("Se ha producido el siguiente error:")))
                t = QStringLiteral("error");
        EXPECT_EQ(caixes, c.caixes);
        for (const MessageRequest& m : dialogs.messages())
            if (m.text == kTancar) {
                EXPECT_EQ(m.defaultButton, 2);
                EXPECT_EQ(m.title, QStringLiteral("Info"));
            }
        EXPECT_EQ(isOpen(hub), c.obert);
        EXPECT_EQ(principal->isEnabled(), c.principal);
        EXPECT_EQ(gConexion.isOpen(), c.connexio);
        EXPECT_FALSE(triador && triador->isVisible());
        if (hub) {
            hub->closeHub();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (!gConexion.isOpen()) {
            ASSERT_TRUE(gConexion.open(path));
        }
        EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), c.manera == Desat ? 1 : 0);
        exec(QStringLiteral("DELETE FROM Frigo"));
        programa.reset();
        setMainWindow(&mainWindow);
        mainWindow.setEnabled(true);
    }
}

TEST_F(FrigorificaHub, PageThreeCascadesItsColumnsAndWritesTheSystems)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        EXPECT_TRUE(p->txtAltaPre1PP[0]->isEnabled());
        EXPECT_FALSE(p->txtAltaPre1PP[1]->isEnabled());
        EXPECT_EQ(p->txtAltaPre1PP[1]->palette().color(QPalette::Base), vb::color(0x8000000A));
        EXPECT_EQ(p->txtAltaPre1PP[1]->objectName(), QStringLiteral("txtAltaPre1PP_1"));
        type(p->txtBaixaPre2PR[0], QStringLiteral("18,5"));
        EXPECT_TRUE(p->txtBaixaPre3PR[1]->isEnabled());
        EXPECT_FALSE(p->txtAltaPre1PP[2]->isEnabled());
        type(p->txtAltaPre1PP[1], QStringLiteral("7"));
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta seleccionar la primera opció"));
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
        EXPECT_EQ(gFrigo.Pagina3, 0);
        p->chkProva1->setChecked(true);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.AmbDadesSF1, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF2, -1);
    EXPECT_EQ(gFrigo.AmbDadesSF3, 0);
    EXPECT_EQ(gFrigo.Camp11[0], QStringLiteral("18,5"));
    EXPECT_EQ(gFrigo.Camp1[1], QStringLiteral("7"));
    EXPECT_EQ(gFrigo.Prova1, -1);
    EXPECT_EQ(gFrigo.Pagina3, -1);
    EXPECT_TRUE(hub->cmd4->isEnabled());
    EXPECT_TRUE(hub->cmd5->isEnabled());
    EXPECT_TRUE(hub->cmdAceptar->isEnabled());
    // Reopened, it shows what was accepted.
    hubs.onPage<frmFrigo3>(hub, 3, [&](frmFrigo3* p) {
        EXPECT_EQ(p->txtBaixaPre2PR[0]->text(), QStringLiteral("18,5"));
        EXPECT_EQ(p->txtAltaPre1PP[1]->text(), QStringLiteral("7"));
        EXPECT_TRUE(p->txtAltaPre1PP[2]->isEnabled());
        EXPECT_TRUE(p->chkProva1->isChecked());
        p->cmdCancelar->click();
    });
    EXPECT_EQ(gFrigo.Pagina3, -1);
}

TEST_F(FrigorificaHub, PagesFourAndFiveWriteTheDocumentsAndObservations)
{
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    accept(hub, 2, gFrigo.Pagina2);
    accept(hub, 3, gFrigo.Pagina3);
    gFrigo.Doc1 = -1; // a new certificate's page opens unticked until accepted
    hubs.onPage<frmFrigo4>(hub, 4, [](frmFrigo4* p) {
        EXPECT_FALSE(p->chDoc1->isChecked());
        EXPECT_TRUE(p->chDoc1->text().contains(QStringLiteral("Manual d’instruccions")));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.Doc1, 0);
    EXPECT_EQ(gFrigo.Doc2, 0);
    EXPECT_EQ(gFrigo.Pagina4, -1);
    hubs.onPage<frmFrigo4>(hub, 4, [](frmFrigo4* p) {
        EXPECT_FALSE(p->chDoc1->isChecked());
        p->chDoc2->setChecked(true);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.Doc2, -1);

    // 255 characters, a line break counting two: typed and pasted.
    hubs.onPage<frmFrigo5>(hub, 5, [](frmFrigo5* p) {
        p->txtObs->insertPlainText(QString(252, QLatin1Char('a')));
        type(p->txtObs, QStringLiteral("\nb"));
        EXPECT_EQ(p->txtObs->toPlainText(), QString(252, QLatin1Char('a')) + QStringLiteral("\nb"));
        type(p->txtObs, QStringLiteral("c"));
        EXPECT_EQ(p->txtObs->toPlainText().size(), 254);
        p->txtObs->clear();
        p->txtObs->insertPlainText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(p->txtObs->toPlainText().size(), 255);
        p->txtObs->clear();
        p->txtObs->insertPlainText(QString(200, QLatin1Char('y')) + QString(60, QLatin1Char('\n')));
        // 200 + 27 line breaks of two = 254; the 28th would make 256.
        EXPECT_EQ(p->txtObs->toPlainText().count(QLatin1Char('\n')), 27);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gFrigo.Obs.count(QLatin1Char('\n')), 27);
    EXPECT_EQ(gFrigo.Pagina5, -1);
}

TEST_F(FrigorificaHub, PageTwoProposesTheCompanyAndStoresTheNormalisedNumber)
{
    exec(QStringLiteral("DELETE FROM Empresa"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, dni) VALUES (1, 'Fred Osona SL', 'B12345674')"));
    frmFrigorifica* hub = openHub(accio::Crear);
    accept(hub, 1, gFrigo.Pagina1);
    hubs.onPage<frmFrigo2>(hub, 2, [this](frmFrigo2* p) {
        EXPECT_EQ(p->txtNombre->text(), QStringLiteral("Fred Osona SL"));
        EXPECT_EQ(p->txtDniCif->text(), QStringLiteral("B12345674"));
        p->txtDniCif->clear();
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Falta introduir el DNI"));
        EXPECT_EQ(gFrigo.Pagina2, 0);
        p->txtNombre->setText(QStringLiteral("Fred del Pla"));
        p->txtDniCif->setText(QStringLiteral("12.345.678-z"));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Fred del Pla"));
    EXPECT_EQ(gProyecto.DniEmpresa, QStringLiteral("12345678Z"));
    EXPECT_EQ(gFrigo.Pagina2, -1);
    EXPECT_TRUE(hub->cmd3->isEnabled());
    // Reopened on a new certificate: the company row again; blanks only ask, and
    // Yes stores an empty number.
    dialogs.answer(MsgResult::Yes);
    hubs.onPage<frmFrigo2>(hub, 2, [this](frmFrigo2* p) {
        EXPECT_EQ(p->txtNombre->text(), QStringLiteral("Fred Osona SL"));
        p->txtDniCif->setText(QStringLiteral("   "));
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?"));
    });
    EXPECT_EQ(gProyecto.DniEmpresa, QString());
    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Fred Osona SL"));
}

} // namespace
} // namespace vorlu::test
